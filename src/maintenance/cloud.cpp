/*
 * Moves the shared tables between the local data folder and a cloud folder that several PCs use,
 * and keeps the stored cloud directory in step. The settings form's choices come in through
 * cloudSectionOk, which picks a copy back, a copy from one cloud folder to another, or
 * moveSharedTables. Copying into a cloud folder first needs that folder's lock file to name this
 * PC. When tables are moved, the stored directory changes only after the files are in place, so a
 * failed copy leaves the program with its earlier setting.
 */
#include "maintenance/cloud.h"

#include "app/eventlog.h"
#include "app/pclockfile.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "maintenance/maintenanceentries.h"
#include "platform/fileutil.h"
#include "platform/workstation.h"
#include "store/table.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace maintenance {

namespace {

// The mode that makes moveSharedTables rename the local tables without copying them; it is
// compared exactly, in small letters.
const QString noCopy = QStringLiteral("nocopy");
const QString &lockFree = app::pclock::Free;

QString ownId(const app::RunContext &ctx)
{
    // The id start-up wrote, so that the same run always speaks for the same PC.
    if (!ctx.vars.pcinusefile.isEmpty() && !ctx.vars.pcingebruik.startsWith(lockFree))
        return ctx.vars.pcingebruik;
    // Reached when this run has no lock file, or when the id it keeps is the free mark.
    return platform::workstationId();
}

bool samePath(const QString &a, const QString &b)
{
    // Compares the absolute paths as text, without resolving links, so neither file has to exist.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

void sayHeld(app::RunContext &ctx, const QString &holder)
{
    ctx.ui().message(QStringLiteral("De cloud database is door ") + holder
                             + QStringLiteral(" in gebruik, er werd niets gewijzigd"),
                     app::Icon::Stop);
}

// The lock of a directory the shared tables are about to be written into, taken for this PC
// unless another PC holds it. A failed operation puts the previous holder back; a successful
// one makes it the run's lock, which shut-down releases.
class TargetLock
{
public:
    // Both ways to fail tell the user here, so a caller only has to test taken() and leave.
    TargetLock(app::RunContext &ctx, const QString &dir)
        : m_ctx(ctx)
        , m_path(app::pclock::filePath(dir))
    {
        const QString own = ownId(ctx);
        m_previous = app::pclock::readHolder(m_path);
        // Looked up before the write below, which would create the file and hide that there was
        // none.
        m_existed = QFileInfo::exists(m_path);
        if (!app::pclock::isFree(m_previous, own)) {
            sayHeld(ctx, m_previous);
            return;
        }
        m_taken = app::pclock::writeHolder(m_path, own);
        if (!m_taken)
            ctx.ui().message(QStringLiteral("Het slot ") + QDir::toNativeSeparators(m_path)
                                     + QStringLiteral(" kan niet geschreven worden"),
                             app::Icon::Stop);
    }
    // Runs on each early return of the operation that owns the lock, which is why no failure path
    // has to give the lock back itself.
    ~TargetLock()
    {
        if (!m_taken || m_kept)
            return;
        // A lock file that was there gets its old holder text again, even an empty one; a file
        // this object made is removed.
        if (m_existed)
            app::pclock::writeHolder(m_path, m_previous);
        else
            QFile::remove(m_path);
    }
    TargetLock(const TargetLock &) = delete;
    TargetLock &operator=(const TargetLock &) = delete;

    bool taken() const { return m_taken; }
    // The operation went through: this lock becomes the run's, an earlier one is released.
    void keep()
    {
        if (!m_taken)
            return;
        m_kept = true;
        app::SharedVars &vars = m_ctx.vars;
        // Without the path test, a move into the folder already in use would mark free the very
        // lock just taken.
        if (!vars.pcinusefile.isEmpty() && !samePath(vars.pcinusefile, m_path))
            app::pclock::writeHolder(vars.pcinusefile, lockFree);
        // Must come before pcinusefile is set: ownId looks at that field, and with the new path
        // already in it could return an outdated pcingebruik instead of working out the id.
        vars.pcingebruik = ownId(m_ctx);
        vars.pcinusefile = m_path;
    }

private:
    app::RunContext &m_ctx;
    QString m_path;
    QString m_previous;
    bool m_existed = false;
    bool m_taken = false;
    bool m_kept = false;
};

// ---- copies ----

QByteArray digest(const QString &path)
{
    QFile file(path);
    // An empty result means the file could not be read. A file of zero bytes still has a digest of
    // 32 bytes, so the two cases stay apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

// Equal bytes do not make a table: a file passed over (a link) leaves the copy without its
// memo. The copy must open, with its memo, and hold as many records as the source.
bool opensAsTheSource(const app::RunContext &ctx,
                      const QString &fromDir,
                      const QString &name,
                      const QString &toDir,
                      QString *error)
{
    const QString fileName = name + QStringLiteral(".dbf");
    const QString from = platform::files::findFile(fromDir, fileName);
    const QString to = platform::files::findFile(toDir, fileName);
    // A table the source lacks is passed over.
    if (from.isEmpty())
        return true;
    store::Error e;
    const auto source = store::Table::open(from, store::OpenMode::Shared, &e);
    if (!source) {
        if (error)
            *error = from + QStringLiteral(": ") + app::storeReason(e, ctx.ui().language());
        return false;
    }
    const auto copy = store::Table::open(to, store::OpenMode::Shared, &e);
    if (!copy) {
        // The name is put together from toDir because "to" is empty when no copy was found.
        if (error)
            *error = QDir(toDir).filePath(fileName) + QStringLiteral(": ")
                     + app::storeReason(e, ctx.ui().language());
        return false;
    }
    if (copy->recordCount() != source->recordCount()) {
        if (error)
            *error = to
                     + QStringLiteral(": de kopie telt %1 records, het origineel %2")
                               .arg(copy->recordCount())
                               .arg(source->recordCount());
        return false;
    }
    return true;
}

// Every file of the table copied into toDir under its own name, and each copy read back and
// compared with its source. Stops at the first file that fails. Links are passed over and
// logged.
bool copyTableChecked(const app::RunContext &ctx,
                      const QString &fromDir,
                      const QString &name,
                      const QString &toDir,
                      QString *error)
{
    // The file check and the table check complement each other: the digests prove the bytes of
    // each copied file, the opening at the end proves that the set is complete enough to use.
    QStringList links;
    const QStringList files = platform::files::tableFiles(fromDir, name, {}, &links);
    app::logSkippedLinks(ctx, links);
    for (const QString &file : files) {
        const QString to = QDir(toDir).filePath(QFileInfo(file).fileName());
        if (!platform::files::copyOver(file, to, error))
            return false;
        const QByteArray source = digest(file);
        // Without the test for empty, two files that both fail to read would count as equal.
        if (source.isEmpty() || source != digest(to)) {
            if (error)
                *error = to + QStringLiteral(": de kopie verschilt van het origineel");
            return false;
        }
    }
    // A table without any files skips the loop and passes here, as the source has no main file.
    return opensAsTheSource(ctx, fromDir, name, toDir, error);
}

bool hasMainFile(const QString &dir, const QString &table)
{
    // A memo or index file left without its .dbf does not count as a table.
    return !platform::files::findFile(dir, table + QStringLiteral(".dbf")).isEmpty();
}

bool isDir(const QString &dir)
{
    // Spaces around the path are ignored here, so a caller that goes on to use the path has to
    // trim it itself.
    return !dir.trimmed().isEmpty() && QFileInfo(dir.trimmed()).isDir();
}

// ---- the configuration in slot 10 ----

store::WorkArea &openConfig(app::RunContext &ctx)
{
    // Opened by its full path in the install's data folder, so the settings are read locally even
    // while the shared tables live in the cloud.
    ctx.workAreas().use(app::slot::fcvar, ctx.path(QStringLiteral("data/fcvar.dbf")));
    return ctx.workAreas().area(app::slot::fcvar);
}

QString storedDatadir(app::RunContext &ctx)
{
    return config::readFcVar(openConfig(ctx)).datadir;
}

// Writes the cloud directory and, when inCloud has a value, the switch that says the data is in
// the cloud; with nullopt the switch keeps its value. Each step runs only if the one before went
// well. A failure is shown to the user but not returned, so callers carry on either way.
void storeCloud(app::RunContext &ctx, const QString &datadir, std::optional<bool> inCloud)
{
    store::WorkArea &fc = openConfig(ctx);
    store::Error e = fc.replace(u"datadir", store::Value(datadir));
    if (!e && inCloud)
        e = config::writeSwitch(fc, config::eadres::DataInCloud, *inCloud);
    if (!e)
        e = fc.table()->flush();
    if (e)
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

// A safety copy directory of its own, even for two moves within one second.
QString freshStamp(const app::RunContext &ctx)
{
    QDateTime when = QDateTime::currentDateTime();
    // Moves on a second at a time until no data folder with that stamp exists. If the folders for
    // this second and the next are both there, the stamp is two seconds ahead of the clock.
    while (QFileInfo::exists(ctx.path(QStringLiteral("data") + platform::files::timeStamp14(when))))
        when = when.addSecs(1);
    return platform::files::timeStamp14(when);
}

// Only warns: the dialog goes on with the path as typed, and moveSharedTables refuses a missing
// folder later.
void leaveDirectory(app::RunContext &ctx, const QString &dir)
{
    if (!QFileInfo(dir.trimmed()).isDir())
        ctx.ui().message(QStringLiteral("directory bestaat niet : ") + dir);
}

// The stored cloud directory's shared tables copied back into the local data directory; a
// table the cloud directory lacks is passed over.
bool copyBack(app::RunContext &ctx, const QString &cloud, const QString &local)
{
    // Stops at the first table that fails. Tables copied before it stay in the local folder, but
    // callers then leave the setting alone, so the program keeps using the cloud ones.
    for (const QString &table : sharedTables()) {
        QString error;
        if (!copyTableChecked(ctx, cloud, table, local, &error)) {
            ctx.ui().message(QStringLiteral("De database ") + table
                                     + QStringLiteral(" kon niet teruggecopieerd worden, de "
                                                      "cloud blijft ingesteld: ")
                                     + error,
                             app::Icon::Stop);
            return false;
        }
    }
    return true;
}

QString backToLocalMessage(const QString &cloud, const QString &local)
{
    return QStringLiteral("cloud gegevens worden terug lokaal, de database is gemigreerd van ")
           + cloud + QStringLiteral(" naar ") + local + u'.';
}

} // namespace

// The one list of what lives in the cloud folder: the copy, the rename and the copy back all walk
// it, and cleandb asks it where a table is. A table added here is therefore moved and emptied in
// the cloud folder as well.
const QStringList &sharedTables()
{
    static const QStringList tables = {
            QStringLiteral("carpass"),
            QStringLiteral("codes"),
            QStringLiteral("factuur"),
            QStringLiteral("garantie"),
            QStringLiteral("gvdwagen"),
            QStringLiteral("huurauto"),
            QStringLiteral("huurcont"),
            QStringLiteral("klanten"),
            QStringLiteral("offerte"),
            QStringLiteral("offverk"),
            QStringLiteral("okkazie"),
            QStringLiteral("verkoop"),
            QStringLiteral("werk"),
    };
    return tables;
}

// False also when the run has no lock file at all, which requireCloudLock treats as permission;
// the two are not interchangeable.
bool holdsCloudLock(app::RunContext &ctx)
{
    const app::SharedVars &vars = ctx.vars;
    if (vars.pcinusefile.isEmpty() || vars.pcingebruik.startsWith(lockFree))
        return false;
    // The file is read again at each call, so a lock that another PC has taken over since start-up
    // is noticed.
    return platform::isSameWorkstation(vars.pcingebruik, app::pclock::readHolder(vars.pcinusefile));
}

bool requireCloudLock(app::RunContext &ctx)
{
    // Without a lock file no cloud folder is in use by this run, so there is nothing to hold.
    if (ctx.vars.pcinusefile.isEmpty() || holdsCloudLock(ctx))
        return true;
    sayHeld(ctx, app::pclock::readHolder(ctx.vars.pcinusefile));
    return false;
}

// Asks for both folders and a final confirmation, with the offered paths filled in. Leaving any of
// the three questions gives nullopt; nothing is copied here.
std::optional<CopyDirs> copycloud(app::RunContext &ctx, const CopyDirs &offered)
{
    const QString title = QStringLiteral("copycloud");
    CopyDirs dirs = offered;
    const auto local = ctx.ui().inputText(
            QStringLiteral("Deze procedure copieert de data naar de cloud (onedrive)\n"
                           "Lokale data directory"),
            dirs.local,
            {},
            title);
    if (!local)
        return std::nullopt;
    dirs.local = *local;
    leaveDirectory(ctx, dirs.local);
    const auto cloud = ctx.ui().inputText(
            QStringLiteral("Cloud onedrive directory"), dirs.cloud, {}, title);
    if (!cloud)
        return std::nullopt;
    dirs.cloud = *cloud;
    leaveDirectory(ctx, dirs.cloud);
    // Index 0 is "Copieren"; the second row and a cancelled list both end the dialog.
    if (ctx.ui().pickList(title, {QStringLiteral("Copieren"), QStringLiteral("Terug")}) != 0)
        return std::nullopt;
    return dirs;
}

// A blank mode offers the stored cloud directory, "nocopy" only renames, and other text is the
// cloud directory to offer. The steps run in a fixed order: safety copy of the data folder, lock,
// copy and check of the tables, rename of the local ones. The new directory is not stored here;
// the caller does that when the outcome is Moved.
MoveResult moveSharedTables(app::RunContext &ctx, const QString &mode)
{
    using Outcome = MoveResult::Outcome;
    const QString dataDir = ctx.path(QStringLiteral("data"));
    const bool renameOnly = mode.trimmed() == noCopy;
    MoveResult result;
    if (!requireCloudLock(ctx)) {
        result.outcome = Outcome::Refused;
        return result;
    }

    CopyDirs dirs{dataDir, mode.trimmed().isEmpty() ? storedDatadir(ctx) : mode};
    const QString stamp = freshStamp(ctx);
    // The same stamp serves twice: with stamp S the safety copy goes to the folder dataS, and the
    // table klanten is renamed to klantenS.
    const QString safety = ctx.path(QStringLiteral("data") + stamp);
    QDir().mkpath(safety);

    if (!renameOnly) {
        const auto chosen = copycloud(ctx, dirs);
        if (!chosen) {
            ctx.ui().message(QStringLiteral("geen actie ondernomen"));
            result.outcome = Outcome::Cancelled;
            return result;
        }
        dirs = {chosen->local.trimmed(), chosen->cloud.trimmed()};
    }
    // The user may have changed the offered directory in the dialog, so callers must store this
    // one and not the one they passed in.
    result.target = renameOnly ? QString() : dirs.cloud;

    // The program's own tables must be closed before their files are copied and renamed.
    ctx.workAreas().closeAll();
    std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(25, 80, QStringLiteral("fccloud"));
    // The way out once the screen is open: puts the configuration back in its slot and waits for a
    // key, so that the last lines can be read. A lock that was not kept is given back after that
    // key, when the function's locals are destroyed.
    auto finish = [&](Outcome outcome) {
        ctx.workAreas().closeAll();
        openConfig(ctx);
        screen->waitKey();
        result.outcome = outcome;
        return result;
    };

    QString error;
    QStringList links;
    const bool saved = platform::files::copyAllFiles(dataDir, safety, &error, &links);
    app::logSkippedLinks(ctx, links);
    if (!saved) {
        screen->print(QStringLiteral("De backup van de data map in ") + safety
                      + QStringLiteral(" is mislukt, er werd niets verplaatst: ") + error);
        return finish(Outcome::Refused);
    }
    screen->print(QStringLiteral("Er werd een backup van de data map genomen in ")
                  + QDir::toNativeSeparators(safety) + u'.');

    std::optional<TargetLock> lock;
    if (!renameOnly) {
        // The dialog has already named the missing folder, so nothing is printed.
        if (!isDir(dirs.local) || !isDir(dirs.cloud))
            return finish(Outcome::Failed);
        // Built inside the optional so that it lives until the function returns; in a block of its
        // own it would be given back before the tables are copied.
        lock.emplace(ctx, dirs.cloud);
        if (!lock->taken())
            return finish(Outcome::Refused);
    }

    // Every table is copied and checked before the first local file is renamed, so that a
    // failed copy leaves all the local tables where the program finds them.
    QStringList found;
    for (const QString &table : sharedTables()) {
        const QString source = renameOnly ? dataDir : dirs.local;
        // A missing table is no failure: it stays out of found and is therefore not renamed
        // either.
        if (!hasMainFile(source, table)) {
            if (!renameOnly)
                screen->print(QStringLiteral("de database ") + table
                              + QStringLiteral(" werd niet gevonden"));
            continue;
        }
        if (renameOnly) {
            screen->print(QStringLiteral("De database ") + table
                          + QStringLiteral(" wordt enkel gerenamed in de lokale data directory"));
        } else {
            screen->print(QStringLiteral("De database ") + table
                          + QStringLiteral(" wordt naar de onedrive directory gemigreerd"));
            if (!copyTableChecked(ctx, dirs.local, table, dirs.cloud, &error)) {
                screen->print(QStringLiteral("De copie van ") + table
                              + QStringLiteral(" is mislukt, er werd niets verplaatst: ") + error);
                return finish(Outcome::Failed);
            }
        }
        found.append(table);
    }

    // A failed rename puts back the ones done: a half-renamed install would read some tables
    // here and some there, and the next start would offer restore points over it.
    const QString renameDir = renameOnly ? dataDir : dirs.local;
    QStringList renamed;
    for (const QString &table : found) {
        // Entered before the attempt, so that a table whose rename broke off halfway is put back
        // too.
        renamed.append(table);
        if (platform::files::renameTable(renameDir, table, table + stamp, {}, &error))
            continue;
        screen->print(QStringLiteral("De database ") + table
                      + QStringLiteral(" kon niet gerenamed worden, er werd niets verplaatst: ")
                      + error);
        // Goes on after a failure, so that one stubborn table does not keep the others under their
        // stamped names.
        for (const QString &back : renamed) {
            QString backError;
            if (!platform::files::renameTable(renameDir, back + stamp, back, {}, &backError))
                screen->print(QStringLiteral("De database ") + back + stamp
                              + QStringLiteral(" kon niet teruggezet worden: ") + backError);
        }
        return finish(Outcome::Failed);
    }
    // Only now is there no step left that can fail. A rename-only run took no lock and leaves the
    // run's lock as it is.
    if (lock)
        lock->keep();
    return finish(Outcome::Moved);
}

void fccloud(app::RunContext &ctx, const QString &mode)
{
    moveSharedTables(ctx, mode);
}

// Carries out the cloud part of the settings form. The branches are tried from top to bottom and
// their order matters: a master who changes from one cloud directory to another also fits the
// later master branch, which would move the local tables instead of the cloud ones.
void cloudSectionOk(app::RunContext &ctx, const config::CloudSectionInput &input)
{
    using config::CloudChoice;
    using Outcome = MoveResult::Outcome;
    const QString stored = storedDatadir(ctx);
    const QString local = ctx.path(QStringLiteral("data"));
    const QString typed = input.typed;
    ctx.workAreas().closeAll();
    openConfig(ctx);
    auto show = [&ctx](const QString &text) { ctx.ui().message(text); };

    if (!input.ticked) {
        // Back to local: the setting goes off only once the tables are back.
        bool back = true;
        // If either folder is missing there is nothing to copy back, and the setting is simply
        // cleared.
        if (isDir(local) && isDir(stored)) {
            back = requireCloudLock(ctx) && copyBack(ctx, stored.trimmed(), local);
            if (back)
                show(backToLocalMessage(stored, local));
        }
        if (back)
            storeCloud(ctx, QString(), false);
    } else if (typed.trimmed().isEmpty() && input.choice == CloudChoice::Master) {
        // a
        if (isDir(local) && isDir(stored) && requireCloudLock(ctx)
            && copyBack(ctx, stored.trimmed(), local)) {
            show(backToLocalMessage(stored, local));
            // Unlike the unticked case, the setting stays when a folder is missing.
            storeCloud(ctx, QString(), false);
        }
    } else if (!typed.trimmed().isEmpty() && !stored.trimmed().isEmpty() && isDir(typed)
               && input.choice == CloudChoice::Master && typed.trimmed() != stored.trimmed()) {
        // b: from one cloud directory to another; the old one keeps its files.
        if (isDir(stored) && requireCloudLock(ctx)) {
            // Two locks are needed here: the old directory's was checked just above, this one
            // covers the new directory. If the copy fails, the new directory gets its previous
            // holder back when this object goes.
            TargetLock lock(ctx, typed.trimmed());
            QString error;
            QStringList links;
            // The copy starts only with the lock taken; this takes every file of the old
            // directory, not just the shared tables.
            const bool copied = lock.taken()
                                && platform::files::copyAllFiles(
                                        stored.trimmed(), typed.trimmed(), &error, &links);
            app::logSkippedLinks(ctx, links);
            if (copied) {
                lock.keep();
                storeCloud(ctx, typed, true);
                show(QStringLiteral("De cloud database is gemigreerd van ") + stored
                     + QStringLiteral(" naar ") + typed + u'.');
            } else if (lock.taken()) {
                // Shown only if the copy itself failed, as TargetLock has already reported a lock
                // it could not take.
                ctx.ui().message(QStringLiteral("De copie naar ") + typed
                                         + QStringLiteral(" is mislukt: ") + error,
                                 app::Icon::Stop);
            }
        }
    } else if (!typed.trimmed().isEmpty() && isDir(typed) && input.choice == CloudChoice::Master) {
        // c
        const MoveResult moved = moveSharedTables(ctx, typed);
        openConfig(ctx);
        if (moved.outcome == Outcome::Moved) {
            show(QStringLiteral("De database is gemigreerd van ") + stored
                 + QStringLiteral(" naar ") + moved.target + u'.');
            // A refused, cancelled or failed move does not get here, so the earlier setting stays.
            storeCloud(ctx, moved.target, true);
        }
    } else if (!typed.trimmed().isEmpty() && isDir(typed) && input.choice == CloudChoice::Slave) {
        // d
        const MoveResult moved = moveSharedTables(ctx, noCopy);
        openConfig(ctx);
        if (moved.outcome == Outcome::Moved) {
            show(QStringLiteral("De onedrive data ") + typed
                 + QStringLiteral(" zal worden gebruikt"));
            // The typed directory is stored because a rename-only move leaves its target empty.
            // This PC's tables are set aside and the ones already in the cloud folder take their
            // place.
            storeCloud(ctx, typed, true);
        }
    } else if (!typed.trimmed().isEmpty() && isDir(typed)) {
        // e
        show(QStringLiteral("De onedrive data ") + typed + QStringLiteral(" zal worden gebruikt"));
        // Neither master nor slave was chosen: only the directory is stored, no file is touched
        // and the switch stays as it was.
        storeCloud(ctx, typed, std::nullopt);
    } else {
        // f
        show(QStringLiteral("Opgelet, er is iets misgelopen (cloud locatie: ") + typed);
        storeCloud(ctx, typed, std::nullopt);
    }

    // Shown after each branch, whether or not something was changed.
    show(closingMessage);
}

// Changes the stored directory alone: no table is copied, no lock is taken and the switch is left
// as it is.
void clouddir(app::RunContext &ctx)
{
    const QString stored = storedDatadir(ctx);
    const auto typed = ctx.ui().inputText(
            QStringLiteral("Onedrive map"), stored, {}, QStringLiteral("clouddir"));
    if (typed) {
        // A path that is no existing folder is reported and the stored one stays; a cancelled
        // question goes straight to the closing message.
        if (isDir(*typed)) {
            ctx.ui().message(QStringLiteral("De onedrive directory ") + *typed
                             + QStringLiteral(" zal worden gebruikt"));
            storeCloud(ctx, *typed, std::nullopt);
        } else {
            ctx.ui().message(QStringLiteral("Opgelet, de onedrive directory ") + *typed
                             + QStringLiteral(" bestaat niet"));
        }
    }
    ctx.ui().message(closingMessage);
}

} // namespace maintenance
