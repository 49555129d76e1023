/*
 * Opens the quote list in the mode a configuration flag selects, either directly or after a quote
 * has been printed as a work order.
 */
#include "quotes/quoteentries.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "quotes/quotebook.h"
#include "workorders/werkprint.h"

namespace lists {

void offlijst1(app::RunContext &ctx)
{
    quoteList(ctx, QuoteListMode::Vehicle);
}

void offlijst2(app::RunContext &ctx)
{
    quoteList(ctx, QuoteListMode::General);
}

void quoteListOfTheMode(app::RunContext &ctx)
{
    if (config::readFcVar(ctx.workAreas()[app::slot::fcvar]).autobeh)
        offlijst1(ctx);
    else
        offlijst2(ctx);
}

void werkbestek(app::RunContext &ctx, qint64 number)
{
    // The list opens again only when the print call returns true.
    if (printQuoteAsWorkOrder(ctx, number))
        quoteListOfTheMode(ctx);
}

} // namespace lists
