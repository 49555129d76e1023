#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The invoice lists, the work orders and the workshop launcher (the quote lists are in
// quotes/quoteentries.h).
namespace lists {

// The work-order entry.
void werkfm1(app::RunContext &ctx);
// The invoice list of vehicle mode, modal.
void factlijst1(app::RunContext &ctx);
// The invoice list of general mode, modal.
void factlijst2(app::RunContext &ctx);
// The workshop-import launcher, modeless.
void factuurbeh(app::RunContext &ctx);

} // namespace lists
