#pragma once

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

namespace usedcars {

// The Dutch sale invoice of the car in slot 9 as positioned text on the job: the direct page
// header, the car, the notes that apply, the sale remark, the VAT block and the footer image.
// Stores the figures of `saleAmounts` first; false, printing nothing, when they cannot be
// stored (the reason is shown). Slot 9 is selected afterwards.
bool printocc(app::RunContext &ctx, print::PrintJob &job);
// The same in French.
bool printocf(app::RunContext &ctx, print::PrintJob &job);

} // namespace usedcars
