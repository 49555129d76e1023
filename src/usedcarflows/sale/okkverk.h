#pragma once

namespace app {
class RunContext;
}
namespace customers {
class FormHost;
enum class FormExit;
} // namespace customers

namespace usedcars {

// `okkverk`: the sale form over the car current in slot 9, the invoice header in slot 1 and the
// buyer in slot 2. Leaves the number of copies in `printnum` (0: save without printing); the
// exit tells Escape (the sale is given up) from the saving ways out.
customers::FormExit okkverk(app::RunContext &ctx, customers::FormHost &host);

} // namespace usedcars
