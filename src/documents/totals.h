#pragma once

#include "documents/docline.h"
#include "store/error.h"

#include <QList>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

namespace documents {

// The line amounts of a document added up by VAT class, unrounded.
struct VatSums
{
    store::Decimal free;
    store::Decimal six;
    store::Decimal standard;
};
VatSums sumByVatClass(const QList<DocumentLine> &lines);

// A document's totals with their sign: excluding VAT unrounded, the VAT of each taxed class
// rounded to cents before they are added. Credit and cost notes come out negative.
struct DocumentTotals
{
    store::Decimal excluding;
    store::Decimal vat;
    store::Decimal including;
};

// The sums as taxed, each class's VAT rounded to cents, and the totals they give. A type whose
// characters 7 and 8 are " 6" (a sale at 6 %) taxes its standard sum at 6 % with the 6 % one.
struct VatBreakdown
{
    VatSums bases;
    store::Decimal standardVat;
    store::Decimal sixVat;
    DocumentTotals totals;
};
VatBreakdown vatBreakdown(const VatSums &sums,
                          const store::Decimal &standardRate,
                          const QString &type);

DocumentTotals documentTotals(const QList<DocumentLine> &lines,
                              const store::Decimal &standardRate,
                              const QString &type);

// Writes `fcexc`, `fcbtw` and `fcinc` into the current header, each rounded to cents.
store::Error storeTotals(store::WorkArea &header, const DocumentTotals &totals);

// `fcincbtw`: the totals of the current document of slot 1 from its lines in slot 4 at the
// standard rate configured in slot 10, stored in the header; slot 1 is selected afterwards.
store::Error fcincbtw(app::RunContext &ctx);

} // namespace documents
