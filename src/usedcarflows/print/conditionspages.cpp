#include "usedcarflows/print/conditionspages.h"

namespace usedcars {

// Stand-in until the pages are built: prints nothing.
bool printConditionsPages(app::RunContext &, print::PrintJob &, const ConditionsOptions &)
{
    return false;
}

} // namespace usedcars
