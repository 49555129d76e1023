#pragma once

#include "platform/report/values.h"

#include <QString>

// Pictures give a value its printed form.
//
// Numbers: '9' and '#' are digit positions filled with blanks, '0' a digit position filled
// with zeros, '.' the decimal point and ',' a thousands separator (shown only between digits);
// other characters stand as written. The value is rounded to the picture's decimals (half away
// from zero) and right-aligned; the minus sign takes the place left of the first digit; a value
// that does not fit fills the picture with '*'. "@Z " in front leaves a zero blank. With the
// decimal comma the point and the separators trade places.
//
// Dates: a Qt date format ("dd/MM/yyyy"); an empty date prints as blanks of that width.
//
// Texts: "@!" in upper case; a picture of X's cuts or pads the text to its width.
namespace report {

QString formatNumber(const store::Decimal &value, const QString &picture, bool decimalComma);
QString applyPicture(const Value &value, const QString &picture, bool decimalComma);

} // namespace report
