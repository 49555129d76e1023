// The used-car sale printers as they stand: what each variant stores and leaves, computed from
// the car, the buyer, the header and the configuration, and what they say.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/doctables.h"
#include "documents_testutil.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "platform/printers.h"
#include "testutil.h"
#include "usedcarflows/print/printocc.h"
#include "usedcarflows/print/saleamounts.h"
#include "usedcarflows/print/salememo.h"
#include "usedcarflows/print/saleprinters.h"
#include "usedcarflows/selling/salesteps.h"
#include "usedcars/okkazietable.h"
#include "usedcars_print_fixture.h"

#include <QDir>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using store::Decimal;
using usedcars::SaleVariant;
using usedcarsprint::Sale;
using usedcarsprint::SalePrintFixture;

// What a print leaves: the header's totals and type, the car's `btw` and `okkbtw`, and the
// VAT buckets (the net at a rate shown to cents).
struct Stored
{
    const char *fcexc;
    const char *fcbtw;
    const char *fcinc;
    const char *type;
    // The rate the print leaves on the car, which can differ from the one `prepare` wrote: 21
    // becomes 6 for a buyer with the 6 % flag and 0 for a sale abroad.
    int btw;
    const char *okkbtw;
    const char *excbtw;
    // The amount without VAT of its own. For a margin car this is the full price, even where the
    // header's net is lower by the VAT inside the margin.
    const char *nulbtw;
};

// One sale with the figures it must leave, whichever of the listed variants prints it.
struct Row
{
    const char *name;
    Sale sale;
    std::vector<SaleVariant> variants;
    Stored stored;
};

// Defined above `rows`, which copies it: objects of one source file are initialised in the order
// they are written. The same goes for the shared figures below.
const std::vector<SaleVariant> all{
        SaleVariant::Printocc, SaleVariant::Printocf, SaleVariant::Rptocc, SaleVariant::Rptocf};

// The price includes VAT: 121 / 1.21 = 100.00, the rest is 21.00.
const Stored vat121{"100.00", "21.00", "121.00", "okkazbtw", 21, "21.00", "100.00", "0"};
// The price stays 121 and the net shifts with the rate: 121 / 1.06 = 114.1509…, stored as 114.15,
// which leaves 6.85.
const Stored six121{"114.15", "6.85", "121.00", "okkaz  6", 6, "6.85", "114.15", "0"};
// Without VAT the whole price is the net and goes to the zero bucket; the bucket with a rate stays
// at 0.
const Stored zero121{"121.00", "0.00", "121.00", "okkaz  0", 0, "0.00", "0", "121"};
// A margin car with no positive margin to tax: a purchase price of 0, equal to the sale price or
// above it gives no VAT.
const Stored margin150{"150.00", "0.00", "150.00", "okkaz  0", 0, "0.00", "0", "150"};

const Row rows[] = {
        {"vat_car_domestic", {}, all, vat121},
        {"vat_car_rounded_net",
         {.catprijs = "100"},
         all,
         {"82.64", "17.36", "100.00", "okkazbtw", 21, "17.36", "82.64", "0"}},
        {"vat_car_deposit", {.voorschot = "50"}, all, vat121},
        {"vat_car_buyer_6", {.buyerBtw6 = true}, all, six121},
        {"vat_car_buyer_6_even",
         {.catprijs = "106", .buyerBtw6 = true},
         all,
         {"100.00", "6.00", "106.00", "okkaz  6", 6, "6.00", "100.00", "0"}},
        {"vat_car_eu", {.verkocht = true}, all, zero121},
        {"vat_car_eu_buyer_6", {.verkocht = true, .buyerBtw6 = true}, all, zero121},
        {"vat_car_outside_eu", {.aankbtww = true}, all, zero121},
        {"vat_car_outside_eu_buyer_6", {.aankbtww = true, .buyerBtw6 = true}, all, zero121},
        {"vat_car_invoice_rate", {.standardRate = "20"}, all, vat121},
        {"margin_car_no_purchase", {.btwwagen = false, .catprijs = "150"}, all, margin150},
        // The VAT inside the margin: 50 × 21 / 121 = 8.677…, 100 × 21 / 121 = 17.355….
        {"margin_car_bought_below",
         {.btwwagen = false, .catprijs = "150", .aankoopeur = "100"},
         all,
         {"141.32", "8.68", "150.00", "okkaz  0", 0, "8.68", "0", "150"}},
        {"margin_car_bought_below_500",
         {.btwwagen = false, .catprijs = "500", .aankoopeur = "400"},
         all,
         {"482.64", "17.36", "500.00", "okkaz  0", 0, "17.36", "0", "500"}},
        {"margin_car_margin_vat_cents",
         {.btwwagen = false, .catprijs = "133.33", .aankoopeur = "100"},
         all,
         {"127.55", "5.78", "133.33", "okkaz  0", 0, "5.78", "0", "133.33"}},
        {"margin_car_configured_rate",
         {.btwwagen = false, .catprijs = "150", .aankoopeur = "100", .standardRate = "20"},
         all,
         {"141.67", "8.33", "150.00", "okkaz  0", 0, "8.33", "0", "150"}},
        {"margin_car_eu_bought_below",
         {.btwwagen = false, .catprijs = "150", .aankoopeur = "100", .verkocht = true},
         all,
         {"141.32", "8.68", "150.00", "okkaz  0", 0, "8.68", "0", "150"}},
        {"margin_car_bought_at_price",
         {.btwwagen = false, .catprijs = "150", .aankoopeur = "150"},
         all,
         margin150},
        {"margin_car_bought_above",
         {.btwwagen = false, .catprijs = "150", .aankoopeur = "200"},
         all,
         margin150},
        {"margin_car_eu", {.btwwagen = false, .catprijs = "150", .verkocht = true}, all, margin150},
        {"margin_car_deposit",
         {.btwwagen = false, .catprijs = "150", .voorschot = "1000"},
         all,
         margin150},
        {"margin_car_buyer_6",
         {.btwwagen = false, .catprijs = "150", .buyerBtw6 = true},
         all,
         margin150},
        // The buyer's flag alone decides the 6 % rate: the header's copy of it and a type left
        // by an earlier print do not.
        {"buyer_6_header_flag_clear", {.buyerBtw6 = true, .headerBtw6 = false}, all, six121},
        {"header_flag_without_buyer_6", {.headerBtw6 = true}, all, vat121},
        {"type_6_left_by_earlier_print", {.headerType = "okkaz  6"}, all, vat121},
};

// Points into `rows`, which lives as long as the program, so the pointer stays valid while the
// tests run.
struct Case
{
    const Row *row;
    SaleVariant variant;
};

// Pairs each row with each of its variants, so a wrong figure is reported for the one variant that
// stores it.
std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const Row &row : rows)
        for (SaleVariant variant : row.variants)
            out.push_back({&row, variant});
    return out;
}

class StoredAmounts : public SalePrintFixture, public ::testing::WithParamInterface<Case>
{};

TEST_P(StoredAmounts, EveryVariantStoresTheSameFigures)
{
    // Has to be a reference into `rows` and not a copy, because the invoice number below takes the
    // row's index from its address: index 2 with variant value 1 gives 20240021. The factor 10
    // leaves room for the variant behind the index.
    const Row &row = *GetParam().row;
    const SaleVariant variant = GetParam().variant;
    const Stored &want = row.stored;
    // Each case its own invoice number: the printers say their message once per number.
    prepare(row.sale, 20240000 + qint64(&row - rows) * 10 + int(variant));
    area(app::slot::header).go(1);
    // `prepare` leaves the header selected; the print starts from the car here and must also end
    // there.
    ctx->workAreas().select(app::slot::okkazie);

    // False is the expected answer without a device, so it says nothing about the storing; the
    // checks below do that.
    EXPECT_FALSE(usedcars::salePrinters(*ctx).print(*ctx, variant));

    const store::WorkArea &header = area(app::slot::header);
    const store::WorkArea &car = area(app::slot::okkazie);
    EXPECT_EQ(header.number(u"fcexc"), dec(want.fcexc));
    EXPECT_EQ(header.number(u"fcbtw"), dec(want.fcbtw));
    EXPECT_EQ(header.number(u"fcinc"), dec(want.fcinc));
    EXPECT_EQ(s(header.text(u"type")), want.type);
    EXPECT_EQ(car.number(u"btw"), Decimal(want.btw));
    EXPECT_EQ(car.number(u"okkbtw"), dec(want.okkbtw));
    // The run keeps this net unrounded, so it is rounded for the comparison: 114.1509… against
    // 114.15. The zero bucket is the price itself and must match exactly.
    EXPECT_EQ(ctx->vars.excbtw.rounded(2), dec(want.excbtw));
    EXPECT_EQ(ctx->vars.nulbtw, dec(want.nulbtw));
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::okkazie);
    // Every variant prints on the run's job; without a device it only stores.
    EXPECT_TRUE(ui.messages().filter(QStringLiteral("not yet available")).isEmpty());
}

// GoogleTest wants unique parameter names of letters, digits and underscores. The row's name with
// the variant's name behind it gives that, as long as no two rows share a name.
INSTANTIATE_TEST_SUITE_P(Sales,
                         StoredAmounts,
                         ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return info.param.row->name + std::string("_")
                                    + s(usedcars::saleVariantName(info.param.variant));
                         });

using SalePrinters = SalePrintFixture;

// 100 / 1.21 = 82.644628…, which the run's variable and the returned amounts both keep in full.
// Rounding belongs to the stored totals: 100 − 82.64 gives the VAT of 17.36.
TEST_F(SalePrinters, TheNetAtARateStaysUnroundedForTheSaleLine)
{
    prepare({.catprijs = "100"}, 20249001);
    usedcars::SaleAmounts a;
    ASSERT_TRUE(usedcars::storeSaleAmounts(*ctx, &a).ok());
    EXPECT_EQ(ctx->vars.excbtw.rounded(6), dec("82.644628"));
    EXPECT_EQ(a.excbtw, ctx->vars.excbtw);
    EXPECT_EQ(a.vat, dec("17.36"));
    EXPECT_EQ(a.taxing, usedcars::SaleTaxing::Standard);
}

// The notes the invoice prints under its VAT block follow the car, not the variant.
TEST(SaleNotes, ExportAndMarginSchemeNotesFollowTheCar)
{
    struct NoteRow
    {
        const char *name;
        bool btwwagen;
        bool verkocht;
        bool aankbtww;
        bool exportNote;
        bool marginNote;
    };
    // The export note needs a VAT car sold outside the EU. On a margin car the same flags change
    // nothing: it gets the margin note and no export note.
    const std::vector<NoteRow> noteRows{
            {"vat_car_domestic", true, false, false, false, false},
            {"vat_car_export", true, false, true, true, false},
            {"vat_car_eu", true, true, false, false, false},
            {"margin_car", false, false, false, false, true},
            {"margin_car_eu_flag", false, true, false, false, true},
            {"margin_car_export_flag", false, false, true, false, true},
    };
    for (const NoteRow &row : noteRows) {
        SCOPED_TRACE(row.name);
        // The facts are filled by hand, so the calculation is tested without tables or a print.
        usedcars::SaleFacts f;
        f.btwwagen = row.btwwagen;
        f.verkocht = row.verkocht;
        f.aankbtww = row.aankbtww;
        f.catprijs = dec("1210");
        // Both rates are equal, so the outcome does not hang on which of them is picked.
        f.invoiceRate = f.standardRate = dec("21");
        const usedcars::SaleAmounts a = usedcars::saleAmounts(f);
        EXPECT_EQ(a.exportNote, row.exportNote);
        EXPECT_EQ(a.marginNote, row.marginNote);
        if (row.exportNote) {
            EXPECT_EQ(a.taxing, usedcars::SaleTaxing::Exempt);
        }
    }
}

// A sale stored without a print stores what its print would have stored.
TEST_F(SalePrinters, UnprintedTotalsAreThoseOfThePrint)
{
    const std::vector<std::pair<const char *, Sale>> sales{
            {"vat_car", {}},
            {"buyer_6", {.buyerBtw6 = true}},
            {"export", {.aankbtww = true}},
            {"margin_bought_below", {.btwwagen = false, .catprijs = "150", .aankoopeur = "100"}},
    };
    qint64 number = 20249100;
    for (const auto &[name, sale] : sales) {
        SCOPED_TRACE(name);
        // Adds new records and makes them current, with the total of 999 in the header, so a store
        // that did nothing would fail the comparison below.
        prepare(sale, ++number);
        ASSERT_TRUE(usedcars::storeUnprintedTotals(ctx->workAreas()).ok());
        // Computed anew from the tables after the store. The stored totals must not have changed
        // the facts the calculation starts from.
        const usedcars::SaleAmounts a = usedcars::saleAmounts(
                usedcars::saleFacts(ctx->workAreas()));
        const store::WorkArea &header = area(app::slot::header);
        EXPECT_EQ(header.number(u"fcinc"), a.totals.including);
        EXPECT_EQ(header.number(u"fcexc"), a.totals.excluding);
        EXPECT_EQ(header.number(u"fcbtw"), a.totals.vat);
    }
    // The loop compares the code with its own calculation; this ties the last sale to a fixed
    // figure, the margin of 50 with 50 × 21 / 121 = 8.68.
    EXPECT_EQ(area(app::slot::header).number(u"fcbtw"), dec("8.68"));
}

// From the second print on, the header and the car already hold the results of the one before. The
// figures must come from the prices again and not build on what was stored.
TEST_F(SalePrinters, CopiesStoreAlike)
{
    prepare({.btwwagen = false, .catprijs = "150", .aankoopeur = "100"}, 20249002);
    usedcars::SalePrinters &printers = usedcars::salePrinters(*ctx);
    for (const SaleVariant variant :
         {SaleVariant::Rptocc, SaleVariant::Rptocc, SaleVariant::Rptocf}) {
        EXPECT_FALSE(printers.print(*ctx, variant));
        // Follows each copy, with `finish` once after the last, the order in which a run of
        // several copies uses the printers.
        printers.eject(*ctx);
        EXPECT_EQ(area(app::slot::header).number(u"fcbtw"), dec("8.68"));
        EXPECT_EQ(area(app::slot::okkazie).number(u"okkbtw"), dec("8.68"));
    }
    printers.finish(*ctx);
    EXPECT_TRUE(ui.messages().filter(QStringLiteral("not yet available")).isEmpty());
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(SalePrinters, ArchiveCopyWithoutThePdfPrinterWritesNoFileButStoresAsItsPrintWould)
{
    // Has to be in place before the archive copy is asked for. The argument false makes the fake
    // report that there is no PDF printer.
    ctx->probes.pdf = std::make_unique<platform::FakePdfOutput>(false);
    prepare({}, 20249004);
    // A count other than 1, so the check below shows that the archive copy sets it to one.
    ctx->vars.printnum = 3;
    EXPECT_FALSE(usedcars::salePrinters(*ctx).okkarchive(*ctx));
    EXPECT_EQ(ctx->vars.printnum, 1);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(area(app::slot::header).number(u"fcinc"), dec("121"));
    EXPECT_EQ(area(app::slot::header).number(u"fcbtw"), dec("21"));
    EXPECT_EQ(ctx->vars.excbtw, dec("100"));
    // Also holds when the folder was not created at all, since listing a missing directory gives
    // an empty list.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("facturen"))).entryList(QDir::Files).isEmpty());
}

TEST_F(SalePrinters, WithoutACarNothingIsStoredAndTheFailureIsShown)
{
    prepare({}, 20249005);
    // One step past the last record leaves the car table at its end, with no current record to
    // read a price from.
    area(app::slot::okkazie).goBottom();
    area(app::slot::okkazie).skip();
    ASSERT_TRUE(area(app::slot::okkazie).eof());

    EXPECT_FALSE(usedcars::salePrinters(*ctx).print(*ctx, SaleVariant::Rptocc));

    const store::WorkArea &header = area(app::slot::header);
    // The marker from `prepare` is still there, and the type below is the one it wrote, so the
    // header was left alone.
    EXPECT_EQ(header.number(u"fcinc"), dec("999"));
    EXPECT_EQ(s(header.text(u"type")), "okkazbtw");
    const QList<app::ScriptedUi::Shown> shown = ui.log(app::ScriptedUi::Shown::Kind::Message);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const app::ScriptedUi::Shown &m) {
        return m.icon == app::Icon::Stop;
    }));
}

} // namespace

namespace {

// The direct text on a recorder, with the default plan: margin 2, VAT block from row 55.
class DutchSalePrint : public SalePrintFixture
{
protected:
    print::Recorder recorder;
    // Chooses the language under test. A test that covers both sets it before printing; otherwise
    // the Dutch printer is used.
    bool (*printer)(app::RunContext &, print::PrintJob &) = usedcars::printocc;

    // Prepares the sale and draws it on `recorder`, which is not cleared here: a test that prints
    // more than once must assign a new one first, or it finds the texts of earlier pages as well.
    // The job is finished before returning, so the texts can be read at once.
    bool printed(const Sale &sale, qint64 number, const QString &remark = {})
    {
        prepare(sale, number);
        // After `prepare`, as the remark belongs on the header record that was just added.
        EXPECT_TRUE(area(app::slot::header).replace(u"factopm", remark).ok());
        print::PrintJob job(recorder);
        const bool ok = printer(*ctx, job);
        EXPECT_TRUE(job.finish());
        return ok;
    }
    // Gives a null string where nothing was printed. That compares equal to an empty one, so a
    // test can expect `""` for an empty place.
    QString at(int page, double row, double col) const
    {
        const print::TextItem *t = recorder.textAt(page, row, col);
        return t ? t->text : QString();
    }
    // Compares the beginning of each text on every page, so a note can be found by its first
    // words. It does not tell on which page the note stands.
    bool shows(const QString &text) const
    {
        return std::any_of(recorder.texts.begin(),
                           recorder.texts.end(),
                           [&](const print::TextItem &t) { return t.text.startsWith(text); });
    }
};

} // namespace

// Ties three things together for each sale: the amounts on the page, a fresh calculation from the
// tables and the totals in the header. A difference between any two of them would mean an invoice
// that disagrees with the books.
TEST_F(DutchSalePrint, PrintedFiguresAreThoseStoredForEverySale)
{
    struct PrintRow
    {
        const char *name;
        Sale sale;
        bool marginNote;
        bool exportNote;
        bool euNote;
    };
    const std::vector<PrintRow> printRows{
            {"vat_121", {}, false, false, false},
            {"buyer_6", {.buyerBtw6 = true}, false, false, false},
            {"intra_eu", {.verkocht = true}, false, false, true},
            {"export", {.aankbtww = true}, false, true, false},
            {"margin_150_100",
             {.btwwagen = false, .catprijs = "150", .aankoopeur = "100"},
             true,
             false,
             false},
            {"margin_500_400",
             {.btwwagen = false, .catprijs = "500", .aankoopeur = "400"},
             true,
             false,
             false},
            {"margin_intra_eu_flag",
             {.btwwagen = false, .catprijs = "150", .aankoopeur = "100", .verkocht = true},
             true,
             false,
             false},
            {"margin_no_purchase", {.btwwagen = false, .catprijs = "150"}, true, false, false},
    };
    qint64 number = 20249200;
    for (const bool french : {false, true})
        for (const PrintRow &row : printRows) {
            SCOPED_TRACE(std::string(row.name) + (french ? " printocf" : " printocc"));
            printer = french ? usedcars::printocf : usedcars::printocc;
            // A new recorder for each print; the page count and the search for notes would
            // otherwise still see the previous invoice.
            recorder = print::Recorder();
            ASSERT_TRUE(printed(row.sale, ++number));
            const usedcars::SaleAmounts a = usedcars::saleAmounts(
                    usedcars::saleFacts(ctx->workAreas()));
            // Rows counted down from the start of the VAT block at 55 in steps of 1.2: the net
            // stands at 58.6, the VAT at 61.0 and the amount due at 63.2. Moving the block or
            // adding a line to it means changing these sums.
            const double base = 55 + 1.2 + 1.2 + 1.2;
            const double vat = base + 1.2 + 1.2;
            const double due = vat + 1.2 + 1;
            // Trimmed, because the amounts may carry blanks for alignment.
            EXPECT_EQ(at(1, base, 75).trimmed(), a.printedNet.toString(2));
            EXPECT_EQ(at(1, vat, 75).trimmed(), a.vat.toString(2));
            EXPECT_EQ(at(1, due, 75).trimmed(), a.totals.including.toString(2));
            if (french) {
                EXPECT_EQ(at(1, due, 52), QStringLiteral("Montant a Payer EUR"));
                // Stops here when the text is missing, as the next line reads through the pointer.
                ASSERT_NE(recorder.textAt(1, due, 75), nullptr);
                EXPECT_TRUE(recorder.textAt(1, due, 75)->font.bold);
            } else {
                EXPECT_EQ(at(1, due, 58), QStringLiteral("Te betalen EUR"));
            }
            // Checked in both directions: a note must be there for its own kind of sale and absent
            // for the others. A margin car with the EU flag shows the margin note and no
            // intra-community one.
            EXPECT_EQ(shows(french ? QStringLiteral("Livraison soumise au regime particulier")
                                   : QStringLiteral("Bijzondere regeling")),
                      row.marginNote);
            EXPECT_EQ(shows(french ? QStringLiteral("Exportation hors")
                                   : QStringLiteral("Uitvoer buiten")),
                      row.exportNote);
            EXPECT_EQ(shows(QStringLiteral("Intracommunautaire")), row.euNote);
            // What the page shows is what the header keeps.
            const store::WorkArea &header = area(app::slot::header);
            EXPECT_EQ(header.number(u"fcinc"), a.totals.including);
            EXPECT_EQ(header.number(u"fcbtw"), a.totals.vat);
            // `prepare` had selected the header; the printer ends on the car's area.
            EXPECT_EQ(ctx->workAreas().selected(), app::slot::okkazie);
            EXPECT_EQ(recorder.pages, 1);
        }
}

// The 6 % column comes beside the invoice rate and does not replace it. A margin car shows no rate
// at all, as its VAT may not be read from the invoice.
TEST_F(DutchSalePrint, TheRatesRowShowsTheInvoiceRateAndASixPercentColumn)
{
    struct Case
    {
        const char *name;
        Sale sale;
        const char *at15; // the rate at column 15 + the margin of 2
        const char *at45;
    };
    const Case cases[] = {
            {"a VAT car", {}, "21%", ""},
            {"a buyer with the 6 % flag", {.buyerBtw6 = true}, "21%", "6%"},
            {"a margin-scheme car", {.btwwagen = false, .catprijs = "150"}, "", ""},
    };
    qint64 number = 20249300;
    for (const bool french : {false, true})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (french ? " printocf" : " printocc"));
            printer = french ? usedcars::printocf : usedcars::printocc;
            recorder = print::Recorder();
            ASSERT_TRUE(printed(c.sale, ++number));
            // The first row of the VAT block, 56.2. The columns 17 and 47 are 15 and 45 moved by
            // the margin of 2.
            const double rates = 55 + 1.2;
            EXPECT_EQ(at(1, rates, 17), QString::fromLatin1(c.at15));
            EXPECT_EQ(at(1, rates, 47), QString::fromLatin1(c.at45));
        }
}

TEST_F(DutchSalePrint, TheDepositAndTheLegalWarrantyAreNoted)
{
    struct Case
    {
        const char *name;
        const char *voorschot;
        bool okkgar;
    };
    const Case cases[] = {
            {"a deposit and the warranty", "2500", true},
            {"neither", "0", false},
    };
    const struct Language
    {
        bool french;
        QString deposit;
        QString warranty;
    } languages[] = {
            {false,
             QStringLiteral("Voorschot van 2500 EURO ontvangen op 02/11/2026"),
             QStringLiteral("12 maanden wettelijke garantie")},
            {true,
             QStringLiteral("Accompte de 2500 EURO reçu le 02/11/2026"),
             QStringLiteral("12 mois de garanti legal")},
    };
    qint64 number = 20249400;
    for (const Language &l : languages)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (l.french ? " printocf" : " printocc"));
            printer = l.french ? usedcars::printocf : usedcars::printocc;
            recorder = print::Recorder();
            // Prepared here and not through `printed()`, because the deposit's date and the
            // warranty flag must be on the car before the printer reads it.
            prepare({.voorschot = c.voorschot}, ++number);
            store::WorkArea &car = area(app::slot::okkazie);
            ASSERT_TRUE(car.replace(u"voordat", QDate(2026, 11, 2)).ok());
            ASSERT_TRUE(car.replace(u"okkgar", c.okkgar).ok());
            // Gives the printer the same starting point as `prepare` does, with the header
            // selected.
            ctx->workAreas().select(app::slot::header);
            print::PrintJob job(recorder);
            ASSERT_TRUE(printer(*ctx, job));
            ASSERT_TRUE(job.finish());
            // Looks at the first character alone: `2500` counts as a deposit and `0` does not. A
            // new case with an amount such as `0.50` would wrongly be expected to show none.
            EXPECT_EQ(shows(l.deposit), *c.voorschot != '0');
            EXPECT_EQ(shows(l.warranty), c.okkgar);
        }
}

TEST_F(DutchSalePrint, ALongRemarkGoesOnOnANewPageBeforeTheVatBlock)
{
    // Thirty numbered lines are more than fit between the car's details and the VAT block, and the
    // numbers show which page a line came on.
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QStringLiteral("regel %1").arg(i);
    ASSERT_TRUE(printed({}, 20249300, lines.join(u'\n')));
    EXPECT_EQ(recorder.pages, 2);
    EXPECT_TRUE(shows(QStringLiteral("Vervolg factuur op volgende bladzijde")));
    // The continuation line takes the row the next remark line would have taken; the VAT
    // block is on the second page only.
    const QList<print::TextItem> first = recorder.textsOn(1);
    for (const print::TextItem &t : first) {
        SCOPED_TRACE(t.text.toStdString());
        // Every text of the first page must stand above row 56.2, where the VAT block begins. The
        // tiny allowance keeps rounding in the summed row steps from letting a text on that very
        // row pass.
        EXPECT_LT(t.row, 55 + 1.2 - 1e-9);
        EXPECT_NE(t.text, QStringLiteral("BTW %"));
    }
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const print::TextItem &t) {
        return t.text == QStringLiteral("regel 1");
    }));
    EXPECT_EQ(at(2, 55 + 1.2, 4), QStringLiteral("BTW %"));
    const QList<print::TextItem> second = recorder.textsOn(2);
    // The last remark line is on the second page, so the remark is carried on and not cut off at
    // the break.
    EXPECT_TRUE(std::any_of(second.begin(), second.end(), [](const print::TextItem &t) {
        return t.text == QStringLiteral("regel 30");
    }));
}

// Each label is checked for both printers, so a Dutch word left on the French invoice fails as
// well as a missing French one.
TEST_F(DutchSalePrint, EachLanguageLabelsTheCarInItsOwnWords)
{
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "printocf" : "printocc");
        printer = french ? usedcars::printocf : usedcars::printocc;
        recorder = print::Recorder();
        prepare({}, french ? 20249401 : 20249400);
        store::WorkArea &car = area(app::slot::okkazie);
        ASSERT_TRUE(car.replace(u"merk", QStringLiteral("Volvo V60")).ok());
        // Three characters, the full width that the place of the unit behind it allows for.
        ASSERT_TRUE(car.replace(u"kw", QStringLiteral("110")).ok());
        ctx->workAreas().select(app::slot::header);
        print::PrintJob job(recorder);
        ASSERT_TRUE(printer(*ctx, job));
        ASSERT_TRUE(job.finish());
        EXPECT_EQ(shows(QStringLiteral("Marque du véhicule")), french);
        EXPECT_EQ(shows(QStringLiteral("Puissance")), french);
        EXPECT_EQ(shows(QStringLiteral("Wagenmerk")), !french);
        // Found by its exact text including the leading blank, since its column is what is being
        // tested.
        const auto kw = std::find_if(recorder.texts.begin(),
                                     recorder.texts.end(),
                                     [](const print::TextItem &t) { return t.text == u" KW"; });
        // Guards the line below: reading through the end iterator is undefined.
        ASSERT_NE(kw, recorder.texts.end());
        // After the three characters of the power, at the French block's own column.
        EXPECT_EQ(kw->col, french ? 34 : 27);
    }
}

// Either kind of line end counts as one break. An empty line inside the text stays, those at the
// end are dropped, and an empty text gives no lines.
TEST(SaleMemo, SplitsLinesAndCutsLongOnesAtABlank)
{
    EXPECT_EQ(usedcars::saleMemoLines(QStringLiteral("een\r\ntwee\n\ndrie\n\n"), 10),
              (QStringList{"een", "twee", "", "drie"}));
    // The limit of 10 falls inside `cccc`, so the cut moves back to the blank before it and that
    // blank is dropped.
    EXPECT_EQ(usedcars::saleMemoLines(QStringLiteral("aaaa bbbb cccc"), 10),
              (QStringList{"aaaa bbbb", "cccc"}));
    // Without a blank to cut at, the word is broken at the width itself: 5 + 5 + 2 characters.
    EXPECT_EQ(usedcars::saleMemoLines(QStringLiteral("abcdefghijkl"), 5),
              (QStringList{"abcde", "fghij", "kl"}));
    EXPECT_TRUE(usedcars::saleMemoLines(QString(), 10).isEmpty());
}
