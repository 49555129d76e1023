#pragma once

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

namespace usedcars {

// The seller's attestation for the VAT margin scheme of second-hand means of transport, for
// the car in slot 9 and the seller in slot 2: one page of positioned text from row 10, without
// letterhead or footer. Stores nothing; slot 9 is selected afterwards. True: it was drawn.
bool printbtw(app::RunContext &ctx, print::PrintJob &job);  // Dutch
bool printbtwf(app::RunContext &ctx, print::PrintJob &job); // French

} // namespace usedcars
