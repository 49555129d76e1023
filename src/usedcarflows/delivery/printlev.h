#pragma once

#include "usedcarflows/delivery/deliveryterms.h"

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

namespace usedcars {

// `printlev`: one delivery note on the job, with the car current in slot 9, the buyer in slot
// 2 and `fcvar` in slot 10; letterhead and footer always, at the note's own fixed rows.
void printlev(app::RunContext &ctx, print::PrintJob &job, const DeliveryTerms &terms);

} // namespace usedcars
