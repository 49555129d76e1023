#pragma once

#include "store/tabledef.h"

namespace carpass {

// The queue of the old batch transfer: one record per line of the batch file.
store::TableDef carpassTable();

} // namespace carpass
