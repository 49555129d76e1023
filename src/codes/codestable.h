#pragma once

#include "store/tabledef.h"

namespace codes {

// The article codes, with their prices and optional stock.
store::TableDef codesTable();

} // namespace codes
