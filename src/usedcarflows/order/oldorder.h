#pragma once

#include "usedcarflows/order/orderterms.h"

namespace app {
class RunContext;
}
namespace customers {
class IdCardReader;
}
namespace print {
class PrintJob;
}

namespace usedcars {

inline const QString oldOrderNotice = QStringLiteral(
        "bestelokk wordt hier opgeroepen maar wordt niet meer gebruikt denk ik");

// `bestelokk`: the order form with deposit that the stock list's order form replaced; no
// screen offers it. After its notice it runs the order flow on the car current in slot 9
// (start dialog, lookup, buyer's form, `okkvoorschot`) and prints the old form `printnum`
// times, or once into the shown `facturen/bestelokk.pdf` with the PDF-only switch. It writes
// neither the buyer nor a trade-in into the stock; every way out shows the stock list anew.
void bestelokk(app::RunContext &ctx);
void bestelokk(app::RunContext &ctx, customers::IdCardReader &reader);

namespace oldorder {

// One old order form on the job, in the buyer's language, with the car current in slot 9, the
// buyer in slot 2 and `fcvar` in slot 10; `okkazie` is left selected.
void printOldOrder(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &terms);
// The Dutch form. Its signature block stands at row 56, or below the remarks when they reach
// it; the footer or the clause of the back's conditions likewise stays below the block.
void printbest(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &terms);
// The French form.
void printbesf(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &terms);

} // namespace oldorder

} // namespace usedcars
