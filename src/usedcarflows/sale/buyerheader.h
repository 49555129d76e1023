#pragma once

#include "store/error.h"

namespace store {
class WorkArea;
}

namespace usedcars {

// After the buyer was edited during a sale: the buyer's plate in upper case, name, name
// extension, street and country without leading blanks, the trimmed postcode with the town,
// the VAT number and the language go into the invoice header; nothing else of it changes.
// Texts are cut to the header's fields.
store::Error copyBuyerIntoHeader(store::WorkArea &header, const store::WorkArea &klanten);

} // namespace usedcars
