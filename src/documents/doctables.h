#pragma once

#include "store/tabledef.h"

// The two document books share their layouts: a header table and a line table joined by
// `factnr`.
namespace documents {

store::TableDef factuurTable(); // invoice book headers
store::TableDef verkoopTable(); // invoice book lines
store::TableDef offerteTable(); // quote book headers
store::TableDef offverkTable(); // quote book lines

} // namespace documents
