#pragma once

#include "store/tabledef.h"

namespace customers {

// The customer-and-vehicle register: one record per customer and vehicle, keyed by plate.
store::TableDef klantenTable();

} // namespace customers
