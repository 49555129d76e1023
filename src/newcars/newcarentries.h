#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The new-car trade's entry points.
// Those not built yet only say so: nothing else happens.
namespace newcars {

// The new-car sale; with "edit" the sale of the invoice current in slot 1.
void fcnw(app::RunContext &ctx, const QString &mode);

} // namespace newcars
