#pragma once

#include "store/decimal.h"

#include <QString>

namespace customers {

// `model` is a tax flag and nothing else: its first character "1" marks a customer exempt
// from VAT.
bool vatExempt(const QString &model);
// What every save of a form with the "0% BTW" box writes into `model`: "1" and 19 blanks when
// the box is ticked, 20 blanks otherwise, whatever the field held.
QString modelForVatExempt(bool ticked);

// What a document made from the customer takes from the two flags.
struct DocumentTax
{
    QString betveld;        // position 1 the first character of `model`, then 11 blanks
    store::Decimal btwvoet; // 0 when exempt, else 6 with `btw6`, else the standard rate
};
DocumentTax documentTax(const QString &model, bool btw6, const store::Decimal &standardRate);

} // namespace customers
