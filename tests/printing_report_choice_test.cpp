// The report printers' choices as tables: which templates print a document with which lines,
// and the variables the templates are handed.

#include "gtest_printers.h"
#include "printing/reporttemplates.h"
#include "printing/reportvariables.h"
#include "printing_dutch_fixture.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <vector>

using printing::ReportDocument;
using printing::ReportSet;
using printing::TemplateRun;

namespace {

// "name@page" for each run, "name@page<fallback" for a lettered one.
QString runs(const ReportDocument &d, ReportSet set)
{
    // The runs are joined in the order reportTemplates returns them, so an expected string pins
    // the order of the templates as well as their names and page numbers.
    QStringList out;
    for (const TemplateRun &r : printing::reportTemplates(d, set)) {
        // Page 0 marks a template that stands alone, such as the one-page form or the conditions
        // of sale. The sheets of a longer document count from 1, so two pages read "factuur1@1
        // factuur3@2".
        QString s = r.name + u'@' + QString::number(r.page);
        // An expected string without '<' therefore also asserts that the run carries no fallback.
        if (!r.fallback.isEmpty())
            s += u'<' + r.fallback;
        out << s;
    }
    return out.join(u' ');
}

// Builds a document of the Standard set whose other fields keep their defaults. A case that needs
// a language, a letter or a mode changes the returned copy through `with` below.
ReportDocument invoice(int lines)
{
    ReportDocument d;
    // The page count comes from reportPage, so the cases can speak in lines: 45 lines give 3
    // pages. A change to the page rule there shifts the templates expected in this test too.
    d.pages = printing::reportPage(lines, ReportSet::Standard);
    return d;
}

// The page count picks the shape and the other fields pick the spelling. One page takes the "2"
// form, two pages take "1" and "3", and from three pages on an "i" form fills each page in
// between. So 170 lines, which count as 8 pages, give one opening run, six middle runs and one
// closing run.
TEST(ReportTemplates, StandardSetByBookLanguageLetterAndPages)
{
    struct Case
    {
        const char *what;
        ReportDocument doc;
        const char *expected;
    };
    // The document is taken by value and returned, so each row changes its own copy and can still
    // be written as one expression in the table.
    auto with = [](ReportDocument d, auto change) {
        change(d);
        return d;
    };
    // 20 and 21 lines stand on either side of the first page limit: the twentieth line still fits
    // the one-page form, the next one splits the document into an opening and a closing template.
    const std::vector<Case> cases{
            {"20 lines", invoice(20), "factuur2@0"},
            {"21 lines", invoice(21), "factuur1@1 factuur3@2"},
            {"45 lines", invoice(45), "factuur1@1 factuur1i@2 factuur3@3"},
            {"170 lines",
             invoice(170),
             "factuur1@1 factuur1i@2 factuur1i@3 factuur1i@4 factuur1i@5 factuur1i@6 "
             "factuur1i@7 factuur3@8"},
            {"quote of 70",
             with(invoice(70), [](ReportDocument &d) { d.quoteBook = true; }),
             "offerte1@1 offerte1i@2 offerte1i@3 offerte3@4"},
            {"letter b",
             with(invoice(20), [](ReportDocument &d) { d.letter = QStringLiteral("b"); }),
             "factuub2@0<factuur2"},
            {"letter b, two pages",
             with(invoice(30), [](ReportDocument &d) { d.letter = QStringLiteral("b"); }),
             "factuub1@1<factuur1 factuub3@2<factuur3"},
            {"French with b",
             with(invoice(20),
                  [](ReportDocument &d) {
                      // With letter b, French wins: the name is the plain French one and no
                      // fallback is attached, unlike the Dutch rows with the same letter.
                      d.letter = QStringLiteral("b");
                      d.french = true;
                  }),
             "factuur2f@0"},
            {"French with g",
             with(invoice(20),
                  [](ReportDocument &d) {
                      // With letter g the outcome is reversed. The lettered name wins over French,
                      // and its fallback is the Dutch base form factuur2, not factuur2f.
                      d.letter = QStringLiteral("g");
                      d.french = true;
                  }),
             "factuug2@0<factuur2"},
            // Every page has its template: no line of a long French invoice is lost.
            {"French 45 lines",
             with(invoice(45), [](ReportDocument &d) { d.french = true; }),
             "factuur1f@1 factuur1fi@2 factuur3f@3"},
            {"article codes beat French",
             with(invoice(45),
                  [](ReportDocument &d) {
                      // Both flags are set so that the row shows precedence. The "c" suffix
                      // replaces the "f" on each of the three pages, the middle one included.
                      d.french = true;
                      d.articleCodes = true;
                  }),
             "factuur1c@1 factuur1ci@2 factuur3c@3"},
            {"general mode",
             with(invoice(5), [](ReportDocument &d) { d.generalMode = true; }),
             "factuur2alg@0"},
            {"general mode quote",
             with(invoice(5),
                  [](ReportDocument &d) {
                      // The quote book changes the first part of the name and general mode the
                      // suffix, so the two combine to offerte2alg.
                      d.generalMode = true;
                      d.quoteBook = true;
                  }),
             "offerte2alg@0"},
            {"French quote",
             with(invoice(5),
                  [](ReportDocument &d) {
                      // The French suffix is kept on a quote in the same way: factuur2f becomes
                      // offerte2f.
                      d.french = true;
                      d.quoteBook = true;
                  }),
             "offerte2f@0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runs(c.doc, ReportSet::Standard), QString::fromLatin1(c.expected));
    }
}

// The copies count down, so printnum 1 is the last one. A one-page document gets its conditions
// with that copy alone, while a document of more pages gets them with both copies tried here.
// Article codes suppress them, except for French in the set with VAT per line.
TEST(ReportTemplates, ConditionsFollowTheLastCopyOfOnePageAndEveryCopyOfMore)
{
    struct Case
    {
        const char *what;
        ReportSet set;
        int lines;
        bool french;
        bool articleCodes;
        const char *notLast; // printnum 2
        const char *last;    // printnum 1
    };
    // The row to watch is VAT per line, French with article codes. There printnum changes the main
    // template as well: the earlier copy prints factuur2c, the last one factuur2fbtw followed by
    // the conditions. The Dutch row with the same codes keeps factuur2c for both copies and gets
    // no conditions.
    const std::vector<Case> cases{
            {"one page",
             ReportSet::Standard,
             12,
             false,
             false,
             "factuur2@0",
             "factuur2@0 verkoopsvwd@0"},
            {"two pages",
             ReportSet::Standard,
             25,
             false,
             false,
             "factuur1@1 factuur3@2 verkoopsvwd@0",
             "factuur1@1 factuur3@2 verkoopsvwd@0"},
            {"one page, French",
             ReportSet::Standard,
             12,
             true,
             false,
             "factuur2f@0",
             "factuur2f@0 verkoopsvwd@0"},
            {"one page, article codes",
             ReportSet::Standard,
             12,
             false,
             true,
             "factuur2c@0",
             "factuur2c@0"},
            {"VAT per line, one page",
             ReportSet::VatPerLine,
             12,
             false,
             false,
             "factuur2btw@0",
             "factuur2btw@0 verkoopsvwd@0"},
            {"VAT per line, French with article codes",
             ReportSet::VatPerLine,
             12,
             true,
             true,
             "factuur2c@0",
             "factuur2fbtw@0 verkoopsvwd@0"},
            {"VAT per line, Dutch with article codes",
             ReportSet::VatPerLine,
             12,
             false,
             true,
             "factuur2c@0",
             "factuur2c@0"},
            {"VAT per line, two pages",
             ReportSet::VatPerLine,
             150,
             false,
             false,
             "factuur1btw@1 factuur3btw@2 verkoopsvwd@0",
             "factuur1btw@1 factuur3btw@2 verkoopsvwd@0"},
            {"VAT per line, two pages, article codes",
             ReportSet::VatPerLine,
             30,
             false,
             true,
             "factuur1c@1 factuur3c@2",
             "factuur1c@1 factuur3c@2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ReportDocument d;
        // The pages are counted with the set of the row, not through invoice(), which counts for
        // the Standard set. 150 lines are 2 pages with VAT per line but 8 in the Standard set, and
        // would call for middle templates.
        d.pages = printing::reportPage(c.lines, c.set);
        d.french = c.french;
        d.articleCodes = c.articleCodes;
        d.conditions = true;
        // One document serves both copies and only printnum changes between the two checks, so a
        // difference in the result can come from nothing else.
        d.printnum = 2;
        EXPECT_EQ(runs(d, c.set), QString::fromLatin1(c.notLast));
        d.printnum = 1;
        EXPECT_EQ(runs(d, c.set), QString::fromLatin1(c.last));
        // printnum is still 1 here, the copy on which the conditions are most widely printed, so
        // their absence is due to the switch and not to the copy.
        d.conditions = false;
        EXPECT_FALSE(runs(d, c.set).contains(u"verkoopsvwd"));
    }
}

// In this set the "alg" form follows from a missing vehicle and not from general mode, and a
// layout letter yields neither a lettered name nor a fallback.
TEST(ReportTemplates, VatPerLineSetIgnoresModeAndLetter)
{
    // A single document is changed step by step, so each expectation also holds for what was set
    // before it. Moving or removing a step changes the meaning of the later ones.
    ReportDocument d;
    d.noVehicle = true;
    d.generalMode = false;
    EXPECT_EQ(runs(d, ReportSet::VatPerLine), u"factuur2algbtw@0") << "without make and VIN";
    // The vehicle is put back while general mode and the letter are switched on, so a return to
    // the plain factuur2btw shows that neither of them counts.
    d.noVehicle = false;
    d.generalMode = true;
    d.letter = QStringLiteral("b");
    EXPECT_EQ(runs(d, ReportSet::VatPerLine), u"factuur2btw@0");
    // Quotes have no "btw" spelling in this set. General mode and letter b are still on from the
    // step above, and the name is nevertheless the bare offerte2.
    d.quoteBook = true;
    EXPECT_EQ(runs(d, ReportSet::VatPerLine), u"offerte2@0") << "general-mode quote";
    // The pages are set directly, since only the split into an opening and a closing quote matters
    // here and no line count is involved.
    d.pages = 2;
    EXPECT_EQ(runs(d, ReportSet::VatPerLine), u"offerte1@1 offerte3@2");
}

// A page number is the line count divided by 20 and rounded up, held at the last page of the set:
// 8 for Standard, 2 with VAT per line. 141 lines give 8 by the division itself, and 170 would give
// 9 but stay at 8.
TEST(ReportVariables, PagesOfTwentyUpToTheLastPageOfTheSet)
{
    struct Case
    {
        int count;
        int standard;
        int vatPerLine;
    };
    // The counts sit on the limits: 20 and 21 around the first page, 140 and 141 around the last
    // Standard page. From 45 upwards the set with VAT per line no longer moves.
    for (const Case &c : {Case{1, 1, 1},
                          Case{20, 1, 1},
                          Case{21, 2, 2},
                          Case{45, 3, 2},
                          Case{140, 7, 2},
                          Case{141, 8, 2},
                          Case{170, 8, 2},
                          Case{150, 8, 2}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(printing::reportPage(c.count, ReportSet::Standard), c.standard);
        EXPECT_EQ(printing::reportPage(c.count, ReportSet::VatPerLine), c.vatPerLine);
    }
    // reportSheets has no such ceiling, and a document without lines still takes one sheet. Pages
    // choose templates and sheets count paper, so the two must not be exchanged.
    EXPECT_EQ(printing::reportSheets(0), 1);
    EXPECT_EQ(printing::reportSheets(170), 9) << "the last page runs on over further sheets";
}

// The same input can give different words in the two sets, so each row carries both answers and
// neither set can borrow the mapping of the other unnoticed.
TEST(ReportVariables, DocumentWordAndFuel)
{
    struct Word
    {
        const char *type;
        bool her;
        const char *standard;
        const char *vatPerLine;
    };
    // A credit type outranks the `her` flag, which turns an otherwise plain invoice into "copy".
    // The sets part on the other types: "offeNERU" with the flag is "offerte" in Standard but
    // "copy" with VAT per line, and "bestZEPA" is "bestek" in one and "factuur" in the other,
    // while the full word "Bestek" is known to both.
    for (const Word &w : {Word{"", false, "factuur", "factuur"},
                          Word{"", true, "copy", "copy"},
                          Word{"Credit", true, "credit", "credit"},
                          Word{"credZEPA", false, "credit", "credit"},
                          Word{"bestZEPA", false, "bestek", "factuur"},
                          Word{"Bestek", false, "bestek", "bestek"},
                          Word{"Offerte", false, "offerte", "factuur"},
                          Word{"offeNERU", true, "offerte", "copy"},
                          Word{"Levering", false, "levering", "levering"}}) {
        SCOPED_TRACE(w.type);
        // The flag is traced as well because the empty type occurs twice and the type alone would
        // not tell which row failed.
        SCOPED_TRACE(w.her);
        const QString type = QString::fromLatin1(w.type);
        EXPECT_EQ(printing::documentWord(type, w.her, ReportSet::Standard), w.standard);
        EXPECT_EQ(printing::documentWord(type, w.her, ReportSet::VatPerLine), w.vatPerLine);
    }
    struct Fuel
    {
        const char *self;
        bool french;
        const char *standard;
        const char *vatPerLine;
    };
    // A trailing blank and a small letter are accepted, as "D " and "b" show. The sets do not read
    // the letters alike: LPG is L in Standard and E with VAT per line, where L and C give an empty
    // name.
    for (const Fuel &f : {Fuel{"D ", false, "Diesel", "Diesel"},
                          Fuel{"b", true, "Essence", "Essence"},
                          Fuel{"B", false, "Benzine", "Benzine"},
                          Fuel{"L", false, "LPG", ""},
                          Fuel{"E", false, "Elektrisch", "LPG"},
                          Fuel{"H", false, "Hybride", "Hybride"},
                          Fuel{"C", false, "CNG", ""},
                          Fuel{"", false, "", ""}}) {
        SCOPED_TRACE(f.self);
        const QString self = QString::fromLatin1(f.self);
        EXPECT_EQ(printing::reportFuelName(self, f.french, ReportSet::Standard), f.standard);
        EXPECT_EQ(printing::reportFuelName(self, f.french, ReportSet::VatPerLine), f.vatPerLine);
    }
}

// Two lines are produced from the payment code, the language, the garage name and the rental
// deposit. A line with nothing to say is a single space, not an empty string, and the comparisons
// below insist on that.
TEST(ReportVariables, PaymentLines)
{
    struct Case
    {
        const char *what;
        bool betwijze;
        const char *betaling;
        const char *fcnaam;
        const char *type;
        const char *veld1;
        bool french;
        ReportSet set;
        const char *first;
        const char *second;
    };
    // The structured communication is the invoice number padded to ten digits plus a check number,
    // its remainder by 97: 20240001 = 97 × 208659 + 78, hence 002/0240/00178. The final payment
    // date lies 30 days after 15/03/2024. One garage name gets the plain invoice number instead,
    // in Dutch even on a French document. The deposit note ignores the payment switch, appears in
    // the Standard set, and takes " 150 " trimmed while "0" counts as no deposit.
    const std::vector<Case> cases{
            {"cash",
             true,
             "C",
             "Garage",
             "",
             "",
             false,
             ReportSet::Standard,
             "Voldaan op datum van 15/03/2024",
             " "},
            {"cash, French",
             true,
             "c",
             "Garage",
             "",
             "",
             true,
             ReportSet::Standard,
             "Payer 15/03/2024",
             " "},
            {"card",
             true,
             "T",
             "Garage",
             "",
             "",
             false,
             ReportSet::VatPerLine,
             "Betaling uitgevoerd met Bancontact",
             " "},
            {"transfer",
             true,
             "B",
             "Garage",
             "",
             "",
             false,
             ReportSet::Standard,
             "Structurele mededeling bij bankverrichting:  +++002/0240/00178+++",
             "Uiterste datum van betaling: 14/04/2024"},
            {"transfer, French",
             true,
             "B",
             "Garage",
             "",
             "",
             true,
             ReportSet::Standard,
             "Communication structurée:  +++002/0240/00178+++",
             "Payer avant le 14/04/2024"},
            {"ostenbrak",
             true,
             "B",
             "Garage Ostenbrak",
             "",
             "",
             true,
             ReportSet::Standard,
             "Mededeling bij bankverrichting: Factuur 20240001",
             "Payer avant le 14/04/2024"},
            {"payment block off",
             false,
             "B",
             "Garage",
             "",
             "",
             false,
             ReportSet::Standard,
             " ",
             " "},
            {"rental deposit, block off",
             false,
             "B",
             "Garage",
             "HUURAUTO",
             " 150 ",
             false,
             ReportSet::Standard,
             " ",
             "(*)Bedrag moet verminderd worden met waarborg/voorschot van 150 euro"},
            {"rental without deposit",
             false,
             "B",
             "Garage",
             "huurauto",
             "0",
             false,
             ReportSet::Standard,
             " ",
             " "},
            {"rental deposit, VAT per line",
             false,
             "B",
             "Garage",
             "huurauto",
             "150",
             false,
             ReportSet::VatPerLine,
             " ",
             " "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a fresh context, so a deposit or a language set by one row cannot
        // leak into the next.
        printing::PrintContext pc = dutchtest::invoice();
        pc.fcvar.betwijze = c.betwijze;
        pc.fcvar.fcnaam = QString::fromLatin1(c.fcnaam);
        pc.header.betaling = QString::fromLatin1(c.betaling);
        pc.header.type = QString::fromLatin1(c.type);
        pc.header.veld1 = QString::fromLatin1(c.veld1);
        pc.header.frans = c.french;
        const printing::PaymentLines p = printing::paymentLines(pc, c.set);
        // The expected lines are read as UTF-8 because the French ones hold accented letters,
        // which Latin-1 decoding would garble.
        EXPECT_EQ(p.first, QString::fromUtf8(c.first));
        EXPECT_EQ(p.second, QString::fromUtf8(c.second));
    }
}

// The memo is split at its line breaks and long lines are cut into pieces. Standard fills three
// lines with pieces of at most 105 characters, VAT per line fills five with pieces of at most 110.
// What does not fit is dropped.
TEST(ReportVariables, RemarkLinesFillInSequence)
{
    // The letter changes exactly at the cut, so a piece that is one character too long or too
    // short mixes a and b and fails.
    const QString long150 = QString(105, u'a') + QString(45, u'b');
    // The second memo line comes after both pieces of the first.
    EXPECT_EQ(printing::reportRemarkLines(long150 + QStringLiteral("\ntweede\nderde"),
                                          ReportSet::Standard),
              (QStringList{QString(105, u'a'), QString(45, u'b'), QStringLiteral("tweede")}));
    // An empty memo still yields the full number of lines, each of them empty.
    EXPECT_EQ(printing::reportRemarkLines(QString(), ReportSet::Standard),
              (QStringList{QString(), QString(), QString()}));
    // The empty line and the line of blanks take no place here. Six words remain for five lines,
    // so "zes" is the one that falls off.
    EXPECT_EQ(printing::reportRemarkLines(QStringLiteral("een\n\n  \ntwee\ndrie\nvier\nvijf\nzes"),
                                          ReportSet::VatPerLine),
              (QStringList{QStringLiteral("een"),
                           QStringLiteral("twee"),
                           QStringLiteral("drie"),
                           QStringLiteral("vier"),
                           QStringLiteral("vijf")}));
    // 120 characters become 110 and 10, and the three lines left over are filled up with empty
    // strings.
    EXPECT_EQ(printing::reportRemarkLines(QString(120, u'x'), ReportSet::VatPerLine),
              (QStringList{QString(110, u'x'), QString(10, u'x'), QString(), QString(), QString()}))
            << "pieces of 110, cut in memory";
}

// With VAT per line each of these labels has two decimals and is six characters wide, so 5.5 gets
// a leading space. Standard prints 20.6 as "21%" but keeps the decimals of 5.5.
TEST(ReportVariables, RateLabels)
{
    struct Case
    {
        const char *rate;
        const char *standard;
        const char *vatPerLine;
    };
    for (const Case &c : {Case{"21", "21%", "21.00%"},
                          Case{"5.5", " 5.50%", " 5.50%"},
                          Case{"20.6", "21%", "20.60%"}}) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(printing::standardRateLabel(dec(c.rate), ReportSet::Standard), c.standard);
        EXPECT_EQ(printing::standardRateLabel(dec(c.rate), ReportSet::VatPerLine), c.vatPerLine);
    }
}

// Header and footer are chosen separately and by set. A second header brings the second footer
// along in Standard but leaves the plain footer with VAT per line, and a third header leaves the
// plain footer in both.
TEST(ReportVariables, Bitmaps)
{
    struct Case
    {
        const char *what;
        const char *fcnaam;
        int header2;
        int header3;
        const char *type;
        bool email;
        bool her;
        const char *standard;   // header/footer
        const char *vatPerLine; // header/footer
    };
    // The names matter as much as the numbers: the same header2 or header3 value is honoured for
    // one name and ignored for another, and not alike in both sets. The last four rows use one
    // name that gets empty bitmaps on an ordinary invoice, but the plain ones on a copy or a
    // quote. Its mailed credit note gets plain bitmaps in Standard and empty ones with VAT per
    // line.
    const std::vector<Case> cases{
            {"plain",
             "Garage",
             1,
             0,
             "",
             false,
             false,
             "header.bmp/footer.bmp",
             "header.bmp/footer.bmp"},
            {"zepa, header 2",
             "Garage ZEPA",
             1,
             0,
             "",
             false,
             false,
             "header2.bmp/footer2.bmp",
             "header2.bmp/footer.bmp"},
            {"zorvek, header 3",
             "Zorvek",
             0,
             1,
             "",
             false,
             false,
             "header3.bmp/footer.bmp",
             "header3.bmp/footer.bmp"},
            {"#",
             "Garage#OKK",
             1,
             0,
             "",
             false,
             false,
             "header2.bmp/footer2.bmp",
             "header.bmp/footer.bmp"},
            {"vesk",
             "vesk",
             1,
             0,
             "",
             false,
             false,
             "header2.bmp/footer2.bmp",
             "header.bmp/footer.bmp"},
            {"tosvelk",
             "Tosvelk",
             0,
             1,
             "",
             false,
             false,
             "header.bmp/footer.bmp",
             "header3.bmp/footer.bmp"},
            {"rumolt invoice",
             "Rumolt",
             0,
             0,
             "",
             false,
             false,
             "headerleeg.bmp/footerleeg.bmp",
             "headerleeg.bmp/footerleeg.bmp"},
            {"rumolt credit mailed",
             "Rumolt",
             0,
             0,
             "Credit",
             true,
             false,
             "header.bmp/footer.bmp",
             "headerleeg.bmp/footerleeg.bmp"},
            {"rumolt copy",
             "Rumolt",
             0,
             0,
             "",
             false,
             true,
             "header.bmp/footer.bmp",
             "header.bmp/footer.bmp"},
            {"rumolt quote",
             "Rumolt",
             0,
             0,
             "Offerte",
             false,
             false,
             "header.bmp/footer.bmp",
             "header.bmp/footer.bmp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        printing::PrintContext pc = dutchtest::invoice();
        pc.fcvar.fcnaam = QString::fromLatin1(c.fcnaam);
        pc.header2 = c.header2;
        pc.header3 = c.header3;
        pc.header.type = QString::fromLatin1(c.type);
        pc.email = c.email;
        pc.her = c.her;
        // Both sets are asked on one context, so a differing answer can come from the set alone.
        for (const ReportSet set : {ReportSet::Standard, ReportSet::VatPerLine}) {
            const printing::ReportBitmaps b = printing::reportBitmaps(pc, set);
            EXPECT_EQ(b.header + u'/' + b.footer,
                      QString::fromLatin1(set == ReportSet::Standard ? c.standard : c.vatPerLine));
        }
    }
    // The second half goes through reportVariables, to show that the chosen names reach the
    // templates as full paths under the bitmaps folder of tarvdir.
    printing::PrintContext pc = dutchtest::invoice();
    pc.tarvdir = QStringLiteral("/opt/tarv");
    const report::Variables v = printing::reportVariables(
            pc, ReportSet::Standard, printing::reportAmounts(pc), 1);
    EXPECT_EQ(v.value(QStringLiteral("headerbmp")).toText(), u"/opt/tarv/bitmaps/header.bmp");
    EXPECT_EQ(v.value(QStringLiteral("footerbmp")).toText(), u"/opt/tarv/bitmaps/footer.bmp");
}

// A rental invoice is taxed as any other: no rounding of its total to one decimal, in the
// totals row as in the VAT row and the stored totals.
TEST(ReportVariables, RentalInvoiceKeepsTheBucketVat)
{
    printing::PrintContext pc = dutchtest::invoice();
    pc.header.type = QStringLiteral("huurauto");
    struct Case
    {
        const char *net, *vat, *including;
    };
    // 21 % of 100.20 is 21.042, stored as 21.04, which makes 121.24. A total rounded to one
    // decimal would be 121.20. 135.00 gives 28.35 and 163.35, where that rounding would show as
    // well.
    for (const Case &c : {Case{"100.20", "21.04", "121.24"}, Case{"135.00", "28.35", "163.35"}}) {
        SCOPED_TRACE(c.net);
        // The fixture's own lines are replaced by a single one, so the bucket holds just the net
        // amount of the row.
        pc.lines = {dutchtest::line("1", c.net)};
        const printing::ReportAmounts a = printing::reportAmounts(pc);
        EXPECT_EQ(a.stored.vat, dec(c.vat));
        EXPECT_EQ(a.stored.including, dec(c.including));
        // The amounts checked as stored are handed on to the variables, so record and print are
        // compared from one calculation.
        const report::Variables v = printing::reportVariables(pc, ReportSet::Standard, a, 1);
        EXPECT_EQ(v.value(QStringLiteral("a7")).toDecimal(), dec(c.vat)) << "VAT row";
        EXPECT_EQ(v.value(QStringLiteral("b2")).toDecimal(), dec(c.vat)) << "totals";
        EXPECT_EQ(v.value(QStringLiteral("b3")).toDecimal(), dec(c.including));
    }

    // The context still holds the line of 135.00 from the last row above, which is where 163.35
    // comes from. Another row at the end of that table would change the two figures below.
    pc.header.type = QStringLiteral("credZEPA");
    const printing::ReportAmounts credit = printing::reportAmounts(pc);
    EXPECT_EQ(credit.stored.including, dec("-163.35")) << "stored negative";
    EXPECT_EQ(credit.printed.including, dec("163.35")) << "printed positive";
}

} // namespace
