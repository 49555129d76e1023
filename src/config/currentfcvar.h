#pragma once

#include "app/runcontext.h"
#include "config/fcvarrecord.h"

namespace config {

// The configuration in slot 10 as it stands now; a fresh one when the table is not open.
inline FcVar currentFcVar(const app::RunContext &ctx)
{
    const store::WorkArea &area = ctx.workAreas().area(app::slot::fcvar);
    return area.isOpen() ? readFcVar(area) : FcVar{};
}

} // namespace config
