#include "shell/shutdown.h"

#include <QCoreApplication>

namespace shell {

// Stand-in until the full shut-down is written: it only ends the event loop.
void cleanup(app::RunContext &)
{
    QCoreApplication::quit();
}

void exittarv(app::RunContext &ctx)
{
    cleanup(ctx);
}

} // namespace shell
