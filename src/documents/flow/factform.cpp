/*
 * Each function here passes its own name to notYetAvailable and leaves its arguments after the
 * context unused.
 */
#include "documents/flow/factform.h"

#include "app/notyet.h"

namespace documents {

void factform(app::RunContext &ctx, const QString &)
{
    app::notYetAvailable(ctx, QStringLiteral("factform"));
}

void fcedit(app::RunContext &ctx, qint64)
{
    app::notYetAvailable(ctx, QStringLiteral("fcedit"));
}

void fcarchive(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("fcarchive"));
}

} // namespace documents
