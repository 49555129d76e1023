#pragma once

#include "store/error.h"
#include "store/tabledef.h"

#include <QString>

namespace app {
class RunContext;
}

// The workshop module's transfer tables: it writes them, the import reads them and only marks
// what it took as deleted. They are never created, packed or restructured here, so they stay
// out of the start-up's table list, and the module's own index survives the delete marks.
namespace lists {

store::TableDef tranklTable(); // one finished job per record
store::TableDef trandbTable(); // the jobs' lines

// The transfer directory `fcvar.eaccount`, trimmed and with Windows slashes turned; empty when
// it is not set or is no directory.
QString transferDirectory(const QString &eaccount);

// Opens `trandb` in slot 6 and `trankl` in slot 7, shared, from the directory; Missing or
// Invalid with a reason that names the table (and the field it lacks).
store::Error openTransferTables(app::RunContext &ctx, const QString &directory);

} // namespace lists
