/*
 * Checks masks, lookups, clean-up, table copies and renames, and tree removal, mostly against real
 * files in a temporary directory that is new for each fixture test. A typical test lays out a
 * small folder, runs one operation and then compares the names and contents left on disk, because
 * a return value alone would not show a file that was wrongly touched. setAge backdates files for
 * the clean-up, and entries gives the listing that proves nothing extra was left. The mask and
 * time stamp tests need no disk.
 */
#include "platform/fileutil.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace files = platform::files;

namespace {

// QFile can set a file time only while the file is open, hence the open for an otherwise untouched
// file. Noon keeps the stamp well away from midnight, so the calendar day stays clear. A failed
// ASSERT here leaves this helper only; the calling test runs on, already marked as failed.
void setAge(const QString &path, const QDate &day)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(day, QTime(12, 0)), QFileDevice::FileModificationTime));
}

// Lists folders and hidden files too, so that a leftover temporary with a leading dot or an
// unwanted subfolder shows up in a comparison. Sorting by name makes the result comparable with a
// fixed list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// GoogleTest builds a new fixture object for each test, so no test sees another's files, and
// QTemporaryDir deletes the folder when the object goes.
class Files : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString at(const QString &rel) const { return tmp.filePath(rel); }
};

} // namespace

TEST(FileMask, MatchesWholeNamesWithoutRegardToCase)
{
    struct Case
    {
        const char *name;
        const char *mask;
        bool match;
    };
    // The pairs mark the borders of a match: the mask must cover the name from first to last
    // character, so "mydata(0).zip" fails "data*.zip" and "factuur.dbf.bak" fails "*.dbf". The dot
    // is literal, which keeps "codesbckp.dbf" out of "codes.*", and "?" stands for exactly one
    // character. Parentheses and the minus sign have no special meaning.
    const Case cases[] = {
            {"FACTUUR.DBF", "*.dbf", true},
            {"factuur.dbf.bak", "*.dbf", false},
            {"data(0).zip", "data*.zip", true},
            {"data(-100).zip", "data*.zip", true},
            {"mydata(0).zip", "data*.zip", false},
            {"codes.cdx", "codes.*", true},
            {"codesbckp.dbf", "codes.*", false},
            {"a.dbf", "?.dbf", true},
            {"ab.dbf", "?.dbf", false},
            {"anything", "*", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(files::matchesMask(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.match)
                << c.name << " against " << c.mask;
}

TEST_F(Files, FilesMatchingTakesFilesDirectlyInTheFolder)
{
    writeFile(at(QStringLiteral("data/codes.dbf")), "x");
    writeFile(at(QStringLiteral("data/CODES.CDX")), "x");
    writeFile(at(QStringLiteral("data/notes.txt")), "x");
    writeFile(at(QStringLiteral("data/sub/deep.dbf")), "x");
    // A folder whose own name fits the mask: it must not be listed, as only files count.
    QDir().mkpath(at(QStringLiteral("data/folder.dbf")));
    const QStringList found = files::filesMatching(
            at(QStringLiteral("data")), {QStringLiteral("*.dbf"), QStringLiteral("*.cdx")});
    QStringList names;
    for (const QString &f : found)
        names.append(QFileInfo(f).fileName());
    // The test fixes which files are found, not the order in which filesMatching gives them.
    names.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, (QStringList{QStringLiteral("CODES.CDX"), QStringLiteral("codes.dbf")}));
    // Asked for in lower case, the file comes back under its spelling on disk, so the path can be
    // opened on a file system that distinguishes case.
    EXPECT_EQ(files::findFile(at(QStringLiteral("data")), QStringLiteral("codes.cdx")),
              at(QStringLiteral("data/CODES.CDX")));
    EXPECT_TRUE(files::findFile(at(QStringLiteral("data")), QStringLiteral("deep.dbf")).isEmpty());
}

TEST(TimeStamp, IsFourteenDigits)
{
    // Single-digit parts are padded with a zero: 14:05:09 becomes 140509. Fixed width makes the
    // stamps sort by time as plain text.
    EXPECT_EQ(files::timeStamp14(QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9))),
              QStringLiteral("20240301140509"));
    EXPECT_EQ(files::timeStamp14(QDateTime(QDate(2009, 12, 31), QTime(0, 0, 0))),
              QStringLiteral("20091231000000"));
}

TEST_F(Files, CleanUpRemovesFilesOfTheAgeAndOlderOnlyDirectlyInTheFolder)
{
    const QDate today(2024, 6, 30);
    const QString dir = at(QStringLiteral("carpass"));
    writeFile(dir + QStringLiteral("/exactly180.txt"), "x");
    // The border case: 180 days before 30 June 2024 is 2 January, and a file of exactly that age
    // goes. The one of 179 days, 3 January, stays.
    setAge(dir + QStringLiteral("/exactly180.txt"), today.addDays(-180));
    writeFile(dir + QStringLiteral("/older.txt"), "x");
    setAge(dir + QStringLiteral("/older.txt"), today.addDays(-400));
    writeFile(dir + QStringLiteral("/young179.txt"), "x");
    setAge(dir + QStringLiteral("/young179.txt"), today.addDays(-179));
    // Old enough to go, but one level down, so the clean-up must leave it and its folder alone.
    writeFile(dir + QStringLiteral("/in/old.txt"), "x");
    setAge(dir + QStringLiteral("/in/old.txt"), today.addDays(-400));

    // The result is the number of files removed, here exactly180.txt and older.txt. The day is
    // passed in, so the outcome does not depend on the clock.
    EXPECT_EQ(files::removeOlderThan(dir, 180, today), 2);
    EXPECT_EQ(entries(dir), (QStringList{QStringLiteral("in"), QStringLiteral("young179.txt")}));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/in/old.txt")));
}

TEST_F(Files, CopyTableWritesItsFilesOverTheOtherName)
{
    const QString data = at(QStringLiteral("data"));
    writeFile(data + QStringLiteral("/codes.dbf"), "table");
    writeFile(data + QStringLiteral("/CODES.CDX"), "index");
    writeFile(data + QStringLiteral("/codes.fpt"), "memo");
    writeFile(data + QStringLiteral("/codesbckp.dbf"), "old spare copy");
    QString error;
    // Source and target are the same folder, so only the new base name keeps the copy apart from
    // the original. The extension list limits what is copied: codes.fpt is left out.
    ASSERT_TRUE(files::copyTable(data,
                                 QStringLiteral("codes"),
                                 data,
                                 QStringLiteral("codesbckp"),
                                 {QStringLiteral("dbf"), QStringLiteral("cdx")},
                                 &error))
            << error.toStdString();
    EXPECT_EQ(readFile(data + QStringLiteral("/codesbckp.dbf")), QByteArray("table"));
    // The extension "cdx" finds CODES.CDX regardless of case, and the copy keeps the extension as
    // spelled on disk: codesbckp.CDX.
    EXPECT_EQ(readFile(data + QStringLiteral("/codesbckp.CDX")), QByteArray("index"));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/codesbckp.fpt")));
    EXPECT_EQ(readFile(data + QStringLiteral("/codes.dbf")), QByteArray("table"));
    // The three original files plus codesbckp.dbf and codesbckp.CDX make five.
    EXPECT_EQ(entries(data).size(), 5); // no temporary left behind
}

TEST_F(Files, RenameTableGivesEveryFileOfTheTableTheNewName)
{
    const QString data = at(QStringLiteral("data"));
    for (const char *name :
         {"factuur.dbf", "factuur.cdx", "factuur.fpt", "factuur.bak", "factuurx.dbf"})
        writeFile(data + u'/' + QString::fromUtf8(name), name);
    // With an empty extension list all files named factuur go along, even the .bak. The base name
    // must match as a whole, so factuurx.dbf keeps its name.
    ASSERT_TRUE(files::renameTable(
            data, QStringLiteral("factuur"), QStringLiteral("factuur20240301140509"), {}));
    EXPECT_EQ(entries(data),
              (QStringList{QStringLiteral("factuur20240301140509.bak"),
                           QStringLiteral("factuur20240301140509.cdx"),
                           QStringLiteral("factuur20240301140509.dbf"),
                           QStringLiteral("factuur20240301140509.fpt"),
                           QStringLiteral("factuurx.dbf")}));
    // Each file was filled with its own old name, which shows that the contents stayed with their
    // extension.
    EXPECT_EQ(readFile(data + QStringLiteral("/factuur20240301140509.cdx")),
              QByteArray("factuur.cdx"));
}

TEST_F(Files, CopyAllFilesCopiesTheFolderLevelOnly)
{
    writeFile(at(QStringLiteral("data/a.dbf")), "a");
    writeFile(at(QStringLiteral("data/sub/b.dbf")), "b");
    writeFile(at(QStringLiteral("copy/a.dbf")), "stale");
    ASSERT_TRUE(files::copyAllFiles(at(QStringLiteral("data")), at(QStringLiteral("copy"))));
    // entries would also show a folder, so this proves that neither sub nor b.dbf was copied.
    EXPECT_EQ(entries(at(QStringLiteral("copy"))), QStringList{QStringLiteral("a.dbf")});
    EXPECT_EQ(readFile(at(QStringLiteral("copy/a.dbf"))), QByteArray("a"));
}

TEST_F(Files, RemoveTreeRefusesEverythingOutsideTheInstallDirectory)
{
    const QString tarvdir = at(QStringLiteral("tarv"));
    writeFile(tarvdir + QStringLiteral("/forms/a/b.txt"), "x");
    writeFile(tarvdir + QStringLiteral("/data/fcvar.dbf"), "x");
    writeFile(at(QStringLiteral("tarv2/keep.txt")), "x");
    writeFile(at(QStringLiteral("elsewhere/keep.txt")), "x");
    // A link inside the install directory to a folder outside it, for the "menus" case below.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("elsewhere")), tarvdir + QStringLiteral("/menus")));

    struct Case
    {
        QString dir;
        bool removed;
    };
    // "forms/.." lies under the install directory as text but resolves to the directory itself,
    // and "/../elsewhere" resolves outside it, so a comparison of unresolved paths would let both
    // through. The order matters: "forms" must still exist when "forms/.." is tried. A folder that
    // is not there counts as removed.
    const Case cases[] = {
            {tarvdir, false},
            {tarvdir + QStringLiteral("/"), false},
            {tarvdir + QStringLiteral("/forms/.."), false},
            {at(QStringLiteral("tarv2")), false}, // shares the install directory's name as a prefix
            {tarvdir + QStringLiteral("/../elsewhere"), false},
            {tarvdir + QStringLiteral("/menus"), true}, // the link goes, what it points to stays
            {tarvdir + QStringLiteral("/forms"), true},
            {tarvdir + QStringLiteral("/never-there"), true},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(files::removeTree(c.dir, tarvdir, &error), c.removed) << c.dir.toStdString();
        // The error text is filled exactly when the removal is refused; a new string per case
        // keeps an earlier message out.
        EXPECT_EQ(error.isEmpty(), c.removed) << c.dir.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(tarvdir + QStringLiteral("/forms")));
    // isSymLink looks at the entry itself, whereas exists would follow a link to its target.
    EXPECT_FALSE(QFileInfo(tarvdir + QStringLiteral("/menus")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(tarvdir + QStringLiteral("/data/fcvar.dbf")));
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("tarv2/keep.txt"))));
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("elsewhere/keep.txt"))));
}
