#include "maintenance/cleandb.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "maintenance/backup.h"
#include "maintenance/cloud.h"
#include "maintenance/restorepoints.h"
#include "platform/fileutil.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace maintenance {

namespace {

struct EmptiedTable
{
    const char *name;
    bool indexed;
    bool documents; // emptied by "FACTUREN" too
};

constexpr std::array<EmptiedTable, 13> emptiedTables{{
        {"factuur", true, true},
        {"verkoop", false, true},
        {"codes", true, false},
        {"okkazie", false, true},
        {"offerte", true, true},
        {"offverk", false, true},
        {"cp3", false, true},
        {"klanten", true, false},
        {"huurcont", false, true},
        {"huurauto", false, true},
        {"gvdwagen", false, true},
        {"garantie", false, true},
        {"werk", true, true},
}};

// The program's own source folders of old. The report layouts, the template tables and the
// restore points stay: the program needs the first two, and the warning asks for the last.
const QStringList removedDirs = {
        QStringLiteral("forms"), QStringLiteral("prgs"), QStringLiteral("menus")};

constexpr int windowRows = 25;
constexpr int windowCols = 100;
constexpr int answerWidth = 9;

void showWarning(app::Screen &screen, const QString &tarvdir)
{
    screen.print(QStringLiteral(">>>>>>>>>>>>>>>> OPGELET !! <<<<<<<<<<<<<<<<<"));
    screen.print(QStringLiteral("U staat op het punt alle gegevens te verwijderen,"));
    screen.print(QStringLiteral("facturen, klanten, okkazies..."));
    screen.print(QStringLiteral("Neem eerst een backup van het programma, vooraleer u dit doet"));
    screen.print(QStringLiteral("Alle klantgegevens staan in de map: ")
                 + QDir::toNativeSeparators(tarvdir));
    screen.print(QStringLiteral("Indien u zeker bent dat alles mag verwijderd worden,"));
    screen.print(QStringLiteral("antwoord dan VERWIJDER in hoofdletters:"));
    screen.print(QStringLiteral("Indien enkel de facturen mogen verwijderd worden en klanten en "
                                "codes moeten blijven,"));
    screen.print(QStringLiteral("antwoord dan FACTUREN in hoofdletters:"));
}

// The newest restore point must be one written now; a failed backup has already said why.
bool makeRestorePoint(app::RunContext &ctx)
{
    QDateTime start = QDateTime::currentDateTime();
    // File times may be kept to the second only.
    start = start.addMSecs(-start.time().msec());
    fcbackup(ctx, BackupMode::OnDemand);
    const config::FcVar fc = config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
    const QFileInfo newest(QDir(restorepoints::backupDirectory(fc.backupdir, ctx.tarvdir()))
                                   .filePath(restorepoints::fileName(0)));
    return newest.isFile() && newest.lastModified() >= start;
}

// The folder the table lives in: the cloud folder for a shared table while one is in use.
QString tableDir(const app::RunContext &ctx, const QString &cloud, const QString &name)
{
    if (!cloud.isEmpty() && sharedTables().contains(name))
        return cloud;
    return ctx.path(QStringLiteral("data"));
}

// Says on the screen what came of the table; false when it could not be emptied.
bool emptyTable(app::RunContext &ctx,
                app::Screen &screen,
                const EmptiedTable &t,
                const QString &cloud)
{
    store::WorkAreas &areas = ctx.workAreas();
    const QString name = QString::fromLatin1(t.name);
    const QString dir = tableDir(ctx, cloud, name);
    areas.closeAll();
    store::Error e = areas.use(
            1, QDir(dir).filePath(name + QStringLiteral(".dbf")), store::OpenMode::Exclusive);
    if (e.kind == store::Error::Kind::Missing) {
        screen.print(QStringLiteral("database ") + name + QStringLiteral(" werd niet gevonden in ")
                     + QDir::toNativeSeparators(dir));
        return false;
    }
    store::WorkArea &area = areas.area(1);
    if (!e)
        e = area.zap();
    if (!e && t.indexed)
        e = area.reindex();
    areas.close(1);
    if (e) {
        screen.print(QStringLiteral("database ") + name
                     + QStringLiteral(" kan niet verwijderd worden: ")
                     + app::storeReason(ctx.ui(), e));
        return false;
    }
    screen.print(QStringLiteral("database ") + name
                 + (t.indexed ? QStringLiteral(" is verwijderd en ge-reindexed")
                              : QStringLiteral(" is verwijderd")));
    return true;
}

// Every removal is checked to lie inside the install directory, links resolved.
void removeFilesIn(const app::RunContext &ctx, const QString &dir, const QString &mask)
{
    for (const QString &file : platform::files::filesMatching(ctx.path(dir), {mask}))
        platform::files::removeTree(file, ctx.tarvdir());
}

void removeLeftovers(const app::RunContext &ctx, CleanScope scope)
{
    removeFilesIn(ctx, QStringLiteral("data"), QStringLiteral("*.bak"));
    removeFilesIn(ctx, QStringLiteral("facturen"), QStringLiteral("*"));
    removeFilesIn(ctx, QStringLiteral("carpass/in"), QStringLiteral("*"));
    removeFilesIn(ctx, QStringLiteral("carpass/tmp"), QStringLiteral("*"));
    for (const QString &dir : removedDirs)
        platform::files::removeTree(ctx.path(dir), ctx.tarvdir());
    if (scope == CleanScope::DocumentsOnly)
        removeFilesIn(ctx, QStringLiteral("carpass"), QStringLiteral("*"));
}

} // namespace

CleanScope cleanScope(const QString &typed)
{
    if (typed == QLatin1String("VERWIJDER"))
        return CleanScope::Everything;
    if (typed.startsWith(QLatin1String("FACTUREN")))
        return CleanScope::DocumentsOnly;
    return CleanScope::Nothing;
}

void cleandb(app::RunContext &ctx)
{
    // The shared data of a cloud directory is changed only while this PC holds its lock.
    if (!requireCloudLock(ctx))
        return;
    // Read while the configuration is open: the shared tables are emptied where they live.
    const QString cloud = ctx.cloudDir();
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    {
        std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, windowCols);
        showWarning(*screen, ctx.tarvdir());
        // Escape gives back the empty field, which asks for nothing.
        const app::FieldResult typed = screen->get(
                screen->buffer().nextRow(), 0, app::Field{QString(answerWidth, u' '), {}, 0});
        const CleanScope scope = cleanScope(typed.text);
        if (scope != CleanScope::Nothing) {
            if (!makeRestorePoint(ctx)) {
                screen->print(QStringLiteral("Er werd niets verwijderd."));
                screen->waitKey();
            } else {
                bool emptied = true;
                for (const EmptiedTable &t : emptiedTables) {
                    if (scope == CleanScope::Everything || t.documents)
                        emptied = emptyTable(ctx, *screen, t, cloud) && emptied;
                }
                // The archive and the Car-Pass files belong to the documents: they go only
                // with them.
                if (!emptied)
                    screen->print(QStringLiteral("Niet alle databases werden geledigd: de "
                                                 "pdf-facturen en de Car-Pass bestanden werden "
                                                 "niet verwijderd."));
                screen->waitKey();
                areas.closeAll();
                if (emptied)
                    removeLeftovers(ctx, scope);
            }
        }
    }
    areas.closeAll();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
}

} // namespace maintenance
