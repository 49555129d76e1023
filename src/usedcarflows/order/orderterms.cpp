/*
 * Works out an order's opening terms from the car's stored price, VAT flag and trade-in. The
 * deposit still has its default here, and an order dated 1 March gets 15 March as collection day.
 */
#include "usedcarflows/order/orderterms.h"

#include "store/workareas.h"
#include "usedcarflows/tradein/ordervat.h"

namespace usedcars {

OrderTerms orderTerms(const store::WorkArea &car, const QDate &zdatum)
{
    OrderTerms t;
    t.zdatum = zdatum;
    const store::Decimal price = car.number(u"catprijs");
    t.besteur = price;
    t.bestdat = zdatum.isValid() ? zdatum.addDays(14) : QDate();
    t.bestbtw = car.logical(u"btwwagen") ? orderVatContained(price) : store::Decimal();
    t.bestexcl = price - t.bestbtw;
    t.tradeIn = tradeInOf(car);
    t.bestnet = price - t.tradeIn.amount;
    t.bestsaldo = t.bestnet - t.bestvoor;
    return t;
}

} // namespace usedcars
