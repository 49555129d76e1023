/*
 * Checks that zip archives are written, listed and extracted by bare file name, on real files in a
 * temporary directory. Most tests write small source files, pack them with `add`, and then compare
 * the entry names or the extracted contents. Where an archive must hold names that `add` would not
 * produce, it is written directly through libzip. An entry name is unique without regard to letter
 * case, and the file added last wins. Failures come back as a false or empty result with an error
 * text.
 */
#include "platform/archive.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

namespace archive = platform::archive;

namespace {

// An archive that can't be read gives an empty list, just like one without entries. The names are
// sorted so that the tests don't depend on their order in the zip.
QStringList names(const QString &zip)
{
    QStringList out;
    for (const platform::ArchiveEntry &e :
         archive::list(zip).value_or(QList<platform::ArchiveEntry>{}))
        out.append(e.name);
    out.sort();
    return out;
}

// An archive as a foreign zip program could write it, names taken as they are.
void writeRawZip(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const auto &[name, data] : entries) {
        // The last argument leaves the buffer with the caller. libzip reads it only at
        // `zip_close`, so the entries must stay alive until then; the loop therefore refers to the
        // caller's list and makes no copies.
        zip_source_t *src = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        // The raw flag keeps libzip from checking or converting the name. A failed assertion
        // returns from this helper only, not from the test that called it.
        ASSERT_GE(zip_file_add(z, name.constData(), src, ZIP_FL_ENC_RAW), 0) << name.constData();
    }
    ASSERT_EQ(zip_close(z), 0);
}

class Archive : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString at(const QString &rel) const { return tmp.filePath(rel); }
};

} // namespace

TEST_F(Archive, FileAddedAgainIsHeldOnceWithItsLatestContents)
{
    const QString zip = at(QStringLiteral("backup/data(0).zip"));
    QDir().mkpath(at(QStringLiteral("backup")));
    writeFile(at(QStringLiteral("data/codes.dbf")), "codes");
    writeFile(at(QStringLiteral("bitmaps/header.bmp")), "first");
    ASSERT_TRUE(archive::add(
            zip, {at(QStringLiteral("data/codes.dbf")), at(QStringLiteral("bitmaps/header.bmp"))}));
    // The second call names only the changed bitmap. `codes.dbf` has to survive it, so adding to
    // an existing archive must not start a new one.
    writeFile(at(QStringLiteral("bitmaps/header.bmp")), "second");
    QString error;
    ASSERT_TRUE(archive::add(zip, {at(QStringLiteral("bitmaps/header.bmp"))}, &error))
            << error.toStdString();

    EXPECT_EQ(names(zip), (QStringList{QStringLiteral("codes.dbf"), QStringLiteral("header.bmp")}));
    ASSERT_TRUE(archive::extract(zip, at(QStringLiteral("out"))));
    EXPECT_EQ(readFile(at(QStringLiteral("out/header.bmp"))), QByteArray("second"));
    EXPECT_EQ(readFile(at(QStringLiteral("out/codes.dbf"))), QByteArray("codes"));
}

// A cloud table added after the local one of the same name wins, also when the letter case of
// the two names differs.
TEST_F(Archive, LaterFileOfTheSameNameWinsInOneCall)
{
    const QString zip = at(QStringLiteral("a.zip"));
    writeFile(at(QStringLiteral("data/KLANTEN.DBF")), "local");
    writeFile(at(QStringLiteral("cloud/klanten.dbf")), "cloud");
    ASSERT_TRUE(archive::add(
            zip,
            {at(QStringLiteral("data/KLANTEN.DBF")), at(QStringLiteral("cloud/klanten.dbf"))}));
    // The single entry carries the spelling of the later file, not that of the first.
    EXPECT_EQ(names(zip), QStringList{QStringLiteral("klanten.dbf")});
    ASSERT_TRUE(archive::extract(zip, at(QStringLiteral("out"))));
    EXPECT_EQ(readFile(at(QStringLiteral("out/klanten.dbf"))), QByteArray("cloud"));
}

TEST_F(Archive, ListGivesEachEntrysDateAndSize)
{
    const QString file = at(QStringLiteral("data/fcvar.dbf"));
    writeFile(file, "0123456789");
    const QDateTime when(QDate(2023, 11, 5), QTime(14, 30, 20));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const QString zip = at(QStringLiteral("a.zip"));
    ASSERT_TRUE(archive::add(zip, {file}));
    const auto entries = archive::list(zip);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1);
    EXPECT_EQ(entries->first().name, QStringLiteral("fcvar.dbf"));
    EXPECT_EQ(entries->first().size, 10);
    EXPECT_LE(qAbs(entries->first().modified.secsTo(when)), 2); // zip keeps even seconds
}

TEST_F(Archive, EntriesThatAreNotBareNamesWriteNothingOutsideTheTarget)
{
    const QString zip = at(QStringLiteral("evil.zip"));
    // Seven of the eight names hold a path, a drive or a parent directory. The forms with a
    // backslash or a colon are refused on every platform, also where they would be ordinary
    // characters in a file name.
    writeRawZip(zip,
                {{"../evil", "x"},
                 {"../../evil2", "x"},
                 {"sub/inner.txt", "x"},
                 {"/abs.txt", "x"},
                 {"..\\evil3", "x"},
                 {"c:evil4", "x"},
                 {"..", "x"},
                 {"ok.txt", "fine"}});
    // The target lies two levels deep so that "../evil" would appear in `work` and "../../evil2"
    // beside the zip, both places the test can list.
    const QString target = at(QStringLiteral("work/target"));
    QString error;
    QStringList skipped;
    // Refused entries don't make the extraction fail. They are reported in `skipped`, and the one
    // good entry is still written.
    ASSERT_TRUE(archive::extract(zip, target, {}, &error, &skipped)) << error.toStdString();

    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ok.txt")});
    EXPECT_EQ(readFile(QDir(target).filePath(QStringLiteral("ok.txt"))), QByteArray("fine"));
    // The two listings above the target must show nothing but what the test itself put there and
    // the directories leading to the target.
    EXPECT_EQ(QDir(at(QStringLiteral("work")))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("target")});
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("evil.zip"), QStringLiteral("work")}));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/abs.txt")));
    // Eight entries less `ok.txt`.
    EXPECT_EQ(skipped.size(), 7);
}

TEST_F(Archive, NamedMembersAreExtractedOverTheOldFiles)
{
    writeFile(at(QStringLiteral("src/codes.dbf")), "new codes");
    writeFile(at(QStringLiteral("src/codes.cdx")), "new index");
    writeFile(at(QStringLiteral("src/klanten.dbf")), "customers");
    const QString zip = at(QStringLiteral("data(0).zip"));
    ASSERT_TRUE(archive::add(zip,
                             {at(QStringLiteral("src/codes.dbf")),
                              at(QStringLiteral("src/codes.cdx")),
                              at(QStringLiteral("src/klanten.dbf"))}));
    writeFile(at(QStringLiteral("data/codes.dbf")), "damaged");
    // With a list of names only those members are written, and an empty list means all of them.
    // "CODES.DBF" finds `codes.dbf`, so letter case doesn't matter here either, and the damaged
    // file is overwritten.
    ASSERT_TRUE(archive::extract(zip,
                                 at(QStringLiteral("data")),
                                 {QStringLiteral("CODES.DBF"), QStringLiteral("codes.cdx")}));
    EXPECT_EQ(readFile(at(QStringLiteral("data/codes.dbf"))), QByteArray("new codes"));
    EXPECT_EQ(readFile(at(QStringLiteral("data/codes.cdx"))), QByteArray("new index"));
    // The archive does hold this member, but it was not asked for.
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("data/klanten.dbf"))));
}

// A link planted in the target under a member's name is replaced, not written through.
TEST_F(Archive, ExtractionReplacesALinkInsteadOfFollowingIt)
{
    writeFile(at(QStringLiteral("outside/precious.txt")), "keep");
    QDir().mkpath(at(QStringLiteral("data")));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("outside/precious.txt")),
                            at(QStringLiteral("data/codes.dbf"))));
    const QString zip = at(QStringLiteral("a.zip"));
    writeRawZip(zip, {{"codes.dbf", "restored"}});
    ASSERT_TRUE(archive::extract(zip, at(QStringLiteral("data"))));
    // Writing through the link would have changed this file, while the extraction would still have
    // seemed to succeed. The next check proves that a regular file took the link's place.
    EXPECT_EQ(readFile(at(QStringLiteral("outside/precious.txt"))), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(at(QStringLiteral("data/codes.dbf"))).isSymLink());
    EXPECT_EQ(readFile(at(QStringLiteral("data/codes.dbf"))), QByteArray("restored"));
}

TEST_F(Archive, FailuresAreReported)
{
    QString error;
    EXPECT_FALSE(archive::extract(
            at(QStringLiteral("none.zip")), at(QStringLiteral("out")), {}, &error));
    EXPECT_FALSE(error.isEmpty());
    // The text is cleared between the calls, otherwise the message of the previous failure would
    // satisfy the next check.
    error.clear();
    EXPECT_FALSE(archive::list(at(QStringLiteral("none.zip")), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(
            archive::add(at(QStringLiteral("a.zip")), {at(QStringLiteral("missing.dbf"))}, &error));
    EXPECT_FALSE(error.isEmpty());
    // When a source file is missing, the failed call leaves no archive behind that could be taken
    // for a complete one.
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("a.zip"))));
}
