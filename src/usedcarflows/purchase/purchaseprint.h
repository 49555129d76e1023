#pragma once

namespace app {
class RunContext;
}

namespace usedcars {

// The documents of a purchase as one print job, when `printnum` is above 0: `printnum` deeds
// in the seller's language with a page eject between two copies, then for a margin-scheme car
// an eject and one attestation. With the PDF preview of the configuration the job is one deed
// (`printnum` becomes 1) into "okkaankoop.pdf" in `facturen`, shown when made; else it goes to
// the configured paper printer, or the default one. After a Dutch deed that was produced the
// car's remarks are emptied: they were printed on it. Output returns to the screen at the end.
// Expects the car current in slot 9, the seller in slot 2 and `fcvar` open in slot 10.
void printPurchase(app::RunContext &ctx);

} // namespace usedcars
