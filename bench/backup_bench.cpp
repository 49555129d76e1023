// Times the making of one restore point of a data folder shaped like a grown garage (the invoice
// headers about half of the bytes, the lines two fifths, many small tables) against the zip
// command line on the same folder and against libzip deflating alone on one core, in one run.
// Arguments: the folder's size in MB (default 200) and the runs of each (default 3; the best
// is printed).
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "maintenance/backup.h"
#include "maintenance/restorepoints.h"
#include "platform/archive.h"
#include "platform/fileutil.h"
#include "store/table.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

namespace {

// Sizes are binary: a figure printed as MB is 1,048,576 bytes, the same unit the folder argument
// is counted in.
constexpr qint64 MB = 1024 * 1024;

// Drawn at random for each text field. Every entry is shorter than the 30 characters writeTable
// pads to, so a field is always blank-filled and never runs into the number behind it.
const char *const words[] = {
        "Peeters",    "Janssens",       "Maes",        "Jacobs",       "Mertens",   "Willems",
        "Claes",      "Goossens",       "Wouters",     "De Smet",      "Dubois",    "Lambert",
        "Antwerpen",  "Gent",           "Brugge",      "Leuven",       "Mechelen",  "Aalst",
        "Kerkstraat", "Stationsstraat", "Nieuwstraat", "Dorpstraat",   "olie",      "filter",
        "remblok",    "band",           "uitlaat",     "ruitenwisser", "onderhoud", "herstelling",
        "keuring",    "banden wisselen"};

// A dBase-like file: a header, then fixed-length records of blank-padded text and numbers.
void writeTable(const QString &path, qint64 size, int recordLength, std::mt19937 &rng)
{
    // Builds the file in blocks of about 1 MB so that a table of any size needs little memory.
    // Each field is 48 bytes (30 of text, 10 of number, 8 of date): for a record length of 420,
    // nine fields after the leading blank make 433 bytes, cut back to 420.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray header(32 * 12 + 1, '\0');
    header[0] = 0x30;
    f.write(header);
    std::uniform_int_distribution<int> word(0, int(std::size(words)) - 1);
    std::uniform_int_distribution<int> number(0, 999999);
    QByteArray block;
    // The block is only checked between records, so it can pass 1 MB by up to one record; the
    // extra room avoids a reallocation.
    block.reserve(int(MB) + recordLength);
    qint64 written = header.size();
    while (written < size) {
        block.clear();
        // With records of 420 bytes the loop stops after 2497 of them, at 1,048,740 bytes.
        while (block.size() < MB) {
            QByteArray rec(" ");
            while (rec.size() < recordLength) {
                QByteArray field = QByteArray(words[word(rng)]).leftJustified(30, ' ');
                field += QByteArray::number(number(rng)).rightJustified(10, ' ');
                field += "20240301";
                rec += field;
            }
            rec.truncate(recordLength);
            block += rec;
        }
        // The last block is cut to what is still missing, so the file ends exactly at size, if
        // need be in the middle of a record. This holds as long as size is not below the 385 bytes
        // of the header.
        block.truncate(int(std::min<qint64>(block.size(), size - written)));
        f.write(block);
        written += block.size();
    }
}

// Index pages: structured but less regular than the records.
void writeIndex(const QString &path, qint64 size, std::mt19937 &rng)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray page(512, '\0');
    // Whole pages are written, so the file is rounded up to a multiple of 512 bytes: a size of
    // 1000 gives two pages, 1024 bytes.
    for (qint64 written = 0; written < size; written += page.size()) {
        // One byte in four is random; the others depend only on their place in the page and run
        // from 0 to 31 in steps of sixteen bytes. Every page thus repeats three quarters of the
        // one before, which a compressor can use, and keeps 128 bytes it cannot foresee.
        for (int i = 0; i < page.size(); ++i)
            page[i] = i % 4 == 0 ? char(byte(rng)) : char(i / 16);
        f.write(page);
    }
}

// Unlike the filler files, this table is made through the store itself and gets one blank record,
// so the folder holds a real fcvar for the run context that works on it.
void makeConfig(const QString &dataDir)
{
    store::Error error;
    auto table = store::Table::create(
            dataDir + QStringLiteral("/fcvar.dbf"), config::fcvarTable().fields, &error);
    if (!table || !table->appendBlank().ok())
        qFatal("fcvar: %s", qPrintable(error.reason));
}

// The 1, 5 and 15 minute load averages, to read a figure against.
QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // The first three blank-separated fields of the line are kept; the process counts behind them
    // are dropped.
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

// Processor time of this process's threads and of its finished children.
double cpuSeconds()
{
    // The children are added because the zip command works in a process of its own: without them
    // its row would show next to no processor time. A child counts only once it has been waited
    // for, which waitForFinished has done before the second reading is taken.
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        total += double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
                 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

qint64 folderSize(const QStringList &files)
{
    qint64 total = 0;
    for (const QString &f : files)
        total += QFileInfo(f).size();
    return total;
}

} // namespace

// Lays out the folder, reads it into the page cache, then runs the three contestants in turns and
// keeps for each the figures of its fastest round. A failure anywhere ends the process through
// qFatal, so a printed table means that every round passed its check.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/backup_bench-XXXXXX"));
    const QString tarvdir = root.filePath(QStringLiteral("tarv"));
    const QString dataDir = tarvdir + QStringLiteral("/data");
    QDir().mkpath(dataDir);

    // Text that is not a number reads as 0 and is raised to the minimum, so a mistyped size gives
    // 20 MB and a mistyped count one run.
    const qint64 totalMb = argc > 1 ? std::max(20, std::atoi(argv[1])) : 200;
    const int runsOfEach = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    // A fixed seed gives the same folder on every run of the same build, so that figures of
    // different days can be compared.
    std::mt19937 rng(20240301);
    // Shares of the folder, in thousandths.
    const struct
    {
        const char *name;
        int share;
        int recordLength;
    } tables[] = {{"factuur", 480, 420},
                  {"verkoop", 390, 180},
                  {"klanten", 40, 350},
                  {"codes", 25, 160},
                  {"offerte", 15, 420},
                  {"offverk", 15, 180},
                  {"okkazie", 5, 600},
                  {"gvdwagen", 5, 300}};
    for (const auto &t : tables) {
        // Multiplying before dividing keeps the thousandths exact. For 200 MB and a share of 480
        // this is 100,663,296 bytes: 90,596,966 for the .dbf and 10,066,329 for the .cdx.
        const qint64 bytes = totalMb * MB * t.share / 1000;
        // The tags take a tenth of what their table does, inside its share.
        writeTable(dataDir + u'/' + QLatin1String(t.name) + QStringLiteral(".dbf"),
                   bytes * 9 / 10,
                   t.recordLength,
                   rng);
        writeIndex(
                dataDir + u'/' + QLatin1String(t.name) + QStringLiteral(".cdx"), bytes / 10, rng);
    }
    // The many small tables of a garage: settings, lookups, queues.
    for (int i = 0; i < 40; ++i)
        writeTable(dataDir + QStringLiteral("/klein%1.dbf").arg(i), 20 * 1024 * (i + 1), 120, rng);
    // Filler like the tables, one hundredth of the requested size. The shares above add up to 975
    // thousandths, and the small tables come to a fixed 16 MB or so whatever the argument, which
    // is why the size printed below differs from the one asked for.
    writeTable(dataDir + QStringLiteral("/factuur.fpt"), totalMb * MB / 100, 512, rng);
    makeConfig(dataDir);

    // Taken once, before any run. The same list gives the number of entries a restore point must
    // hold and the files the libzip run packs, so the data folder must not change after this line.
    const QStringList files = platform::files::filesMatching(
            dataDir, {QStringLiteral("*.dbf"), QStringLiteral("*.cdx"), QStringLiteral("*.fpt")});
    std::printf("data folder: %d files, %.1f MB\n",
                int(files.size()),
                double(folderSize(files)) / double(MB));

    // Read everything once so both runs start from the page cache.
    for (const QString &f : files) {
        QFile in(f);
        if (in.open(QIODevice::ReadOnly))
            while (!in.read(4 * MB).isEmpty()) {
            }
    }

    const QString loadAtStart = loadAverage();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    // The high-water mark of memory never falls, so it has to be read before the first run to show
    // what the runs added.
    const long peakBefore = before.ru_maxrss;
    app::ScriptedUi ui;
    app::RunContext ctx(ui, tarvdir);
    ctx.workAreas().setSearchPath({dataDir});
    // The archive the backup is expected to leave; its entries are counted after each run and its
    // size is printed at the end.
    const QString point = tarvdir + QStringLiteral("/backupdata/")
                          + maintenance::restorepoints::fileName(0);
    // One contestant: what to run, the archive it leaves and the figures of its best round.
    // Seconds start at 1e9 so that the first round always replaces them; cpu and load are those of
    // that same best round, not minima of their own.
    struct Run
    {
        const char *label;
        std::function<void()> run;
        QString out;
        double seconds;
        double cpu;
        QString load;
    };
    // Both archives lie beside tarv, not inside it, so neither can end up in what is being packed.
    const QString cliZip = root.filePath(QStringLiteral("zip-cli.zip"));
    const QString aloneZip = root.filePath(QStringLiteral("libzip-alone.zip"));
    // The order matters: the report divides by runs[1], which must stay the zip command.
    Run runs[] = {
            {"fcbackup",
             [&] {
                 maintenance::fcbackup(ctx, maintenance::BackupMode::OnDemand);
                 const auto entries = platform::archive::list(point);
                 if (!entries || entries->size() != files.size() || !ui.problems().isEmpty())
                     qFatal("the backup did not make a complete restore point");
             },
             point,
             1e9,
             0,
             {}},
            {"zip -r -q -6",
             [&] {
                 // The zip command updates an archive that exists, so a leftover of the previous
                 // round would change the work being timed.
                 QFile::remove(cliZip);
                 QProcess zip;
                 zip.setWorkingDirectory(tarvdir);
                 zip.start(QStringLiteral("zip"),
                           {QStringLiteral("-r"),
                            QStringLiteral("-q"),
                            QStringLiteral("-6"),
                            cliZip,
                            QStringLiteral("data")});
                 if (!zip.waitForFinished(-1) || zip.exitCode() != 0)
                     qFatal("zip failed: %s", zip.readAllStandardError().constData());
             },
             cliZip,
             1e9,
             0,
             {}},
            // What the backup did before it used every core: libzip deflating file after file.
            {"libzip, one core",
             [&] {
                 // ZIP_CREATE opens an existing archive as it is, and the names added below would
                 // then clash with last round's entries.
                 QFile::remove(aloneZip);
                 int code = 0;
                 zip_t *z = zip_open(QFile::encodeName(aloneZip).constData(), ZIP_CREATE, &code);
                 for (const QString &f : files) {
                     // Offset 0 and length -1 take the whole file. Nothing is compressed yet:
                     // libzip reads and deflates the sources in zip_close, where nearly all the
                     // time of this run goes.
                     zip_source_t *src = zip_source_file(
                             z, QFile::encodeName(f).constData(), 0, -1);
                     const zip_int64_t i = zip_file_add(
                             z, QFileInfo(f).fileName().toUtf8().constData(), src, 0);
                     // Level 6, the same as the zip command's -6, so that the two rows differ in
                     // the program and not in the effort.
                     zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 6);
                 }
                 if (zip_close(z) < 0)
                     qFatal("libzip failed: %s", zip_strerror(z));
             },
             aloneZip,
             1e9,
             0,
             {}},
    };
    QElapsedTimer clock;
    // In turns, so that a change in the machine's load falls on all of them.
    for (int round = 0; round < runsOfEach; ++round) {
        for (Run &r : runs) {
            const double cpuBefore = cpuSeconds();
            clock.start();
            r.run();
            const double seconds = double(clock.elapsed()) / 1000.0;
            if (seconds < r.seconds) {
                r.seconds = seconds;
                r.cpu = cpuSeconds() - cpuBefore;
                r.load = loadAverage();
            }
        }
    }
    // Covers this process alone: the backup and libzip count towards the peak, the zip child does
    // not. On Linux ru_maxrss is in kB, hence the division by 1024.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("load at start: %s; best of %d runs each; peak memory before the runs %ld MB, "
                "after %ld MB\n",
                qPrintable(loadAtStart),
                runsOfEach,
                peakBefore / 1024,
                usage.ru_maxrss / 1024);
    // A ratio below 1 is faster than zip: 2 s against zip's 8 s prints 0.25x, and zip's own row
    // 1.00x.
    for (const Run &r : runs)
        std::printf("%-18s %7.2f s  %5.2fx zip  cpu %6.2f s  archive %.1f MB  (load %s)\n",
                    r.label,
                    r.seconds,
                    r.seconds / runs[1].seconds,
                    r.cpu,
                    double(QFileInfo(r.out).size()) / double(MB),
                    qPrintable(r.load));
    return 0;
}
