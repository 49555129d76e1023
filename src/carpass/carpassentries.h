#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The Car-Pass entry points the menus run.
// Those not built yet only say so: nothing else happens.
namespace carpass {

// The Car-Pass send log, or the screen of the old file transfer.
void carpasrap(app::RunContext &ctx);

} // namespace carpass
