// The contract number, the price of a rental and its split, the car's hold on its dates.

#include "rental_fixture.h"
#include "rentalflows/contractnumber.h"
#include "rentalflows/rentalcars.h"
#include "rentalflows/rentalprice.h"

namespace rentaltest {
namespace {

using rental::nextContractNumber;

// Adds nothing to the fixture; it gives the numbering tests a suite name of their own.
class ContractNumber : public RentalFixture
{};

// The next number is the highest in the table plus one. The year matters only for an empty table:
// 2026 then gives 20260001.
TEST_F(ContractNumber, FollowsTheHighestContractDeletedOnesCountedWithoutYearlyRestart)
{
    struct Case
    {
        const char *name;
        // `numbers` and `deleted` run in parallel: entry i of both describes the same contract.
        QList<qint64> numbers;
        QList<bool> deleted;
        QDate today;
        qint64 expected;
    };
    // Record order doesn't matter: 20260003 in the middle still gives 20260004. Deleted contracts
    // keep their number taken, and 20251234 is followed by 20251235 even on 1 January 2026.
    const Case cases[] = {
            {"empty table", {}, {}, QDate(2026, 3, 4), 20260001},
            {"live contracts",
             {20260001, 20260003, 20260002},
             {false, false, false},
             QDate(2026, 3, 4),
             20260004},
            {"only deleted contracts",
             {20260007, 20260008},
             {true, true},
             QDate(2026, 3, 4),
             20260009},
            {"the last one deleted",
             {20260001, 20260002},
             {false, true},
             QDate(2026, 3, 4),
             20260003},
            {"the turn of the year", {20251234}, {false}, QDate(2026, 1, 1), 20251235},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the table, deleted records included, because those would count for the next
        // case.
        ASSERT_TRUE(contracts().zap().ok());
        for (int i = 0; i < c.numbers.size(); ++i) {
            addContract(c.numbers[i]);
            if (c.deleted[i]) {
                // Deletes the contract just added, which is the current record.
                ASSERT_TRUE(contracts().deleteRecord().ok());
            }
        }
        EXPECT_EQ(nextContractNumber(*contracts().table(), c.today), c.expected);
    }
}

// Pure sums on dates and decimals, so no fixture and no tables are needed.
TEST(RentalPrice, DaysTotalsAndTheFixedSplit)
{
    struct Case
    {
        const char *name;
        QDate start;
        QDate end;
        const char *dayPrice;
        const char *discount;
        int days;
        bool refused;
        const char *total;
    };
    // The days are end minus start, with the same day counted as 1. An end before the start gives
    // 0 days and is refused; a missing date also gives 0 but is not. The discount isn't capped, so
    // 120 % makes 120.00 into -24.00. The month shows the rounding: 28 x 33.33 = 933.24, less 5 %
    // is 886.578, so 886.58.
    const Case cases[] = {
            {"3rd to 5th", QDate(2026, 3, 3), QDate(2026, 3, 5), "60", "0", 2, false, "120.00"},
            {"the same day", QDate(2026, 3, 3), QDate(2026, 3, 3), "60", "0", 1, false, "60.00"},
            {"10 % off", QDate(2026, 3, 3), QDate(2026, 3, 5), "60", "10", 2, false, "108.00"},
            {"100 % off", QDate(2026, 3, 3), QDate(2026, 3, 5), "60", "100", 2, false, "0.00"},
            {"120 % off", QDate(2026, 3, 3), QDate(2026, 3, 5), "60", "120", 2, false, "-24.00"},
            {"end before start", QDate(2026, 3, 5), QDate(2026, 3, 3), "60", "0", 0, true, "0.00"},
            {"no end date", QDate(2026, 3, 5), QDate(), "60", "0", 0, false, "0.00"},
            {"no start date", QDate(), QDate(2026, 3, 5), "60", "0", 0, false, "0.00"},
            {"a month", QDate(2026, 2, 1), QDate(2026, 3, 1), "33.33", "5", 28, false, "886.58"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const rental::RentalDays days = rental::rentalDays(c.start, c.end);
        EXPECT_EQ(days.days, c.days);
        EXPECT_EQ(days.endBeforeStart, c.refused);
        EXPECT_EQ(rental::rentalTotal(days.days,
                                      *Decimal::parse(QString::fromLatin1(c.dayPrice)),
                                      *Decimal::parse(QString::fromLatin1(c.discount)))
                          .toString(2),
                  QString::fromLatin1(c.total));
    }
    // The split always reckons with 21 %. For 100 the net part is 100 / 1.21 = 82.64, and the VAT
    // is 17.36, so that the two add up to the amount again.
    const rental::FixedSplit split = rental::fixedSplit(Decimal(121));
    EXPECT_EQ(split.excl.toString(2), "100.00");
    EXPECT_EQ(split.vat.toString(2), "21.00");
    const rental::FixedSplit odd = rental::fixedSplit(*Decimal::parse(u"100"));
    EXPECT_EQ(odd.excl.toString(2), "82.64");
    EXPECT_EQ(odd.vat.toString(2), "17.36");
    // Unlike the fixed split, this one takes the rate as an argument.
    EXPECT_EQ(rental::withoutVat(Decimal(60), Decimal(21)).toString(2), "49.59");
    EXPECT_EQ(rental::withoutVat(Decimal(60), Decimal(6)).toString(2), "56.60");
}

class CarHold : public RentalFixture
{};

// A contract may free its car only while the car still has that contract's dates; a later rental
// of the same car must stay.
TEST_F(CarHold, ReleasingFreesTheCarOnlyWhileItHoldsThisContractsPeriod)
{
    const QDate from(2026, 3, 3), to(2026, 3, 5);
    struct Case
    {
        const char *name;
        QDate carFrom;
        QDate carTo;
        bool freed;
    };
    const Case cases[] = {
            {"holds the contract's period", from, to, true},
            {"rented again since", QDate(2026, 3, 10), QDate(2026, 3, 12), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // `freed` becomes part of the chassis, VIN1 or VIN0, so the second case can't find the car
        // of the first. The contract writes it in small letters with a blank behind it, and the
        // car must be found all the same.
        const quint32 car = addCar(QStringLiteral("VIN%1").arg(c.freed), c.carFrom, c.carTo);
        addContract(20260001,
                    {{"autochass", QStringLiteral("vin%1 ").arg(c.freed)},
                     {"autodatu", from},
                     {"autodati", to}});
        // Works on the contract just added, the current record. Leaving a car alone is not an
        // error: the result is ok in both cases.
        ASSERT_TRUE(rental::releaseCar(cars(), contracts()).ok());
        EXPECT_EQ(field(cars(), car, "dathuur1").toDate().isValid(), !c.freed);
        EXPECT_EQ(field(cars(), car, "dathuur2").toDate().isValid(), !c.freed);
    }
}

// Two cars share a chassis, and one has none at all, to pin down which car gets the dates.
TEST_F(CarHold, MarkingGivesTheFirstCarWithTheChassisTheContractsPeriodAndABlankChassisNone)
{
    // Added first, so that a search for an empty chassis would meet this car before the others.
    const quint32 blank = addCar(QString());
    const quint32 first = addCar(QStringLiteral("VIN1"));
    const quint32 second = addCar(QStringLiteral("VIN1"));
    addContract(1,
                {{"autochass", QStringLiteral("vin1")},
                 {"autodatu", QDate(2026, 3, 3)},
                 {"autodati", QDate(2026, 3, 5)}});
    ASSERT_TRUE(rental::markRented(cars(), contracts()).ok());
    EXPECT_EQ(field(cars(), first, "dathuur1").toDate(), QDate(2026, 3, 3));
    EXPECT_EQ(field(cars(), first, "dathuur2").toDate(), QDate(2026, 3, 5));
    EXPECT_FALSE(field(cars(), second, "dathuur1").toDate().isValid());
    // The second contract has no chassis. It must not match the car without one, though both
    // fields are blank.
    addContract(2, {{"autodatu", QDate(2026, 3, 3)}, {"autodati", QDate(2026, 3, 5)}});
    ASSERT_TRUE(rental::markRented(cars(), contracts()).ok());
    EXPECT_FALSE(field(cars(), blank, "dathuur1").toDate().isValid());
}

} // namespace
} // namespace rentaltest
