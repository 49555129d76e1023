#include "maintenance/backup.h"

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
const QDate neverBackedUp(2009, 1, 1);

config::FcVar openConfig(app::RunContext &ctx)
{
    ctx.workAreas().use(app::slot::fcvar, QStringLiteral("fcvar"));
    return config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
}

QString backupDir(const app::RunContext &ctx, const config::FcVar &fc)
{
    return restorepoints::backupDirectory(fc.backupdir, ctx.tarvdir());
}

void brief(app::RunContext &ctx, const char *text, app::Icon icon)
{
    ctx.ui().message(QString::fromUtf8(text), icon, {}, briefMs);
}

// What a restore point holds, in the order it is added: a later file of the same name wins.
QStringList backupFiles(const app::RunContext &ctx)
{
    QStringList files = platform::files::filesMatching(ctx.path(QStringLiteral("data")),
                                                       {QStringLiteral("*.dbf"),
                                                        QStringLiteral("*.cdx"),
                                                        QStringLiteral("*.fpt"),
                                                        QStringLiteral("*.qpr"),
                                                        QStringLiteral("*.qpx")});
    for (const QString &bitmap : {QStringLiteral("header.bmp"), QStringLiteral("footer.bmp")}) {
        const QString found = platform::files::findFile(ctx.path(QStringLiteral("bitmaps")),
                                                        bitmap);
        if (!found.isEmpty())
            files.append(found);
    }
    return files;
}

QStringList cloudFiles(const QString &cloudDir)
{
    return platform::files::filesMatching(
            cloudDir, {QStringLiteral("*.dbf"), QStringLiteral("*.cdx"), QStringLiteral("*.fpt")});
}

// The workshop module reads the customer and code tables from its transfer directory.
void copyForWorkshop(const QString &liveDir, const QString &transferDir)
{
    for (const QString &mask : {QStringLiteral("codes.*"), QStringLiteral("klanten.*")}) {
        for (const QString &file : platform::files::filesMatching(liveDir, {mask}))
            platform::files::copyOver(file, QDir(transferDir).filePath(QFileInfo(file).fileName()));
    }
}

// The send log stays: it is the record of what was reported.
void cleanCarPass(const QString &dir, const QDate &today)
{
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : files) {
        if (info.fileName().compare(QLatin1String("chassistocarpass.txt"), Qt::CaseInsensitive)
            == 0)
            continue;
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

// A second restore within the same second must not write over the first one's copy.
QString safetyCopyDir(const app::RunContext &ctx)
{
    QDateTime when = QDateTime::currentDateTime();
    QString dir;
    while (QFileInfo::exists(
            dir = ctx.path(QStringLiteral("data") + platform::files::timeStamp14(when))))
        when = when.addSecs(1);
    return dir;
}

} // namespace

BackupMode parseBackupMode(const QString &word)
{
    return word.trimmed() == QLatin1String("1") ? BackupMode::OnDemand : BackupMode::Automatic;
}

void fcbackup(app::RunContext &ctx, BackupMode mode)
{
    const QString memPath = ctx.path(QStringLiteral("bestelvd.mem"));
    const bool automatic = mode == BackupMode::Automatic;
    // On demand the stored date is passed over rather than deleted, so that a failed backup
    // leaves it as it was.
    platform::MemVars mem = automatic ? platform::MemVars::load(memPath) : platform::MemVars();
    const QDate last = mem.date(QStringLiteral("bestelvd"), neverBackedUp);
    const config::FcVar fc = openConfig(ctx);
    const QDate today = QDate::currentDate();

    // A date past today comes from a clock once set wrong; it must not stop the backups.
    if (today != last) {
        const QString dir = backupDir(ctx, fc);
        if (fc.frans)
            brief(ctx, "Un backup de votre database est executé      ", app::Icon::Information);
        else
            brief(ctx, "Er wordt een backup genomen van de database      ", app::Icon::Question);

        QStringList files = backupFiles(ctx);
        const QString cloud = ctx.cloudDir();
        if (!cloud.isEmpty()) {
            brief(ctx,
                  "Er wordt een backup genomen van de cloud tarvdata      ",
                  app::Icon::Question);
            files += cloudFiles(cloud);
        }
        QString error;
        if (!restorepoints::push(dir, files, &error)) {
            backupFailed(ctx, fc.frans, error);
            return;
        }

        const QString transfer = fc.eaccount.trimmed();
        if (fc.fcimport && !transfer.isEmpty() && QFileInfo(transfer).isDir()) {
            brief(ctx,
                  "De klant- en codesdatabase worden naar de onedrive directory gecopieerd      ",
                  app::Icon::Information);
            copyForWorkshop(cloud.isEmpty() ? ctx.path(QStringLiteral("data")) : cloud, transfer);
        }
        if (automatic) {
            brief(ctx, "De car-pass directory wordt opgeschoond      ", app::Icon::Information);
            cleanCarPass(ctx.path(QStringLiteral("carpass")), today);
        }
    }

    mem.set(QStringLiteral("bestelvd"), today);
    mem.save(memPath);
}

void fcrecover(app::RunContext &ctx)
{
    // The shared data of a cloud directory is changed only while this PC holds its lock.
    if (!requireCloudLock(ctx))
        return;
    const config::FcVar before = openConfig(ctx);
    const QString dataDir = ctx.path(QStringLiteral("data"));

    QStringList dirs;
    if (!before.backupdir.trimmed().isEmpty())
        dirs.append(before.backupdir.trimmed());
    dirs.append(ctx.path(QStringLiteral("backupdata")));
    const auto points = restorepoints::find(dirs);
    if (points.isEmpty()) {
        ctx.ui().message(QStringLiteral(
                "Er zijn geen herstelpunten gevonden, gelieve te bellen naar TARVELIN"));
        return;
    }

    const QString zipfile = backuplist(ctx, points);
    bool cloudReset = false;
    if (!zipfile.trimmed().isEmpty()) {
        const QString safety = safetyCopyDir(ctx);
        ctx.workAreas().closeAll();
        QString error;
        if (!platform::files::copyAllFiles(dataDir, safety, &error)) {
            ctx.ui().message(QStringLiteral("De kopie van de data map is mislukt, er werd niets "
                                            "gerestoreerd: ")
                                     + error,
                             app::Icon::Stop);
        } else {
            ctx.ui().message(
                    QStringLiteral("Er werd een backup van de data map genomen in ")
                    + QDir::toNativeSeparators(safety)
                    + QStringLiteral(" vooraleer de corrupte databases gerestoreerd worden"));
            cloudReset = before.datadir.trimmed().size() > 8 && before.dataInCloud();
            if (cloudReset)
                ctx.ui().message(QStringLiteral("de data wordt lokaal gerstoreerd, indien je in de "
                                                "cloud werkt moet je de cloud opnieuw instellen"));
            if (!restoreFrom(ctx, zipfile, &error)) {
                ctx.ui().message(QStringLiteral("Het herstel is mislukt: ") + error,
                                 app::Icon::Stop);
                cloudReset = false;
            }
        }
    }

    openConfig(ctx);
    if (cloudReset) {
        store::WorkArea &config = ctx.workAreas().area(app::slot::fcvar);
        config.replace(u"datadir", store::Value(QString()));
        config::writeSwitch(config, config::eadres::DataInCloud, false);
    }
}

bool restoreFrom(app::RunContext &ctx, const QString &zipfile, QString *error)
{
    const auto entries = platform::archive::list(zipfile, error);
    if (!entries)
        return false;
    // The letterhead bitmaps live beside the data, not in it.
    const QStringList bitmapNames = {QStringLiteral("header.bmp"), QStringLiteral("footer.bmp")};
    QStringList bitmaps;
    QStringList data;
    for (const platform::ArchiveEntry &e : *entries)
        (bitmapNames.contains(e.name, Qt::CaseInsensitive) ? bitmaps : data).append(e.name);
    if (!data.isEmpty()
        && !platform::archive::extract(zipfile, ctx.path(QStringLiteral("data")), data, error))
        return false;
    return bitmaps.isEmpty()
           || platform::archive::extract(
                   zipfile, ctx.path(QStringLiteral("bitmaps")), bitmaps, error);
}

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
    const QDateTime when = info.lastModified();
    if (!ctx.ui().askYesNo(
                QStringLiteral("De CODES index is corrupt (stroomuitval) en de versie van ")
                + when.toString(QStringLiteral("dd/MM/yyyy"))
                + when.toString(QStringLiteral("HH:mm:ss"))
                + QStringLiteral(" zal worden gerestoreerd.")))
        return;
    ctx.workAreas().closeAll();
    QString error;
    if (!platform::archive::extract(newest,
                                    ctx.path(QStringLiteral("data")),
                                    {QStringLiteral("codes.dbf"), QStringLiteral("codes.cdx")},
                                    &error))
        ctx.ui().message(QStringLiteral("Het herstel van de codes is mislukt: ") + error,
                         app::Icon::Stop);
    openConfig(ctx);
}

} // namespace maintenance
