#pragma once

#include "app/formmodel.h"

#include <QString>

namespace app {
struct SharedVars;
}

namespace customers {

// What the customer lookup searches for, as the start dialog of a flow left it.
struct LookupRequest
{
    QString name;              // `zklant`
    QString plate;             // `znplt`: the plate, or the phone or GSM number
    QString vin;               // `zchass`
    bool nameFromCard = false; // `zklanteid`: the name was read from an identity card
};
LookupRequest lookupRequestFromStartDialog(const app::SharedVars &vars);

// How the lookup ended.
struct LookupResult
{
    app::FormExit exit = app::FormExit::Escape;
    bool cancelled = false;   // Cancel was pressed (`stopfactuur` is set as well)
    bool newCustomer = false; // a list's button made the current customer
    // Whether the caller ends its flow: the lookup was left by Escape or cancelled.
    bool stops() const { return exit == app::FormExit::Escape || cancelled; }
};

} // namespace customers
