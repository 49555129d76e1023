/*
 * File helpers for the fuzz targets, built around one temporary folder per process that is emptied
 * and handed out again for each input. Failures to open a file are silent: reading then gives no
 * bytes and writing does nothing.
 */
#include "fuzzfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace fuzzfiles {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QString freshDir()
{
    // Static, so the path is the same on each call, and files from an earlier call are gone after
    // the next one.
    static QTemporaryDir dir;
    QDir work(dir.path());
    for (const QFileInfo &entry : work.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot)) {
        // A link to a folder is removed as a link; recursing would empty its target outside the
        // work folder.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            work.remove(entry.fileName());
    }
    return dir.path();
}

void writeSeedsIfAsked(void (*writeSeeds)(const QString &folder))
{
    if (const char *seeds = std::getenv("TARV_FUZZ_SEED_DIR")) {
        const QString folder = QString::fromLocal8Bit(seeds);
        QDir().mkpath(folder);
        writeSeeds(folder);
        // A normal exit still destroys static objects, so the temporary folder is removed too.
        std::exit(0);
    }
}

QStringList conformanceTables()
{
    const QDir data(QStringLiteral(TARV_TEST_DATA "/conformance"));
    QStringList paths;
    for (const QString &name : data.entryList({QStringLiteral("*.dbf")}, QDir::Files))
        paths.append(data.filePath(name));
    return paths;
}

} // namespace fuzzfiles
