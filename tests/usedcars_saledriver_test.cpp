// The used-car sale driver: a new sale from the stock or in general mode, a stored sale shown
// again on its sale form, and one more printed copy.

#include "usedcarflows/selling/fcokk.h"
#include "usedcarflows/stock/stocklist.h"
#include "usedcarflows/usedcarflows.h"
#include "usedcars/usedcarentries.h"
#include "usedcars_selling_fixture.h"

#include <QDir>

namespace {

using namespace sellingtest;

// Each test queues the screens it expects with host.form and host.list before it calls run(),
// because runSale works through them while it is running. What the sale did is then read from the
// tables, from the order of names in host.shown and from the recorded prints. The stored-sale
// tests call storedSale() first, since edit and print start from an invoice that is already there.
class SaleDriver : public SellingFixture
{
protected:
    // The default is a single blank, which parseSaleMode takes as a new sale. The tests pass
    // "EDIT" as well as "edit", so the case of the word must not matter.
    void run(const char *mode = " ")
    {
        usedcars::runSale(*ctx, usedcars::parseSaleMode(QString::fromLatin1(mode)), card);
    }

    // The sale form, with the number of copies typed, left with the button.
    void scriptSaleForm(const char *copies, const char *button)
    {
        // The two pointers are captured by value because the script runs later, inside run(), when
        // this helper has returned. Callers pass string literals, so the pointers are still valid
        // then.
        host.form([copies, button](FormModel &f) {
            EXPECT_TRUE(f.leave("printnum", QString::fromLatin1(copies)));
            f.press(button);
        });
    }

    // A stored sale of the car, as the list's edit and reprint find it: the header current in
    // slot 1, the buyer in slot 2.
    void storedSale(qint64 number)
    {
        // A failed ASSERT in here leaves just this helper, not the test that called it, so later
        // failures in the same test may only be the result of the first one.
        store::WorkAreas &areas = ctx->workAreas();
        cars().go(car);
        // This number ties the car to its invoice. Setting it back to zero is how other tests make
        // the car of a sale impossible to find.
        ASSERT_TRUE(cars().replace(u"factnr", Decimal::fromInt(number)).ok());
        ASSERT_TRUE(cars().replace(u"factdat", QDate(2026, 11, 2)).ok());
        addInvoice(number);
        ASSERT_TRUE(headers().replace(u"nummerpl", QStringLiteral("1ABC123")).ok());
        ASSERT_TRUE(headers().replace(u"type", QStringLiteral("okkazbtw")).ok());
        ASSERT_TRUE(headers().replace(u"factdatum", QDate(2026, 11, 2)).ok());
        ASSERT_TRUE(areas.use(app::slot::lines, QStringLiteral("verkoop")).ok());
        klanten().go(buyer);
        // Edit and print get no number as an argument; they look the sale up by zoekfc.
        ctx->vars.zoekfc = number;
        // Selected last, so that the header is the current area when the driver starts, whatever
        // the steps above had selected.
        areas.select(app::slot::header);
    }
};

TEST_F(SaleDriver, ANewSaleSellsTheCarPaidAndShowsTheStockListAgain)
{
    scriptBuyer();
    scriptSaleForm("0", "opslaan");
    scriptStockListClosed();
    run();
    expectOnScript();
    // The order matters: the buyer is found and edited before the sale form opens, and the stock
    // list comes after the sale is saved.
    EXPECT_EQ(host.shown,
              QStringList({"fcadd2", "klantenzoek", "klantedit3", "okkverk", "okklijst1"}));
    // The tables already hold one header, so the one the sale adds is record 2.
    const quint32 header = 2;
    EXPECT_EQ(value("factuur", header, "factnr").toDecimal(), Decimal::fromInt(sale));
    EXPECT_TRUE(value("factuur", header, "betaald").toBool());
    EXPECT_EQ(text("factuur", header, "type"), QStringLiteral("okkazbtw"));
    // The amount without VAT: 10000 plus 21% is 12100, the total that the edit test below reads
    // from fcinc for the same car.
    EXPECT_EQ(value("factuur", header, "fcexc").toDecimal(), dec("10000"));
    EXPECT_EQ(value("okkazie", car, "factnr").toDecimal(), Decimal::fromInt(sale));
    // A default Decimal is zero, so the sale must leave no amount in this field of the car.
    EXPECT_EQ(value("okkazie", car, "aankaank").toDecimal(), Decimal());
    EXPECT_EQ(records("verkoop"), 1u);
    // Saved without copies: the archive copy all the same, no paper.
    EXPECT_EQ(printers.prints, QStringList{"okkarchive"});
}

TEST_F(SaleDriver, TheSoldCarBecomesTheBuyersVehicle)
{
    cars().go(car);
    // These four are filled in on the car before the sale, because the sale copies them to the
    // buyer. The make, chassis number, first use and colour compared below are not set here.
    for (const auto &[field, value] :
         std::initializer_list<std::pair<const char16_t *, store::Value>>{
                 {u"bivlaatst", QDate(2025, 6, 30)},
                 {u"brandstof", QStringLiteral("D")},
                 {u"cilinder", QStringLiteral("1598")},
                 {u"motornr", QStringLiteral("Z16XER")}})
        ASSERT_TRUE(cars().replace(field, value).ok());
    scriptBuyer();
    scriptSaleForm("0", "opslaan");
    scriptStockListClosed();
    run();
    expectOnScript();
    struct Copied
    {
        const char *field;
        store::Value value;
    };
    const Copied copied[] = {
            {"merk", QStringLiteral("Opel Astra")},
            {"chassisnr", QStringLiteral("W0L0AHL3555555555")},
            {"ingebruik", QDate(2019, 3, 14)},
            {"bivlaatst", QDate(2025, 6, 30)},
            {"brandstof", QStringLiteral("D")},
            {"cilinder", QStringLiteral("1598")},
            {"motornr", QStringLiteral("Z16XER")},
            {"kleur", QStringLiteral("Grijs")},
    };
    // The buyer's record has the same field names as the car's, except for what the table above
    // leaves out, so one name serves for the lookup and for the trace.
    for (const Copied &c : copied) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(value("klanten", buyer, QString::fromLatin1(c.field)), c.value);
    }
}

TEST_F(SaleDriver, ASaleFromTheStockListLeavesOnlyTheNewListOpen)
{
    // Lists whose script step is still running: a list opened while another is up nests.
    int listsUp = 0;
    // Holds how many lists were up at the moment each list opened, noted before the list counts
    // itself. A second list opened from within the first would add 1 here instead of 0.
    QList<int> upWhenShown;
    host.list([&](ListModel &l) {
        upWhenShown << listsUp;
        ++listsUp;
        auto &list = static_cast<usedcars::StockList &>(l);
        int row = 0;
        // If the car is not listed, row ends equal to rowCount and the assert below stops the
        // script before trigger gets a row that does not exist.
        while (row < list.rowCount() && list.recnoAt(row) != car)
            ++row;
        ASSERT_LT(row, list.rowCount());
        // The count goes down only after trigger returns, so a list shown during the call would
        // still see this one as up.
        list.trigger(row, QStringLiteral("verkoop"));
        --listsUp;
    });
    scriptBuyer();
    scriptSaleForm("0", "opslaan");
    host.list([&](ListModel &l) {
        upWhenShown << listsUp;
        l.escape();
    });
    // The sale starts from the list here and not through run(), so a driver has to be in place in
    // the services.
    ctx->services.saleDriver = std::make_shared<usedcars::TradeSaleDriver>();
    usedcars::okklijst1(*ctx);
    expectOnScript();
    EXPECT_EQ(
            host.shown,
            QStringList(
                    {"okklijst1", "fcadd2", "klantenzoek", "klantedit3", "okkverk", "okklijst1"}));
    EXPECT_EQ(upWhenShown, QList<int>({0, 0})) << "the old list is gone before the new one";
    EXPECT_EQ(value("okkazie", car, "factnr").toDecimal(), Decimal::fromInt(sale));
}

// Three copies are asked for in each case. With "01" that gives printocc three times with an eject
// between copies but none after the last; with "00" it gives rptocc without ejects. The PDF-only
// case makes one rptocc and no separate archive copy, whatever the count.
TEST_F(SaleDriver, CopiesArchiveOnceThenPrintOnPaperOrAsTheShownPdf)
{
    struct Case
    {
        const char *eserver;
        bool pdfOnly;
        QStringList prints;
    };
    const Case cases[] = {
            {"01", false, {"okkarchive", "printocc", "eject", "printocc", "eject", "printocc"}},
            {"00", false, {"okkarchive", "rptocc", "rptocc", "rptocc"}},
            {"00", true, {"rptocc"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.eserver) + (c.pdfOnly ? " pdf only" : ""));
        configure([&](config::FcVar &fc) {
            fc.btwvoet = dec("21");
            fc.eserver = QString::fromLatin1(c.eserver);
            fc.fcdepannag = c.pdfOnly;
        });
        // The fakes keep adding to their lists, so without clearing them the second case would
        // still hold the prints of the first.
        printers.prints.clear();
        printers.finished = 0;
        output.selected.clear();
        cars().go(car);
        // The previous round sold this car. A zero invoice number puts it back in stock for the
        // next sale.
        ASSERT_TRUE(cars().replace(u"factnr", Decimal()).ok());
        scriptBuyer();
        scriptSaleForm("3", "print");
        scriptStockListClosed();
        run();
        expectOnScript();
        EXPECT_EQ(printers.prints, c.prints);
        EXPECT_EQ(printers.finished, 1) << "the copies are one print job";
        ASSERT_FALSE(output.selected.isEmpty());
        // The last device chosen is the one for the copies. Other choices may come before it, so
        // their number is not tested.
        const printing::OutputDevice device = output.selected.last();
        if (c.pdfOnly) {
            EXPECT_EQ(device.kind, printing::OutputDevice::Kind::Pdf);
            // The new sale is dated today, so its PDF belongs in the folder of the current year,
            // under the number the sale left in zoekfc.
            const QString year = QString::number(QDate::currentDate().year());
            EXPECT_EQ(QDir::cleanPath(device.pdfFile),
                      QDir::cleanPath(dir.filePath(QStringLiteral("facturen/%1/factuur%2.pdf")
                                                           .arg(year)
                                                           .arg(ctx->vars.zoekfc))));
            EXPECT_TRUE(device.showPdf);
        } else {
            EXPECT_EQ(device.kind, printing::OutputDevice::Kind::Default);
        }
        // Opens the tables in their slots again, with the buyer current and the stock selected, so
        // that the next round starts like the first.
        store::WorkAreas &areas = ctx->workAreas();
        areas.use(app::slot::klanten, QStringLiteral("klanten"));
        areas.area(app::slot::klanten).go(buyer);
        areas.use(app::slot::header, QStringLiteral("factuur"));
        areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
        areas.use(app::slot::okkazie, QStringLiteral("okkazie"));
        areas.select(app::slot::okkazie);
    }
}

TEST_F(SaleDriver, InGeneralModeTheCarIsMadeOnTheSaleFormAndNoListFollows)
{
    // Switching autobeh off is what puts the sale in general mode. No stock list is scripted, as
    // none may open.
    configure([](config::FcVar &fc) {
        fc.autobeh = false;
        fc.btwvoet = dec("21");
    });
    scriptBuyer();
    host.form([](FormModel &f) {
        EXPECT_TRUE(f.leave("catprijs", "5000")); // a car made here has no price yet
        EXPECT_TRUE(f.leave("printnum", "0"));
        f.press("opslaan");
    });
    run();
    expectOnScript();
    // The stock has two cars beforehand; the third record is the one made on the sale form.
    ASSERT_EQ(records("okkazie"), 3u);
    EXPECT_EQ(value("okkazie", 3, "factnr").toDecimal(), Decimal::fromInt(sale));
    EXPECT_EQ(value("okkazie", 3, "okkverkdat").toDate(), QDate::currentDate());
    EXPECT_EQ(value("okkazie", car, "factnr").toDecimal(), Decimal()) << "the stock stays";
    EXPECT_FALSE(host.shown.contains(QStringLiteral("okklijst1")));
}

TEST_F(SaleDriver, TheWarrantyFormIsSkippedForOneFirmButTheRecordMade)
{
    configure([](config::FcVar &fc) {
        fc.btwvoet = dec("21");
        // Twenty-one zeros and then a 1 put the mark at position 22, counted from 1.
        fc.eserver = QString(21, u'0') + u'1';
        fc.fcnaam = QStringLiteral("Garage Vinterholm");
    });
    scriptBuyer();
    scriptSaleForm("0", "opslaan");
    scriptStockListClosed();
    run();
    expectOnScript();
    EXPECT_FALSE(host.shown.contains(QStringLiteral("Form1")));
    ASSERT_EQ(records("garantie"), 1u);
    // No script types this figure, so the record gets it without the form.
    EXPECT_EQ(value("garantie", 1, "kmond2").toDecimal(), dec("100000"));
}

TEST_F(SaleDriver, EditShowsTheSaleAgainAndEscapeOnlyArchivesIt)
{
    storedSale(20260030);
    host.form([](FormModel &f) { f.escape(); });
    run("EDIT");
    expectOnScript();
    EXPECT_EQ(printers.prints, QStringList{"okkarchive"});
    // The header takes the chassis number in small letters, though the car has it in capitals. It
    // is written even when the form is left with escape.
    EXPECT_EQ(text("factuur", 2, "chassisnr"), QStringLiteral("w0l0ahl3555555555"));
    EXPECT_EQ(value("factuur", 2, "fcinc").toDecimal(), dec("12100"));
    // The date is the one storedSale gave the invoice, not the day of the edit.
    EXPECT_EQ(value("klanten", buyer, "okkverkdat").toDate(), QDate(2026, 11, 2));
    EXPECT_EQ(records("verkoop"), 0u) << "no sale line is added";
    // The caller's tables stay open.
    EXPECT_TRUE(ctx->workAreas().area(app::slot::header).isOpen());
}

TEST_F(SaleDriver, EditGoesOnWhenTheBuyersPlateIsGone)
{
    struct Case
    {
        const char *name;
        // What happened to the customer since the sale; it runs on the klanten area with the buyer
        // current.
        std::function<void(store::WorkArea &)> since;
    };
    const Case cases[] = {
            {"the placeholder plate replaced",
             [](store::WorkArea &k) {
                 ASSERT_TRUE(k.replace(u"nummerpl", QStringLiteral("2XYZ987")).ok());
             }},
            {"the customer deleted",
             [](store::WorkArea &k) { ASSERT_TRUE(k.deleteRecord().ok()); }},
    };
    // With deleted records hidden, the seek below cannot find the deleted customer, which the
    // second case depends on.
    ctx->setHideDeleted(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        storedSale(20260030);
        klanten().go(buyer);
        // Undoes the case before it: the record is recalled, gets the header's plate back and
        // loses its sale date, so both cases start from the same buyer.
        ASSERT_TRUE(klanten().recall().ok());
        ASSERT_TRUE(klanten().replace(u"nummerpl", QStringLiteral("1ABC123")).ok());
        ASSERT_TRUE(klanten().replace(u"okkverkdat", QDate()).ok());
        c.since(klanten());
        // The list positions the customers on the header's plate, as the invoice list does.
        ASSERT_TRUE(klanten().setOrder(QStringLiteral("nummerpl")).ok());
        // The seek has to fail, so that the edit starts with no customer found for the plate.
        ASSERT_FALSE(klanten().seek(QStringLiteral("1ABC123")));
        ctx->workAreas().select(app::slot::header);
        printers.prints.clear();
        // Messages pile up over the cases, so the count before the run is compared, not an empty
        // list.
        const qsizetype before = ui.messages().size();
        host.form([](FormModel &f) { f.escape(); });
        run("edit");
        expectOnScript();
        EXPECT_EQ(ui.messages().size(), before) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(printers.prints, QStringList{"okkarchive"}) << "the sale form was shown";
        EXPECT_EQ(value("klanten", buyer, "okkverkdat").toDate(), QDate()) << "nobody stamped";
        klanten().setOrder(QString());
    }
}

TEST_F(SaleDriver, PrintGivesOneMoreCopyOnThePaperPrinter)
{
    configure([](config::FcVar &fc) {
        fc.btwvoet = dec("21");
        fc.printnaam = QStringLiteral("Bureel");
        fc.eserver = QStringLiteral("01");
    });
    storedSale(20260030);
    run("print");
    expectOnScript();
    // No okkarchive in the list: an extra copy does not archive the sale again.
    EXPECT_EQ(printers.prints, QStringList{"printocc"});
    ASSERT_EQ(output.selected.size(), 1);
    EXPECT_EQ(output.selected[0].printer, QStringLiteral("Bureel"));
}

TEST_F(SaleDriver, AnInvoiceWithoutItsCarSaysSo)
{
    for (const char *mode : {"edit", "print"}) {
        storedSale(20260030);
        cars().go(car);
        // storedSale has just tied the car to the invoice; this takes the tie away while the
        // header stays.
        ASSERT_TRUE(cars().replace(u"factnr", Decimal()).ok());
        printers.prints.clear();
        run(mode);
        EXPECT_TRUE(ui.messages().contains(QStringLiteral(
                "de okkazie met factuurnummer 20260030 is niet gevonden in de okkazie database")))
                << mode;
        EXPECT_TRUE(printers.prints.isEmpty()) << mode;
    }
}

TEST_F(SaleDriver, TheEntryPointGoesToTheDriverThatIsInPlace)
{
    ctx->services.saleDriver = std::make_shared<usedcars::TradeSaleDriver>();
    storedSale(20260030);
    cars().go(car);
    ASSERT_TRUE(cars().replace(u"factnr", Decimal()).ok());
    // With a driver in place the call reaches the sale and fails on the missing car. After the
    // reset the same call ends in the entry point's own message, which tells the two paths apart.
    usedcars::fcokk(*ctx, usedcars::SaleMode::Print);
    ctx->services.saleDriver.reset();
    EXPECT_TRUE(ui.messages().last().startsWith(QStringLiteral("de okkazie met factuurnummer")));
    usedcars::fcokk(*ctx, usedcars::SaleMode::Print);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("fcokk: not available"));
}

} // namespace
