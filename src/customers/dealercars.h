#pragma once

namespace app {
class RunContext;
} // namespace app

namespace customers {

class ListFilter;

// The cars of the dealer master current in `klanten` (slot 2), as the customer list and its
// edit form show them: the dealer's data goes into the copy variables, `klanten` is narrowed
// to the dealer's vehicles for `wagenzoek2`, and afterwards the list's filter (none without
// one) and the dealer master are back.
void showDealerCars(app::RunContext &ctx, ListFilter *listFilter);

} // namespace customers
