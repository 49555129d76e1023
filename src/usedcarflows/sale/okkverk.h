#pragma once

namespace app {
enum class FormExit;
class RunContext;
} // namespace app

namespace usedcars {

// `okkverk`: the sale form over the car current in slot 9, the invoice header in slot 1 and the
// buyer in slot 2. Leaves the number of copies in `printnum` (0: save without printing); the
// exit tells Escape (the sale is given up) from the saving ways out.
app::FormExit okkverk(app::RunContext &ctx);

} // namespace usedcars
