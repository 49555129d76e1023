// The commission sale of a consigned car: the unpaid sale invoice to the buyer, the commission
// invoice to the owner with its ten lines, and what a cancel at each step leaves.

#include "usedcarflows/selling/commissioninvoice.h"
#include "usedcarflows/selling/fcokkcon.h"
#include "usedcarflows/selling/salesteps.h"
#include "usedcars_selling_fixture.h"

#include <QDir>

namespace {

using namespace sellingtest;

class CommissionSale : public SellingFixture
{
protected:
    // Runs the whole sale in one call. The answers for the screens must be queued beforehand, in
    // the order in which the screens open.
    void run() { usedcars::runCommissionSale(*ctx, card); }
};

TEST_F(CommissionSale, SellsTheCarUnpaidAndMakesTheCommissionInvoice)
{
    // Queues the answers for the complete path: choosing the buyer, saving the sale form, choosing
    // the owner, and closing the stock list that comes back at the end.
    scriptBuyer();
    scriptSaleForm("opslaan");
    scriptOwner("Claes Eigenaar");
    scriptStockListClosed();
    run();
    expectOnScript();
    // Compares the forms in the order they were opened, so a skipped, repeated or swapped step
    // fails even if the tables end up right.
    EXPECT_EQ(host.shown,
              QStringList({"fcadd2",
                           "klantenzoek",
                           "klantedit3",
                           "okkverk",
                           "fcadd3c",
                           "klantedit2",
                           "okklijst1"}));
    const QDate today = QDate::currentDate();
    const QString day = today.toString(u"dd/MM/yyyy");

    // The sale invoice: the buyer, the car, the used-car type, not paid, totals from the price.
    const quint32 saleHeader = 2;
    // The fixture starts with one invoice header, so the sale is the second record and the
    // commission invoice the third.
    EXPECT_EQ(value("factuur", saleHeader, "factnr").toDecimal(), Decimal::fromInt(sale));
    EXPECT_EQ(text("factuur", saleHeader, "klantnaam"), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(text("factuur", saleHeader, "plaats"), QStringLiteral("9000 Gent"));
    EXPECT_EQ(text("factuur", saleHeader, "chassisnr"), QStringLiteral("W0L0AHL3555555555"));
    EXPECT_EQ(text("factuur", saleHeader, "type"), QStringLiteral("okkazbtw"));
    EXPECT_FALSE(value("factuur", saleHeader, "betaald").toBool());
    EXPECT_EQ(value("factuur", saleHeader, "fckm").toDecimal(), dec("85000"));
    // The price is 12100 with VAT; at 21% that is 10000 without VAT and 2100 of VAT.
    EXPECT_EQ(value("factuur", saleHeader, "fcinc").toDecimal(), dec("12100"));
    EXPECT_EQ(value("factuur", saleHeader, "fcexc").toDecimal(), dec("10000"));
    EXPECT_EQ(value("factuur", saleHeader, "fcbtw").toDecimal(), dec("2100"));
    EXPECT_TRUE(printers.prints.isEmpty()) << "Opslaan prints nothing";

    // The car left the stock; the buyer's vehicle is this car now.
    EXPECT_EQ(value("okkazie", car, "factnr").toDecimal(), Decimal::fromInt(sale));
    EXPECT_EQ(value("okkazie", car, "factdat").toDate(), today);
    EXPECT_EQ(text("okkazie", car, "chassis"), QStringLiteral("W0L0AHL3555555555"));
    EXPECT_EQ(text("okkazie", car, "klantnaam"), QStringLiteral("Jan Peeters"));
    EXPECT_TRUE(value("okkazie", car, "okkgar").toBool());
    EXPECT_EQ(value("okkazie", other, "factnr").toDecimal(), Decimal());
    EXPECT_EQ(text("klanten", buyer, "merk"), QStringLiteral("Opel Astra"));
    EXPECT_EQ(text("klanten", buyer, "kleur"), QStringLiteral("Grijs"));
    EXPECT_EQ(value("klanten", buyer, "automerk").toText(), QStringLiteral("Opel"));
    EXPECT_EQ(value("klanten", buyer, "okkverkdat").toDate(), today);
    EXPECT_EQ(text("klanten", buyer, "nummerpl"), QStringLiteral("1ABC123"));

    // The sale line, then the commission's ten lines.
    ASSERT_EQ(records("verkoop"), 11u);
    EXPECT_EQ(text("verkoop", 1, "beschrijf"), QStringLiteral("okkazie op ") + day);
    // Saving leaves the line's amount at zero; it is filled in when the invoice is printed, as the
    // test of the copies shows.
    EXPECT_EQ(value("verkoop", 1, "arteuros").toDecimal(), Decimal());
    // Records 2 to 11 of the sale lines, blanks included. The first ends in a blank, and the price
    // stands directly against "euro".
    const QStringList expected{"Commissie op Verkoop / Consignatievoertuig ",
                               "Koper van het voertuig:",
                               "    Jan Peeters",
                               "    Kerkstraat 1",
                               "    9000 Gent",
                               "Consignatie-voertuig-gegevens",
                               "    Merk: Opel Astra",
                               "    1ste Inschrijving: 14/03/2019",
                               "    Chassisnummer: W0L0AHL3555555555",
                               "Verkoopprijs van de wagen:12100euro"};
    for (int i = 0; i < expected.size(); ++i) {
        // Record 1 is the sale line, so text i is in record i + 2.
        const quint32 r = quint32(i + 2);
        EXPECT_EQ(value("verkoop", r, "factnr").toDecimal(), Decimal::fromInt(sale + 1));
        EXPECT_EQ(value("verkoop", r, "beschrijf").toText(), expected[i]) << i;
        // The first line carries the quantity 1 and the rate of 21%. The other nine are text, with
        // zero for both, so they add nothing to the invoice.
        EXPECT_EQ(value("verkoop", r, "aantal").toDecimal(), Decimal::fromInt(i == 0 ? 1 : 0));
        EXPECT_EQ(value("verkoop", r, "artbtw").toDecimal(), i == 0 ? dec("21") : Decimal());
    }

    // The commission invoice to the new owner, opened in the editor.
    ASSERT_EQ(records("factuur"), 3u);
    EXPECT_EQ(value("factuur", 3, "factnr").toDecimal(), Decimal::fromInt(sale + 1));
    EXPECT_EQ(text("factuur", 3, "klantnaam"), QStringLiteral("Claes Eigenaar"));
    EXPECT_EQ(text("factuur", 3, "type"), QString());
    EXPECT_EQ(text("factuur", 3, "betaald"), QStringLiteral("F"));
    EXPECT_EQ(value("factuur", 3, "btwvoet").toDecimal(), dec("21"));
    // The editor was opened once, on the commission invoice, whose number is the sale's plus one.
    EXPECT_EQ(editorFake.edited, QList<qint64>{sale + 1});

    // Back at the stock list's tables.
    store::WorkAreas &areas = ctx->workAreas();
    // The sale uses the table slots for its own purposes, so it has to put the configuration table
    // back and close the invoice headers before the stock list goes on.
    EXPECT_EQ(areas.area(app::slot::fcvar).alias(), QStringLiteral("fcvar"));
    EXPECT_FALSE(areas.area(app::slot::header).isOpen());
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("program fcokkcon")));
}

TEST_F(CommissionSale, EscapeOnTheSaleFormLeavesTheCarInStock)
{
    scriptBuyer();
    // Leaves the form after the buyer is chosen and the invoice header is made, but before
    // anything is sold.
    host.form([](FormModel &f) { f.escape(); });
    scriptStockListClosed();
    run();
    expectOnScript();
    EXPECT_EQ(value("okkazie", car, "factnr").toDecimal(), Decimal());
    // What was written before the form stays: the empty header, the stamps and the presets.
    ASSERT_EQ(records("factuur"), 2u);
    EXPECT_EQ(text("factuur", 2, "type"), QString());
    EXPECT_EQ(records("verkoop"), 0u);
    EXPECT_EQ(value("klanten", buyer, "okkverkdat").toDate(), QDate::currentDate());
    EXPECT_EQ(value("okkazie", car, "levdatum").toDate(), QDate::currentDate());
    EXPECT_TRUE(editorFake.edited.isEmpty());
}

TEST_F(CommissionSale, ACancelledCommissionDialogLeavesTheCompletedSale)
{
    scriptBuyer();
    scriptSaleForm("opslaan");
    // Cancels the dialog that asks for the owner, by which time the sale has been saved.
    press("Cancel");
    scriptStockListClosed();
    run();
    expectOnScript();
    // The sale's header and its one line are there, and no commission was added to either table.
    EXPECT_EQ(records("factuur"), 2u);
    EXPECT_EQ(records("verkoop"), 1u);
    EXPECT_EQ(value("okkazie", car, "factnr").toDecimal(), Decimal::fromInt(sale));
}

TEST_F(CommissionSale, ATakenCommissionNumberStopsBeforeTheCommissionInvoice)
{
    // The sale under a number below the last invoice, whose next number is taken.
    addInvoice(sale + 1);
    // Puts the header table back on its first record before the run starts.
    headers().go(1);
    // The commission takes the sale's number plus one, so a sale under sale - 2 asks for sale - 1,
    // which is already in use.
    scriptBuyer(QString::number(sale - 2));
    scriptSaleForm("opslaan");
    scriptOwner("Claes Eigenaar");
    scriptStockListClosed();
    run();
    expectOnScript();
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("De factuur bestaat reeds!")));
    // The sale itself goes through under the typed number; the check on the commission number
    // comes after it.
    EXPECT_EQ(value("factuur", 3, "factnr").toDecimal(), Decimal::fromInt(sale - 2));
    // The fixture's header, the one added above and the sale: no header was made for the
    // commission.
    EXPECT_EQ(records("factuur"), 3u);
    EXPECT_EQ(records("verkoop"), 1u);
    EXPECT_TRUE(editorFake.edited.isEmpty());
}

TEST_F(CommissionSale, AnOwnerWithoutVatGetsAZeroRateAndTheStandardRateOnTheCommissionLine)
{
    add("2DEF456", {{"klantnaam", "Vrijgesteld BV"}, {"model", "1"}, {"diesel", true}});
    // Adding the owner moved the customer table to the new record, so it is set back to the buyer
    // before the run.
    klanten().go(buyer);
    scriptBuyer();
    scriptSaleForm("opslaan");
    // Finds the owner by the start of the name, takes the first row of the list and goes on.
    startDialog({{"zklant", "Vrijgesteld"}});
    host.list([](ListModel &l) { l.click(0); });
    press("volgende");
    scriptStockListClosed();
    run();
    expectOnScript();
    // The header follows the owner and has a rate of 0, while the commission line below keeps the
    // 21% of the configuration.
    EXPECT_EQ(value("factuur", 3, "btwvoet").toDecimal(), Decimal());
    EXPECT_EQ(value("factuur", 3, "betveld").toText(), QStringLiteral("1"));
    EXPECT_EQ(text("factuur", 3, "self"), QStringLiteral("D"));
    EXPECT_EQ(value("verkoop", 2, "artbtw").toDecimal(), dec("21"));
}

TEST_F(CommissionSale, CopiesGoToTheArchiveAndThePaperPrinter)
{
    // One way of printing: the settings that choose the layout, the prints expected in order, and
    // the kind of device selected last.
    struct Case
    {
        const char *eserver;
        bool french;
        bool pdfOnly;
        QStringList prints;
        printing::OutputDevice::Kind device;
    };
    // Two copies are asked for in each case. On paper an archive print comes first, then the two
    // copies, with an eject between them except in the first layout. With PDF only there is one
    // print and no archive copy, although the number typed is still 2.
    const Case cases[] = {
            {"00",
             false,
             false,
             {"okkarchive", "rptocc", "rptocc"},
             printing::OutputDevice::Kind::Paper},
            {"01",
             false,
             false,
             {"okkarchive", "printocc", "eject", "printocc"},
             printing::OutputDevice::Kind::Paper},
            {"00",
             true,
             false,
             {"okkarchive", "rptocf", "eject", "rptocf"},
             printing::OutputDevice::Kind::Paper},
            {"00", false, true, {"rptocc"}, printing::OutputDevice::Kind::Pdf},
    };
    for (const Case &c : cases) {
        // Names the case in failure messages, since the cases share the checks below.
        SCOPED_TRACE(c.eserver + std::string(c.french ? " french" : "")
                     + (c.pdfOnly ? " pdf only" : ""));
        configure([&](config::FcVar &fc) {
            fc.btwvoet = dec("21");
            fc.fconscrfrm = true;
            fc.eserver = QString::fromLatin1(c.eserver);
            fc.fcdepannag = c.pdfOnly;
            fc.printnaam = QStringLiteral("Werkplaats");
        });
        // Changes the current customer record, which has to be the buyer; the end of the loop puts
        // the table back on it for the next pass.
        EXPECT_TRUE(klanten().replace(u"frans", c.french).ok());
        // The fakes keep adding to their lists, so the results of the previous case must go first.
        printers.prints.clear();
        printers.devices.clear();
        output.selected.clear();
        scriptBuyer();
        host.form([](FormModel &f) {
            // Types the number of copies and leaves the field, so that the form takes it in before
            // the print button is pressed.
            EXPECT_TRUE(f.leave("printnum", "2"));
            f.press("print");
        });
        press("Cancel");
        scriptStockListClosed();
        ctx->workAreas().use(app::slot::okkazie, QStringLiteral("okkazie"));
        ctx->workAreas().area(app::slot::okkazie).go(car);
        // The previous pass sold this car. Setting its invoice number to zero returns it to stock,
        // so that it can be sold again.
        EXPECT_TRUE(ctx->workAreas().area(app::slot::okkazie).replace(u"factnr", Decimal()).ok());
        run();
        expectOnScript();
        EXPECT_EQ(printers.prints, c.prints);
        // last() may not be called on an empty list, so the test stops here when no device was
        // selected.
        ASSERT_FALSE(output.selected.isEmpty());
        const printing::OutputDevice device = output.selected.last();
        EXPECT_EQ(device.kind, c.device);
        if (c.pdfOnly) {
            EXPECT_TRUE(device.showPdf);
            // Both paths are normalised, so doubled or redundant separators do not count as a
            // difference.
            EXPECT_EQ(QDir::cleanPath(device.pdfFile),
                      QDir::cleanPath(dir.filePath(
                              QStringLiteral("facturen/factuur%1.pdf").arg(ctx->vars.zoekfc))));
        } else {
            EXPECT_EQ(device.printer, QStringLiteral("Werkplaats"));
        }
        // The sale line carries the net amount the last print left.
        const quint32 lines = records("verkoop");
        EXPECT_EQ(value("verkoop", lines, "arteuros").toDecimal(), dec("8000"));
        // Back to the fixture's tables for the next case.
        ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten"));
        ctx->workAreas().area(app::slot::klanten).go(buyer);
        ctx->workAreas().use(app::slot::header, QStringLiteral("factuur"));
        ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar"));
    }
}

TEST_F(CommissionSale, AWarrantyRecordIsMadeAndItsFormShown)
{
    configure([](config::FcVar &fc) {
        fc.btwvoet = dec("21");
        fc.fconscrfrm = true;
        // Makes 22 characters with a single "1" in the last place, so the first two are "00" as in
        // the plain paper case above.
        fc.eserver = QString(21, u'0') + u'1';
        fc.fcnaam = QStringLiteral("vinterholm garage"); // shown here for every garage
    });
    scriptBuyer();
    scriptSaleForm("opslaan");
    // The warranty form comes between the sale form and the owner dialog, so its answer is queued
    // in that place.
    host.form([](FormModel &f) {
        EXPECT_EQ(f.title(), QStringLiteral("Form1"));
        f.press("print");
    });
    press("Cancel");
    scriptStockListClosed();
    run();
    expectOnScript();
    const QDate today = QDate::currentDate();
    ASSERT_EQ(records("garantie"), 1u);
    EXPECT_EQ(value("garantie", 1, "factnr").toDecimal(), Decimal::fromInt(sale));
    EXPECT_EQ(value("garantie", 1, "datond1").toDate(), today);
    // The term is counted as 365 days, not as a calendar year: from 1 January 2024 it ends on 31
    // December 2024, because of the leap day.
    EXPECT_EQ(value("garantie", 1, "datond2").toDate(), today.addDays(365));
    EXPECT_EQ(value("garantie", 1, "kmond1").toDecimal(), dec("85000"));
    // The upper limit is 15000 km above the 85000 km on the sale.
    EXPECT_EQ(value("garantie", 1, "kmond2").toDecimal(), dec("100000"));
}

TEST_F(CommissionSale, WithoutTheFormSwitchTheTextEditorEditsTheCommissionInvoice)
{
    configure([](config::FcVar &fc) {
        fc.btwvoet = dec("21");
        // With this switch off, the text screen is used in place of the editor that the other
        // tests record.
        fc.fconscrfrm = false;
    });
    scriptBuyer();
    scriptSaleForm("opslaan");
    scriptOwner("Claes Eigenaar");
    scriptStockListClosed();
    // The text screen takes its keys from the scripted screen, not from the form host, so this
    // answer is queued separately.
    ui.answerField({}, app::Key::Escape); // leaves the code field of the stored document
    run();
    expectOnScript();
    EXPECT_TRUE(editorFake.edited.isEmpty());
    bool editorShown = false;
    // Looks through every screen opened during the run, because the editor need not be the first
    // or the last of them.
    for (const app::ScriptedUi::Shown &shown : ui.log(app::ScriptedUi::Shown::Kind::ScreenOpened))
        editorShown = editorShown || shown.title == QStringLiteral("fconscr");
    EXPECT_TRUE(editorShown);
    EXPECT_EQ(records("verkoop"), 11u) << "leaving the editor keeps the ten lines";
}

TEST(CommissionLines, PriceInWholeEuros)
{
    // Halves round up, so 949.50 gives 950. The amount has room for six digits: 999999.49 rounds
    // down and still fits, while 999999.50 becomes 1000000 and is shown as six asterisks.
    const std::pair<const char *, const char *> cases[] = {
            {"950", "950"},
            {"949.50", "950"},
            {"0", "0"},
            {"999999.49", "999999"},
            {"999999.50", "******"},
            {"1250000", "******"},
    };
    for (const auto &[price, text] : cases)
        EXPECT_EQ(usedcars::wholeEuros(dec(price)), QString::fromLatin1(text)) << price;
}

TEST(CommissionLines, MakeToItsFirstBlank)
{
    // The blank is part of the result, and a make without one gets it added. A text of 32
    // characters without a blank gives an empty result instead.
    EXPECT_EQ(usedcars::makeToFirstBlank(QStringLiteral("Opel Astra")), QStringLiteral("Opel "));
    EXPECT_EQ(usedcars::makeToFirstBlank(QStringLiteral("Opel")), QStringLiteral("Opel "));
    EXPECT_EQ(usedcars::makeToFirstBlank(QString(32, u'X')), QString());
}

TEST(CommissionLines, ACarWithoutRegistrationDateEndsLineEightEmpty)
{
    // Sets nothing but the price, so the registration date is null and the texts are empty.
    usedcars::SaleSummary sale;
    sale.price = dec("950");
    const QList<usedcars::CommissionLine> lines = usedcars::commissionLines(sale, dec("21"));
    ASSERT_EQ(lines.size(), 10);
    // A missing date leaves nothing after the label, not the empty date with slashes that the
    // yearly balance prints. The number of lines stays ten, so the price is still the last one.
    EXPECT_EQ(lines[7].beschrijf, QStringLiteral("    1ste Inschrijving: "));
    EXPECT_EQ(lines[9].beschrijf, QStringLiteral("Verkoopprijs van de wagen:950euro"));
}

} // namespace
