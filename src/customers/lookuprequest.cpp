/*
 * Builds the lookup's request from the start dialog's variables, in LookupRequest's field order.
 */
#include "customers/lookuprequest.h"

#include "app/sharedvars.h"

namespace customers {

LookupRequest lookupRequestFromStartDialog(const app::SharedVars &vars)
{
    return {vars.zklant, vars.znplt, vars.zchass, vars.zklanteid};
}

} // namespace customers
