#pragma once

#include "store/value.h"

#include <QString>

// The values that report expressions work with are the store's: text, numbers (decimal),
// dates, logicals, or nothing.
namespace report {

using store::Value;

enum class Type { Null, Text, Number, Date, Logical };

Type typeOf(const Value &value);
bool isNumber(const Value &value);
// Blank text, zero, no date, false or nothing.
bool isEmpty(const Value &value);
// A logical's own value; any other value is true when it is not empty.
bool isTrue(const Value &value);
// The printed form of a value without a picture: numbers with their own decimals, dates as
// day/month/year, logicals as .T. and .F.
QString display(const Value &value, bool decimalComma);

} // namespace report
