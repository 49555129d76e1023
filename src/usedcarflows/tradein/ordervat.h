#pragma once

#include "store/decimal.h"

namespace usedcars {

// The order forms tax at a fixed 21 %, whatever the configured standard rate.
inline const store::Decimal orderVatRate = store::Decimal(21);

// The VAT that an amount including VAT at the order forms' rate contains: amount x 21 / 121,
// to the cent (121 holds 21.00, 1000 holds 173.55).
store::Decimal orderVatContained(const store::Decimal &gross);

} // namespace usedcars
