#pragma once

#include <QString>

namespace app {
class RunContext;
} // namespace app
namespace customers {
class IdCardReader;
} // namespace customers

// The customer step of a new invoice, after its start dialog: find the customer typed there,
// or make it at once when the name is unknown, and show it in its form. `klanten` is open and
// selected in slot 2 without a filter. True when the step went through with the customer (or
// the dealer's vehicle) current; false when the user stopped the flow.
namespace documents {

inline QString plateOfOtherCustomerMessage(const QString &plate)
{
    return QStringLiteral("nummerplaat ") + plate
           + QStringLiteral(" bestaat al en komt niet overeen met de klantnaam");
}

// `autobeheer`: by name and plate; `klantedit2` last, or the dealer's forms for a dealer.
bool vehicleCustomerStep(app::RunContext &ctx, customers::IdCardReader &reader);
// `algfactuur`: by name and telephone number; `klantedit3` last.
bool generalCustomerStep(app::RunContext &ctx, customers::IdCardReader &reader);

} // namespace documents
