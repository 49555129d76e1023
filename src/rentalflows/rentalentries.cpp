/*
 * Opens the rental screens from the shell: sets up the shared variables and card reader they need,
 * runs them, and leaves the work areas in a known state.
 */
#include "rentalflows/rentalentries.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/eid.h"
#include "quotes/offadd.h"
#include "rentalflows/contractlist.h"
#include "rentalflows/contractnumber.h"
#include "rentalflows/rentalcars.h"

namespace rental {

void huurclijst1(app::RunContext &ctx)
{
    customers::EidenvReader reader(*ctx.probes.idCard);
    {
        // The inner scope destroys the list before closeAll closes the tables.
        ContractList list(ctx, reader);
        ctx.ui().runList(list);
    }
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    if (store::Error e = areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

void huuradd(app::RunContext &ctx)
{
    app::SharedVars &v = ctx.vars;
    // Blank-filled to fixed widths, so nothing from an earlier contract remains in the lookup
    // fields.
    v.zklant = QString(33, u' ');
    v.zchass = QString(20, u' ');
    v.zveld1 = QString(12, u' ');
    v.znplt = QString(10, u' ');
    v.zhand = false;
    v.zklanteid = false;
    // Reads the contract table, so slot 15 must already be open here.
    v.zoekfc = nextContractNumber(*contracts(ctx).table(), app::today(ctx));
    v.stopfactuur = false;
    customers::EidenvReader reader(*ctx.probes.idCard);
    newContractSteps(ctx, reader, true);
    ctx.workAreas().select(app::slot::huurcont);
}

void huuredit(app::RunContext &ctx, qint64 number)
{
    lists::offedit(ctx, number);
}

} // namespace rental
