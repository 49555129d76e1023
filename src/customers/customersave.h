#pragma once

#include "customers/fuel.h"
#include "store/error.h"

namespace store {
class WorkArea;
}

namespace customers {

// What the save of a customer form with vehicle boxes writes besides the bound boxes, on the
// current record: plate and VIN in upper case, `model` from the VAT-exempt box, "Handelaar"
// into make and VIN of a dealer master, and the fuel letter of the selected option.
store::Error saveVehicleRecord(store::WorkArea &klanten, bool vatExemptTicked, Fuel fuel);

} // namespace customers
