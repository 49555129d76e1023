#pragma once

namespace app {
class RunContext;
} // namespace app
namespace customers {
class IdCardReader;
} // namespace customers

namespace usedcars {

// `okkaank` with the identity card read through `reader`: the
// seller asked in "fcadd3", looked up or made, checked on "klantedit3"; a new car in stock on
// the purchase form; its documents printed. Ends with every table closed and `fcvar` open in
// slot 10 again.
void okkaank(app::RunContext &ctx, customers::IdCardReader &reader);

} // namespace usedcars
