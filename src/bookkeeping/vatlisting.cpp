/*
 * Groups a year's documents by normalised VAT number, with sums and the name from the latest
 * document, and sets those without a number apart.
 */
#include "bookkeeping/vatlisting.h"

#include "documents/vatnumber.h"

#include <map>

namespace printing {

namespace {

struct Latest
{
    QDate day;
    qint64 factnr = 0;
    bool isBefore(const BookDocument &d) const
    {
        // On the same day the higher number is the later document.
        return day < d.factdatum || (day == d.factdatum && factnr < d.factnr);
    }
};

} // namespace

VatListing vatListing(const store::Table &headers, int year)
{
    const Period period{QDate(year, 1, 1), QDate(year, 12, 31)};
    const QList<BookDocument> documents = readDocuments(headers, period);
    VatListing result;
    std::map<QString, std::pair<ListingCustomer, Latest>> byNumber;
    for (const BookDocument &d : documents) {
        if (d.klantbtw.isEmpty()) {
            result.withoutNumber.append(d);
            // Kept out of result.total, which covers the numbered customers.
            result.withoutTotal.add(d);
            continue;
        }
        const QString number = documents::enterpriseVatNumber(d.klantbtw).trimmed();
        // Creates the entry at a number's first document; the map's order makes the customers come
        // out sorted by number.
        auto &[customer, latest] = byNumber[number];
        customer.vatNumber = number;
        customer.sums.add(d);
        // The count is already 1 for the first document, which therefore sets the name whatever
        // its date.
        if (customer.sums.count == 1 || latest.isBefore(d)) {
            customer.name = d.klantnaam;
            latest = {d.factdatum, d.factnr};
        }
        result.total.add(d);
    }
    for (auto &entry : byNumber)
        result.customers.append(entry.second.first);
    return result;
}

} // namespace printing
