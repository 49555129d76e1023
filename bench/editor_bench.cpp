// The document editor on a document of 160 lines: opening it headless, opening and saving it,
// and building its window offscreen; and the save of a few lines, with the syncs it makes.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "codes/codestable.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/docbook.h"
#include "documents/docstore.h"
#include "documents/doctables.h"
#include "editor/documenteditor.h"
#include "editor/forms/editorwindow.h"
#include "store/fileio.h"
#include "store/tableops.h"
#include "store/workareas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

// The one invoice in the book. Setup stores it under this number and open() looks it up again, so
// both must use the same constant.
constexpr qint64 number = 20260001;

// A run with the editor's tables and one invoice of lineCount lines of stock-managed articles.
struct Setup
{
    // Builds everything an editor needs in an empty folder: the tables, one configuration record,
    // an article for each line and the invoice itself. The benchmarks construct it before their
    // loop, so none of this is timed. Any failure aborts, since figures from a half-made book
    // would mean nothing.
    explicit Setup(int lineCount = 160)
        : ctx(ui, dir.path())
    {
        store::WorkAreas &areas = ctx.workAreas();
        for (const store::TableDef &def : {documents::factuurTable(),
                                           documents::verkoopTable(),
                                           customers::klantenTable(),
                                           codes::codesTable(),
                                           config::fcvarTable()}) {
            // Each table is defined before the areas open it by name, and the search path then
            // points at the folder it was created in.
            areas.define(def);
            if (store::createTable(dir.filePath(def.name + QStringLiteral(".dbf")), def.fields))
                std::abort();
        }
        areas.setSearchPath({dir.path()});
        check(areas.use(app::slot::fcvar, QStringLiteral("fcvar")));
        // The configuration is written into the current record, so a blank one has to be there
        // first.
        check(areas.area(app::slot::fcvar).appendBlank());
        config::FcVar fc = config::defaultFcVar();
        fc.btwvoet = store::Decimal(21);
        fc.autobeh = true;
        fc.stockbeh = true;
        check(config::writeFcVar(areas.area(app::slot::fcvar), fc));
        check(areas.use(app::slot::klanten, QStringLiteral("klanten")));
        check(areas.use(app::slot::codes, QStringLiteral("codes")));
        store::WorkArea &codes = areas.area(app::slot::codes);
        check(codes.setOrder(QStringLiteral("artikel")));
        documents::switchBook(ctx.vars, documents::Book::Invoices);
        check(areas.use(app::slot::header, QStringLiteral("factuur")));
        check(areas.use(app::slot::lines, QStringLiteral("verkoop")));
        store::WorkArea &header = areas.area(app::slot::header);
        // The replaces that follow fill the record just appended; the articles in the loop below
        // are made the same way.
        check(header.appendBlank());
        check(header.replace(u"factnr", store::Decimal::fromInt(number)));
        check(header.replace(u"factdatum", QDate(2026, 1, 5)));
        check(header.replace(u"btwvoet", store::Decimal(21)));
        QList<documents::DocumentLine> lines;
        for (int i = 1; i <= lineCount; ++i) {
            const QString code = QStringLiteral("ART%1").arg(i);
            check(codes.appendBlank());
            check(codes.replace(u"artikel", code));
            check(codes.replace(u"beschrijf", QStringLiteral("Artikel %1").arg(i)));
            check(codes.replace(u"artstock", store::Decimal(1000)));
            check(codes.replace(u"voorraad", true));
            documents::DocumentLine line;
            line.artikel = code;
            line.beschrijf = QStringLiteral("Artikel %1").arg(i);
            line.aantal = store::Decimal(2);
            line.arteuros = store::Decimal(10 + i);
            line.artbtw = store::Decimal(21);
            lines.append(line);
        }
        check(documents::storeLines(
                areas.area(app::slot::lines), number, QDate(2026, 1, 5), lines));
    }

    static void check(const store::Error &e)
    {
        if (e)
            std::abort();
    }

    // Puts the header area on the invoice and selects it before the editor is built. This is
    // repeated for every editor, because an earlier one may have left the areas elsewhere.
    std::unique_ptr<editor::DocumentEditor> open()
    {
        documents::findDocument(ctx.workAreas().area(app::slot::header), number);
        ctx.workAreas().select(app::slot::header);
        return std::make_unique<editor::DocumentEditor>(ctx, number);
    }

    // The order of these three matters: ctx is built from ui and the folder's path, so it must be
    // declared last, and it is then also the first to be destroyed, while the folder still exists.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx;
};

// The editor is destroyed at the end of each round, so the time covers opening and closing it.
// DoNotOptimize keeps the totals from being dropped as an unused result.
void BM_OpenEditor(benchmark::State &state)
{
    Setup setup;
    for (auto _ : state) {
        const auto editor = setup.open();
        benchmark::DoNotOptimize(editor->grid().totals());
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

// One round is opening, filling in the quantities, saving and destroying the editor, all of it
// timed. An editor that is still open after Save has refused, and the benchmark is then reported
// as an error instead of a time.
void BM_OpenAndSaveEditor(benchmark::State &state)
{
    Setup setup;
    for (auto _ : state) {
        const auto editor = setup.open();
        // A changed quantity on every row: 160 stock bookings besides the lines.
        for (int r = 1; r <= 160; ++r)
            editor->grid().setCellText(
                    r, editor::cell::quantity, r % 2 ? QStringLiteral("3") : QStringLiteral("2"));
        editor->press(editor::Button::Save);
        if (!editor->isClosed())
            state.SkipWithError("save failed");
    }
}
// Every save leaves 160 deleted lines behind, so a fixed number of rounds keeps it comparable.
BENCHMARK(BM_OpenAndSaveEditor)->Unit(benchmark::kMillisecond)->Iterations(20);

// Counts the store's syncs of files and directories.
struct SyncCounter final : store::io::Observer
{
    qint64 syncs = 0;
    // Registers itself for as long as it lives, so the scope of the variable decides which syncs
    // are counted. The store must not keep the pointer after that, hence the nullptr in the
    // destructor.
    SyncCounter() { store::io::setObserver(this); }
    ~SyncCounter() override { store::io::setObserver(nullptr); }
    // Writes and truncations are part of the interface but are not counted.
    void writing(int, const void *, qint64, qint64) override {}
    void truncating(int, qint64) override {}
    void syncing(int) override { ++syncs; }
    void syncingDirectory(const QString &) override { ++syncs; }
};

// An everyday save on the disk of the temporary folder: two quantities changed on an invoice
// of four lines.
void BM_SaveFewLines(benchmark::State &state)
{
    Setup setup(4);
    qint64 syncs = 0;
    for (auto _ : state) {
        state.PauseTiming(); // the save alone
        // Opening the editor and typing the quantities happen while the clock stands still; rows
        // count from 1.
        const auto editor = setup.open();
        editor->grid().setCellText(1, editor::cell::quantity, QStringLiteral("3"));
        editor->grid().setCellText(3, editor::cell::quantity, QStringLiteral("5"));
        state.ResumeTiming();
        // Created after the editor is open, so only the syncs of the save itself are counted.
        SyncCounter counter;
        editor->press(editor::Button::Save);
        syncs += counter.syncs;
        if (!editor->isClosed())
            state.SkipWithError("save failed");
    }
    // The total is divided by the number of rounds: 240 syncs over 20 rounds would be shown as 12.
    state.counters["syncs"] = benchmark::Counter(double(syncs), benchmark::Counter::kAvgIterations);
}
// Real time, because a save spends much of its time waiting for the disk, which processor time
// does not show.
BENCHMARK(BM_SaveFewLines)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// One editor serves all rounds; only its window is made anew and destroyed again. The events are
// processed inside the round because show() alone leaves the layout and painting queued.
void BM_BuildWindow(benchmark::State &state)
{
    Setup setup;
    const auto editor = setup.open();
    for (auto _ : state) {
        editor::forms::EditorWindow window(*editor);
        window.resize(1200, 900);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform when QApplication is constructed, so the variable has to be set before
    // that. A value already in the environment is kept, which allows a run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
