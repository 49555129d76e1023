/*
 * Takes an order for the car that is current in slot 9, from the choice of a buyer to the printed
 * copies. `orderFlow` wraps `order`, so each early return in there still leads back to the stock
 * list. The steps talk to each other through `ctx.vars`: `stopfactuur` carries a cancel, `zdatum`
 * the order date and `printnum` the copies. What is printed comes from the caller's `OrderPrint`,
 * which also decides whether the buyer and the trade-in are recorded.
 */
#include "usedcarflows/order/orderflow.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "customers/eid.h"
#include "customers/klantedit.h"
#include "customers/lookup.h"
#include "docflow/startdialogs.h"
#include "store/workareas.h"
#include "usedcarflows/order/okkvoorschot.h"
#include "usedcarflows/selling/saleflow.h"
#include "usedcarflows/tradein/tradein.h"
#include "usedcarflows/usedcarflows.h"

namespace usedcars {

namespace {

// True means that the reason has been shown and the caller has to stop; without an error it shows
// nothing and returns false.
bool failed(app::RunContext &ctx, const store::Error &e)
{
    if (!e)
        return false;
    ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    return true;
}

// The buyer on the car, kept when the order is cancelled later. Another buyer makes another
// order: the key of the one before no longer applies.
store::Error writeBuyer(store::WorkArea &car, const store::WorkArea &klanten)
{
    // The name is compared as fitted to the car's field. Compared at full length, a name that had
    // to be shortened would differ from the stored one and clear the key at each new order for the
    // same buyer.
    const QString name = car.fitted(u"klantnaam", klanten.text(u"klantnaam"));
    if (car.text(u"klantnaam") != name.trimmed()) {
        if (store::Error e = car.replace(u"bestelid", QString()))
            return e;
    }
    const QString town = klanten.text(u"postcode").trimmed() + u' ' + klanten.text(u"plaats");
    const std::pair<const char16_t *, QString> fields[] = {
            {u"klantnaam", klanten.text(u"klantnaam")},
            {u"klantstraa", klanten.text(u"straat")},
            {u"klantplaat", town},
            {u"klantland", klanten.text(u"land")},
    };
    // Stops at the first write that fails, which leaves the fields after it unwritten.
    for (const auto &[field, value] : fields) {
        if (store::Error e = car.replace(field, car.fitted(field, value)))
            return e;
    }
    return {};
}

void order(app::RunContext &ctx, customers::IdCardReader &reader, const OrderPrint &print)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (failed(ctx, areas.use(app::slot::fcvar, QStringLiteral("fcvar"))))
        return;
    store::WorkArea &car = areas.area(app::slot::okkazie);
    // Noted before the dialogs and gone back to after them and after printing, so the order stays
    // on this car even if a step moves the record pointer.
    const quint32 ordered = car.recno();
    if (!car.isOpen() || car.eof() || !askOrderBuyer(ctx, reader))
        return;
    areas.select(app::slot::okkazie);
    car.go(ordered);
    // Has to follow `askOrderBuyer`, which sets `zdatum` to today before its dialogs run.
    OrderTerms terms = orderTerms(car, ctx.vars.zdatum);
    // Set anew for each order, because `printOrderCopies` counts it down to 0. The data screen
    // comes later and can still change it.
    ctx.vars.printnum = 2;
    if (print.recordsOrder && failed(ctx, writeBuyer(car, areas.area(app::slot::klanten))))
        return;
    // The exit value is ignored: only `stopfactuur` tells a cancel from a confirmation.
    okkvoorschot(ctx, terms);
    if (ctx.vars.stopfactuur)
        return;
    printOrderCopies(
            ctx,
            [&](app::RunContext &c, print::PrintJob &job, bool more) {
                return print.copy(c, job, terms, more);
            },
            print.pdfName);
    areas.select(app::slot::okkazie);
    car.go(ordered);
    const TradeIn tradeIn = tradeInOf(car);
    // The trade-in is read from the car's record after printing. When one of the three conditions
    // fails, `orderKeyOf` is not called, so this function gives the car no key.
    if (print.recordsOrder && isRealTradeIn(tradeIn)
        && config::currentFcVar(ctx).federationOrderForm())
        tradeInIntoStock(ctx, tradeIn, orderKeyOf(ctx, car));
}

} // namespace

bool askOrderBuyer(app::RunContext &ctx, customers::IdCardReader &reader)
{
    app::SharedVars &v = ctx.vars;
    // Clears what an earlier order left in the shared search values, as blanks of fixed width.
    v.zklant = QString(24, u' ');
    v.zklanteid = false;
    v.znplt = QString(10, u' ');
    v.zchass = QString(17, u' '); // no dialog offers it: the lookup is never narrowed by it
    v.zdatum = app::today(ctx);
    v.nieuweklant = false;
    v.stopfactuur = false;
    // Escape only closes the dialog: the order goes on with what was typed.
    if (documents::startDialog(ctx, documents::StartDialog::Fcadd5, reader)
        == app::FormExit::Escape)
        v.stopfactuur = false;
    if (v.stopfactuur)
        return false;
    store::WorkAreas &areas = ctx.workAreas();
    // A table that cannot be opened ends the order just as a cancel does; `failed` has already
    // told the user why.
    if (failed(ctx,
               areas.use(
                       app::slot::klanten, QStringLiteral("klanten"), store::OpenMode::Exclusive)))
        return false;
    areas.select(app::slot::klanten);
    // A lookup left by Escape has no buyer to go on with.
    if (customers::fczoekk(ctx, reader, customers::lookupRequestFromStartDialog(v)).stops()
        || areas.area(app::slot::klanten).eof())
        return false;
    customers::klantedit3(ctx);
    return !v.stopfactuur;
}

QString orderKeyOf(app::RunContext &ctx, store::WorkArea &car, const QString &kind)
{
    // An existing key is returned as it is, so a repeated order keeps its key until `writeBuyer`
    // clears it for another buyer. An empty result means that a new key could not be stored.
    const QString key = car.text(u"bestelid").trimmed();
    if (!key.isEmpty())
        return key;
    const QString made = newOrderKey(kind);
    if (failed(ctx, car.replace(u"bestelid", car.fitted(u"bestelid", made))))
        return {};
    return made;
}

void orderFlow(app::RunContext &ctx, customers::IdCardReader &reader, const OrderPrint &print)
{
    order(ctx, reader, print);
    showStockListAgain(ctx);
}

void rptbestocc(app::RunContext &ctx)
{
    customers::EidenvReader reader(*ctx.probes.idCard);
    const OrderCopyPrinter copy =
            [](app::RunContext &c, print::PrintJob &job, const OrderTerms &t, bool more) {
                return printUsedCarOrder(c, job, t, more);
            };
    // `recordsOrder` is left at its default of true, so this flow writes the buyer and may take
    // the trade-in into stock.
    orderFlow(ctx, reader, {copy, QStringLiteral("bestelokk.pdf")});
}

} // namespace usedcars
