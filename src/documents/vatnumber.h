#pragma once

#include <QString>

namespace documents {

// The strict form of a VAT number that the clean-up tool and the yearly listing use: nine
// digits not beginning with 0, after an optional "BE" and an optional "0", become
// "BE 0123.456.789" (what follows those nine digits is dropped); anything else, a ten-digit
// number beginning with 1 and another country's number among them, stays as stored, upper-cased.
// A normalised value normalises to itself. It lives here, below the customer and document
// reports that both read it.
QString enterpriseVatNumber(const QString &stored);

} // namespace documents
