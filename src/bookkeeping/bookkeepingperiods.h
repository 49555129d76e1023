#pragma once

#include "bookkeeping/bookdocuments.h"

namespace printing {

// The options of the declaration's dialog, in their order.
enum class DeclarationOption { Quarter1, Quarter2, Quarter3, Quarter4, Year };

struct DeclarationProposal
{
    Period period;
    DeclarationOption option;
};

// The period the declaration proposes: the quarter that ended in the month of the day three
// weeks ago, when it ended then, else the current year.
DeclarationProposal declarationProposal(const QDate &today);
// The period an option of the declaration's dialog sets.
Period declarationOption(DeclarationOption option, const QDate &today);

// The year the listing proposes: that of the day 90 days ago.
int listingYear(const QDate &today);

// The cash register's start: eight days ago (that day itself is left out).
QDate cashStart(const QDate &today);

// The period of the articles used: the quarter before the current month when that month
// begins a quarter, else the current year.
Period articlesProposal(const QDate &today);

// An end after today becomes today.
Period cutAtToday(Period period, const QDate &today);

} // namespace printing
