#pragma once

#include "store/decimal.h"

namespace documents {

// Amounts are kept exact until they are stored or printed; then they are rounded to cents,
// half away from zero. Every such rounding goes through here.
store::Decimal round2(const store::Decimal &amount);

// amount × percent / 100, exact.
store::Decimal percentOf(const store::Decimal &amount, const store::Decimal &percent);

// The amount of a document line: quantity × unit price less the discount percentage, exact
// (3 × 3.33 at 15 % gives 8.4915).
store::Decimal lineAmount(const store::Decimal &aantal,
                          const store::Decimal &arteuros,
                          const store::Decimal &artkort);

} // namespace documents
