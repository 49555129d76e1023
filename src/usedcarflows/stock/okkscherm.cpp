#include "usedcarflows/usedcarflows.h"

#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "usedcarflows/stock/okkschermwindow.h"
#include "usedcarflows/stock/stocklist.h"

#include <QApplication>

namespace usedcars {

void okkscherm(app::RunContext &ctx)
{
    // The launcher does not block the main screen: its window stays open after this returns.
    // Under any other Ui there is no window to wait for, and the launcher closes at once.
    if (dynamic_cast<::forms::QtUi *>(&ctx.ui()))
        forms::OkkSchermWindow::open(ctx, QApplication::activeWindow());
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
