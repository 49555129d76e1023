#pragma once

#include "newcarflows/federation.h"
#include "usedcarflows/order/orderprint.h"

namespace customers {
class IdCardReader;
}

namespace newcars {

// One copy of the garage's order form: `wagenbestel`, followed by `vwdbestelbon` when position
// 11 of `eserver` is "1". The car is current in slot 3, the customer in slot 2.
bool printGarageOrder(app::RunContext &ctx, print::PrintJob &job);
// One copy of the federation's order form `nwtraxio2` with the order's amounts, followed by the
// conditions pages; `moreCopies` when another copy follows in the job.
bool printFederationOrder(app::RunContext &ctx,
                          print::PrintJob &job,
                          const FederationAmounts &amounts,
                          bool moreCopies,
                          const usedcars::ConditionsPages &conditions);

// `vlijn1`: the deposit in whole euro with its date, or that none was received.
QString depositLine(const store::WorkArea &car);

// `bestelwagen`: the order of the current car of `gvdwagen` (slot 3): start dialog, lookup and
// customer form, the customer copied into the car, the garage's form or (position 8 of `eadres`)
// the federation's, then the archive PDF `facturen/wagenbestel<name><yyyymmdd>.pdf` holding
// what the copies print, the copies, and in federation mode the trade-in into the used-car
// stock. Every way out closes the tables and opens `fcvar` and `gvdwagen` again on the car.
void orderFlow(app::RunContext &ctx,
               customers::IdCardReader &reader,
               const usedcars::ConditionsPages &conditions);
void bestelwagen(app::RunContext &ctx, const QString &mode);

} // namespace newcars
