#pragma once

namespace app {
class RunContext;
}

namespace shell {

// Shut-down, from the Exit pad of a menu bar.
void cleanup(app::RunContext &ctx);
// Shut-down, from the Exit button of the main screen: the same steps.
void exittarv(app::RunContext &ctx);

} // namespace shell
