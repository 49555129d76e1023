#pragma once

#include "store/tabledef.h"

namespace tables {

// The program's own definition of every table it creates, for the installer and the structure
// upgrade. The configuration table comes first.
QList<store::TableDef> allTables();

} // namespace tables
