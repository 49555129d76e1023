#pragma once

namespace app {
class RunContext;
}
namespace customers {
class IdCardReader;
}

namespace rental {

// `eidhuur`: the driver of the current contract (slot 15) from the identity card: national
// number, name, date of birth, street, postcode and town. The dump stays in memory. A card
// that cannot be read, or a dump lacking one of these lines, is said and changes nothing.
// True when the driver was filled.
bool eidhuur(app::RunContext &ctx, customers::IdCardReader &reader);

} // namespace rental
