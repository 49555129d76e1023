#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The used-car trade's screens and flows in vehicle mode.
namespace usedcars {

// `okkscherm`: the launcher, modeless; the menu bar is off while it is open.
void okkscherm(app::RunContext &ctx);
// `okklijst1`: opens `fcvar` in slot 10 and `okkazie` in slot 9, shows the stock list until it
// is closed, then closes all tables and opens `fcvar` in slot 10 again.
void okklijst1(app::RunContext &ctx);
// `fcokkcon`: the commission sale of the current car of `okkazie`. The parameter is not read.
void fcokkcon(app::RunContext &ctx, const QString &parameter);
// `autorap`: the yearly used-car balance of a period into `print.txt`, shown in the text viewer.
void autorap(app::RunContext &ctx);

// `okkaank`: the purchase of a used car from a private seller, with its deed and attestation.
void okkaank(app::RunContext &ctx);

// `okkazieblad`: the windscreen sheet of the car with record number `rn`, on the printer.
void okkazieblad(app::RunContext &ctx, int rn);

// `rptbestocc`: the order form with deposit of the car current in slot 9, ending on a new
// stock list.
void rptbestocc(app::RunContext &ctx);
// `leveringsbon`: the delivery note of the car current in slot 9, ending on a new stock list.
void leveringsbon(app::RunContext &ctx);

} // namespace usedcars
