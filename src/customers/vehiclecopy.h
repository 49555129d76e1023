#pragma once

#include "store/error.h"
#include "store/value.h"

#include <QList>
#include <QStringList>

namespace store {
class WorkArea;
}

namespace customers {

// The fields a customer's second vehicle takes over from the first: everything but the plate,
// the country and the used-car sale fields (`bc`, `automerk`, `okkverkdat`, `segment`,
// `type`), which stay empty on the new record.
const QStringList &vehicleCopyFields();

// The values of those fields, noted from a record before the new one is appended.
struct VehicleCopy
{
    QList<store::Value> values; // in the order of vehicleCopyFields()
};
VehicleCopy noteVehicleCopy(const store::WorkArea &klanten);

// Fills the current (new) record: the plate in upper case and the noted values.
store::Error applyVehicleCopy(store::WorkArea &klanten,
                              const QString &plate,
                              const VehicleCopy &copy);

} // namespace customers
