/*
 * Passes the flow's name to notYetAvailable and returns; `ctx` serves only that.
 */
#include "usedcars/flows/usedcarflows.h"

#include "app/notyet.h"

namespace usedcars {

void fcokkcon(app::RunContext &ctx, const QString & /*parameter*/)
{
    app::notYetAvailable(ctx, QStringLiteral("fcokkcon"));
}

} // namespace usedcars
