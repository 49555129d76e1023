/*
 * Derives the amounts, VAT bucket and type text of a sale from the exact price and one rate.
 */
#include "newcars/newcarsale.h"

namespace newcars {

using store::Decimal;

NewCarSale newCarSale(const CarPrice &price, const Decimal &rate)
{
    NewCarSale sale;
    sale.net = price.subtot.rounded(2);
    sale.rate = rate;
    // Worked from the net already in cents: 123.45 at 21 gives 25.9245, so 25.92 VAT and a total
    // of 149.37.
    sale.vat = (sale.net * rate).divided(Decimal::fromInt(100), 2);
    sale.total = sale.net + sale.vat;
    if (rate.isZero()) {
        sale.nulbtw = sale.net;
        sale.type = QStringLiteral("wagen  0");
    } else if (rate == Decimal::fromInt(6)) {
        sale.zesbtw = sale.net;
        sale.btw6 = true;
        sale.type = QStringLiteral("wagen  6");
    } else {
        sale.excbtw = sale.net;
        sale.type = QStringLiteral("wagenbtw");
    }
    return sale;
}

NewCarSale newCarSale(const store::WorkArea &car, const Decimal &rate)
{
    return newCarSale(priceOf(car), rate);
}

} // namespace newcars
