/*
 * Carries the car a customer trades in from the order's fields to a record in the stock table.
 * tradeInOf() and storeTradeIn() move it between the order and a TradeIn, and splitTradeInVat()
 * fills in its VAT and net amount, which isRealTradeIn() relies on. tradeInIntoStock() prepares
 * the table and restores its filter and position around takeTradeIn(), which keeps, updates or
 * adds a record. The order key kept in `overvan` is what stops a reprint from entering the same
 * car twice.
 */
#include "usedcarflows/tradein/tradein.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/currentfcvar.h"
#include "store/workareas.h"
#include "usedcarflows/tradein/ordervat.h"

#include <QUuid>

#include <initializer_list>
#include <utility>

namespace usedcars {

namespace {

using Field = std::pair<const char16_t *, store::Value>;

// Stops at the first refused field and returns its error; the fields before it have been written
// by then.
store::Error write(store::WorkArea &area, std::initializer_list<Field> fields)
{
    for (const auto &[name, value] : fields) {
        if (store::Error e = area.replace(name, value))
            return e;
    }
    return {};
}

bool inStock(const store::WorkArea &car)
{
    return !car.isDeleted() && car.number(u"factnr").isZero();
}

QString sameCase(const QString &text)
{
    return text.trimmed().toUpper();
}

// The record this order brought in, whatever became of it since: sold, deleted or priced.
bool findOrderRecord(store::WorkArea &okkazie, const QString &orderKey)
{
    // Without this check an order with an empty key would match the first car whose `overvan` is
    // blank.
    const QString key = orderKey.trimmed();
    if (key.isEmpty() || !okkazie.isOpen())
        return false;
    okkazie.table()->refresh(); // what another workstation appended
    const quint32 count = okkazie.table()->recordCount();
    for (quint32 r = 1; r <= count; ++r) {
        okkazie.go(r); // deleted records too, hidden or not
        if (okkazie.text(u"overvan").trimmed() == key)
            return true;
    }
    return false;
}

// An unsold record with the trade-in's chassis.
bool findByChassis(store::WorkArea &okkazie, const QString &chassis)
{
    // An empty chassis finds nothing, otherwise two cars without a number would pass for the same
    // one. On a match the area is left on that record, and takeTradeIn() writes over it.
    const QString wanted = sameCase(chassis);
    return !wanted.isEmpty() && okkazie.locate([&wanted](const store::WorkArea &a) {
        return inStock(a) && sameCase(a.text(u"chassis")) == wanted;
    });
}

} // namespace

// Multiplying before dividing leaves one rounding, at the end: for 500 it is 10500 / 121 =
// 86.776..., so 86.78.
store::Decimal orderVatContained(const store::Decimal &gross)
{
    return (gross * orderVatRate).divided(orderVatRate + store::Decimal(100), 2);
}

TradeIn tradeInOf(const store::WorkArea &order)
{
    TradeIn t;
    t.merk = order.text(u"aankmerk");
    t.chassis = order.text(u"aankchass");
    t.brandstof = order.text(u"aankbrand");
    t.ingebruik = order.date(u"aankingeb");
    t.amount = order.number(u"aankaank");
    t.vatCar = order.logical(u"aankbtww");
    t.kleur = order.text(u"aankkleur");
    t.cilinder = order.number(u"aankcil");
    t.km = order.number(u"aankkm");
    t.vat = order.number(u"aankbtw");
    t.excluding = order.number(u"aankexcl");
    return t;
}

// Writes the same fields that tradeInOf() reads; a field added to one belongs in the other, or it
// is lost between saving and reading.
store::Error storeTradeIn(store::WorkArea &order, const TradeIn &t)
{
    return write(order,
                 {{u"aankmerk", order.fitted(u"aankmerk", t.merk)},
                  {u"aankchass", order.fitted(u"aankchass", t.chassis)},
                  {u"aankbrand", order.fitted(u"aankbrand", t.brandstof)},
                  {u"aankingeb", t.ingebruik},
                  {u"aankaank", t.amount},
                  {u"aankbtww", t.vatCar},
                  {u"aankkleur", order.fitted(u"aankkleur", t.kleur)},
                  {u"aankcil", t.cilinder},
                  {u"aankkm", t.km},
                  {u"aankbtw", t.vat},
                  {u"aankexcl", t.excluding}});
}

void splitTradeInVat(TradeIn &t)
{
    t.vat = t.vatCar ? orderVatContained(t.amount) : store::Decimal();
    // Subtracting, rather than calculating the net amount on its own, keeps the two parts adding
    // up to the cent: 1000 splits into 173.55 and 826.45. Without VAT the whole amount is net.
    t.excluding = t.amount - t.vat;
}

// A make or a chassis number is enough as description, but both amounts must be above 0. A TradeIn
// with amount 1000 whose excluding is still 0 fails, so the split has to come first.
bool isRealTradeIn(const TradeIn &t)
{
    const bool described = !t.merk.trimmed().isEmpty() || !t.chassis.trimmed().isEmpty();
    return described && t.amount > store::Decimal() && t.excluding > store::Decimal();
}

// The key is the kind, a hyphen and 32 hex digits. findOrderRecord() compares it in full with
// `overvan`, so that column must be wide enough to hold all of it.
QString newOrderKey(const QString &kind)
{
    return kind + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces).remove(u'-');
}

store::Error takeTradeIn(store::WorkArea &okkazie,
                         const TradeIn &t,
                         const QString &orderKey,
                         const QDate &today,
                         TradeInTaken *taken)
{
    // Set first, so that each early return and each error reports None unless a later step says
    // otherwise.
    if (taken)
        *taken = TradeInTaken::None;
    if (!isRealTradeIn(t))
        return {};
    // The order's trade-in entered the stock at its first print: a reprint leaves its price,
    // its entry date and its sale alone.
    if (findOrderRecord(okkazie, orderKey)) {
        if (taken)
            *taken = TradeInTaken::Kept;
        return {};
    }
    // The same car may already stand unsold in stock; that record is then overwritten instead of a
    // second one being added. A sold car with this chassis does not count, so buying it back gives
    // a new record.
    const bool found = findByChassis(okkazie, t.chassis);
    if (!found) {
        if (store::Error e = okkazie.appendBlank())
            return e;
    }
    const store::Decimal vatRate = t.vatCar ? orderVatRate : store::Decimal();
    // The stock table holds the cylinder as text, padded on the left to four places: 998 becomes "
    // 998" and 1598 stays "1598".
    const QString cilinder = QString::number(t.cilinder.rounded(0).toInt()).rightJustified(4, u' ');
    // The price of -1 marks a car whose selling price is still to be fixed. It also replaces the
    // price of a record found by its chassis, as the new intake date replaces the old one.
    if (store::Error e = write(okkazie,
                               {{u"indatum", today},
                                {u"merk", okkazie.fitted(u"merk", t.merk)},
                                {u"chassis", okkazie.fitted(u"chassis", t.chassis)},
                                {u"brandstof", okkazie.fitted(u"brandstof", t.brandstof)},
                                {u"ingebruik", t.ingebruik},
                                {u"kleur", okkazie.fitted(u"kleur", t.kleur)},
                                {u"kmstand", t.km},
                                {u"aankoopeur", t.amount},
                                {u"btwwagen", t.vatCar},
                                {u"btw", vatRate},
                                {u"cilinder", okkazie.fitted(u"cilinder", cilinder.right(4))},
                                {u"catprijs", store::Decimal(-1)},
                                {u"overvan", okkazie.fitted(u"overvan", orderKey.trimmed())}}))
        return e;
    if (taken)
        *taken = found ? TradeInTaken::Updated : TradeInTaken::Added;
    return {};
}

TradeInTaken tradeInIntoStock(app::RunContext &ctx, const TradeIn &t, const QString &orderKey)
{
    // Testing the trade-in here as well as in takeTradeIn() avoids opening the stock table for an
    // order that has nothing to bring in.
    if (!config::currentFcVar(ctx).federationOrderForm() || !isRealTradeIn(t))
        return TradeInTaken::None;
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &okkazie = areas.area(app::slot::okkazie);
    if (!okkazie.isOpen()) {
        if (store::Error e = areas.use(app::slot::okkazie, QStringLiteral("okkazie"))) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return TradeInTaken::None;
        }
    }
    // The trade-in is looked for among every car, whatever the list's search shows.
    const store::WorkArea::Condition filter = okkazie.filter();
    const quint32 current = okkazie.recno();
    okkazie.clearFilter();
    TradeInTaken taken = TradeInTaken::None;
    const store::Error e = takeTradeIn(okkazie, t, orderKey, app::today(ctx), &taken);
    // Filter and position are put back before the error is looked at, so a failed write leaves the
    // list as it was too. An empty condition means there was no filter, and clearing it above was
    // enough.
    if (filter)
        okkazie.setFilter(filter);
    okkazie.go(current);
    if (e)
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    return taken;
}

} // namespace usedcars
