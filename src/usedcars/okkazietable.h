#pragma once

#include "store/tabledef.h"

namespace usedcars {

// The used cars, in stock and sold; no unique key.
store::TableDef okkazieTable();
// The warranty record of a used-car sale invoice, found by a search on `factnr`.
store::TableDef garantieTable();

} // namespace usedcars
