/*
 * Leads the user from the car current in `okkazie` through the start dialog, the customer lookup,
 * the customer screen and the delivery screen to the printed note. The steps share state through
 * `ctx.vars`, where `stopfactuur` is tested after each screen that can cancel. deliver returns
 * early at the first stop or failure, and its caller then brings back the stock list, so no exit
 * needs a cleanup of its own.
 */
#include "usedcarflows/delivery/leveringsbon.h"
#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/eid.h"
#include "customers/klantedit.h"
#include "customers/lookup.h"
#include "docflow/startdialogs.h"
#include "platform/print/printjob.h"
#include "store/workareas.h"
#include "usedcarflows/delivery/okkleveringsbon.h"
#include "usedcarflows/delivery/printlev.h"
#include "usedcarflows/order/orderprint.h"
#include "usedcarflows/selling/saleflow.h"
#include "usedcarflows/usedcarflows.h"

namespace usedcars {

namespace {

// Shows the reason of a failure and returns true, so a caller can test and leave in one line.
bool failed(app::RunContext &ctx, const store::Error &e)
{
    if (!e)
        return false;
    ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    return true;
}

void deliver(app::RunContext &ctx, customers::IdCardReader &reader)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (failed(ctx, areas.use(app::slot::fcvar, QStringLiteral("fcvar"))))
        return;
    store::WorkArea &car = areas.area(app::slot::okkazie);
    // The record number is kept because the screens that follow work with other tables and may
    // leave this one elsewhere.
    const quint32 delivered = car.recno();
    if (!car.isOpen() || car.eof())
        return;
    app::SharedVars &v = ctx.vars;
    // Clears what an earlier flow left in the shared variables before the start dialog shows and
    // fills them.
    v.zklant = QString(24, u' ');
    v.zklanteid = false;
    v.znplt = QString(10, u' ');
    v.zchass = QString(17, u' ');
    v.zdatum = app::today(ctx);
    v.nieuweklant = false;
    v.stopfactuur = false;
    // Only the Cancel buttons stop: a screen closed with Escape counts as confirmed.
    if (documents::startDialog(ctx, documents::StartDialog::Fcadd5, reader)
        == app::FormExit::Escape)
        v.stopfactuur = false;
    if (v.stopfactuur)
        return;
    if (failed(ctx,
               areas.use(
                       app::slot::klanten, QStringLiteral("klanten"), store::OpenMode::Exclusive)))
        return;
    areas.select(app::slot::klanten);
    // At the end of `klanten` there is no customer record to edit or print, so the flow ends there
    // too.
    if (customers::fczoekk(ctx, reader, customers::lookupRequestFromStartDialog(v)).stops()
        || areas.area(app::slot::klanten).eof())
        return;
    customers::klantedit3(ctx);
    if (v.stopfactuur)
        return;

    areas.select(app::slot::okkazie);
    // Back to the remembered car before its price is read and the screen opens on it.
    car.go(delivered);
    DeliveryTerms terms;
    terms.zdatum = v.zdatum;
    // The agreed price starts as the car's `catprijs`; the screen edits the copy in `terms`.
    terms.besteur = car.number(u"catprijs");
    v.printnum = 2;
    okkleveringsbon(ctx, terms);
    if (v.stopfactuur)
        return;
    printOrderCopies(
            ctx,
            [&terms](app::RunContext &c, print::PrintJob &job, bool) {
                printlev(c, job, terms);
                return true;
            },
            QStringLiteral("leveringokk.pdf"));
}

} // namespace

void leveringsbon(app::RunContext &ctx, customers::IdCardReader &reader)
{
    // Kept apart from deliver so that the stock list follows every one of its returns.
    deliver(ctx, reader);
    showStockListAgain(ctx);
}

void leveringsbon(app::RunContext &ctx)
{
    customers::EidenvReader reader(*ctx.probes.idCard);
    leveringsbon(ctx, reader);
}

} // namespace usedcars
