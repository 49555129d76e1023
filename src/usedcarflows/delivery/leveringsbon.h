#pragma once

namespace app {
class RunContext;
}
namespace customers {
class IdCardReader;
}

namespace usedcars {

// `leveringsbon` with the identity card read through `reader`: the delivery note of the car
// current in slot 9: "fcadd5", the lookup with `klanten` opened exclusively, "klantedit3", the
// screen `okkleveringsbon`, then `printnum` notes (one shown PDF with the PDF-only switch).
// Only Cancel and "Terug" stop it; every way out closes the tables and shows the stock list.
void leveringsbon(app::RunContext &ctx, customers::IdCardReader &reader);

} // namespace usedcars
