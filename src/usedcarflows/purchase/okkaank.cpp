#include "usedcarflows/purchase/okkaank.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/dealers.h"
#include "customers/eid.h"
#include "customers/klantedit.h"
#include "customers/lookup.h"
#include "docflow/startdialogs.h"
#include "usedcarflows/purchase/okkaankoopform.h"
#include "usedcarflows/purchase/purchaseprint.h"
#include "usedcarflows/usedcarflows.h"

namespace usedcars {

namespace {

using app::FormExit;

bool failed(app::RunContext &ctx, const store::Error &e)
{
    if (!e)
        return false;
    ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    return true;
}

// The seller current in `klanten`; false when the user stopped.
bool askSeller(app::RunContext &ctx, customers::IdCardReader &reader)
{
    app::SharedVars &v = ctx.vars;
    v.zklant = QString(24, u' ');
    v.zklanteid = false;
    v.znplt = QString(10, u' ');
    v.zchass = QString(17, u' '); // offered by no dialog here: the lookup is never narrowed by it
    v.nieuweklant = false;
    v.stopfactuur = false;
    const FormExit start = documents::startDialog(ctx, documents::StartDialog::Fcadd3, reader);
    // Escape only closes the dialog: the purchase goes on with what was typed.
    if (start == FormExit::Escape)
        v.stopfactuur = false;
    if (v.stopfactuur)
        return false;

    store::WorkAreas &areas = ctx.workAreas();
    if (failed(ctx, areas.use(app::slot::klanten, QStringLiteral("klanten"))))
        return false;
    areas.select(app::slot::klanten);
    // A lookup left by Escape has no seller to go on with either.
    if (customers::fczoekk(ctx, reader, customers::lookupRequestFromStartDialog(v)).stops()
        || areas.area(app::slot::klanten).eof())
        return false;
    customers::klantedit3(ctx);
    return !v.stopfactuur;
}

void buy(app::RunContext &ctx, customers::IdCardReader &reader)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (failed(ctx, areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        || failed(ctx, areas.use(app::slot::okkazie, QStringLiteral("okkazie"))))
        return;
    if (!askSeller(ctx, reader))
        return;

    store::WorkArea &car = areas.area(app::slot::okkazie);
    if (failed(ctx, car.appendBlank())
        || failed(ctx, car.replace(u"indatum", QDate::currentDate())))
        return;
    ctx.vars.printnum = 2;
    areas.select(app::slot::okkazie);
    okkaankoop(ctx, car.recno());
    printPurchase(ctx);
}

} // namespace

void okkaank(app::RunContext &ctx, customers::IdCardReader &reader)
{
    // The dialogs stand over the main window: an empty working window of its own would only
    // cover the menu bar.
    buy(ctx, reader);
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    failed(ctx, areas.use(app::slot::fcvar, QStringLiteral("fcvar")));
}

void okkaank(app::RunContext &ctx)
{
    customers::EidenvReader reader(*ctx.probes.idCard);
    okkaank(ctx, reader);
}

} // namespace usedcars
