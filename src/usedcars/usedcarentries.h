#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The used-car trade's entry points.
// Those not built yet only say so: nothing else happens.
namespace usedcars {

// The used-car sale: "edit" the sale of the invoice in slot 1 shown again, "print" one more
// copy of it, anything else a new sale. Goes to the driver in the run's services.
void fcokk(app::RunContext &ctx, const QString &mode);

} // namespace usedcars
