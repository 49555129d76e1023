// Streamed text: lines, continued items, columns, fonts and page breaks as the job draws them.

#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "platform/print/streamwriter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace print;

namespace {

// One column per character, so the expected columns read off the texts.
double perCharacter(const QString &text, const Font &)
{
    // With this measure "Date:" is 5 columns wide, so an item appended to it at column 70 lands at
    // column 75.
    return text.size();
}

const Font body{QStringLiteral("courier new"), 11, false};
const Font small{QStringLiteral("Arial Narrow"), 5.5, false};
// Differs from body in the last flag alone, which is enough for the font comparison in expectDrawn
// to tell them apart.
const Font heading{QStringLiteral("courier new"), 11, true};

struct Drawn
{
    int page;
    double row;
    double col;
    QString text;
    Font font;
};

// Compares in drawing order, so the expected items must be listed as they were drawn. The size is
// asserted first because the loop indexes both lists.
void expectDrawn(const Recorder &r, const std::vector<Drawn> &want)
{
    ASSERT_EQ(r.texts.size(), qsizetype(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].text.toStdString());
        const TextItem &t = r.texts[qsizetype(i)];
        EXPECT_EQ(t.page, want[i].page);
        // Rows are sums of steps such as 1.2, which binary fractions do not hold exactly, hence
        // the tolerance.
        EXPECT_NEAR(t.row, want[i].row, 1e-9);
        EXPECT_NEAR(t.col, want[i].col, 1e-9);
        EXPECT_EQ(t.text, want[i].text);
        EXPECT_EQ(t.font, want[i].font);
    }
}

} // namespace

TEST(StreamWriter, ContinuesLinesAtColumnsAndAfterThePreviousItem)
{
    Recorder r;
    PrintJob job(r);
    StreamWriter w(job, body, {.firstRow = 2, .lastRow = 76}, perCharacter);
    w.line(QStringLiteral("Date:"), 70);
    w.append(QStringLiteral("01/02/2026"), heading);
    w.line(QStringLiteral("Marque"), 10);
    // at() stays on the open line and moves to a given column, while append() goes on where the
    // previous item ended.
    w.at(24, QStringLiteral("Golf"));
    w.at(70, QStringLiteral("Jan"));
    // The blank line takes row 4.4, so the next text goes from 3.2 to 5.6.
    w.blankLine();
    w.line(QStringLiteral("last "), 10);
    w.append(QStringLiteral("next"));
    ASSERT_TRUE(job.finish());
    expectDrawn(r,
                {{1, 2, 70, QStringLiteral("Date:"), body},
                 {1, 2, 75, QStringLiteral("01/02/2026"), heading},
                 {1, 3.2, 10, QStringLiteral("Marque"), body},
                 {1, 3.2, 24, QStringLiteral("Golf"), body},
                 {1, 3.2, 70, QStringLiteral("Jan"), body},
                 {1, 5.6, 10, QStringLiteral("last "), body},
                 {1, 5.6, 15, QStringLiteral("next"), body}});
}

TEST(StreamWriter, ALineIsAsTallAsItsTallestFont)
{
    Recorder r;
    PrintJob job(r);
    StreamWriter w(job, small, {}, perCharacter);
    w.line(QStringLiteral("a"));
    w.line(QStringLiteral("b"));
    w.append(QStringLiteral("B"), body);
    w.line(QStringLiteral("c"));
    // Line "c" was drawn in the small font and keeps its height of 0.6, which puts "d" at 4.4; the
    // new font counts from there on.
    w.setFont(body);
    w.line(QStringLiteral("d"));
    ASSERT_TRUE(job.finish());
    expectDrawn(r,
                {{1, 2, 0, QStringLiteral("a"), small},
                 {1, 2.6, 0, QStringLiteral("b"), small},
                 {1, 2.6, 1, QStringLiteral("B"), body},
                 {1, 3.8, 0, QStringLiteral("c"), small},
                 {1, 4.4, 0, QStringLiteral("d"), body}});
}

TEST(StreamWriter, BreaksPagesWhereALineNoLongerFitsAndOnEject)
{
    Recorder r;
    PrintJob job(r);
    StreamWriter w(job, body, {.firstRow = 5, .lastRow = 9}, perCharacter);
    w.blankLine(); // a page of blanks alone stays empty: the eject below adds no page
    w.eject();
    w.line(QStringLiteral("1")); // 5 .. 6.2
    w.line(QStringLiteral("2")); // 6.2 .. 7.4
    w.line(QStringLiteral("3")); // 7.4 .. 8.6
    w.line(QStringLiteral("4")); // 8.6 .. 9.8 does not fit
    // The continuation follows its line to the new page: it is drawn on page 2 at column 1, right
    // after the "4".
    w.append(QStringLiteral("+"));
    w.eject();
    // After an eject there is no line to continue, so append starts one at the first row and
    // column 0 of page 3.
    w.append(QStringLiteral("5"));
    ASSERT_TRUE(job.finish());
    expectDrawn(r,
                {{1, 5, 0, QStringLiteral("1"), body},
                 {1, 6.2, 0, QStringLiteral("2"), body},
                 {1, 7.4, 0, QStringLiteral("3"), body},
                 {2, 5, 0, QStringLiteral("4"), body},
                 {2, 5, 1, QStringLiteral("+"), body},
                 {3, 5, 0, QStringLiteral("5"), body}});
    EXPECT_EQ(r.pages, 3);
}

TEST(StreamWriter, MeasuresWithTheFontTable)
{
    const double plain = StreamWriter::measured(QStringLiteral("Kilométrage"), body);
    EXPECT_GT(plain, 5);
    EXPECT_LT(plain, 20);
    // Doubling the point size must double the width, within 0.2 of a column.
    EXPECT_NEAR(StreamWriter::measured(QStringLiteral("Kilométrage"), {body.face, 22, false}),
                2 * plain,
                0.2);
    EXPECT_GT(StreamWriter::measured(QStringLiteral("abc"), heading),
              StreamWriter::measured(QStringLiteral("ab"), heading));
    // An empty text has no width at all, so appending after it does not shift the column.
    EXPECT_EQ(StreamWriter::measured(QString(), body), 0);
}
