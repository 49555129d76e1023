#include "newcars/newcarentries.h"

#include "app/notyet.h"
#include "app/runcontext.h"
#include "newcars/newcarsaledriver.h"

namespace newcars {

void fcnw(app::RunContext &ctx, const QString &mode)
{
    if (const std::shared_ptr<NewCarSaleDriver> driver = ctx.services.newCarSaleDriver)
        driver->fcnw(ctx, mode);
    else
        app::notYetAvailable(ctx, QStringLiteral("fcnw"));
}

} // namespace newcars
