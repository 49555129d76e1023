#include "customers/customerentries.h"

#include "app/notyet.h"

namespace customers {

void klantenlijst1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("klantenlijst1"));
}

void klantenxls(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("klantenxls"));
}

void klanteneti1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("klanteneti1"));
}

} // namespace customers
