#include "shell/lock.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFileInfo>

namespace shell::lock {

namespace {

bool saysFree(const QString &holder)
{
    return holder.startsWith(Free);
}

QString warning(const QString &holder)
{
    return QStringLiteral("+++WARNING+++ De cloud database is door ") + holder
           + QStringLiteral(" in gebruik");
}

} // namespace

Outcome take(app::RunContext &ctx, const QString &cloudDir, const QString &ownId)
{
    ctx.vars.pcinusefile = filePath(cloudDir);
    QString holder = readHolder(ctx.vars.pcinusefile);
    ctx.vars.pcingebruik = holder;

    bool ask = !isFree(holder, ownId);
    while (ask) {
        app::tolog(ctx, warning(holder));
        const app::Answer answer = ctx.ui().askAbortRetryIgnore(warning(holder),
                                                                app::Answer::Retry,
                                                                app::Icon::Stop,
                                                                QStringLiteral("Cloud in gebruik"));
        if (answer == app::Answer::Abort) {
            app::tolog(ctx, QStringLiteral("+++RESOLVED+++ aborted"));
            return Outcome::Aborted;
        }
        if (answer == app::Answer::Ignore) {
            ctx.ui().message(QStringLiteral(
                    "U gaat databases gebruiken die ook door andere PC gebruikt worden. Dit "
                    "gebeurd op eigen verantwoordelijkheid, mogelijk verlies van gegevens"));
            app::tolog(ctx,
                       QStringLiteral("+++CONFLICT+++ cloud versie wordt opgestart op ") + ownId
                               + QStringLiteral(" terwijl databases open zijn op ") + holder
                               + u'.');
            ask = false;
        } else {
            holder = readHolder(ctx.vars.pcinusefile);
            ctx.vars.pcingebruik = holder;
            ask = !saysFree(holder);
            app::tolog(ctx,
                       ask ? QStringLiteral(
                               "+++RETRY+++ Opgelet andere PC's updaten nog altijd de cloud ")
                           : QStringLiteral("+++RETRY+++ geen andere PC's updaten de cloud "));
        }
    }

    ctx.vars.pcingebruik = ownId;
    writeHolder(ctx.vars.pcinusefile, ownId);
    return Outcome::Taken;
}

void release(app::RunContext &ctx)
{
    if (ctx.vars.pcinusefile.isEmpty())
        return;
    ctx.vars.pcingebruik = Free;
    writeHolder(ctx.vars.pcinusefile, Free);
}

} // namespace shell::lock
