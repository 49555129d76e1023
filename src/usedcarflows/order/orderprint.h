#pragma once

#include "usedcarflows/order/orderterms.h"

#include <QString>

#include <functional>

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

namespace usedcars {

// One copy of an order form on the job, with the car current in slot 9, the buyer in slot 2
// and `fcvar` in slot 10; `moreCopies` when another copy follows in the job. True when printed.
using OrderCopyPrinter = std::function<bool(
        app::RunContext &ctx, print::PrintJob &job, const OrderTerms &terms, bool moreCopies)>;

// The conditions-of-sale pages behind a copy (`printvwd` in the program).
using ConditionsPages
        = std::function<bool(app::RunContext &ctx, print::PrintJob &job, bool joinsJob)>;

// The used-car order form: for a French-speaking buyer the positioned page `printbesf`, else the
// Dutch template ("okkbest", or "okkbes" and the layout letter "e") followed, when the
// configuration says so (position 11 of `eserver`), by the conditions pages of the car.
bool printUsedCarOrder(app::RunContext &ctx,
                       print::PrintJob &job,
                       const OrderTerms &terms,
                       bool moreCopies);
bool printUsedCarOrder(app::RunContext &ctx,
                       print::PrintJob &job,
                       const OrderTerms &terms,
                       bool moreCopies,
                       const ConditionsPages &conditions);

// `printbest` and the template: the Dutch form alone.
bool printDutchOrder(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &terms);
// `printbesf`: the French page.
void printbesf(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &terms);

// What sets the French pages of the order forms apart: the size of their font and their words
// for the fuel letters.
struct FrenchOrderStyle
{
    int fontSize;
    QString (*fuelWord)(const QString &brandstof);
};
void printFrenchOrderPage(app::RunContext &ctx,
                          print::PrintJob &job,
                          const OrderTerms &terms,
                          const FrenchOrderStyle &style);

// The template of the Dutch form for the configuration's layout letter.
QString orderTemplate(const QString &layoutLetter);

// One copy of any document of the order flows on the job; `moreCopies` when another follows.
using CopyPrinter
        = std::function<bool(app::RunContext &ctx, print::PrintJob &job, bool moreCopies)>;

// Prints `printnum` copies as one job: on the configured paper printer (the default one when
// blank), or with the PDF-only switch one copy into `facturen/<pdfName>`, shown. A device that
// cannot be chosen is said in the screens' language. `printnum` of 0 or less prints nothing.
void printOrderCopies(app::RunContext &ctx, const CopyPrinter &printer, const QString &pdfName);

} // namespace usedcars
