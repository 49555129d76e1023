/*
 * Passes the maker to the run's launcher windows; without them it is never called.
 */
#include "app/launcher.h"

#include "app/runcontext.h"

namespace app {

void openLauncher(RunContext &ctx, const std::function<std::unique_ptr<LauncherModel>()> &make)
{
    if (LauncherWindows *windows = ctx.services.launcherWindows.get())
        windows->open(ctx, make);
}

} // namespace app
