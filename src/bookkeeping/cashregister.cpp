/*
 * Reads the cash documents of a period, sorts them by date and folds them into one group per day,
 * with sums per day and overall.
 */
#include "bookkeeping/cashregister.h"

#include <algorithm>

namespace printing {

CashRegister cashRegister(const store::Table &headers, const QDate &since, const QDate &today)
{
    QList<BookDocument> documents = readDocuments(
            headers, {since.addDays(1), today}, [](const BookDocument &d) {
                return d.betaling == u"C";
            });
    // The loop below compares a document with the last day alone, so equal dates must be adjacent;
    // a stable sort keeps the order read within a day.
    std::stable_sort(documents.begin(), documents.end(), [](const auto &a, const auto &b) {
        return a.factdatum < b.factdatum;
    });
    CashRegister result;
    for (const BookDocument &d : documents) {
        if (result.days.isEmpty() || result.days.last().day != d.factdatum)
            result.days.append({d.factdatum, {}, {}});
        result.days.last().documents.append(d);
        result.days.last().sums.add(d);
        result.total.add(d);
    }
    return result;
}

} // namespace printing
