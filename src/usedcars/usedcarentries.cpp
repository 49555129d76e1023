/*
 * Passes the sale to the driver in the run's services, or reports `fcokk` as missing when none is
 * set.
 */
#include "usedcars/usedcarentries.h"

#include "app/runcontext.h"
#include "app/services.h"
#include "usedcars/saledriver.h"

namespace usedcars {

void fcokk(app::RunContext &ctx, SaleMode mode)
{
    if (const std::shared_ptr<SaleDriver> driver = ctx.services.saleDriver)
        driver->fcokk(ctx, mode);
    else
        app::serviceMissing(ctx, QStringLiteral("fcokk"));
}

} // namespace usedcars
