/*
 * Guards the shared cloud tables with a file that names the PC using them. take reads the holder,
 * asks the user while another PC has it, then writes this PC's id; release writes Free back. The
 * path and the holder are kept in ctx.vars, which is how release and goOnUnlocked find the file.
 * The lock is advisory: the user can choose to go on past another holder, or without a lock when
 * the file cannot be written.
 */
#include "shell/lock.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFileInfo>

namespace shell::lock {

namespace {

// Only the start counts, so text after the Free mark does not make the lock taken.
bool saysFree(const QString &holder)
{
    return holder.startsWith(Free);
}

QString warning(const QString &holder)
{
    return QStringLiteral("+++WARNING+++ De cloud database is door ") + holder
           + QStringLiteral(" in gebruik");
}

// A lock file that cannot be written (a read-only or offline cloud folder) tells no other PC
// that this one writes the shared tables: the user stops, or goes on alone knowingly.
bool goOnUnlocked(app::RunContext &ctx, const QString &ownId)
{
    const QString file = QDir::toNativeSeparators(ctx.vars.pcinusefile);
    // Logged before the question, so the failure is on record whichever answer follows.
    app::tolog(ctx,
               QStringLiteral("+++UNLOCKED+++ het slot ") + file
                       + QStringLiteral(" kan niet geschreven worden"));
    // Start-up takes the lock before it sets the screens' language: the configuration says it.
    const store::WorkArea &config = ctx.workAreas().area(app::slot::fcvar);
    // isOpen is tested first to keep readFcVar off a closed area; with the area closed and the
    // screens not French, the text is Dutch.
    const bool french = ctx.ui().language() == app::Language::French
                        || (config.isOpen() && config::readFcVar(config).frans);
    const QString text
            = french ? QStringLiteral("Le verrou ") + file
                               + QStringLiteral(
                                       " ne peut pas être écrit : les autres PC ne voient pas que "
                                       "ce PC utilise la base de données cloud.\nContinuer seul, "
                                       "à vos propres risques (perte de données possible) ? "
                                       "Non arrête le programme.")
                     : QStringLiteral("Het slot ") + file
                               + QStringLiteral(
                                       " kan niet geschreven worden: andere PC's zien niet dat "
                                       "deze PC de cloud database gebruikt.\nAlleen verder "
                                       "werken, op eigen verantwoordelijkheid (mogelijk verlies "
                                       "van gegevens)? Nee stopt het programma.");
    const QString title = french ? QStringLiteral("Verrou du cloud")
                                 : QStringLiteral("Slot van de cloud");
    // No makes take return Aborted, yes makes it return Unlocked.
    if (!ctx.ui().askYesNo(text, false, app::Icon::Stop, title)) {
        app::tolog(ctx, QStringLiteral("+++RESOLVED+++ aborted"));
        return false;
    }
    app::tolog(ctx,
               QStringLiteral("+++CONFLICT+++ cloud versie wordt opgestart op ") + ownId
                       + QStringLiteral(" zonder slot, op eigen verantwoordelijkheid."));
    return true;
}

} // namespace

// Example: the file names PC7, this PC is PC3 and isFree says no. Retry reads the file again; once
// it starts with Free the loop ends, PC3 is written and the result is Taken.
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
        // Leaves before anything is written, so the file is not changed by this PC.
        if (answer == app::Answer::Abort) {
            app::tolog(ctx, QStringLiteral("+++RESOLVED+++ aborted"));
            return Outcome::Aborted;
        }
        // Ignore ends the loop with holder unchanged, and the write after the loop then puts this
        // PC's id over the other one.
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
            // Any answer but Abort or Ignore lands here and reads the file afresh, so the next
            // warning names the current holder.
            holder = readHolder(ctx.vars.pcinusefile);
            ctx.vars.pcingebruik = holder;
            ask = !saysFree(holder);
            app::tolog(ctx,
                       ask ? QStringLiteral(
                               "+++RETRY+++ Opgelet andere PC's updaten nog altijd de cloud ")
                           : QStringLiteral("+++RETRY+++ geen andere PC's updaten de cloud "));
        }
    }

    // Set ahead of the write, so it names this PC in an Unlocked run too.
    ctx.vars.pcingebruik = ownId;
    if (writeHolder(ctx.vars.pcinusefile, ownId))
        return Outcome::Taken;
    return goOnUnlocked(ctx, ownId) ? Outcome::Unlocked : Outcome::Aborted;
}

void release(app::RunContext &ctx)
{
    // With no path set there is no lock file to give back.
    if (ctx.vars.pcinusefile.isEmpty())
        return;
    ctx.vars.pcingebruik = Free;
    writeHolder(ctx.vars.pcinusefile, Free);
}

} // namespace shell::lock
