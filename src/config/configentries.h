#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The configuration screen.
// Those not built yet only say so: nothing else happens.
namespace config {

// The configuration screen.
void config2(app::RunContext &ctx);

} // namespace config
