#include "newcars/newcarentries.h"

#include "app/notyet.h"

namespace newcars {

void nieuwewagenbeheer(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("nieuwewagenbeheer"));
}

void fcnw(app::RunContext &ctx, const QString &)
{
    app::notYetAvailable(ctx, QStringLiteral("fcnw"));
}

} // namespace newcars
