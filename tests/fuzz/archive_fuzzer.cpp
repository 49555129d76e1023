// libFuzzer target for the restore point reader: the input is a zip as a shared folder may
// hold it, listed and unpacked as a restore does (the bitmaps apart from the data).

#include "fuzzfiles.h"

#include "platform/archive.h"

#include <QDir>
#include <QFile>

#include <zip.h>

#include <cstdint>
#include <cstdlib>

using namespace platform;

namespace {

// A zip written by hand, for entry names the backups never write.
void writeRawZip(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z)
        return;
    for (const auto &[name, bytes] : entries) {
        // libzip copies nothing until zip_close: the buffers live in entries until then.
        zip_source_t *src = zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (src && zip_file_add(z, name.constData(), src, ZIP_FL_ENC_UTF_8) < 0)
            zip_source_free(src);
    }
    zip_close(z);
}

void writeSeeds(const QString &folder)
{
    const QString work = fuzzfiles::freshDir();
    const QStringList tables = fuzzfiles::conformanceTables();
    int n = 0;
    auto keep = [&](const QString &zip) {
        fuzzfiles::writeFile(QDir(folder).filePath(QStringLiteral("seed%1").arg(++n)),
                             fuzzfiles::readFile(zip));
        QFile::remove(zip);
    };
    // A restore point per table with its memo, and one of them all.
    QStringList all;
    for (const QString &table : tables) {
        QStringList files{table};
        for (const char *ext : {".fpt", ".dbt"}) {
            const QString memo = table.chopped(4) + QLatin1String(ext);
            if (QFile::exists(memo))
                files.append(memo);
        }
        all += files;
        const QString zip = QDir(work).filePath(QStringLiteral("p.zip"));
        if (archive::add(zip, files))
            keep(zip);
    }
    const QString zip = QDir(work).filePath(QStringLiteral("p.zip"));
    if (archive::add(zip, all))
        keep(zip);
    // Names a restore must pass over, and the bitmaps it puts elsewhere.
    const QList<std::pair<QByteArray, QByteArray>> odd{
            {"../buiten.dbf", "x"},
            {"sub/klanten.dbf", "y"},
            {"C:klanten.dbf", "z"},
            {"header.bmp", "BM"},
            {"Klanten.DBF", fuzzfiles::readFile(tables.value(0))},
            {"klanten.dbf", "dubbel"}};
    writeRawZip(zip, odd);
    keep(zip);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzfiles::writeSeedsIfAsked(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QDir work(fuzzfiles::freshDir());
    const QString zip = work.filePath(QStringLiteral("p.zip"));
    fuzzfiles::writeFile(zip, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString error;
    const auto entries = archive::list(zip, &error);
    if (!entries)
        return 0;
    QStringList bitmaps, tables;
    for (const ArchiveEntry &e : *entries) {
        (e.name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? bitmaps : tables)
                .append(e.name);
    }
    QStringList skipped;
    if (!tables.isEmpty())
        archive::extract(zip, work.filePath(QStringLiteral("data")), tables, &error, &skipped);
    if (!bitmaps.isEmpty())
        archive::extract(zip, work.filePath(QStringLiteral("bitmaps")), bitmaps, &error, &skipped);
    // Everything at once, as a restore of the whole point does.
    archive::extract(zip, work.filePath(QStringLiteral("all")), {}, &error, &skipped);
    // Whatever the names, nothing may land beside the archive but the three targets.
    const QStringList beside = work.entryList(QDir::AllEntries | QDir::Hidden
                                              | QDir::NoDotAndDotDot);
    for (const QString &name : beside) {
        if (name != u"p.zip" && name != u"data" && name != u"bitmaps" && name != u"all")
            std::abort();
    }
    return 0;
}
