#pragma once

#include "store/decimal.h"

#include <QString>
#include <QStringView>

#include <array>

namespace store {
class WorkArea;
}

// The price of a new car: the catalogue row and 16 option rows, each a base amount less a
// discount text, and the totals with VAT. The record forms show these working values and the
// printers compute them again from the stored record, all with the functions below. Nothing
// here rounds: a value takes the two decimals of its field only when it is stored or printed.
namespace newcars {

constexpr int optionRows = 16;

// The fields of option row `row` (1..16): its text, its price and its discount text.
QString optionTextField(int row);
QString optionPriceField(int row);
QString optionDiscountField(int row);
// The entry limit of a row's discount text: 10 characters in row 1, 8 in the others; the
// catalogue discount `kortcat` takes 10.
int optionDiscountLength(int row);
constexpr int catalogueDiscountLength = 10;

// The number at the start of a discount text: leading blanks skipped, an optional sign, digits
// with a point as the decimal separator; reading stops at the first character that cannot
// continue the number, so "7,5%" reads 7. A text that does not begin with a number reads 0.
store::Decimal discountNumber(QStringView discount);
// A row's net value: with a "%" anywhere in the text the number is a percentage of the base,
// otherwise an amount in euro taken off it. "200 (10%)" is thus 200 %.
store::Decimal netValue(const store::Decimal &base, QStringView discount);

// The sum of the numbers the 17 discount texts of the car begin with, percentages and amounts
// alike: not zero when some discount is given.
store::Decimal totalDiscount(const store::WorkArea &car);

struct PriceRow
{
    store::Decimal base;
    QString discount;
};

// What the price is computed from: `catprijs`/`kortcat`, `pop`n/`kortop`n and the rate `btwnw`.
struct PriceInput
{
    PriceRow catalogue;
    std::array<PriceRow, optionRows> options;
    store::Decimal rate; // percent
};
PriceInput readPriceInput(const store::WorkArea &car);

// The working values `subcat`, `subop1`..`subop16`, `subtot`, `btweuro`, `tebetalen`.
struct CarPrice
{
    store::Decimal subcat;
    std::array<store::Decimal, optionRows> subop;
    store::Decimal subtot;
    store::Decimal btweuro;
    store::Decimal tebetalen;
};

// `subtot` = `subcat` + the 16 option values; `btweuro` = `subtot` × rate / 100;
// `tebetalen` = `subtot` + `btweuro`.
void computeTotals(CarPrice &price, const store::Decimal &rate);
CarPrice priceOf(const PriceInput &input);
// The price of the car as stored, for the printers.
CarPrice priceOf(const store::WorkArea &car);

// The working values of a record form on the current car of a table, recomputed at the
// events the forms share: opening, leaving the catalogue price or its discount, leaving an
// option row's price or discount, leaving the VAT rate. Editing an option text recomputes
// nothing.
class OptionPricing
{
public:
    void open(const store::WorkArea &car);
    // `subcat`, then the totals over the 16 option values as they stand.
    void catalogueLeft(const store::WorkArea &car);
    // `subop`row (1..16), then the totals.
    void optionLeft(const store::WorkArea &car, int row);
    // `btweuro` and `tebetalen` from the current `subtot`.
    void rateLeft(const store::WorkArea &car);

    const CarPrice &values() const { return m_price; }

private:
    CarPrice m_price;
};

} // namespace newcars
