// Times the making of one restore point of a data folder of about 200 MB of table-like files
// against the zip command line on the same files, in one run.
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

#include <cstdio>
#include <random>

namespace {

constexpr qint64 MB = 1024 * 1024;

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
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray header(32 * 12 + 1, '\0');
    header[0] = 0x30;
    f.write(header);
    std::uniform_int_distribution<int> word(0, int(std::size(words)) - 1);
    std::uniform_int_distribution<int> number(0, 999999);
    QByteArray block;
    block.reserve(int(MB) + recordLength);
    qint64 written = header.size();
    while (written < size) {
        block.clear();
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
    for (qint64 written = 0; written < size; written += page.size()) {
        for (int i = 0; i < page.size(); ++i)
            page[i] = i % 4 == 0 ? char(byte(rng)) : char(i / 16);
        f.write(page);
    }
}

void makeConfig(const QString &dataDir)
{
    store::Error error;
    auto table = store::Table::create(
            dataDir + QStringLiteral("/fcvar.dbf"), config::fcvarTable().fields, &error);
    if (!table || !table->appendBlank().ok())
        qFatal("fcvar: %s", qPrintable(error.reason));
}

qint64 folderSize(const QStringList &files)
{
    qint64 total = 0;
    for (const QString &f : files)
        total += QFileInfo(f).size();
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/backup_bench-XXXXXX"));
    const QString tarvdir = root.filePath(QStringLiteral("tarv"));
    const QString dataDir = tarvdir + QStringLiteral("/data");
    QDir().mkpath(dataDir);

    std::mt19937 rng(20240301);
    const struct
    {
        const char *name;
        qint64 mb;
        int recordLength;
    } tables[] = {{"verkoop", 60, 180},
                  {"factuur", 40, 420},
                  {"offverk", 25, 180},
                  {"klanten", 20, 350},
                  {"codes", 15, 160},
                  {"offerte", 10, 420},
                  {"okkazie", 5, 600},
                  {"gvdwagen", 5, 300}};
    for (const auto &t : tables) {
        writeTable(dataDir + u'/' + QLatin1String(t.name) + QStringLiteral(".dbf"),
                   t.mb * MB,
                   t.recordLength,
                   rng);
        writeIndex(dataDir + u'/' + QLatin1String(t.name) + QStringLiteral(".cdx"),
                   t.mb * MB / 10,
                   rng);
    }
    writeTable(dataDir + QStringLiteral("/factuur.fpt"), 2 * MB, 512, rng);
    makeConfig(dataDir);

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

    app::ScriptedUi ui;
    app::RunContext ctx(ui, tarvdir);
    ctx.workAreas().setSearchPath({dataDir});
    QElapsedTimer clock;
    clock.start();
    maintenance::fcbackup(ctx, maintenance::BackupMode::OnDemand);
    const qint64 ownMs = clock.elapsed();
    const QString point = tarvdir + QStringLiteral("/backupdata/")
                          + maintenance::restorepoints::fileName(0);
    const auto entries = platform::archive::list(point);
    if (!entries || entries->size() != files.size() || !ui.problems().isEmpty())
        qFatal("the backup did not make a complete restore point");

    // zip's own default level, and its best one, which is what libzip uses by default.
    struct Run
    {
        const char *label;
        QStringList options;
        double seconds = 0;
        qint64 bytes = 0;
    };
    Run runs[] = {
            {"zip -j -q", {QStringLiteral("-j"), QStringLiteral("-q")}},
            {"zip -9 -j -q", {QStringLiteral("-9"), QStringLiteral("-j"), QStringLiteral("-q")}}};
    for (Run &r : runs) {
        const QString out = root.filePath(QStringLiteral("zip-cli.zip"));
        QFile::remove(out);
        QProcess zip;
        clock.restart();
        zip.start(QStringLiteral("zip"), r.options + QStringList{out} + files);
        if (!zip.waitForFinished(-1) || zip.exitCode() != 0)
            qFatal("zip failed: %s", zip.readAllStandardError().constData());
        r.seconds = double(clock.elapsed()) / 1000.0;
        r.bytes = QFileInfo(out).size();
    }

    std::printf("%-18s %7.2f s  archive %.1f MB\n",
                "fcbackup (libzip)",
                double(ownMs) / 1000.0,
                double(QFileInfo(point).size()) / double(MB));
    for (const Run &r : runs)
        std::printf("%-18s %7.2f s  archive %.1f MB\n",
                    r.label,
                    r.seconds,
                    double(r.bytes) / double(MB));
    return 0;
}
