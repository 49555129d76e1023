/*
 * Makes restore points of the data directory and puts them back. A backup gathers the tables, the
 * letterhead bitmaps and, where one is set, the cloud directory's tables into one archive, and
 * notes the day in a memory file so that the automatic run happens once a day. A full restore
 * copies the current data aside before unpacking the chosen archive within a size bound; a smaller
 * one replaces just the code table. Both restores close the tables before writing and open the
 * configuration again afterwards, because the program goes on using it.
 */
#include "maintenance/backup.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "maintenance/backuplist.h"
#include "maintenance/cloud.h"
#include "maintenance/restorepoints.h"
#include "platform/archive.h"
#include "platform/fileutil.h"
#include "platform/memvars.h"

#include <QDir>
#include <QFileInfo>

namespace maintenance {

namespace {

constexpr int briefMs = 1000;
// Stands in when the memory file holds no date; it differs from today, so the backup runs.
const QDate neverBackedUp(2009, 1, 1);

// Leaves fcvar open in its slot as well as returning its values, so a restore can call it at the
// end to bring back the table that closeAll() shut.
config::FcVar openConfig(app::RunContext &ctx)
{
    ctx.workAreas().use(app::slot::fcvar, QStringLiteral("fcvar"));
    return config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
}

QString backupDir(const app::RunContext &ctx, const config::FcVar &fc)
{
    return restorepoints::backupDirectory(fc.backupdir, ctx.tarvdir());
}

// A timed notice that the work it announces runs behind.
[[nodiscard]] std::unique_ptr<app::Notice> brief(app::RunContext &ctx,
                                                 const char *text,
                                                 app::Icon icon)
{
    return ctx.ui().notice(QString::fromUtf8(text), icon, briefMs);
}

// What a restore point holds, in the order it is added: a later file of the same name wins.
// Links are left out and named in links.
QStringList backupFiles(const app::RunContext &ctx, QStringList &links)
{
    QStringList files = platform::files::filesMatching(ctx.path(QStringLiteral("data")),
                                                       {QStringLiteral("*.dbf"),
                                                        QStringLiteral("*.cdx"),
                                                        QStringLiteral("*.fpt"),
                                                        QStringLiteral("*.qpr"),
                                                        QStringLiteral("*.qpx")},
                                                       &links);
    // The bitmaps come from another directory but go into the same flat list as the tables, so
    // restoreFrom() has to tell them apart by name.
    for (const QString &bitmap : {QStringLiteral("header.bmp"), QStringLiteral("footer.bmp")}) {
        const QString found = platform::files::findFile(ctx.path(QStringLiteral("bitmaps")),
                                                        bitmap);
        // An install without a letterhead is still backed up; a missing bitmap is no error.
        if (found.isEmpty())
            continue;
        if (QFileInfo(found).isSymLink())
            links.append(found);
        else
            files.append(found);
    }
    return files;
}

// These are added after the local files, so where both directories have a table of the same name,
// the restore point holds the cloud's.
QStringList cloudFiles(const QString &cloudDir, QStringList &links)
{
    return platform::files::filesMatching(
            cloudDir,
            {QStringLiteral("*.dbf"), QStringLiteral("*.cdx"), QStringLiteral("*.fpt")},
            &links);
}

// The workshop module reads the customer and code tables from its transfer directory.
void copyForWorkshop(const QString &liveDir, const QString &transferDir, QStringList &links)
{
    // The wildcard extension takes a table's index and memo files along with the table, so that
    // the copies belong together.
    for (const QString &mask : {QStringLiteral("codes.*"), QStringLiteral("klanten.*")}) {
        for (const QString &file : platform::files::filesMatching(liveDir, {mask}, &links))
            platform::files::copyOver(file, QDir(transferDir).filePath(QFileInfo(file).fileName()));
    }
}

// The send log stays: it is the record of what was reported.
void cleanCarPass(const QString &dir, const QDate &today)
{
    // Hidden files are included, subdirectories are not entered.
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : files) {
        if (info.fileName().compare(QLatin1String("chassistocarpass.txt"), Qt::CaseInsensitive)
            == 0)
            continue;
        // Age is counted in whole days since the last change: a file of 179 days stays, one of 180
        // goes.
        if (info.lastModified().date().daysTo(today) >= 180)
            QFile::remove(info.filePath());
    }
}

void backupFailed(app::RunContext &ctx, bool french, const QString &reason)
{
    const QString text = french ? QStringLiteral("La sauvegarde a échoué : ")
                                : QStringLiteral("De backup is mislukt: ");
    ctx.ui().message(text + reason, app::Icon::Stop);
}

// Where the restore points are looked for: the configured backup directory, then the
// install's own.
QStringList restorePointDirs(const app::RunContext &ctx, const config::FcVar &fc)
{
    // A blank setting is left out rather than searched as a path. The install's own directory is
    // searched as well, so points made before a backup directory was configured can still be found
    // there.
    QStringList dirs;
    if (!fc.backupdir.trimmed().isEmpty())
        dirs.append(fc.backupdir.trimmed());
    dirs.append(ctx.path(QStringLiteral("backupdata")));
    return dirs;
}

// A second restore within the same second must not write over the first one's copy.
QString safetyCopyDir(const app::RunContext &ctx)
{
    // The clock is moved on a second at a time until the name is free: if a copy stamped 12:00:00
    // exists, the next one made in that second is stamped 12:00:01.
    QDateTime when = QDateTime::currentDateTime();
    QString dir;
    while (QFileInfo::exists(
            dir = ctx.path(QStringLiteral("data") + platform::files::timeStamp14(when))))
        when = when.addSecs(1);
    return dir;
}

QString megabytes(qint64 bytes)
{
    // Rounded up, so 1 byte reads as 1 and 1,048,577 bytes as 2. A size one byte over a bound of
    // 2048 MB thus reads 2049 and not the same as the bound.
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// Serves both refusals of restoreFrom(): unpacked holds the declared total when the archive was
// refused beforehand, or the bytes written when unpacking was stopped.
QString tooLargeText(const RestoreReport &report, bool french)
{
    return (french ? QStringLiteral("le point de restauration occupe %1 Mo une fois décompressé, "
                                    "plus que la limite de %2 Mo; rien n'a été restauré")
                   : QStringLiteral("het herstelpunt neemt uitgepakt %1 MB in, meer dan de grens "
                                    "van %2 MB; er werd niets gerestoreerd"))
            .arg(megabytes(report.unpacked), megabytes(report.bound));
}

} // namespace

BackupMode parseBackupMode(const QString &word)
{
    // Only "1", with spaces around it ignored, asks for a backup on demand; an empty or unknown
    // word falls back to the once-a-day run.
    return word.trimmed() == QLatin1String("1") ? BackupMode::OnDemand : BackupMode::Automatic;
}

// A failed backup returns before the date is saved, so the next automatic run tries again the same
// day. A successful one on demand saves the date too, and the automatic run then has nothing to do
// until the day changes.
void fcbackup(app::RunContext &ctx, BackupMode mode)
{
    const QString memPath = ctx.path(QStringLiteral("bestelvd.mem"));
    const bool automatic = mode == BackupMode::Automatic;
    // On demand the stored date is passed over rather than deleted, so that a failed backup
    // leaves it as it was.
    platform::MemVars mem = automatic ? platform::MemVars::load(memPath) : platform::MemVars();
    // On demand the variables are empty, so this gives neverBackedUp and the test below passes
    // even when today's backup was already made.
    const QDate last = mem.date(QStringLiteral("bestelvd"), neverBackedUp);
    const config::FcVar fc = openConfig(ctx);
    const QDate today = QDate::currentDate();

    // A date past today comes from a clock once set wrong; it must not stop the backups.
    if (today != last) {
        const QString dir = backupDir(ctx, fc);
        auto notice = fc.frans ? brief(ctx,
                                       "Un backup de votre database est executé      ",
                                       app::Icon::Information)
                               : brief(ctx,
                                       "Er wordt een backup genomen van de database      ",
                                       app::Icon::Question);

        QStringList links;
        QStringList files = backupFiles(ctx, links);
        const QString cloud = ctx.cloudDir();
        if (!cloud.isEmpty()) {
            // Released first because an assignment alone would put up the new notice before taking
            // down the old one.
            notice.reset();
            notice = brief(ctx,
                           "Er wordt een backup genomen van de cloud tarvdata      ",
                           app::Icon::Question);
            files += cloudFiles(cloud, links);
        }
        QString error;
        const bool pushed = restorepoints::push(dir, files, &error);
        notice.reset();
        // The links passed over are logged on this path too, since the log call further down is
        // not reached.
        if (!pushed) {
            app::logSkippedLinks(ctx, links);
            backupFailed(ctx, fc.frans, error);
            return;
        }

        // The workshop copy needs both the switch and a transfer path that exists as a directory;
        // otherwise it is passed over without a message, and the backup still counts as done.
        const QString transfer = fc.eaccount.trimmed();
        if (fc.fcimport && !transfer.isEmpty() && QFileInfo(transfer).isDir()) {
            const auto copying = brief(
                    ctx,
                    "De klant- en codesdatabase worden naar de onedrive directory gecopieerd      ",
                    app::Icon::Information);
            // The copy is taken from the cloud directory when one is in use, otherwise from the
            // local data directory.
            copyForWorkshop(
                    cloud.isEmpty() ? ctx.path(QStringLiteral("data")) : cloud, transfer, links);
        }
        // Once for the whole run: the workshop copy meets the backup's links again.
        app::logSkippedLinks(ctx, links);
        // Old car-pass files are cleared by the automatic run alone; a backup on demand does not
        // touch them.
        if (automatic) {
            const auto cleaning = brief(
                    ctx, "De car-pass directory wordt opgeschoond      ", app::Icon::Information);
            cleanCarPass(ctx.path(QStringLiteral("carpass")), today);
        }
    }

    // Reached after a successful backup and also when today's was already made, where the same
    // date is written again.
    mem.set(QStringLiteral("bestelvd"), today);
    mem.save(memPath);
}

// Nothing is closed or written until the user has picked a restore point. From there the order
// matters: close the tables, copy the data directory aside, unpack, open the configuration again,
// and only then change the cloud settings in it.
void fcrecover(app::RunContext &ctx)
{
    // The shared data of a cloud directory is changed only while this PC holds its lock.
    if (!requireCloudLock(ctx))
        return;
    // Read before the restore, which may replace fcvar itself; the language of the messages and
    // the cloud decision below rest on these earlier values.
    const config::FcVar before = openConfig(ctx);
    const QString dataDir = ctx.path(QStringLiteral("data"));

    const auto points = restorepoints::find(restorePointDirs(ctx, before));
    if (points.isEmpty()) {
        ctx.ui().message(QStringLiteral(
                "Er zijn geen herstelpunten gevonden, gelieve te bellen naar TARVELIN"));
        return;
    }

    const QString zipfile = backuplist(ctx, points, before.frans);
    bool cloudReset = false;
    // A blank path means that no point was chosen; the data stays as it is and only the
    // configuration is opened again.
    if (!zipfile.trimmed().isEmpty()) {
        const QString safety = safetyCopyDir(ctx);
        // Must come before both the copy and the restore, as restoreFrom() writes over the table
        // files and needs them closed.
        ctx.workAreas().closeAll();
        QString error;
        QStringList links;
        const bool saved = platform::files::copyAllFiles(dataDir, safety, &error, &links);
        app::logSkippedLinks(ctx, links);
        // Without a complete copy there would be no way back, so nothing is unpacked.
        if (!saved) {
            ctx.ui().message(QStringLiteral("De kopie van de data map is mislukt, er werd niets "
                                            "gerestoreerd: ")
                                     + error,
                             app::Icon::Stop);
        } else {
            ctx.ui().message(
                    QStringLiteral("Er werd een backup van de data map genomen in ")
                    + QDir::toNativeSeparators(safety)
                    + QStringLiteral(" vooraleer de corrupte databases gerestoreerd worden"));
            // Decided from the settings as they were, because the restored fcvar may say something
            // else. The change itself waits until that table is open again.
            cloudReset = before.datadir.trimmed().size() > 8 && before.dataInCloud();
            if (cloudReset)
                ctx.ui().message(QStringLiteral("de data wordt lokaal gerstoreerd, indien je in de "
                                                "cloud werkt moet je de cloud opnieuw instellen"));
            RestoreReport report;
            if (!restoreFrom(ctx, zipfile, report)) {
                const QString reason = report.tooLarge() ? tooLargeText(report, before.frans)
                                                         : report.error;
                ctx.ui().message((before.frans ? QStringLiteral("La restauration a échoué : ")
                                               : QStringLiteral("Het herstel is mislukt: "))
                                         + reason,
                                 app::Icon::Stop);
                // A failed restore leaves the cloud settings alone.
                cloudReset = false;
            } else if (!report.skipped.isEmpty()) {
                // Entries passed over do not make the restore fail, so they are named here;
                // otherwise the user would take it for complete.
                ctx.ui().message((before.frans
                                          ? QStringLiteral("La restauration est terminée; ces "
                                                           "fichiers n'ont pas été restaurés : ")
                                          : QStringLiteral("Het herstel is gedaan; deze bestanden "
                                                           "werden niet gerestoreerd: "))
                                         + report.skipped.join(QStringLiteral(", ")),
                                 app::Icon::Exclamation);
            }
        }
    }

    // Runs after a cancelled choice, a failed copy and a failed restore alike, since closeAll()
    // may have shut fcvar by now.
    openConfig(ctx);
    // Has to follow openConfig(): the restored table can bring its own cloud settings back, and
    // these lines write over them so that the program works on the local data just restored.
    if (cloudReset) {
        store::WorkArea &config = ctx.workAreas().area(app::slot::fcvar);
        config.replace(u"datadir", store::Value(QString()));
        config::writeSwitch(config, config::eadres::DataInCloud, false);
    }
}

// Expects fcvar to be open in its slot already. A point that cannot be rewritten does not stop the
// loop; its path goes into the result and the next one is tried.
QStringList blankCarPassPasswordInRestorePoints(app::RunContext &ctx)
{
    QStringList kept;
    const config::FcVar fc = config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
    for (const restorepoints::RestorePoint &p : restorepoints::find(restorePointDirs(ctx, fc))) {
        if (!restorepoints::blankField(p.path, QStringLiteral("fcvar"), QStringLiteral("cppass")))
            kept.append(p.path);
    }
    return kept;
}

// Counts the files directly in the directory, hidden ones too, without links or subdirectories.
// With 100 MB of data ten times the size is 1000 MB, so the floor of 2048 MB holds; with 300 MB
// the bound is 3000 MB. A missing or empty directory also gets the floor.
qint64 restoreBound(const QString &dataDir)
{
    constexpr qint64 atLeast = qint64(2) * 1024 * 1024 * 1024;
    qint64 size = 0;
    for (const QFileInfo &info :
         QDir(dataDir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        size += info.size();
    return std::max(atLeast, 10 * size);
}

// The short form, with the default bound. The error text is set only on failure, and entries
// passed over by a successful restore are not reported to the caller.
bool restoreFrom(app::RunContext &ctx, const QString &zipfile, QString *error)
{
    RestoreReport report;
    const bool ok = restoreFrom(ctx, zipfile, report);
    if (!ok && error)
        *error = report.error;
    return ok;
}

bool restoreFrom(app::RunContext &ctx,
                 const QString &zipfile,
                 RestoreReport &report,
                 std::optional<qint64> bound)
{
    // Cleared so that a report used before does not carry old sizes or skipped names into this
    // run.
    report = RestoreReport();
    const QString dataDir = ctx.path(QStringLiteral("data"));
    const auto entries = platform::archive::list(zipfile, &report.error);
    if (!entries)
        return false;
    // The sizes are what the archive declares: a crafted one is stopped before it fills the disk.
    report.bound = bound.value_or(restoreBound(dataDir));
    for (const platform::ArchiveEntry &e : *entries)
        report.unpacked += e.size;
    // A total equal to the bound is still accepted. The refusal comes before the first extract, so
    // both directories are as they were.
    if (report.tooLarge()) {
        report.error = QStringLiteral("%1 pakt uit tot %2 bytes, meer dan de grens van %3 bytes")
                               .arg(QDir::toNativeSeparators(zipfile))
                               .arg(report.unpacked)
                               .arg(report.bound);
        return false;
    }
    // The letterhead bitmaps live beside the data, not in it.
    const QStringList bitmapNames = {QStringLiteral("header.bmp"), QStringLiteral("footer.bmp")};
    // Names are compared without regard to case, so HEADER.BMP also goes to the bitmaps directory
    // and not among the tables.
    QStringList bitmaps;
    QStringList data;
    for (const platform::ArchiveEntry &e : *entries)
        (bitmapNames.contains(e.name, Qt::CaseInsensitive) ? bitmaps : data).append(e.name);
    // The declared sizes may lie: the bytes actually written are held to the bound as well.
    platform::archive::ExtractBudget budget{report.bound, 0};
    // One budget counts over both extracts, so what the bitmaps used is no longer available to the
    // data. If the budget ran out, the declared total is replaced by the bytes written, which
    // tooLarge() then judges; for other failures the error set by extract() stands.
    const auto stopped = [&] {
        if (budget.exceeded()) {
            report.unpacked = budget.written;
            report.error = QStringLiteral("%1 pakt uit tot meer dan de grens van %2 bytes; het "
                                          "uitpakken is gestopt")
                                   .arg(QDir::toNativeSeparators(zipfile))
                                   .arg(report.bound);
        }
        return false;
    };
    // The small bitmaps first: an archive stopped at the bound has replaced none of the data.
    QStringList skipped;
    if (!bitmaps.isEmpty()) {
        if (!platform::archive::extract(zipfile,
                                        ctx.path(QStringLiteral("bitmaps")),
                                        bitmaps,
                                        &report.error,
                                        &skipped,
                                        &budget))
            return stopped();
        report.skipped = skipped;
    }
    if (!data.isEmpty()
        && !platform::archive::extract(zipfile, dataDir, data, &report.error, &skipped, &budget))
        return stopped();
    report.skipped += skipped;
    return true;
}

// Looks for the newest point in the backup directory in use and does nothing when there is none.
// Unlike the full restore it makes no copy of the data first.
void fcrecocodes(app::RunContext &ctx)
{
    // The shared data of a cloud directory is changed only while this PC holds its lock.
    if (!requireCloudLock(ctx))
        return;
    const config::FcVar fc = openConfig(ctx);
    const QString newest = QDir(backupDir(ctx, fc)).filePath(restorepoints::fileName(0));
    const QFileInfo info(newest);
    if (!info.isFile())
        return;
    // The file's own time of last change is shown, so the user can judge how old the codes are
    // that will come back.
    const QDateTime when = info.lastModified();
    if (!ctx.ui().askYesNo(
                QStringLiteral("De CODES index is corrupt (stroomuitval) en de versie van ")
                + when.toString(QStringLiteral("dd/MM/yyyy"))
                + when.toString(QStringLiteral("HH:mm:ss"))
                + QStringLiteral(" zal worden gerestoreerd.")))
        return;
    ctx.workAreas().closeAll();
    QString error;
    // Naming the table and its index limits the unpacking to this pair; the other tables keep
    // their current contents.
    if (!platform::archive::extract(newest,
                                    ctx.path(QStringLiteral("data")),
                                    {QStringLiteral("codes.dbf"), QStringLiteral("codes.cdx")},
                                    &error))
        ctx.ui().message(QStringLiteral("Het herstel van de codes is mislukt: ") + error,
                         app::Icon::Stop);
    // Also needed after a failed extract, because closeAll() has shut the configuration with the
    // rest.
    openConfig(ctx);
}

} // namespace maintenance
