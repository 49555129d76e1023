#pragma once

#include "store/tabledef.h"

namespace config {

// The one-record configuration table, always in the local data directory.
store::TableDef fcvarTable();

} // namespace config
