#include "usedcarflows/usedcarflows.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "usedcarflows/stock/launcher.h"
#include "usedcarflows/stock/stocklist.h"

namespace usedcars {

void okkscherm(app::RunContext &ctx)
{
    // The launcher does not block the main screen: its window stays open after this returns.
    // Without a window in the run's services (the tests) there is nothing to wait for, and the
    // launcher closes at once.
    if (LauncherWindow *window = ctx.services.launcherWindow.get())
        window->open(ctx);
}

void okklijst1(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
    if (const store::Error e = areas.use(app::slot::okkazie, QStringLiteral("okkazie")))
        ctx.ui().message(e.reason, app::Icon::Stop);
    else
        showStockList(ctx);
    areas.closeAll();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
}

} // namespace usedcars
