#pragma once

#include "documents/totals.h"
#include "printing/directlayout.h"
#include "printing/printcontext.h"

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

// The direct text printers: positioned text on the open job, in Dutch (`txt...`) and French
// (`fra...`). The bodies print the current document of slot 1 once, store its totals in the
// header and answer whether they printed; slot 1 is selected afterwards. The headers and
// footers are pieces the trade printers draw with too.
namespace printing {

bool txtprint(app::RunContext &ctx, print::PrintJob &job);
bool fraprint(app::RunContext &ctx, print::PrintJob &job);

// The page header; returns the row the body begins on.
double txtprinb(const PrintContext &pc, const DirectLayout &layout, print::PrintJob &job);
double fraprinb(const PrintContext &pc, const DirectLayout &layout, print::PrintJob &job);

// The totals footer from `row` (or from `regel2` when that is lower): it turns the bases into
// VAT and totals through documents/totals and returns them with the next row. The body
// stores the totals.
struct FooterResult
{
    documents::DocumentTotals totals;
    double row = 0;
    documents::VatSums bases; // as taxed and printed
};
FooterResult txtprine(const PrintContext &pc,
                      const DirectLayout &layout,
                      print::PrintJob &job,
                      double row,
                      const documents::VatSums &bases);
FooterResult fraprine(const PrintContext &pc,
                      const DirectLayout &layout,
                      print::PrintJob &job,
                      double row,
                      const documents::VatSums &bases);

// The Dutch and French bodies of a context on the job, from their own page on; what their footer
// printed, which `txtprint` and `fraprint` store.
FooterResult printDutch(const PrintContext &pc, print::PrintJob &job);
FooterResult printFrench(const PrintContext &pc, print::PrintJob &job);

} // namespace printing
