#include "maintenance/maintenanceentries.h"

#include "maintenance/importdb.h"

namespace maintenance {

void importdb(app::RunContext &ctx)
{
    runImport(ctx);
}

} // namespace maintenance
