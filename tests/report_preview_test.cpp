/*
 * Renders one sample document through the on-screen preview, the recording preview and a PDF, and
 * expects two pages from each. Sample loads the template, fills the data and hands out a Drawing,
 * a callback that renders into whatever print job it is given. The previews call that callback
 * themselves, while the PDF test calls render directly, finishes the job and reads the file back.
 */
#include "app/forms/qtpreviewer.h"
#include "platform/print/pdftarget.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "platform/report/preview.h"
#include "print_testutil.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

using namespace report;
using store::Decimal;

namespace {

const QString kRoot = QStringLiteral(TARV_TEST_DATA "/../..");

// The sample document of reports/ with its header record, 30 lines and the totals.
struct Sample
{
    // The members refer to each other: data points at lines, and the callback of drawing() holds
    // this. A Sample must therefore stay where it was built and outlive each drawing taken from
    // it.
    Template report;
    MapRecord header;
    TableRows lines{QStringLiteral("verkoop"),
                    {QStringLiteral("aantal"),
                     QStringLiteral("beschrijf"),
                     QStringLiteral("arteuros"),
                     QStringLiteral("bedrag")}};
    Data data;

    Sample()
    {
        QString error;
        auto t = findTemplate(
                kRoot + QStringLiteral("/reports"), QStringLiteral("voorbeeld"), &error);
        // An ASSERT cannot be used in a constructor because it returns a value-less return, so a
        // missing template is recorded here and report stays empty.
        EXPECT_TRUE(t) << qPrintable(error);
        if (t)
            report = *t;
        header.set(QStringLiteral("klantnaam"), QStringLiteral("Peeters Jan"));
        header.set(QStringLiteral("straat"), QStringLiteral("Stationsstraat 12"));
        header.set(QStringLiteral("plaats"), QStringLiteral("9000 Gent"));
        header.set(QStringLiteral("factnr"), dec("20240017"));
        header.set(QStringLiteral("factdatum"), QDate(2024, 3, 1));
        header.set(QStringLiteral("klantbtw"), QString());
        // The amounts agree with the totals below: 145.00 + 55.80 + 0 + 27 times 2.50 is 268.30,
        // 21% of that rounds to 56.34, and together they make 324.64.
        lines.append({dec("1"),
                      QStringLiteral("Onderhoud volgens fabrieksvoorschrift"),
                      dec("145.00"),
                      dec("145.00")});
        lines.append({dec("4.5"), QStringLiteral("Motorolie 5W30"), dec("12.40"), dec("55.80")});
        lines.append({dec("0"),
                      QStringLiteral("Remblokken vooraan nazien: 60 % over"),
                      dec("0"),
                      dec("0")});
        for (int i = 4; i <= 30; ++i)
            lines.append(
                    {dec("1"), QStringLiteral("Onderdeel %1").arg(i), dec("2.50"), dec("2.50")});
        data.rows = &lines;
        data.addTable(QStringLiteral("factuur"), header);
        data.variables.set(QStringLiteral("b1"), dec("268.30"));
        data.variables.set(QStringLiteral("b2"), dec("56.34"));
        data.variables.set(QStringLiteral("b3"), dec("324.64"));
        data.variables.set(QStringLiteral("btwlabel"), QStringLiteral("21%"));
        data.bitmapDir = kRoot + QStringLiteral("/bitmaps");
    }

    Drawing drawing()
    {
        return [this](print::PrintJob &job) { render(report, data, job); };
    }
};

} // namespace

TEST(ReportPreview, QtPreviewShowsThePages)
{
    Sample sample;
    auto d = forms::QtPreviewer::makeDialog(QStringLiteral("Voorbeeld"), sample.drawing(), nullptr);
    auto *widget = d.dialog->findChild<QPrintPreviewWidget *>();
    ASSERT_NE(widget, nullptr);
    // The widget has no pages to count until the preview has been drawn, so this call must come
    // before pageCount().
    widget->updatePreview();
    EXPECT_EQ(widget->pageCount(), 2);
    EXPECT_EQ(d.dialog->windowTitle(), QStringLiteral("Voorbeeld"));
}

TEST(ReportPreview, RecordingPreviewKeepsWhatWouldBeShown)
{
    Sample sample;
    RecordingPreviewer previewer;
    previewer.show(QStringLiteral("Etiketten"), sample.drawing());
    ASSERT_EQ(previewer.shown.size(), 1);
    EXPECT_EQ(previewer.shown[0].title, QStringLiteral("Etiketten"));
    EXPECT_EQ(previewer.shown[0].pages->pages, 2);
}

TEST(ReportSample, TheSampleDocumentAsPdf)
{
    Sample sample;
    QTemporaryDir tmp;
    // Nothing here creates facturen/2024 in the temporary folder, so the target has to make the
    // folders itself.
    const QString path = tmp.filePath(QStringLiteral("facturen/2024/factuur20240017.pdf"));
    print::PdfTarget pdf(path);
    print::PrintJob job(pdf);
    QString error;
    ASSERT_TRUE(render(sample.report, sample.data, job, {}, &error)) << qPrintable(error);
    // The file is read only after finish() has succeeded; the checks below need the completed PDF.
    ASSERT_TRUE(job.finish(&error)) << qPrintable(error);
    EXPECT_EQ(printtest::pdfPages(path), 2);
    // The letterhead and the footer on both pages.
    EXPECT_EQ(printtest::pdfImageCount(path), 4);
    const QString text = printtest::pdfText(path);
    // Particulier and Blad are not among the sample's values, so they must come from the template.
    // The quantity 4.5 has to appear as 4.50.
    for (const char *expected : {"Peeters Jan",
                                 "Factuur nr",
                                 "20240017",
                                 "Blad 1",
                                 "Blad 2",
                                 "01/03/2024",
                                 "Particulier",
                                 "Motorolie 5W30",
                                 "4.50",
                                 "55.80",
                                 "Te betalen EUR",
                                 "324.64"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // The rules have to come through as 74 separate characters in the extracted text, which also
    // shows that the font mapping keeps box-drawing characters.
    EXPECT_TRUE(text.contains(QString(74, u'═')));
    EXPECT_TRUE(text.contains(QString(74, u'─')));
}
