#include "maintenance/maintenanceentries.h"

#include "app/notyet.h"

namespace maintenance {

void importdb(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("importdb"));
}

} // namespace maintenance
