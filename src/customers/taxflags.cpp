#include "customers/taxflags.h"

namespace customers {

namespace {
constexpr int modelWidth = 20;
constexpr int betveldWidth = 12;
} // namespace

bool vatExempt(const QString &model)
{
    return model.startsWith(u'1');
}

QString modelForVatExempt(bool ticked)
{
    return (ticked ? QStringLiteral("1") : QString()).leftJustified(modelWidth, u' ');
}

DocumentTax documentTax(const QString &model, bool btw6, const store::Decimal &standardRate)
{
    // A stored field reads without its trailing blanks, so an empty `model` gives a blank.
    const QString first = model.isEmpty() ? QStringLiteral(" ") : model.left(1);
    DocumentTax tax;
    tax.betveld = first.leftJustified(betveldWidth, u' ');
    if (vatExempt(model))
        tax.btwvoet = store::Decimal(0);
    else if (btw6)
        tax.btwvoet = store::Decimal(6);
    else
        tax.btwvoet = standardRate;
    return tax;
}

} // namespace customers
