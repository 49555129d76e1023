// Tables are locked against other processes: an exclusive open needs the table to itself, a
// shared one only that nobody holds it exclusively. The other process is store_lock_holder.

#include "store/workareas.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

using namespace store;

namespace {

// Another process with the table open, until release().
class Holder
{
public:
    // Returns only after the helper has printed its answer, so by then the table is open there or
    // has been refused. STORE_LOCK_HOLDER is the helper's path, set by the build.
    Holder(const QString &path, const char *mode)
    {
        m_process.start(QStringLiteral(STORE_LOCK_HOLDER),
                        {QStringLiteral("hold"), path, QLatin1String(mode)});
        m_started = m_process.waitForStarted(10000) && m_process.waitForReadyRead(10000);
        if (m_started)
            m_answer = QString::fromLatin1(m_process.readLine()).trimmed();
    }
    // A Holder made inside an expression gives up the table at the end of that statement, before
    // the next check.
    ~Holder() { release(); }
    // "open", or "error" and the kind of error.
    QString answer() const { return m_started ? m_answer : QStringLiteral("not started"); }
    bool holds() const { return answer() == QLatin1String("open"); }
    void release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The helper waits for a line on its input; closing the channel ends that wait, and it
        // exits and closes the table.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        // Collects the process after a kill; when it has already finished this returns at once.
        m_process.waitForFinished(1000);
    }

private:
    QProcess m_process;
    bool m_started = false;
    QString m_answer;
};

// The helper prints the error kind as a number, so the expected text is built from the same enum.
const QString LockedAnswer = QStringLiteral("error %1").arg(int(Error::Kind::Locked));

class LockTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString path;

    // Leaves one record in the file and closes it at the end, so that no lock of this process
    // remains when a test starts.
    void SetUp() override
    {
        path = dir.filePath("fcvar.dbf");
        Error e;
        auto t = Table::create(path, {{"NAAM", 'C', 10}, {"NR", 'N', 6}, {"NOTA", 'M'}}, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        ASSERT_FALSE(t->append({QStringLiteral("eerste"), 1}));
    }

    // Closes the table again on return, so it tests whether an open is possible without holding on
    // to it.
    Error::Kind openKind(OpenMode mode)
    {
        Error e;
        auto t = Table::open(path, mode, &e);
        return t ? Error::Kind::None : e.kind;
    }
};

} // namespace

TEST_F(LockTest, ExclusiveOpenFailsWhileAnotherProcessHasTheTable)
{
    {
        Holder other(path, "shared");
        ASSERT_TRUE(other.holds()) << other.answer().toStdString();
        EXPECT_EQ(openKind(OpenMode::Exclusive), Error::Kind::Locked);
        EXPECT_EQ(openKind(OpenMode::Shared), Error::Kind::None);
        WorkAreas areas;
        EXPECT_EQ(areas.use(1, path, OpenMode::Exclusive).kind, Error::Kind::Locked);
        other.release();
        // The refused attempt above must leave the area usable, and the lock must be free once the
        // helper has gone.
        EXPECT_FALSE(areas.use(1, path, OpenMode::Exclusive));
    }
    EXPECT_EQ(openKind(OpenMode::Exclusive), Error::Kind::None);
}

TEST_F(LockTest, SharedOpenFailsWhileAnotherProcessHoldsItExclusively)
{
    Holder other(path, "exclusive");
    ASSERT_TRUE(other.holds()) << other.answer().toStdString();
    EXPECT_EQ(openKind(OpenMode::Shared), Error::Kind::Locked);
    EXPECT_EQ(openKind(OpenMode::Exclusive), Error::Kind::Locked);
    other.release();
    EXPECT_EQ(openKind(OpenMode::Shared), Error::Kind::None);
}

TEST_F(LockTest, OtherProcessesAreRefusedWhileThisOneHoldsTheTable)
{
    Error e;
    {
        auto mine = Table::open(path, OpenMode::Exclusive, &e);
        ASSERT_TRUE(mine);
        EXPECT_EQ(Holder(path, "shared").answer(), LockedAnswer);
        EXPECT_EQ(Holder(path, "exclusive").answer(), LockedAnswer);
    }
    // The exclusive table was closed with the block above; now a shared holder keeps out exclusive
    // opens but lets in shared ones.
    auto mine = Table::open(path, OpenMode::Shared, &e);
    ASSERT_TRUE(mine);
    EXPECT_EQ(Holder(path, "exclusive").answer(), LockedAnswer);
    EXPECT_TRUE(Holder(path, "shared").holds());
}

TEST_F(LockTest, UpgradeInTheSameProcessOnlyWithoutOtherHolders)
{
    WorkAreas areas;
    ASSERT_FALSE(areas.use(1, path, OpenMode::Shared));
    ASSERT_FALSE(areas.use(2, path, OpenMode::Exclusive));
    // Both areas use the same table, so the exclusive open in area 2 raises the mode for area 1
    // too.
    EXPECT_EQ(areas[1].table()->mode(), OpenMode::Exclusive);
    EXPECT_EQ(Holder(path, "shared").answer(), LockedAnswer);
    // Closing the area that asked for exclusive use brings the table back to shared, or the helper
    // below could not open it.
    areas.close(2);
    Holder other(path, "shared");
    ASSERT_TRUE(other.holds());
    EXPECT_EQ(areas.use(3, path, OpenMode::Exclusive).kind, Error::Kind::Locked);
    // A failed upgrade must not cost area 1 its shared hold: it can still read and write.
    EXPECT_EQ(areas[1].text(u"naam"), "eerste");
    EXPECT_FALSE(areas[1].replace(u"nr", 2));
}

// Four writers, three helpers and this process, append 1000 records each at the same time. Lost,
// overwritten or mixed-up records would show in the count, the memo texts or the set of distinct
// names.
TEST_F(LockTest, AppendsFromSeveralProcessesLoseNoRecord)
{
    constexpr int PerProcess = 1000;
    std::vector<std::unique_ptr<QProcess>> appenders;
    for (const char *tag : {"a", "b", "c"}) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(STORE_LOCK_HOLDER),
                 {QStringLiteral("append"), path, QString::number(PerProcess), QLatin1String(tag)});
        ASSERT_TRUE(p->waitForStarted(10000));
        appenders.push_back(std::move(p));
    }
    // Waiting for "ready" means the helpers have the table open before any is told to go, so that
    // the appends overlap.
    for (auto &p : appenders) {
        ASSERT_TRUE(p->waitForReadyRead(10000));
        ASSERT_EQ(p->readLine().trimmed(), "ready");
    }
    Error e;
    auto mine = Table::open(path, OpenMode::Shared, &e);
    ASSERT_TRUE(mine) << e.reason.toStdString();
    // All start at once, this process too.
    for (auto &p : appenders)
        p->write("go\n");
    for (auto &p : appenders)
        p->waitForBytesWritten(10000);
    for (int i = 1; i <= PerProcess; ++i)
        ASSERT_FALSE(mine->append({QStringLiteral("d"), i, QStringLiteral("d memo %1").arg(i)}));
    for (auto &p : appenders) {
        ASSERT_TRUE(p->waitForFinished(60000));
        // The number is the helper's count of failed appends.
        EXPECT_EQ(p->readAll().trimmed(), "done 0");
    }
    // Takes in what the other processes appended before the records are counted: 1 from SetUp and
    // 4000 new ones.
    ASSERT_FALSE(mine->refresh());
    ASSERT_EQ(mine->recordCount(), quint32(1 + 4 * PerProcess));
    QSet<QString> seen;
    for (quint32 r = 2; r <= mine->recordCount(); ++r) {
        const QString tag = mine->value(r, 0).toText();
        const qint64 n = mine->value(r, 1).toInt();
        // The memo repeats the tag and number of its own record, so a memo pointing at another
        // writer's text is noticed.
        EXPECT_EQ(mine->value(r, 2).toText(), QStringLiteral("%1 memo %2").arg(tag).arg(n));
        seen.insert(tag + QString::number(n));
    }
    // Records 2 to 4001 give 4000 different pairs; a pair written twice in place of another would
    // make the set smaller.
    EXPECT_EQ(seen.size(), 4 * PerProcess);
}
