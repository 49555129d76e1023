// The used-car sale invoice through the report templates: the variables it hands over, the
// pages of one job (invoice, conditions, warranty) over several copies, the conditions pages on
// their own, the archive copy, and the warranty contracts streamed after the French invoice.

#include "config/flagslots.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "platform/printers.h"
#include "print_testutil.h"
#include "printing/documentoutput.h"
#include "printing_fakes.h"
#include "services_fixture.h"
#include "usedcarflows/print/conditionspages.h"
#include "usedcarflows/print/printocc.h"
#include "usedcarflows/print/saleprinters.h"
#include "usedcarflows/print/salereport.h"
#include "usedcarflows/print/salereportprint.h"
#include "usedcarflows/print/warrantycontracts.h"
#include "usedcars_print_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

using store::Decimal;
using usedcars::SaleVariant;
using usedcarsprint::Sale;

// The name must be that of an array in the variables, since the result of array() is dereferenced
// at once. Each entry is turned into text, so arrays can be compared as string lists.
QStringList texts(const report::Variables &v, const char *array)
{
    QStringList out;
    for (const report::Value &e : *v.array(QString::fromLatin1(array)))
        out << e.toText();
    return out;
}

// Pads with empty strings up to size. A list that is already longer stays as it is, so a
// comparison with an array of fixed size then fails on the length. The list is taken by value and
// the caller's own is not changed.
QStringList withBlanks(QStringList lines, int size)
{
    while (lines.size() < size)
        lines << QString();
    return lines;
}

// The base the variable tests start from: a VAT car at 12100 with 21% included, so 10000 net and
// 2100 VAT. Fields not set here keep their defaults, and each test changes just the ones it is
// about.
usedcars::SaleReportFacts vatCar()
{
    usedcars::SaleReportFacts f;
    f.btwwagen = true;
    f.catprijs = dec("12100");
    f.btwvoet = dec("21");
    f.klantnaam = QStringLiteral("Jan Peeters");
    return f;
}

// Works the amounts out from the same facts the report gets, so that both sides of a test agree.
// aankbtww is a separate argument because it is passed to the amounts and not to the report facts.
// The invoice rate and the standard rate are set equal here.
usedcars::SaleAmounts amountsOf(const usedcars::SaleReportFacts &f, bool aankbtww = false)
{
    usedcars::SaleFacts s;
    s.btwwagen = f.btwwagen;
    s.verkocht = f.verkocht;
    s.aankbtww = aankbtww;
    s.catprijs = f.catprijs;
    s.invoiceRate = s.standardRate = f.btwvoet;
    return usedcars::saleAmounts(s);
}

// The array has 30 entries, label and value by turns, which makes 15 pairs. A pair without a value
// is left out and the following ones move up, apart from a few labels that stay with an empty
// value.
TEST(SaleReportVariables, CarPairsFillFromTheFirstEntryInTheirOrder)
{
    usedcars::SaleReportFacts f = vatCar();
    f.kmstand = dec("123456");
    // With just the mileage known, three pairs come out: first use and fuel keep their labels with
    // an empty value, while the delivery date, make and chassis number give nothing. The other 24
    // entries are blank.
    EXPECT_EQ(usedcars::vehiclePairs(f),
              withBlanks({"1° ingebruik", "", "Kilometerstand", "123456", "Brandstof", ""}, 30));

    f.levdatum = QDate(2026, 3, 4);
    f.merk = QStringLiteral("Volvo V60");
    f.chassis = QStringLiteral("YV1ZW25UDL1234567");
    f.ingebruik = QDate(2019, 1, 2);
    f.self = QStringLiteral("d");
    f.cilinder = QStringLiteral("1969");
    f.kw = QStringLiteral("110");
    f.co2 = dec("119");
    f.bandenmaat = QStringLiteral("215/55R17");
    f.kleur = QStringLiteral("grijs");
    f.motornr = QStringLiteral("D4204T");
    f.sleutelnr = QStringLiteral("K12");
    f.pvg = QStringLiteral("PVG1");
    // With everything filled in there are 14 pairs, in entries 0 to 27, so the last two entries
    // must stay empty.
    const QStringList all = usedcars::vehiclePairs(f);
    EXPECT_EQ(all.mid(0, 8),
              (QStringList{"Leveringsdatum",
                           "04/03/2026",
                           "Wagenmerk",
                           "Volvo V60",
                           "Chassisnummer",
                           "YV1ZW25UDL1234567",
                           "1° ingebruik",
                           "02/01/2019"}));
    // The label of pair n, counted from 0, is at entry 2n and its value at 2n + 1. Fuel is pair 5,
    // after the mileage, hence 10 and 11.
    EXPECT_EQ(all[10], QStringLiteral("Brandstof"));
    EXPECT_EQ(all[11], QStringLiteral("Diesel"));
    EXPECT_EQ(all[26], QStringLiteral("PVG nummer"));
    EXPECT_EQ(all[27], QStringLiteral("PVG1"));
    EXPECT_EQ(all[28], QString());
    EXPECT_EQ(all[29], QString());

    f.french = true;
    // The fuel letter works in either case: a small d gave Diesel above and a capital B gives the
    // French word here.
    f.self = QStringLiteral("B");
    const QStringList french = usedcars::vehiclePairs(f);
    EXPECT_EQ(french[0], QStringLiteral("Date de livraison"));
    EXPECT_EQ(french[11], QStringLiteral("Essence"));
}

TEST(SaleReportVariables, NotesFollowTheSaleInEachLanguage)
{
    // The rows below are filled by position, so a new field in the middle shifts the values after
    // it in each row. Add one at the end or change the rows along with it.
    struct Row
    {
        const char *name;
        bool french;
        bool btwwagen;
        bool verkocht;
        // This flag does not go into the report facts. It reaches the notes through the amounts
        // that amountsOf works out.
        bool aankbtww;
        bool okkdoc;
        bool okkcarp;
        const char *sel;
        bool okkgar;
        bool okkgarkm;
        // Read by position: " 2" gives the note for a sale to a dealer, and " 11" adds both the
        // 24-month line and the belt line to the legal warranty.
        const char *betveld;
        QStringList want; // the filled entries
    };
    const QString margin1 = QStringLiteral(
            "Bijzondere regeling -gebruikte goederen-, BTW over de marge niet aftrekbaar");
    // The amount is the 12100 of vatCar written with two decimals.
    const QString margin2 = QStringLiteral("en dit voor de som van 12100.00 EURO");
    // The notes are packed from the first entry, so a row lists just the lines it expects, in
    // order. Blank entries inside a list are part of the expected layout and must be kept.
    const std::vector<Row> rows{
            {"vat_car_nothing", false, true, false, false, false, false, "0", false, false, "", {}},
            {"margin_car",
             false,
             false,
             false,
             false,
             false,
             false,
             "0",
             false,
             false,
             "",
             {margin1, margin2}},
            // The margin-scheme note stands also with the intra-EU flag set.
            {"margin_car_eu_flag",
             false,
             false,
             true,
             false,
             false,
             false,
             "0",
             false,
             false,
             "",
             {margin1, margin2}},
            {"intra_eu",
             false,
             true,
             true,
             false,
             false,
             false,
             "0",
             false,
             false,
             "",
             {QStringLiteral("(*)Intracommunautaire levering - Vrijgesteld van BTW, artikel "
                             "39bis, 1ste W.B.T.W."),
              QString(31, u' ') + QStringLiteral("Artikel 138,lid 1 – Richtlijn 2006/112")}},
            {"export",
             false,
             true,
             false,
             true,
             false,
             false,
             "0",
             false,
             false,
             "",
             {QStringLiteral("(*)Vrijgesteld van BTW, artikel 39, paragraaf 1, 2de W.B.T.W")}},
            {"export_french",
             true,
             true,
             false,
             true,
             false,
             false,
             "0",
             false,
             false,
             "",
             {QStringLiteral("(*)Exportation hors de l'Union européenne - Exempté de TVA, "
                             "article 39, § 1, 2° C.TVA"),
              QString()}},
            {"documents_carpass_both",
             false,
             true,
             false,
             false,
             true,
             true,
             "3",
             false,
             false,
             "",
             {QStringLiteral("Het voertuig wordt geleverd met de volgende officiele documenten:"),
              QStringLiteral("Inschrijvingsbewijs(roos formulier),keuringsbewijs,"
                             "gelijkvormigheid- en Car-pass attest.")}},
            {"documents_french_two_lines",
             true,
             true,
             false,
             false,
             true,
             true,
             "3",
             false,
             false,
             "",
             {QStringLiteral("La voiture sera livree avec les documents officiels suivants:"),
              QStringLiteral("Carte grise ou demande d'immatriculation,certificat de controle "
                             "technique et de conformite et"),
              QStringLiteral("attestation de car-pass."),
              QString()}},
            {"documents_no_carpass_inspection",
             false,
             true,
             false,
             false,
             true,
             false,
             "2",
             false,
             false,
             "",
             {QStringLiteral("Het voertuig wordt geleverd met de volgende officiele documenten:"),
              QStringLiteral("Inschrijvingsbewijs(roos formulier) en keuringsbewijs.")}},
            {"warranty_km_24_months_belt",
             false,
             true,
             false,
             false,
             false,
             false,
             "0",
             true,
             true,
             " 11",
             {QStringLiteral(
                      "12 maanden wettelijke garantie met een kilometerbeperking van 5000 km"),
              QStringLiteral("24 maanden garantie met een kilometerbeperking van 5000 km"),
              QStringLiteral("Distributieriem en waterpomp zijn vervangen bij levering okkazie")}},
            {"dealer_sale",
             false,
             true,
             false,
             false,
             false,
             false,
             "0",
             false,
             false,
             " 2",
             {QStringLiteral(
                     "Geen garantie, verkoop aan autohandelaar voor doorverkoop of export")}},
            {"warranty_french",
             true,
             true,
             false,
             false,
             false,
             false,
             "0",
             true,
             true,
             "",
             {QString(),
              QStringLiteral("12 mois de garanti legal"),
              QStringLiteral("Garanti de kilometrage: limité jusque 5000 km")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        usedcars::SaleReportFacts f = vatCar();
        f.french = row.french;
        f.btwwagen = row.btwwagen;
        f.verkocht = row.verkocht;
        f.okkdoc = row.okkdoc;
        f.okkcarp = row.okkcarp;
        f.sel = QString::fromLatin1(row.sel);
        f.okkgar = row.okkgar;
        f.okkgarkm = row.okkgarkm;
        // The kilometre limit is set for each row, but it shows up only where okkgarkm is on. In
        // the other rows it must not bring out a line.
        f.okkgarkma = dec("5000");
        f.betveld = QString::fromLatin1(row.betveld);
        QStringList want = row.want;
        // The French notes always hold one empty entry after the tax notes.
        if (row.french && want.isEmpty())
            want << QString();
        // Comparing all twelve entries, blanks included, also catches a note that should not be
        // there.
        EXPECT_EQ(usedcars::noteLines(f, amountsOf(f, row.aankbtww)), withBlanks(want, 12));
    }
}

// Covers the small helpers behind the variables: how the remarks are cut to the space on the
// invoice, how the price is written in a note, and how the template name is put together.
TEST(SaleReportVariables, RemarksPriceAndTemplateName)
{
    QStringList memo;
    // Twelve lines are more than either remarks array can take, so the cut at the end shows.
    for (int i = 1; i <= 12; ++i)
        memo << QStringLiteral("regel %1").arg(i);
    const usedcars::RemarkLines dutch = usedcars::remarkLines(memo.join(u'\n'), false);
    const QString heading = QStringLiteral("Opmerkingen bij de verkoop");
    // In Dutch the heading takes the first entry. hlijn has 11 entries, so 10 of the 12 lines fit;
    // opm has 5, so 4 fit.
    EXPECT_EQ(dutch.hlijn, QStringList{heading} + memo.mid(0, 10));
    EXPECT_EQ(dutch.opm, QStringList{heading} + memo.mid(0, 4));
    const usedcars::RemarkLines french = usedcars::remarkLines(memo.join(u'\n'), true);
    // Without a heading in French, opm has room for five lines of the memo, and hlijn stays at its
    // 11 empty entries.
    EXPECT_EQ(french.opm, memo.mid(0, 5));
    EXPECT_EQ(french.hlijn, QStringList(11));

    // A line that is too long is broken after 110 characters: 250 becomes 110, 110 and 30, which
    // leaves two of the five entries empty.
    const usedcars::RemarkLines longLine = usedcars::remarkLines(QString(250, u'a'), true);
    EXPECT_EQ(longLine.opm,
              (QStringList{QString(110, u'a'), QString(110, u'a'), QString(30, u'a'), "", ""}));
    // An empty memo gets no heading either, so nothing is printed above a blank space.
    EXPECT_EQ(usedcars::remarkLines({}, false).opm, QStringList(5));

    // The price may take eight characters and gives up decimals to fit. 12100.00 fits as it is,
    // 123456.78 becomes 123456.8, and 1234567.5 would still be nine long, so it is rounded to
    // 1234568.
    EXPECT_EQ(usedcars::notePrice(dec("12100")), QStringLiteral("12100.00"));
    EXPECT_EQ(usedcars::notePrice(dec("123456.78")), QStringLiteral("123456.8"));
    EXPECT_EQ(usedcars::notePrice(dec("1234567.5")), QStringLiteral("1234568"));

    // The letter goes between "okkazi" and "2" in the Dutch name, and an empty letter gives the
    // standard r. The French name ends in "2fr".
    EXPECT_EQ(usedcars::saleInvoiceTemplate(false, QStringLiteral("c")),
              QStringLiteral("okkazic2"));
    EXPECT_EQ(usedcars::saleInvoiceTemplate(false, QString()), QStringLiteral("okkazir2"));
    EXPECT_EQ(usedcars::saleInvoiceTemplate(true, QStringLiteral("e")),
              QStringLiteral("okkazie2fr"));
}

// Checks that the summary variables take their figures from SaleAmounts and do not work them out
// again. Only the texts around the figures, such as the rate and the marks, depend on language,
// kind of sale and firm.
TEST(SaleReportVariables, SummaryIsTheSaleAmounts)
{
    struct Row
    {
        const char *name;
        bool french;
        bool btwwagen;
        bool verkocht;
        const char *fcnaam;
        const char *a1;
        const char *a3;
        // This text counts for rows where b2 comes out as text. Where b2 is a number, it is
        // compared with the VAT of the amounts instead.
        const char *b2; // as text
        const char *c3;
    };
    // The rate is written with two decimals in Dutch and without them in French. In an intra-EU
    // sale a1 stays empty and a3 shows 0%. The reverse-charge text needs both the firm name and an
    // intra-EU sale: the last row has the same firm but a margin car, and gets a plain number.
    const std::vector<Row> rows{
            {"vat_dutch", false, true, false, "garage", "21.00%", "", "2100", ""},
            {"vat_french", true, true, false, "garage", "21%", "", "2100", ""},
            {"intra_eu", false, true, true, "garage", "", "0%", "0", "(*)"},
            {"intra_eu_reverse_charge",
             false,
             true,
             true,
             "Brimo nv",
             "",
             "0%",
             "(*)Verlegd.",
             "(*)"},
            {"margin_brimo", false, false, false, "Brimo nv", "", "0%", "0", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        usedcars::SaleReportFacts f = vatCar();
        f.french = row.french;
        f.btwwagen = row.btwwagen;
        f.verkocht = row.verkocht;
        f.fcnaam = QString::fromLatin1(row.fcnaam);
        const usedcars::SaleAmounts a = amountsOf(f);
        const report::Variables v = usedcars::saleReportVariables(f, a, QStringLiteral("/b"));
        EXPECT_EQ(v.value(QStringLiteral("a1")).toText(), QString::fromLatin1(row.a1));
        EXPECT_EQ(v.value(QStringLiteral("a3")).toText(), QString::fromLatin1(row.a3));
        // b2 can be a number or a text, so its kind is asked before it is read as a decimal.
        const report::Value b2 = v.value(QStringLiteral("b2"));
        EXPECT_EQ(report::display(b2, false).trimmed(),
                  report::isNumber(b2) ? a.vat.toString(-1) : QString::fromLatin1(row.b2));
        if (report::isNumber(b2)) {
            EXPECT_EQ(b2.toDecimal(), a.vat);
        }
        EXPECT_EQ(v.value(QStringLiteral("b1")).toDecimal(), a.printedNet);
        EXPECT_EQ(v.value(QStringLiteral("b3")).toDecimal(), a.totals.including);
        EXPECT_EQ(v.value(QStringLiteral("c3")).toText(), QString::fromLatin1(row.c3));
        // k1 is one blank and not an empty string.
        EXPECT_EQ(v.value(QStringLiteral("k1")).toText(), QStringLiteral(" "));
        EXPECT_EQ(v.value(QStringLiteral("k2")).toText(), QStringLiteral("Jan Peeters"));
        // Both arrays have their full size however few entries are filled, so an index within 30
        // or 12 is there for each sale.
        EXPECT_EQ(texts(v, "flijn").size(), 30);
        EXPECT_EQ(texts(v, "glijn").size(), 12);
    }
}

// A sale in the tables with the shipped templates and bitmaps, printed on a recorder.
class SaleReport : public usedcarsprint::SalePrintFixture
{
protected:
    // The base class goes first, because it sets up the folder and the context that the steps
    // below use. The reports and bitmaps are copied into the test's own folder, so that a test can
    // remove a template or add a scan without touching the shipped files.
    void SetUp() override
    {
        SalePrintFixture::SetUp();
        doctest::openNew(dir, ctx->workAreas(), app::slot::garantie, usedcars::garantieTable());
        for (const char *folder : {"reports", "bitmaps"}) {
            const QDir source(QStringLiteral(TARV_TEST_SCRIPTS "/../") + QLatin1String(folder));
            const QString target = dir.filePath(QLatin1String(folder));
            QDir().mkpath(target);
            for (const QString &file : source.entryList(QDir::Files))
                QFile::copy(source.filePath(file), target + u'/' + file);
        }
        // The scans of the conditions are looked for in this folder. It starts without them, which
        // means that the text page is used.
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
    }

    // The sale with `eserver` positions set; the buyer's language flag on the header.
    void sale(const Sale &s,
              qint64 number,
              const std::vector<std::pair<int, char>> &eserver = {},
              bool french = false,
              const char *fcnaam = "Garage Test")
    {
        // The records have to exist before the fields below can be changed in them.
        prepare(s, number);
        store::WorkArea &fcvar = area(app::slot::fcvar);
        config::FcVar fc = config::readFcVar(fcvar);
        // Widened to 30 characters, so that a position up to 30 can be set by index even when the
        // stored text is shorter.
        fc.eserver = fc.eserver.leftJustified(30, u' ');
        // The default for the first two positions. The loop comes after it, so a test can still
        // set positions 1 and 2 itself.
        fc.eserver.replace(0, 2, QStringLiteral(" 0"));
        // Positions count from 1 and the string from 0: {22, '1'} changes the character at index
        // 21.
        for (const auto &[pos, c] : eserver)
            fc.eserver[pos - 1] = QChar::fromLatin1(c);
        fc.fcnaam = QString::fromLatin1(fcnaam);
        ASSERT_TRUE(config::writeFcVar(fcvar, fc).ok());
        store::WorkArea &header = area(app::slot::header);
        ASSERT_TRUE(header.replace(u"frans", french).ok());
        // The year of this date decides the archive folder, so the archive tests look in
        // facturen/2026.
        ASSERT_TRUE(header.replace(u"factdatum", QDate(2026, 6, 1)).ok());
        ASSERT_TRUE(header.replace(u"klantnaam", QStringLiteral("Jan Peeters")).ok());
        ASSERT_TRUE(area(app::slot::okkazie).replace(u"merk", QStringLiteral("Volvo V60")).ok());
        // Printing starts from the header as the selected area, and the steps above worked in
        // other tables.
        ctx->workAreas().select(app::slot::header);
    }
    // Adds the record that the warranty page is printed from, tied to the sale by its number, and
    // marks the current car as sold with warranty. The car of the sale must therefore be current,
    // so call sale() first.
    void warrantyRecord(qint64 number, const QString &opmsl3 = {})
    {
        store::WorkArea &g = area(app::slot::garantie);
        ASSERT_TRUE(g.appendBlank().ok());
        ASSERT_TRUE(g.replace(u"factnr", Decimal::fromInt(number)).ok());
        ASSERT_TRUE(g.replace(u"kmond1", Decimal(1000)).ok());
        ASSERT_TRUE(g.replace(u"opmsl3", opmsl3).ok());
        ASSERT_TRUE(area(app::slot::okkazie).replace(u"okkgar", true).ok());
    }
    void scans(const std::vector<int> &pages)
    {
        // The scans share one picture as their content. sheets() tells them apart by the file
        // name, not by what they show.
        const QByteArray picture = readFile(dir.filePath(QStringLiteral("bitmaps/traxio.bmp")));
        ASSERT_FALSE(picture.isEmpty());
        for (int page : pages)
            writeFile(dir.filePath(QStringLiteral("data/vwdverkoop%1.jpg").arg(page)), picture);
    }

    // What each page of the recorder holds, by a text or picture only that page's template has.
    QStringList sheets() const
    {
        // One entry for each page, in page order, so a test compares the whole job with a list of
        // names.
        QStringList out;
        for (int page = 1; page <= recorder.pages; ++page) {
            auto has = [&](const QString &text) {
                return std::any_of(recorder.texts.begin(),
                                   recorder.texts.end(),
                                   [&](const print::TextItem &t) {
                                       return t.page == page && t.text.contains(text);
                                   });
            };
            QString scan;
            for (const print::ImageItem &i : recorder.images) {
                // Scanned pages have no text to go by, so the source of the picture is used:
                // data/vwdverkoop1.jpg becomes vwdverkoop1. Pages built from text give an empty
                // name and go on to the checks below.
                if (i.page == page && i.source.contains(u"vwdverkoop"))
                    scan = QFileInfo(i.source).completeBaseName();
            }
            // The order of the checks matters. The invoice is asked for last, because its word is
            // a common one that may also turn up on another page, and a page with a heading of its
            // own must be recognised by that. A page that matches nothing becomes "?", so it fails
            // the comparison instead of dropping out of the list.
            if (!scan.isEmpty())
                out << scan;
            else if (has(QStringLiteral("Algemene verkoopsvoorwaarden voertuigen")))
                out << QStringLiteral("vwdverkoop");
            else if (has(QStringLiteral("Verkoopsvoorwaarden van de federatie")))
                out << QStringLiteral("traxio2");
            else if (has(QStringLiteral("Garantiebewijs")) || has(QStringLiteral("Certificat")))
                out << QStringLiteral("garantie");
            else if (has(QStringLiteral("CONTRAT DE GARANTIE")))
                out << QStringLiteral("garant2f");
            else if (has(QStringLiteral("Factuur")) || has(QStringLiteral("Facture")))
                out << QStringLiteral("invoice");
            else
                out << QStringLiteral("?");
        }
        return out;
    }

    // The copies of the sale driver on one job: `printnum` counting down.
    void copies(SaleVariant variant, int count)
    {
        // Put in place before the device is selected, so that the job opened for it ends up on the
        // recorder.
        ctx->services.directPrinter = std::make_shared<servicestest::OnTarget>(recorder);
        printing::DocumentOutput &output = printing::documentOutput(*ctx);
        ASSERT_TRUE(output.select(*ctx, printing::OutputDevice::configuredPrinter({})));
        usedcars::SalePrinters &printers = usedcars::salePrinters(*ctx);
        // The counter is the shared printnum and not a local variable, so the printing code sees
        // the same value as in a real sale: for three copies 3, 2 and 1.
        for (ctx->vars.printnum = count; ctx->vars.printnum > 0; --ctx->vars.printnum) {
            EXPECT_TRUE(printers.print(*ctx, variant));
            // The eject also follows the last copy. It must not leave an empty page behind, since
            // the tests expect exactly the pages of the copies.
            printers.eject(*ctx);
        }
        // The printers finish before the output does, as they may still have to write to the job
        // that the output closes.
        printers.finish(*ctx);
        EXPECT_TRUE(output.finish(*ctx));
    }

    // Gives an empty string when nothing stands at the spot, so that a missing figure shows up as
    // a difference in text and not as a null pointer.
    QString textAt(int page, double row, double col) const
    {
        const print::TextItem *t = recorder.textAt(page, row, col);
        return t ? t->text.trimmed() : QString();
    }

    // Collects pages until it is replaced. Tests with several rounds assign a new one first, as
    // the page numbers and texts would otherwise run on from the round before.
    print::Recorder recorder;
};

// The amounts are worked out once more from the tables after printing, then held against the
// paper, the header and the car. If the report and the storing of the sale ever calculate
// differently, one of the rows shows it.
TEST_F(SaleReport, PrintedFiguresAreThoseStoredForEverySaleAndVariant)
{
    struct Row
    {
        const char *name;
        Sale sale;
    };
    // The margin rows differ in price, purchase price and flags, because their VAT is in the
    // margin and not in the price. At 150 and 100 the margin is 50, of which 50 × 21 / 121 = 8.68
    // is VAT.
    const std::vector<Row> rows{
            {"vat_121", {}},
            {"buyer_6", {.buyerBtw6 = true}},
            {"intra_eu", {.verkocht = true}},
            {"export", {.aankbtww = true}},
            {"margin_150_100", {.btwwagen = false, .catprijs = "150", .aankoopeur = "100"}},
            {"margin_500_400", {.btwwagen = false, .catprijs = "500", .aankoopeur = "400"}},
            {"margin_intra_eu_flag",
             {.btwwagen = false, .catprijs = "150", .aankoopeur = "100", .verkocht = true}},
            {"margin_no_purchase", {.btwwagen = false, .catprijs = "150"}},
    };
    qint64 number = 20260100;
    for (const SaleVariant variant : {SaleVariant::Rptocc, SaleVariant::Rptocf})
        for (const Row &row : rows) {
            SCOPED_TRACE(row.name + std::string(" ") + s(usedcars::saleVariantName(variant)));
            recorder = print::Recorder();
            // A new number for each round, because the sales of earlier rounds are still in the
            // tables. The header is French exactly when the French variant is printed.
            sale(row.sale, ++number, {}, variant == SaleVariant::Rptocf);
            print::PrintJob job(recorder);
            ASSERT_TRUE(variant == SaleVariant::Rptocc ? usedcars::rptocc(*ctx, job)
                                                       : usedcars::rptocf(*ctx, job));
            ASSERT_TRUE(job.finish());
            EXPECT_TRUE(ui.messages().isEmpty()) << s(ui.messages().join(u'|'));
            const usedcars::SaleAmounts a = usedcars::saleAmounts(
                    usedcars::saleFacts(ctx->workAreas()));
            // b1, b2 and b3 right-aligned in the totals column.
            EXPECT_EQ(textAt(1, 65, 78), QString(a.printedNet.toString(2)));
            // The printed VAT is a.vat, while the header stores a.totals.vat further down. These
            // are two separate fields and must not be swapped.
            EXPECT_EQ(textAt(1, 66.2, 78), a.vat.toString(2));
            EXPECT_EQ(textAt(1, 67.9, 76), a.totals.including.toString(2));
            const store::WorkArea &header = area(app::slot::header);
            EXPECT_EQ(header.number(u"fcinc"), a.totals.including);
            EXPECT_EQ(header.number(u"fcbtw"), a.totals.vat);
            EXPECT_EQ(area(app::slot::okkazie).number(u"okkbtw"), a.okkbtw);
            // Printing moves through several tables and has to leave the header selected for its
            // caller.
            EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
            // One page, as the positions that bring in the conditions and the warranty are not set
            // here.
            EXPECT_EQ(recorder.pages, 1);
        }
}

// Both variants are tried with the switch off and on, as each has its own template and must leave
// the letterhead out by itself.
TEST_F(SaleReport, PrePrintedPaperGetsNoLetterhead)
{
    qint64 number = 20260200;
    for (const SaleVariant variant : {SaleVariant::Rptocc, SaleVariant::Rptocf})
        for (const bool preprinted : {false, true}) {
            SCOPED_TRACE(s(usedcars::saleVariantName(variant))
                         + (preprinted ? " on pre-printed paper" : " on blank paper"));
            recorder = print::Recorder();
            sale({}, ++number, {}, variant == SaleVariant::Rptocf);
            store::WorkArea &fcvar = area(app::slot::fcvar);
            // The whole configuration is read, changed in one switch and written back, so that
            // what sale() set stays as it was.
            config::FcVar fc = config::readFcVar(fcvar);
            fc.setSwitch(config::eadres::PreprintedPaper, preprinted);
            ASSERT_TRUE(config::writeFcVar(fcvar, fc).ok());
            // Selected again after the work on the configuration, as printing begins from the
            // header.
            ctx->workAreas().select(app::slot::header);
            print::PrintJob job(recorder);
            ASSERT_TRUE(variant == SaleVariant::Rptocc ? usedcars::rptocc(*ctx, job)
                                                       : usedcars::rptocf(*ctx, job));
            ASSERT_TRUE(job.finish());
            // Compared by file name in small letters, because the folder differs from test to test
            // and the case of the name is not fixed.
            const bool letterhead = std::any_of(
                    recorder.images.begin(), recorder.images.end(), [](const print::ImageItem &i) {
                        return QFileInfo(i.source).fileName().toLower() == u"header.bmp";
                    });
            EXPECT_EQ(letterhead, !preprinted);
        }
}

// Three copies go into one job, and each must bring its own conditions and warranty before the
// next invoice starts. The pages of one copy are described in the table and expected three times
// over.
TEST_F(SaleReport, OneJobHoldsEveryCopyWithItsConditionsAndWarranty)
{
    struct Row
    {
        const char *name;
        QString mark; // of the warranty record at character 132 of `opmsl3`
        bool record;  // a warranty record of the sale exists
        std::vector<int> scans;
        QStringList copy; // the pages of one copy
    };
    // 131 blanks and then the X put the mark at character 132, counted from 1.
    const QString marked = QString(131, u' ') + u'X';
    // Scans are used from number 1 up to the first one missing: with 1 and 3 there is just page 1,
    // and with 2 alone the text page is used as if there were no scan. A full set of three adds
    // one more conditions page after them.
    const std::vector<Row> rows{
            {"text_conditions_and_warranty", {}, true, {}, {"invoice", "vwdverkoop", "garantie"}},
            {"marked_off", marked, true, {}, {"invoice", "vwdverkoop"}},
            {"no_record", {}, false, {}, {"invoice", "vwdverkoop"}},
            {"scans_1_and_3", {}, true, {1, 3}, {"invoice", "vwdverkoop1", "garantie"}},
            {"scan_2_only", {}, true, {2}, {"invoice", "vwdverkoop", "garantie"}},
            {"all_scans",
             {},
             true,
             {1, 2, 3},
             {"invoice", "vwdverkoop1", "vwdverkoop2", "vwdverkoop3", "traxio2", "garantie"}},
    };
    qint64 number = 20260200;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        recorder = print::Recorder();
        // The rounds share one folder, so the scans of the round before have to go first.
        for (int page = 1; page <= 3; ++page)
            QFile::remove(dir.filePath(QStringLiteral("data/vwdverkoop%1.jpg").arg(page)));
        scans(row.scans);
        // Positions 11 and 22 turn on the pages that follow the invoice.
        sale({}, ++number, {{11, '1'}, {22, '1'}});
        // Set in each row, also where no warranty record follows. The no_record row thus shows
        // that the flag on the car alone does not give a warranty page.
        ASSERT_TRUE(area(app::slot::okkazie).replace(u"okkgar", true).ok());
        if (row.record)
            warrantyRecord(number, row.mark);
        copies(SaleVariant::Rptocc, 3);
        EXPECT_EQ(sheets(), row.copy + row.copy + row.copy);
        EXPECT_TRUE(recorder.finished);
        EXPECT_TRUE(ui.messages().isEmpty()) << s(ui.messages().join(u'|'));
    }
}

// The same two positions are set as in the Dutch test, yet no conditions page comes out. The
// warranty follows each invoice directly, so its first page is page 2.
TEST_F(SaleReport, TheFrenchInvoiceHasNoConditionsAndItsOwnWarranty)
{
    sale({}, 20260300, {{11, '1'}, {22, '1'}}, true);
    warrantyRecord(20260300);
    copies(SaleVariant::Rptocf, 2);
    EXPECT_EQ(sheets(), (QStringList{"invoice", "garantie", "invoice", "garantie"}));
    EXPECT_EQ(textAt(2, 13, 3), QStringLiteral("Certificat de garantie"));
}

// Two different cases: a template chosen by letter that does not exist is replaced quietly by the
// standard one, while a missing standard template stops the printing with a message.
TEST_F(SaleReport, ALetterWithoutItsTemplateFallsBackToTheStandardOneAndAMissingOneIsNamed)
{
    // Position 19 holds the letter for the template name; c asks for okkazic2, which is not among
    // the templates.
    sale({}, 20260400, {{19, 'c'}});
    {
        print::PrintJob job(recorder);
        EXPECT_TRUE(usedcars::rptocc(*ctx, job));
        ASSERT_TRUE(job.finish());
    }
    EXPECT_EQ(sheets(), QStringList{"invoice"});
    // The user gets no message, as the invoice did print. The missing name goes to the event log,
    // where the next check finds it.
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(readFile(dir.filePath(QStringLiteral("eventlog.txt"))))
                        .contains(QStringLiteral("okkazic2.rpt")));

    // This removes the test's own copy made in SetUp.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("reports/okkazie2fr.rpt"))));
    sale({}, 20260401, {}, true);
    // The message follows the language of the screen, which is set apart from the French flag on
    // the invoice.
    ui.setLanguage(app::Language::French);
    // A fresh recorder, because the first one still holds the invoice printed above.
    print::Recorder none;
    print::PrintJob job(none);
    EXPECT_FALSE(usedcars::rptocf(*ctx, job));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("est introuvable")));
    EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("okkazie2fr.rpt")));
    // The figures are stored all the same.
    EXPECT_EQ(area(app::slot::header).number(u"fcinc"), dec("121"));
}

// First the choice of pages by itself, then the two ways of printing them: for the record that is
// current, and for the headers that carry a number.
TEST_F(SaleReport, ConditionsPagesByTheScansThatExist)
{
    struct Row
    {
        const char *name;
        std::vector<int> scans;
        QStringList record;
        QStringList invoice;
    };
    // The two lists are the same except when all three scans exist: then the invoice gets one page
    // more.
    const std::vector<Row> rows{
            {"none", {}, {"vwdverkoop"}, {"vwdverkoop"}},
            {"1_and_3", {1, 3}, {"vwdverkoop1"}, {"vwdverkoop1"}},
            {"2_only", {2}, {"vwdverkoop"}, {"vwdverkoop"}},
            {"1_and_2", {1, 2}, {"vwdverkoop1", "vwdverkoop2"}, {"vwdverkoop1", "vwdverkoop2"}},
            {"all",
             {1, 2, 3},
             {"vwdverkoop1", "vwdverkoop2", "vwdverkoop3"},
             {"vwdverkoop1", "vwdverkoop2", "vwdverkoop3", "traxio2"}},
    };
    const QString data = dir.filePath(QStringLiteral("data"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        for (int page = 1; page <= 3; ++page)
            QFile::remove(dir.filePath(QStringLiteral("data/vwdverkoop%1.jpg").arg(page)));
        scans(row.scans);
        // The second argument tells whether the pages go with an invoice. It makes a difference
        // only for the full set of scans.
        EXPECT_EQ(usedcars::conditionsTemplates(data, false), row.record);
        EXPECT_EQ(usedcars::conditionsTemplates(data, true), row.invoice);
    }

    // Record scope prints for the current record of the selected slot and leaves it there;
    // invoice scope once per header of the number.
    sale({}, 20260500);
    // A second header with the same number, so that printing by number has two headers to go
    // through. The three scans of the last row above are still in the folder, and the page counts
    // below rely on them.
    doctest::addHeader(area(app::slot::header), 20260500, QStringLiteral("okkazbtw"));
    // Another table than the header is selected on purpose, to see that printing puts the
    // selection and the record back.
    ctx->workAreas().select(app::slot::okkazie);
    const quint32 car = area(app::slot::okkazie).recno();
    {
        print::PrintJob job(recorder);
        EXPECT_TRUE(usedcars::printvwd(*ctx, job, false));
        ASSERT_TRUE(job.finish());
    }
    EXPECT_EQ(sheets(), (QStringList{"vwdverkoop1", "vwdverkoop2", "vwdverkoop3"}));
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::okkazie);
    EXPECT_EQ(area(app::slot::okkazie).recno(), car);

    recorder = print::Recorder();
    ctx->vars.zoekfc = 20260500;
    {
        print::PrintJob job(recorder);
        EXPECT_TRUE(usedcars::printvwdfor(*ctx, job, true));
        ASSERT_TRUE(job.finish());
    }
    // Two headers with three scans each make six pages.
    EXPECT_EQ(recorder.pages, 6);
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::okkazie);
}

// No variant is passed in: okkarchive takes it from the language on the header and from the
// configuration. One row goes through the Dutch report, the other through direct printing in
// French, and each PDF must hold the whole set of pages.
TEST_F(SaleReport, ArchiveCopyGoesIntoTheYearFolderThroughTheHeadersVariant)
{
    // Writing a PDF needs fonts, which Qt offers only once a GUI application exists.
    printtest::ensureGuiApplication();
    ctx->probes.pdf = std::make_unique<platform::FakePdfOutput>(true);
    struct Row
    {
        const char *name;
        bool french;
        std::vector<std::pair<int, char>> eserver;
        const char *fcnaam;
        int pages;
        const char *shows;
    };
    // Three pages are the invoice, the conditions and the warranty; two are the French invoice and
    // its contract, without conditions.
    const std::vector<Row> rows{
            {"report_dutch", false, {{11, '1'}, {22, '1'}}, "Garage Test", 3, "Garantiebewijs"},
            {"direct_french_k_and_d",
             true,
             {{1, '2'}, {2, '0'}},
             "K&D motors#KD",
             2,
             "CONTRAT DE GARANTIE"},
    };
    qint64 number = 20260600;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        sale({}, ++number, row.eserver, row.french, row.fcnaam);
        warrantyRecord(number);
        ctx->vars.printnum = 3;
        EXPECT_TRUE(usedcars::salePrinters(*ctx).okkarchive(*ctx));
        // The archive is a single copy, so okkarchive puts 1 in printnum and does not restore the
        // 3. A caller that still needs the number of copies has to keep it beforehand.
        EXPECT_EQ(ctx->vars.printnum, 1);
        const QString pdf = dir.filePath(QStringLiteral("facturen/2026/factuur%1.pdf").arg(number));
        EXPECT_EQ(printtest::pdfPages(pdf), row.pages);
        const QString text = printtest::pdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.shows))) << s(text);
        EXPECT_TRUE(text.contains(QStringLiteral("121.00")));
        // Archiving also stores the figures of the sale on the header, not just the PDF.
        EXPECT_EQ(area(app::slot::header).number(u"fcinc"), dec("121"));
        EXPECT_TRUE(ui.messages().isEmpty()) << s(ui.messages().join(u'|'));
    }
}

// The French contract on a recorder: one column a character, so columns read off the texts.
class Contract : public ::testing::Test
{
protected:
    // The stream measures its items with the fonts' metrics.
    void SetUp() override { printtest::ensureGuiApplication(); }
    // The maintenance and belt figures are left at zero, which means no maintenance block. Tests
    // fill in the ones they need.
    usedcars::ContractFacts facts() const
    {
        usedcars::ContractFacts f;
        f.factdatum = QDate(2026, 6, 1);
        f.klantnaam = QStringLiteral("Jan Peeters");
        f.straat = QStringLiteral("Kerkstraat 1");
        // The trailing blanks are there on purpose, like those of a field of fixed width. The
        // contract must still print "9000 Gent" with one blank.
        f.postcode = QStringLiteral("9000  ");
        f.plaats = QStringLiteral("Gent");
        f.telefoon = QStringLiteral("09 123 45 67");
        f.merk = QStringLiteral("Volvo V60");
        f.chassis = QStringLiteral("YV1ZW25UDL1234567");
        f.kmstand = dec("85000");
        f.garage = QStringLiteral("K&D motors");
        return f;
    }
    // Returns the first text that begins with the given words, or null. The pointer goes into the
    // recorder's own list, so it is no longer valid once the recorder is replaced.
    const print::TextItem *find(const QString &text) const
    {
        for (const print::TextItem &t : recorder.texts) {
            if (t.text.startsWith(text))
                return &t;
        }
        return nullptr;
    }
    double rowOf(const QString &text) const
    {
        const print::TextItem *t = find(text);
        // No printed text has row -1, so a text that is missing cannot be taken for one on the
        // same line as a text that was found.
        return t ? t->row : -1;
    }
    print::Recorder recorder;
};

// Follows where a text lands when it continues a line and where it starts a new one at a set
// column. The rows vary which maintenance figures are known, as that decides between the two.
TEST_F(Contract, TheFrenchContractContinuesLinesAtColumnsInItsFaces)
{
    struct Row
    {
        const char *name;
        int kmond1, kmond2, kmdriem1, kmdriem2;
        bool nextOnLastLine; // the next-maintenance text continues the last-maintenance line
        bool beltOnItsOwnLine;
    };
    const std::vector<Row> rows{
            {"both_maintenances", 70000, 85000, 0, 0, true, false},
            {"next_only", 0, 85000, 0, 0, false, false},
            {"belt_to_change_only", 0, 0, 0, 120000, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        recorder = print::Recorder();
        usedcars::ContractFacts f = facts();
        f.kmond1 = Decimal(row.kmond1);
        f.kmond2 = Decimal(row.kmond2);
        f.kmdriem1 = Decimal(row.kmdriem1);
        f.kmdriem2 = Decimal(row.kmdriem2);
        // Both fuels are on, so the contract has to print two fuel rows; they are counted below.
        f.diesel = true;
        f.benzine = true;
        print::PrintJob job(recorder);
        usedcars::garant2f(job, f);
        ASSERT_TRUE(job.finish());

        const print::TextItem *heading = find(QStringLiteral("Détails de l'entretien :"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->col, 5);
        // The whole font is compared, face, size and bold together, since a change of face in the
        // stream also moves the texts that follow.
        EXPECT_EQ(heading->font, (print::Font{QStringLiteral("courier new"), 7, true}));
        const print::TextItem *next = find(QStringLiteral("Date ou km du prochain entretien: "));
        if (row.kmond2 != 0) {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->font.face, QStringLiteral("Arial Narrow"));
            EXPECT_TRUE(next->text.contains(QStringLiteral("kilométrage  85000km.")));
            // After the last maintenance the text goes on in the same row, somewhere to the right
            // of column 10. Without one it begins the line itself, at column 10.
            if (row.nextOnLastLine) {
                EXPECT_EQ(next->row, rowOf(QStringLiteral("Date et km du dernier entretien")));
                EXPECT_GT(next->col, 10);
            } else {
                EXPECT_EQ(next->col, 10);
            }
        }
        if (row.beltOnItsOwnLine) {
            const print::TextItem *belt = find(QStringLiteral("Courroi de distribution a changer"));
            ASSERT_NE(belt, nullptr);
            EXPECT_EQ(belt->col, 10);
        }
        // Two fuel rows, the buyer beside the car rows, the contract on one page.
        int fuels = 0;
        // The comparison adds 1 for each matching text and 0 for the others.
        for (const print::TextItem &t : recorder.texts)
            fuels += t.text == u"Carburant";
        EXPECT_EQ(fuels, 2);
        // The equal rows show that buyer and car are printed side by side: the name next to the
        // make, and the town next to the date of first use.
        EXPECT_EQ(rowOf(QStringLiteral("Jan Peeters")), rowOf(QStringLiteral("Marque")));
        EXPECT_EQ(rowOf(QStringLiteral("9000 Gent")), rowOf(QStringLiteral("1mis en circ")));
        EXPECT_EQ(recorder.pages, 1);
        EXPECT_TRUE(find(QStringLiteral("la réparation se fait chez K&D motors")) != nullptr);
    }
}

// Empty input must leave whole blocks out, headings included, and not print them without content.
TEST_F(Contract, WithoutRecordOrMakeTheBlocksStayEmptyAndTheFuelComesFromTheLetter)
{
    usedcars::ContractFacts f = facts();
    f.merk.clear();
    // No fuel flag is set here, so the word has to come from this letter: E gives the electric
    // one.
    f.brandstof = QStringLiteral("E");
    print::PrintJob job(recorder);
    usedcars::garant2f(job, f);
    ASSERT_TRUE(job.finish());
    EXPECT_EQ(find(QStringLiteral("Détails de l'entretien")), nullptr);
    EXPECT_EQ(find(QStringLiteral("Autres travaux")), nullptr);
    // find() returns the first match. That it stands just under the signature, about 0.87 of a row
    // lower, shows that the buyer's name was not printed higher up either.
    EXPECT_EQ(find(QStringLiteral("Jan Peeters"))->row,
              rowOf(QStringLiteral("Signature")) + 8.0 / 11 * 1.2);
    EXPECT_NE(find(QStringLiteral("Electrique")), nullptr);
    EXPECT_NE(find(QStringLiteral("du kilométrage.")), nullptr);
}

// The Dutch and the French contract take three pages each and share the same page breaks, so one
// loop checks both.
TEST_F(Contract, TheThreePageContractsBreakBeforeTheirClauses)
{
    usedcars::ContractFacts f = facts();
    f.kmond1 = Decimal(70000);
    f.opmsl1 = QStringLiteral("krassen op de bumper");
    for (const bool dutch : {true, false}) {
        SCOPED_TRACE(dutch ? "garant1" : "garant2");
        recorder = print::Recorder();
        print::PrintJob job(recorder);
        // Printed after an invoice page, on the same job.
        job.text(1, 1, QStringLiteral("invoice"));
        if (dutch)
            usedcars::garant1(job, f);
        else
            usedcars::garant2(job, f);
        ASSERT_TRUE(job.finish());
        EXPECT_EQ(recorder.pages, 4);
        // The five leading blanks belong to the printed text, and find() compares from the first
        // character, so they cannot be left out.
        const print::TextItem *second = find(dutch ? QStringLiteral("     Duur van de waarborg")
                                                   : QStringLiteral("     Durée de la garantie"));
        const print::TextItem *third = find(
                dutch ? QStringLiteral("     Omschrijving van de waarborg")
                      : QStringLiteral("     Description de la garantie"));
        ASSERT_NE(second, nullptr);
        ASSERT_NE(third, nullptr);
        // These are pages of the whole job. Counted within the contract they are its second and
        // third.
        EXPECT_EQ(second->page, 3);
        EXPECT_EQ(third->page, 4);
        const print::TextItem *title = find(dutch ? QStringLiteral("     GARANTIECONTRACT")
                                                  : QStringLiteral("     CONTRAT DE GARANTIE"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->page, 2);
        // The buyer's name heads the contract and ends it under the signatures.
        const auto name = std::find_if(
                recorder.texts.rbegin(), recorder.texts.rend(), [](const print::TextItem &t) {
                    return t.text == u"     Jan Peeters";
                });
        ASSERT_NE(name, recorder.texts.rend());
        EXPECT_EQ(name->page, 4);
        EXPECT_EQ(find(QStringLiteral("     Jan Peeters"))->page, 2);
        EXPECT_NE(find(QStringLiteral("K&D motors")), nullptr);
    }
}

} // namespace

namespace {

// When the PDF cannot be written, the call must report it once and return false, but the figures
// of the sale are still stored. Both languages run over the same blocked folder.
TEST_F(SaleReport, AnArchiveThatCannotBeWrittenSaysWhyInTheScreensLanguageAndKeepsTheSale)
{
    printtest::ensureGuiApplication();
    ctx->probes.pdf = std::make_unique<platform::FakePdfOutput>(true);
    // A file where the year folder should be: the PDF has nowhere to go.
    QDir().mkpath(dir.filePath(QStringLiteral("facturen")));
    // The name of the year folder is taken by a plain file, so the folder cannot be made on any
    // platform.
    writeFile(dir.filePath(QStringLiteral("facturen/2026")), "no folder");
    for (const app::Language language : {app::Language::Dutch, app::Language::French}) {
        SCOPED_TRACE(language == app::Language::French ? "french" : "dutch");
        ui.setLanguage(language);
        // Messages of the first language are still in the list during the second, so the test
        // counts from here and expects exactly one more.
        const int before = int(ui.messages().size());
        // A margin sale, so that stored figures can be told from a plain VAT calculation on the
        // price. Each language gets its own invoice number.
        sale({.btwwagen = false, .catprijs = "150", .aankoopeur = "100"},
             language == app::Language::French ? 20260701 : 20260700);
        EXPECT_FALSE(usedcars::salePrinters(*ctx).okkarchive(*ctx));
        ASSERT_EQ(ui.messages().size(), before + 1);
        EXPECT_TRUE(ui.messages().last().startsWith(language == app::Language::French
                                                            ? QStringLiteral("Le PDF n'a pas pu")
                                                            : QStringLiteral("De PDF kon niet")))
                << s(ui.messages().last());
        // The margin is 150 − 100 = 50 with VAT included, so the VAT is 50 × 21 / 121 = 8.677,
        // stored as 8.68. The total stays at the price of 150.
        EXPECT_EQ(area(app::slot::header).number(u"fcbtw"), dec("8.68"));
        EXPECT_EQ(area(app::slot::header).number(u"fcinc"), dec("150"));
        // The file in the way must still have its content: a failed archive may not overwrite or
        // remove what it finds there.
        EXPECT_EQ(readFile(dir.filePath(QStringLiteral("facturen/2026"))), "no folder");
    }
}

} // namespace
