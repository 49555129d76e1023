#pragma once

#include "bookkeeping/bookdocuments.h"

namespace printing {

// One VAT number of the yearly listing: the name on its latest document, and the count and
// totals of its documents, credit notes netted.
struct ListingCustomer
{
    QString vatNumber; // in the strict enterprise-number form, so spellings of one number meet
    QString name;
    BookSums sums;
};

struct VatListing
{
    QList<ListingCustomer> customers; // in VAT-number order
    BookSums total;
    QList<BookDocument> withoutNumber; // the documents without VAT number, in number order
    BookSums withoutTotal;
};

// The listing of the year over the headers not deleted.
VatListing vatListing(const store::Table &headers, int year);

} // namespace printing
