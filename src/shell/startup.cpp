/*
 * Runs the start-up as one fixed sequence; a failed instance test, configuration open or aborted
 * lock ends it early. The configuration is first opened exclusively to detect a second instance,
 * then kept open shared while settings, the cloud lock and the search path are arranged.
 * Reorganising the local tables closes everything, so the configuration is opened again before the
 * spare copy, the automatic backup and the printer tests. Trouble with the tables travels between
 * steps through ctx.vars.tablestatus, which isError reads.
 */
#include "shell/startup.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/carpasspassword.h"
#include "config/fcvarrecord.h"
#include "config/flagstring.h"
#include "maintenance/backup.h"
#include "maintenance/cloud.h"
#include "platform/workstation.h"
#include "shell/lock.h"
#include "shell/reorg.h"
#include "shell/shutdown.h"
#include "store/damagetext.h"
#include "store/workareas.h"
#include "tables/alltables.h"

#include <QDir>

namespace shell {

namespace {

constexpr int briefMs = 1000;

QString configPath(const app::RunContext &ctx)
{
    return ctx.path(QStringLiteral("data/fcvar.dbf"));
}

store::WorkArea &config(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::fcvar);
}

bool isError(const app::RunContext &ctx)
{
    return ctx.vars.tablestatus == QLatin1String("error");
}

} // namespace

void defineAllTables(store::WorkAreas &areas)
{
    for (const store::TableDef &def : tables::allTables())
        areas.define(def);
}

// An exclusive open is refused while another program has the file open, even shared, so the open
// itself is the test. On success the area stays exclusive until startup closes it.
bool secondInstanceTest(app::RunContext &ctx)
{
    const store::Error e = ctx.workAreas().use(
            app::slot::fcvar, configPath(ctx), store::OpenMode::Exclusive);
    if (!e)
        return true;
    // Only another program holding the configuration is a second start; anything else the
    // store refused (a journal beside it it will not replay, a link, damage) is said as such,
    // with the file (the store logged it with its English reason).
    const bool french = ctx.ui().language() == app::Language::French;
    QString text;
    if (e.kind == store::Error::Kind::Missing)
        text = QStringLiteral("De configuratie (data\\fcvar.dbf) ontbreekt");
    else if (e.kind == store::Error::Kind::Locked)
        text = QStringLiteral("Het programma is reeds opgestart!");
    else
        text = (french ? QStringLiteral("Le programme ne peut pas démarrer : ")
                       : QStringLiteral("Het programma kan niet starten: "))
               + store::damageText(e, ctx.ui().language()) + QStringLiteral(" (")
               + QDir::toNativeSeparators(e.file) + u')';
    ctx.ui().message(text, app::Icon::Stop);
    return false;
}

void applyRunSettings(app::RunContext &ctx)
{
    ctx.setHideDeleted(true);
    ctx.setExclusive(false);
}

bool openConfiguration(app::RunContext &ctx)
{
    const store::Error e = ctx.workAreas().use(
            app::slot::fcvar, configPath(ctx), store::OpenMode::Shared);
    if (e)
        ctx.ui().message(QStringLiteral("De configuratie (data\\fcvar.dbf) kan niet geopend "
                                        "worden: ")
                                 + app::storeReason(ctx.ui(), e),
                         app::Icon::Stop);
    return !e;
}

QStringList startupSearchPath(const QString &tarvdir, const QString &cloudDir)
{
    const QDir install(tarvdir);
    QStringList path{tarvdir, install.filePath(QStringLiteral("data"))};
    if (!cloudDir.isEmpty())
        path.append(cloudDir);
    for (const char *dir : {"forms", "prgs", "reports", "menus"})
        path.append(install.filePath(QString::fromLatin1(dir)));
    return path;
}

// The rule applies when the LayoutLetter position of the eserver string is not blank. The whole
// string is then written back as withLayoutLetterRule returns it; with a blank position the record
// is not touched.
void applyLayoutLetterRule(app::RunContext &ctx)
{
    store::WorkArea &fc = config(ctx);
    const QString flags = fc.text(u"eserver");
    if (!config::flagstring::isBlank(flags, config::eserver::LayoutLetter.position))
        fc.replace(u"eserver", config::withLayoutLetterRule(flags));
}

// Needs the configuration open, since both tests write to its record. A missing printer is
// blanked, and a blank name skips the test, so the next start does not repeat that message. The
// PDF warning does come back at a later start for as long as PDF output is not available.
void testPrinters(app::RunContext &ctx)
{
    store::WorkArea &fc = config(ctx);
    // A blank name is the system's default printer.
    const QString printer = fc.text(u"printnaam").trimmed();
    if (!printer.isEmpty() && !ctx.probes.printers->has(printer)) {
        ctx.ui().message(
                QStringLiteral("De printernaam in het configuratiescherm is niet gevonden"),
                app::Icon::Exclamation);
        fc.replace(u"printnaam", QString());
    }
    if (!ctx.probes.pdf->available()) {
        ctx.ui().message(QStringLiteral("De printer bullzip ontbreekt, geen preview factuur, "
                                        "archivage factuur of Emails"),
                         app::Icon::Exclamation);
        fc.replace(u"fcdepannag", false);
        config::writeSwitch(fc, config::eserver::MailDocuments, false);
    }
}

// French outranks the vehicle menu: with both frans and autobeh set the result is French, and
// autobeh decides just for the other language.
MenuBarChoice menuBarFor(const config::FcVar &fc)
{
    if (fc.frans)
        return MenuBarChoice::French;
    return fc.autobeh ? MenuBarChoice::Vehicle : MenuBarChoice::General;
}

bool startup(app::RunContext &ctx, const QString &ownId)
{
    store::WorkAreas &areas = ctx.workAreas();
    ctx.vars.tablestatus.clear();
    ctx.vars.pcinusefile.clear();
    ctx.vars.pcingebruik.clear();

    if (!secondInstanceTest(ctx))
        return false;
    applyRunSettings(ctx);
    // From here on the shared open of the configuration is what keeps a second instance out.
    areas.closeAll();
    if (!openConfiguration(ctx))
        return false;
    // A Car-Pass password left in the table by an older version goes to the secret store, and
    // out of the restore points made before.
    bool moved = false;
    // A failed migration is reported and the start-up goes on. The restore points are handled when
    // no error came back and moved is set; kept then names those that still contain the password.
    if (const store::Error e = config::migrateCarPassPassword(ctx, &moved)) {
        ctx.ui().message(QStringLiteral("Het Car-Pass wachtwoord kon niet veilig bewaard worden: ")
                                 + app::storeReason(ctx.ui(), e),
                         app::Icon::Exclamation);
    } else if (moved) {
        const QStringList kept = maintenance::blankCarPassPasswordInRestorePoints(ctx);
        if (!kept.isEmpty())
            ctx.ui().message(
                    (config::readFcVar(config(ctx)).frans
                             ? QStringLiteral("Ces points de restauration contiennent encore le "
                                              "mot de passe Car-Pass : ")
                             : QStringLiteral("Deze herstelpunten bevatten nog het Car-Pass "
                                              "wachtwoord: "))
                            + kept.join(QStringLiteral(", ")),
                    app::Icon::Exclamation);
    }

    const QString cloud = ctx.cloudDir();
    // Without a cloud directory the left side ends the test and no lock is taken. Of the lock's
    // outcomes Aborted alone ends the program; the others let the start-up continue.
    if (!cloud.isEmpty() && lock::take(ctx, cloud, ownId) == lock::Outcome::Aborted)
        return false;
    areas.setSearchPath(startupSearchPath(ctx.tarvdir(), cloud));
    ctx.vars.tablestatus.clear();

    const bool dataInCloud = config::readFcVar(config(ctx)).dataInCloud();
    // The configuration places the data in the cloud, but there is no such directory. Going on
    // would leave the program without those tables, so clouddir runs, the program is shut down and
    // false tells the caller to end.
    if (dataInCloud && cloud.isEmpty()) {
        ctx.ui().message(QStringLiteral("de cloud directory bestaat niet"));
        openConfiguration(ctx);
        maintenance::clouddir(ctx);
        cleanup(ctx);
        return false;
    }

    // Done before the reorganisation, which leaves all tables closed, the configuration included.
    applyLayoutLetterRule(ctx);

    // Stays empty when the data is in the cloud, so that the spare copy is not written then.
    ReorgResult reorg;
    if (dataInCloud) {
        ctx.ui().message(
                QStringLiteral("Cloud versie is actief"), app::Icon::Question, {}, briefMs);
    } else {
        {
            // The reorganisation runs behind its notice.
            const auto notice = ctx.ui().notice(
                    QStringLiteral("Reorganisatie van de lokale databases"),
                    app::Icon::Question,
                    briefMs);
            reorg = reorgdbs(ctx);
        }
        if (isError(ctx)) {
            areas.closeAll();
            maintenance::fcrecover(ctx);
        }
    }

    if (!openConfiguration(ctx))
        return false;
    // Only a code table that opened and packed becomes the spare copy: a damaged one must
    // never replace a sound spare.
    if (!reorg.soundCodesDir.isEmpty())
        codesspare::write(ctx, reorg.soundCodesDir);
    // While the status still reads error no automatic backup is made, so a table that would not
    // open does not end up in a new restore point.
    if (!isError(ctx)) {
        maintenance::fcbackup(ctx, maintenance::BackupMode::Automatic);
        openConfiguration(ctx);
    }

    testPrinters(ctx);
    return true;
}

} // namespace shell
