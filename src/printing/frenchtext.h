#pragma once

#include "store/decimal.h"

#include <QDate>
#include <QString>

// How the direct print writes its values.
namespace printing::directtext {

// Eight positions with two decimals.
QString amount(const store::Decimal &value);
// Six positions with two decimals.
QString quantity(const store::Decimal &value);
// day/month/year; empty for an empty date.
QString date(const QDate &value);
// 74 single or double horizontal lines of code page 437.
QString singleRule();
QString doubleRule();

} // namespace printing::directtext
