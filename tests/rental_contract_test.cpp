// The contract list and the contract form: a new contract from a customer, the price as the
// boxes are left, the car it holds, deleting it, the driver's identity card and the print.

#include "rental_fixture.h"
#include "rentalflows/contractform.h"
#include "rentalflows/contractlist.h"
#include "rentalflows/contractprint.h"
#include "rentalflows/drivercard.h"
#include "rentalflows/rentalentries.h"

namespace rentaltest {
namespace {

using app::FormModel;
using app::ListModel;

// Windows are played by script: each host.form or host.list call queues a step, and the flow under
// test takes the steps in the order in which it opens its windows. Steps therefore have to be
// queued before the call that opens the window.
class Contracts : public RentalFixture
{
protected:
    void addCustomer()
    {
        store::WorkAreas &areas = ctx->workAreas();
        ASSERT_TRUE(areas.use(app::slot::klanten, QStringLiteral("klanten")).ok());
        // The stray blanks are deliberate: the tests expect the contract to get these values
        // trimmed.
        add(areas[app::slot::klanten],
            {{"nummerpl", QStringLiteral(" 1-XYZ-987")},
             {"klantnaam", QStringLiteral("  Jan Peeters")},
             {"klantext", QStringLiteral(" bvba")},
             {"straat", QStringLiteral(" Kerkstraat 1")},
             {"postcode", QStringLiteral(" 2000 ")},
             {"plaats", QStringLiteral(" Antwerpen")},
             {"klantbtw", QStringLiteral("BE0123456749")},
             {"gsm", QStringLiteral(" 0470 11 22 33 ")},
             {"telefoon", QStringLiteral(" 03 123 45 67")}});
        areas.select(app::slot::huurcont);
    }
    // The form on the current contract, played by `step`.
    void onForm(const std::function<void(FormModel &)> &step)
    {
        // Queued first, because huurcont opens the form itself and has played the step by the time
        // it returns.
        host.form(step);
        rental::huurcont(*ctx, rental::ContractMode::Edit, reader);
    }
};

// The car picker opens before the contract form, so the form already shows the picked car when its
// step begins.
TEST_F(Contracts, ANewContractTakesRenterAndDriverFromTheCustomerAndAsksTheCarAtOnce)
{
    addCustomer();
    addCar(QStringLiteral("VIN1"));
    // The new contract takes its number from zoekfc; the form shows it as huurnr.
    ctx->vars.zoekfc = 20260005;
    host.list([](ListModel &l) { l.click(0); });
    host.form([](FormModel &f) {
        EXPECT_EQ(f.text(QStringLiteral("huurnr")), QStringLiteral("20260005"));
        EXPECT_EQ(f.text(QStringLiteral("automerk")), QStringLiteral("Opel Corsa"));
        f.press(QStringLiteral("ok"));
    });
    rental::huurcont(*ctx, rental::ContractMode::New, reader);
    EXPECT_EQ(host.shown, (QStringList{"huuralijst1", "huurcont"}));
    const store::WorkArea &c = contracts();
    // Renter and driver both get the customer's name, address and phone. The phone is gsm and
    // telefoon, each trimmed and joined by one blank: " 0470 11 22 33 " and " 03 123 45 67" become
    // "0470 11 22 33 03 123 45 67".
    const std::pair<const char16_t *, const char *> expected[] = {
            {u"huurnplt", "1-XYZ-987"},
            {u"huurnaam", "Jan Peeters"},
            {u"huurnaamex", "bvba"},
            {u"huuradres", "Kerkstraat 1"},
            {u"huurpost", "2000"},
            {u"huurplaats", "Antwerpen"},
            {u"huurbtw", "BE0123456749"},
            {u"huurtel", "0470 11 22 33 03 123 45 67"},
            {u"bstrnaam", "Jan Peeters"},
            {u"bstradres", "Kerkstraat 1"},
            {u"bstrpost", "2000"},
            {u"bstrplaats", "Antwerpen"},
            {u"bstrtel", "0470 11 22 33 03 123 45 67"},
            {u"autochass", "VIN1"},
            {u"autonplt", "1-ABC-123"},
    };
    for (const auto &[name, value] : expected)
        EXPECT_EQ(c.text(name), QString::fromLatin1(value)) << s(QString::fromUtf16(name));
    // The contract date is the day of the fixture's clock, not that of the machine.
    EXPECT_EQ(c.date(u"huurdatum"), clock.day);
    EXPECT_EQ(c.number(u"contdag").toString(2), "60.00");
    EXPECT_EQ(host.problems, QStringList());
}

TEST_F(Contracts, LeavingTheBoxesRepricesAndShowsTheFixedSplit)
{
    addContract(1, {{"contdag", Decimal(60)}});
    onForm([&](FormModel &f) {
        f.leaveDate(QStringLiteral("autodatu"), QDate(2026, 3, 3));
        f.leaveDate(QStringLiteral("autodati"), QDate(2026, 3, 5));
        // The end day is not counted: 3 to 5 March is 2 days, and 2 x 60 gives 120.00.
        EXPECT_EQ(f.text(QStringLiteral("contduur")), QStringLiteral("2"));
        EXPECT_EQ(f.text(QStringLiteral("conttotaal")), QStringLiteral("120.00"));
        // A typed duration gives way to the dates'.
        f.leave(QStringLiteral("contduur"), QStringLiteral("9"));
        EXPECT_EQ(f.text(QStringLiteral("contduur")), QStringLiteral("2"));
        f.leave(QStringLiteral("contkort"), QStringLiteral("10"));
        // contkort is a percentage off the total: 120 less 10% is 108.00.
        EXPECT_EQ(f.text(QStringLiteral("conttotaal")), QStringLiteral("108.00"));
        f.leave(QStringLiteral("contdag"), QStringLiteral("60.50"));
        // 2 x 60.50 is 121.00, less 10% is 108.90.
        EXPECT_EQ(f.text(QStringLiteral("conttotaal")), QStringLiteral("108.90"));
        // An overtyped total is kept, the split not updated for it.
        f.leave(QStringLiteral("conttotaal"), QStringLiteral("121"));
        EXPECT_EQ(f.text(QStringLiteral("conttotaal")), QStringLiteral("121.00"));
        f.leave(QStringLiteral("contkort"), QStringLiteral("0"));
        f.leaveDate(QStringLiteral("autodati"), QDate(2026, 3, 3));
        // A car brought back on the day it left still counts as one day, so the total is 1 x
        // 60.50. Leaving these boxes also replaces the overtyped 121.
        EXPECT_EQ(f.text(QStringLiteral("contduur")), QStringLiteral("1"));
        EXPECT_EQ(f.text(QStringLiteral("conttotaal")), QStringLiteral("60.50"));
        f.press(QStringLiteral("ok"));
    });
    // Written straight into the record, so that the second form opens on a stored total and has to
    // work out the split without any box being left.
    ASSERT_TRUE(contracts().replace(u"conttotaal", Decimal(121)).ok());
    onForm([](FormModel &f) {
        // The total includes 21% tax: 121 / 1.21 is 100.00, which leaves 21.00 of tax.
        EXPECT_EQ(f.text(QStringLiteral("totaalexcl")), QStringLiteral("100.00"));
        EXPECT_EQ(f.text(QStringLiteral("totaalbtw")), QStringLiteral("21.00"));
        f.press(QStringLiteral("ok"));
    });
    EXPECT_EQ(ui.messages(), QStringList());
}

// Counting from 5 back to 3 March would give -2 days and a total of -120; both are held at zero
// instead.
TEST_F(Contracts, AnEndBeforeTheStartIsSaidAndGivesNoNegativeDurationOrTotal)
{
    addContract(1, {{"contdag", Decimal(60)}, {"autodatu", QDate(2026, 3, 5)}});
    onForm([](FormModel &f) {
        f.leaveDate(QStringLiteral("autodati"), QDate(2026, 3, 3));
        EXPECT_EQ(f.text(QStringLiteral("contduur")), QStringLiteral("0"));
        EXPECT_EQ(f.text(QStringLiteral("conttotaal")), QStringLiteral("0.00"));
        f.press(QStringLiteral("ok"));
    });
    // The list has a single entry: pressing ok with the dates still reversed does not say it a
    // second time.
    EXPECT_EQ(ui.messages(), QStringList{rental::endBeforeStartMessage});
    // Nothing typed is lost.
    EXPECT_EQ(contracts().date(u"autodati"), QDate(2026, 3, 3));
}

TEST_F(Contracts, LeavingTheEndDateSetsTheDepositDateOnlyWhenItIsEmpty)
{
    const QDate typed(2026, 2, 27);
    // An invalid QDate stands for the empty box.
    for (const QDate &before : {QDate(), typed}) {
        SCOPED_TRACE(before.toString().toStdString());
        // The added contract becomes the current record, which is the one onForm opens. The second
        // round therefore works on its own contract, although the number is the same.
        addContract(1, {{"voorschotd", before}});
        onForm([](FormModel &f) {
            f.leaveDate(QStringLiteral("autodati"), QDate(2026, 3, 8));
            f.press(QStringLiteral("ok"));
        });
        // An empty deposit date becomes the clock's day, not the end date just typed; the typed 27
        // February stays.
        EXPECT_EQ(contracts().date(u"voorschotd"), before.isValid() ? typed : clock.day);
    }
}

TEST_F(Contracts, OkAndPrintenMarkTheCarRentedForThePeriod)
{
    for (const char *button : {"ok", "printen"}) {
        SCOPED_TRACE(button);
        // Each button gets a car with its own chassis number, so the second round cannot pass on
        // the dates the first one wrote.
        const quint32 car = addCar(QStringLiteral("VIN-") + QString::fromLatin1(button));
        addContract(1,
                    {{"autochass", QStringLiteral("VIN-") + QString::fromLatin1(button)},
                     {"autodatu", QDate(2026, 3, 3)},
                     {"autodati", QDate(2026, 3, 5)}});
        onForm([button](FormModel &f) { f.press(QString::fromLatin1(button)); });
        // The car is found by the contract's autochass, and its dathuur1 and dathuur2 take over
        // autodatu and autodati.
        EXPECT_EQ(field(cars(), car, "dathuur1").toDate(), QDate(2026, 3, 3));
        EXPECT_EQ(field(cars(), car, "dathuur2").toDate(), QDate(2026, 3, 5));
        // Marking the car works in another work area; the contract area has to be the selected one
        // again afterwards.
        EXPECT_EQ(ctx->workAreas().selected(), app::slot::huurcont);
    }
    // Counted over both rounds, so only printen prints.
    EXPECT_EQ(output.prints, 1);
}

// Opening the picker must not release the car by itself. The former car keeps its dates when the
// picker is escaped and loses them as soon as another is chosen, before the form is closed.
TEST_F(Contracts, AnotherCarFreesTheFormerOnlyOnceOneIsPicked)
{
    // Three ways to choose a row in the picker, all with the same result expected.
    struct Case
    {
        const char *name;
        std::function<void(ListModel &)> pick; // the second car, row 1 of the picker
    };
    const Case cases[] = {
            {"click", [](ListModel &l) { l.click(1); }},
            {"enter", [](ListModel &l) { l.enter(1); }},
            {"menu", [](ListModel &l) { l.trigger(1, QStringLiteral("selecteer")); }},
    };
    const QDate from(2026, 3, 3), to(2026, 3, 5);
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fleet of its two cars.
        for (quint32 r = 1; r <= cars().table()->recordCount(); ++r) {
            // deleteRecord works on the current record, hence the move first. Cars left from an
            // earlier case would shift the rows, and row 1 would no longer be the second car of
            // this case.
            cars().go(r);
            if (!cars().isDeleted()) {
                ASSERT_TRUE(cars().deleteRecord().ok());
            }
        }
        // Already held for exactly the contract's period, as a car on a saved contract is.
        const quint32 former = addCar(QStringLiteral("OLD"), from, to);
        const quint32 other = addCar(QStringLiteral("NEW"));
        // Applies to the car added last, which is still the current record. A price other than the
        // contract's 60 shows that the new car's price is taken over.
        ASSERT_TRUE(cars().replace(u"huurdag", Decimal(80)).ok());
        addContract(++number,
                    {{"autochass", QStringLiteral("OLD")},
                     {"automerk", QStringLiteral("Opel Corsa")},
                     {"autodatu", from},
                     {"autodati", to},
                     {"contduur", 2},
                     {"contdag", Decimal(60)}});
        // kiesauto is pressed twice within one form step: the first press meets the escaped
        // picker, the second the one where a car is chosen. Each press returns once its picker has
        // closed, so the checks after it see the outcome.
        host.form([&](FormModel &f) {
            f.press(QStringLiteral("kiesauto"));
            EXPECT_EQ(field(cars(), former, "dathuur1").toDate(), from);
            EXPECT_EQ(f.text(QStringLiteral("autochass")), QStringLiteral("OLD"));
            f.press(QStringLiteral("kiesauto"));
            EXPECT_FALSE(field(cars(), former, "dathuur1").toDate().isValid());
            EXPECT_FALSE(field(cars(), former, "dathuur2").toDate().isValid());
            EXPECT_EQ(f.text(QStringLiteral("autochass")), QStringLiteral("NEW"));
            // 2 days at the new car's 80 make 160.00.
            EXPECT_EQ(f.text(QStringLiteral("conttotaal")), QStringLiteral("160.00"));
            // Unlike after an overtyped total, the split follows here: 160 / 1.21 is 132.23.
            EXPECT_EQ(f.text(QStringLiteral("totaalexcl")), QStringLiteral("132.23"));
            f.press(QStringLiteral("ok"));
        });
        // These two steps are used up by the two presses of kiesauto, in this order.
        host.list([](ListModel &l) { l.escape(); });
        host.list(c.pick);
        rental::huurcont(*ctx, rental::ContractMode::Edit, reader);
        // Once the form is closed, the new car holds the contract's period.
        EXPECT_EQ(field(cars(), other, "dathuur1").toDate(), from);
        EXPECT_EQ(host.problems, QStringList());
    }
}

TEST_F(Contracts, EditingTheCarFromTheContractCopiesItAgain)
{
    addCar(QStringLiteral("VIN1"));
    // No make or price is given, so what the form shows after the edit must have come from the
    // car.
    addContract(1, {{"autochass", QStringLiteral("VIN1")}, {"contduur", 3}});
    // This step is still running when the car form opens on wijzigauto and plays the next queued
    // step. The checks after the press see the car as it was saved there.
    host.form([](FormModel &f) {
        f.press(QStringLiteral("wijzigauto"));
        EXPECT_EQ(f.text(QStringLiteral("automerk")), QStringLiteral("Opel Astra"));
        // 3 days at the new day price of 50.
        EXPECT_EQ(f.text(QStringLiteral("conttotaal")), QStringLiteral("150.00"));
        f.press(QStringLiteral("ok"));
    });
    host.form([](FormModel &f) {
        f.leave(QStringLiteral("merk"), QStringLiteral("Opel Astra"));
        f.leave(QStringLiteral("huurdag"), QStringLiteral("50"));
        f.press(QStringLiteral("ok"));
    });
    rental::huurcont(*ctx, rental::ContractMode::Edit, reader);
    EXPECT_EQ(host.shown, (QStringList{"huurcont", "huurauto"}));
}

TEST_F(Contracts, TheListShowsNewestFirstClosedOnesGreyAndRefusesTheirInvoice)
{
    // Added out of order, so that the order of the records cannot pass for the order of the list.
    addContract(20260001, {{"afgesloten", true}});
    addContract(20260003);
    addContract(20260002);
    rental::ContractList list(*ctx, reader);
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.cell(0, 0), QStringLiteral("20260003"));
    EXPECT_EQ(list.cell(2, 0), QStringLiteral("20260001"));
    EXPECT_EQ(list.currentRow(), 0);
    // Row 2 is the closed contract, the lowest number of the three.
    EXPECT_EQ(list.rowColour(2), QColor(192, 192, 192));
    EXPECT_EQ(list.rowColour(0), QColor(Qt::white));
    const QList<app::ListAction> menu = list.menu(2);
    ASSERT_EQ(menu.size(), 3);
    EXPECT_FALSE(menu[0].enabled);
    EXPECT_TRUE(menu[1].enabled);
    EXPECT_FALSE(menu[2].enabled);
    // Called directly, past the disabled menu entry: the action itself has to refuse too, and the
    // list stays open.
    list.trigger(2, QStringLiteral("factuur"));
    EXPECT_EQ(ui.messages(), QStringList{rental::alreadyInvoicedMessage});
    EXPECT_FALSE(list.isClosed());
    // A click opens a closed contract all the same.
    host.form([](FormModel &f) {
        EXPECT_EQ(f.text(QStringLiteral("huurnr")), QStringLiteral("20260001"));
        f.press(QStringLiteral("ok"));
    });
    // Queued above, the form step runs inside this click.
    list.click(2);
    EXPECT_EQ(host.shown, QStringList{"huurcont"});
}

// A contract can outlive its hold on the car. When the car has been rented out again, deleting the
// old contract must leave the newer dates alone, so the car's dates are compared with the
// contract's first.
TEST_F(Contracts, DeletingFreesTheCarOnlyWhileItHoldsThisContract)
{
    const QDate from(2026, 3, 3), to(2026, 3, 5);
    struct Case
    {
        const char *name;
        // First day the car is held; the last is two days later.
        QDate carFrom;
        bool freed;
    };
    const Case cases[] = {
            {"the car holds the contract", from, true},
            {"the car was rented again since", QDate(2026, 3, 20), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties both tables, so the contract of each case is row 0 of the list.
        ASSERT_TRUE(cars().zap().ok());
        ASSERT_TRUE(contracts().zap().ok());
        // In the first case this gives 3 to 5 March, the contract's own period; in the second 20
        // to 22 March, a later rental.
        const quint32 car = addCar(QStringLiteral("VIN1"), c.carFrom, c.carFrom.addDays(2));
        const quint32 contract = addContract(20260001,
                                             {{"autochass", QStringLiteral("VIN1")},
                                              {"autodatu", from},
                                              {"autodati", to},
                                              {"afgesloten", true}});
        rental::ContractList list(*ctx, reader);
        // The same action is triggered twice: after No the row must still be there, after Yes it
        // must be gone.
        ui.answer(app::Answer::No);
        list.trigger(0, QStringLiteral("verwijder"));
        EXPECT_EQ(list.rowCount(), 1);
        ui.answer(app::Answer::Yes);
        list.trigger(0, QStringLiteral("verwijder"));
        EXPECT_EQ(list.rowCount(), 0);
        // Deleting only marks the record; it stays in the table and can still be read by its
        // number.
        EXPECT_TRUE(contracts().table()->isDeleted(contract));
        // An empty dathuur1 means the car is free.
        EXPECT_EQ(field(cars(), car, "dathuur1").toDate().isValid(), !c.freed);
    }
    const QList<app::ScriptedUi::Shown> asked = ui.log(app::ScriptedUi::Shown::Kind::Message);
    // Stops the test here, since first() may not be called on an empty list.
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first().text, QStringLiteral("huurcontract van Jan Peeters verwijderen?"));
    EXPECT_EQ(asked.first().title, QStringLiteral("Verwijder huurcontract"));
}

TEST_F(Contracts, ANewContractFromTheListCancelledInTheStartDialogLeavesNone)
{
    addContract(20260004);
    // The deleted contract still counts for the numbering: the start dialog proposes 20260005 and
    // does not hand out 20260004 again.
    ASSERT_TRUE(contracts().deleteRecord().ok());
    host.form([&](FormModel &f) {
        EXPECT_EQ(f.title(), QStringLiteral("fcadd8"));
        // The number is set by the time the dialog opens, before anything is confirmed.
        EXPECT_EQ(ctx->vars.zoekfc, 20260005);
        f.press(QStringLiteral("Cancel"));
    });
    rental::ContractList list(*ctx, reader);
    list.press(QStringLiteral("nieuw"));
    EXPECT_EQ(list.rowCount(), 0);
    // recordCount includes deleted records, so 1 means that no record was added, not even one
    // deleted again on cancelling.
    EXPECT_EQ(contracts().table()->recordCount(), 1u);
    EXPECT_EQ(host.problems, QStringList());
}

TEST_F(Contracts, ANewContractFromTheListGoesThroughTheCustomerToTheForm)
{
    addCustomer();
    addCar(QStringLiteral("VIN1"));
    // Five steps for five windows: the start dialog, the customer list, the customer form, the car
    // list and the contract form. The order must match the names in host.shown below.
    host.form([](FormModel &f) {
        // Typed in lower case and without the first name, while the customer is stored as "  Jan
        // Peeters".
        f.leave(QStringLiteral("zklant"), QStringLiteral("peeters"));
        f.press(QStringLiteral("OK"));
    });
    host.list([](ListModel &l) { l.click(0); });
    host.form([](FormModel &f) { f.press(QStringLiteral("verder")); });
    host.list([](ListModel &l) { l.click(0); });
    host.form([](FormModel &f) { f.press(QStringLiteral("ok")); });
    rental::ContractList list(*ctx, reader);
    list.press(QStringLiteral("nieuw"));
    EXPECT_EQ(host.shown,
              (QStringList{"fcadd8", "klantenzoek", "klantedit3", "huuralijst1", "huurcont"}));
    ASSERT_EQ(list.rowCount(), 1);
    // With no contract in the table, the numbering starts at 1 after the year.
    EXPECT_EQ(list.cell(0, 0), QStringLiteral("20260001"));
    EXPECT_EQ(list.cell(0, 1), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::huurcont);
    EXPECT_EQ(host.problems, QStringList());
}

TEST_F(Contracts, TheOlderEntryMakesAContractWithoutTheStartDialog)
{
    addCustomer();
    // The next number counts on from this one and gives 20251201, although an empty table starts
    // at 20260001.
    addContract(20251200);
    host.list([](ListModel &l) { l.click(0); });
    host.form([](FormModel &f) { f.press(QStringLiteral("volgende")); });
    // Escaping the car list does not end the flow; the contract form opens all the same, without a
    // car.
    host.list([](ListModel &l) { l.escape(); });
    host.form([](FormModel &f) { f.press(QStringLiteral("ok")); });
    rental::huuradd(*ctx);
    EXPECT_EQ(host.shown, (QStringList{"klantenzoek", "klantedit2", "huuralijst1", "huurcont"}));
    // The new contract is left as the current record, so it can be read without searching for it.
    EXPECT_EQ(contracts().number(u"huurnr").toInt(), 20251201);
    EXPECT_EQ(contracts().text(u"huurnaam"), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::huurcont);
    EXPECT_EQ(host.problems, QStringList());
}

// Reading is all or nothing: a card without a national number is refused as a whole, even though
// its dump still holds a name and an address.
TEST_F(Contracts, TheIdentityCardFillsTheDriverOrSaysItCannotBeRead)
{
    struct Case
    {
        const char *name;
        // No value stands for a reader that gives no card data.
        std::optional<QString> dump;
        bool read;
    };
    const Case cases[] = {
            {"a card", cardDump(), true},
            {"no card", std::nullopt, false},
            {"no national number",
             cardDump().replace(QStringLiteral("85010112345"), QStringLiteral("           ")),
             false},
            {"another layout", QStringLiteral("BELPIC_NAME: Janssens\n"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Filled in beforehand to show which driver fields the card replaces and which it leaves.
        addContract(1,
                    {{"bstrnaam", QStringLiteral("Jan Peeters")},
                     {"bstrtel", QStringLiteral("0470")},
                     {"bstrrijbew", QStringLiteral("B")}});
        customers::FakeIdCardReader card(c.dump);
        // Messages add up over the cases, so only those after this mark belong to the current one.
        const qsizetype before = ui.messages().size();
        EXPECT_EQ(rental::eidhuur(*ctx, card), c.read);
        const store::WorkArea &k = contracts();
        if (c.read) {
            EXPECT_EQ(k.text(u"bstrnaam"), QStringLiteral("Janssens Els Maria"));
            EXPECT_EQ(k.text(u"bstrrijks"), QStringLiteral("85010112345"));
            EXPECT_EQ(k.text(u"bstrgebdat"), QStringLiteral("01 JAN 1985"));
            EXPECT_EQ(k.text(u"bstradres"), QStringLiteral("Veldstraat 12"));
            EXPECT_EQ(k.text(u"bstrpost"), QStringLiteral("9000"));
            EXPECT_EQ(k.text(u"bstrplaats"), QStringLiteral("Gent"));
            EXPECT_EQ(ui.messages().size(), before);
        } else {
            // After a failed read the driver typed before is still there and no national number
            // has been stored.
            EXPECT_EQ(k.text(u"bstrnaam"), QStringLiteral("Jan Peeters"));
            EXPECT_EQ(k.text(u"bstrrijks"), QString());
            EXPECT_EQ(ui.messages().mid(before), QStringList{customers::idCardUnreadable});
        }
        // Phone and driving licence are not taken from the card, so they stay in every case, also
        // after a good read.
        EXPECT_EQ(k.text(u"bstrtel"), QStringLiteral("0470"));
        EXPECT_EQ(k.text(u"bstrrijbew"), QStringLiteral("B"));
    }
}

TEST_F(Contracts, TheIdCardButtonFollowsTheConfiguration)
{
    addContract(1);
    // Only "0" hides the button; a blank, as in a setting never filled in, shows it just as "1"
    // does.
    for (const auto &[flag, shown] :
         {std::pair{"0", false}, std::pair{"1", true}, std::pair{" ", true}}) {
        SCOPED_TRACE(flag);
        configure([flag](config::FcVar &fc) {
            // Padded to 20 characters so that position 14, which holds the switch, exists however
            // short the stored text is.
            fc.eserver = fc.eserver.leftJustified(20, u' ');
            fc.eserver[14] = QChar::fromLatin1(flag[0]);
        });
        onForm([shown](FormModel &f) {
            for (const app::FormButton &b : f.buttons()) {
                if (b.name == u"idcard") {
                    EXPECT_EQ(b.visible, shown);
                }
            }
            f.press(QStringLiteral("ok"));
        });
    }
}

TEST_F(Contracts, PrintingGoesToThePrinterOrWithThePdfSwitchIntoTheContractsPdf)
{
    // opmexter holds a line break; both of its lines are looked for on the print.
    addContract(20260007,
                {{"huurnaam", QStringLiteral("Jan Peeters")},
                 {"automerk", QStringLiteral("Opel Corsa")},
                 {"opmexter", QStringLiteral("kras op de achterdeur\ndeuk links")},
                 {"conttotaal", Decimal(121)}});
    configure([](config::FcVar &fc) { fc.printnaam = QStringLiteral("Kantoor"); });
    EXPECT_TRUE(rental::printcontr(*ctx));
    // fcdepannag is the switch that sends the contract to a PDF. The printer name stays set, so
    // the switch has to win over it.
    configure([](config::FcVar &fc) { fc.fcdepannag = true; });
    EXPECT_TRUE(rental::printcontr(*ctx));
    // Has to hold before the two entries are read by index.
    ASSERT_EQ(output.selected.size(), 2);
    EXPECT_EQ(output.selected[0].kind, printing::OutputDevice::Kind::Paper);
    EXPECT_EQ(output.selected[0].printer, QStringLiteral("Kantoor"));
    EXPECT_EQ(output.selected[1].kind, printing::OutputDevice::Kind::Pdf);
    // The file name carries the contract number, so each contract gets a PDF of its own in the
    // facturen folder.
    EXPECT_EQ(output.selected[1].pdfFile,
              dir.filePath(QStringLiteral("facturen/huurcontract20260007.pdf")));
    EXPECT_TRUE(output.selected[1].showPdf);
    // Printing leaves the number of the printed contract in zoekfc.
    EXPECT_EQ(ctx->vars.zoekfc, 20260007);
    QStringList texts;
    for (const print::TextItem &t : output.recorder.texts)
        texts << t.text;
    // Joined by line breaks, so each expected text has to lie within one printed item; the place
    // on the page is not checked.
    const QString all = texts.join(u'\n');
    for (const char *expected : {"HUURCONTRACT VOERTUIG",
                                 "Nr 20260007",
                                 "Jan Peeters",
                                 "Merk en model: Opel Corsa",
                                 "kras op de achterdeur",
                                 "deuk links",
                                 "121.00"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_EQ(ui.messages(), QStringList());
}

} // namespace
} // namespace rentaltest
