#pragma once

#include "bookkeeping/bookdocuments.h"

namespace printing {

struct CashDay
{
    QDate day;
    QList<BookDocument> documents; // in number order
    BookSums sums;
};

struct CashRegister
{
    QList<CashDay> days; // oldest first
    BookSums total;      // the total received
};

// The documents paid in cash ("C") dated after `since` and not after `today`: the start day
// itself is left out.
CashRegister cashRegister(const store::Table &headers, const QDate &since, const QDate &today);

} // namespace printing
