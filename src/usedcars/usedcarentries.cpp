#include "usedcars/usedcarentries.h"

#include "app/notyet.h"
#include "usedcars/saledriver.h"

namespace usedcars {

void fcokk(app::RunContext &ctx, SaleMode mode)
{
    if (SaleDriver *driver = ScopedSaleDriver::current())
        driver->fcokk(ctx, mode);
    else
        app::notYetAvailable(ctx, QStringLiteral("fcokk"));
}

} // namespace usedcars
