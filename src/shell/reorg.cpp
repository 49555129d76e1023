#include "shell/reorg.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "customers/placeholder.h"
#include "maintenance/backup.h"
#include "platform/fileutil.h"
#include "store/workareas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace shell {

namespace {

namespace files = platform::files;

const QString spareName = QStringLiteral("codesbckp");
const QString codesName = QStringLiteral("codes");
// The memo file and the index go along when the table has them; the .dbf comes last, so that
// its time is that of a complete copy.
const QStringList tableExtensions = {
        QStringLiteral("fpt"), QStringLiteral("cdx"), QStringLiteral("dbf")};

QString dataDir(const app::RunContext &ctx)
{
    return ctx.path(QStringLiteral("data"));
}

// The file name.ext in dir whatever its letter case; dir/name.ext when there is none.
QString fileIn(const QString &dir, const QString &name, const QString &ext)
{
    const QString found = files::findFile(dir, name + u'.' + ext);
    return found.isEmpty() ? QDir(dir).filePath(name + u'.' + ext) : found;
}

// Copies the table's files to toDir under toName. With exact, a file of toName that the
// source does not have goes, so that the copy is the table and nothing else.
bool copyTableFiles(const QString &fromDir,
                    const QString &name,
                    const QString &toDir,
                    const QString &toName,
                    bool exact)
{
    bool ok = true;
    for (const QString &ext : tableExtensions) {
        const QString from = files::findFile(fromDir, name + u'.' + ext);
        const QString to = fileIn(toDir, toName, ext);
        if (!from.isEmpty())
            ok = files::copyOver(from, to) && ok;
        else if (exact && QFileInfo::exists(to))
            ok = QFile::remove(to) && ok;
    }
    return ok;
}

// Whether toDir's toName files are a copy of name's taken after their last change: each of
// the same size and written later, and none the source lacks.
bool copyIsCurrent(const QString &fromDir,
                   const QString &name,
                   const QString &toDir,
                   const QString &toName)
{
    for (const QString &ext : tableExtensions) {
        const QString from = files::findFile(fromDir, name + u'.' + ext);
        const QFileInfo to(fileIn(toDir, toName, ext));
        if (from.isEmpty()) {
            if (to.exists())
                return false;
            continue;
        }
        const QFileInfo source(from);
        if (!to.exists() || to.size() != source.size()
            || to.lastModified() <= source.lastModified())
            return false;
    }
    return true;
}

using Condition = std::function<bool(const store::WorkArea &)>;

bool blank(const store::WorkArea &a, QStringView field)
{
    return a.text(field).trimmed().isEmpty();
}

// One run of the reorganisation. Every failure passes through fail(), the open-error handler:
// it says which table is in trouble and why, and marks the run "error"; the work goes on with
// the next step, and the next table's name replaces the mark.
class Reorganisation
{
public:
    // The configuration is open here; the language is taken now, before the run closes it.
    explicit Reorganisation(app::RunContext &ctx)
        : m_ctx(ctx)
        , m_areas(ctx.workAreas())
        , m_language(config::screenLanguage(m_areas.area(app::slot::fcvar)))
    {}

    ReorgResult run();

private:
    QString &status() { return m_ctx.vars.tablestatus; }

    void fail(const store::Error &e)
    {
        QString text;
        if (status() == codesName)
            text = QStringLiteral(
                    "Er is een probleem met de codes database, recovery geïnitieerd! ");
        else
            text = QStringLiteral("Er is een probleem met de integriteit van de database:   ")
                   + status();
        const QString why = store::damageText(e, m_language);
        if (!why.isEmpty())
            text += u'\n' + why;
        m_ctx.ui().message(text, app::Icon::Stop);
        status() = QStringLiteral("error");
    }

    bool check(const store::Error &e)
    {
        if (e)
            fail(e);
        return !e;
    }

    bool open(int slot, const QString &table, const QString &statusName)
    {
        status() = statusName;
        return check(openVerified(slot, table));
    }

    // An open that also walks every memo pointer: a table whose memos lead nowhere counts as
    // damaged here, where it can still be restored. A table whose files are as they were at
    // its last clean walk on this workstation is not walked again.
    store::Error openVerified(int slot, const QString &table)
    {
        store::Error e = m_areas.use(slot, table, store::OpenMode::Exclusive);
        if (!e)
            e = m_areas.area(slot).table()->verify(m_areas.tagCache());
        return e;
    }

    bool deleteWhere(int slot, const Condition &condition)
    {
        store::WorkArea &a = m_areas.area(slot);
        for (a.goTop(); !a.eof(); a.skip()) {
            if (condition(a) && !check(a.deleteRecord()))
                return false;
        }
        return true;
    }

    bool pack(int slot) { return check(m_areas.area(slot).pack()); }

    // The records that meet any of the conditions are deleted, then the table is packed. A
    // table whose files are as they were after a clean-up on this workstation that removed
    // nothing has nothing to remove: it is not read again. The name goes with the conditions:
    // a new one when they change.
    void cleanUp(int slot, const QList<Condition> &conditions = {})
    {
        m_areas.area(slot).table()->unlessPassed(
                m_areas.tagCache(), QStringLiteral("start-up clean-up 1"), [&] {
                    bool ok = true;
                    for (const Condition &c : conditions)
                        ok = deleteWhere(slot, c) && ok;
                    ok = pack(slot) && ok;
                    // Told already; only kept from being noted as clean.
                    return ok ? store::Error()
                              : store::Error::make(store::Error::Kind::Invalid,
                                                   QStringLiteral("the clean-up failed"));
                });
    }

    bool codes(ReorgResult &result);
    bool restoreCodes();

    app::RunContext &m_ctx;
    store::WorkAreas &m_areas;
    store::TextLanguage m_language;
};

ReorgResult Reorganisation::run()
{
    ReorgResult result;
    const auto stop = [&] {
        m_areas.closeAll();
        return result;
    };

    if (!open(1, QStringLiteral("factuur"), QStringLiteral("Factuur")))
        return stop();
    cleanUp(1,
            {[](const store::WorkArea &a) { return blank(a, u"nummerpl"); },
             [](const store::WorkArea &a) { return a.number(u"factnr").isZero(); }});

    if (!open(2, QStringLiteral("klanten"), QStringLiteral("Klanten")))
        return stop();
    // Placeholder plates stand for customers without a vehicle; one without an address too
    // is a left-over of a lookup that was given up.
    cleanUp(2,
            {[](const store::WorkArea &a) { return blank(a, u"nummerpl"); },
             [](const store::WorkArea &a) {
                 return customers::isPlaceholderPlate(a.text(u"nummerpl")) && blank(a, u"straat")
                        && blank(a, u"plaats");
             }});

    if (!open(8, QStringLiteral("verkoop"), QStringLiteral("verkoop")))
        return stop();
    if (!open(4, QStringLiteral("offverk"), QStringLiteral("offverk")))
        return stop();

    if (!open(3, QStringLiteral("offerte"), QStringLiteral("offerte")))
        return stop();
    cleanUp(3, {[](const store::WorkArea &a) { return a.number(u"factnr").isZero(); }});

    if (!codes(result))
        return stop();

    if (!open(7, QStringLiteral("okkazie"), QStringLiteral("okkazie")))
        return stop();
    cleanUp(7, {[](const store::WorkArea &a) { return blank(a, u"chassis"); }});

    if (!open(6, QStringLiteral("gvdwagen"), QStringLiteral("gvdwagen")))
        return stop();
    cleanUp(6);

    m_areas.closeAll();
    status().clear();
    return result;
}

// The code table is opened and packed; when either fails it is put back from its spare copy,
// or else from the newest restore point. False when the run is to end with "error".
bool Reorganisation::codes(ReorgResult &result)
{
    status() = codesName;
    store::Error e = openVerified(5, codesName);
    if (!e) {
        const QString dir = QFileInfo(m_areas.area(5).table()->path()).absolutePath();
        e = m_areas.area(5).pack();
        if (!e) {
            result.soundCodesDir = dir;
            return true;
        }
    }
    fail(e);
    return restoreCodes();
}

bool Reorganisation::restoreCodes()
{
    m_areas.closeAll();
    status() = codesName;
    if (codesspare::exists(m_ctx)) {
        const QDateTime age = codesspare::writtenAt(m_ctx);
        if (codesspare::putBack(m_ctx)) {
            m_ctx.ui().message(QStringLiteral("codes database is hersteld (reservekopie van ")
                               + age.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + u')');
            if (open(5, codesName, codesName)) {
                pack(5);
                return true;
            }
        }
    }
    maintenance::fcrecocodes(m_ctx);
    status() = QStringLiteral("error");
    return false;
}

} // namespace

ReorgResult reorgdbs(app::RunContext &ctx)
{
    return Reorganisation(ctx).run();
}

namespace codesspare {

bool exists(const app::RunContext &ctx)
{
    return !files::findFile(dataDir(ctx), spareName + QStringLiteral(".dbf")).isEmpty();
}

QDateTime writtenAt(const app::RunContext &ctx)
{
    const QString path = files::findFile(dataDir(ctx), spareName + QStringLiteral(".dbf"));
    return path.isEmpty() ? QDateTime() : QFileInfo(path).lastModified();
}

bool write(const app::RunContext &ctx, const QString &fromDir)
{
    if (files::findFile(fromDir, codesName + QStringLiteral(".dbf")).isEmpty())
        return false;
    // The spare is rewritten only when the code table changed since it was made: on a shared
    // folder every copy is network traffic.
    if (copyIsCurrent(fromDir, codesName, dataDir(ctx), spareName))
        return true;
    return copyTableFiles(fromDir, codesName, dataDir(ctx), spareName, true);
}

bool putBack(const app::RunContext &ctx)
{
    return copyTableFiles(dataDir(ctx), spareName, dataDir(ctx), codesName, false);
}

} // namespace codesspare

} // namespace shell
