#pragma once

#include "store/tabledef.h"

namespace newcars {

// The new cars, from stock through offer and order to sale; no index.
store::TableDef gvdwagenTable();

} // namespace newcars
