#pragma once

#include "usedcarflows/order/orderprint.h"

namespace customers {
class IdCardReader;
}

namespace newcars {

// One copy of the offer `wagenoff` on the car current in slot 3 for the customer in slot 2,
// always in Dutch, at the rate the sale form showed (`btwnw`). With `conditions` the
// conditions-of-sale pages follow it; `moreCopies` when another copy follows in the job.
bool printOfferCopy(app::RunContext &ctx,
                    print::PrintJob &job,
                    bool moreCopies,
                    const usedcars::ConditionsPages *conditions);

// The offer's prints once the sale form closed: the archive PDF
// `facturen/wagenofferte<name><yyyymmdd>.pdf` (never with conditions pages), then `printnum`
// paper copies, or with the PDF-only switch one shown PDF of that name. The paper copies and
// the shown PDF carry the conditions pages for a "vinterholm" garage.
void printOffer(app::RunContext &ctx, const usedcars::ConditionsPages &conditions);

// `offertewagen`: the offer for the current car of `gvdwagen` (slot 3): start dialog, lookup and
// customer form, the rate preset as for a sale, the sale form in "offerte" mode, the prints.
// Every way out closes the tables and opens `fcvar` and `gvdwagen` again on the car.
void offerFlow(app::RunContext &ctx,
               customers::IdCardReader &reader,
               const usedcars::ConditionsPages &conditions);
void offertewagen(app::RunContext &ctx, const QString &mode);

} // namespace newcars
