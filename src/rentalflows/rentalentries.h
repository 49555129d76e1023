#pragma once

#include <QtGlobal>

namespace app {
class RunContext;
}

// The rental trade's entry points for the shell.
namespace rental {

// The rental-contract list, modal; `huurcont` in slot 15, `huurauto` in slot 16. Ends with
// every table closed and `fcvar` open in slot 10.
void huurclijst1(app::RunContext &ctx);

// A new contract without the start dialog: the customer lookup by name, the customer and
// vehicle form, then the contract form. Reached from no menu. Ends with slot 15 selected.
void huuradd(app::RunContext &ctx);

// The quote book's edit entry on quote `number`, current in slot 1.
void huuredit(app::RunContext &ctx, qint64 number);

} // namespace rental
