/*
 * Answers a request for the configuration screen with a not-yet-available notice naming config2.
 */
#include "config/configentries.h"

#include "app/notyet.h"

namespace config {

void config2(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("config2"));
}

} // namespace config
