// Whole-table checks noted on the workstation: an unchanged table is not walked again, and any
// change to its files, by the store or by another program, has it walked (and its damage found).

#include "store/table.h"
#include "store/tagcache.h"
#include "store_testutil.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace store;

namespace {

const QString Data = QStringLiteral(TARV_TEST_DATA "/conformance");
// The NOTE field of record 2 in fp_memo64.dbf.
constexpr int Note2 = 392 + 37 + 17;

class CheckMarkTest : public testing::Test
{
protected:
    QTemporaryDir work, kept;

    QString file(const char *ext) const
    {
        return work.filePath(QStringLiteral("fp_memo64.") + ext);
    }

    void SetUp() override { storetest::copyTableFiles(Data, "fp_memo64", work.path()); }

    // Waits until a later write can no longer carry the files' present times.
    void settle() const
    {
        for (const char *ext : {"dbf", "fpt"}) {
            const int fd = ::open(file(ext).toLocal8Bit().constData(), O_RDONLY);
            ASSERT_GE(fd, 0);
            const qint64 wait = tagcache::nsUntilSettled(tagcache::stampOf(fd));
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
        }
    }

    std::unique_ptr<Table> open() const
    {
        Error e;
        auto t = Table::open(file("dbf"), OpenMode::Exclusive, &e);
        EXPECT_TRUE(t) << e.reason.toStdString();
        return t;
    }

    // How many times a pass ran over the given number of opens of the table.
    int passesOver(
            int opens, const std::function<Error()> &pass = [] { return Error(); })
    {
        int runs = 0;
        for (int i = 0; i < opens; ++i) {
            auto t = open();
            if (!t)
                return -1;
            t->unlessPassed(kept.path(), "clean-up", [&] {
                 ++runs;
                 return pass();
             }).reason.isEmpty();
        }
        return runs;
    }
};

TEST_F(CheckMarkTest, AnUnchangedTableIsNotWalkedAgain)
{
    settle();
    EXPECT_EQ(passesOver(3), 1);
    // Another check of the same table is noted apart.
    auto t = open();
    int memoWalks = 0;
    t->unlessPassed(kept.path(), "another", [&] {
        ++memoWalks;
        return Error();
    });
    EXPECT_EQ(memoWalks, 1);
    // Without a folder to note it in, every pass runs.
    int unnoted = 0;
    for (int i = 0; i < 2; ++i)
        t->unlessPassed(QString(), "clean-up", [&] {
            ++unnoted;
            return Error();
        });
    EXPECT_EQ(unnoted, 2);
}

TEST_F(CheckMarkTest, APassIsNotNotedWhenItFailsOrTheFilesAreTooNew)
{
    // Just written: a later write could carry the same times.
    EXPECT_EQ(passesOver(2), 2);
    settle();
    EXPECT_EQ(passesOver(2, [] { return Error::make(Error::Kind::Damaged, "bad"); }), 2);
    EXPECT_EQ(passesOver(2), 1);
}

TEST_F(CheckMarkTest, AChangedTableIsWalkedAgainAndItsDamageFound)
{
    const QByteArray dbf = readFile(file("dbf"));
    const QByteArray fpt = readFile(file("fpt"));
    const struct
    {
        const char *what;
        std::function<void()> change;
        const char *record; // empty: the change does no harm
        const char *reason;
    } cases[] = {
            {"a value and a memo written by the store",
             [&] {
                 auto t = open();
                 ASSERT_TRUE(t);
                 ASSERT_FALSE(t->setValue(1, 0, "X"));
                 ASSERT_FALSE(t->setValue(2, 1, QString(300, u'm')));
                 ASSERT_FALSE(t->flush());
             },
             "",
             ""},
            {"a memo pointer spoiled in place",
             [&] {
                 QByteArray b = dbf;
                 b.replace(Note2, 10, "     99999");
                 writeFile(file("dbf"), b);
             },
             "record 2, field NOTE",
             "block 99999 lies beyond its end"},
            {"a memo pointer spoiled, the file's time put back",
             [&] {
                 const QByteArray name = file("dbf").toLocal8Bit();
                 struct stat was;
                 ASSERT_EQ(::stat(name.constData(), &was), 0);
                 QByteArray b = dbf;
                 b.replace(Note2, 10, "         2");
                 writeFile(file("dbf"), b);
                 const timespec times[2] = {was.st_atim, was.st_mtim};
                 ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
             },
             "record 2, field NOTE",
             "block 2 lies in its header"},
            {"a memo grown past the memo file's end",
             [&] {
                 QByteArray b = fpt;
                 const int block = dbf.mid(Note2, 10).trimmed().toInt();
                 storetest::putBe32(b, block * 64 + 4, 1000000);
                 writeFile(file("fpt"), b);
             },
             "record 2, field NOTE",
             "(1000000 bytes) runs past its end"},
            {"the memo file cut short",
             [&] { writeFile(file("fpt"), fpt.left(fpt.size() - 64)); },
             "record 7, field NOTE",
             "runs past its end"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(file("dbf"), dbf);
        writeFile(file("fpt"), fpt);
        settle();
        {
            auto t = open();
            ASSERT_TRUE(t);
            ASSERT_FALSE(t->verify(kept.path()));
        }
        c.change();
        settle();
        auto t = open();
        ASSERT_TRUE(t);
        const Error e = t->verify(kept.path());
        if (QByteArray(c.record).isEmpty()) {
            EXPECT_FALSE(e) << e.reason.toStdString();
            continue;
        }
        EXPECT_EQ(e.kind, Error::Kind::Damaged);
        EXPECT_TRUE(e.reason.contains(c.record)) << e.reason.toStdString();
        EXPECT_TRUE(e.reason.contains(c.reason)) << e.reason.toStdString();
        // A damaged table is walked at every check, never noted clean.
        EXPECT_TRUE(t->verify(kept.path()));
    }
}

} // namespace
