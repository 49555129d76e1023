#pragma once

#include "platform/netfailure.h"

#include <QString>

#include <functional>
#include <optional>

namespace app {
class RunContext;
}

// The JSON chain of one invoice's odometer reading: the observation, its status (asked again
// while the registry is still judging it) and, once processed, the work description. Works on
// the invoice current in slot 1 and `fcvar` in slot 10; ends with slot 1 selected.
namespace carpass {

struct ChainHelpers
{
    // The Car-Pass password; nullopt when the secret store cannot be read.
    std::function<std::optional<QString>(app::RunContext &)> password;
    // The wait between two asks of a pending status, off the screen's thread; it ends early
    // when the flag is set.
    std::function<void(int ms, const platform::CancelFlag &cancelled)> pause;
};

void carpasjson0(app::RunContext &ctx, const ChainHelpers &helpers);

// The slots the activity tables are opened in.
namespace slot {
constexpr int cp1 = 12;
constexpr int cp2 = 13;
constexpr int cp3 = 14;
} // namespace slot

} // namespace carpass
