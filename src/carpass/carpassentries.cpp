/*
 * Picks between the old transfer's send window and the viewer of the send log, reading the
 * configuration record afresh on each call.
 */
#include "carpass/carpassentries.h"

#include "app/runcontext.h"
#include "app/services.h"
#include "app/ui.h"
#include "carpass/carpassservices.h"
#include "carpass/sendlog.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "platform/textviewer.h"
#include "store/workareas.h"

#include <QFileInfo>

namespace carpass {

void carpasrap(app::RunContext &ctx)
{
    const config::FcVar fc = config::readFcVar(ctx.workAreas()[app::slot::fcvar]);
    if (fc.oldCarPassTransfer()) {
        carPassServices(ctx).carpass2(ctx);
        // With the old transfer set, the send log is neither looked for nor shown.
        return;
    }
    const QString log = sendLogPath(ctx.tarvdir());
    if (QFileInfo::exists(log))
        app::textViewer(ctx).show(log);
    else
        ctx.ui().message(
                QStringLiteral("Er zijn nog geen kilometerstanden verstuurd naar Car-pass"));
}

} // namespace carpass
