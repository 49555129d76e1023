#pragma once

namespace app {
class RunContext;
}
namespace print {
class Target;
}

namespace newcars {

// The windscreen sheet of the current car of `gvdwagen` (slot 3), from the report template
// "nwblad", printed on the target; the car stays current. Says why when it cannot; true when
// the sheet was printed.
bool printNewCarSheet(app::RunContext &ctx, print::Target &target);

} // namespace newcars
