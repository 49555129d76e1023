/*
 * Ties each menu entry to the run that does its work, passing the context on. Only the declaration
 * takes more: the opener for its spreadsheet.
 */
#include "bookkeeping/bookkeepingentries.h"

#include "bookkeeping/bookkeepingreports.h"
#include "bookkeeping/vatnumbercleanup.h"

namespace printing {

void boekh1(app::RunContext &ctx)
{
    runDeclaration(ctx, platform::spreadsheet::desktopOpener());
}

void boekh2(app::RunContext &ctx)
{
    runListing(ctx);
}

void boekk1(app::RunContext &ctx)
{
    runCashRegister(ctx);
}

void boekcp(app::RunContext &ctx)
{
    runArticlesUsed(ctx);
}

void btwtoond(app::RunContext &ctx)
{
    cleanVatNumbers(ctx);
}

} // namespace printing
