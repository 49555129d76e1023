#pragma once

#include "store/tabledef.h"

namespace lists {

// The work orders of the workshop, one per vehicle and day.
store::TableDef werkTable();

} // namespace lists
