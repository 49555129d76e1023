// The new-car sale invoice: one table of sales through the sale form's totals, both printers
// and the stored header; the report variables; the line layout's rows, discounts, page breaks
// and footers.

#include "config/flagslots.h"
#include "newcarflows/newcarinvoice.h"
#include "newcarflows/saleform.h"
#include "newcars_sale_fixture.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "printing/directtext.h"

namespace {

using namespace nwsaletest;
using newcars::NewCarSale;

// The text must match whole once the spaces around it are trimmed. Padding to a column does not
// matter, but a part of a longer line is not found. The page plays no role.
bool printedAnywhere(const print::Recorder &r, const QString &text)
{
    for (const print::TextItem &t : r.texts) {
        if (t.text.trimmed() == text)
            return true;
    }
    return false;
}

// The pointer leads into the recorder's own list, so it is valid only while the recorder lives and
// its list is unchanged. Null means that the text was not printed; with several matches the one
// recorded first counts.
const print::TextItem *firstText(const print::Recorder &r, const QString &text)
{
    for (const print::TextItem &t : r.texts) {
        if (t.text.trimmed() == text)
            return &t;
    }
    return nullptr;
}

// Adds one invoice header to the sale fixture, so the printers can be run directly, without going
// through the whole sale flow.
class Invoice : public SaleFixture
{
protected:
    void SetUp() override
    {
        SaleFixture::SetUp();
        header = addInvoice(sale);
        setHeader({{"factdatum", clock.day},
                   {"klantnaam", "Jan Peeters"},
                   {"btwvoet", dec("21")},
                   {"type", "wagenbtw"}});
        // The printers have no parameter for the invoice, so its number and the number of copies
        // are set in the shared variables.
        ctx->vars.zoekfc = sale;
        ctx->vars.printnum = 1;
        cars().go(car);
    }
    // Writes to the current record of the header table, so the header has to be current before the
    // call.
    void setHeader(const QList<std::pair<QString, store::Value>> &fields)
    {
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(headers().replace(name, value).ok()) << s(name);
    }
    // Runs one of the printers on a recorder in place of a device. The car is made current first,
    // because the printer gets only the context and the job. The job is finished before the caller
    // looks at what was recorded.
    bool print(bool (*printer)(app::RunContext &, print::PrintJob &), print::Recorder &r)
    {
        cars().go(car);
        print::PrintJob job(r);
        const bool printed = printer(*ctx, job);
        EXPECT_TRUE(job.finish());
        return printed;
    }
    quint32 header = 0;
};

// The same sale is worked out for the form, for two printed layouts, for the stored header and for
// the report variables. Each case gives one set of amounts that they must all share, so a change
// in rounding or discounts in one place shows up here.
TEST_F(Invoice, ScreenPagesAndBookAgreeOnEverySale)
{
    struct Case
    {
        const char *name;
        const char *catprijs;
        // The discount as the user writes it: 10% takes a share of the price, so 800 becomes 720,
        // while 50 is an amount, so 800 becomes 750. Empty means no discount.
        const char *kortcat;
        int options; // priced 100, 200, ... each
        const char *rate;
        bool sixCustomer;
        const char *net, *vat, *total, *type;
        const char *a1, *a2;
    };
    // Two cases worked out. Sixteen options cost 100 + 200 + ... + 1600 = 13600, which with 10000
    // makes 23600 net. For the odd cents, 3.3 % of 999.99 is 33.00 after rounding, which leaves
    // 966.99; the VAT of 203.0679 becomes 203.07 and the total 1170.06.
    const Case cases[] = {
            {"no options, no discount",
             "20000",
             "",
             0,
             "21",
             false,
             "20000",
             "4200",
             "24200",
             "wagenbtw",
             "21.00%",
             ""},
            {"800 less 10%",
             "800",
             "10%",
             0,
             "21",
             false,
             "720",
             "151.20",
             "871.20",
             "wagenbtw",
             "21.00%",
             ""},
            {"800 less 50",
             "800",
             "50",
             0,
             "21",
             false,
             "750",
             "157.50",
             "907.50",
             "wagenbtw",
             "21.00%",
             ""},
            {"16 priced options",
             "10000",
             "",
             16,
             "21",
             false,
             "23600",
             "4956",
             "28556",
             "wagenbtw",
             "21.00%",
             ""},
            {"rate 0", "20000", "", 0, "0", false, "20000", "0", "20000", "wagen  0", " 0.00%", ""},
            {"6 % customer",
             "20000",
             "",
             0,
             "6",
             true,
             "20000",
             "1200",
             "21200",
             "wagen  6",
             "",
             "6%"},
            {"6 % customer typed 21",
             "20000",
             "",
             0,
             "21",
             true,
             "20000",
             "4200",
             "24200",
             "wagenbtw",
             "21.00%",
             ""},
            {"odd cents",
             "999.99",
             "3.3%",
             0,
             "21",
             false,
             "966.99",
             "203.07",
             "1170.06",
             "wagenbtw",
             "21.00%",
             ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setCar({{"catprijs", dec(c.catprijs)}, {"kortcat", c.kortcat}, {"btwnw", dec(c.rate)}});
        // All sixteen rows are written in each case, also the empty ones. Otherwise the options of
        // the case with sixteen would still be on the car in the cases after it.
        for (int row = 1; row <= 16; ++row)
            setCar({{newcars::optionTextField(row),
                     row <= c.options ? QStringLiteral("Optie %1").arg(row) : QString()},
                    {newcars::optionPriceField(row), Decimal(row <= c.options ? 100 * row : 0)}});
        klanten().go(buyer);
        ASSERT_TRUE(klanten().replace(u"btw6", c.sixCustomer).ok());

        // The sale form shows the sale.
        host.form([&](FormModel &f) {
            // These checks run while the form is open, before the button is pressed, so they see
            // the amounts as the user does.
            EXPECT_EQ(f.text("subtot"), dec(c.net).toString(2));
            EXPECT_EQ(f.text("btweuro"), dec(c.vat).toString(2));
            EXPECT_EQ(f.text("tebetalen"), dec(c.total).toString(2));
            f.press("opslaan");
        });
        newcars::gvdwagen(*ctx, car, QStringLiteral("factuur"));
        expectOnScript();
        // Saving the form must also leave the rate with the car.
        EXPECT_EQ(cars().number(u"btw"), dec(c.rate));

        // The type starts as wagenbtw in every case, so a result such as wagen  6 can only come
        // from the printing. The header is set once for both printers, and the second one starts
        // from what the first has stored.
        setHeader({{"btwvoet", dec(c.rate)}, {"btw6", c.sixCustomer}, {"type", "wagenbtw"}});
        for (auto printer : {newcars::rptwagen, newcars::printnw}) {
            print::Recorder r;
            ASSERT_TRUE(print(printer, r));
            headers().go(header);
            EXPECT_EQ(headers().number(u"fcexc"), dec(c.net));
            EXPECT_EQ(headers().number(u"fcbtw"), dec(c.vat));
            EXPECT_EQ(headers().number(u"fcinc"), dec(c.total));
            EXPECT_EQ(headers().text(u"type"), QString::fromLatin1(c.type));
            const bool lineLayout = printer == newcars::printnw;
            // The line layout formats its amounts in its own way, so the expected text is made
            // with the same function. It is trimmed because the search compares trimmed text.
            const QString total = lineLayout ? printing::direct::amount(dec(c.total)).trimmed()
                                             : dec(c.total).toString(2); // no grouping
            EXPECT_TRUE(printedAnywhere(r, total)) << (lineLayout ? "line layout" : "report");
            const app::SharedVars &v = ctx->vars;
            // The net amount is spread over three bases by rate, and together they must give it
            // back in full. The base for 6 % is filled exactly when the header has btw6 set.
            EXPECT_EQ(v.excbtw + v.zesbtw + v.nulbtw, dec(c.net));
            EXPECT_EQ(v.zesbtw.isZero(), !headers().logical(u"btw6"));
        }
        const NewCarSale s = newcars::newCarSale(cars(), dec(c.rate));
        const report::Variables vars = newcars::invoiceReportVariables(
                cars(), headers(), s, false, false);
        // The rate is shown in a1, or in a2 for the 6 % sale, and the other stays empty. A rate of
        // 0 is still shown, with a space in front that makes it as wide as 21.00%.
        EXPECT_EQ(vars.value("a1").toText(), QString::fromLatin1(c.a1));
        EXPECT_EQ(vars.value("a2").toText(), QString::fromLatin1(c.a2));
        EXPECT_EQ(vars.value("b3").toDecimal(), dec(c.total));
    }
}

TEST_F(Invoice, TheReportVariablesHoldTheCarClausesAndRemark)
{
    setCar({{"cilinder", "1968"},
            {"kw", "110"},
            {"co2", Decimal(128)},
            {"stock", true},
            {"documenten", true},
            {"garantie", true},
            {"jaargar", dec("0.5")}});
    // The first line of the remark is 130 characters long, to force a break: 110 fit on a line, 20
    // go to the next, and the line typed by the user follows as the third.
    setHeader({{"factopm", QString(130, u'x') + "\nregel twee"}, {"klantext", "tav Els"}});
    const NewCarSale s = newcars::newCarSale(cars(), dec("21"));
    struct Case
    {
        bool french;
        // Labels and values take turns, so six facts about the car fill the first twelve places.
        QStringList pairs;
        // The clause on a stock car is one entry in Dutch but is split over two in French, so the
        // Dutch list ends with an empty fourth entry.
        QStringList clauses;
    };
    const Case cases[] = {
            {false,
             {"Wagenmerk",
              "Skoda Octavia",
              "Chassisnummer",
              "tmbzzz1z000000001",
              "Brandstof",
              "Diesel",
              "Cilinderinhoud",
              "1968",
              "Vermogen in kW",
              "110",
              "CO2 in g/km",
              "128"},
             {"Verkoop van stockwagen in de staat waarin het zich bevindt, alsook de herkomst en "
              "verkoopsvoorwaarden door de koper gekend.",
              "Documenten en sleutels meegegeven bij het afhalen van de wagen.",
              "Garantie : 0.5 jaar",
              ""}},
            {true,
             {"Marque",
              "Skoda Octavia",
              "N° Chassis",
              "tmbzzz1z000000001",
              "Carburant",
              "Diesel",
              "Cylindrée",
              "1968",
              "Puissance (kW)",
              "110",
              "CO2 (g/km)",
              "128"},
             {"Vente d'une voiture de stock dans l'etat connu par le client",
              "dont l'origine et les conditions de vente sont connues de l'acheteur.",
              "Les documents et les cles sont donnees avec le livraison de la voiture",
              "Garantie : 0.5 an"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.french ? "French" : "Dutch");
        const report::Variables v = newcars::invoiceReportVariables(
                cars(), headers(), s, c.french, false);
        const QList<report::Value> *flijn = v.array("flijn");
        ASSERT_TRUE(flijn);
        // The list has a fixed size of 28. The size is asserted because the loop reads each place,
        // and the places after the twelve filled ones must be empty.
        ASSERT_EQ(flijn->size(), 28);
        for (qsizetype i = 0; i < 28; ++i)
            EXPECT_EQ(flijn->at(i).toText(), i < c.pairs.size() ? c.pairs[i] : QString()) << i;
        const QList<report::Value> *glijn = v.array("glijn");
        ASSERT_TRUE(glijn);
        for (qsizetype i = 0; i < 4; ++i)
            EXPECT_EQ(glijn->at(i).toText(), c.clauses[i]) << i;
        const QList<report::Value> *opm = v.array("opm");
        ASSERT_TRUE(opm);
        EXPECT_EQ(opm->at(0).toText(), QString(110, u'x'));
        EXPECT_EQ(opm->at(1).toText(), QString(20, u'x'));
        EXPECT_EQ(opm->at(2).toText(), QStringLiteral("regel twee"));
        EXPECT_EQ(v.value("k1").toText(), QStringLiteral("Jan Peeters"));
        EXPECT_EQ(v.value("k2").toText(), QStringLiteral("tav Els"));
        // The car has no discount, so the total of the discounts is zero.
        EXPECT_EQ(v.value("totkort").toDecimal(), Decimal());
    }
}

TEST_F(Invoice, TheLineLayoutPrintsOptionRowsWithTheirDiscounts)
{
    // Option 1 is left blank on purpose, so the rows have to start with option 2. Only that option
    // has a discount: 1000 less 5% is 950.
    setCar({{"op2", "Trekhaak"},
            {"pop2", Decimal(1000)},
            {"kortop2", "5%"},
            {"op3", "Metaalkleur"},
            {"pop3", Decimal(600)}});
    print::Recorder r;
    ASSERT_TRUE(print(newcars::printnw, r));
    EXPECT_FALSE(printedAnywhere(r, QStringLiteral("Opties:"))) << "option 1 is blank";
    const print::TextItem *catalogue = firstText(r, QStringLiteral("Verkoopsprijs:"));
    const print::TextItem *two = firstText(r, QStringLiteral("Trekhaak"));
    const print::TextItem *three = firstText(r, QStringLiteral("Metaalkleur"));
    ASSERT_TRUE(catalogue && two && three);
    // The first option stands 2.7 below the catalogue price, made up of a gap of 1.5 and a line of
    // 1.2. The next option is one line lower, so the blank option 1 takes up no room.
    EXPECT_DOUBLE_EQ(two->row, catalogue->row + 1.5 + 1.2);
    EXPECT_DOUBLE_EQ(three->row, two->row + 1.2);
    EXPECT_DOUBLE_EQ(two->col, 17);
    const print::TextItem *discount = r.textAt(1, two->row, 66);
    ASSERT_TRUE(discount);
    EXPECT_EQ(discount->text, QStringLiteral("    -5%"));
    const print::TextItem *net = r.textAt(1, two->row, 79);
    ASSERT_TRUE(net);
    EXPECT_EQ(net->text, QStringLiteral(" 950.00"));
    EXPECT_EQ(r.textAt(1, three->row, 66), nullptr) << "no discount, none shown";
    EXPECT_TRUE(printedAnywhere(r, QStringLiteral("Korting"))) << "a discount brings the headings";
    // 20000 for the car, 950 for the option with its discount and 600 for the other make 21550.
    EXPECT_EQ(headers().number(u"fcexc"), dec("21550"));

    // With the last discount gone the column headings must change too: Korting disappears and
    // Bedrag is printed.
    setCar({{"kortop2", ""}});
    print::Recorder plain;
    ASSERT_TRUE(print(newcars::printnw, plain));
    EXPECT_FALSE(printedAnywhere(plain, QStringLiteral("Korting")));
    EXPECT_TRUE(printedAnywhere(plain, QStringLiteral("Bedrag")));
}

TEST_F(Invoice, SixteenOptionsAllCountAndALongRemarkPushesTheFooterOn)
{
    for (int row = 1; row <= 16; ++row)
        setCar({{newcars::optionTextField(row), QStringLiteral("Optie %1").arg(row)},
                {newcars::optionPriceField(row), Decimal(10)}});
    // Twenty lines of remark below sixteen options are more than one page can hold, which forces
    // the page break.
    QStringList remark;
    for (int i = 1; i <= 20; ++i)
        remark << QStringLiteral("opmerking %1").arg(i);
    setCar({{"factopm", remark.join(u'\n')}});
    struct Case
    {
        bool (*printer)(app::RunContext &, print::PrintJob &);
        const char *footer;
        const char *name;
    };
    for (const Case &c : {Case{newcars::printnw, "Te betalen EUR", "Dutch"},
                          Case{newcars::printnwf, "Montant a Payer EUR", "French"}}) {
        SCOPED_TRACE(c.name);
        print::Recorder r;
        ASSERT_TRUE(print(c.printer, r));
        for (int row = 1; row <= 16; ++row)
            EXPECT_TRUE(printedAnywhere(r, QStringLiteral("Optie %1").arg(row)));
        // Sixteen options at 10 add 160 to the 20000 of the car.
        EXPECT_EQ(headers().number(u"fcexc"), dec("20160"));
        double lastBody = 0;
        int lastBodyPage = 0;
        for (int i = 1; i <= 20; ++i) {
            const print::TextItem *t = firstText(r, QStringLiteral("opmerking %1").arg(i));
            ASSERT_TRUE(t) << i;
            // The last line of the body may start one line step of 1.2 past row 55. The tiny extra
            // amount allows for rounding in the sums of rows.
            EXPECT_LE(t->row, 55 + 1.2 + 1e-9) << "no remark runs into the footer";
            // After the loop these hold the place of the twentieth line, the end of the body.
            lastBody = t->row;
            lastBodyPage = t->page;
        }
        // The notice that the invoice goes on is in Dutch in both layouts.
        EXPECT_TRUE(printedAnywhere(r, QStringLiteral("Vervolg factuur op volgende bladzijde")));
        EXPECT_GE(r.pages, 2);
        const print::TextItem *footer = firstText(r, QString::fromLatin1(c.footer));
        ASSERT_TRUE(footer);
        // The footer may stand on a later page at any height, but on the same page only below the
        // last remark.
        EXPECT_TRUE(footer->page > lastBodyPage || footer->row > lastBody)
                << "the footer shares no row with the body";
        // The page header again on the next page.
        const QString title = c.printer == newcars::printnw ? QStringLiteral("Factuur nr")
                                                            : QStringLiteral("Facture nr");
        int headers = 0;
        for (const print::TextItem &t : r.texts)
            headers += t.text.startsWith(title) ? 1 : 0;
        // The title is counted over the whole job. As many titles as pages means that each page
        // break also printed the page header again.
        EXPECT_EQ(headers, r.pages);
    }
}

TEST_F(Invoice, TheFrenchFooterStartsBelowALongBody)
{
    configure([](config::FcVar &fc) {
        fc.btwvoet = dec("21");
        fc.eserver = QStringLiteral("2030");
    });
    QStringList remark;
    for (int i = 1; i <= 12; ++i)
        remark << QStringLiteral("ligne %1").arg(i);
    // Twelve lines of remark and a warranty make the body long enough to reach down to where the
    // footer would stand. Two years are written as ans, while the half year in the test of the
    // report variables is written as an.
    setCar({{"factopm", remark.join(u'\n')}, {"garantie", true}, {"jaargar", Decimal(2)}});
    print::Recorder r;
    ASSERT_TRUE(print(newcars::printnwf, r));
    EXPECT_TRUE(printedAnywhere(r, QStringLiteral("Garanti : 2 ans")));
    EXPECT_TRUE(printedAnywhere(r, QStringLiteral("Remarques")));
    const print::TextItem *last = firstText(r, QStringLiteral("ligne 12"));
    const print::TextItem *rate = firstText(r, QStringLiteral("TVA %"));
    ASSERT_TRUE(last && rate);
    // The VAT line opens the footer, so its place is compared with that of the last remark: lower
    // on the same page, or on a later one.
    EXPECT_TRUE(rate->page > last->page || rate->row > last->row);
}

TEST_F(Invoice, TheDutchReportCarriesTheConditionsPagesInTheSameJob)
{
    configure([](config::FcVar &fc) {
        fc.btwvoet = dec("21");
        // The switch stays on for both prints below, so the language alone makes the difference
        // between two pages and one.
        fc.setSwitch(config::eserver::ConditionsOfSalePage, true);
    });
    print::Recorder r;
    ASSERT_TRUE(print(newcars::rptwagen, r));
    // One recorder stands for one job, so a count of two shows that the page with the conditions
    // came out together with the invoice.
    EXPECT_EQ(r.pages, 2) << s(ui.messages().join(u'|'));
    EXPECT_TRUE(printedAnywhere(r, QStringLiteral("Verkoopsvoorwaarden nieuwe voertuigen")));
    print::Recorder french;
    ASSERT_TRUE(print(newcars::rptwagenf, french));
    EXPECT_EQ(french.pages, 1) << "the French invoice carries none";
}

} // namespace
