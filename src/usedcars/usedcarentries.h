#pragma once

#include "usedcars/saledriver.h"

namespace app {
class RunContext;
}

// The used-car trade's entry points.
// Those not built yet only say so: nothing else happens.
namespace usedcars {

// The used-car sale in the mode asked for. Goes to the driver in the run's services.
void fcokk(app::RunContext &ctx, SaleMode mode);

} // namespace usedcars
