#pragma once

#include "store/tabledef.h"

namespace rental {

// The rental fleet: one record per car, found by its chassis number; no index.
store::TableDef huurautoTable();
// The rental contracts, keyed by `huurnr`.
store::TableDef huurcontTable();

} // namespace rental
