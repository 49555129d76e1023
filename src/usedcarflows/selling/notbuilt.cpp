/*
 * Both flows do no more than pass their own name to the not-yet-available notice.
 */
#include "usedcarflows/usedcarflows.h"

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

} // namespace usedcars
