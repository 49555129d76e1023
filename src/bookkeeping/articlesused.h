#pragma once

#include "bookkeeping/bookdocuments.h"

namespace printing {

// One article code of the period: the description of its first line, how many lines, the
// quantity and the net amount, all as stored (a credit note's lines included).
struct ArticleUse
{
    QString artikel;
    QString beschrijf;
    int lines = 0;
    store::Decimal quantity;
    store::Decimal amount;
};

struct ArticlesUsed
{
    QList<ArticleUse> articles; // in code order
    int lines = 0;
    store::Decimal amount;
};

// The invoice-book lines not deleted whose own date lies in the period and whose article code
// is not blank.
ArticlesUsed articlesUsed(const store::Table &lines, const Period &period);

} // namespace printing
