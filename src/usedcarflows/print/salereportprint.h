#pragma once

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

// The sale invoice of the car in slot 9 through the report templates, onto the open job: the
// invoice template of the header's layout letter (the standard one where the garage has no
// template of that letter), then, Dutch only and when switched on, the conditions pages with
// the federation's page, then the warranty template when one is due and not marked off. The
// figures of `saleAmounts` are stored first; false, printing nothing, when they cannot be.
// A template that is missing or cannot run is named to the user in the screens' language.
// Slot 1 ends selected, in number order, on the invoice.
namespace usedcars {

bool rptocc(app::RunContext &ctx, print::PrintJob &job);
bool rptocf(app::RunContext &ctx, print::PrintJob &job);

} // namespace usedcars
