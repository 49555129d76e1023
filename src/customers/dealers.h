#pragma once

#include "customers/dealerforms.h"
#include "customers/dealerlists.h"

namespace customers {

// Whether a document flow stops after a screen: on Escape, or when `stopfactuur` is set.
bool flowStops(const app::RunContext &ctx, app::FormExit exit);

// `fczoekkh`: the dealer lookup. Shows the dealer masters whose name contains the typed name
// (`zklant`, trailing blanks ignored, any case) in `handelzoek`; the typed plate and VIN play
// no part, they are the car's. Afterwards the filter is gone and the chosen or new dealer is
// current (the record current before, after a cancel).
app::FormExit fczoekkh(app::RunContext &ctx);

// `fczoekkw`: the dealer's vehicles in `wagenzoek`, the dealer master being current. The
// seed fills a new vehicle. Afterwards the filter is gone and the chosen or new vehicle is
// current (the dealer master, after a cancel).
app::FormExit fczoekkw(app::RunContext &ctx, const NewVehicleSeed &seed = {});

// `wagenzoek2`: the management list; the caller has copied the dealer's data and restricted
// `klanten` to the dealer's vehicles, and restores its own restriction and record afterwards.
app::FormExit wagenzoek2(app::RunContext &ctx);

enum class DealerStart {
    Lookup, // the dealer box of the start dialog was ticked: the dealer lookup comes first
    Master, // the customer lookup returned a dealer master, which is current
};

// The dealer flow of the document starters, up to the vehicle form: the dealer (looked up or
// current), its form, the copy of its data with the dealer marks on the master, the vehicle
// pick list (a new vehicle takes the typed plate and VIN) and the vehicle form. True when it
// went through: the vehicle is current and the caller opens the document on it.
bool dealerFlow(app::RunContext &ctx, DealerStart start);

} // namespace customers
