/*
 * Calculates rental days and amounts as pure functions on decimals, with no stored state.
 */
#include "rentalflows/rentalprice.h"

#include "documents/amounts.h"

namespace rental {

RentalDays rentalDays(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return {};
    const qint64 span = start.daysTo(end);
    if (span < 0)
        return {0, true};
    // 10 to 13 May gives 3 days; 10 to 10 May gives 1.
    return {span == 0 ? 1 : int(span), false};
}

store::Decimal rentalTotal(int days, const store::Decimal &dayPrice, const store::Decimal &discount)
{
    return documents::round2(documents::lineAmount(store::Decimal(days), dayPrice, discount));
}

FixedSplit fixedSplit(const store::Decimal &total)
{
    const store::Decimal excl = withoutVat(total, store::Decimal(21));
    // VAT is the remainder, so both parts add up to the total: 100.00 gives 82.64 and 17.36.
    return {excl, total - excl};
}

store::Decimal withoutVat(const store::Decimal &price, const store::Decimal &rate)
{
    // Multiplying first leaves a single rounding, at the division.
    return (price * store::Decimal(100)).divided(store::Decimal(100) + rate, 2);
}

} // namespace rental
