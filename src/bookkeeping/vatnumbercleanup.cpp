/*
 * Converts the stored VAT numbers of two tables, one table after the other, and shows a log of
 * each. For each entry of the table list, the entry point announces the conversion, waits for a
 * key, opens the table exclusively in slot 1 and has it rewritten inside a unit of work. It then
 * closes the areas and either reports the error or writes and shows the log. An error in one table
 * does not stop the next one.
 */
#include "bookkeeping/vatnumbercleanup.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/screen.h"
#include "app/services.h"
#include "app/storereason.h"
#include "documents/vatnumber.h"
#include "platform/textfile.h"
#include "platform/textviewer.h"
#include "store/unitofwork.h"

namespace printing {

namespace {

constexpr int windowRows = 25;
constexpr int windowCols = 80;
constexpr int vatWidth = 15;
constexpr int nameWidth = 32;
constexpr int workSlot = 1;

// One pass of the clean-up: the table to open, its name in the notice, and the file that takes its
// log.
struct CleanedTable
{
    const char *name;
    const char *caption; // as the notice names it
    const char *log;
};

constexpr CleanedTable cleanedTables[] = {
        {"klanten", "klanten", "btwtoond.txt"},
        {"factuur", "factuur", "btwtoondf.txt"},
};

// Rewrites the table's filled VAT numbers inside one unit of work; the log lines of the records
// rewritten are echoed on the screen. On failure nothing stays changed.
store::Error rewrite(store::WorkAreas &areas, app::Screen &screen, QStringList &log)
{
    store::WorkArea &area = areas.area(workSlot);
    store::UnitOfWork unit(areas);
    for (area.goTop(); !area.eof(); area.skip()) {
        if (area.isDeleted())
            continue;
        // Copied before the write, because the log line needs the old value after the field has
        // been replaced.
        const QString old = area.text(u"klantbtw");
        if (old.trimmed().isEmpty())
            continue;
        // Padded and cut to exactly 15 characters, which is the length of the form "BE
        // 0xxx.xxx.xxx" named in the notice.
        const QString fresh = documents::enterpriseVatNumber(old).leftJustified(
                vatWidth, u' ', true);
        // Leaving here skips the commit, so the records rewritten earlier in the loop are not kept
        // either.
        if (store::Error e = area.replace(u"klantbtw", store::Value(fresh)))
            return e;
        log << cleanupLogLine(old, area.text(u"klantnaam"), fresh);
        screen.print(log.last());
    }
    return unit.commit();
}

} // namespace

QString cleanupLogLine(const QString &oldValue, const QString &name, const QString &newValue)
{
    return QStringLiteral("Het btwnummer ") + oldValue.leftJustified(vatWidth, u' ', true)
           + QStringLiteral(" van ") + name.leftJustified(nameWidth, u' ', true)
           + QStringLiteral("is vervangen door ") + newValue.leftJustified(vatWidth, u' ', true);
}

void cleanVatNumbers(app::RunContext &ctx)
{
    const app::MenuBarOff menuBarOff(ctx.ui());
    store::WorkAreas &areas = ctx.workAreas();
    {
        // The screen lives only in this block, so it is gone before `fcvar` is opened and an error
        // about that can be shown.
        const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, windowCols);
        for (const CleanedTable &t : cleanedTables) {
            screen->clear();
            screen->print(QStringLiteral("Het BTW nummer wordt geconverteerd naar het "
                                         "Ondernemingsnummer BE 0xxx.xxx.xxx in de %1 database")
                                  .arg(QLatin1String(t.caption)));
            screen->waitKey();
            const QString name = QString::fromLatin1(t.name);
            QStringList log;
            // Exclusively: a table another workstation holds is refused before anything changes.
            store::Error e = areas.use(workSlot, name, store::OpenMode::Exclusive);
            if (!e)
                e = rewrite(areas, *screen, log);
            // Closes the areas after success and failure alike, so the exclusive hold on the table
            // does not last while a message or the log is being read.
            areas.closeAll();
            if (e) {
                ctx.ui().message(name + QStringLiteral(": ")
                                         + app::storeReason(e, ctx.ui().language()),
                                 app::Icon::Stop);
                continue;
            }
            const QString path = ctx.path(QString::fromLatin1(t.log));
            QString why;
            // The changes are already committed at this point, so a log that cannot be written is
            // reported without undoing them.
            if (!platform::textfile::write(path, log, platform::textfile::LineBreak::Before, &why))
                ctx.ui().message(why, app::Icon::Stop);
            else
                app::textViewer(ctx).show(path);
        }
    }
    // The loop closed all areas, so `fcvar` has to be opened here for the code that runs next.
    if (const store::Error e = areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

} // namespace printing
