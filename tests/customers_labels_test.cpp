/*
 * Checks searching, selecting, printing and exporting of customers on real table files in a
 * temporary directory that belongs to one test. The fixture creates the tables, opens the
 * customers in their slot and copies the report layouts. A test adds records through that work
 * area, then drives a LabelScreen or the export on the same RunContext. The outcome is read back
 * from where it lands: the sel field in the table, the texts caught by a recording previewer, or
 * the rows of the written workbook.
 */
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "customers/klantenxls.h"
#include "customers/labels.h"
#include "platform/report/preview.h"
#include "store/tableops.h"
#include "xlsx_testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using customers::LabelScreen;
using Field = LabelScreen::SearchField;

namespace {

class LabelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString data = dir.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        store::WorkAreas &areas = ctx.workAreas();
        // Both tables are defined and created on disk, but the fixture opens only klanten; fcvar
        // stays closed.
        for (const store::TableDef &def : {customers::klantenTable(), config::fcvarTable()}) {
            areas.define(def);
            ASSERT_TRUE(
                    store::createTable(data + u'/' + def.name + QStringLiteral(".dbf"), def.fields)
                            .ok());
        }
        areas.setSearchPath({data});
        ASSERT_TRUE(areas.use(app::slot::klanten, QStringLiteral("klanten")).ok());
        const QString reports = dir.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        for (const char *name : {"etiket1.rpt", "etiket2.rpt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TARV_TEST_SCRIPTS "/../reports/") + name,
                                    reports + u'/' + name));
    }

    // The new record goes at the end and stays current, so record numbers follow the order of the
    // calls and a test can change or delete the last one straight away. A failed ASSERT here
    // leaves only this helper, not the test that called it.
    void add(const QString &name, const QString &plaats, bool sel = false, bool dealer = false)
    {
        store::WorkArea &k = klanten();
        ASSERT_TRUE(k.appendBlank().ok());
        ASSERT_TRUE(k.replace(u"klantnaam", name).ok());
        ASSERT_TRUE(k.replace(u"plaats", plaats).ok());
        ASSERT_TRUE(k.replace(u"sel", sel).ok());
        ASSERT_TRUE(k.replace(u"handelaar", dealer).ok());
    }

    QSet<QString> selectedNames()
    {
        // Walks the table by record number, from 1, and not through a screen, so a filter on the
        // list cannot hide a selected customer.
        const store::Table &t = *klanten().table();
        QSet<QString> out;
        for (quint32 r = 1; r <= t.recordCount(); ++r) {
            if (t.value(r, t.fieldIndex(u"sel")).toBool())
                out << t.value(r, t.fieldIndex(u"klantnaam")).toText();
        }
        return out;
    }

    // The names on the labels, and the pages they took.
    QStringList labelNames(LabelScreen &screen, LabelScreen::Sheet sheet, int *pages)
    {
        report::RecordingPreviewer previewer;
        EXPECT_TRUE(screen.print(sheet, previewer));
        QStringList out;
        // Without exactly one preview, *pages keeps the caller's value, which is why the tests
        // start it at 0.
        if (previewer.shown.size() != 1)
            return out;
        *pages = previewer.shown.first().pages->pages;
        // Taking bold texts as the names relies on the layouts setting nothing else in bold.
        for (const print::TextItem &t : previewer.shown.first().pages->texts) {
            if (t.font.bold)
                out << t.text;
        }
        return out;
    }

    store::WorkArea &klanten() { return ctx.workAreas().area(app::slot::klanten); }

    // The order matters: ctx is built from ui and dir, so both come first, and ctx is destroyed
    // before the directory is removed.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
};

TEST_F(LabelsTest, SelectAllAfterASearchTouchesOnlyWhatIsShown)
{
    add(QStringLiteral("Peeters"), QStringLiteral("Gent"));
    add(QStringLiteral("Janssens"), QStringLiteral("Brugge"));
    add(QStringLiteral("Maes"), QStringLiteral("gentbrugge"));
    add(QStringLiteral("Vos"), QStringLiteral("Aalst"), true);
    LabelScreen screen(ctx);
    // The spaces are trimmed, case is ignored and a part of the town is enough: Gent and
    // gentbrugge both match.
    ASSERT_TRUE(screen.search(QStringLiteral(" GENT "), Field::Address));
    EXPECT_EQ(screen.rowCount(), 2);
    screen.selectAll();
    // Vos was selected beforehand and is not among the rows shown, so selectAll leaves its mark
    // alone.
    EXPECT_EQ(selectedNames(), (QSet<QString>{"Peeters", "Maes", "Vos"}));

    int pages = 0;
    // Only the records shown get labels; after Clear the earlier selection comes along.
    EXPECT_EQ(labelNames(screen, LabelScreen::Sheet::A4x24, &pages),
              (QStringList{"Peeters", "Maes"}));
    screen.clear();
    EXPECT_EQ(labelNames(screen, LabelScreen::Sheet::A4x14, &pages),
              (QStringList{"Peeters", "Maes", "Vos"}));

    screen.invertSelection();
    EXPECT_EQ(selectedNames(), QSet<QString>{"Janssens"});
    screen.invertSelection();
    EXPECT_EQ(selectedNames(), (QSet<QString>{"Peeters", "Maes", "Vos"}));
}

TEST_F(LabelsTest, SearchWithoutResultShowsEverything)
{
    add(QStringLiteral("Peeters"), QStringLiteral("Gent"));
    add(QStringLiteral("Garage Vos"), QStringLiteral("Aalst"), false, true);
    LabelScreen screen(ctx);
    EXPECT_FALSE(screen.search(QStringLiteral("Brussel"), Field::Address));
    EXPECT_EQ(ui.messages(), QStringList{"Er werden geen klanten gevonden met deze zoekcriteria"});
    EXPECT_EQ(screen.rowCount(), 2);
    EXPECT_TRUE(screen.search({}, Field::Dealers));
    EXPECT_EQ(screen.rowCount(), 1);
    EXPECT_EQ(screen.cell(0, 1), "Garage Vos");
    // A cell changed in the list is stored at once.
    EXPECT_TRUE(screen.setCell(0, 2, QStringLiteral("Kerkstraat 1")));
    // Garage Vos was added second, so it is record 2, although it is row 0 of the filtered list.
    klanten().go(2);
    EXPECT_EQ(klanten().text(u"straat"), "Kerkstraat 1");
}

TEST_F(LabelsTest, TwentyFiveSelectedGiveTwoSheetsOfEightByThree)
{
    // Klant 00 to Klant 24 are selected; the last two are not and must stay off the labels.
    for (int i = 0; i < 27; ++i)
        add(QStringLiteral("Klant %1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Gent"), i < 25);
    LabelScreen screen(ctx);
    int pages = 0;
    const QStringList names = labelNames(screen, LabelScreen::Sheet::A4x24, &pages);
    EXPECT_EQ(names.size(), 25);
    // 25 labels at 24 a sheet: one full sheet and a single label on the second.
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(labelNames(screen, LabelScreen::Sheet::A4x14, &pages).size(), 25);
    EXPECT_EQ(pages, 2); // 14 a sheet
}

TEST_F(LabelsTest, TheSelectionLastsInTheTable)
{
    add(QStringLiteral("Peeters"), QStringLiteral("Gent"));
    {
        LabelScreen screen(ctx);
        screen.setSelected(0, true);
    }
    // Closing and reopening the table means the second screen can find the mark only if the first
    // one stored it.
    ctx.workAreas().closeAll();
    ASSERT_TRUE(ctx.workAreas().use(app::slot::klanten, QStringLiteral("klanten")).ok());
    LabelScreen again(ctx);
    EXPECT_TRUE(again.selected(0));
}

TEST_F(LabelsTest, ExportHasEveryFieldAsAColumnAndReplacesTheFile)
{
    add(QStringLiteral("Peeters"), QStringLiteral("Gent"));
    add(QStringLiteral("Weg"), QStringLiteral("Aalst"));
    // add left Weg current, so this marks Weg as deleted. The export has to skip it, which leaves
    // the heading and two customers: 3 rows.
    ASSERT_TRUE(klanten().deleteRecord().ok());
    add(QStringLiteral("Maes"), QStringLiteral("Brugge"));
    ASSERT_TRUE(klanten().replace(u"klantopm", QStringLiteral("goede klant")).ok());
    // The export starts with its table closed and has to open klanten itself.
    ctx.workAreas().closeAll();

    QStringList opened;
    // The second run meets the file of the first. Still finding 3 rows afterwards shows that it
    // was replaced, not extended.
    for (int run = 0; run < 2; ++run)
        customers::klantenxls(ctx, [&](const QString &path) { opened << path; });
    const QString target = dir.filePath(QStringLiteral("facturen/klanten.xlsx"));
    EXPECT_EQ(opened, (QStringList{target, target}));
    EXPECT_TRUE(klanten().isOpen()); // the table stays open

    const QList<store::FieldDef> fields = customers::klantenTable().fields;
    const QList<QStringList> rows = xlsxtest::rows(target);
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(rows.at(0).size(), fields.size());
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(rows.at(0).at(i), fields.at(i).name.toLower());
    // Columns are found by heading. A missing one gives -1, for which value() returns an empty
    // string, so the checks below fail without a crash.
    const int naam = int(rows.at(0).indexOf("klantnaam"));
    const int opm = int(rows.at(0).indexOf("klantopm"));
    EXPECT_EQ(rows.at(1).value(naam), "Peeters");
    EXPECT_EQ(rows.at(2).value(naam), "Maes");
    EXPECT_EQ(rows.at(2).value(opm), "goede klant");
}

} // namespace
