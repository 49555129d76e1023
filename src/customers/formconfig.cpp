/*
 * Reduces the configuration record, read afresh on each call, to the four form settings; with its
 * area closed, the struct's defaults apply.
 */
#include "customers/formconfig.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"

namespace customers {

FormConfig formConfig(const app::RunContext &ctx)
{
    const store::WorkArea &area = ctx.workAreas().area(app::slot::fcvar);
    if (!area.isOpen())
        return {};
    const config::FcVar fc = config::readFcVar(area);
    return {fc.frans, fc.autobeh, fc.motorbikes(), fc.showsIdCardReader()};
}

} // namespace customers
