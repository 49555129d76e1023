#pragma once

#include "app/formmodel.h"
#include "customers/lookuprequest.h"

#include <QString>

namespace customers {

class IdCardReader;

// Whether a field holds a search text: the text without its outer blanks occurs anywhere in
// the field, in any case. A text of blanks only matches every field.
bool matchesSearch(const QString &field, const QString &search);
// A typed text without its leading and trailing blanks (other white space stays).
QString withoutOuterBlanks(const QString &text);

// The customer lookup of the document flows, run once after their start dialog. `klanten` is
// open and selected in slot 2 without a filter, the configuration in slot 10, and the caller
// has cleared `stopfactuur` and `nieuweklant`.
//
// A typed name: the matching customers (deleted ones never) are shown in name order in a pick
// list, whatever their number. A card name (`nameFromCard`): `zklant` becomes the name cut or
// padded to 32 characters and `zklanteid` is cleared; when no customer holds that name in any
// case, a new customer is made from the card without a list, else the list shows every
// customer whose name contains it.
//
// Afterwards slot 2 is selected, `klanten` has no filter and stays in name order, `nnplt`
// holds the placeholder plate drawn for this lookup, and
//   - Picked or Enter: the picked customer is current, the flags as before;
//   - New: a new customer is current; `newCustomer` (and `nieuweklant`) when a list's button
//     made it;
//   - Cancel: `cancelled` (and `stopfactuur`); Escape: nothing is set. Neither leaves a
//     meaningful record.
// The result's stops() tells whether the caller ends its flow.

// `fczoekk`: by plate, name and VIN. The list has the vehicle columns in vehicle mode.
LookupResult fczoekk(app::RunContext &ctx, IdCardReader &reader, const LookupRequest &request);
// `fczoekka`: by name and phone or GSM number (in `plate`), always without the vehicle
// columns.
LookupResult fczoekka(app::RunContext &ctx, IdCardReader &reader, const LookupRequest &request);

// `fczoekk` with the identity-card tool of the run.
LookupResult fczoekk(app::RunContext &ctx, const LookupRequest &request);

} // namespace customers
