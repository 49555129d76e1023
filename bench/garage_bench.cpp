// Times, headless, what a grown garage costs beside the empty demo install in one run:
//     garage_bench DEMO_DIR GROWN_DIR [GROWN_DIR...]
// For each install a child process (garage_bench --one DIR) works on a scratch copy of it
// (DIR.run, made again each time) and times the start-up's data work (a first start of the day
// with its backup, then a second start, and the reorganisation alone), the on-demand backup
// beside `zip -r -q -6` of the same data folder, the invoice list's first screen of rows, an
// editor-sized save with its count of syncs, a scan of the lines table with every field
// decoded beside GDAL's `ogrinfo` (when installed), and its memory. The parent prints every
// figure with its ratio to the demo's. Each time is the best of a few runs.
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "codes/codeseek.h"
#include "documents/docstore.h"
#include "lists/invoicelist.h"
#include "payments/paymentsoverview.h"
#include "maintenance/backup.h"
#include "bookkeeping/vatdeclaration.h"
#include "shell/reorg.h"
#include "shell/startup.h"
#include "store/fileio.h"
#include "store/table.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

// Ends the process with status 1. In a child this is also how the parent learns of the failure:
// measure() sees the status and stops as well, with the child's message already on the shared
// error output. The scratch copy is left behind in that case.
[[noreturn]] void die(const QString &why)
{
    std::fprintf(stderr, "garage_bench: %s\n", qPrintable(why));
    std::exit(1);
}

// Counts the store's syncs of files and directories.
class SyncCounter : public store::io::Observer
{
public:
    // Counts files and directories apart, because the report shows their sum while the file syncs
    // are also given as a figure of their own. Assigning an empty counter sets both back to 0.
    void writing(int, const void *, qint64, qint64) override {}
    void truncating(int, qint64) override {}
    void syncing(int) override { ++files; }
    void syncingDirectory(const QString &) override { ++directories; }
    int files = 0, directories = 0;
};

// The best of `runs` runs of work, in milliseconds.
double bestMs(int runs, const std::function<void()> &work)
{
    // Starts above any real time, so the first run always sets it. Whatever the work builds and
    // destroys, such as a run context, is part of the figure.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
    }
    return best;
}

// The kB of a line of /proc/self/status: VmRSS now, VmHWM the peak so far.
long statusKb(const char *key)
{
    // The key must include its colon. For a line "VmHWM:", a tab and "51200 kB" the six characters
    // of the key and the tab are skipped, the blanks trimmed and 51200 returned. An unreadable
    // file or an unknown key gives -1, which the report shows as n/a.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// One line per figure, the key, a blank and the value: this is what measure() reads back, so a key
// must not contain a blank. The value keeps six significant digits; 1234567 goes out as
// 1.23457e+06 and is read as a number again by the parent.
void figure(const char *key, double value)
{
    std::printf("%s %.6g\n", key, value);
    std::fflush(stdout);
}

// Reads every file of dir once, so that each measurement starts from the page cache.
qint64 warm(const QString &dir)
{
    // Only the files directly in the folder are read, not those in subfolders. The byte count it
    // returns is what runOne reports as the size of the data.
    qint64 bytes = 0;
    for (const QFileInfo &f : QDir(dir).entryInfoList(QDir::Files)) {
        QFile in(f.filePath());
        if (in.open(QIODevice::ReadOnly)) {
            while (true) {
                const QByteArray block = in.read(4 << 20);
                if (block.isEmpty())
                    break;
                bytes += block.size();
            }
        }
    }
    return bytes;
}

// Runs an outside program with its output thrown away; the milliseconds, or -1 when it
// failed or is not installed.
double runTool(const QString &program, const QStringList &args, const QString &workDir = {})
{
    // Looked up first, so a tool that is not installed costs nothing and is told by -1, like one
    // that fails.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return -1;
    QProcess p;
    // Without this QProcess would collect all output in memory, and ogrinfo prints every feature
    // of the table.
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    // Waits without a time limit. A program that could not be started, crashed or returned a
    // status other than 0 counts as failed.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

// The program's run settings and search path, as the start-up leaves them.
void prepare(app::RunContext &ctx)
{
    // Every part calls this on a new context before it opens a table: the definitions and the
    // search path are what lets use() find a table by its bare name. All contexts share one tag
    // folder, so a later part can profit from tags an earlier one kept.
    shell::defineAllTables(ctx.workAreas());
    ctx.workAreas().setTagCache(ctx.path(QStringLiteral("bench-tags")));
    shell::applyRunSettings(ctx);
    ctx.workAreas().setSearchPath(shell::startupSearchPath(ctx.tarvdir(), QString()));
}

// Has to be the first part on a scratch copy, because the first start of the day can only be
// measured on an install that has not been started yet. The single ui serves all the runs, so that
// a question raised in any of them is found by the check at the end.
void timeStartUp(const QString &tarvdir)
{
    app::ScriptedUi ui;
    // As the program does: the start-up's checks are noted on the workstation, beside the tags.
    const auto keepTags = [&](app::RunContext &ctx) {
        ctx.workAreas().setTagCache(ctx.path(QStringLiteral("bench-tags")));
    };
    {
        app::RunContext ctx(ui, tarvdir);
        keepTags(ctx);
        QElapsedTimer clock;
        clock.start();
        // Run once and not as the best of several: a second run would no longer be the first start
        // of the day.
        if (!shell::startup(ctx, QStringLiteral("bench")))
            die(QStringLiteral("the first start-up ended the program"));
        figure("start1_ms", double(clock.nsecsElapsed()) / 1e6);
        ctx.workAreas().closeAll();
    }
    // The peak of a process never goes down, so it is read here, before the other parts can raise
    // it.
    figure("start1_rss_kb", double(statusKb("VmHWM:")));
    // Each run has a context of its own, as a new start of the program would; making it and
    // closing the tables are part of the time.
    figure("second_start_ms", bestMs(3, [&] {
               app::RunContext ctx(ui, tarvdir);
               keepTags(ctx);
               if (!shell::startup(ctx, QStringLiteral("bench")))
                   die(QStringLiteral("a second start-up ended the program"));
               ctx.workAreas().closeAll();
           }));
    figure("reorg_ms", bestMs(3, [&] {
               app::RunContext ctx(ui, tarvdir);
               prepare(ctx);
               shell::reorgdbs(ctx);
               // The reorganisation reports trouble through this text; a time for a failed one
               // would be worthless.
               if (!ctx.vars.tablestatus.isEmpty())
                   die(QStringLiteral("the reorganisation failed: ") + ctx.vars.tablestatus);
           }));
    figure("backup_ms", bestMs(2, [&] {
               app::RunContext ctx(ui, tarvdir);
               prepare(ctx);
               maintenance::fcbackup(ctx, maintenance::BackupMode::OnDemand);
           }));
    // Placed beside data and not in it, so the archive never packs itself.
    const QString zipFile = tarvdir + QStringLiteral("/bench-zip.zip");
    double zipMs = 1e300;
    for (int i = 0; i < 2; ++i) {
        // The zip command would update an archive left by the first round instead of making a new
        // one.
        QFile::remove(zipFile);
        const double ms = runTool(QStringLiteral("zip"),
                                  {QStringLiteral("-r"),
                                   QStringLiteral("-q"),
                                   QStringLiteral("-6"),
                                   zipFile,
                                   QStringLiteral("data")},
                                  tarvdir);
        if (ms < 0)
            die(QStringLiteral("zip failed"));
        zipMs = std::min(zipMs, ms);
    }
    QFile::remove(zipFile);
    figure("zip_ms", zipMs);
    if (!ui.problems().isEmpty())
        die(QStringLiteral("the start-up asked what the bench cannot answer: ")
            + ui.problems().join(u'|'));
}

// Opens the tables of an invoice list as its entry does, and its first screen of rows.
void timeList(const QString &tarvdir)
{
    // About what one screen shows. A smaller book simply gives all its rows.
    constexpr int screenRows = 30;
    app::ScriptedUi ui;
    QString sink;
    const QString kept = tarvdir + QStringLiteral("/bench-tags");
    // The whole way to a visible list is timed: a new context, the configuration, the invoice
    // table, the list and each cell of its first rows. Storing every cell in sink gives the calls
    // a use.
    auto open = [&] {
        app::RunContext ctx(ui, tarvdir);
        prepare(ctx);
        if (!shell::openConfiguration(ctx)
            || ctx.workAreas().use(app::slot::header, QStringLiteral("factuur")))
            die(QStringLiteral("cannot open the invoice book"));
        lists::InvoiceList list(ctx, lists::InvoiceListMode::Vehicle);
        const int rows = std::min(list.rowCount(), screenRows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < list.columns().size(); ++c)
                sink = list.cell(r, c);
        ctx.workAreas().closeAll();
    };
    // Without kept tags (the first open after another workstation changed the table), then
    // as the program opens it again when nobody did.
    figure("list_built_ms", bestMs(3, [&] {
               QDir(kept).removeRecursively();
               open();
           }));
    // Runs on the tags that the last of the runs above left behind, so it must come after them.
    figure("list_ms", bestMs(5, open));
    // The high-water mark of the whole process so far, the start-up included.
    figure("list_rss_kb", double(statusKb("VmHWM:")));
}

// An editor-sized save of the newest invoice: its lines stored again with one quantity
// changed, two articles' stock and the header's payment fields, in one unit of work, as the
// editor saves.
void timeSave(const QString &tarvdir)
{
    app::ScriptedUi ui;
    app::RunContext ctx(ui, tarvdir);
    prepare(ctx);
    store::WorkAreas &areas = ctx.workAreas();
    if (!shell::openConfiguration(ctx) || areas.use(app::slot::header, QStringLiteral("factuur"))
        || areas.use(app::slot::lines, QStringLiteral("verkoop"))
        || areas.use(app::slot::codes, QStringLiteral("codes")))
        die(QStringLiteral("cannot open the invoice tables"));
    store::WorkArea &headers = areas.area(app::slot::header);
    store::WorkArea &lines = areas.area(app::slot::lines);
    store::WorkArea &codes = areas.area(app::slot::codes);
    // In the order of factnr the last record has the highest number, which is taken for the newest
    // invoice.
    headers.setOrder(QStringLiteral("factnr"));
    headers.goBottom();
    const qint64 number = headers.number(u"factnr").toInt();
    SyncCounter counter;
    double best = 1e300;
    // Five saves of the same invoice. Finding the document and reading its lines come before the
    // clock starts; joining the tables, the changes and the commit are timed.
    for (int step = 0; step < 5; ++step) {
        // What the editor holds before the save: the document found and its lines read.
        if (!documents::findDocument(headers, number))
            die(QStringLiteral("invoice %1 is gone").arg(number));
        QList<documents::DocumentLine> doc = documents::documentLines(lines, number);
        if (doc.isEmpty())
            die(QStringLiteral("invoice %1 has no lines").arg(number));
        // One more on even steps and one less on odd ones: a quantity of 2 goes 3, 2, 3, 2, 3.
        // Each save thus has a real change to store, and the amount does not drift away.
        doc[0].aantal = doc[0].aantal + store::Decimal(step % 2 ? -1 : 1);
        // Reset for each save, so that the figures printed after the loop are those of a single
        // save, the last one.
        counter = {};
        store::io::setObserver(&counter);
        QElapsedTimer clock;
        clock.start();
        store::UnitOfWork unit;
        // All three tables join before the first change, so that everything below belongs to the
        // one commit.
        for (store::WorkArea *area : {&headers, &lines, &codes}) {
            if (store::Error e = unit.join(*area->table()))
                die(e.reason);
        }
        // The records the save changes named first, as the editor names them.
        QList<quint32> booked;
        // At most the first two lines are booked, and a line whose article is not in the codes
        // table is passed over, so booked can hold fewer than two records.
        for (int i = 0; i < 2 && i < doc.size(); ++i) {
            if (codes::seekCode(codes, doc[i].artikel))
                booked.append(codes.recno());
        }
        // The records have to be named before any of them is changed, which is why the articles
        // are looked up ahead of storing the lines.
        codes.table()->willChange(booked);
        headers.table()->willChange({headers.recno()});
        store::Error e = documents::storeLines(lines, number, headers.date(u"factdatum"), doc);
        // Looking up the second article moved the area away from the first, so each record is gone
        // to again by its number. From here to the commit every step runs only when the ones
        // before it succeeded; a failed save is never committed.
        for (int i = 0; !e && i < booked.size(); ++i) {
            codes.go(booked[i]);
            e = codes.replace(u"artstock", codes.number(u"artstock") - store::Decimal(1));
        }
        if (!e)
            e = headers.replace(u"betaling", QStringLiteral("C"));
        if (!e)
            e = headers.replace(u"betveld", QString::number(step));
        if (!e)
            e = unit.commit();
        best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
        // Taken off before a possible die() and before the function returns, because the counter
        // is a local variable and the store would be left with a dangling pointer.
        store::io::setObserver(nullptr);
        if (e)
            die(QStringLiteral("the save failed: ") + e.reason);
    }
    const double ms = best;
    figure("save_ms", ms);
    figure("save_syncs", counter.files + counter.directories);
    figure("save_file_syncs", counter.files);
}

// The editor's reading of one invoice: the header found and its lines read, the first time in
// a run (the tables just opened, their tags taken from this workstation's cache) and again.
void timeEditorOpen(const QString &tarvdir)
{
    app::ScriptedUi ui;
    qint64 number = 0;
    int lineCount = 0;
    // The number of the newest invoice is looked up by the first call only and kept for all later
    // ones. That first call is never timed, so the figures hold just finding the header and
    // reading its lines.
    auto read = [&](store::WorkAreas &areas) {
        store::WorkArea &headers = areas.area(app::slot::header);
        if (number == 0) {
            headers.setOrder(QStringLiteral("factnr"));
            headers.goBottom();
            number = headers.number(u"factnr").toInt();
        }
        if (!documents::findDocument(headers, number))
            die(QStringLiteral("invoice %1 is gone").arg(number));
        lineCount = int(documents::documentLines(areas.area(app::slot::lines), number).size());
    };
    // Opens what reading an invoice needs: the configuration, the headers and the lines.
    auto openTables = [&](app::RunContext &ctx) {
        prepare(ctx);
        store::WorkAreas &areas = ctx.workAreas();
        if (!shell::openConfiguration(ctx)
            || areas.use(app::slot::header, QStringLiteral("factuur"))
            || areas.use(app::slot::lines, QStringLiteral("verkoop")))
            die(QStringLiteral("cannot open the invoice tables"));
    };
    {
        app::RunContext ctx(ui, tarvdir);
        openTables(ctx);
        read(ctx.workAreas()); // the tags kept for the next runs
    }
    // Each run starts from a new context, so opening the tables is part of this figure.
    figure("editor_open_first_ms", bestMs(3, [&] {
               app::RunContext ctx(ui, tarvdir);
               openTables(ctx);
               read(ctx.workAreas());
           }));
    // The other case: one context stays open and has read the invoice once before the clock
    // starts.
    app::RunContext ctx(ui, tarvdir);
    openTables(ctx);
    read(ctx.workAreas());
    // Given in microseconds, since it can be far below a millisecond: 0.25 ms is printed as 250.
    figure("editor_open_us", 1000 * bestMs(5, [&] { read(ctx.workAreas()); }));
    figure("editor_open_lines", lineCount);
}

// The invoice list opened right after one's own save of an invoice, as after the editor.
void timeListAfterSave(const QString &tarvdir)
{
    app::ScriptedUi ui;
    QString sink;
    double best = 1e300;
    // Every round saves first and then times the list. The save has a context of its own that is
    // closed and destroyed before the clock starts, so the list is opened afresh, as by someone
    // coming back to it, and meets a table that has just been changed.
    for (int run = 0; run < 3; ++run) {
        {
            app::RunContext ctx(ui, tarvdir);
            prepare(ctx);
            store::WorkAreas &areas = ctx.workAreas();
            if (!shell::openConfiguration(ctx)
                || areas.use(app::slot::header, QStringLiteral("factuur"))
                || areas.use(app::slot::lines, QStringLiteral("verkoop")))
                die(QStringLiteral("cannot open the invoice tables"));
            store::WorkArea &headers = areas.area(app::slot::header);
            headers.setOrder(QStringLiteral("factnr"));
            headers.goBottom();
            const qint64 number = headers.number(u"factnr").toInt();
            // The lines are stored again just as they were read; together with the new betveld
            // this is enough to write to both tables.
            QList<documents::DocumentLine> doc = documents::documentLines(
                    areas.area(app::slot::lines), number);
            store::UnitOfWork unit;
            for (int slot : {app::slot::header, app::slot::lines})
                if (store::Error e = unit.join(*areas.area(slot).table()))
                    die(e.reason);
            store::Error e = documents::storeLines(
                    areas.area(app::slot::lines), number, headers.date(u"factdatum"), doc);
            if (!e)
                e = headers.replace(u"betveld", QString::number(run));
            // Reached only when the lines and the header were both written; an error skips the
            // commit and ends the program.
            if (!e)
                e = unit.commit();
            if (e)
                die(QStringLiteral("the save failed: ") + e.reason);
            areas.closeAll();
        }
        // The same steps as in timeList, context included, so that this figure can be laid beside
        // the one with kept tags.
        QElapsedTimer clock;
        clock.start();
        app::RunContext ctx(ui, tarvdir);
        prepare(ctx);
        if (!shell::openConfiguration(ctx)
            || ctx.workAreas().use(app::slot::header, QStringLiteral("factuur")))
            die(QStringLiteral("cannot open the invoice book"));
        lists::InvoiceList list(ctx, lists::InvoiceListMode::Vehicle);
        for (int r = 0; r < std::min(list.rowCount(), 30); ++r)
            for (int c = 0; c < list.columns().size(); ++c)
                sink = list.cell(r, c);
        best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
        ctx.workAreas().closeAll();
    }
    figure("list_after_save_ms", best);
}

// The payments overview's rows over the whole book and its listing betalingen.txt's lines.
void timePayments(const QString &tarvdir)
{
    app::ScriptedUi ui;
    app::RunContext ctx(ui, tarvdir);
    prepare(ctx);
    store::WorkAreas &areas = ctx.workAreas();
    // The overview works on its own slot, so the invoice table is opened there and not in the
    // header slot. It is opened once, outside both figures.
    if (!shell::openConfiguration(ctx) || areas.use(lists::PaymentsSlot, QStringLiteral("factuur")))
        die(QStringLiteral("cannot open the invoice book"));
    int rows = 0, lines = 0;
    // Building the overview is the timed work; the number of rows is kept to show how much it had
    // to go through.
    figure("payments_rows_ms", bestMs(3, [&] {
               lists::PaymentsOverview overview(ctx);
               rows = overview.rowCount();
           }));
    figure("payments_listing_ms", bestMs(3, [&] {
               lines = int(lists::paymentListing(areas[lists::PaymentsSlot]).size());
           }));
    figure("payments_rows", rows);
    figure("payments_listing_lines", lines);
}

// The VAT declaration's data for the last whole year of the book.
void timeVat(const QString &tarvdir)
{
    app::ScriptedUi ui;
    app::RunContext ctx(ui, tarvdir);
    prepare(ctx);
    store::WorkAreas &areas = ctx.workAreas();
    if (!shell::openConfiguration(ctx) || areas.use(app::slot::header, QStringLiteral("factuur"))
        || areas.use(app::slot::lines, QStringLiteral("verkoop"))
        || areas.use(app::slot::okkazie, QStringLiteral("okkazie")))
        die(QStringLiteral("cannot open the invoice tables"));
    store::WorkArea &headers = areas.area(app::slot::header);
    headers.setOrder(QStringLiteral("factnr"));
    headers.goBottom();
    // Relies on invoice numbers of the form YYYYnnnn: 20260123 divided by 10,000 gives 2026, and
    // the year before it, 2025, is taken because the newest year may not be complete.
    const int year = int(headers.number(u"factnr").toInt() / 10000) - 1;
    int documents = 0;
    // The tables are already open, so only gathering the declaration's data is timed. The count of
    // documents shows whether that year had any.
    figure("vat_ms", bestMs(3, [&] {
               documents = int(printing::vatDeclaration(*headers.table(),
                                                        areas.area(app::slot::lines),
                                                        *areas.area(app::slot::okkazie).table(),
                                                        {QDate(year, 1, 1), QDate(year, 12, 31)},
                                                        store::Decimal(21))
                                       .documents.size());
           }));
    figure("vat_documents", documents);
}

// Every field of every record of the lines table decoded, memos included.
void timeScan(const QString &data)
{
    // Opens the file directly, without work areas or tags, so that the scan measures reading and
    // decoding alone.
    const QString path = data + QStringLiteral("/verkoop.dbf");
    qint64 values = 0;
    figure("scan_ms", bestMs(3, [&] {
               store::Error e;
               auto table = store::Table::open(path, store::OpenMode::Shared, &e);
               if (!table)
                   die(path + QStringLiteral(": ") + e.reason);
               // Set back in each run, so the count is that of one pass and not of three.
               values = 0;
               const int fields = int(table->fields().size());
               // Record numbers start at 1 and include the last one. Counting the values that are
               // not null makes use of every decoded field.
               for (quint32 r = 1; r <= table->recordCount(); ++r) {
                   for (int f = 0; f < fields; ++f)
                       values += table->value(r, f).isNull() ? 0 : 1;
               }
           }));
    figure("scan_values", double(values));
    // GDAL reads the .dbf through its shapefile driver: its summary, and every feature.
    double summary = 1e300, full = 1e300;
    // When ogrinfo is missing or fails, runTool gives -1, which is below any time and so stays the
    // minimum; the report then prints n/a. The plain listing is the one compared with the scan, as
    // both go through every record; the summary is shown for reference.
    for (int i = 0; i < 2; ++i) {
        summary = std::min(summary,
                           runTool(QStringLiteral("ogrinfo"),
                                   {QStringLiteral("-ro"),
                                    QStringLiteral("-al"),
                                    QStringLiteral("-so"),
                                    path}));
        full = std::min(full,
                        runTool(QStringLiteral("ogrinfo"),
                                {QStringLiteral("-ro"),
                                 QStringLiteral("-al"),
                                 QStringLiteral("-q"),
                                 path}));
    }
    figure("ogrinfo_so_ms", summary);
    figure("ogrinfo_full_ms", full);
}

// The child's work: a fresh copy of the install, then all parts in a fixed order on that one copy.
// The start-up comes first because it needs an untouched install; the parts after it see what the
// earlier ones saved. The install itself is only read.
int runOne(const QString &install)
{
    namespace fs = std::filesystem;
    const QString scratch = install + QStringLiteral(".run");
    std::error_code ec;
    // A copy left by a run that broke off would otherwise be mixed with the new one. Whether the
    // removal worked is not looked at; the error code is tested after the copy.
    fs::remove_all(scratch.toStdString(), ec);
    fs::copy(install.toStdString(), scratch.toStdString(), fs::copy_options::recursive, ec);
    if (ec)
        die(QStringLiteral("cannot copy %1: %2")
                    .arg(install, QString::fromStdString(ec.message())));
    const QString data = scratch + QStringLiteral("/data");
    figure("data_mb", double(warm(data)) / 1e6);
    // Read before any table is opened, as the floor against which the later peaks can be seen.
    figure("idle_rss_kb", double(statusKb("VmRSS:")));
    timeStartUp(scratch);
    // Read again, because the start-up's reorganisation works on these files and may have replaced
    // them.
    warm(data);
    timeList(scratch);
    timeSave(scratch);
    timeEditorOpen(scratch);
    timeListAfterSave(scratch);
    timePayments(scratch);
    timeVat(scratch);
    timeScan(data);
    figure("peak_rss_kb", double(statusKb("VmHWM:")));
    fs::remove_all(scratch.toStdString(), ec);
    return 0;
}

// One part again and again on the install itself, for a profiler:
//     garage_bench --repeat reorg|list|payments DIR TIMES
int repeatPart(const QString &part, const QString &install, int times)
{
    // Nothing is copied here: the install given on the command line is worked on directly, so
    // reorg changes it. A TIMES that is not a number reads as 0 and the loop does nothing; an
    // unknown part stops the program in the first round.
    app::ScriptedUi ui;
    for (int i = 0; i < times; ++i) {
        app::RunContext ctx(ui, install);
        prepare(ctx);
        if (part == QLatin1String("reorg")) {
            shell::reorgdbs(ctx);
        } else if (part == QLatin1String("list")) {
            if (!shell::openConfiguration(ctx)
                || ctx.workAreas().use(app::slot::header, QStringLiteral("factuur")))
                die(QStringLiteral("cannot open the invoice book"));
            lists::InvoiceList list(ctx, lists::InvoiceListMode::Vehicle);
            for (int r = 0; r < std::min(list.rowCount(), 30); ++r)
                list.cell(r, 0);
        } else if (part == QLatin1String("payments")) {
            if (!shell::openConfiguration(ctx)
                || ctx.workAreas().use(lists::PaymentsSlot, QStringLiteral("factuur")))
                die(QStringLiteral("cannot open the invoice book"));
            lists::PaymentsOverview overview(ctx);
        } else {
            die(QStringLiteral("no part ") + part);
        }
        ctx.workAreas().closeAll();
    }
    return 0;
}

using Figures = QMap<QString, double>;

// Runs this same program on one install in a process of its own. The memory peaks need that: in a
// shared process the second install would start with the peak of the first.
Figures measure(const QString &self, const QString &install)
{
    QProcess child;
    // The child's errors go straight to the terminal, while its standard output is kept apart for
    // the figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("--one"), install});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        die(QStringLiteral("the run on %1 failed").arg(install));
    Figures figures;
    // A line such as "zip_ms 812.5" splits in two and is kept. Lines with any other number of
    // parts, like the empty one after the last line break, are skipped.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    return figures;
}

QString loadNow()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().trimmed()) : QString();
}

// Prints one column per install, with the first one as the measure for the others, and then the
// comparison with zip and ogrinfo. Both lists run in parallel, names[i] belonging to all[i], and
// must not be empty.
void printReport(const QStringList &names, const QList<Figures> &all)
{
    struct Row
    {
        const char *key, *label, *unit;
    };
    // The keys must be spelled as in the calls of figure(): one that no child printed shows as
    // n/a, and a figure without a row here is left out of the report.
    const Row rows[] = {
            {"data_mb", "data folder", "MB"},
            {"start1_ms", "first start of the day (reorg + backup)", "ms"},
            {"second_start_ms", "second start of the day (reorg)", "ms"},
            {"reorg_ms", "reorganisation alone", "ms"},
            {"backup_ms", "backup on demand", "ms"},
            {"zip_ms", "zip -r -q -6 of data/", "ms"},
            {"list_built_ms", "invoice list, its tag built from the records", "ms"},
            {"list_ms", "invoice list, first screen of rows", "ms"},
            {"save_ms", "editor-sized save", "ms"},
            {"save_syncs", "  its syncs (files + directories)", ""},
            {"editor_open_first_ms", "editor open, first of the run", "ms"},
            {"editor_open_us", "editor open, tables open", "us"},
            {"list_after_save_ms", "invoice list after one's own save", "ms"},
            {"payments_rows_ms", "payments overview rows", "ms"},
            {"payments_listing_ms", "payments listing (betalingen.txt)", "ms"},
            {"payments_rows", "  its rows", ""},
            {"vat_ms", "VAT declaration data, one year", "ms"},
            {"vat_documents", "  its documents", ""},
            {"scan_ms", "scan of verkoop, every field decoded", "ms"},
            {"ogrinfo_full_ms", "ogrinfo -al -q verkoop.dbf", "ms"},
            {"ogrinfo_so_ms", "ogrinfo -al -so verkoop.dbf", "ms"},
            {"start1_rss_kb", "peak memory after start-up", "kB"},
            {"list_rss_kb", "peak memory with the list open", "kB"},
            {"peak_rss_kb", "peak memory of the run", "kB"},
    };
    std::printf("\n%-42s", "");
    for (const QString &n : names)
        std::printf(" %22s", qPrintable(QFileInfo(n).fileName().right(22)));
    std::printf("\n");
    for (const Row &r : rows) {
        std::printf("%-42s", r.label);
        // A missing figure reads as -1, the same value a failed measurement carries, so one test
        // below covers both.
        const double demo = all.first().value(QLatin1String(r.key), -1);
        for (const Figures &f : all) {
            const double v = f.value(QLatin1String(r.key), -1);
            if (v < 0) {
                std::printf(" %22s", "n/a");
                continue;
            }
            // No ratio in the demo's own column, which is told by its address, nor where the
            // demo's figure is missing or 0, as there is nothing to divide by. With 120 ms for the
            // demo and 300 ms for a grown install this gives (2.50x).
            const QString ratio = &f == &all.first() || demo <= 0
                                          ? QString()
                                          : QStringLiteral("(%1x)").arg(v / demo, 0, 'f', 2);
            // Number, unit and ratio take 23 characters with their blanks, just as wide as the n/a
            // cell and the heading, which keeps the columns in line.
            std::printf(" %11.1f %-3s%7s", v, r.unit, qPrintable(ratio));
        }
        std::printf("\n");
    }
    std::printf("\nagainst the outside tools, per install:\n");
    for (int i = 0; i < all.size(); ++i) {
        const Figures &f = all[i];
        const double zip = f.value(QStringLiteral("zip_ms"));
        const double ogr = f.value(QStringLiteral("ogrinfo_full_ms"), -1);
        // Below 1 the backup is faster than zip: 400 ms against 800 ms prints 0.50x.
        std::printf("  %-24s backup/zip %.2fx",
                    qPrintable(QFileInfo(names[i]).fileName()),
                    f.value(QStringLiteral("backup_ms")) / zip);
        // Here the outside tool is on top, so a higher figure is better: 900 ms for ogrinfo
        // against 300 ms for the scan prints 3.0x.
        if (ogr > 0)
            std::printf("  scan speed %.1fx ogrinfo", ogr / f.value(QStringLiteral("scan_ms")));
        else
            std::printf("  (ogrinfo not installed)");
        std::printf("  save %.0f syncs\n", f.value(QStringLiteral("save_syncs")));
    }
}

} // namespace

// Serves as parent and child at once. Without an option it checks each directory, measures them
// one after the other so that they do not disturb each other, and prints the report when all are
// done.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Two install directories also make three arguments, so the option itself has to be compared
    // and not just the count.
    if (args.size() == 3 && args.at(1) == QLatin1String("--one"))
        return runOne(QDir(args.at(2)).absolutePath());
    if (args.size() == 5 && args.at(1) == QLatin1String("--repeat"))
        return repeatPart(args.at(2), QDir(args.at(3)).absolutePath(), args.at(4).toInt());
    // The demo and at least one grown install are needed, or there would be nothing to compare.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: garage_bench DEMO_DIR GROWN_DIR [GROWN_DIR...]\n");
        return 2;
    }
    QStringList names;
    QList<Figures> all;
    for (int i = 1; i < args.size(); ++i) {
        const QString dir = QDir(args.at(i)).absolutePath();
        // The configuration table marks an install. Testing for it here avoids copying a mistyped
        // directory, whatever its size, before the mistake is noticed.
        if (!QFileInfo::exists(dir + QStringLiteral("/data/fcvar.dbf")))
            die(dir + QStringLiteral(" is not an install directory"));
        // Flushed so that the name of the install is on the screen during its long run and ahead
        // of any error the child prints.
        std::printf("%s (load %s)\n", qPrintable(dir), qPrintable(loadNow()));
        std::fflush(stdout);
        names.append(dir);
        all.append(measure(QCoreApplication::applicationFilePath(), dir));
    }
    printReport(names, all);
    std::printf("load at the end: %s\n", qPrintable(loadNow()));
    return 0;
}
