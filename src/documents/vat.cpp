/*
 * Stateless rules that pick a VAT percentage: by class for a line, by customer or stored rate for
 * a document.
 */
#include "documents/vat.h"

#include "documents/betveld.h"

namespace documents {

using store::Decimal;

bool isVatFreeCode(const QString &artikel)
{
    // Blanks around the code are trimmed first; the match is case-sensitive, so "0btw" does not
    // count.
    return artikel.trimmed().endsWith(u"0BTW");
}

VatClass lineVatClass(const QString &artikel, const Decimal &artbtw)
{
    if (artbtw.isZero() || isVatFreeCode(artikel))
        return VatClass::Free;
    if (artbtw == Decimal(6))
        return VatClass::Six;
    return VatClass::Standard;
}

Decimal vatClassRate(VatClass vatClass, const Decimal &standardRate)
{
    switch (vatClass) {
    case VatClass::Free:
        return Decimal(0);
    case VatClass::Six:
        return Decimal(6);
    case VatClass::Standard:
        break;
    }
    return standardRate;
}

Decimal customerVatRate(const QString &model, bool btw6, const Decimal &standardRate)
{
    // Tested before btw6, so a customer with both still gets 0.
    if (model.startsWith(u'1'))
        return Decimal(0);
    if (btw6)
        return Decimal(6);
    return standardRate;
}

Decimal reopenedVatRate(const Decimal &btwvoet, const QString &betveld, const Decimal &standardRate)
{
    // With a standard rate of 21, an unmarked 0 becomes 21, while a stored 6 stays 6.
    if (btwvoet.isZero() && !betveld::isExempt(betveld))
        return standardRate;
    return btwvoet;
}

} // namespace documents
