#pragma once

#include "documents/vatnumber.h"

#include <QString>

namespace customers {

// The VAT or enterprise number as the customer forms store it each time the box is left: a
// Belgian number becomes "BE 0123.456.789"; a foreign or unrecognised text stays as typed, in
// upper case. At most 15 characters, the width of `klantbtw`. No check digit is verified.
QString btwstr(const QString &typed);

// The stricter rule of the VAT-number clean-up and the yearly listing: only nine digits not
// beginning with 0 (after an optional "BE" and "0") are regrouped; a ten-digit number beginning
// with 1 stays as typed. Kept with the documents so that their reports reach it too.
using documents::enterpriseVatNumber;

} // namespace customers
