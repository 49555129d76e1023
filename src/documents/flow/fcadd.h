#pragma once

namespace app {
class RunContext;
}

namespace documents {

// `fcadd`: a new invoice or credit note in the invoice book: the proposed number, the start
// dialog "fcadd", the customer (vehicle mode, general mode or a dealer's vehicle), then the
// driver in add mode. Expects `fcvar` in slot 10 and `factuur` in slot 1; returns with slot 1
// selected.
void fcadd(app::RunContext &ctx);

} // namespace documents
