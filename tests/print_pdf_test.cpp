/*
 * Draws on a PrintJob, ends it by finishing or abandoning, and checks what a real target made of
 * it. For PDF the evidence is on disk: poppler's tools read the text, page count and images back,
 * and a folder listing reveals stray files. The job is built on its target, so the target is
 * declared first and destroyed last. A fake viewer keeps the paths it was given, which shows
 * whether and when a file was offered for viewing. The printer case needs no device, as it looks
 * at the error alone.
 */
#include "platform/print/fonts.h"
#include "platform/print/pdftarget.h"
#include "platform/print/printjob.h"
#include "platform/printer/printertarget.h"
#include "print_testutil.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

using namespace print;
using printtest::entries;
using printtest::pdfPages;
using printtest::pdfText;

namespace {

// Three pages of an invoice-like document.
void drawInvoice(PrintJob &job)
{
    // The document numbers run from 20240001 to 20240003, so finding the first and the last in the
    // text proves that both outer pages were written.
    for (int page = 1; page <= 3; ++page) {
        job.beginDocument();
        job.text(20, 2, QStringLiteral("Factuur nr %1").arg(20240000 + page));
        // Character 205 of code page 437 is the double line ═, so this draws a run of twenty that
        // the test looks for as one string. Character 167 below is º.
        job.text(22.4, 2, fonts::cp437Repeated(205, 20));
        job.text(28.2,
                 2,
                 QStringLiteral("1") + fonts::cp437(167) + QStringLiteral(" inschr."),
                 Font{QStringLiteral("dejavu sans mono"), 11, false});
        job.text(30,
                 10,
                 QStringLiteral("Remplacement plaquettes de frein"),
                 Font{QStringLiteral("Swis721 SWA"), 11, false});
        job.text(77, 2, QStringLiteral("onderaan"));
        job.text(1, 90, QStringLiteral("rechts"));
    }
}

} // namespace

TEST(PdfTarget, WritesThePagesAsTextThatReadsBack)
{
    QTemporaryDir tmp;
    // Neither facturen nor 2024 exists in the new temporary folder, so both levels have to be
    // created.
    const QString path = tmp.filePath(QStringLiteral("facturen/2024/factuur20240001.pdf"));
    FakePdfViewer viewer;
    PdfTarget pdf(path, false, &viewer);
    PrintJob job(pdf);
    drawInvoice(job);
    QString error;
    ASSERT_TRUE(job.finish(&error)) << qPrintable(error);

    EXPECT_TRUE(QFileInfo(path).isFile()); // the year folder was made
    EXPECT_EQ(pdfPages(path), 3);
    const QString text = pdfText(path);
    for (const char *expected : {"Factuur nr 20240001",
                                 "Factuur nr 20240003",
                                 "1º inschr.",
                                 "Remplacement plaquettes de frein",
                                 "onderaan",
                                 "rechts"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_TRUE(text.contains(QString(20, u'═')));
    EXPECT_TRUE(viewer.shown.isEmpty()); // archive copies are not shown
    // The listing includes hidden names, so a temporary file left beside the PDF would fail this.
    EXPECT_EQ(entries(QFileInfo(path).absolutePath()),
              QStringList{QStringLiteral("factuur20240001.pdf")});
}

TEST(PdfTarget, ShowsTheFinishedFileWhenAsked)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("offerte.pdf"));
    FakePdfViewer viewer;
    {
        PdfTarget pdf(path, true, &viewer);
        PrintJob job(pdf);
        // No beginDocument comes first: the text opens a page by itself, and the count below is 1.
        job.text(1, 1, QStringLiteral("Offerte"));
        // Shown only once it is complete.
        EXPECT_TRUE(viewer.shown.isEmpty());
        ASSERT_TRUE(job.finish());
    }
    // The job and the target are gone by now, so a second showing from a destructor would be
    // caught as well.
    EXPECT_EQ(viewer.shown, QStringList{path});
    EXPECT_EQ(pdfPages(path), 1);
}

TEST(PdfTarget, AFailureHalfWayLeavesNoFileAndTheOldOneUntouched)
{
    QTemporaryDir tmp;
    const QString old = tmp.filePath(QStringLiteral("herinn20240001.pdf"));
    const QString fresh = tmp.filePath(QStringLiteral("factuur20240002.pdf"));
    writeFile(old, "the earlier reminder");
    FakePdfViewer viewer;
    // One path already has a file and the other has none: the first must keep its bytes, the
    // second must not appear.
    for (const QString &path : {old, fresh}) {
        PdfTarget pdf(path, true, &viewer);
        PrintJob job(pdf);
        drawInvoice(job);
        // Half way nothing of the new file is to be seen.
        EXPECT_EQ(entries(tmp.path()), QStringList{QStringLiteral("herinn20240001.pdf")});
        job.abandon(); // the caller's document failed
    }
    EXPECT_EQ(entries(tmp.path()), QStringList{QStringLiteral("herinn20240001.pdf")});
    EXPECT_EQ(readFile(old), QByteArray("the earlier reminder"));
    EXPECT_TRUE(viewer.shown.isEmpty());

    // Done properly, the new file replaces the old one.
    PdfTarget pdf(old);
    PrintJob job(pdf);
    job.text(10, 2, QStringLiteral("Herinnering"));
    ASSERT_TRUE(job.finish());
    // A PDF begins with %PDF, which the old reminder text does not.
    EXPECT_TRUE(readFile(old).startsWith("%PDF"));
    EXPECT_EQ(entries(tmp.path()), QStringList{QStringLiteral("herinn20240001.pdf")});
}

TEST(PdfTarget, AnEmptyJobStillMakesAFile)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("leeg.pdf"));
    PdfTarget pdf(path);
    PrintJob job(pdf);
    // Nothing was drawn, yet the file gets one blank page, not zero pages.
    ASSERT_TRUE(job.finish());
    EXPECT_EQ(pdfPages(path), 1);
}

TEST(PdfTarget, ImagesGoIntoTheFile)
{
    QTemporaryDir tmp;
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QString bmp = tmp.filePath(QStringLiteral("header.bmp"));
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    const QString path = tmp.filePath(QStringLiteral("brief.pdf"));
    PdfTarget pdf(path);
    PrintJob job(pdf);
    ASSERT_TRUE(job.image(3, 3, 20, 45, bmp, Fit::Keep));
    ASSERT_TRUE(job.image(66, 5, 9, 90, bmp, Fit::Stretch));
    ASSERT_TRUE(job.finish());
    // One bitmap placed twice, once for each Fit mode used here, counts as two.
    EXPECT_EQ(printtest::pdfImageCount(path), 2);
}

TEST(PrinterTarget, AMissingPrinterIsAnErrorNotADialog)
{
    PrinterTarget printer(QStringLiteral("Geen Zulke Printer 4711"));
    PrintJob job(printer);
    job.text(1, 1, QStringLiteral("x"));
    QString error;
    // The text call above goes unchecked; the missing printer has to be reported by finish, with
    // its name in the message.
    EXPECT_FALSE(job.finish(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("Geen Zulke Printer 4711"))) << qPrintable(error);
    EXPECT_TRUE(job.failed());
}
