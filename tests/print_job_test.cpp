/*
 * Checks the print layer without a printer: a PrintJob, or a LineWriter on top of one, draws on a
 * Recorder or a TextTarget, and what arrives there is compared with positions worked out by hand.
 * Positions are grid cells, row before column, and pages count from 1. Results are read after
 * finish(), or after the job is destroyed where that is the point of the test. The font tests need
 * the DejaVu and Liberation families installed.
 */
#include "platform/print/fonts.h"
#include "platform/print/grid.h"
#include "platform/print/linewriter.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "platform/print/texttarget.h"
#include "print_testutil.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>

using namespace print;

namespace {

// Gives the page of each text in drawing order, so one comparison shows both the number of texts
// and where the pages turned.
QList<int> pagesOf(const Recorder &r)
{
    QList<int> pages;
    for (const TextItem &t : r.texts)
        pages << t.page;
    return pages;
}

} // namespace

TEST(PrintGrid, HoldsAtLeast78RowsBy96ColumnsOnA4)
{
    // Takes the row first but returns a point, so x comes from the column and is held against the
    // width, y from the row against the height.
    const QPointF corner = grid::toPoints(grid::rows, grid::columns);
    EXPECT_GE(grid::rows, 78);
    EXPECT_GE(grid::columns, 96);
    EXPECT_LE(corner.x(), grid::paperWidth);
    EXPECT_LE(corner.y(), grid::paperHeight);
    EXPECT_GT(grid::toPoints(0, 0).x(), 0);
    EXPECT_GT(grid::toPoints(0, 0).y(), 0);
    // An advance of 1.2 rows is a little more than the 11-point body's size.
    EXPECT_NEAR(1.2 * grid::cellHeight, 12.6, 1e-9);
}

TEST(PrintJob, KeepsGridPositionsWithFractionalRows)
{
    Recorder rec;
    PrintJob job(rec);
    // Repeated addition gives 20, 21.2 and 22.4. The job must pass such fractions on and not snap
    // them to whole rows.
    double row = 20;
    for (const char *t : {"Factuur nr ", "Datum", "BTW nr."}) {
        job.text(row, 2, QString::fromLatin1(t));
        row += 1.2;
    }
    job.text(28.2,
             73,
             QStringLiteral("  121.00"),
             Font{QStringLiteral("arial alternative"), 13, true},
             Align::Right,
             8);
    ASSERT_TRUE(job.finish());
    ASSERT_EQ(rec.texts.size(), 4);
    EXPECT_DOUBLE_EQ(rec.texts[0].row, 20);
    EXPECT_DOUBLE_EQ(rec.texts[1].row, 21.2);
    EXPECT_DOUBLE_EQ(rec.texts[2].row, 20 + 1.2 + 1.2);
    EXPECT_EQ(rec.texts[2].text, QStringLiteral("BTW nr."));
    const TextItem *amount = rec.textAt(1, 28.2, 73);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->font, (Font{QStringLiteral("arial alternative"), 13, true}));
    EXPECT_EQ(amount->align, Align::Right);
    EXPECT_EQ(amount->width, 8);
    EXPECT_TRUE(rec.finished);
}

TEST(PrintJob, EjectStartsAPageOnlyAfterContent)
{
    Recorder rec;
    PrintJob job(rec);
    job.eject(); // nothing drawn yet
    job.text(1, 1, QStringLiteral("a"));
    // This one leaves page 1 because "a" is on it. The next finds page 2 empty and does nothing,
    // so "b" lands on page 2, not 3.
    job.eject();
    job.eject(); // the new page is still empty
    job.text(1, 1, QStringLiteral("b"));
    job.text(2, 1, QString()); // empty texts draw nothing and start nothing
    // Page 2 has content, but nothing is drawn after this, so no blank third page appears.
    job.eject();
    ASSERT_TRUE(job.finish());
    EXPECT_EQ(rec.pages, 2);
    EXPECT_EQ(job.pageCount(), 2);
    EXPECT_EQ(pagesOf(rec), (QList<int>{1, 2}));
}

TEST(PrintJob, SeveralDocumentsAndCopiesInOneJob)
{
    Recorder rec;
    PrintJob job(rec);
    // A two-page invoice, then a one-page letter printed twice.
    const auto invoice = [&] {
        // Has to turn the page by itself, as neither lambda ejects at its end. On the still empty
        // job it adds nothing: 2 pages for the invoice and 1 for each letter make 4.
        job.beginDocument();
        job.text(20, 2, QStringLiteral("Factuur"));
        job.eject();
        job.text(20, 2, QStringLiteral("Factuur vervolg"));
    };
    const auto letter = [&] {
        job.beginDocument();
        job.text(10, 2, QStringLiteral("Herinnering"));
    };
    invoice();
    letter();
    letter();
    ASSERT_TRUE(job.finish());
    EXPECT_EQ(job.pageCount(), 4);
    EXPECT_EQ(rec.pages, 4);
    EXPECT_EQ(pagesOf(rec), (QList<int>{1, 2, 3, 4}));
}

TEST(PrintJob, AJobWithNothingDrawnBeginsNoPrinter)
{
    Recorder rec;
    {
        PrintJob job(rec);
        job.eject();
        // Succeeds with nothing to print, yet the target never hears of it: rec.finished stays
        // false below.
        EXPECT_TRUE(job.finish());
        EXPECT_EQ(job.pageCount(), 0);
    }
    EXPECT_EQ(rec.pages, 0);
    EXPECT_FALSE(rec.finished);
}

TEST(PrintJob, AJobLeftUnfinishedIsAbandoned)
{
    // The inner block destroys the job before the checks, and it is this destruction without
    // finish() that marks the recorder as abandoned.
    Recorder rec;
    {
        PrintJob job(rec);
        job.text(1, 1, QStringLiteral("half"));
    }
    EXPECT_TRUE(rec.abandoned);
    EXPECT_FALSE(rec.finished);
}

TEST(PrintJob, ImagesKeptInProportionOrStretched)
{
    struct Case
    {
        QSize picture;
        Fit fit;
        Area drawn;
    };
    // The box: 20 rows (210 pt) by 40 columns (240 pt).
    const Area box{3, 3, 20, 40};
    const Case cases[] = {
            // 2:1 is wider than the box: full width, 120 pt high.
            {{200, 100}, Fit::Keep, {3, 3, 120 / grid::cellHeight, 40}},
            // 1:4 is narrower: full height, 52.5 pt wide.
            {{100, 400}, Fit::Keep, {3, 3, 20, 52.5 / grid::cellWidth}},
            {{200, 100}, Fit::Stretch, box},
            {{100, 400}, Fit::Stretch, box},
    };
    // With cells of 6 by 10.5 points, Fit::Keep amounts to the smaller of two scales. For 200 by
    // 100 that is min(1.2, 2.1), so 240 by 120 points or about 11.43 rows; for 100 by 400 it is
    // min(2.4, 0.525), so 52.5 by 210 points or 8.75 columns.
    for (const Case &c : cases) {
        Recorder rec;
        PrintJob job(rec);
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        job.image(box, picture, c.fit);
        ASSERT_TRUE(job.finish());
        ASSERT_EQ(rec.images.size(), 1);
        const ImageItem &item = rec.images[0];
        // The item keeps the requested box beside the area really covered. That area starts at the
        // box's own corner, so a smaller picture sits at the top left and is not centred.
        EXPECT_EQ(item.box, box);
        EXPECT_DOUBLE_EQ(item.drawn.row, c.drawn.row);
        EXPECT_DOUBLE_EQ(item.drawn.col, c.drawn.col);
        EXPECT_NEAR(item.drawn.rows, c.drawn.rows, 1e-9)
                << c.picture.width() << "x" << c.picture.height();
        EXPECT_NEAR(item.drawn.cols, c.drawn.cols, 1e-9)
                << c.picture.width() << "x" << c.picture.height();
    }
}

TEST(PrintJob, ReadsBmpAndJpegFiles)
{
    QTemporaryDir tmp;
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString bmp = tmp.filePath(QStringLiteral("header.bmp"));
    const QString jpeg = tmp.filePath(QStringLiteral("logo.jpg"));
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    ASSERT_TRUE(picture.save(jpeg, "JPEG"));

    Recorder rec;
    PrintJob job(rec);
    EXPECT_TRUE(job.image(3, 3, 20, 45, bmp, Fit::Keep));
    EXPECT_TRUE(job.image(60, 5, 9, 90, jpeg, Fit::Stretch));
    // A file that cannot be loaded gives false and records nothing, and the job goes on: finish()
    // still succeeds, with two images.
    EXPECT_FALSE(job.image(1, 1, 5, 5, tmp.filePath(QStringLiteral("gone.bmp")), Fit::Keep));
    ASSERT_TRUE(job.finish());
    ASSERT_EQ(rec.images.size(), 2);
    EXPECT_EQ(rec.images[0].source, bmp);
    EXPECT_EQ(rec.images[0].image.size(), QSize(300, 100));
    EXPECT_NEAR(rec.images[0].drawn.cols, 45, 1e-9); // 3:1 is wider than 270 by 210 points
    EXPECT_EQ(rec.images[1].drawn, (Area{60, 5, 9, 90}));
}

TEST(PrintFonts, TheLayoutsFacesMapToInstalledFonts)
{
    struct Case
    {
        const char *face;
        const char *family;
        bool fixedPitch;
    };
    const Case cases[] = {
            {"aSwIt Mono 437", "DejaVu Sans Mono", true},
            {"ASWIT MONO 437", "DejaVu Sans Mono", true},
            {"dejavu sans mono", "DejaVu Sans Mono", true},
            {"Lucida Console", "Liberation Mono", true},
            {"courier new", "Liberation Mono", true},
            {"arial alternative", "Liberation Sans", false},
            {"Arial Narrow", "Liberation Sans Narrow", false},
            {" Swis721 SWA ", "Liberation Sans", false},
    };
    for (const Case &c : cases) {
        const QString face = QString::fromLatin1(c.face);
        EXPECT_TRUE(fonts::isKnown(face)) << c.face;
        EXPECT_EQ(fonts::family(face), QString::fromLatin1(c.family)) << c.face;
        EXPECT_EQ(fonts::isFixedPitch(face), c.fixedPitch) << c.face;
        // This is only a request; QFontInfo tells which font Qt matched to it, so a family that is
        // not installed fails below.
        const QFont f = fonts::font(Font{face, 11, false});
        // Installed, so nothing is substituted.
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(c.family)) << c.face;
        EXPECT_EQ(QFontInfo(f).fixedPitch(), c.fixedPitch) << c.face;
    }
    EXPECT_FALSE(fonts::isKnown(QStringLiteral("Wingdings")));
    // An unknown face still gets a family, so only isKnown() tells that the name was not
    // recognised.
    EXPECT_EQ(fonts::family(QStringLiteral("Wingdings")), QStringLiteral("DejaVu Sans"));
    const QFont bold = fonts::font(Font{QStringLiteral("arial alternative"), 13, true});
    EXPECT_TRUE(bold.bold());
    EXPECT_DOUBLE_EQ(bold.pointSizeF(), 13);
}

TEST(PrintFonts, CodePage437RulesAndBoxCharactersPrintAsSuch)
{
    struct Case
    {
        quint8 code;
        char16_t unicode;
    };
    // The line and box codes have other numbers in Unicode, so they need translating: 196 becomes
    // U+2500. Code 65 checks that a plain letter stays as it is.
    const Case cases[] = {
            {196, u'─'},
            {205, u'═'},
            {167, u'º'},
            {248, u'°'},
            {179, u'│'},
            {186, u'║'},
            {218, u'┌'},
            {191, u'┐'},
            {192, u'└'},
            {217, u'┘'},
            {201, u'╔'},
            {187, u'╗'},
            {200, u'╚'},
            {188, u'╝'},
            {65, u'A'},
    };
    const QStringList faces = {QStringLiteral("aSwIt Mono 437"),
                               QStringLiteral("dejavu sans mono"),
                               QStringLiteral("Lucida Console"),
                               QStringLiteral("courier new"),
                               QStringLiteral("arial alternative"),
                               QStringLiteral("Swis721 SWA")};
    for (const Case &c : cases) {
        EXPECT_EQ(fonts::cp437(c.code), QChar(c.unicode)) << int(c.code);
        for (const QString &face : faces) {
            const QFontMetricsF metrics(fonts::font(Font{face, 11, false}));
            // Asks for a glyph in the font itself, so a character that would have to be borrowed
            // from another font fails, for each code in each face.
            EXPECT_TRUE(metrics.inFont(QChar(c.unicode))) << qPrintable(face) << " " << int(c.code);
        }
    }
    EXPECT_EQ(fonts::cp437Repeated(205, 74), QString(74, u'═'));
    // In the fixed-pitch face a rule is as wide as the same number of letters.
    const QFontMetricsF mono(fonts::font(Font{}));
    EXPECT_DOUBLE_EQ(mono.horizontalAdvance(fonts::cp437Repeated(196, 10)),
                     mono.horizontalAdvance(QString(10, u'x')));
}

TEST(LineWriter, PrintsLineAfterLineAndTurnsThePage)
{
    Recorder rec;
    PrintJob job(rec);
    // The layout gives first row 2, limit 4.5, column 1 and an advance of 1.5. Two lines fit on a
    // page, so five lines fill pages 1 and 2 and start page 3.
    LineWriter lines(job,
                     Font{QStringLiteral("courier new"), 10, false},
                     LineWriter::Layout{2, 4.5, 1, 1.5});
    for (int i = 1; i <= 5; ++i)
        lines.print(QStringLiteral("lijn %1").arg(i));
    // Leaves page 3 with one line on it. The writer's row must go back to 2 as well, or the next
    // line would land on 3.5.
    lines.eject();
    lines.print(QStringLiteral("na eject"));
    ASSERT_TRUE(job.finish());
    // Rows 2, 3.5 fit above 4.5; 5 does not.
    const QList<std::tuple<int, double, QString>> expected = {
            {1, 2, QStringLiteral("lijn 1")},
            {1, 3.5, QStringLiteral("lijn 2")},
            {2, 2, QStringLiteral("lijn 3")},
            {2, 3.5, QStringLiteral("lijn 4")},
            {3, 2, QStringLiteral("lijn 5")},
            {4, 2, QStringLiteral("na eject")},
    };
    ASSERT_EQ(rec.texts.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rec.texts[i].page, std::get<0>(expected[i])) << i;
        EXPECT_DOUBLE_EQ(rec.texts[i].row, std::get<1>(expected[i])) << i;
        EXPECT_EQ(rec.texts[i].text, std::get<2>(expected[i])) << i;
        EXPECT_EQ(rec.texts[i].col, 1);
    }
}

TEST(TextTarget, PutsTextOnLinesAndColumns)
{
    TextTarget text;
    PrintJob job(text);
    job.text(0, 0, QStringLiteral("Listing"));
    // Texts may arrive out of column order: "XY" is placed later, in columns 2 and 3, in front of
    // this one.
    job.text(2, 4, QStringLiteral("abc"));
    job.text(2, 2, QStringLiteral("XY"));                                // overwrites, as on paper
    job.text(2.4, 10, QStringLiteral("12,50"), Font{}, Align::Right, 8); // ends in column 18
    // A horizontal rule becomes dashes, the end column not included: 0 to 5 gives five.
    job.line(3, 0, 3, 5);
    job.eject();
    job.text(1, 1, QStringLiteral("blad 2"));
    ASSERT_TRUE(job.finish());
    // Row 1 was never drawn on but keeps its place as an empty line. The page turn is an entry of
    // its own with a form feed, and row 1 of the new page follows it directly.
    EXPECT_EQ(text.lines(),
              (QStringList{QStringLiteral("Listing"),
                           QString(),
                           QStringLiteral("  XYabc      12,50"),
                           QStringLiteral("-----"),
                           QStringLiteral("\f"),
                           QStringLiteral(" blad 2")}));
}
