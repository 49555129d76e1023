/*
 * Answers the rental-contract entry point with a not-yet-available message and returns.
 */
#include "rental/rentalentries.h"

#include "app/notyet.h"

namespace rental {

void huurclijst1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("huurclijst1"));
}

} // namespace rental
