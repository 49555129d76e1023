/*
 * Computes a car's net prices and totals from its stored prices and discount texts. `priceOf` does
 * the whole car at once, while `OptionPricing` keeps the result and renews only the part whose box
 * was left. Nothing is rounded here; rounding to cents happens in the sale computation.
 */
#include "newcars/optionpricing.h"

#include "store/workareas.h"

namespace newcars {

namespace {

// Enough for any amount the forms take; more digits of a typed text are read and ignored.
constexpr int maxIntegerDigits = 12;
constexpr int maxDecimals = 8;

// Multiplying by 0.01 keeps percentages exact, where a division would need a number of decimals.
const store::Decimal hundredth = store::Decimal::fromUnits(1, 2);

} // namespace

QString optionTextField(int row)
{
    return QStringLiteral("op%1").arg(row);
}

QString optionPriceField(int row)
{
    return QStringLiteral("pop%1").arg(row);
}

QString optionDiscountField(int row)
{
    return QStringLiteral("kortop%1").arg(row);
}

// The same widths as the `kortop` columns of the table.
int optionDiscountLength(int row)
{
    return row == 1 ? 10 : 8;
}

// Reads the number at the start of the text and stops at the first character that does not fit:
// "12.5%" collects 125 units with 1 decimal, so 12.5. A text without a leading number gives 0.
store::Decimal discountNumber(QStringView discount)
{
    qsizetype i = 0;
    const qsizetype n = discount.size();
    while (i < n && discount[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (discount[i] == u'-' || discount[i] == u'+')) {
        negative = discount[i] == u'-';
        ++i;
    }
    qint64 units = 0;
    int integerDigits = 0;
    int decimals = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = discount[i];
        // A second point fails this test and ends the number below, so "1.5.2" reads as 1.5.
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        const int digit = c.unicode() - u'0';
        if (!point) {
            if (integerDigits == 0 && digit == 0)
                continue; // leading zeros count for nothing
            if (integerDigits++ >= maxIntegerDigits)
                continue;
        } else if (decimals >= maxDecimals) {
            continue;
        } else {
            ++decimals;
        }
        units = units * 10 + digit;
    }
    const store::Decimal v = store::Decimal::fromUnits(units, decimals);
    return negative ? -v : v;
}

// A percent sign anywhere makes the discount relative: on 250, "10%" leaves 225 and "10" leaves
// 240. An empty discount leaves the base, and a negative one raises it.
store::Decimal netValue(const store::Decimal &base, QStringView discount)
{
    const store::Decimal v = discountNumber(discount);
    if (discount.contains(u'%'))
        return base - base * v * hundredth;
    return base - v;
}

PriceInput readPriceInput(const store::WorkArea &car)
{
    PriceInput in;
    in.catalogue = {car.number(u"catprijs"), car.text(u"kortcat")};
    for (int row = 1; row <= optionRows; ++row)
        in.options[row - 1] = {car.number(optionPriceField(row)),
                               car.text(optionDiscountField(row))};
    in.rate = car.number(u"btwnw");
    return in;
}

// Needs `subcat` and all of `subop` filled in first. With a subtotal of 150 and a rate of 21, the
// VAT is 31.5 and the total 181.5.
void computeTotals(CarPrice &price, const store::Decimal &rate)
{
    price.subtot = price.subcat;
    for (const store::Decimal &v : price.subop)
        price.subtot += v;
    price.btweuro = price.subtot * rate * hundredth;
    price.tebetalen = price.subtot + price.btweuro;
}

CarPrice priceOf(const PriceInput &input)
{
    CarPrice price;
    price.subcat = netValue(input.catalogue.base, input.catalogue.discount);
    for (int i = 0; i < optionRows; ++i)
        price.subop[i] = netValue(input.options[i].base, input.options[i].discount);
    computeTotals(price, input.rate);
    return price;
}

CarPrice priceOf(const store::WorkArea &car)
{
    return priceOf(readPriceInput(car));
}

// Must come before the calls below, which reuse the rows they do not recompute.
void OptionPricing::open(const store::WorkArea &car)
{
    m_price = priceOf(car);
}

// Reads the record and not the box, so the new value must be stored before this is called.
void OptionPricing::catalogueLeft(const store::WorkArea &car)
{
    m_price.subcat = netValue(car.number(u"catprijs"), car.text(u"kortcat"));
    computeTotals(m_price, car.number(u"btwnw"));
}

// Rows count from 1 as in the field names; a row outside 1 to 16 changes nothing.
void OptionPricing::optionLeft(const store::WorkArea &car, int row)
{
    if (row < 1 || row > optionRows)
        return;
    m_price.subop[row - 1] = netValue(car.number(optionPriceField(row)),
                                      car.text(optionDiscountField(row)));
    computeTotals(m_price, car.number(u"btwnw"));
}

// The rate does not touch the net rows, so the subtotal stands.
void OptionPricing::rateLeft(const store::WorkArea &car)
{
    const store::Decimal rate = car.number(u"btwnw");
    m_price.btweuro = m_price.subtot * rate * hundredth;
    m_price.tebetalen = m_price.subtot + m_price.btweuro;
}

// An empty discount text adds 0, so unused rows need no test.
store::Decimal totalDiscount(const store::WorkArea &car)
{
    store::Decimal sum = discountNumber(car.text(u"kortcat"));
    for (int row = 1; row <= optionRows; ++row)
        sum += discountNumber(car.text(optionDiscountField(row)));
    return sum;
}

} // namespace newcars
