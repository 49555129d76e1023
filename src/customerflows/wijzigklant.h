#pragma once

namespace app {
class RunContext;
}

namespace customers {

// `wijzigklant`: gives the invoice current in slot 1 (`factuur`) another customer, asked in the
// start dialog "fcadd3b" and found or made through the customer lookup. The invoice keeps its
// number, date, type, lines, payment and totals. Slot 1 is selected afterwards.
void wijzigklant(app::RunContext &ctx);

} // namespace customers
