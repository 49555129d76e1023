/*
 * Fills the entry's name into one fixed text and shows it through the context's Ui.
 */
#include "app/notyet.h"

#include "app/runcontext.h"

namespace app {

void notYetAvailable(RunContext &ctx, const QString &entryName)
{
    ctx.ui().message(QStringLiteral("%1: not yet available").arg(entryName),
                     Icon::Information,
                     QStringLiteral("Tarvelin"));
}

} // namespace app
