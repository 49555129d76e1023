// Archives whose entries were deflated in chunks on several threads: a normal zip, entry for entry
// what the files hold, and a file that fails in a worker fails the whole archive.
#include "platform/archive.h"
#include "platform/deflatesource.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <random>

namespace archive = platform::archive;

namespace {

// Being a qint64, it makes sizes such as 7 * MB + 12345 come out in 64 bits.
constexpr qint64 MB = 1024 * 1024;

// Table-like text that repeats with a long period, so that matches cross the chunks' borders,
// with some noise that deflate cannot predict.
QByteArray content(qint64 size, unsigned seed)
{
    // A fixed seed gives the same bytes on each run, and the standard prescribes the output of
    // mt19937, so a failure can be repeated.
    std::mt19937 rng(seed);
    static const char *const words[] = {"Peeters ",
                                        "Janssens ",
                                        "Kerkstraat ",
                                        "olie ",
                                        "filter ",
                                        "20240301 ",
                                        "remblok ",
                                        "Gent "};
    QByteArray line;
    // The line grows to just over 20000 bytes. That is less than deflate's window of 32 KiB, so
    // each repetition can be matched with the one before it.
    while (line.size() < 20000)
        line += words[rng() % std::size(words)];
    QByteArray out;
    out.reserve(size);
    while (out.size() < size) {
        out += line;
        // A new number after each line shifts the next repetition and adds bytes that occur
        // nowhere before.
        out += QByteArray::number(qulonglong(rng()));
    }
    // The last round overshoots; cutting to the exact size matters for the cases that sit on or
    // just past a whole number of megabytes.
    out.truncate(size);
    return out;
}

// What the archive's directory records about one entry; the fields stay zero when the entry cannot
// be read.
struct Entry
{
    qint64 size = 0;
    qint64 compressed = 0;
    quint32 crc = 0;
    int method = 0;
};

Entry stat(const QString &zipPath, const QString &name)
{
    Entry e;
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!z)
        return e;
    zip_stat_t st;
    if (zip_stat(z, name.toUtf8().constData(), 0, &st) == 0) {
        e.size = qint64(st.size);
        e.compressed = qint64(st.comp_size);
        e.crc = st.crc;
        e.method = st.comp_method;
    }
    // Closes the archive without writing anything, which suits a read-only look.
    zip_discard(z);
    return e;
}

quint32 crcOf(const QByteArray &bytes)
{
    // Zip stores the same CRC-32 that zlib computes, so the two values can be compared directly.
    // crc32_z takes the length as a size_t.
    return quint32(crc32_z(0L, reinterpret_cast<const Bytef *>(bytes.constData()), bytes.size()));
}

// What unzip says about the archive when it finds fault, empty when it passes.
QString unzipTest(const QString &zipPath)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), zipPath});
    // Also false when unzip cannot be started, so a machine without the program fails the test
    // instead of passing it.
    if (!unzip.waitForFinished(60000))
        return QStringLiteral("unzip did not finish");
    return unzip.exitCode() == 0 ? QString()
                                 : QString::fromLocal8Bit(unzip.readAllStandardOutput()
                                                          + unzip.readAllStandardError());
}

class ParallelDeflate : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString at(const QString &rel) const { return tmp.filePath(rel); }
    // Writes one input file below "data", apart from the archive and the extracted files, and
    // returns the path to hand to the archive.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = at(QStringLiteral("data/") + name);
        writeFile(path, bytes);
        return path;
    }
};

} // namespace

TEST_F(ParallelDeflate, ArchiveHoldsEveryFileAsItIsAndPassesUnzip)
{
    const struct
    {
        const char *label;
        // A list and not a map, because the entries are later compared with it by position.
        QList<std::pair<QString, QByteArray>> files;
    } folders[] = {
            {"an empty file beside others",
             {{QStringLiteral("leeg.dbf"), {}},
              {QStringLiteral("klein.dbf"), "x"},
              {QStringLiteral("codes.dbf"), content(300000, 1)}}},
            // Several chunks, the last one short, then an exact number of chunks, and data that
            // does not compress.
            {"large files that are split",
             {{QStringLiteral("factuur.dbf"), content(7 * MB + 12345, 2)},
              {QStringLiteral("verkoop.dbf"), content(3 * MB, 3)},
              {QStringLiteral("ruis.cdx"),
               [] {
                   std::mt19937 rng(4);
                   QByteArray b(int(2 * MB + 1), '\0');
                   for (char &c : b)
                       c = char(rng());
                   return b;
               }()}}},
            {"many small files",
             [] {
                 QList<std::pair<QString, QByteArray>> many;
                 // Sizes run from 1 byte to 299 * 97 + 1 = 29004 bytes, each with its own seed, so
                 // an entry that received another file's data would be noticed.
                 for (int i = 0; i < 300; ++i)
                     many.append(
                             {QStringLiteral("t%1.dbf").arg(i), content(i * 97 + 1, unsigned(i))});
                 return many;
             }()},
    };
    for (const auto &folder : folders) {
        SCOPED_TRACE(folder.label);
        // The rounds share one temporary directory, so the files of the previous round go first,
        // and the old archive below; otherwise its entries could still be counted.
        QDir(at(QStringLiteral("data"))).removeRecursively();
        QStringList paths;
        for (const auto &[name, bytes] : folder.files)
            paths.append(file(name, bytes));
        const QString zip = at(QStringLiteral("point.zip"));
        QFile::remove(zip);

        QString error;
        ASSERT_TRUE(archive::add(zip, paths, &error)) << s(error);
        // A second opinion from a separate program, since reading back with the same library could
        // repeat the same mistake.
        EXPECT_EQ(unzipTest(zip), QString());

        const auto listed = archive::list(zip);
        ASSERT_TRUE(listed.has_value());
        // Must hold before the loop, which uses positions in the archive as positions in
        // folder.files.
        ASSERT_EQ(listed->size(), folder.files.size());
        for (int i = 0; i < listed->size(); ++i) {
            const auto &[name, bytes] = folder.files[i];
            // Entries stand in the order in which the paths were given, whichever thread finished
            // first.
            EXPECT_EQ(listed->at(i).name, name);
            const Entry e = stat(zip, name);
            EXPECT_EQ(e.size, bytes.size()) << s(name);
            EXPECT_EQ(e.crc, crcOf(bytes)) << s(name);
            // The random bytes of ruis.cdx cannot shrink, and tiny files gain little, so
            // compression is demanded only of larger .dbf files. For the 3 MB table the limit is
            // 786432 bytes.
            if (bytes.size() > 1000 && name.endsWith(QLatin1String(".dbf"))) {
                EXPECT_EQ(e.method, ZIP_CM_DEFLATE) << s(name);
                EXPECT_LT(e.compressed, bytes.size() / 4) << s(name);
            }
        }
        const QString out = at(QStringLiteral("out"));
        // Removes what an earlier round extracted, so that the comparison reads only files from
        // this archive.
        QDir(out).removeRecursively();
        ASSERT_TRUE(archive::extract(zip, out, {}, &error)) << s(error);
        for (const auto &[name, bytes] : folder.files)
            EXPECT_TRUE(readFile(QDir(out).filePath(name)) == bytes) << s(name);
    }
}

// A worker that cannot read its file: the close fails and leaves no archive behind.
TEST_F(ParallelDeflate, AFileThatFailsInAWorkerFailsTheArchive)
{
    const struct
    {
        const char *label;
        // A plain function pointer suffices, as the lambdas capture nothing; MB is a constant at
        // namespace level.
        void (*spoil)(const QString &path);
    } cases[] = {
            {"removed", [](const QString &path) { QFile::remove(path); }},
            {"shrunk", [](const QString &path) { QFile(path).resize(MB / 2); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList paths = {file(QStringLiteral("a.dbf"), content(4 * MB, 5)),
                                   file(QStringLiteral("b.dbf"), content(3 * MB, 6)),
                                   file(QStringLiteral("c.dbf"), content(5 * MB, 7))};
        const QString zipPath = at(QStringLiteral("failed.zip"));
        int code = 0;
        zip_t *z = zip_open(
                QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(z, nullptr);
        {
            // The inner block sets the lifetime: the deflater is created after the archive is
            // opened and destroyed only after zip_discard, so the archive never holds sources
            // whose deflater is gone.
            archive::ParallelDeflate deflater(4);
            std::vector<zip_source_t *> order;
            for (const QString &p : paths) {
                QString error;
                zip_source_t *src = deflater.source(z, p, &error);
                ASSERT_NE(src, nullptr) << s(error);
                ASSERT_GE(zip_file_add(z, QFileInfo(p).fileName().toUtf8().constData(), src, 0), 0);
                // Once zip_file_add succeeds the archive owns the source, so order only borrows
                // the pointers and nothing here frees them.
                order.push_back(src);
            }
            // The moment matters: all three sources have been made without error, and the workers
            // have not started. The failure must therefore come up while the middle file is being
            // read, with a good file on either side. In the second case that file drops from 3 MB
            // to half a megabyte.
            c.spoil(paths[1]);
            deflater.start(order);
            // After a failed zip_close the archive is still open. That is why its error text can
            // be read next and why zip_discard is needed to release it.
            EXPECT_LT(zip_close(z), 0);
            EXPECT_FALSE(QString::fromUtf8(zip_strerror(z)).isEmpty());
            zip_discard(z);
        }
        EXPECT_FALSE(QFileInfo::exists(zipPath));
        // The inputs are in the "data" subfolder, so the top level must hold no file at all, not
        // even a hidden temporary.
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// Through the archive's own door: a file this user may not read fails the add as it always did.
TEST_F(ParallelDeflate, UnreadableFileFailsTheAddAndLeavesNoArchive)
{
    // File permissions do not stop root from reading, so the add would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const QStringList paths = {file(QStringLiteral("a.dbf"), content(3 * MB, 8)),
                               file(QStringLiteral("geheim.dbf"), content(2 * MB, 9))};
    // Leaves the owner write permission only: the file exists and has a size, but opening it for
    // reading fails.
    ASSERT_TRUE(QFile::setPermissions(paths[1], QFileDevice::WriteOwner));
    const QString zip = at(QStringLiteral("point.zip"));
    QString error;
    EXPECT_FALSE(archive::add(zip, paths, &error));
    EXPECT_FALSE(error.isEmpty());
    // The readable a.dbf comes first in the list, yet no archive with just that file may remain.
    EXPECT_FALSE(QFileInfo::exists(zip));
}
