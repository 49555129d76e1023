#include "codes/codeentries.h"

#include "app/notyet.h"

namespace codes {

void codelijst1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("codelijst1"));
}

void coderap1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("coderap1"));
}

void coderap2(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("coderap2"));
}

void coderap3(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("coderap3"));
}

void codesxls(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("codesxls"));
}

void stockwaarde(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("stockwaarde"));
}

void bestel1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("bestel1"));
}

void codes(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("codes"));
}

void stockwaardef(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("stockwaardef"));
}

void bestel1f(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("bestel1f"));
}

void codesf(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("codesf"));
}

} // namespace codes
