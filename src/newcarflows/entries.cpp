#include "app/runcontext.h"
#include "app/ui.h"
#include "newcarflows/carlist.h"
#include "newcarflows/launcher.h"
#include "newcarflows/newcarflows.h"
#include "newcarflows/storeerror.h"

namespace newcars {

void nieuwewagenbeheer(app::RunContext &ctx)
{
    // The launcher does not block the main screen: its window stays open after this returns.
    app::openLauncher(ctx, [&ctx] { return std::make_unique<Launcher>(ctx); });
}

void wagenlijst(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
    if (writeSucceeded(ctx, areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen"))))
        showCarList(ctx);
    areas.closeAll();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
}

} // namespace newcars
