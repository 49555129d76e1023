#pragma once

#include <QDate>

namespace app {
class RunContext;
struct SharedVars;
} // namespace app
namespace customers {
class IdCardReader;
} // namespace customers

namespace documents {

// `fcadd`: a new invoice or credit note in the invoice book: the proposed number, the start
// dialog "fcadd", the customer (vehicle mode, general mode or a dealer's vehicle), then the
// driver in add mode. Expects `fcvar` in slot 10 and `factuur` in slot 1; returns with slot 1
// selected.
void fcadd(app::RunContext &ctx);

// Everything of `fcadd` before the driver: the tables, the proposal, the dialog and the
// customer step, with the card reader given. True when the driver is to run
// (`zdoc` set, the customer current in slot 2); false when the user stopped the flow or a
// table could not be opened. Slot 1 is selected afterwards either way.
// The start variables as a new invoice begins with them: blank name, plate, VIN and order
// number, no odometer, an invoice ("F") dated today by the run's clock, no letterhead
// override, not stopped.
void resetStartVariables(app::SharedVars &vars, const QDate &today);

bool fcaddPrepare(app::RunContext &ctx, customers::IdCardReader &reader);

} // namespace documents
