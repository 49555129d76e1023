#pragma once

namespace app {
class RunContext;
}
namespace store {
struct Error;
}

namespace newcars {

// Says a refused write in the screen's language with a stop icon; false when there was one.
bool writeSucceeded(app::RunContext &ctx, const store::Error &error);

} // namespace newcars
