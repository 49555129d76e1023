#pragma once

namespace app {
class RunContext;
} // namespace app
namespace customers {
class IdCardReader;
} // namespace customers

namespace usedcars {

// The commission sale of the car current in slot 9 with the card reader given:
// the unpaid sale invoice to the buyer, then the commission invoice to the owner in the
// document editor; afterwards, in vehicle mode, a new stock list.
void runCommissionSale(app::RunContext &ctx, customers::IdCardReader &reader);

} // namespace usedcars
