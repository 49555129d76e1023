#include "usedcars/usedcarentries.h"

#include "app/notyet.h"

namespace usedcars {

void autorap(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("autorap"));
}

void fcokk(app::RunContext &ctx, const QString & /*mode*/)
{
    app::notYetAvailable(ctx, QStringLiteral("fcokk"));
}

} // namespace usedcars
