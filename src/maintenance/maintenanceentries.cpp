#include "maintenance/maintenanceentries.h"

#include "app/notyet.h"

namespace maintenance {

void dbdiag2(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("dbdiag2"));
}

void cleandb(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("cleandb"));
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

void fcviewdb(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("fcviewdb"));
}

void fccloud(app::RunContext &ctx, const QString & /*mode*/)
{
    app::notYetAvailable(ctx, QStringLiteral("fccloud"));
}

void brandstof(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("brandstof"));
}

void movefactuur(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("movefactuur"));
}

} // namespace maintenance
