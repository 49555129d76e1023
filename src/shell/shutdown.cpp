/*
 * Both exits share one sequence: tables close first, quit asks the event loop to end, then windows
 * close and the lock is released last.
 */
#include "shell/shutdown.h"

#include "app/runcontext.h"
#include "shell/lock.h"
#include "store/workareas.h"

#include <QCoreApplication>

namespace shell {

namespace {

void shutDown(app::RunContext &ctx)
{
    ctx.workAreas().closeAll();
    QCoreApplication::quit();
    ctx.ui().closeWindows();
    lock::release(ctx);
}

} // namespace

void cleanup(app::RunContext &ctx)
{
    shutDown(ctx);
}

void exittarv(app::RunContext &ctx)
{
    shutDown(ctx);
}

} // namespace shell
