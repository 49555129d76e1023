// The document templates of reports/: invoices, credit notes, quotes, the VAT-per-line family and
// the conditions of sale, printed into PDF from the data the document printers hand over and
// read back with poppler.
#include "platform/print/pdftarget.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "print_testutil.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace report;

namespace {

// `TARV_TEST_DATA` is a string literal that is joined to the relative path when compiling; the
// templates and bitmaps are found from there.
const QString kRoot = QStringLiteral(TARV_TEST_DATA "/../..");
const QString kReports = kRoot + QStringLiteral("/reports");
const QString kBitmaps = kRoot + QStringLiteral("/bitmaps");

// What a document template is: its book, language and what it shows.
struct Kind
{
    // The flags say what a template is expected to show, and the tests compare the printed text
    // with them in both directions: present when set, absent when not.
    const char *name;
    bool quote;
    bool french;
    bool codes;
    bool rates;   // the VAT rate on every line, five remark lines
    bool general; // no vehicle
};

// The flags stand in the order quote, french, codes, rates, general. The names follow a pattern: c
// for codes, f for French, btw for the rate on the lines, alg for no vehicle. The digit tells the
// sheet, and an i after 1 marks a sheet between the first and the last.
const Kind kDocuments[] = {
        {"offerte2", true, false, false, false, false},
        {"offerte2c", true, false, true, false, false},
        {"offerte2f", true, true, false, false, false},
        {"offerte2alg", true, false, false, false, true},
        {"offerte1", true, false, false, false, false},
        {"offerte1i", true, false, false, false, false},
        {"offerte3", true, false, false, false, false},
        {"factuur2", false, false, false, false, false},
        {"factuur2c", false, false, true, false, false},
        {"factuur2f", false, true, false, false, false},
        {"factuur2alg", false, false, false, false, true},
        {"factuur1", false, false, false, false, false},
        {"factuur1i", false, false, false, false, false},
        {"factuur3", false, false, false, false, false},
        {"factuur1c", false, false, true, false, false},
        {"factuur1ci", false, false, true, false, false},
        {"factuur3c", false, false, true, false, false},
        {"factuur1f", false, true, false, false, false},
        {"factuur1fi", false, true, false, false, false},
        {"factuur3f", false, true, false, false, false},
        {"factuur2btw", false, false, false, true, false},
        {"factuur2fbtw", false, true, false, true, false},
        {"factuur2algbtw", false, false, false, true, true},
        {"factuur1btw", false, false, false, true, false},
        {"factuur3btw", false, false, false, true, false},
        {"factuur1fbtw", false, true, false, true, false},
        {"factuur3fbtw", false, true, false, true, false},
};

// Returns a reference into the table above, so a `Document` may keep it. An unknown name fails the
// test but still gives the first entry, because a reference must refer to something.
const Kind &kindOf(const QString &name)
{
    for (const Kind &k : kDocuments) {
        if (name == QLatin1String(k.name))
            return k;
    }
    ADD_FAILURE() << "no such template " << s(name);
    return kDocuments[0];
}

QString description(bool french, int line)
{
    return (french ? QStringLiteral("Ligne %1 pièce") : QStringLiteral("Lijn %1 onderdeel"))
            .arg(line, 2, 10, QChar(u'0'));
}

// The net amount of a line: on purpose not quantity times price, so a template that computes
// instead of printing `bedrag` shows.
QString lineAmount(int line)
{
    return QStringLiteral("%1.55").arg(line * 100 + 1);
}

// One document as the printers hand it over: the header, the garage, the lines and the
// variables, with its sheets counted 20 lines each.
struct Document
{
    // A reference: the `Kind` has to outlive the document, as the entries of `kDocuments` do.
    const Kind &kind;
    int lineCount;
    MapRecord header;
    MapRecord fcvar;
    // Each line is a row of values by position; the order has to match the column names in
    // `print()`.
    QList<QList<Value>> lines;
    Variables variables;

    // Fills in everything the templates may ask for; a test then overwrites what it is about.
    // `laatstepagina` stops at 8 sheets but `bladen` doesn't: 170 lines give 8 and 9. Without
    // lines `bladen` is still 1.
    Document(const Kind &k, int count)
        : kind(k)
        , lineCount(count)
    {
        header.set(QStringLiteral("factnr"), dec("20240017"));
        header.set(QStringLiteral("factdatum"), QDate(2024, 3, 1));
        header.set(QStringLiteral("type"), QString());
        header.set(QStringLiteral("klantnaam"), QStringLiteral("Peeters Jan"));
        header.set(QStringLiteral("klantext"), QString());
        header.set(QStringLiteral("straat"), QStringLiteral("Stationsstraat 12"));
        header.set(QStringLiteral("plaats"), QStringLiteral("9000 Gent"));
        // Without a VAT number the customer is printed as "Particulier".
        header.set(QStringLiteral("klantbtw"), QString());
        header.set(QStringLiteral("nummerpl"), QStringLiteral("1-ABC-123"));
        header.set(QStringLiteral("merk"), QStringLiteral("Volkswagen Golf"));
        header.set(QStringLiteral("chassisnr"), QStringLiteral("WVWZZZ1KZAW000001"));
        header.set(QStringLiteral("fckm"), dec("98765"));
        header.set(QStringLiteral("ingebruik"), QDate(2019, 5, 14));
        header.set(QStringLiteral("self"), QStringLiteral("D"));
        header.set(QStringLiteral("frans"), k.french);
        header.set(QStringLiteral("veld1"), QString());
        // The part from "#" on must not be printed.
        fcvar.set(QStringLiteral("fcnaam"), QStringLiteral("Garage Tarvelin#ZEPA"));
        fcvar.set(QStringLiteral("btwnummer"), QStringLiteral("0123456749"));
        for (int i = 1; i <= count; ++i) {
            lines.append({QStringLiteral("ART%1").arg(i, 3, 10, QChar(u'0')),
                          dec("2"),
                          description(k.french, i),
                          store::Decimal(10 + i),
                          store::Decimal(i == 2 ? 10 : 0),
                          dec("21"),
                          store::Decimal(qMin((i + 19) / 20, 8)),
                          dec("20240017"),
                          QDate(2024, 3, 1),
                          dec(qPrintable(lineAmount(i)))});
        }
        // The amounts set below agree with each other: 1000.00 at 21% gives 210.00 and 200.00 at
        // 6% gives 12.00, together 1200.00 + 222.00 = 1422.00. The third rate is left empty with
        // zero amounts, so that a test can see that it isn't printed.
        auto set = [this](const char *name, const Value &v) {
            variables.set(QString::fromLatin1(name), v);
        };
        set("f1", k.quote ? QStringLiteral("offerte") : QStringLiteral("factuur"));
        set("a0", QStringLiteral("Diesel"));
        set("testlijn1",
            QStringLiteral("Structurele mededeling bij bankverrichting:  +++090/9337/55493+++"));
        set("testlijn2", QStringLiteral("Uiterste datum van betaling: 31/03/2024"));
        QList<Value> remarks{QStringLiteral("Eerste opmerking"),
                             QStringLiteral("Tweede opmerking"),
                             QStringLiteral("Derde opmerking")};
        // The templates with a rate on every line have room for five remarks, the others for
        // three; the fifth one tells them apart.
        if (k.rates)
            remarks << QStringLiteral("Vierde opmerking") << QStringLiteral("Vijfde opmerking");
        variables.setArray(QStringLiteral("opm"), remarks);
        set("a1", QStringLiteral("21%"));
        set("a2", QStringLiteral("6%"));
        set("a3", QString());
        set("a4", dec("1000.00"));
        set("a5", dec("200.00"));
        set("a6", dec("0"));
        set("a7", dec("210.00"));
        set("a8", dec("12.00"));
        set("a9", dec("0"));
        set("b1", dec("1200.00"));
        set("b2", dec("222.00"));
        set("b3", dec("1422.00"));
        set("k1", QStringLiteral(" "));
        set("k2", QStringLiteral("Peeters Jan"));
        set("headerbmp", QDir(kBitmaps).filePath(QStringLiteral("header.bmp")));
        set("footerbmp", QDir(kBitmaps).filePath(QStringLiteral("footer.bmp")));
        set("tkort", dec("10"));
        set("laatstepagina", store::Decimal(qMin((count + 19) / 20, 8)));
        set("excbtw", dec("1000.00"));
        set("zesbtw", dec("200.00"));
        set("nulbtw", dec("0"));
        // Left unset for the templates with a rate on every line.
        if (!k.rates)
            set("factlayout", QStringLiteral("factuur"));
        set("printheader", true);
        set("her", false);
        set("off", k.quote);
        set("email", false);
        set("header2", dec("0"));
        set("header3", dec("0"));
        set("zoekfc", dec("20240017"));
        set("bladen", store::Decimal(qMax((count + 19) / 20, 1)));
    }

    // One template run over lines from..from+count-1 (counted from 1), starting on sheet blad.
    struct Run
    {
        // A template name without its extension, as `findTemplate()` takes it.
        QString name;
        // Counted from 1; from + count - 1 must not go past the document's lines, since `print()`
        // takes them by index without a check.
        int from;
        int count;
        int blad;
    };

    // The runs into one PDF; its text, pages split at the form feeds.
    QStringList print(const QString &pdf, const QList<Run> &runs) const
    {
        // One job serves all runs, so their pages follow each other in a single PDF. Any error is
        // added as a test failure and gives an empty list, which the page counts in the tests then
        // catch too.
        print::PdfTarget target(pdf);
        print::PrintJob job(target);
        for (const Run &r : runs) {
            QString error;
            const auto t = findTemplate(kReports, r.name, &error);
            if (!t) {
                ADD_FAILURE() << s(error);
                return {};
            }
            // A quote's lines are in another table than an invoice's, but the columns are the
            // same. Their order is that of the rows built in the constructor.
            TableRows rows(kind.quote ? QStringLiteral("offverk") : QStringLiteral("verkoop"),
                           {QStringLiteral("artikel"),
                            QStringLiteral("aantal"),
                            QStringLiteral("beschrijf"),
                            QStringLiteral("arteuros"),
                            QStringLiteral("artkort"),
                            QStringLiteral("artbtw"),
                            QStringLiteral("pagina"),
                            QStringLiteral("factnr"),
                            QStringLiteral("factdatum"),
                            QStringLiteral("bedrag")});
            // Lines are counted from 1, the list from 0.
            for (int i = r.from; i < r.from + r.count; ++i)
                rows.append(lines[i - 1]);
            Data data;
            // `data` keeps just the address of the rows, so they have to live until `render()` is
            // done; both belong to the same turn of the loop.
            data.rows = &rows;
            data.addTable(kind.quote ? QStringLiteral("offerte") : QStringLiteral("factuur"),
                          header);
            data.addTable(QStringLiteral("fcvar"), fcvar);
            // A copy, so that the sheet number of this run doesn't stay behind in the document.
            data.variables = variables;
            data.variables.set(QStringLiteral("blad"), store::Decimal(r.blad));
            data.bitmapDir = kBitmaps;
            if (!render(*t, data, job, {}, &error)) {
                ADD_FAILURE() << s(error);
                return {};
            }
        }
        QString error;
        // The PDF can be read only after the job is finished.
        if (!job.finish(&error)) {
            ADD_FAILURE() << s(error);
            return {};
        }
        QStringList pages = printtest::pdfText(pdf).split(u'\f');
        // pdftotext ends each page with a form feed, so three pages split into four pieces; the
        // blank last one is dropped.
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }
};

// The sheet and the total as printed at the head, for example "Blad 2/3" or "Page 2/3".
QString sheetLabel(bool french, int sheet, int sheets)
{
    return QStringLiteral("%1 %2/%3")
            .arg(french ? QStringLiteral("Page") : QStringLiteral("Blad"))
            .arg(sheet)
            .arg(sheets);
}

// The note at the foot of a sheet that isn't the last; `next` is the number of the following
// sheet.
QString continuation(bool french, int next)
{
    return (french ? QStringLiteral("Suite page %1") : QStringLiteral("Vervolg op blad %1"))
            .arg(next);
}

// pdftotext puts a run of blanks between words set apart; one blank is enough to compare.
QString squeezed(const QString &text)
{
    // Line breaks stay as they are, so an expected text has to stand on one printed line.
    // `replace()` changes the string it is called on, hence the copy.
    return QString(text).replace(QRegularExpression(QStringLiteral("[ \\t]+")),
                                 QStringLiteral(" "));
}

} // namespace

// Checks both ways: each template in the table has a file, and each .rpt file in the folder
// parses, including those the table doesn't list.
TEST(DocumentTemplates, EveryTemplateInReportsParses)
{
    const QStringList files = QDir(kReports).entryList({QStringLiteral("*.rpt")}, QDir::Files);
    for (const Kind &k : kDocuments)
        EXPECT_TRUE(files.contains(QString::fromLatin1(k.name) + QStringLiteral(".rpt"))) << k.name;
    EXPECT_TRUE(files.contains(QStringLiteral("verkoopsvwd.rpt")));
    for (const QString &file : files) {
        QString error;
        EXPECT_TRUE(loadTemplate(QDir(kReports).filePath(file), &error)) << s(error);
    }
}

// Takes the templates for a document that fits one sheet and prints three lines, so that header,
// lines, totals and remarks all have to be on the same page.
TEST(DocumentTemplates, OnePageDocumentsShowEveryPart)
{
    const char *oneSheet[] = {"offerte2",
                              "offerte2c",
                              "offerte2f",
                              "offerte2alg",
                              "factuur2",
                              "factuur2c",
                              "factuur2f",
                              "factuur2alg",
                              "factuur2btw",
                              "factuur2fbtw",
                              "factuur2algbtw"};
    QTemporaryDir tmp;
    for (const char *name : oneSheet) {
        SCOPED_TRACE(name);
        const Kind &k = kindOf(QString::fromLatin1(name));
        Document doc(k, 3);
        const QString pdf = tmp.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        const QStringList pages = doc.print(pdf, {{QString::fromLatin1(name), 1, 3, 1}});
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(printtest::pdfImageCount(pdf), 2); // letterhead and footer
        const QString text = squeezed(pages[0]);
        const bool fr = k.french;
        const QString title = k.quote ? (fr ? QStringLiteral("Offre") : QStringLiteral("Offerte"))
                                      : (fr ? QStringLiteral("Facture")
                                            : QStringLiteral("Factuur"));
        // Labels follow the language of the template, but the remarks and payment lines are data
        // and stay Dutch on a French document as well. The rate rows are written with one blank
        // between the columns, which is why the page text is squeezed first.
        QStringList shown{title,
                          sheetLabel(fr, 1, 1),
                          fr ? QStringLiteral("Garage Tarvelin - TVA BE0123456749")
                             : QStringLiteral("Garage Tarvelin - BTW BE0123456749"),
                          QStringLiteral("Peeters Jan"),
                          QStringLiteral("Stationsstraat 12"),
                          QStringLiteral("9000 Gent"),
                          QStringLiteral("20240017"),
                          QStringLiteral("01/03/2024"),
                          QStringLiteral("Particulier"),
                          fr ? QStringLiteral("Remise") : QStringLiteral("Korting"),
                          QStringLiteral("10%"),
                          QStringLiteral("21% 1000.00 210.00"),
                          QStringLiteral("6% 200.00 12.00"),
                          QStringLiteral("1200.00"),
                          QStringLiteral("222.00"),
                          QStringLiteral("1422.00"),
                          QStringLiteral("+++090/9337/55493+++"),
                          QStringLiteral("Uiterste datum van betaling: 31/03/2024"),
                          QStringLiteral("Eerste opmerking"),
                          QStringLiteral("Derde opmerking")};
        for (int i = 1; i <= 3; ++i) {
            // The price has to follow the description directly, as in "Lijn 01 onderdeel 11.00 ",
            // and the amount has to be the one handed over.
            shown << description(fr, i) + QStringLiteral(" %1.00 ").arg(10 + i);
            shown << lineAmount(i);
        }
        for (const QString &expected : shown)
            EXPECT_TRUE(text.contains(expected)) << s(expected) << "\n" << s(text);
        EXPECT_FALSE(text.contains(QStringLiteral("#ZEPA")));
        // A document of one sheet doesn't point to a second.
        EXPECT_FALSE(text.contains(continuation(fr, 2)));
        // The "0%" must stand at the start or after white space, otherwise the 0% within "10%"
        // would match.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)0%"))))
                << "the unused rate";
        EXPECT_EQ(text.contains(QStringLiteral("ART002")), k.codes);
        EXPECT_EQ(text.contains(fr ? QStringLiteral("TVA %") : QStringLiteral("BTW %")), k.rates);
        // Without article codes the quantity stands directly before the description; with codes it
        // doesn't.
        EXPECT_EQ(text.contains(QStringLiteral("2.00 ") + description(fr, 1)), !k.codes);
        // The rate of a line is printed as 21.00. The VAT amount 210.00 doesn't contain that text,
        // so it can't be mistaken for it.
        EXPECT_EQ(text.contains(QStringLiteral("21.00")), k.rates);
        EXPECT_EQ(text.contains(QStringLiteral("Vijfde opmerking")), k.rates);
        // A general document leaves out everything about the vehicle, though the header and
        // variables still hold it.
        for (const char *vehicle :
             {"Volkswagen Golf", "WVWZZZ1KZAW000001", "1-ABC-123", "98765", "14/05/2019", "Diesel"})
            EXPECT_EQ(text.contains(QString::fromLatin1(vehicle)), !k.general) << vehicle;
    }
}

// First the title for each kind of document, then one invoice whose letterhead, address, VAT
// number, plate and company name all differ from the usual ones.
TEST(DocumentTemplates, TitleAddressAndLetterheadFollowTheDocument)
{
    struct Case
    {
        const char *name;
        const char *f1;
        const char *title;
        const char *notShown;
    };
    // The title comes from the variable `f1` together with the template's book and language:
    // "factuur" is a Factuur on an invoice but an Offerte on a quote. The last column holds a
    // title that a wrong choice would print.
    const Case cases[] = {
            {"factuur2", "factuur", "Factuur", "Creditnota"},
            {"factuur2", "credit", "Creditnota", "Factuur"},
            {"factuur2", "bestek", "Bestek", "Factuur"},
            {"factuur2", "levering", "Leveringsbon", "Factuur"},
            {"factuur2", "copy", "Kopie", "Factuur"},
            {"factuur2f", "credit", "Note de crédit", "Facture"},
            {"factuur2f", "copy", "Copie", "Facture"},
            {"factuur2f", "levering", "Bon de livraison", "Facture"},
            {"factuur2fbtw", "bestek", "Devis", "Facture"},
            {"factuur3btw", "credit", "Creditnota", "Factuur"},
            // A quote book's document without a kind of its own is a quote.
            {"offerte2", "factuur", "Offerte", "Factuur"},
            {"offerte2", "bestek", "Bestek", "Offerte"},
            {"offerte2f", "offerte", "Offre", "Facture"},
            {"offerte2f", "copy", "Copie", "Offre"},
    };
    QTemporaryDir tmp;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.f1);
        Document doc(kindOf(QString::fromLatin1(c.name)), 2);
        // Replaces the kind that the constructor derived from the template.
        doc.variables.set(QStringLiteral("f1"), QString::fromLatin1(c.f1));
        const QStringList pages = doc.print(tmp.filePath(QStringLiteral("t.pdf")),
                                            {{QString::fromLatin1(c.name), 1, 2, 1}});
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(c.title)));
        EXPECT_FALSE(pages[0].contains(QString::fromUtf8(c.notShown)));
    }

    // Plain paper, a company with a second name line, a plate that is no plate.
    Document doc(kindOf(QStringLiteral("factuur2")), 1);
    doc.variables.set(QStringLiteral("printheader"), false);
    doc.variables.set(QStringLiteral("k1"), QStringLiteral("Carrosserie Peeters BV"));
    doc.variables.set(QStringLiteral("k2"), QStringLiteral("t.a.v. Jan Peeters"));
    doc.header.set(QStringLiteral("klantbtw"), QStringLiteral("BE0987654321"));
    doc.header.set(QStringLiteral("nummerpl"), QStringLiteral("@@0001"));
    // With nothing before the "#" there would be no name left, so here the whole text is expected.
    doc.fcvar.set(QStringLiteral("fcnaam"), QStringLiteral("#ZEPA"));
    doc.fcvar.set(QStringLiteral("btwnummer"), QString());
    const QString pdf = tmp.filePath(QStringLiteral("plain.pdf"));
    const QStringList pages = doc.print(pdf, {{QStringLiteral("factuur2"), 1, 1, 1}});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(printtest::pdfImageCount(pdf), 1); // the footer only
    const QStringList text = pages[0].split(u'\n');
    // Collects the address parts in the order they are met from top to bottom. The comparison
    // fails on a wrong order, on a missing part and on one printed twice.
    QStringList address;
    for (const QString &line : text) {
        for (const char *part :
             {"Carrosserie Peeters BV", "t.a.v. Jan Peeters", "Stationsstraat 12", "9000 Gent"}) {
            if (line.contains(QString::fromLatin1(part)))
                address << QString::fromLatin1(part);
        }
    }
    EXPECT_EQ(address,
              QStringList({QStringLiteral("Carrosserie Peeters BV"),
                           QStringLiteral("t.a.v. Jan Peeters"),
                           QStringLiteral("Stationsstraat 12"),
                           QStringLiteral("9000 Gent")}));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("BE0987654321")));
    // The customer has a VAT number now, so the word for a private one must be gone.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Particulier")));
    // A plate that begins with "@@" is not printed at all.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("@@")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("#ZEPA"))); // a name that begins with "#"
}

// Long documents are printed by a chain of templates. The sheets have to count on across the runs,
// and the totals, payment reference and remarks may stand on the last one alone.
TEST(DocumentTemplates, SeveralSheetsNumberedWithTheTotalsOnTheLast)
{
    using Run = Document::Run;
    struct Case
    {
        const char *label;
        int lines;
        QList<Run> runs;
    };
    // A run gives the template, its first line, the number of lines and its starting sheet. With
    // 170 lines the last run starts on sheet 8 with 30 lines, so it fills that sheet and goes on
    // to a ninth.
    const Case cases[] = {
            {"Dutch invoice of 45 lines",
             45,
             {{"factuur1", 1, 20, 1}, {"factuur1i", 21, 20, 2}, {"factuur3", 41, 5, 3}}},
            {"invoice with codes, 45 lines",
             45,
             {{"factuur1c", 1, 20, 1}, {"factuur1ci", 21, 20, 2}, {"factuur3c", 41, 5, 3}}},
            {"French invoice of 45 lines",
             45,
             {{"factuur1f", 1, 20, 1}, {"factuur1fi", 21, 20, 2}, {"factuur3f", 41, 5, 3}}},
            {"quote of 70 lines",
             70,
             {{"offerte1", 1, 20, 1},
              {"offerte1i", 21, 20, 2},
              {"offerte1i", 41, 20, 3},
              {"offerte3", 61, 10, 4}}},
            // The last template takes every later line and runs on to further sheets.
            {"VAT per line, 50 lines", 50, {{"factuur1btw", 1, 20, 1}, {"factuur3btw", 21, 30, 2}}},
            {"French VAT per line, 45 lines",
             45,
             {{"factuur1fbtw", 1, 20, 1}, {"factuur3fbtw", 21, 25, 2}}},
            {"170 lines, the eighth page taking lines 141 on",
             170,
             {{"factuur1", 1, 20, 1},
              {"factuur1i", 21, 20, 2},
              {"factuur1i", 41, 20, 3},
              {"factuur1i", 61, 20, 4},
              {"factuur1i", 81, 20, 5},
              {"factuur1i", 101, 20, 6},
              {"factuur1i", 121, 20, 7},
              {"factuur3", 141, 30, 8}}},
    };
    QTemporaryDir tmp;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The templates of one case share book and language, so the last one can speak for all.
        const Kind &k = kindOf(c.runs.last().name);
        Document doc(k, c.lines);
        const QStringList pages = doc.print(tmp.filePath(QStringLiteral("p.pdf")), c.runs);
        // Rounds up: 45 and 50 lines take 3 sheets, 70 take 4 and 170 take 9.
        const int sheets = (c.lines + 19) / 20;
        ASSERT_EQ(pages.size(), sheets);
        for (int p = 1; p <= sheets; ++p) {
            SCOPED_TRACE(p);
            const QString page = squeezed(pages[p - 1]);
            const bool last = p == sheets;
            EXPECT_TRUE(page.contains(sheetLabel(k.french, p, sheets)));
            EXPECT_TRUE(page.contains(QStringLiteral("Peeters Jan"))); // the header on every sheet
            // Each sheet but the last names the one after it; the totals and the rest below do the
            // opposite.
            EXPECT_EQ(page.contains(continuation(k.french, p + 1)), !last);
            EXPECT_EQ(page.contains(QStringLiteral("1422.00")), last);
            EXPECT_EQ(page.contains(QStringLiteral("+++090/9337/55493+++")), last);
            EXPECT_EQ(page.contains(QStringLiteral("Eerste opmerking")), last);
        }
        // Every line once, on its sheet.
        for (int i = 1; i <= c.lines; ++i) {
            for (int p = 1; p <= sheets; ++p) {
                EXPECT_EQ(pages[p - 1].count(description(k.french, i)), p == (i + 19) / 20 ? 1 : 0)
                        << "line " << i << " page " << p;
            }
        }
    }
}

TEST(DocumentTemplates, ASheetHoldsTwentyLines)
{
    QTemporaryDir tmp;
    for (const Kind &k : kDocuments) {
        for (int count : {20, 21}) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(count));
            Document doc(k, count);
            const QStringList pages = doc.print(tmp.filePath(QStringLiteral("s.pdf")),
                                                {{QString::fromLatin1(k.name), 1, count, 1}});
            EXPECT_EQ(pages.size(), count == 20 ? 1 : 2);
        }
    }
}

// One template serves both languages. The language comes from the header's `frans` field, which
// the document fills from its `Kind`; that is why an invoice kind is picked here though its own
// template isn't printed.
TEST(DocumentTemplates, ConditionsOfSaleInTheDocumentsLanguage)
{
    struct Case
    {
        bool french;
        const char *title;
        const char *court;
        const char *otherTitle;
    };
    const Case cases[] = {
            {false,
             "Algemene verkoopsvoorwaarden",
             "6. Bevoegde rechtbank",
             "Conditions générales de vente"},
            {true,
             "Conditions générales de vente",
             "6. Tribunal compétent",
             "Algemene verkoopsvoorwaarden"},
    };
    QTemporaryDir tmp;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        Document doc(kindOf(c.french ? QStringLiteral("factuur2f") : QStringLiteral("factuur2")),
                     2);
        const QStringList pages = doc.print(tmp.filePath(QStringLiteral("v.pdf")),
                                            {{QStringLiteral("verkoopsvwd"), 1, 2, 1}});
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(c.title)));
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(c.court)));
        EXPECT_FALSE(pages[0].contains(QString::fromUtf8(c.otherTitle)));
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Garage Tarvelin")));
        EXPECT_FALSE(pages[0].contains(QStringLiteral("#ZEPA")));
        // Two lines were handed over, but the conditions must not print them.
        EXPECT_FALSE(pages[0].contains(description(c.french, 1))); // no lines
    }
}

// Tells a real letterhead from an empty one by its pixels: a blank image is white throughout.
TEST(DocumentTemplates, TheSecondLetterheadsAreImagesAndTheBlankPairIsBlank)
{
    struct Case
    {
        const char *file;
        bool blank;
    };
    const Case cases[] = {{"header2.bmp", false},
                          {"header3.bmp", false},
                          {"footer2.bmp", false},
                          {"headerleeg.bmp", true},
                          {"footerleeg.bmp", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QImage image(QDir(kBitmaps).filePath(QString::fromLatin1(c.file)));
        // An image that failed to load has no pixels, so the loops below would leave `white` true
        // and a missing blank file would pass.
        ASSERT_FALSE(image.isNull());
        bool white = true;
        // Both loops stop at the first pixel that isn't white.
        for (int y = 0; y < image.height() && white; ++y) {
            for (int x = 0; x < image.width() && white; ++x)
                white = image.pixelColor(x, y) == Qt::white;
        }
        EXPECT_EQ(white, c.blank);
    }
}

// Every document template prints a line as the editor and the direct printers have it: its
// description whole (the editor takes 50 characters), a thousand-euro amount without an English
// thousands comma a Belgian reader takes for the decimal one, and on the Dutch invoices the
// order number where the direct header prints it.
TEST(DocumentTemplates, EveryTemplatePrintsTheWholeDescriptionAmountsUngroupedAndTheOrder)
{
    const QString fifty = QStringLiteral("Distributieriem + waterpomp vervangen incl spanrol");
    // Guards the test itself: a shorter text wouldn't reach the full width of the field.
    ASSERT_EQ(fifty.size(), 50);
    QTemporaryDir tmp;
    for (const Kind &k : kDocuments) {
        SCOPED_TRACE(k.name);
        Document doc(k, 3);
        // Overwrites the first line by position: 2 is the description, 3 the price and 9 the net
        // amount, as ordered in `print()`.
        doc.lines[0][2] = fifty;
        doc.lines[0][3] = dec("4879.52");
        doc.lines[0][9] = dec("4879.52");
        doc.variables.set(QStringLiteral("b3"), dec("5904.22"));
        doc.header.set(QStringLiteral("veld1"), QStringLiteral("PO-4471"));
        const QString pdf = tmp.filePath(QString::fromLatin1(k.name) + QStringLiteral(".pdf"));
        const QString name = QString::fromLatin1(k.name);
        // factuur1.., factuur2.., factuur3..: first of two sheets, the only one, the last.
        const QChar sheet = name.at(7);
        // A name with 2 is sheet 1 of 1, with 1 it is sheet 1 of 2, and with 3 it is sheet 2 of 2.
        const int bladen = sheet == u'2' ? 1 : 2;
        const int blad = sheet == u'3' ? 2 : 1;
        // Three lines would count as one sheet, so the total is set by hand to let the first-sheet
        // templates see that another follows.
        doc.variables.set(QStringLiteral("bladen"), store::Decimal(bladen));
        const QString text = squeezed(doc.print(pdf, {{name, 1, 3, blad}}).join(u' '));
        EXPECT_TRUE(text.contains(fifty)) << s(text);
        EXPECT_TRUE(text.contains(QStringLiteral("4879.52"))) << s(text);
        // The grand total shows where the sheet is the last one: not on a template with 1, but on
        // those with 2 and 3.
        EXPECT_EQ(text.contains(QStringLiteral("5904.22")), blad == bladen) << s(text);
        // Finds a grouped amount such as 4,879.52 anywhere on the page, not just in the line
        // changed above.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d,\\d{3}\\.\\d{2}"))))
                << s(text);
        const bool dutchInvoice = !k.quote && !k.french;
        // Quotes and French invoices get the same order number in their header but must not print
        // it with this label.
        EXPECT_EQ(text.contains(QStringLiteral("Opdracht PO-4471")), dutchInvoice) << s(text);
    }
}
