#include "documents/vat.h"

#include "documents/betveld.h"

namespace documents {

using store::Decimal;

VatClass lineVatClass(const QString &artikel, const Decimal &artbtw)
{
    if (artbtw.isZero() || artikel.trimmed().endsWith(u"0BTW"))
        return VatClass::Free;
    if (artbtw == Decimal(6))
        return VatClass::Six;
    return VatClass::Standard;
}

Decimal customerVatRate(const QString &model, bool btw6, const Decimal &standardRate)
{
    if (model.startsWith(u'1'))
        return Decimal(0);
    if (btw6)
        return Decimal(6);
    return standardRate;
}

Decimal reopenedVatRate(const Decimal &btwvoet, const QString &betveld, const Decimal &standardRate)
{
    if (btwvoet.isZero() && !betveld::isExempt(betveld))
        return standardRate;
    return btwvoet;
}

} // namespace documents
