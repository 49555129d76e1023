/*
 * Passes a sale request on to the driver registered in the run's services, or reports the service
 * as missing.
 */
#include "newcars/newcarentries.h"

#include "app/runcontext.h"
#include "app/services.h"
#include "newcars/newcarsaledriver.h"

namespace newcars {

void fcnw(app::RunContext &ctx, const QString &mode)
{
    if (const std::shared_ptr<NewCarSaleDriver> driver = ctx.services.newCarSaleDriver)
        driver->fcnw(ctx, mode);
    else
        app::serviceMissing(ctx, QStringLiteral("fcnw"));
}

} // namespace newcars
