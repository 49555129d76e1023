// The new-car sale driver: a new sale booked whole from the sale form's way out, the printing
// of its copies and archive, a recalled number, a change of a stored sale and a reprint.

#include "newcarflows/carlist.h"
#include "newcars/newcarsaledriver.h"
#include "newcars_sale_fixture.h"

namespace {

using namespace nwsaletest;

class Fcnw : public SaleFixture
{
protected:
    // The header of the sale, as the next screen reads it; 0 when there is none.
    quint32 saleHeader(qint64 number) const
    {
        // The search opens a table of its own, so the work areas of the run keep their current
        // records. Deleted records are skipped and the first live match wins. Record numbers start
        // at 1, which leaves 0 free for no match and for a file that cannot be opened.
        store::Error error;
        auto t = store::Table::open(
                dir.filePath(QStringLiteral("factuur.dbf")), store::OpenMode::Shared, &error);
        for (quint32 r = 1; t && r <= t->recordCount(); ++r) {
            if (!t->isDeleted(r)
                && t->value(r, t->fieldIndex(u"factnr")).toDecimal() == Decimal::fromInt(number))
                return r;
        }
        return 0;
    }
};

// The cases share one database and one car, so each ends by putting the car back in stock. Cancel
// and Escape differ: Cancel still books the sale and prints the archive copy, while Escape leaves
// no header and prints nothing.
TEST_F(Fcnw, TheWayOutOfTheSaleFormDecidesWhatIsBookedAndPrinted)
{
    struct Case
    {
        const char *name;
        const char *copies;
        const char *button;
        bool pdfPrinter;
        bool booked;
        // The jobs expected, in printing order, with one entry for each copy.
        QStringList prints;
    };
    const Case cases[] = {
            {"Cancel: the archive copy only", "2", "cancel", true, true, {"nwarchive"}},
            {"Escape: nothing", "2", "escape", true, false, {}},
            {"no copies, no PDF printer", "0", "opslaan", false, true, {}},
            {"two copies", "2", "opslaan", true, true, {"nwarchive", "rptwagen", "rptwagen"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        output.pdf = c.pdfPrinter;
        printers.prints.clear();
        scriptBuyer();
        scriptSaleForm(c.copies, c.button);
        sell();
        expectOnScript();
        // The forms shown pile up over the cases, so only the last four are compared, with the
        // sale form at the end.
        EXPECT_EQ(host.shown.mid(host.shown.size() - 4),
                  QStringList({"fcadd2", "klantenzoek", "klantedit3", "gvdwagen"}));
        EXPECT_EQ(printers.prints, c.prints);
        // The number is read back from zoekfc after the flow. In the Escape case it serves to show
        // that no live header carries it.
        const qint64 number = ctx->vars.zoekfc;
        const quint32 h = saleHeader(number);
        // The record count is also the number of the last record, so this is the newest sale line,
        // or 0 when the table is empty.
        const quint32 line = records("verkoop");
        EXPECT_EQ(h != 0, c.booked);
        if (c.booked) {
            EXPECT_EQ(amount("gvdwagen", car, "factnr"), Decimal::fromInt(number));
            EXPECT_EQ(value("gvdwagen", car, "factdat").toDate(), clock.day);
            // The car is sold at 20000; 21 % of that is 4200, which makes 24200 to pay.
            EXPECT_EQ(amount("factuur", h, "fcexc"), dec("20000"));
            EXPECT_EQ(amount("factuur", h, "fcbtw"), dec("4200"));
            EXPECT_EQ(amount("factuur", h, "fcinc"), dec("24200"));
            EXPECT_EQ(text("factuur", h, "type"), QStringLiteral("wagenbtw"));
            EXPECT_EQ(text("factuur", h, "plaats"), QStringLiteral("9000 Gent"));
            // The chassis number is expected in capitals here, though the report variables of the
            // invoice test give it in small letters.
            EXPECT_EQ(text("factuur", h, "chassisnr"), QStringLiteral("TMBZZZ1Z000000001"));
            EXPECT_EQ(amount("verkoop", line, "factnr"), Decimal::fromInt(number));
            EXPECT_EQ(text("verkoop", line, "beschrijf"),
                      QStringLiteral("nieuwe wagen  op 14/03/2025"));
            EXPECT_EQ(amount("verkoop", line, "arteuros"), dec("20000"));
            EXPECT_EQ(text("klanten", buyer, "merk"), QStringLiteral("Skoda Octavia"));
            EXPECT_EQ(text("klanten", buyer, "bouwjaar"), QStringLiteral("2025"));
        } else {
            // After Escape the newest line is one of an earlier case, or there is none at all, so
            // it must not carry this number.
            if (line > 0) {
                EXPECT_NE(amount("verkoop", line, "factnr"), Decimal::fromInt(number));
            }
            EXPECT_EQ(amount("gvdwagen", car, "factnr"), Decimal()) << "the car stays in stock";
        }
        // The list's tables are open again.
        EXPECT_TRUE(area(app::slot::gvdwagen).isOpen());
        EXPECT_TRUE(area(app::slot::fcvar).isOpen());
        // The next case sells the car again.
        ctx->workAreas().use(app::slot::header, QStringLiteral("factuur"));
        cars().go(car);
        // An invoice number of zero marks the car as unsold. Without this reset the next case
        // would start from a car that already has an invoice.
        setCar({{"factnr", Decimal()}});
    }
}

TEST_F(Fcnw, CopiesGoToPaperOrAsOneShownPdfInTheLanguageAndLayoutOfTheInvoice)
{
    struct Case
    {
        const char *name;
        const char *eserver;
        bool pdfOnly;
        bool french;
        const char *copies;
        QStringList prints;
    };
    // Paper gets the archive copy first and then the copies asked for, with an eject between two
    // copies of the line layout. PDF only gives a single rptwagen, even for three copies, and no
    // archive copy. A French customer gets the printer whose name ends in f.
    const Case cases[] = {
            {"PDF only, three copies", "00", true, false, "3", {"rptwagen"}},
            {"line layout, two copies",
             "20",
             false,
             false,
             "2",
             {"nwarchive", "printnw", "eject", "printnw"}},
            {"French customer", "00", false, true, "1", {"nwarchive", "rptwagenf"}},
            {"French customer, line layout", "20", false, true, "1", {"nwarchive", "printnwf"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configure([&](config::FcVar &fc) {
            fc.btwvoet = dec("21");
            fc.eserver = QString::fromLatin1(c.eserver);
            fc.fcdepannag = c.pdfOnly;
            fc.printnaam = QStringLiteral("Bureel");
        });
        // A replace writes to the current record, so the buyer is made current first. The language
        // is set on the customer, while the layout and the PDF choice are set in the
        // configuration.
        klanten().go(buyer);
        ASSERT_TRUE(klanten().replace(u"frans", c.french).ok());
        printers.prints.clear();
        printers.devices.clear();
        scriptBuyer();
        scriptSaleForm(c.copies, "opslaan");
        sell();
        expectOnScript();
        EXPECT_EQ(printers.prints, c.prints);
        // Calling last() on an empty list is not allowed, so the test stops here when nothing was
        // printed.
        ASSERT_FALSE(printers.devices.isEmpty());
        const printing::OutputDevice device = printers.devices.last();
        if (c.pdfOnly) {
            EXPECT_EQ(device.kind, printing::OutputDevice::Kind::Pdf);
            EXPECT_TRUE(device.showPdf);
            // Both paths are cleaned, so a difference in spelling such as a doubled separator does
            // not count. The file lies in a folder for 2025 and its name ends in the invoice
            // number.
            EXPECT_EQ(
                    QDir::cleanPath(device.pdfFile),
                    QDir::cleanPath(dir.filePath(
                            QStringLiteral("facturen/2025/factuur%1.pdf").arg(ctx->vars.zoekfc))));
        } else {
            EXPECT_EQ(device.kind, printing::OutputDevice::Kind::Paper);
            EXPECT_EQ(device.printer, QStringLiteral("Bureel"));
        }
        // The customer and header tables are opened again for the next case, which writes to the
        // buyer before its own sale begins.
        ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten"));
        ctx->workAreas().use(app::slot::header, QStringLiteral("factuur"));
        cars().go(car);
        setCar({{"factnr", Decimal()}});
    }
}

// The rate left in the form decides, and the customer's btw6 only chooses the preset. A customer
// with btw6 is offered 6.00, but once 21 is typed the header gets type wagenbtw, no btw6 and a VAT
// of 4200.
TEST_F(Fcnw, TheRateOfTheSaleFormIsTheOneOfHeaderPageAndBook)
{
    struct Case
    {
        const char *name;
        bool sixCustomer;
        const char *typedRate; // nullptr: as preset
        const char *presetShown;
        const char *type;
        bool btw6;
        // The VAT on 20000: 4200 at 21 %, 1200 at 6 % and 0 for an exempt sale. The net amount
        // stays 20000 in each case.
        const char *vat;
    };
    const Case cases[] = {
            {"standard", false, nullptr, "21.00", "wagenbtw", false, "4200"},
            {"6 % customer", true, nullptr, "6.00", "wagen  6", true, "1200"},
            {"6 % customer typed 21", true, "21", "6.00", "wagenbtw", false, "4200"},
            {"exempt sale", false, "0", "21.00", "wagen  0", false, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        klanten().go(buyer);
        ASSERT_TRUE(klanten().replace(u"btw6", c.sixCustomer).ok());
        scriptBuyer();
        // The script runs during sell(), so the case it holds by reference is still alive. It
        // reads the VAT after the rate field is left and before the button is pressed, so the form
        // must have worked it out anew by then.
        host.form([&](FormModel &f) {
            EXPECT_EQ(f.text("btwnw"), QString::fromLatin1(c.presetShown));
            if (c.typedRate) {
                EXPECT_TRUE(f.leave("btwnw", QString::fromLatin1(c.typedRate)));
            }
            EXPECT_EQ(f.text("btweuro"), dec(c.vat).toString(2));
            EXPECT_TRUE(f.leave("printnum", "1"));
            f.press("opslaan");
        });
        sell();
        expectOnScript();
        const quint32 h = saleHeader(ctx->vars.zoekfc);
        ASSERT_NE(h, 0u);
        EXPECT_EQ(text("factuur", h, "type"), QString::fromLatin1(c.type));
        EXPECT_EQ(value("factuur", h, "btw6").toBool(), c.btw6);
        EXPECT_EQ(amount("factuur", h, "fcbtw"), dec(c.vat));
        EXPECT_EQ(amount("factuur", h, "fcexc"), dec("20000"));
        // The rate kept with the car is compared with the one in the header, not with a fixed
        // number, because the two have to agree whatever the case.
        EXPECT_EQ(amount("gvdwagen", car, "btw"), amount("factuur", h, "btwvoet"));
        EXPECT_EQ(amount("verkoop", records("verkoop"), "arteuros"), dec("20000"));
        ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten"));
        ctx->workAreas().use(app::slot::header, QStringLiteral("factuur"));
        cars().go(car);
        setCar({{"factnr", Decimal()}});
    }
}

TEST_F(Fcnw, AFailingPrinterStillLeavesTheSaleBookedWithItsTotals)
{
    // From here on the printer fails. The booking must not depend on it: the header, its totals
    // and the sale line are stored, and the message tells the user that the invoice is kept.
    output.fails = true;
    scriptBuyer();
    scriptSaleForm("2", "opslaan");
    sell();
    expectOnScript();
    const quint32 h = saleHeader(ctx->vars.zoekfc);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(amount("factuur", h, "fcinc"), dec("24200"));
    EXPECT_EQ(amount("verkoop", 1, "arteuros"), dec("20000"));
    EXPECT_TRUE(ui.messages().contains(
            QStringLiteral("De printer kon niet gekozen worden. De factuur is bewaard.")));
}

TEST_F(Fcnw, ADeletedInvoiceOfTheNumberIsRecalledWithoutItsOldFields)
{
    const quint32 old = addInvoice(20250042, true);
    // The record is brought back to be given old values and is then deleted again, so the sale
    // meets a deleted invoice with filled fields.
    ASSERT_TRUE(headers().recall().ok());
    ASSERT_TRUE(headers().replace(u"betveld", QStringLiteral("1 1")).ok());
    ASSERT_TRUE(headers().replace(u"fckm", Decimal(123456)).ok());
    ASSERT_TRUE(headers().replace(u"veld1", QStringLiteral("order 7")).ok());
    ASSERT_TRUE(headers().deleteRecord().ok());
    scriptBuyer();
    scriptSaleForm("0", "opslaan");
    sell();
    expectOnScript();
    // The sale is expected to take the number of the deleted invoice and, as the next check shows,
    // its very record instead of a new one.
    ASSERT_EQ(ctx->vars.zoekfc, 20250042);
    EXPECT_EQ(saleHeader(20250042), old);
    // A reused record could let values of the old invoice show through. The three fields filled
    // above must be empty again, while the name and the total are those of the new sale.
    EXPECT_EQ(text("factuur", old, "betveld"), QString());
    EXPECT_EQ(amount("factuur", old, "fckm"), Decimal());
    EXPECT_EQ(text("factuur", old, "veld1"), QString());
    EXPECT_EQ(text("factuur", old, "klantnaam"), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(amount("factuur", old, "fcinc"), dec("24200"));
}

TEST_F(Fcnw, AChangeWithANewPriceRewritesTotalsAndTheSaleLine)
{
    scriptBuyer();
    scriptSaleForm("0", "opslaan");
    sell();
    expectOnScript();
    const qint64 number = ctx->vars.zoekfc;
    reopenForInvoice(number);
    printers.prints.clear();
    host.form([](FormModel &f) {
        // 30000 with 21 % VAT comes to 36300, which the form must show as soon as the price field
        // is left.
        EXPECT_TRUE(f.leave("catprijs", "30000"));
        EXPECT_EQ(f.text("tebetalen"), "36300.00");
        EXPECT_TRUE(f.leave("printnum", "1"));
        f.press("opslaan");
    });
    newcars::runFcnw(*ctx, QStringLiteral("edit"), printers, card);
    expectOnScript();
    EXPECT_EQ(printers.prints, QStringList({"nwarchive", "rptwagen"}));
    const quint32 h = saleHeader(number);
    EXPECT_EQ(amount("factuur", h, "fcinc"), dec("36300"));
    // One line must remain, because a change rewrites the line of the sale. A second line would
    // put the same car in the sales twice.
    ASSERT_EQ(records("verkoop"), 1u);
    EXPECT_EQ(amount("verkoop", 1, "arteuros"), dec("30000"));
    EXPECT_EQ(value("factuur", h, "factdatum").toDate(), clock.day) << "the date stays";
}

TEST_F(Fcnw, AReprintKeepsTheRateOfAnExemptInvoiceAndMendsAMissingOne)
{
    configure([](config::FcVar &fc) {
        fc.btwvoet = dec("21");
        fc.printnaam = QStringLiteral("Bureel");
    });
    scriptBuyer();
    scriptSaleForm("0", "opslaan");
    sell();
    expectOnScript();
    const qint64 number = ctx->vars.zoekfc;
    struct Case
    {
        const char *betveld;
        const char *rate;
        const char *type;
    };
    // Both passes work on the same stored invoice, so each wipes the rate and sets betveld anew.
    // With betveld 1 the empty rate stands for an exempt sale and stays 0; with betveld 0 it is
    // filled with the 21 of the configuration. The type follows the rate.
    for (const Case &c : {Case{"1", "0", "wagen  0"}, Case{"0", "21", "wagenbtw"}}) {
        SCOPED_TRACE(c.betveld);
        reopenForInvoice(number);
        ASSERT_TRUE(headers().replace(u"btwvoet", Decimal()).ok());
        ASSERT_TRUE(headers().replace(u"betveld", QString::fromLatin1(c.betveld)).ok());
        printers.prints.clear();
        printers.devices.clear();
        newcars::runFcnw(*ctx, QStringLiteral("print"), printers, card);
        EXPECT_EQ(printers.prints, QStringList{"rptwagen"}) << "no archive copy";
        // The count is asserted so that devices[0] below is there to be read.
        ASSERT_EQ(printers.devices.size(), 1);
        EXPECT_EQ(printers.devices[0].printer, QStringLiteral("Bureel"));
        const quint32 h = saleHeader(number);
        EXPECT_EQ(amount("factuur", h, "btwvoet"), dec(c.rate));
        EXPECT_EQ(text("factuur", h, "type"), QString::fromLatin1(c.type));
    }
}

TEST_F(Fcnw, TheSaleTakesTheCarsRemarkIntoTheHeaderAndItsChassisToTheBuyer)
{
    // The remark is set before the sale, because the header gets a copy of it when the sale is
    // booked.
    cars().go(car);
    setCar({{"factopm", QStringLiteral("Levering met winterbanden")}});
    scriptBuyer();
    scriptSaleForm("0", "opslaan");
    sell();
    expectOnScript();
    const qint64 number = ctx->vars.zoekfc;
    EXPECT_EQ(text("factuur", saleHeader(number), "factopm"),
              QStringLiteral("Levering met winterbanden"));
    EXPECT_EQ(text("klanten", buyer, "chassisnr"), QStringLiteral("TMBZZZ1Z000000001"));

    // A change of the sale takes the remark as it now stands.
    reopenForInvoice(number);
    cars().go(car);
    setCar({{"factopm", QStringLiteral("Levering zonder winterbanden")}});
    // Nothing about the price is touched here. Saving the form is enough for the header to take
    // the car's remark again.
    host.form([](FormModel &f) {
        EXPECT_TRUE(f.leave("printnum", "0"));
        f.press("opslaan");
    });
    newcars::runFcnw(*ctx, QStringLiteral("edit"), printers, card);
    expectOnScript();
    EXPECT_EQ(text("factuur", saleHeader(number), "factopm"),
              QStringLiteral("Levering zonder winterbanden"));
}

TEST_F(Fcnw, AReprintAfterTheCarChangedPrintsAndStoresNothing)
{
    scriptBuyer();
    scriptSaleForm("0", "opslaan");
    sell();
    expectOnScript();
    const qint64 number = ctx->vars.zoekfc;
    struct Case
    {
        app::Language language;
        QString said;
    };
    for (const Case &c : {Case{app::Language::Dutch, newcars::changedAfterSale},
                          Case{app::Language::French, newcars::changedAfterSaleFrench}}) {
        SCOPED_TRACE(s(c.said));
        reopenForInvoice(number);
        cars().go(car);
        // The invoice was booked at 20000 and the car now costs 25000, so a page made from the car
        // would differ from the book. The flow must then print nothing and leave the header at
        // 20000 net and 24200 in total.
        ASSERT_TRUE(cars().replace(u"catprijs", dec("25000")).ok()); // in the stock form
        ctx->ui().setLanguage(c.language);
        printers.prints.clear();
        newcars::runFcnw(*ctx, QStringLiteral("print"), printers, card);
        ASSERT_FALSE(ui.messages().isEmpty());
        // Messages pile up over the two passes, so the last one is the message of this language.
        EXPECT_EQ(ui.messages().last(), c.said);
        EXPECT_TRUE(printers.prints.isEmpty());
        const quint32 h = saleHeader(number);
        EXPECT_EQ(amount("factuur", h, "fcexc"), dec("20000"));
        EXPECT_EQ(amount("factuur", h, "fcinc"), dec("24200"));
        EXPECT_EQ(amount("verkoop", records("verkoop"), "arteuros"), dec("20000"));
    }
    ctx->ui().setLanguage(app::Language::Dutch);
}

TEST_F(Fcnw, AnInvoiceWithoutItsCarSaysSoAndChangesNothing)
{
    // Both a change and a reprint need the car that carries the invoice number. When there is
    // none, each must stop with the message before anything is printed.
    for (const char *mode : {"edit", "print"}) {
        SCOPED_TRACE(mode);
        reopenForInvoice(20250041);
        printers.prints.clear();
        newcars::runFcnw(*ctx, QString::fromLatin1(mode), printers, card);
        EXPECT_TRUE(ui.messages().contains(QStringLiteral(
                "de wagen met factuurnummer 20250041 is niet gevonden in de database")));
        EXPECT_TRUE(printers.prints.isEmpty());
    }
}

// The sale driver of the run, on the fixture's printers and card reader.
class FixtureDriver : public newcars::NewCarSaleDriver
{
public:
    FixtureDriver(newcars::InvoicePrinters &printers, customers::IdCardReader &card)
        : m_printers(printers)
        , m_card(card)
    {}
    // Passes the call on to runFcnw with the two devices that the interface itself does not hand
    // over.
    void fcnw(app::RunContext &ctx, const QString &mode) override
    {
        newcars::runFcnw(ctx, mode, m_printers, m_card);
    }

private:
    // The driver owns neither object, so both must outlive it.
    newcars::InvoicePrinters &m_printers;
    customers::IdCardReader &m_card;
};

TEST_F(Fcnw, AfterEachFlowTheListStartsOnTheUnsoldCarsWithAnEmptySearch)
{
    // A sale started from the list reaches runFcnw through this service, so the driver has to be
    // in place before the first flow.
    ctx->services.newCarSaleDriver = std::make_shared<FixtureDriver>(printers, card);
    addCar({{"merk", "Skoda Fabia"}, {"chassis", "tmbzzz6j000000002"}, {"catprijs", dec("15000")}});
    addCar({{"merk", "Opel Astra"}, {"factnr", dec("20240001")}}); // sold
    struct Case
    {
        const char *name;
        const char *action;
        // The user's part in the flow, queued just before the action is triggered.
        std::function<void()> script;
        QStringList shown; // the makes listed after the flow
    };
    // The Opel has an invoice number, so it does not belong to the unsold cars.
    const QStringList both{"Skoda Octavia", "Skoda Fabia"};
    // The cases share one stock and their order matters: the booked sale comes last because it
    // takes the Octavia off the list.
    const Case cases[] = {
            {"an offer", "offerte", [this] { press("Cancel"); }, both},
            {"an order", "bestelbon", [this] { press("Cancel"); }, both},
            {"a sale left with Escape",
             "verkoop",
             [this] {
                 scriptBuyer();
                 scriptSaleForm("0", "escape");
             },
             both},
            {"a booked sale",
             "verkoop",
             [this] {
                 scriptBuyer();
                 scriptSaleForm("0", "opslaan");
             },
             {"Skoda Fabia"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ctx->workAreas().select(app::slot::gvdwagen);
        newcars::CarList list(*ctx);
        list.chooseOption("veld", int(newcars::CarSearch::Unsold));
        // The search narrows the list to the Octavia. Row 0 is then certain to be that car, and
        // the return to the full list after the flow can be seen.
        list.editBox("zoektekst", QStringLiteral("octavia"));
        list.press("zoek");
        ASSERT_EQ(list.rowCount(), 1);
        c.script();
        list.trigger(0, QString::fromLatin1(c.action));
        expectOnScript();
        EXPECT_EQ(list.boxText("zoektekst"), QString());
        EXPECT_EQ(list.boxChoice("veld"), int(newcars::CarSearch::Unsold));
        // The makes are gathered row by row from column 0, so the check covers the order of the
        // cars as well as their number.
        QStringList makes;
        for (int r = 0; r < list.rowCount(); ++r)
            makes << list.cell(r, 0);
        EXPECT_EQ(makes, c.shown);
    }
}

} // namespace
