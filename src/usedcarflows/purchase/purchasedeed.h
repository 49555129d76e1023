#pragma once

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

namespace usedcars {

// The purchase deed of the car in slot 9 bought from the seller in slot 2, one page of
// positioned text on the job: letterhead, the car, the sale, the seller's declarations, the
// remarks memo (Dutch only), the signatures and the footer. Stores nothing; slot 9 is
// selected afterwards. True: the deed was drawn.
bool printaank(app::RunContext &ctx, print::PrintJob &job); // Dutch
bool printaanf(app::RunContext &ctx, print::PrintJob &job); // French

} // namespace usedcars
