/*
 * Passes the name fcadd to notYetAvailable and does nothing else.
 */
#include "documents/flow/fcadd.h"

#include "app/notyet.h"

#include <QString>

namespace documents {

void fcadd(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("fcadd"));
}

} // namespace documents
