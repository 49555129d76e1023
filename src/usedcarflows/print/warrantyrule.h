#pragma once

namespace config {
struct FcVar;
}
namespace store {
class WorkArea;
}

namespace usedcars {

// A warranty record belongs to the sale: switched on in position 22 of `eserver`, and the
// 12 months of the car or the 24 months of the header's `betveld` chosen.
bool warrantyDue(const config::FcVar &fc,
                 const store::WorkArea &car,
                 const store::WorkArea &header);

// The warranty record carries "x" (either case) at character 132 of `opmsl3`: no warranty
// pages behind the invoice.
bool warrantyPrintOff(const store::WorkArea &garantie);

} // namespace usedcars
