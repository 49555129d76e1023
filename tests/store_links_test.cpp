// A table folder on a share is written by other machines: the store follows no link there,
// and a journal found there undoes nothing outside its own table files.

#include "store/journal.h"
#include "store/table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace store;

namespace {

// Plants symbolic links and hand-made journals in a shared folder and checks that recovering or
// opening a table there changes no file outside it. The fixture keeps two temporary folders, one
// as the share and one holding a file that must keep these bytes. Tests leave a journal with
// leaveJournal, run recovery directly or through Table::open, then compare file contents and the
// error. One test replays a valid journal, so that refusing them all would not pass.
const QByteArray Original = QByteArrayLiteral("private bytes outside the share");

// A file that cannot be opened gives the same empty result as an empty file, so the comparisons
// use contents that are not empty.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class LinksTest : public testing::Test
{
protected:
    QTemporaryDir share, outside;
    QString secret;
    QStringList logged;
    LogSink sink = [this](const QString &line) { logged.append(line); };

    void SetUp() override
    {
        secret = outside.filePath("secret.dbf");
        write(secret, Original);
        // The link stands in the share under a table's name and points to the outside file; a
        // write that followed it would change the secret.
        ASSERT_TRUE(QFile::link(secret, share.filePath("klanten.dbf")));
        ASSERT_TRUE(QFile::link(secret, share.filePath("klanten.fpt")));
        write(share.filePath("notes.txt"), Original);
    }

    // A journal as a process that died would leave it: one file and one image of it.
    QString leaveJournal(const QString &name, qint64 size, const QString &secondary = {})
    {
        Error e;
        auto j = journal::Writer::create(share.path(), 77, {}, &e);
        EXPECT_TRUE(j) << e.reason.toStdString();
        if (!j)
            return {};
        EXPECT_FALSE(j->addFile(1, name, size));
        // The image is for file 1 at offset 0, so a replay would put CHOSEN over the first six
        // bytes.
        EXPECT_FALSE(j->addImage(1, 0, QByteArrayLiteral("CHOSEN")));
        if (!secondary.isEmpty()) {
            EXPECT_FALSE(j->addSecondary(secondary));
        }
        // The writer is destroyed on return without finishing the unit, and the journal stays on
        // disk for recovery to find.
        EXPECT_FALSE(j->sync());
        return j->path();
    }
};

TEST_F(LinksTest, JournalNamingAnythingButItsOwnTableFilesIsLeftAlone)
{
    struct Case
    {
        const char *what;
        QString name;
        QString secondary;
    } cases[] = {
            {"a link to a file outside", "klanten.dbf", {}},
            {"a link as memo file", "klanten.fpt", {}},
            {"a parent path", "../secret.dbf", {}},
            {"an absolute path", outside.filePath("secret.dbf"), {}},
            {"no table file", "notes.txt", {}},
            {"a secondary that is no journal", "real.dbf", outside.filePath("secret.dbf")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Written afresh so that one case cannot affect the next.
        write(share.filePath("real.dbf"), "ORIGINAL-REAL");
        logged.clear();
        const QString path = leaveJournal(c.name, Original.size(), c.secondary);
        const QByteArray journalBytes = contents(path);

        const Error e = journal::recover(share.path(), sink);
        EXPECT_EQ(e.kind, Error::Kind::Damaged) << e.reason.toStdString();
        EXPECT_TRUE(e.reason.contains("not replayed")) << e.reason.toStdString();
        EXPECT_EQ(contents(secret), Original);
        EXPECT_EQ(contents(share.filePath("notes.txt")), Original);
        EXPECT_EQ(contents(share.filePath("real.dbf")), QByteArray("ORIGINAL-REAL"));
        EXPECT_EQ(contents(path), journalBytes); // left as found
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged[0].contains("not replayed"));
        // Recovery leaves a refused journal in place, so it has to be removed before the next
        // case.
        QFile::remove(path);
    }
}

// The table opened is an ordinary one; the journal beside it names another file, and that alone
// makes the open fail.
TEST_F(LinksTest, OpeningATableBesideACraftedJournalChangesNothingOutside)
{
    Error e;
    ASSERT_TRUE(Table::create(share.filePath("real.dbf"), {{"NAAM", 'C', 10}}, &e))
            << e.reason.toStdString();
    leaveJournal("klanten.dbf", Original.size());
    const auto t = Table::open(share.filePath("real.dbf"), OpenMode::Shared, &e, sink);
    EXPECT_FALSE(t);
    EXPECT_TRUE(e.reason.contains("not replayed")) << e.reason.toStdString();
    EXPECT_EQ(contents(secret), Original);
}

TEST_F(LinksTest, GenuineUnfinishedUnitStillReplays)
{
    write(share.filePath("real.dbf"), "CHANGED-BY-THE-UNIT-AND-GROWN");
    // The recorded size of 13 cuts the grown file to "CHANGED-BY-TH", and the image then makes it
    // "CHOSEND-BY-TH". The journal is removed after a successful replay.
    const QString path = leaveJournal("real.dbf", 13);
    EXPECT_FALSE(journal::recover(share.path(), sink));
    EXPECT_EQ(contents(share.filePath("real.dbf")), QByteArray("CHOSEND-BY-TH"));
    EXPECT_FALSE(QFile::exists(path));
}

// No journal is involved here: the open itself refuses the link and reports an input/output error.
TEST_F(LinksTest, TableThroughALinkIsRefusedNamingTheLink)
{
    Error e;
    EXPECT_FALSE(Table::open(share.filePath("klanten.dbf"), OpenMode::Shared, &e));
    EXPECT_EQ(e.kind, Error::Kind::Io);
    EXPECT_TRUE(e.reason.contains("symbolic link")) << e.reason.toStdString();
    EXPECT_EQ(contents(secret), Original);
}

} // namespace
