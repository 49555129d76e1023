#include "carpass/carpassentries.h"

#include "app/notyet.h"

namespace carpass {

void carpasrap(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("carpasrap"));
}

} // namespace carpass
