#pragma once

#include "store/decimal.h"

#include <QDate>

// The price of a rental. Prices include VAT.
namespace rental {

struct RentalDays
{
    int days = 0;
    bool endBeforeStart = false; // refused: no negative duration
};

// The days a rental lasts: end − start, a rental that ends on its start day counting as one;
// 0 while a date is missing or when the end comes before the start.
RentalDays rentalDays(const QDate &start, const QDate &end);

// Days × day price less the discount percentage, to the cent.
store::Decimal rentalTotal(int days,
                           const store::Decimal &dayPrice,
                           const store::Decimal &discount);

// How the contract form shows a total: at a fixed 21 %, never stored.
struct FixedSplit
{
    store::Decimal excl;
    store::Decimal vat;
};
FixedSplit fixedSplit(const store::Decimal &total);

// A price including VAT at `rate` percent without it, to the cent.
store::Decimal withoutVat(const store::Decimal &price, const store::Decimal &rate);

} // namespace rental
