#pragma once

#include "store/decimal.h"

#include <QList>
#include <QString>

namespace store {
class Table;
}

namespace codes {

struct StockValue
{
    QString artikel;
    QString beschrijf;
    store::Decimal arteuros;
    store::Decimal artinkoop;
    store::Decimal artstock;
    store::Decimal waarde; // artinkoop × artstock; negative with a negative stock
};

// The stock value of every stock-managed article, deleted ones left out, in table order.
QList<StockValue> stockwa(const store::Table &codes);

} // namespace codes
