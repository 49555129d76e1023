#pragma once

#include "carpass/jsonchain.h"

namespace app {
class RunContext;
}

// The SOAP chain of one invoice's odometer reading: the registration, its status (asked again
// while the registry is still judging it) and, when the registry doubts the reading, the
// correction the user confirms. Works on the invoice current in slot 1 and `fcvar` in slot 10;
// ends with slot 1 selected.
namespace carpass {

void carpasweb0(app::RunContext &ctx, const ChainHelpers &helpers);

} // namespace carpass
