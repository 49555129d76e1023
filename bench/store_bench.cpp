// The table store against a table of 1,000,000 invoice lines: written once, then opened and
// read, every field of every record. The file stays behind (its path is printed) so that
// bench/dbfread_scan.py can time another reader on the very same file.
//
// STORE_BENCH_DIR names the folder (default: the temporary folder); an existing table there
// is reused unless STORE_BENCH_REWRITE is set.

#include "store/table.h"
#include "store/workareas.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace store;

namespace {

constexpr quint32 Lines = 1000000;

QString benchFile()
{
    const QByteArray env = qgetenv("STORE_BENCH_DIR");
    const QString dir = env.isEmpty() ? QDir::tempPath() + QStringLiteral("/tarv_store_bench")
                                      : QString::fromLocal8Bit(env);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/factlijn.dbf");
}

const QList<FieldDef> Fields = {{"factnr", 'N', 8},
                                {"artikel", 'C', 16},
                                {"beschrijf", 'C', 50},
                                {"aantal", 'N', 8, 2},
                                {"arteuros", 'N', 10, 2},
                                {"artkort", 'N', 5, 2},
                                {"artbtw", 'N', 5, 2}};

void writeTable(const QString &path)
{
    QFile::remove(path);
    Error e;
    auto t = Table::create(path, Fields, &e);
    if (!t) {
        std::fprintf(stderr, "cannot create %s: %s\n", qPrintable(path), qPrintable(e.reason));
        std::exit(1);
    }
    const Decimal btw[] = {Decimal(21), Decimal(6), Decimal(0)};
    for (quint32 i = 0; i < Lines; ++i) {
        const QList<Value> row = {
                Decimal::fromInt(100000 + i / 5),
                QStringLiteral("ART%1").arg(i % 4000, 5, 10, QLatin1Char('0')),
                QStringLiteral("Remblokken vóór – set %1, Citroën Bâle").arg(i % 977),
                Decimal::fromUnits(qint64(i % 12 + 1) * 50, 2),
                Decimal::fromUnits(qint64(i % 100000) * 7 + 99, 2),
                Decimal::fromUnits(qint64(i % 20) * 100, 2),
                btw[i % 3],
        };
        if (Error e = t->append(row)) {
            std::fprintf(stderr, "append failed: %s\n", qPrintable(e.reason));
            std::exit(1);
        }
    }
    t->flush();
}

const QString &table()
{
    static const QString path = [] {
        const QString p = benchFile();
        Error e;
        auto existing = Table::open(p, OpenMode::Shared, &e);
        if (!existing || existing->recordCount() != Lines
            || qEnvironmentVariableIsSet("STORE_BENCH_REWRITE")) {
            existing.reset();
            std::fprintf(stderr, "writing %u records to %s\n", Lines, qPrintable(p));
            writeTable(p);
        }
        std::fprintf(stderr, "table: %s\n", qPrintable(p));
        return p;
    }();
    return path;
}

// Record r of the table in order: r itself, or (jump) each record about a third of the
// table away from the one before, every record once, as a tag whose order has nothing to do
// with the file's.
quint32 inOrder(quint32 r, bool jump)
{
    return jump ? quint32((quint64(r - 1) * 333331u) % Lines) + 1 : r;
}

// Opens the table and reads all seven fields of every record through Table, in file order
// or jumping (argument 1).
void BM_OpenAndScan(benchmark::State &state)
{
    const QString path = table();
    const bool jump = state.range(0) != 0;
    for (auto _ : state) {
        Error e;
        auto t = Table::open(path, OpenMode::Shared, &e);
        if (!t) {
            state.SkipWithError(qPrintable(e.reason));
            return;
        }
        Decimal sum;
        qsizetype textLength = 0;
        const int fields = int(t->fields().size());
        for (quint32 r = 1; r <= t->recordCount(); ++r) {
            const quint32 at = inOrder(r, jump);
            for (int f = 0; f < fields; ++f) {
                const Value v = t->value(at, f);
                if (const auto *s = std::get_if<QString>(&v.data()))
                    textLength += s->size();
                else
                    sum += v.toDecimal();
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(textLength);
        state.counters["records"] = double(t->recordCount());
    }
}
BENCHMARK(BM_OpenAndScan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same through a work area, fields by name, as the program's code reads them.
void BM_WorkAreaScan(benchmark::State &state)
{
    const QString path = table();
    for (auto _ : state) {
        WorkAreas areas;
        if (Error e = areas.use(1, path)) {
            state.SkipWithError(qPrintable(e.reason));
            return;
        }
        WorkArea &a = areas[1];
        Decimal sum;
        qsizetype textLength = 0;
        for (a.goTop(); !a.eof(); a.skip()) {
            sum += a.number(u"factnr") + a.number(u"aantal") + a.number(u"arteuros")
                   + a.number(u"artkort") + a.number(u"artbtw");
            textLength += a.text(u"artikel").size() + a.text(u"beschrijf").size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(textLength);
    }
}
BENCHMARK(BM_WorkAreaScan)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same walk through a work area, the fields by their number, for the cost of the names.
void BM_WorkAreaScanByIndex(benchmark::State &state)
{
    const QString path = table();
    for (auto _ : state) {
        WorkAreas areas;
        if (Error e = areas.use(1, path)) {
            state.SkipWithError(qPrintable(e.reason));
            return;
        }
        WorkArea &a = areas[1];
        const Table &t = *a.table();
        Decimal sum;
        qsizetype textLength = 0;
        for (a.goTop(); !a.eof(); a.skip()) {
            const quint32 r = a.recno();
            sum += t.value(r, 0).toDecimal() + t.value(r, 3).toDecimal() + t.value(r, 4).toDecimal()
                   + t.value(r, 5).toDecimal() + t.value(r, 6).toDecimal();
            textLength += t.value(r, 1).toText().trimmed().size()
                          + t.value(r, 2).toText().trimmed().size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(textLength);
    }
}
BENCHMARK(BM_WorkAreaScanByIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// A header table of 150,000 documents with two memo fields, one document in ten with a
// remark, as the start-up's verification finds them.
constexpr quint32 Documents = 150000;

const QString &memoTable()
{
    static const QString path = [] {
        const QString p = QFileInfo(table()).path() + QStringLiteral("/factuur.dbf");
        Error e;
        auto existing = Table::open(p, OpenMode::Shared, &e);
        if (existing && existing->recordCount() == Documents)
            return p;
        existing.reset();
        QFile::remove(p);
        QFile::remove(QFileInfo(p).path() + QStringLiteral("/factuur.fpt"));
        std::fprintf(stderr, "writing %u records to %s\n", Documents, qPrintable(p));
        auto t = Table::create(
                p, {{"factnr", 'N', 8}, {"klant", 'C', 30}, {"opmerk", 'M'}, {"tekst", 'M'}}, &e);
        if (!t) {
            std::fprintf(stderr, "cannot create %s: %s\n", qPrintable(p), qPrintable(e.reason));
            std::exit(1);
        }
        for (quint32 i = 0; i < Documents; ++i) {
            const QString remark = i % 10 ? QString()
                                          : QStringLiteral("Klant belt terug, wagen %1").arg(i);
            if (Error e = t->append({Decimal::fromInt(i + 1),
                                     QStringLiteral("Klant %1").arg(i % 40000),
                                     remark,
                                     QString()})) {
                std::fprintf(stderr, "append failed: %s\n", qPrintable(e.reason));
                std::exit(1);
            }
        }
        t->flush();
        return p;
    }();
    return path;
}

// Opening the header table and verifying its memo pointers, as the reorganisation does.
void BM_Verify(benchmark::State &state)
{
    const QString path = memoTable();
    for (auto _ : state) {
        Error e;
        auto t = Table::open(path, OpenMode::Shared, &e);
        if (!t) {
            state.SkipWithError(qPrintable(e.reason));
            return;
        }
        if (Error v = t->verify()) {
            state.SkipWithError(qPrintable(v.reason));
            return;
        }
    }
}
BENCHMARK(BM_Verify)->Unit(benchmark::kMillisecond)->Iterations(5);

// Writing the table: one append of a full record per line.
void BM_Write(benchmark::State &state)
{
    const QString path = QFileInfo(table()).path() + QStringLiteral("/factlijn_write.dbf");
    for (auto _ : state)
        writeTable(path);
    QFile::remove(path);
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
