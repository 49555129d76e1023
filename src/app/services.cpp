#include "app/services.h"

#include "app/runcontext.h"
#include "platform/textviewer.h"

namespace app {

platform::TextViewer &textViewer(RunContext &ctx)
{
    std::shared_ptr<platform::TextViewer> &viewer = ctx.services.textViewer;
    if (!viewer)
        viewer = std::make_shared<platform::SystemTextViewer>();
    return *viewer;
}

void serviceMissing(RunContext &ctx, const QString &routine)
{
    ctx.ui().message(QStringLiteral("%1: not available").arg(routine), Icon::Exclamation);
}

} // namespace app
