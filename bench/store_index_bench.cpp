// Index tags and whole-table operations on a table of 1,000,000 invoice lines: building the
// tags at first use, seeking by tag, appending 100,000 records with the tags kept up to date,
// and packing the table with 10% of its records deleted.
//
// STORE_BENCH_DIR names the folder (default: the temporary folder); the table written there
// is reused unless STORE_BENCH_REWRITE is set.

#include "store/tableops.h"
#include "store/workareas.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <random>

using namespace store;

namespace {

// Lines is the number of rows written, the record count an existing file must have to be reused,
// and the range the seek keys are drawn from. The three uses must agree for each seek to find its
// key.
constexpr quint32 Lines = 1000000;
constexpr int Seeks = 100000;
constexpr int Appends = 100000;

const QList<FieldDef> Fields = {{"factnr", 'N', 8},
                                {"artikel", 'C', 16},
                                {"klantnaam", 'C', 30},
                                {"aantal", 'N', 8, 2},
                                {"arteuros", 'N', 10, 2},
                                {"factdatum", 'D', 8}};

// The klantnaam tag holds upper-case keys, so a seek on it needs an upper-case value. The artdatum
// key is the article followed by the date with the year first, so that within one article the keys
// sort by date.
const TableDef Definition = {QStringLiteral("indexlijn"),
                             Fields,
                             {{"factnr", {{"factnr"}}},
                              {"klantnaam", {{"klantnaam", KeyPart::Form::Upper}}},
                              {"artdatum", {{"artikel"}, {"factdatum", KeyPart::Form::DateYmd}}}}};

QString benchDir()
{
    const QByteArray env = qgetenv("STORE_BENCH_DIR");
    const QString dir = env.isEmpty() ? QDir::tempPath() + QStringLiteral("/tarv_store_bench")
                                      : QString::fromLocal8Bit(env);
    QDir().mkpath(dir);
    return dir;
}

QString customer(quint32 i)
{
    // Unsorted names with many shared beginnings, as a customer list has them.
    static const char *const names[] = {"Peeters",
                                        "Janssens",
                                        "Maes",
                                        "Jacobs",
                                        "Mertens",
                                        "Willems",
                                        "Claes",
                                        "Goossens",
                                        "Wouters",
                                        "De Smet"};
    // The unsigned product wraps at 2^32, which scatters neighbouring values of i but gives the
    // same name for the same i in each run; the seeks rely on that to rebuild stored keys. For i =
    // 1, h is 2654435761, and h % 10 = 1 with h % 99991 = 74675 gives "Janssens 74675".
    const quint32 h = i * 2654435761u;
    return QStringLiteral("%1 %2").arg(QLatin1String(names[h % 10])).arg(h % 99991);
}

// The whole row follows from i. For i = 5 it has number 20240001 (shared by i = 4 to 7), article
// ART39595, 300 and 134 units at two decimals, and 6 January 2020. An existing table is recognised
// by its record count, not its contents, so after a change here or in Fields set
// STORE_BENCH_REWRITE once, or the seeks look for keys the file does not hold.
QList<Value> line(quint32 i)
{
    return {Decimal::fromInt(20240000 + i / 4),
            QStringLiteral("ART%1").arg(i * 7919 % 40000, 5, 10, QLatin1Char('0')),
            customer(i),
            Decimal::fromUnits(qint64(i % 12 + 1) * 50, 2),
            Decimal::fromUnits(qint64(i % 100000) * 7 + 99, 2),
            QDate(2020, 1, 1).addDays(int(i % 1500))};
}

// Ends the process, so callers need no return after it and can use a pointer they have just
// tested.
void fail(const char *what, const Error &e)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(e.reason));
    std::exit(1);
}

const QString &table()
{
    // The initialiser of the static runs once per process, for whichever benchmark asks first;
    // later calls just return the path.
    static const QString path = [] {
        const QString p = benchDir() + QStringLiteral("/indexlijn.dbf");
        Error e;
        auto existing = Table::open(p, OpenMode::Shared, &e);
        if (existing && existing->recordCount() == Lines
            && !qEnvironmentVariableIsSet("STORE_BENCH_REWRITE"))
            return p;
        // Closes the old table before its file is removed, since some platforms refuse to delete
        // an open file.
        existing.reset();
        QFile::remove(p);
        std::fprintf(stderr, "writing %u records to %s\n", Lines, qPrintable(p));
        auto t = Table::create(p, Fields, &e);
        if (!t)
            fail("create", e);
        for (quint32 i = 0; i < Lines; ++i) {
            if (Error e = t->append(line(i)))
                fail("append", e);
        }
        t->flush();
        return p;
    }();
    return path;
}

// Opening the table and building its three tags, in one pass over the records.
void BM_BuildTagsAtOpen(benchmark::State &state)
{
    // Fetched before the loop, so that writing a missing table is not timed.
    const QString path = table();
    for (auto _ : state) {
        // New work areas on each pass, so that setOrder has the tags to build again.
        WorkAreas areas;
        areas.define(Definition);
        if (Error e = areas.use(1, path))
            fail("use", e);
        if (Error e = areas[1].setOrder("klantnaam"))
            fail("order", e);
    }
}
BENCHMARK(BM_BuildTagsAtOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 seeks of keys that are there, in random order, on one tag.
void seekBench(benchmark::State &state, const char *tag, Value (*keyOf)(quint32))
{
    WorkAreas areas;
    areas.define(Definition);
    if (Error e = areas.use(1, table()))
        fail("use", e);
    WorkArea &a = areas[1];
    // Selects the tag that seek searches, and has it built before the timing starts.
    if (Error e = a.setOrder(tag))
        fail("order", e);
    // The fixed seed draws the same keys in each run, and they are made ahead of the loop so that
    // only the seeks are timed.
    std::mt19937 rng(7);
    std::vector<Value> keys;
    for (int i = 0; i < Seeks; ++i)
        keys.push_back(keyOf(rng() % Lines));
    int found = 0;
    for (auto _ : state) {
        for (const Value &k : keys)
            found += a.seek(k) ? 1 : 0;
    }
    if (found != Seeks * int(state.iterations()))
        state.SkipWithError("a key was not found");
    state.SetItemsProcessed(state.iterations() * Seeks);
    // The rate is seeks divided by time, and kInvert turns it into time per seek, in seconds:
    // 300,000 seeks in 0.6 s give 0.000002.
    state.counters["ns_per_seek"] = benchmark::Counter(double(state.iterations()) * Seeks,
                                                       benchmark::Counter::kIsRate
                                                               | benchmark::Counter::kInvert);
}

void BM_SeekNumber(benchmark::State &state)
{
    // Must repeat the formula for factnr in line(). Four records share each number, and a seek
    // counts as found on any of them.
    seekBench(state, "factnr", [](quint32 i) { return Value(Decimal::fromInt(20240000 + i / 4)); });
}
BENCHMARK(BM_SeekNumber)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SeekTextPrefix(benchmark::State &state)
{
    seekBench(state, "klantnaam", [](quint32 i) { return Value(customer(i).toUpper()); });
}
BENCHMARK(BM_SeekTextPrefix)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 appends of whole records to a table whose three tags are built and kept up to date
// (argument 1), or to the same table without tags (0), for comparison.
void BM_Append100k(benchmark::State &state)
{
    const QString path = benchDir() + QStringLiteral("/indexlijn_append.dbf");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        if (Error e = createTable(path, Fields))
            fail("create", e);
        WorkAreas areas;
        // The definition is copied under the name of this benchmark's own file; the fields and
        // tags stay the same.
        TableDef def = Definition;
        def.name = QStringLiteral("indexlijn_append");
        areas.define(def);
        if (Error e = areas.use(1, path, OpenMode::Exclusive))
            fail("use", e);
        // Choosing an order while the table is still empty builds the tags, so the timed appends
        // have to maintain them. With argument 0 no order is chosen.
        if (state.range(0) != 0) {
            if (Error e = areas[1].setOrder("klantnaam"))
                fail("order", e);
        }
        Table &t = *areas[1].table();
        std::vector<QList<Value>> rows;
        // 13 has no factor in common with 1,000,000, so no i is used twice; i = 76,924 gives
        // 1,000,012 and wraps to 12.
        for (quint32 i = 0; i < Appends; ++i)
            rows.push_back(line(i * 13 % Lines));
        state.ResumeTiming();
        for (const QList<Value> &row : rows) {
            if (Error e = t.append(row))
                fail("append", e);
        }
        if (Error e = t.flush())
            fail("flush", e);
    }
    QFile::remove(path);
    state.SetItemsProcessed(state.iterations() * Appends);
}
BENCHMARK(BM_Append100k)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// The 1,000,000-record table with every tenth record deleted, packed (tags built before).
void BM_Pack1MTenPercentDeleted(benchmark::State &state)
{
    const QString copy = benchDir() + QStringLiteral("/indexlijn_pack.dbf");
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite, so a copy left from the previous pass has to go first.
        QFile::remove(copy);
        if (!QFile::copy(table(), copy)) {
            state.SkipWithError("cannot copy the table");
            return;
        }
        Error e;
        auto t = Table::open(copy, OpenMode::Exclusive, &e);
        if (!t)
            fail("open", e);
        // Record numbers start at 1, so this marks 10, 20, up to 1,000,000: 100,000 records, which
        // leaves 900,000 after packing. Marking happens with the timer paused.
        for (quint32 r = 10; r <= Lines; r += 10) {
            if (Error e = t->setDeleted(r, true))
                fail("delete", e);
        }
        state.ResumeTiming();
        if (Error e = pack(*t))
            fail("pack", e);
        state.counters["records"] = double(t->recordCount());
    }
    QFile::remove(copy);
}
BENCHMARK(BM_Pack1MTenPercentDeleted)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
