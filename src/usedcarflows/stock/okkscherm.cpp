#include "usedcarflows/usedcarflows.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "usedcarflows/stock/launcher.h"
#include "usedcarflows/stock/stocklist.h"

namespace usedcars {

void okkscherm(app::RunContext &ctx)
{
    // The launcher does not block the main screen: its window stays open after this returns.
    app::openLauncher(ctx, [&ctx] { return std::make_unique<Launcher>(ctx); });
}

void okklijst1(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
    if (const store::Error e = areas.use(app::slot::okkazie, QStringLiteral("okkazie")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    else
        showStockList(ctx);
    areas.closeAll();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
}

} // namespace usedcars
