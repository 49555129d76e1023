#pragma once

#include "store/decimal.h"
#include "store/tabledef.h"

#include <QStringView>

// The two document books share their layouts: a header table and a line table joined by
// `factnr`.
namespace documents {

store::TableDef factuurTable(); // invoice book headers
store::TableDef verkoopTable(); // invoice book lines
store::TableDef offerteTable(); // quote book headers
store::TableDef offverkTable(); // quote book lines

// What a number field of the line tables can hold, so that a box refuses what the field could
// not store: the lowest and highest values and the decimals.
struct NumberRange
{
    store::Decimal lowest;
    store::Decimal highest;
    int decimals = 0;
    // Within the range and without more decimals than the field keeps.
    bool holds(const store::Decimal &value) const;
};
NumberRange lineNumberRange(QStringView field);

} // namespace documents
