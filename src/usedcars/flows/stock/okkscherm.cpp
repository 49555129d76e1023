/*
 * Both flows pass their own name to notYetAvailable and return without any further step.
 */
#include "usedcars/flows/usedcarflows.h"

#include "app/notyet.h"

namespace usedcars {

void okkscherm(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("okkscherm"));
}

void okklijst1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("okklijst1"));
}

} // namespace usedcars
