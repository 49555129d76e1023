#pragma once

#include "store/decimal.h"

#include <QString>

namespace documents {

// How a line is taxed. The line's own `artbtw` decides, not the document's rate; anything but
// 0 and 6 is taxed at the standard rate configured at the time of the computation.
enum class VatClass { Free, Six, Standard };
VatClass lineVatClass(const QString &artikel, const store::Decimal &artbtw);
// The percentage a class is taxed at: 0, 6, or the standard rate.
store::Decimal vatClassRate(VatClass vatClass, const store::Decimal &standardRate);
// A code ending in "0BTW" makes its line VAT-free whatever its `artbtw` says.
bool isVatFreeCode(const QString &artikel);

// The rate `btwvoet` of a document made from a customer record: 0 when the first character of
// its `model` is "1" (exempt), else 6 when its `btw6` is set, else the standard rate.
store::Decimal customerVatRate(const QString &model, bool btw6, const store::Decimal &standardRate);

// The rate of a document opened again: a rate of 0 on a document not marked exempt in its
// `betveld` becomes the standard rate.
store::Decimal reopenedVatRate(const store::Decimal &btwvoet,
                               const QString &betveld,
                               const store::Decimal &standardRate);

} // namespace documents
