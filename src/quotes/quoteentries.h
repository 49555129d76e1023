#pragma once

#include <QString>

namespace app {
class RunContext;
}

namespace lists {

// The quote list of vehicle mode, modal.
void offlijst1(app::RunContext &ctx);
// The quote list of general mode, modal.
void offlijst2(app::RunContext &ctx);
// The quote list of the configured mode.
void quoteListOfTheMode(app::RunContext &ctx);

// `werkbestek`: the estimate or delivery note `number` of the quote book printed as a work
// order in the screens' language, then the quote list of the configured mode. The estimate
// stays as it is.
void werkbestek(app::RunContext &ctx, qint64 number);

} // namespace lists
