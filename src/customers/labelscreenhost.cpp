/*
 * Fetches the label-screen host from the run's services, reporting the routine as missing when
 * there is none.
 */
#include "customers/labelscreenhost.h"

#include "app/runcontext.h"

namespace customers {

LabelScreenHost *labelScreenHost(app::RunContext &ctx, const QString &routine)
{
    LabelScreenHost *host = ctx.services.labelScreenHost.get();
    if (!host)
        app::serviceMissing(ctx, routine);
    return host;
}

} // namespace customers
