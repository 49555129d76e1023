/*
 * Passes `wijzigklant` to the shared not-yet-available notice and touches no record itself.
 */
#include "customers/flows/wijzigklant.h"

#include "app/notyet.h"

#include <QString>

namespace customers {

void wijzigklant(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("wijzigklant"));
}

} // namespace customers
