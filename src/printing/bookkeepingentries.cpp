/*
 * Entry points that take just the run context and hand it on at once: btwtoond starts the VAT
 * number cleanup, the others pass their own name to notYetAvailable.
 */
#include "printing/bookkeepingentries.h"

#include "app/notyet.h"
#include "printing/vatnumbercleanup.h"

namespace printing {

void boekh1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("boekh1"));
}

void boekh2(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("boekh2"));
}

void boekk1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("boekk1"));
}

void boekcp(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("boekcp"));
}

void btwtoond(app::RunContext &ctx)
{
    cleanVatNumbers(ctx);
}

} // namespace printing
