#include "lists/listentries.h"

#include "app/notyet.h"

namespace lists {

void werkfm1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("werkfm1"));
}

void factlijst1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("factlijst1"));
}

void factlijst2(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("factlijst2"));
}

void offlijst1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("offlijst1"));
}

void offlijst2(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("offlijst2"));
}

void factuurbeh(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("factuurbeh"));
}

} // namespace lists
