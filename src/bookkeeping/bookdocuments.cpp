/*
 * Reads the invoice headers of a period into plain records for the bookkeeping reports. Field
 * positions are looked up once, then each record is tested for deletion and date, filled in and
 * offered to the caller's filter. What remains is sorted by number.
 */
#include "bookkeeping/bookdocuments.h"

#include "store/table.h"

#include <algorithm>

namespace printing {

QList<BookDocument> readDocuments(const store::Table &headers,
                                  const Period &period,
                                  const std::function<bool(const BookDocument &)> &wanted)
{
    const int factnr = headers.fieldIndex(u"factnr");
    const int factdatum = headers.fieldIndex(u"factdatum");
    const int type = headers.fieldIndex(u"type");
    const int klantnaam = headers.fieldIndex(u"klantnaam");
    const int klantbtw = headers.fieldIndex(u"klantbtw");
    const int betaling = headers.fieldIndex(u"betaling");
    const int fcexc = headers.fieldIndex(u"fcexc");
    const int fcbtw = headers.fieldIndex(u"fcbtw");
    const int fcinc = headers.fieldIndex(u"fcinc");
    // A field the table lacks has a negative index and reads as a default Value, so the other
    // fields can still be used.
    const auto read = [&headers](quint32 r, int field) {
        return field < 0 ? store::Value() : headers.value(r, field);
    };
    QList<BookDocument> result;
    const quint32 count = headers.recordCount();
    // Record numbers run from 1 up to and including the count.
    for (quint32 r = 1; r <= count; ++r) {
        if (headers.isDeleted(r))
            continue;
        BookDocument d;
        d.factdatum = read(r, factdatum).toDate();
        if (!period.contains(d.factdatum))
            continue;
        d.factnr = read(r, factnr).toInt();
        d.type = read(r, type).toText();
        d.klantnaam = read(r, klantnaam).toText();
        d.klantbtw = read(r, klantbtw).toText().trimmed();
        d.betaling = read(r, betaling).toText();
        d.fcexc = read(r, fcexc).toDecimal();
        d.fcbtw = read(r, fcbtw).toDecimal();
        d.fcinc = read(r, fcinc).toDecimal();
        // An empty std::function throws when called, so it is tested first. The filter sees the
        // complete record, before it is moved into the list.
        if (!wanted || wanted(d))
            result.append(std::move(d));
    }
    // Stable, so documents with the same number stay in record order.
    std::stable_sort(
            result.begin(), result.end(), [](const BookDocument &a, const BookDocument &b) {
                return a.factnr < b.factnr;
            });
    return result;
}

} // namespace printing
