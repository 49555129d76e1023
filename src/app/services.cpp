/*
 * Gives a run its text viewer and its date and time, creating the system's implementation on first
 * use unless the run's services already hold one.
 */
#include "app/services.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "platform/textviewer.h"

namespace app {

platform::TextViewer &textViewer(RunContext &ctx)
{
    // A reference, not a copy: the assignment below fills the services themselves, so later calls
    // get the same viewer.
    std::shared_ptr<platform::TextViewer> &viewer = ctx.services.textViewer;
    if (!viewer)
        viewer = std::make_shared<platform::SystemTextViewer>();
    return *viewer;
}

namespace {

Clock &clock(RunContext &ctx)
{
    std::shared_ptr<Clock> &clock = ctx.services.clock;
    if (!clock)
        clock = std::make_shared<SystemClock>();
    return *clock;
}

} // namespace

QDate today(RunContext &ctx)
{
    return clock(ctx).today();
}

QTime timeOfDay(RunContext &ctx)
{
    return clock(ctx).timeOfDay();
}

void serviceMissing(RunContext &ctx, const QString &routine)
{
    ctx.ui().message(QStringLiteral("%1: not available").arg(routine), Icon::Exclamation);
}

} // namespace app
