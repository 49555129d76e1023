#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The document lists and the work orders.
// Those not built yet only say so: nothing else happens.
namespace lists {

// The work-order entry.
void werkfm1(app::RunContext &ctx);
// The invoice list of vehicle mode, modal.
void factlijst1(app::RunContext &ctx);
// The invoice list of general mode, modal.
void factlijst2(app::RunContext &ctx);
// The quote list of vehicle mode, modal.
void offlijst1(app::RunContext &ctx);
// The quote list of general mode, modal.
void offlijst2(app::RunContext &ctx);
// The workshop-import launcher, modeless.
void factuurbeh(app::RunContext &ctx);

} // namespace lists
