#pragma once

#include <QtGlobal>

#include <functional>

namespace app {
class RunContext;
}

namespace lists {

// The screens `fcbestek` passes through; the program's own by default.
struct QuoteToInvoiceSteps
{
    // The invoice number `zoekfc` and date `fcdat`, with `factuur` selected; false: cancelled.
    std::function<bool(app::RunContext &)> askNumberAndDate;
    // The editor on invoice `zoekfc`.
    std::function<void(app::RunContext &)> openEditor;
    // The quote list of the mode, with `offerte` open in slot 1.
    std::function<void(app::RunContext &)> quoteList;
};

QuoteToInvoiceSteps defaultQuoteToInvoiceSteps();

// `fcbestek`: estimate or delivery note `number` of the quote book becomes an invoice. The
// invoice's header and lines, the stock the lines take and the removal from the quote book
// are one whole, so the document is always in exactly one book. The quote list follows.
void fcbestek(app::RunContext &ctx,
              qint64 number,
              const QuoteToInvoiceSteps &steps = defaultQuoteToInvoiceSteps());

} // namespace lists
