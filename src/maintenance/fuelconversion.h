#pragma once

#include <QString>

namespace app {
class RunContext;
}

namespace maintenance {

// The fuel letter the older logical flags stand for, the first flag set deciding in the order
// of the arguments; empty when none is set.
QString fuelFromFlags(bool diesel, bool benzine, bool hibride, bool electr);

// Writes the fuel letter of the older flags into `brandstof` of the used cars, the customers'
// vehicles and the new cars; a record without a flag keeps its letter. Ends with the tables
// closed and the configuration open in its slot again.
void brandstof(app::RunContext &ctx);

} // namespace maintenance
