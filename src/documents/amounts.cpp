#include "documents/amounts.h"

namespace documents {

using store::Decimal;

Decimal round2(const Decimal &amount)
{
    return amount.rounded(2);
}

Decimal percentOf(const Decimal &amount, const Decimal &percent)
{
    // Dividing by 100 moves the point: exact with two more decimals than the product.
    return (amount * percent).scaledDown(2);
}

Decimal lineAmount(const Decimal &aantal, const Decimal &arteuros, const Decimal &artkort)
{
    // aantal × arteuros − aantal × artkort / 100 × arteuros
    const Decimal gross = aantal * arteuros;
    return gross - percentOf(gross, artkort);
}

} // namespace documents
