// Units of work: a group of changes over tables in two directories, committed, given up, or
// left behind by a process that died, and undone by the next open.

#include "store/storelog.h"
#include "store/table.h"
#include "store/unitofwork.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

using namespace store;

namespace {

QStringList journals(const QString &dir)
{
    return QDir(dir).entryList({"journal-*"}, QDir::Files);
}

// Runs body in a child process; body ends with die(), which skips all unwinding, as a crash.
[[noreturn]] void die()
{
    ::_exit(0);
}

// The child works on a copy of the parent's memory, so what body assigns to captured variables is
// not seen by the caller; only changes to files are.
void inDyingChild(const std::function<void()> &body)
{
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // If body returns, for example after a failed ASSERT, the child still ends here. It must
        // not run on into the remaining tests, nor run the destructors of its copied fixture,
        // which would remove the parent's temporary directories.
        body();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Turns down a child killed by a signal, which would not have reached the end of body.
    ASSERT_TRUE(WIFEXITED(status));
}

class UnitOfWorkTest : public testing::Test
{
protected:
    QTemporaryDir main, other; // the unit spans two directories
    QString docs, lines, pay;

    // Leaves three records in each table, record i belonging to document i. The tables close when
    // d, l and p go out of scope, so a test can then open them exclusively.
    void SetUp() override
    {
        docs = main.filePath("docs.dbf");
        lines = main.filePath("lines.dbf");
        pay = other.filePath("pay.dbf");
        Error e;
        auto d = Table::create(docs, {{"NR", 'N', 6}, {"NOTE", 'M'}}, &e);
        ASSERT_TRUE(d) << e.reason.toStdString();
        auto l = Table::create(lines, {{"DOC", 'N', 6}, {"TEXT", 'C', 20}, {"MEMO", 'M'}}, &e);
        auto p = Table::create(pay, {{"DOC", 'N', 6}, {"PAID", 'N', 10, 2}}, &e);
        ASSERT_TRUE(l && p);
        for (int i = 1; i <= 3; ++i) {
            ASSERT_FALSE(d->append({i, QStringLiteral("document %1, first version").arg(i)}));
            ASSERT_FALSE(l->append(
                    {i, QStringLiteral("line of %1").arg(i), QStringLiteral("memo %1").arg(i)}));
            ASSERT_FALSE(p->append({i, *Decimal::parse(u"10.50")}));
        }
    }

    QStringList files() const
    {
        // pay.dbf has no memo field, hence no .fpt beside it.
        return {docs, main.filePath("docs.fpt"), lines, main.filePath("lines.fpt"), pay};
    }

    QMap<QString, QByteArray> snapshot() const
    {
        // Keyed by full path, since the files lie in two directories.
        QMap<QString, QByteArray> s;
        for (const QString &f : files())
            s.insert(f, readFile(f));
        return s;
    }

    void open(WorkAreas &areas, OpenMode mode = OpenMode::Exclusive)
    {
        // save() depends on these slots: 1 documents, 2 lines, 3 payments.
        ASSERT_FALSE(areas.use(1, docs, mode));
        ASSERT_FALSE(areas.use(2, lines, mode));
        ASSERT_FALSE(areas.use(3, pay, mode));
    }

    // The editor's save of document 2: its old line deleted, two new ones appended, the
    // document's memo rewritten in place and grown, the payment set.
    static void save(WorkAreas &areas)
    {
        WorkArea &d = areas.area(1), &l = areas.area(2), &p = areas.area(3);
        d.go(2);
        ASSERT_FALSE(d.replace(u"NOTE", QStringLiteral("document 2, second")));
        l.go(2);
        ASSERT_FALSE(l.deleteRecord());
        // Become records 4 and 5 of lines.dbf, with memos of 300 times 'a' and 300 times 'b'.
        for (int i = 0; i < 2; ++i) {
            ASSERT_FALSE(l.appendBlank());
            ASSERT_FALSE(l.replace(u"DOC", 2));
            ASSERT_FALSE(l.replace(u"TEXT", QStringLiteral("new line %1").arg(i)));
            ASSERT_FALSE(l.replace(u"MEMO", QString(300, QChar(u'a' + i))));
        }
        // The same memo changes a second time within the unit, now to 500 characters. Undoing must
        // bring back the first version, not the text written in between.
        d.go(2);
        ASSERT_FALSE(d.replace(u"NOTE", QString(500, u'x')));
        p.go(2);
        ASSERT_FALSE(p.replace(u"PAID", *Decimal::parse(u"99.95")));
    }

    // Opens the files afresh instead of reading through the areas that wrote them, so it checks
    // what is in the files. An exclusive holder must have let go before it is called.
    void expectSaved()
    {
        Error e;
        auto d = Table::open(docs, OpenMode::Shared, &e);
        auto l = Table::open(lines, OpenMode::Shared, &e);
        auto p = Table::open(pay, OpenMode::Shared, &e);
        ASSERT_TRUE(d && l && p);
        EXPECT_EQ(d->value(2, 1).toText(), QString(500, u'x'));
        // Three original records and two appended; the deleted one is marked and still counts.
        ASSERT_EQ(l->recordCount(), 5u);
        EXPECT_TRUE(l->isDeleted(2));
        EXPECT_EQ(l->value(5, 1).toText(), "new line 1");
        EXPECT_EQ(l->value(5, 2).toText(), QString(300, u'b'));
        EXPECT_EQ(p->value(2, 1).toDecimal().toString(2), "99.95");
    }
};

} // namespace

TEST_F(UnitOfWorkTest, CommitKeepsEveryChangeAndLeavesNoJournal)
{
    {
        WorkAreas areas;
        open(areas);
        UnitOfWork unit(areas);
        save(areas);
        // A unit that changes files in two directories keeps a journal in each of them while it is
        // open.
        EXPECT_FALSE(journals(main.path()).isEmpty());
        EXPECT_FALSE(journals(other.path()).isEmpty());
        ASSERT_FALSE(unit.commit());
        EXPECT_TRUE(journals(main.path()).isEmpty());
        EXPECT_TRUE(journals(other.path()).isEmpty());
        // A finished unit can't be committed again.
        EXPECT_EQ(unit.commit().kind, Error::Kind::Invalid);
        // After the unit the tables are written as usual again.
        areas.area(3).go(1);
        // Writes record 1, which expectSaved() doesn't look at; outside a unit no journal may
        // appear.
        EXPECT_FALSE(areas.area(3).replace(u"PAID", 1));
        EXPECT_TRUE(journals(other.path()).isEmpty());
    }
    // Comes after the block because the areas hold the tables exclusively until they are
    // destroyed.
    expectSaved();
}

TEST_F(UnitOfWorkTest, GivingUpPutsBackEveryByteAndTheOpenTablesSeeIt)
{
    for (const OpenMode mode : {OpenMode::Exclusive, OpenMode::Shared}) {
        SCOPED_TRACE(mode == OpenMode::Exclusive ? "exclusive" : "shared");
        // Taken anew for each mode, since the first pass leaves an appended record behind: the
        // second starts with 4 lines, not 3.
        const auto before = snapshot();
        WorkAreas areas;
        open(areas, mode);
        const quint32 count = areas.area(2).table()->recordCount();
        {
            // Neither commit() nor rollBack() is called: leaving the block destroys the unit, and
            // that alone must undo it.
            UnitOfWork unit(areas);
            save(areas);
            EXPECT_NE(snapshot(), before);
        }
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(journals(main.path()).isEmpty());
        EXPECT_TRUE(journals(other.path()).isEmpty());
        WorkArea &l = areas.area(2);
        // From here on the still open tables are asked, not the files: record count, deletion mark
        // and memos must all have gone back as well.
        EXPECT_EQ(l.table()->recordCount(), count);
        l.go(2);
        EXPECT_FALSE(l.isDeleted());
        EXPECT_EQ(l.text(u"MEMO"), "memo 2");
        areas.area(1).go(2);
        EXPECT_EQ(areas.area(1).text(u"NOTE"), "document 2, first version");
        // Appends after the rollback go where the unit's appends were.
        ASSERT_FALSE(l.appendBlank());
        EXPECT_EQ(l.recno(), count + 1);
        // Also dropped without a commit, so the deletion is undone at the end of the pass. It is
        // declared after areas and so ends while the tables are still open.
        UnitOfWork undo(areas);
        ASSERT_FALSE(l.deleteRecord());
    }
}

TEST_F(UnitOfWorkTest, TheNextOpenUndoesTheUnitOfAProcessThatDied)
{
    // Whichever directory is opened first, both are put back.
    for (const bool secondaryFirst : {false, true}) {
        SCOPED_TRACE(secondaryFirst ? "opened in the secondary's directory" : "in the primary's");
        const auto before = snapshot();
        // Opens its own tables in the child; die() leaves them and the unit as they are, so the
        // journals stay on disk.
        inDyingChild([&] {
            WorkAreas areas;
            open(areas);
            UnitOfWork unit(areas);
            save(areas);
            die();
        });
        ASSERT_EQ(journals(main.path()).size(), 1);
        ASSERT_EQ(journals(other.path()).size(), 1);
        EXPECT_NE(snapshot(), before);

        QStringList logged;
        Error e;
        // pay.dbf lies in the other directory than lines.dbf. Each pass opens a single table and
        // then expects all five files restored.
        auto t = Table::open(secondaryFirst ? pay : lines,
                             OpenMode::Shared,
                             &e,
                             [&](const QString &line) { logged.append(line); });
        ASSERT_TRUE(t) << e.reason.toStdString();
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(journals(main.path()).isEmpty());
        EXPECT_TRUE(journals(other.path()).isEmpty());
        // Two journals, but one unit: a single line is logged, naming tables from both
        // directories.
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged.first().contains("undid a unit of work"))
                << logged.first().toStdString();
        EXPECT_TRUE(logged.first().contains("lines.dbf")) << logged.first().toStdString();
        EXPECT_TRUE(logged.first().contains("pay.dbf")) << logged.first().toStdString();
    }
}

TEST_F(UnitOfWorkTest, ALeftoverSecondaryOfACommittedUnitIsOnlyRemoved)
{
    inDyingChild([&] {
        WorkAreas areas;
        open(areas);
        UnitOfWork unit(areas);
        save(areas);
        // The process dies after the commit's removal of the primary.
        const QString secondary = other.filePath(journals(other.path()).first());
        QFile::copy(secondary, secondary + ".keep");
        unit.commit();
        QFile::rename(secondary + ".keep", secondary);
        die();
    });
    ASSERT_EQ(journals(other.path()).size(), 1);
    // Opening the tables here meets the leftover journal. With no journal in the main directory
    // the unit counts as committed, so its changes must stay and the leftover must go.
    expectSaved();
    EXPECT_TRUE(journals(other.path()).isEmpty());
}

TEST_F(UnitOfWorkTest, TheUnitOfALiveProcessIsLeftAlone)
{
    // Two pipes keep the processes in step: the child reports that its changes are made, then
    // waits with the unit open until the parent has looked.
    int toChild[2], toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        WorkAreas areas;
        open(areas, OpenMode::Shared);
        UnitOfWork unit(areas);
        save(areas);
        char c = 'r';
        // Blocks until the parent answers. Exit status 2 means a pipe failed, 1 that the commit
        // did, 0 that all went well.
        if (::write(toParent[1], &c, 1) != 1 || ::read(toChild[0], &c, 1) != 1)
            ::_exit(2);
        ::_exit(unit.commit() ? 1 : 0);
    }
    char c = 0;
    // Returns once the child has saved, so the open below surely meets a unit in progress.
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    {
        Error e;
        auto t = Table::open(lines, OpenMode::Shared, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        EXPECT_EQ(t->recordCount(), 5u); // the unit's changes, visible as they are made
        // The journal is still there after this open, so the unit was not taken for that of a dead
        // process.
        EXPECT_EQ(journals(main.path()).size(), 1);
    }
    // Lets the child commit; waiting for its exit makes sure the commit is over before the files
    // are checked.
    ASSERT_EQ(::write(toChild[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]})
        ::close(fd);
    expectSaved();
    EXPECT_TRUE(journals(main.path()).isEmpty());
}

TEST_F(UnitOfWorkTest, ATableTakesPartInOneUnitAtATime)
{
    WorkAreas areas;
    open(areas);
    UnitOfWork first(areas);
    UnitOfWork second;
    // The table already belongs to first, which took the areas' tables when it was made. The
    // refusal leaves both units usable: second commits with nothing in it.
    EXPECT_EQ(second.join(*areas.area(1).table()).kind, Error::Kind::Invalid);
    EXPECT_FALSE(second.commit());
    EXPECT_FALSE(first.commit());
}

namespace {

// Lowest byte first: le(0x0102, 2) gives 02 01. Bits beyond the given number of bytes are dropped.
QByteArray le(quint64 v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// The checksum covers everything in b and follows it as four bytes, lowest first.
QByteArray withCrc(const QByteArray &b)
{
    return b + le(crc32(0, reinterpret_cast<const Bytef *>(b.constData()), uInt(b.size())), 4);
}

// One byte of type, four of payload length, the payload, then a checksum over all of these. An
// image of two bytes has a payload of 2 + 8 + 2 = 12 and takes 21 bytes in all.
QByteArray entry(char type, const QByteArray &payload)
{
    return withCrc(QByteArray(1, type) + le(quint64(payload.size()), 4) + payload);
}

// The id is what later images refer to; sizeBefore is the length the file is cut back to.
QByteArray fileEntry(quint16 id, qint64 sizeBefore, const QByteArray &name)
{
    return entry('F', le(id, 2) + le(quint64(sizeBefore), 8) + name);
}

// bytes is the old content to be put back at offset in the file entered under id.
QByteArray imageEntry(quint16 id, qint64 offset, const QByteArray &bytes)
{
    return entry('B', le(id, 2) + le(quint64(offset), 8) + bytes);
}

} // namespace

TEST(Journal, IsTrustedUpToItsFirstDoubtfulEntry)
{
    // 0xA1 returns in the name of the journal file written below.
    const QByteArray header = withCrc(QByteArray("TARVJNL1") + le(0xA1, 8) + le(0, 2));
    const QByteArray file = fileEntry(1, 10, "data.fpt");
    const QByteArray image = imageEntry(1, 2, "xy");
    QByteArray badCrc = image;
    // Flips one bit in the stored checksum, so the entry keeps its length and content but no
    // longer matches.
    badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 1);
    // The unit is taken to have grown data.fpt from 10 to 13 bytes. Undoing cuts it to 10 and puts
    // "xy" at offset 2: "01xy456789". After a doubtful entry the good image behind it is ignored,
    // so only the cut shows. An image at offset 9 with 2 bytes would reach 11, past the old 10.
    // All 13 bytes remain if nothing is undone.
    const struct
    {
        const char *what;
        QByteArray journal;
        QByteArray data;      // data.fpt afterwards; it was "0123456789" before the unit
        bool refused = false; // left in place, and the open says why
    } cases[] = {
            {"whole", header + file + image, "01xy456789"},
            {"a cut-off last entry", header + file + image + image.left(9), "01xy456789"},
            {"a failed CRC", header + file + badCrc + image, "0123456789"},
            {"an image beyond the old end",
             header + file + imageEntry(1, 9, "zz") + image,
             "0123456789"},
            {"an image of an unknown file",
             header + file + imageEntry(2, 0, "zz") + image,
             "0123456789"},
            {"a name outside the directory",
             header + fileEntry(2, 0, "../outside.bin") + file + image,
             "0123456789ABC",
             true},
            {"no header", QByteArray("TARVJNL1") + file + image, "0123456789ABC"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir top;
        // data is a subdirectory so that "../outside.bin" names a real file in top, whose content
        // can be checked.
        QDir(top.path()).mkdir("data");
        const QString dir = top.filePath("data");
        Error e;
        ASSERT_TRUE(Table::create(dir + "/t.dbf", {{"A", 'C', 1}}, &e));
        for (const QString &name : {dir + "/data.fpt", top.filePath("outside.bin")}) {
            QFile f(name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("0123456789ABC");
        }
        {
            // The inner block closes the file, which flushes the journal to disk before the table
            // is opened.
            QFile j(dir + "/journal-00000000000000a1.jnl");
            ASSERT_TRUE(j.open(QIODevice::WriteOnly));
            j.write(c.journal);
        }
        // Opening t.dbf, which the journal doesn't mention, is what sets off the undo in its
        // directory.
        EXPECT_EQ(!Table::open(dir + "/t.dbf", OpenMode::Shared, &e), c.refused)
                << e.reason.toStdString();
        EXPECT_EQ(readFile(dir + "/data.fpt"), c.data);
        EXPECT_EQ(readFile(top.filePath("outside.bin")), "0123456789ABC");
        // A refused journal stays; any other is removed, also the one without a valid header.
        EXPECT_EQ(journals(dir).isEmpty(), !c.refused);
    }
}
