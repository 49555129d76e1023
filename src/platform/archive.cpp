/*
 * Adds files to a zip archive, replaces one entry, lists the entries and unpacks them into a
 * folder, using libzip. Each operation opens the archive through openZip() and reports failure by
 * its return value, with a text in `error` if the caller passed one. Changes are only queued on
 * the open archive until zip_close() writes them all at once. Unpacking likewise works in two
 * stages: files are first written to a staging folder and then renamed into the target.
 */
#include "platform/archive.h"

#include "platform/deflatesource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <memory>

namespace platform::archive {

namespace {

// Discards instead of closing, so an early return drops the queued changes and leaves the archive
// on disk as it was. Closing here would write a half-finished set.
struct ZipCloser
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

// When zip_open() fails there is no archive to ask for a message, so the text is built from the
// code alone. It belongs to `err` and is copied before zip_error_fini().
QString openError(int code)
{
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    QString text = QString::fromUtf8(zip_error_strerror(&err));
    zip_error_fini(&err);
    return text;
}

ZipPtr openZip(const QString &path, int flags, QString *error)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!z && error)
        *error = path + QStringLiteral(": ") + openError(code);
    return ZipPtr(z);
}

QString zipError(zip_t *z, const QString &what)
{
    return what + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(z));
}

void fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

// Accepts only a name that stays in the folder it is joined to: "klant.dbf" passes, while "../x",
// "a\b", "C:x" and names with control characters do not. Backslash and colon are refused on every
// platform.
bool isBareName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            return false;
    }
    return true;
}

// Creates the archive if it is missing. One file that cannot be added ends the call, and none of
// the others are written either.
bool add(const QString &zipPath, const QStringList &files, QString *error)
{
    ZipPtr z = openZip(zipPath, ZIP_CREATE, error);
    if (!z)
        return false;
    ParallelDeflate deflater;
    std::map<zip_uint64_t, zip_source_t *> deflated; // by entry, in the order close writes them
    for (const QString &file : files) {
        const QFileInfo info(file);
        // A link is refused, not followed: it could name any file of this PC.
        if (info.isSymLink()) {
            fail(error, file + QStringLiteral(": symbolic link, not added"));
            return false;
        }
        if (!info.isFile()) {
            fail(error, file + QStringLiteral(": no such file"));
            return false;
        }
        // Only the file name goes into the archive, without its folder, so "a/x.txt" and "b/X.TXT"
        // end up in the same entry.
        const QByteArray name = info.fileName().toUtf8();
        // An empty file is stored as libzip stores it; nothing to spread.
        const bool plain = info.size() == 0;
        zip_source_t *src = plain ? zip_source_file(
                                    z.get(), QFile::encodeName(file).constData(), 0, -1)
                                  : deflater.source(z.get(), file, error);
        if (!src) {
            // In the other case the deflater received `error` itself, so libzip is asked only
            // about its own source.
            if (plain)
                fail(error, zipError(z.get(), file));
            return false;
        }
        zip_int64_t index = zip_name_locate(z.get(), name.constData(), ZIP_FL_NOCASE);
        if (index >= 0) {
            if (zip_file_replace(z.get(), zip_uint64_t(index), src, 0) < 0) {
                // libzip takes over the source only when the call succeeds; after a failure it
                // must be freed here.
                zip_source_free(src);
                fail(error, zipError(z.get(), file));
                return false;
            }
            // The name given last is the one kept, in its own letter case.
            const char *stored = zip_get_name(z.get(), zip_uint64_t(index), ZIP_FL_ENC_RAW);
            if (stored && name != stored
                && zip_file_rename(z.get(), zip_uint64_t(index), name.constData(), ZIP_FL_ENC_UTF_8)
                           < 0) {
                fail(error, zipError(z.get(), file));
                return false;
            }
        } else {
            index = zip_file_add(z.get(), name.constData(), src, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                zip_source_free(src);
                fail(error, zipError(z.get(), file));
                return false;
            }
        }
        zip_file_set_mtime(z.get(), zip_uint64_t(index), info.lastModified().toSecsSinceEpoch(), 0);
        // Level 6, as the zip command line uses: level 9 takes twice as long for 5 % less. The
        // parallel sources deflate at that level themselves, and libzip stores what they give
        // as it is when the entry's method is theirs.
        zip_set_file_compression(z.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
        // The same entry can be given twice in one call, and replacing it frees the earlier
        // source. The map must forget that pointer or take the new one, otherwise start() would
        // get a source that no longer exists.
        if (plain)
            deflated.erase(zip_uint64_t(index));
        else
            deflated[zip_uint64_t(index)] = src;
    }
    // The map runs by ascending entry index, not by the order of `files`: files that replace
    // entries 5 and 2 are listed as 2, 5.
    std::vector<zip_source_t *> order;
    for (const auto &[index, src] : deflated)
        order.push_back(src);
    deflater.start(order);
    // A successful zip_close() frees the archive, so the smart pointer must let go first. After a
    // failure the archive still exists: its error text is read, then it is discarded by hand.
    zip_t *raw = z.release();
    if (zip_close(raw) < 0) {
        fail(error, zipError(raw, zipPath));
        zip_discard(raw);
        return false;
    }
    return true;
}

bool replaceEntry(const QString &zipPath, const QString &name, const QString &file, QString *error)
{
    // Without ZIP_CREATE a missing archive is an error here, not a new file.
    ZipPtr z = openZip(zipPath, 0, error);
    if (!z)
        return false;
    const zip_int64_t index = zip_name_locate(z.get(), name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        fail(error, zipPath + QStringLiteral(": no entry ") + name);
        return false;
    }
    // The entry's time is read before the replacement, because afterwards the entry describes the
    // new data. It is put back below, so the entry keeps its old date and not that of `file`.
    zip_stat_t st;
    const bool hasTime = zip_stat_index(z.get(), zip_uint64_t(index), 0, &st) == 0
                         && (st.valid & ZIP_STAT_MTIME);
    zip_source_t *src = zip_source_file(z.get(), QFile::encodeName(file).constData(), 0, -1);
    if (!src || zip_file_replace(z.get(), zip_uint64_t(index), src, 0) < 0) {
        if (src)
            zip_source_free(src);
        fail(error, zipError(z.get(), file));
        return false;
    }
    if (hasTime)
        zip_file_set_mtime(z.get(), zip_uint64_t(index), st.mtime, 0);
    zip_set_file_compression(z.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    // libzip writes the new archive beside the old one and renames it over it on close.
    zip_t *raw = z.release();
    if (zip_close(raw) < 0) {
        fail(error, zipError(raw, zipPath));
        zip_discard(raw);
        return false;
    }
    return true;
}

// An archive that cannot be opened gives nullopt, one without entries an empty list. An entry
// whose details cannot be read is left out; a missing time or size leaves that member at its
// default.
std::optional<QList<ArchiveEntry>> list(const QString &zipPath, QString *error)
{
    ZipPtr z = openZip(zipPath, ZIP_RDONLY, error);
    if (!z)
        return std::nullopt;
    QList<ArchiveEntry> entries;
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) < 0)
            continue;
        ArchiveEntry e;
        e.name = QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        if (st.valid & ZIP_STAT_MTIME)
            e.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
        if (st.valid & ZIP_STAT_SIZE)
            e.size = qint64(st.size);
        entries.append(e);
    }
    return entries;
}

namespace {

// An entry a Unix zip stored as a symbolic link: its data is the link's target, not a file.
bool isLinkEntry(zip_t *z, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, index, 0, &opsys, &attributes) < 0)
        return false;
    // On Unix the upper 16 bits hold the file mode: attributes 0xA1FF0000 give 0xA1FF, and its
    // type bits 0xA000 mean a link. For other systems these bits say nothing about links, hence
    // the test on `opsys`.
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool writeEntry(
        zip_t *z, zip_uint64_t index, const QString &path, QString *error, ExtractBudget *budget)
{
    zip_file_t *in = zip_fopen_index(z, index, 0);
    if (!in) {
        fail(error, zipError(z, path));
        return false;
    }
    QFile out(path);
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    char buffer[64 * 1024];
    zip_int64_t n = 0;
    while (ok && (n = zip_fread(in, buffer, sizeof buffer)) > 0) {
        if (budget) {
            // Counted before the write, so the block that passes the bound is not written. The
            // caller's budget keeps adding up over all entries.
            budget->written += n;
            if (budget->exceeded()) {
                ok = false;
                break;
            }
        }
        ok = out.write(buffer, n) == n;
    }
    // A read error ends the loop just as the end of the data does; only the sign tells them apart.
    if (n < 0)
        ok = false;
    zip_fclose(in);
    if (!ok && budget && budget->exceeded()) {
        out.remove();
        fail(error, path + QStringLiteral(": stopped at the bound of %1 bytes").arg(budget->bound));
    } else if (!ok) {
        fail(error, path + QStringLiteral(": cannot be extracted"));
    }
    return ok;
}

} // namespace

// An empty `members` means all entries. If an entry fails to unpack, the files in the target are
// still untouched; if a rename fails, those already renamed stay in place.
bool extract(const QString &zipPath,
             const QString &targetDir,
             const QStringList &members,
             QString *error,
             QStringList *skipped,
             ExtractBudget *budget)
{
    if (skipped)
        skipped->clear();
    ZipPtr z = openZip(zipPath, ZIP_RDONLY, error);
    if (!z)
        return false;
    if (!QDir().mkpath(targetDir)) {
        fail(error, targetDir + QStringLiteral(": cannot be created"));
        return false;
    }
    // Inside the target, so both are normally on one file system and a rename is enough. The
    // folder and what is left in it go when `staging` is destroyed.
    QTemporaryDir staging(QDir(targetDir).filePath(QStringLiteral(".unzip-XXXXXX")));
    if (!staging.isValid()) {
        fail(error, staging.errorString());
        return false;
    }

    struct Staged
    {
        QString name;
        QString path;
        QDateTime modified;
    };
    QList<Staged> staged;
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(
                zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        if (!members.isEmpty() && !members.contains(name, Qt::CaseInsensitive))
            continue;
        // Such an entry is passed over without failing the call; its name goes into `skipped` for
        // the caller.
        if (!isBareName(name) || isLinkEntry(z.get(), zip_uint64_t(i))) {
            if (skipped)
                skipped->append(name);
            continue;
        }
        // The staged file is named after the entry's index, so two entries with the same name do
        // not collide here. At the rename the later one wins.
        Staged s{name, staging.filePath(QString::number(i)), {}};
        if (!writeEntry(z.get(), zip_uint64_t(i), s.path, error, budget))
            return false;
        zip_stat_t st;
        if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME))
            s.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
        staged.append(s);
    }

    // A rename replaces whatever the target holds under that name, a symbolic link included,
    // without following it.
    for (const Staged &s : staged) {
        // The time is set before the rename, so the file appears in the target with its own date.
        if (s.modified.isValid()) {
            QFile f(s.path);
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(s.modified, QFileDevice::FileModificationTime);
        }
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(s.path).toStdString(),
                                QFile::encodeName(QDir(targetDir).filePath(s.name)).toStdString(),
                                ec);
        if (ec) {
            fail(error, s.name + QStringLiteral(": ") + QString::fromStdString(ec.message()));
            return false;
        }
    }
    return true;
}

} // namespace platform::archive
