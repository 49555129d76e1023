/*
 * Adds up a document's line amounts by VAT class, taxes those sums and stores the totals in the
 * header. The data runs from sumByVatClass through vatBreakdown to storeTotals, and fcincbtw joins
 * these steps for the current header. VAT is taken on the sum of a class, not line by line.
 */
#include "documents/totals.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "documents/docstore.h"
#include "documents/typecode.h"

namespace documents {

using store::Decimal;
using store::Error;

VatSums sumByVatClass(const QList<DocumentLine> &lines)
{
    VatSums sums;
    for (const DocumentLine &line : lines) {
        switch (line.vatClass()) {
        case VatClass::Free:
            sums.free += line.amount();
            break;
        case VatClass::Six:
            sums.six += line.amount();
            break;
        case VatClass::Standard:
            sums.standard += line.amount();
            break;
        }
    }
    return sums;
}

VatBreakdown vatBreakdown(const VatSums &sums, const Decimal &standardRate, const QString &type)
{
    VatBreakdown b;
    b.bases = sums;
    // The bases are merged before any VAT is computed: 100 standard and 50 at 6 % become 150 at 6
    // %, so 9.00 VAT and none at the standard rate.
    if (showsSixPercentColumn(type)) {
        b.bases.six += b.bases.standard;
        b.bases.standard = Decimal();
    }
    b.standardVat = round2(percentOf(b.bases.standard, standardRate));
    b.sixVat = round2(percentOf(b.bases.six, Decimal(6)));
    DocumentTotals &t = b.totals;
    t.excluding = b.bases.standard + b.bases.six + b.bases.free;
    t.vat = b.standardVat + b.sixVat;
    t.including = t.excluding + t.vat;
    // Only the totals change sign; the bases and the VAT per class keep the sign of the lines.
    if (hasNegativeTotals(type))
        t = {-t.excluding, -t.vat, -t.including};
    return b;
}

DocumentTotals documentTotals(const QList<DocumentLine> &lines,
                              const Decimal &standardRate,
                              const QString &type)
{
    return vatBreakdown(sumByVatClass(lines), standardRate, type).totals;
}

Error storeTotals(store::WorkArea &header, const DocumentTotals &totals)
{
    // The first failure ends the writing, and nothing here takes back a field written before it.
    if (Error e = header.replace(u"fcexc", round2(totals.excluding)))
        return e;
    if (Error e = header.replace(u"fcbtw", round2(totals.vat)))
        return e;
    return header.replace(u"fcinc", round2(totals.including));
}

Error fcincbtw(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &header = areas.area(app::slot::header);
    const Decimal rate = config::readFcVar(areas.area(app::slot::fcvar)).btwvoet;
    const qint64 number = header.number(u"factnr").toInt();
    const DocumentTotals totals = documentTotals(
            documentLines(areas.area(app::slot::lines), number), rate, header.text(u"type"));
    // The error is held until the header slot is selected, so that callers find it selected after
    // a failure too.
    const Error e = storeTotals(header, totals);
    areas.select(app::slot::header);
    return e;
}

} // namespace documents
