#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The rental trade's entry points.
// Those not built yet only say so: nothing else happens.
namespace rental {

// The rental-contract list, modal; huurcont selected, huurauto in slot 16.
void huurclijst1(app::RunContext &ctx);

} // namespace rental
