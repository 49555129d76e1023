#pragma once

namespace app {
class RunContext;
}

// The new-car trade's screens and flows.
namespace newcars {

// `nieuwewagenbeheer`: the launcher, modeless; the menu bar is off while it is open.
void nieuwewagenbeheer(app::RunContext &ctx);
// `wagenlijst`: opens `fcvar` in slot 10 and `gvdwagen` in slot 3, shows the list until it is
// closed, then closes all tables and opens `fcvar` in slot 10 again.
void wagenlijst(app::RunContext &ctx);
// `nwcopy`: asks how many copies and appends them after the current car of slot 3; the last
// copy is current afterwards.
void nwcopy(app::RunContext &ctx);
// `nwblad`: the windscreen sheet of the current car, on the configured paper printer.
void nwblad(app::RunContext &ctx);
// `mv2okk`: moves the current car of slot 3 into the used-car stock (`okkazie`, slot 9) and
// removes it from the new cars; asks nothing and ends with slot 3 selected.
void mv2okk(app::RunContext &ctx);
// `zoeknwg`: the old character-mode pick list of the unsold cars; positions slot 3 on the car
// chosen, or adds a blank car.
void zoeknwg(app::RunContext &ctx);
// `gvdtest`: the developer's way to the sale form on the last car.
void gvdtest(app::RunContext &ctx);

} // namespace newcars
