#include "usedcars/usedcarentries.h"

#include "app/notyet.h"
#include "app/runcontext.h"
#include "usedcars/saledriver.h"

namespace usedcars {

void fcokk(app::RunContext &ctx, SaleMode mode)
{
    if (const std::shared_ptr<SaleDriver> driver = ctx.services.saleDriver)
        driver->fcokk(ctx, mode);
    else
        app::notYetAvailable(ctx, QStringLiteral("fcokk"));
}

} // namespace usedcars
