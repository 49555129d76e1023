#pragma once

namespace app {
class RunContext;
}
namespace print {
class Target;
}

namespace usedcars {

// The windscreen sheet of the car with record number `rn` of `okkazie` (slot 9), from the
// report template "okkazieblad", printed on the target. Says why when it cannot; true when
// the sheet was printed.
bool printWindscreenSheet(app::RunContext &ctx, int rn, print::Target &target);

} // namespace usedcars
