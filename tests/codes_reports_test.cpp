/*
 * Runs the article reports and the spreadsheet export, then compares the printed texts or the
 * cells with the articles added beforehand. Most reports go straight to a recording previewer
 * through previewCodeReport, which returns false when it cannot show the report; the menu entry
 * shows its preview through the scripted user interface instead. The export hands the path of the
 * written file to a callback, and the test reads that file back.
 */
#include "codes/codereports.h"
#include "codes/codesxls.h"
#include "codes_testfixture.h"
#include "platform/report/preview.h"
#include "xlsx_testutil.h"

#include <QFileInfo>

using codes::CodeReport;
using namespace codestest;

namespace {

class CodeReportsTest : public CodesFixture
{
protected:
    // The article codes the report printed in its code column, page by page run together.
    QStringList printedCodes(CodeReport which, bool french = false)
    {
        report::RecordingPreviewer previewer;
        EXPECT_TRUE(codes::previewCodeReport(ctx, which, french, previewer))
                << s(ui.messages().join(u'\n'));
        QStringList out;
        // Without exactly one preview there are no pages to read, so the caller gets an empty list
        // and its comparison fails.
        if (previewer.shown.size() != 1)
            return out;
        for (const print::TextItem &t : previewer.shown.first().pages->texts) {
            if (t.col == 2 && !t.font.bold) // not the title or the headings
                out << t.text;
        }
        return out;
    }
};

TEST_F(CodeReportsTest, EachReportGetsTheArticlesOfItsCondition)
{
    add({.code = "MIN0NEG",
         .description = "nul minimum",
         .stock = "-4",
         .managed = true,
         .minimum = "0"});
    add({.code = "LOW", .description = "te weinig", .stock = "1", .managed = true, .minimum = "3"});
    add({.code = "ENOUGH", .description = "genoeg", .stock = "3", .managed = true, .minimum = "3"});
    add({.code = "FREE",
         .description = "niet beheerd",
         .stock = "0",
         .managed = false,
         .minimum = "5"});
    const quint32 gone = add(
            {.code = "GONE", .description = "weg", .stock = "0", .managed = true, .minimum = "2"});
    codes().go(gone);
    ASSERT_TRUE(codes().deleteRecord().ok());

    // Reordering needs a managed, live article with its stock below a minimum above zero: LOW has
    // 1 against 3, while ENOUGH has exactly 3 and MIN0NEG a minimum of 0. The stock value takes
    // the managed articles, and the full list takes FREE as well; GONE is deleted and in none.
    EXPECT_EQ(printedCodes(CodeReport::Reorder), QStringList{"LOW"});
    EXPECT_EQ(printedCodes(CodeReport::StockValue), (QStringList{"ENOUGH", "LOW", "MIN0NEG"}));
    EXPECT_EQ(printedCodes(CodeReport::AllCodes, true),
              (QStringList{"ENOUGH", "FREE", "LOW", "MIN0NEG"}));
}

TEST_F(CodeReportsTest, StockValueTotalsPurchasePriceTimesStock)
{
    add({.code = "A",
         .description = "",
         .stock = "2",
         .managed = true,
         .minimum = "0",
         .purchase = "10.50"});
    add({.code = "B",
         .description = "",
         .stock = "-1",
         .managed = true,
         .minimum = "0",
         .purchase = "4"});
    report::RecordingPreviewer previewer;
    ASSERT_TRUE(codes::previewCodeReport(ctx, CodeReport::StockValue, false, previewer));
    QStringList texts;
    for (const print::TextItem &t : previewer.shown.first().pages->texts)
        texts << t.text.trimmed();
    // A gives 2 x 10.50 = 21.00 and B gives -1 x 4 = -4.00, so negative stock lowers the total to
    // 17.00.
    EXPECT_TRUE(texts.contains("21.00"));
    EXPECT_TRUE(texts.contains("-4.00"));
    EXPECT_TRUE(texts.contains("17.00")); // the total
}

TEST_F(CodeReportsTest, TemplateNamesAndAMissingTemplate)
{
    // The French variant of a report has an f after the template's name.
    EXPECT_EQ(codes::reportTemplate(CodeReport::StockValue, true), "stockwaardef");
    EXPECT_EQ(codes::reportTemplate(CodeReport::Reorder, false), "bestel1");
    EXPECT_EQ(codes::reportTemplate(CodeReport::AllCodes, true), "codesf");
    // The fixture supplies the template as a file; without it the preview fails with one message
    // and shows no pages.
    QFile::remove(dir.filePath(QStringLiteral("reports/bestel1.rpt")));
    report::RecordingPreviewer previewer;
    EXPECT_FALSE(codes::previewCodeReport(ctx, CodeReport::Reorder, false, previewer));
    EXPECT_TRUE(previewer.shown.isEmpty());
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(CodeReportsTest, TheMenuEntryPreviewsThroughTheUi)
{
    add({.code = "A", .description = "", .stock = "2", .managed = true, .purchase = "10.50"});
    codes::showCodeReport(ctx, CodeReport::StockValue, false);
    ASSERT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Preview).size(), 1);
    ASSERT_EQ(ui.previews().size(), 1);
    EXPECT_EQ(ui.previews().first().title,
              ui.log(app::ScriptedUi::Shown::Kind::Preview).first().text);
    QStringList texts;
    for (const print::TextItem &t : ui.previews().first().pages->texts)
        texts << t.text.trimmed();
    EXPECT_TRUE(texts.contains("21.00"));
    // The menu bar has to be usable again once the preview is done.
    EXPECT_TRUE(ui.menuBarEnabled());
}

TEST_F(CodeReportsTest, ExportHasSixColumnsInCodeOrderWithoutDeleted)
{
    add({.code = "ZZ", .description = "laatste", .stock = "1", .managed = true});
    const quint32 gone = add({.code = "MM", .description = "weg"});
    add({.code = "AA", .description = "eerste", .stock = "2.5"});
    codes().go(gone);
    ASSERT_TRUE(codes().deleteRecord().ok());
    ctx.setHideDeleted(false); // deleted articles stay out even when shown

    QStringList opened;
    const QString target = dir.filePath(QStringLiteral("facturen/codes.xlsx"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    {
        // The scope closes this file before the export, which has to replace the old content under
        // the same name.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    codes::codesxls(ctx, [&](const QString &path) { opened << path; });
    ASSERT_EQ(opened, QStringList{target});
    const QList<QStringList> rows = xlsxtest::rows(target);
    // One heading row and two articles: MM is deleted, and AA comes before ZZ though it was added
    // last.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(
            rows.at(0),
            (QStringList{"artikel", "beschrijf", "arteuros", "artinkoop", "artstock", "voorraad"}));
    EXPECT_EQ(rows.at(1).value(0), "AA");
    EXPECT_EQ(rows.at(1).value(4), "2.5");
    EXPECT_EQ(rows.at(2).value(0), "ZZ");
    // A logical field that is true is exported as 1.
    EXPECT_EQ(rows.at(2).value(5), "1");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("facturen/codes.xls"))));
}

} // namespace
