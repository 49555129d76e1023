#include "newcars/newcarentries.h"

#include "app/notyet.h"

namespace newcars {

void nieuwewagenbeheer(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("nieuwewagenbeheer"));
}

} // namespace newcars
