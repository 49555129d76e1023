/*
 * Checks the report engine from template text to finished output. The usual path parses a small
 * template, fills a Data with a row source and variables, and renders through a PrintJob into a
 * Recorder, whose texts and images are then compared with exact pages, rows and columns. Other
 * tests write a plain text listing or a PDF to a temporary folder, or feed templates that must be
 * refused with a file and line number. A job that rendered well is finished before its output is
 * judged, and the one PDF run that fails is abandoned. The tests share only the constants and
 * helpers at the top, so each can run alone.
 */
#include "platform/print/pdftarget.h"
#include "platform/print/recorder.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "print_testutil.h"
#include "store/table.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <tuple>

using namespace report;
using print::PrintJob;
using print::Recorder;
using store::Decimal;

namespace {

// The path is joined from adjacent string literals at compile time, so TARV_TEST_DATA has to
// expand to a quoted literal and not to a variable.
const QString kReports = QStringLiteral(TARV_TEST_DATA "/../../reports");

// Uses EXPECT and not ASSERT because an ASSERT returns without a value, which does not compile in
// a function that returns a Template. After a parse error the test is marked failed and goes on
// with an empty Template. The file name matters to callers that check messages: it becomes the
// "test.rpt" in "test.rpt:3: ...".
Template parsed(const QString &text, const QString &file = QStringLiteral("test.rpt"))
{
    QString error;
    auto t = parseTemplate(text, file, &error);
    EXPECT_TRUE(t) << qPrintable(error);
    return t ? *t : Template();
}

using Printed = std::tuple<int, double, double, QString>; // page, row, column, text

// Flattens the recorded texts in the order they were printed, so a comparison with an expected
// list checks the print order as well as the positions. Fonts are dropped and have to be checked
// apart.
QList<Printed> printed(const Recorder &rec)
{
    QList<Printed> out;
    // Rows add up in steps such as 1.2, which binary fractions do not hold exactly.
    const auto round = [](double v) { return std::round(v * 1e6) / 1e6; };
    // Rounding gives the same double as the literal in an expected list: 1.2 + 1.2 + 1.2 comes out
    // just under 3.6, and is brought back to exactly 3.6 here.
    for (const auto &t : rec.texts)
        out << Printed{t.page, round(t.row), round(t.col), t.text};
    return out;
}

// Rows run from 1 up to, but not including, 12, so the one-row page footer sits on row 11 and the
// two-row page header takes rows 1 and 2. That leaves rows 3 to 10 for the other bands. The totals
// are declared after the bands that print them, so the order in the template is free. They differ
// only in when they start again: per klant, per page, or not at all.
const char *kList = R"(report "Lijst"
page top 1 bottom 12
font "courier new" 10
group klant on klant repeat
band pageheader height 2
  text 0 2 "Lijst blad " + page()
end
band groupheader klant height 1
  text 0 2 "Klant " + klant
end
band detail height 1
  text 0 4 omschr
end
band groupfooter klant height 1
  text 0 4 "Totaal " + klant
  text 0 30 totklant picture "9999.99"
end
band summary height 1
  text 0 2 "Alles"
  text 0 30 totaal picture "9999.99"
end
band pagefooter height 1
  text 0 2 "einde blad " + page()
  text 0 30 totblad picture "9999.99"
end
total totklant sum bedrag reset klant
total totblad sum bedrag reset page
total totaal sum bedrag
)";

// Five rows of 10 and four of 1 give group totals of 50 and 4 and a grand total of 54, so a total
// that is reset at the wrong moment shows in the figures. The rows of one klant stand together, as
// a change of klant is what ends a group. The count of five makes group B start on the last free
// row of page 1.
TableRows listRows()
{
    TableRows rows(QStringLiteral("lijnen"),
                   {QStringLiteral("klant"), QStringLiteral("omschr"), QStringLiteral("bedrag")});
    for (int i = 1; i <= 5; ++i)
        rows.append({QStringLiteral("A"), QStringLiteral("a%1").arg(i), dec("10")});
    for (int i = 1; i <= 4; ++i)
        rows.append({QStringLiteral("B"), QStringLiteral("b%1").arg(i), dec("1")});
    return rows;
}

} // namespace

// Page 1 fills up exactly: header of A on row 3, a1 to a5 on rows 4 to 8, the total of A on row 9
// and the header of B on row 10. The page total then covers only the rows printed on its own page,
// 5 x 10 = 50.00 and 4 x 1 = 4.00, while the summary goes on over both to 54.00.
TEST(ReportEngine, BandsFlowOverPagesWithRepeatedHeadersAndGroupTotals)
{
    const Template t = parsed(QString::fromUtf8(kList));
    TableRows rows = listRows();
    Data data;
    // Data takes a plain pointer to the row source, so rows has to live until the render is over.
    data.rows = &rows;
    Recorder rec;
    PrintJob job(rec);
    QString error;
    ASSERT_TRUE(render(t, data, job, {}, &error)) << qPrintable(error);
    ASSERT_TRUE(job.finish());

    // Rows 1 to 11 hold the page header (2), the bands, and the footer on row 11.
    const QList<Printed> expected = {
            {1, 1, 2, "Lijst blad 1"},
            {1, 3, 2, "Klant A"},
            {1, 4, 4, "a1"},
            {1, 5, 4, "a2"},
            {1, 6, 4, "a3"},
            {1, 7, 4, "a4"},
            {1, 8, 4, "a5"},
            {1, 9, 4, "Totaal A"},
            {1, 9, 30, "  50.00"},
            {1, 10, 2, "Klant B"},
            // b1 no longer fits above the footer.
            {1, 11, 2, "einde blad 1"},
            {1, 11, 30, "  50.00"},
            {2, 1, 2, "Lijst blad 2"},
            {2, 3, 2, "Klant B"}, // repeated group header
            {2, 4, 4, "b1"},
            {2, 5, 4, "b2"},
            {2, 6, 4, "b3"},
            {2, 7, 4, "b4"},
            {2, 8, 4, "Totaal B"},
            {2, 8, 30, "   4.00"},
            {2, 9, 2, "Alles"},
            {2, 9, 30, "  54.00"},
            {2, 11, 2, "einde blad 2"},
            {2, 11, 30, "   4.00"},
    };
    EXPECT_EQ(printed(rec), expected);
    EXPECT_EQ(rec.pages, 2);
    // The font line stands at the top of the template, outside the bands, and still has to reach
    // the first printed item.
    EXPECT_EQ(rec.texts[0].font.face, QStringLiteral("courier new"));
    EXPECT_EQ(rec.texts[0].font.size, 10);
}

// Changes only the group option in a copy of the shared template, so the page size and bands stay
// as they were. Group B is expected straight under the two-row page header: its own header on row
// 3 and b1 on row 4.
TEST(ReportEngine, GroupsThatStartOnANewPage)
{
    QString text = QString::fromUtf8(kList);
    text.replace(QStringLiteral("group klant on klant repeat"),
                 QStringLiteral("group klant on klant newpage"));
    const Template t = parsed(text);
    TableRows rows = listRows();
    Data data;
    data.rows = &rows;
    Recorder rec;
    PrintJob job(rec);
    ASSERT_TRUE(render(t, data, job));
    ASSERT_TRUE(job.finish());
    EXPECT_EQ(rec.pages, 2);
    const print::TextItem *b = rec.textAt(2, 3, 2);
    // Fatal on purpose, since the next line reads through the pointer that textAt gives back,
    // which is null when nothing was printed at that spot.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text, QStringLiteral("Klant B"));
    ASSERT_NE(rec.textAt(2, 4, 4), nullptr);
    EXPECT_EQ(rec.textAt(2, 4, 4)->text, QStringLiteral("b1"));
}

// The template has no page line and its first band starts on row 0. Each printed detail band moves
// the next one down by 1.2, and a band left out takes no height: Olie is on 0, Werk on 1.2, Filter
// on 2.4 and the summary on 3.6. Totals are taken per row, not per printed band, so n is 4
// although three bands appear.
TEST(ReportEngine, PrintWhenOnItemsAndBands)
{
    const Template t = parsed(QStringLiteral(R"(
total n count
total som sum bedrag
band detail height 1.2 when bedrag != 0 or not empty(omschr)
  text 0 2 omschr
  text 0 30 bedrag picture "999.99" when bedrag != 0
  text 0 40 "korting" when korting and m.toonkorting
end
band summary
  text 0 2 ltrim(format(n, "999")) + " lijnen, " + format(som, "999.99")
  text 1 2 "copy" when her
end
)"));
    TableRows rows(QStringLiteral("verkoop"),
                   {QStringLiteral("omschr"), QStringLiteral("bedrag"), QStringLiteral("korting")},
                   {{QStringLiteral("Olie"), dec("12.5"), true},
                    {QStringLiteral(""), dec("0"), false}, // neither: the band is left out
                    {QStringLiteral("Werk: 1 uur"), dec("0"), true},
                    {QStringLiteral("Filter"), dec("7"), false}});
    Data data;
    data.rows = &rows;
    // The template reads this one as m.toonkorting and the next as plain her, so a variable is
    // found with or without the prefix. As her is false, "copy" must not show up in the expected
    // list.
    data.variables.set(QStringLiteral("toonkorting"), true);
    data.variables.set(QStringLiteral("her"), false);
    Recorder rec;
    PrintJob job(rec);
    ASSERT_TRUE(render(t, data, job));
    ASSERT_TRUE(job.finish());
    const QList<Printed> expected = {
            {1, 0, 2, "Olie"},
            {1, 0, 30, " 12.50"},
            {1, 0, 40, "korting"},
            {1, 1.2, 2, "Werk: 1 uur"},
            {1, 1.2, 40, "korting"},
            {1, 2.4, 2, "Filter"},
            {1, 2.4, 30, "  7.00"},
            {1, 3.6, 2, "4 lijnen,  19.50"}, // a left-out band still counts
    };
    EXPECT_EQ(printed(rec), expected);
}

// Mixes the three kinds of line break, CR LF, LF and CR, and each must come out as a single space.
// The break is replaced after format has cut the text: "Distributieriem" is 15 characters, CR LF
// makes 17 and "met" makes 20. Replacing it first would leave room for one more character in the
// field.
TEST(ReportEngine, AMemoWithLineBreaksPrintsOnItsRow)
{
    const Template t = parsed(QStringLiteral(R"(
band detail height 1.2
  text 0 2 beschrijf
  text 0 30 format(beschrijf, "XXXXXXXXXXXXXXXXXXXX")
end
)"));
    TableRows rows(QStringLiteral("verkoop"),
                   {QStringLiteral("beschrijf")},
                   {{QStringLiteral("Distributieriem\r\nmet waterpomp\nen\rspanner")}});
    Data data;
    data.rows = &rows;
    Recorder rec;
    PrintJob job(rec);
    ASSERT_TRUE(render(t, data, job));
    ASSERT_TRUE(job.finish());
    const QList<Printed> expected = {
            {1, 0, 2, "Distributieriem met waterpomp en spanner"},
            {1, 0, 30, "Distributieriem met"}, // cut to 20 with the break counted as two
    };
    EXPECT_EQ(printed(rec), expected);
}

// Loads the real ETIKET1 template from the reports folder, so a change to its measures or fields
// can fail this test. With 24 labels on a sheet, 25 customers are the smallest number that needs a
// second page.
TEST(ReportEngine, AddressLabelsThreeAcrossAndEightDownOnA4)
{
    QString error;
    const auto t = findTemplate(kReports, QStringLiteral("ETIKET1"), &error);
    ASSERT_TRUE(t) << qPrintable(error);
    ASSERT_TRUE(t->labels);
    TableRows rows(QStringLiteral("klanten"),
                   {QStringLiteral("klantnaam"),
                    QStringLiteral("klantext"),
                    QStringLiteral("straat"),
                    QStringLiteral("postcode"),
                    QStringLiteral("plaats")});
    for (int i = 1; i <= 25; ++i)
        rows.append({QStringLiteral("Klant %1").arg(i),
                     QString(),
                     QStringLiteral("Kerkstraat %1").arg(i),
                     QStringLiteral("9000"),
                     QStringLiteral("Gent")});
    Data data;
    data.rows = &rows;
    Recorder rec;
    PrintJob job(rec);
    ASSERT_TRUE(render(*t, data, job, {}, &error)) << qPrintable(error);
    ASSERT_TRUE(job.finish());
    EXPECT_EQ(rec.pages, 2);
    // Holds pointers into rec.texts, so nothing may be printed to the recorder any more while
    // names is in use.
    QList<const print::TextItem *> names;
    for (const auto &item : rec.texts) {
        if (item.text.startsWith(QLatin1String("Klant ")))
            names << &item;
    }
    ASSERT_EQ(names.size(), 25);
    const auto &l = *t->labels;
    EXPECT_EQ(l.across, 3);
    EXPECT_EQ(l.down, 8);
    for (int k = 0; k < 25; ++k) {
        // Labels fill from left to right and then down. Slot 4 gives 4 / 3 = 1 and 4 % 3 = 1, the
        // second label of the second row, and k = 24 wraps to slot 0 on page 2. The division has
        // to stay a whole-number one. The added 2 and 4 are the place of the name inside its
        // label.
        const int slot = k % 24;
        EXPECT_EQ(names[k]->page, k < 24 ? 1 : 2) << k;
        EXPECT_NEAR(names[k]->row, l.top + (slot / 3) * l.height + 2, 1e-9) << k;
        EXPECT_NEAR(names[k]->col, l.left + (slot % 3) * l.width + 4, 1e-9) << k;
        EXPECT_TRUE(names[k]->font.bold);
    }
    // The last row of labels ends on the sheet: 8 x 37 mm from the top edge.
    const double bottom = print::grid::toPoints(l.top + 8 * l.height, 0).y();
    EXPECT_LE(bottom, print::grid::paperHeight);
    // Converts millimetres to points, at 25.4 mm and 72 points to the inch: 8 x 37 mm is about
    // 839.1 points, and the 210 mm sheet width below about 595.3. The margin of 1.5 points,
    // roughly half a millimetre, allows for measures that are rounded in the template.
    EXPECT_NEAR(bottom, 8 * 37 / 25.4 * 72, 1.5);
    EXPECT_NEAR(print::grid::toPoints(0, l.left + 3 * l.width).x(), 210 / 25.4 * 72, 1.5);
    // The blank second name line prints nothing; the town line comes together.
    const print::TextItem *town = rec.textAt(1, l.top + 6.5, l.left + 4);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->text, QStringLiteral("9000 Gent"));
    // Three texts for each customer: name, street and town. A blank klantext that was recorded as
    // an empty item would raise the count to 100.
    EXPECT_EQ(rec.texts.size(), 25 * 3);
}

// In a text listing the page header comes once at the top and the page footer once at the end,
// however many rows there are. Columns become character positions: the amount starts at 40 and
// fills 7 places, so full lines are 47 characters long, as is the ruled line.
TEST(ReportEngine, PlainTextByteForByteWithTheDecimalComma)
{
    const Template t = parsed(QStringLiteral(R"(
band pageheader height 2
  text 0 0 "Artikel"
  text 0 12 "Omschrijving"
  text 0 40 "Aantal" width 7 right
  line 1 0 1 47
end
band detail
  text 0 0 artikel
  text 0 12 beschrijf
  text 0 40 aantal picture "9999.99"
end
band summary height 2
  text 1 12 "Totaal"
  text 1 40 totaal picture "9999.99"
end
band pagefooter
  text 0 0 "Einde"
end
total totaal sum aantal
)"));
    TableRows rows(
            QStringLiteral("verkoop"),
            {QStringLiteral("artikel"), QStringLiteral("beschrijf"), QStringLiteral("aantal")},
            {{QStringLiteral("OLIE"), QStringLiteral("Olie 5W30"), dec("4.5")},
             {QStringLiteral("FILTER"), QStringLiteral("Filtre à huile"), dec("1")},
             {QString(), QStringLiteral("vrije tekst"), dec("0")}});
    // Enough rows to run past a printed page: the text runs on without breaks.
    for (int i = 0; i < 80; ++i)
        rows.append({QStringLiteral("X%1").arg(i), QStringLiteral("extra"), dec("0")});
    Data data;
    data.rows = &rows;
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("print.txt"));
    // An existing file is put there first, so the byte comparison also proves that the new listing
    // replaces the old contents and is not added to them.
    writeFile(path, "old listing");
    QString error;
    ASSERT_TRUE(writeText(path, t, data, RunOptions{true}, &error)) << qPrintable(error);

    // The pictures are written with a point, yet the output has a comma, still within the 7
    // places. The accented letter is the single byte E0 and not a UTF-8 pair, and the space after
    // it in the literal also ends the hex escape. Lines end in CR LF.
    QByteArray expected = "Artikel     Omschrijving                 Aantal\r\n"
                          "-----------------------------------------------\r\n"
                          "OLIE        Olie 5W30                      4,50\r\n"
                          "FILTER      Filtre \xE0 huile                 1,00\r\n"
                          "            vrije tekst                    0,00\r\n";
    for (int i = 0; i < 80; ++i)
        expected += QByteArray("X") + QByteArray::number(i).leftJustified(11, ' ')
                    + "extra                          0,00\r\n";
    // The summary band is two rows high with its text on row 1, so its row 0 comes out as an empty
    // line. The total is 4.5 + 1 = 5.5, as the other rows add zero.
    expected += "\r\n"
                "            Totaal                         5,50\r\n"
                "Einde\r\n";
    const QByteArray written = readFile(path);
    EXPECT_TRUE(written == expected);
    // The lines that differ, readably.
    const QStringList got = QString::fromLatin1(written).split(QStringLiteral("\r\n"));
    const QStringList want = QString::fromLatin1(expected).split(QStringLiteral("\r\n"));
    // Stops at the shorter list, so a listing with too few lines is reported by the size check
    // below and does not index past the end.
    for (qsizetype i = 0; i < qMin(got.size(), want.size()); ++i)
        EXPECT_EQ(got[i], want[i]) << "line " << i;
    EXPECT_EQ(got.size(), want.size());
}

TEST(ReportEngine, ATemplateWithAnUnknownNameIsRejectedWithItsFileAndLine)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("boekk1.rpt"));
    writeFile(path,
              "report \"Kasregister\"\n"
              "band detail\n"
              "  text 0 2 factnr\n"
              "  text 0 20 totaalbedrag picture \"99999.99\"\n"
              "end\n");
    QString error;
    const auto t = findTemplate(tmp.path(), QStringLiteral("boekk1"), &error);
    ASSERT_TRUE(t) << qPrintable(error);
    TableRows rows(QStringLiteral("factuur"),
                   {QStringLiteral("factnr"), QStringLiteral("fcinc")},
                   {{dec("20240001"), dec("121")}});
    Data data;
    data.rows = &rows;
    Recorder rec;
    PrintJob job(rec);
    EXPECT_FALSE(render(*t, data, job, {}, &error));
    EXPECT_EQ(error, path + QStringLiteral(":4: onbekende naam 'totaalbedrag'"));
    EXPECT_TRUE(rec.texts.isEmpty()); // checked before anything is printed
    QStringList lines;
    EXPECT_FALSE(renderLines(*t, data, &lines, {}, &error));
}

TEST(ReportEngine, TemplateErrorsNameTheirLine)
{
    const std::pair<const char *, const char *> cases[] = {
            {"band detail\n  text 0 2 naam\n", "t.rpt:1: 'end' ontbreekt"},
            {"\nband detail\n  text 0 2 trim(naam\nend\n", "t.rpt:3: ')' verwacht"},
            {"band detail\n  text 0 2 naam fontt \"x\"\nend\n", "t.rpt:2: onbekende optie 'fontt'"},
            {"band groupheader klant\nend\n", "t.rpt:1: onbekende groep 'klant'"},
            {"band detail\nend\nband detail\nend\n", "t.rpt:3: deze band staat er al"},
            {"text 0 0 \"los\"\n", "t.rpt:1: 'text' hoort alleen in een band"},
            {"labels across 3 down 8 width 33 height 10\nband pageheader\nend\n",
             "t.rpt:2: etiketten hebben alleen een detailband"},
            {"total x avg bedrag\n", "t.rpt:1: 'sum' of 'count' verwacht"},
            {"band detail\n  image 0 0 10 \"a.bmp\"\nend\n", "t.rpt:2: getal verwacht"},
            {"bandd detail\n", "t.rpt:1: onbekend: 'bandd'"},
            {"band detail\n  text 0 2 \"open\nend\n",
             "t.rpt:2: tekst zonder afsluitend aanhalingsteken"},
    };
    for (const auto &[text, why] : cases) {
        QString error;
        EXPECT_FALSE(parseTemplate(QString::fromLatin1(text), QStringLiteral("t.rpt"), &error))
                << text;
        // Only the start is compared, so a message may go on with more detail after the part
        // listed above.
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(why))) << qPrintable(error);
    }
}

// Covers a template that is not in its folder and a folder that does not exist. The message has to
// give the file name with its extension, although the caller passes only "factuur2".
TEST(ReportEngine, AMissingTemplateIsAnErrorNotACrash)
{
    QTemporaryDir tmp;
    QString error;
    EXPECT_FALSE(findTemplate(tmp.path(), QStringLiteral("factuur2"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("factuur2.rpt"))) << qPrintable(error);
    EXPECT_FALSE(findTemplate(tmp.filePath(QStringLiteral("geen")), QStringLiteral("x"), &error));
}

TEST(ReportEngine, AFailureDuringARunLeavesTheOldPdf)
{
    const Template t = parsed(QStringLiteral(R"(
band detail
  text 0 2 opm(nr)
end
)"));
    TableRows rows(QStringLiteral("lijnen"), {QStringLiteral("nr")});
    for (int i = 1; i <= 200; ++i)
        rows.append({Decimal(i <= 150 ? 1 : 9)}); // line 151 reads past the array
    Data data;
    data.rows = &rows;
    data.variables.setArray(QStringLiteral("opm"), {QStringLiteral("eerste")});
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("factuur20240001.pdf"));
    writeFile(path, "the archived copy");
    print::PdfTarget pdf(path);
    PrintJob job(pdf);
    QString error;
    EXPECT_FALSE(render(t, data, job, {}, &error));
    EXPECT_EQ(error, QStringLiteral("test.rpt:3: opm(9): index buiten bereik"));
    EXPECT_GT(job.pageCount(), 1); // it failed half way
    job.abandon();
    EXPECT_EQ(readFile(path), QByteArray("the archived copy"));
    // The folder may hold nothing but the old PDF, so an abandoned job must not leave a
    // half-written or temporary file beside it.
    EXPECT_EQ(printtest::entries(tmp.path()), QStringList{QStringLiteral("factuur20240001.pdf")});
}

// Only records 2 and 4 of verkoop should print: record 1 belongs to factnr 7, and record 3 has the
// right number but is marked deleted. The header comes from the current record of factuur in area
// 1, the lines from area 4.
TEST(ReportEngine, FeedsOnWorkAreasAndCurrentRecordsOfOtherTables)
{
    QTemporaryDir tmp;
    store::Error err;
    {
        auto lines = store::Table::create(
                tmp.filePath(QStringLiteral("verkoop.dbf")),
                {{QStringLiteral("factnr"), 'N', 8, 0}, {QStringLiteral("beschrijf"), 'C', 30, 0}},
                &err);
        ASSERT_TRUE(lines);
        lines->append({Decimal(7), QStringLiteral("andere factuur")});
        lines->append({Decimal(5), QStringLiteral("eerste lijn")});
        lines->append({Decimal(5), QStringLiteral("geschrapt")});
        lines->setDeleted(3, true);
        lines->append({Decimal(5), QStringLiteral("tweede lijn")});
        auto header = store::Table::create(
                tmp.filePath(QStringLiteral("factuur.dbf")),
                {{QStringLiteral("factnr"), 'N', 8, 0}, {QStringLiteral("klantnaam"), 'C', 32, 0}},
                &err);
        ASSERT_TRUE(header);
        header->append({Decimal(5), QStringLiteral("Peeters Jan")});
    }
    store::WorkAreas areas;
    areas.setSearchPath({tmp.path()});
    areas.setHideDeleted(true);
    ASSERT_TRUE(areas.use(1, QStringLiteral("factuur")).ok());
    ASSERT_TRUE(areas.use(4, QStringLiteral("verkoop")).ok());
    areas[1].goTop();
    // Parks area 4 on a record that is neither the first nor the last, so the check at the end can
    // tell whether the record pointer was put back.
    areas[4].go(2);

    const Template t = parsed(QStringLiteral(R"(
band pageheader
  text 0 2 trim(factuur.klantnaam)
end
band detail
  text 0 4 trim(verkoop.beschrijf) + " / " + trim(beschrijf)
end
)"));
    // Gives the template the record on which area 1 stands, so goTop has to come before the
    // render.
    WorkAreaRecord header(areas[1]);
    Data data;
    data.addTable(QStringLiteral("factuur"), header);
    {
        // The row source moves through area 4 itself, so it sits in its own block: the record
        // position is checked after its destruction. The filter compares with the current record
        // of area 1, which therefore has to stay put meanwhile.
        WorkAreaRows rows(areas[4], [&](const store::WorkArea &a) {
            return a.number(u"factnr") == areas[1].number(u"factnr");
        });
        EXPECT_EQ(rows.size(), 2);
        data.rows = &rows;
        Recorder rec;
        PrintJob job(rec);
        QString error;
        ASSERT_TRUE(render(t, data, job, {}, &error)) << qPrintable(error);
        ASSERT_TRUE(job.finish());
        QStringList texts;
        for (const auto &item : rec.texts)
            texts << item.text;
        // Each line prints the same field twice, as verkoop.beschrijf and as plain beschrijf, to
        // show that both ways of naming a column follow the current row.
        EXPECT_EQ(texts,
                  (QStringList{QStringLiteral("Peeters Jan"),
                               QStringLiteral("eerste lijn / eerste lijn"),
                               QStringLiteral("tweede lijn / tweede lijn")}));
    }
    EXPECT_EQ(areas[4].recno(), 2u); // where the caller left it
}

// Four image items lead to two drawn images: one has no file behind it and one is switched off by
// its condition. The first takes a full path from a variable, the second a bare file name that is
// looked up in bitmapDir.
TEST(ReportEngine, ImagesFromAVariableOrTheBitmapsFolder)
{
    QTemporaryDir tmp;
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString bitmaps = tmp.filePath(QStringLiteral("bitmaps"));
    QDir().mkpath(bitmaps);
    ASSERT_TRUE(picture.save(bitmaps + QStringLiteral("/footer.bmp"), "BMP"));
    ASSERT_TRUE(picture.save(tmp.filePath(QStringLiteral("header2.bmp")), "BMP"));
    const Template t = parsed(QStringLiteral(R"(
band title height 30
  image 3 3 20 45 headerbmp
  image 24 5 5 90 "FOOTER.BMP" stretch
  image 29 5 1 1 "headerleeg.bmp"
  image 29 5 1 1 headerbmp when false
end
)"));
    Data data;
    data.variables.set(QStringLiteral("headerbmp"), tmp.filePath(QStringLiteral("header2.bmp")));
    data.bitmapDir = bitmaps;
    Recorder rec;
    PrintJob job(rec);
    ASSERT_TRUE(render(t, data, job));
    ASSERT_TRUE(job.finish());
    ASSERT_EQ(rec.images.size(), 2); // a bitmap that is not there prints nothing
    EXPECT_EQ(rec.images[0].source, tmp.filePath(QStringLiteral("header2.bmp")));
    EXPECT_EQ(rec.images[0].fit, print::Fit::Keep);
    // The 40 by 10 picture is wide for its box of 20 rows by 45 columns, so with its proportions
    // kept it is the width that limits it, and all 45 columns are used.
    EXPECT_NEAR(rec.images[0].drawn.cols, 45, 1e-9);
    // The template asks for FOOTER.BMP and the file is called footer.bmp, so the lookup ignores
    // case and gives back the name as it is on disk.
    EXPECT_EQ(QFileInfo(rec.images[1].source).fileName(), QStringLiteral("footer.bmp"));
    // With stretch the picture fills the box exactly as the template gives it, whatever its own
    // proportions.
    EXPECT_EQ(rec.images[1].drawn, (print::Area{24, 5, 5, 90}));
}
