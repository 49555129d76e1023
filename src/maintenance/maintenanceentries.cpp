#include "maintenance/maintenanceentries.h"

#include "app/notyet.h"

namespace maintenance {

void dbdiag2(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("dbdiag2"));
}

void importdb(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("importdb"));
}

void dbreorg2(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("dbreorg2"));
}

void dbreorg(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("dbreorg"));
}

void fccloud(app::RunContext &ctx, const QString & /*mode*/)
{
    app::notYetAvailable(ctx, QStringLiteral("fccloud"));
}

} // namespace maintenance
