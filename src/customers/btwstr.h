#pragma once

#include <QString>

namespace customers {

// The VAT or enterprise number as the customer forms store it each time the box is left: a
// Belgian number becomes "BE 0123.456.789"; a foreign or unrecognised text stays as typed, in
// upper case. At most 15 characters, the width of `klantbtw`. No check digit is verified.
QString btwstr(const QString &typed);

} // namespace customers
