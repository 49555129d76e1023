/*
 * Each flow passes its own name to notYetAvailable and returns; the record number given to
 * `okkazieblad` is not read.
 */
#include "usedcars/flows/usedcarflows.h"

#include "app/notyet.h"

namespace usedcars {

void rptbestocc(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("rptbestocc"));
}

void leveringsbon(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("leveringsbon"));
}

void okkazieblad(app::RunContext &ctx, int /*rn*/)
{
    app::notYetAvailable(ctx, QStringLiteral("okkazieblad"));
}

} // namespace usedcars
