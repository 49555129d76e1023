#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The maintenance tools of the Onderhoud / Maintenance menu.
namespace maintenance {

// Diagnosis and repair of the tables.
void dbdiag2(app::RunContext &ctx);
// Emptying all data or the documents.
void cleandb(app::RunContext &ctx);
// Import of the previous version's data.
void importdb(app::RunContext &ctx);
// Structure upgrade from the template tables (vehicle mode).
void dbreorg2(app::RunContext &ctx);
// Structure upgrade from the template tables.
void dbreorg(app::RunContext &ctx);
// The table viewer.
void fcviewdb(app::RunContext &ctx);
// Moving the data to the cloud data directory.
void fccloud(app::RunContext &ctx, const QString &mode);
// The fuel-code conversion.
void brandstof(app::RunContext &ctx);
// Moving the invoice PDFs into year folders.
void movefactuur(app::RunContext &ctx);

} // namespace maintenance
