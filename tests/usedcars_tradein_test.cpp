// The trade-in of an order: when it goes into stock, which record it finds again, and what
// its screen hands back.

#include "usedcarflows/tradein/ordervat.h"
#include "usedcarflows/tradein/tradein.h"
#include "usedcarflows/tradein/tradeinform.h"
#include "usedcars_order_fixture.h"

namespace {

using namespace ordertest;
using usedcars::TradeIn;
using usedcars::TradeInTaken;

// Runs with the federation order form switched on, since tradeInIntoStock takes nothing in without
// it, as WhatMakesNoTradeIn checks.
class TradeInTest : public OrderFixture
{
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        configure(
                [](config::FcVar &fc) { fc.setSwitch(config::eadres::FederationOrderForm, true); });
    }

    // A complete trade-in of 4000. Passing "" gives one without chassis, which can be recognised
    // by its order key but not by its chassis.
    static TradeIn golf(const char *chassis = "WVWZZZ1KZ6W000001")
    {
        TradeIn t;
        t.merk = QStringLiteral("VW Golf");
        t.chassis = QString::fromLatin1(chassis);
        t.brandstof = QStringLiteral("D");
        t.ingebruik = QDate(2015, 6, 1);
        t.amount = dec("4000");
        t.kleur = QStringLiteral("Blauw");
        t.cilinder = dec("1968");
        t.km = dec("160000");
        // Has to follow the amount, from which it works out vat and excluding.
        usedcars::splitTradeInVat(t);
        return t;
    }

    // The key names the order. It ends up in the record's overvan field and ties a later print to
    // the car of the first one.
    TradeInTaken take(const TradeIn &t, const QString &key)
    {
        return usedcars::tradeInIntoStock(*ctx, t, key);
    }
    // The unsold cars of the stock, in record order, as makes.
    QStringList stock() const
    {
        QStringList out;
        for (quint32 r = 1; r <= records("okkazie"); ++r) {
            if (value("okkazie", r, "factnr").toDecimal().isZero())
                out << text("okkazie", r, "merk");
        }
        return out;
    }
};

TEST_F(TradeInTest, EntersTheStockAsACarToBePriced)
{
    EXPECT_EQ(take(golf(), "okk-1"), TradeInTaken::Added);
    // New records are appended at the end, so the record count is also the number of the car just
    // added.
    const quint32 r = records("okkazie");
    EXPECT_EQ(text("okkazie", r, "merk"), "VW Golf");
    EXPECT_EQ(text("okkazie", r, "chassis"), "WVWZZZ1KZ6W000001");
    // A price of -1 marks a car that still has to be priced, which keeps it apart from a price of
    // 0.
    EXPECT_EQ(value("okkazie", r, "catprijs").toDecimal(), dec("-1"));
    EXPECT_EQ(value("okkazie", r, "indatum").toDate(), clock.day);
    EXPECT_EQ(value("okkazie", r, "aankoopeur").toDecimal(), dec("4000"));
    // The cylinder capacity is a number in the trade-in but text in the table, while the mileage
    // stays a number.
    EXPECT_EQ(text("okkazie", r, "cilinder"), "1968");
    EXPECT_EQ(value("okkazie", r, "kmstand").toDecimal(), dec("160000"));
    EXPECT_EQ(value("okkazie", r, "btw").toDecimal(), dec("0"));
    EXPECT_EQ(value("okkazie", r, "factnr").toDecimal(), dec("0"));
    EXPECT_EQ(text("okkazie", r, "overvan"), "okk-1");
    EXPECT_EQ(ctx->workAreas().area(app::slot::okkazie).recno(), car) << "the current car stays";
}

TEST_F(TradeInTest, OneOrderMakesOneRecord)
{
    // One print of an order. The steps of a case run on the same table, so a step can find what an
    // earlier one left.
    struct Step
    {
        const char *name;
        TradeIn tradeIn;
        const char *key;
        int days; // after the first print
        TradeInTaken taken;
    };
    TradeIn noChassis = golf("");
    TradeIn otherNoChassis = golf("");
    otherNoChassis.merk = QStringLiteral("Fiat Panda");
    // The same key gives Kept, whatever the day and even without a chassis. An empty chassis
    // matches no other car, so okk-c gets its own record beside okk-b. A known chassis under
    // another key gives Updated: the car of nw-7 is not entered again for okk-d.
    const std::vector<std::vector<Step>> cases = {
            {{"first print", golf(), "okk-a", 0, TradeInTaken::Added},
             {"again that day", golf(), "okk-a", 0, TradeInTaken::Kept},
             {"again the next day", golf(), "okk-a", 1, TradeInTaken::Kept}},
            {{"a make without chassis", noChassis, "okk-b", 0, TradeInTaken::Added},
             {"reprinted another day", noChassis, "okk-b", 3, TradeInTaken::Kept},
             {"another order without chassis", otherNoChassis, "okk-c", 3, TradeInTaken::Added}},
            {{"a new-car order", golf(), "nw-7", 0, TradeInTaken::Added},
             {"the same car on a used-car order", golf(), "okk-d", 0, TradeInTaken::Updated}},
    };
    for (const auto &steps : cases) {
        SCOPED_TRACE(steps.front().name);
        const quint32 before = records("okkazie");
        const QDate first = clock.day;
        for (const Step &step : steps) {
            SCOPED_TRACE(step.name);
            // Days count from the first print and not from the step before, so the clock does not
            // drift within a case.
            clock.day = first.addDays(step.days);
            EXPECT_EQ(take(step.tradeIn, QString::fromLatin1(step.key)), step.taken);
        }
        clock.day = first;
        int added = 0;
        for (const Step &step : steps)
            added += step.taken == TradeInTaken::Added;
        // Kept and Updated may not add a record. The case without chassis adds two, the other two
        // cases one each.
        EXPECT_EQ(records("okkazie"), before + quint32(added));
        // The next case starts without these trade-ins.
        store::WorkArea &c = cars();
        // An invoice number makes these cars sold. Otherwise the golf of the first case would
        // still be in stock when the third case enters the same chassis, and its first step would
        // give Updated instead of Added.
        for (quint32 r = before + 1; r <= records("okkazie"); ++r) {
            c.go(r);
            ASSERT_TRUE(c.replace(u"factnr", dec("99")).ok());
        }
        // The loop moved the pointer, so the fixture's car is made current again for the next
        // case.
        cars().go(car);
    }
}

TEST_F(TradeInTest, AReprintLeavesTheOrdersCarAsItStands)
{
    struct Case
    {
        const char *name;
        int days; // from the first print to the reprint
        // What happens to the car between the two prints. It is called with the car's record
        // current.
        std::function<void(store::WorkArea &)> since;
    };
    const Case cases[] = {
            {"the same day", 0, [](store::WorkArea &) {}},
            {"a later day", 7, [](store::WorkArea &) {}},
            {"after pricing",
             7,
             [](store::WorkArea &c) { ASSERT_TRUE(c.replace(u"catprijs", dec("5500")).ok()); }},
            {"after the sale",
             7,
             [](store::WorkArea &c) {
                 ASSERT_TRUE(c.replace(u"catprijs", dec("5500")).ok());
                 ASSERT_TRUE(c.replace(u"factnr", dec("20260042")).ok());
             }},
            {"a deleted record", 7, [](store::WorkArea &c) { ASSERT_TRUE(c.deleteRecord().ok()); }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own key, nw-r1, nw-r2 and so on. With a shared key the first print of
        // a later case would find the car of an earlier one and give Kept.
        const QString key = QStringLiteral("nw-r%1").arg(++n);
        const QDate first = clock.day;
        ASSERT_EQ(take(golf(), key), TradeInTaken::Added);
        const quint32 r = records("okkazie");
        store::WorkArea &area = cars();
        area.go(r);
        c.since(area);
        // Read after the change and before the reprint, so the checks below compare with the car
        // as it stood then, not as it was first entered.
        const store::Decimal price = area.number(u"catprijs");
        const store::Decimal sold = area.number(u"factnr");
        const bool deleted = area.isDeleted();
        // The reprint starts from the fixture's car, so it has to find the order's record by
        // itself and not by the pointer.
        cars().go(car);

        clock.day = first.addDays(c.days);
        EXPECT_EQ(take(golf(), key), TradeInTaken::Kept);
        clock.day = first;
        EXPECT_EQ(records("okkazie"), r) << "no second car";
        area.go(r);
        EXPECT_EQ(area.number(u"catprijs"), price);
        EXPECT_EQ(area.date(u"indatum"), first) << "the car keeps its block in the balance";
        EXPECT_EQ(area.number(u"factnr"), sold);
        EXPECT_EQ(area.isDeleted(), deleted);
        // The next case starts without this trade-in in stock.
        if (!area.isDeleted() && area.number(u"factnr").isZero()) {
            // Marked as sold, because the next case enters the same chassis under a new key and
            // would get Updated instead of Added. A car that already has an invoice number needs
            // no such mark.
            ASSERT_TRUE(area.replace(u"factnr", dec("99")).ok());
        }
        cars().go(car);
    }
}

TEST_F(TradeInTest, NeverTouchesAnotherCar)
{
    // A car of the stock without chassis, a sold car with the trade-in's chassis.
    const quint32 blank = addCar({{"merk", "Toyota Yaris"}});
    // The chassis matches the second trade-in, but a sold car is history: the same car coming back
    // gets a new record.
    const quint32 sold = addCar({{"merk", "VW Golf oud"},
                                 {"chassis", "WVWZZZ1KZ6W000001"},
                                 {"factnr", dec("20260001")}});
    cars().go(car);
    EXPECT_EQ(take(golf(""), "okk-x"), TradeInTaken::Added);
    EXPECT_EQ(take(golf(), "okk-y"), TradeInTaken::Added);
    EXPECT_EQ(text("okkazie", blank, "merk"), "Toyota Yaris");
    // Taking in a trade-in sets the price to -1, so a price still at 0 shows that this record was
    // not written to.
    EXPECT_EQ(value("okkazie", blank, "catprijs").toDecimal(), dec("0"));
    EXPECT_EQ(text("okkazie", sold, "merk"), "VW Golf oud");
    EXPECT_EQ(value("okkazie", sold, "catprijs").toDecimal(), dec("0"));
}

TEST_F(TradeInTest, WhatMakesNoTradeIn)
{
    struct Case
    {
        const char *name;
        std::function<void(TradeIn &)> change;
        bool federation;
    };
    // Besides the switch, both the car's details and an amount are needed. The first case has
    // amounts but no car, the second a full car for 0, and the third is a valid trade-in with the
    // switch off.
    const Case cases[] = {
            {"the sale's cash and bank parts",
             [](TradeIn &t) {
                 t = TradeIn();
                 t.amount = dec("3000");
                 t.excluding = dec("7000");
             },
             true},
            {"amount 0",
             [](TradeIn &t) {
                 t.amount = dec("0");
                 usedcars::splitTradeInVat(t);
             },
             true},
            {"not in federation mode", [](TradeIn &) {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so the outcome does not depend on the switch the case before
        // left behind.
        configure([&](config::FcVar &fc) {
            fc.setSwitch(config::eadres::FederationOrderForm, c.federation);
        });
        TradeIn t = golf();
        c.change(t);
        const quint32 before = records("okkazie");
        EXPECT_EQ(take(t, "okk-n"), TradeInTaken::None);
        EXPECT_EQ(records("okkazie"), before);
    }
}

TEST(TradeInVat, TheVatTheAmountContains)
{
    struct Case
    {
        const char *amount;
        bool vatCar;
        const char *vat;
        const char *excluding;
    };
    // The amount includes 21% VAT, so the VAT is amount x 21 / 121: 1000 gives 173.55, and the
    // remaining 826.45 is excluding. For a car without VAT the whole amount is excluding.
    const Case cases[] = {
            {"1000", true, "173.55", "826.45"},
            {"121", true, "21.00", "100.00"},
            {"1000", false, "0", "1000"},
            {"0", true, "0", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        TradeIn t;
        // The split reads both amount and vatCar, so they are set before it is called.
        t.amount = dec(c.amount);
        t.vatCar = c.vatCar;
        usedcars::splitTradeInVat(t);
        EXPECT_EQ(t.vat, dec(c.vat));
        EXPECT_EQ(t.excluding, dec(c.excluding));
    }
}

TEST(TradeInScreen, HandsBackWhatWasTypedAndTheFuelOnlyOnOk)
{
    TradeIn t;
    t.brandstof = QStringLiteral("B");
    // The form works on t itself: what it accepts shows up in t, without a separate result to
    // fetch.
    usedcars::TradeInForm form(t, {QStringLiteral("Form1"), true, false});
    EXPECT_EQ(form.title(), "Form1");
    EXPECT_EQ(form.choice("aankbranx"), 1) << "the copy's fuel";
    EXPECT_EQ(form.box("aankchasx")->scan, app::ScanRule::Restart);
    EXPECT_TRUE(form.leave("aankmerx", "Skoda Octavia"));
    EXPECT_TRUE(form.leave("aankchasx", "%tmbaaaaa0000000000001"));
    EXPECT_TRUE(form.leave("aankaanx", "2500"));
    // Text that is not a number is refused for the mileage.
    EXPECT_FALSE(form.leave("aankkmx", "veel"));
    form.setChecked("aankbtwx", true);
    // Chosen but not confirmed. Text boxes and the VAT tick reach t even when the form is closed
    // with Escape, but the fuel waits for OK, so B stays.
    form.choose("aankbranx", 4);
    form.escape();
    EXPECT_EQ(t.merk, "Skoda Octavia");
    EXPECT_EQ(t.amount, dec("2500"));
    EXPECT_TRUE(t.vatCar);
    EXPECT_EQ(t.brandstof, "B") << "the close box keeps the fuel";
    EXPECT_EQ(t.chassis, "%tmbaaaaa0000000000001") << "22 characters after a scanner's %";

    // A second form on the same t starts from what the first one left, so the chassis is still in
    // lower case until OK is pressed.
    usedcars::TradeInForm again(t, {QStringLiteral("Form1"), true, false});
    again.choose("aankbranx", 4);
    again.press("ok");
    // The fourth choice stands for E, as the first stood for B above.
    EXPECT_EQ(t.brandstof, "E");
    EXPECT_EQ(t.chassis, "%TMBAAAAA0000000000001") << "upper case on OK";
}

} // namespace
