#include "newcars/newcarentries.h"

#include "app/notyet.h"

namespace newcars {

void fcnw(app::RunContext &ctx, const QString &)
{
    app::notYetAvailable(ctx, QStringLiteral("fcnw"));
}

} // namespace newcars
