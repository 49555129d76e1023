// Crash safety: a child that appends, replaces, packs and saves documents in units of work is
// killed with SIGKILL at random moments, many times. After each kill every table opens
// undamaged, every append that had returned is there, and every unit of work is there wholly
// or not at all.

#include "store_crash_child.h"

#include "store/storelog.h"
#include "store/table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace store;
using namespace crashcase;

namespace {

// What one child said before its end. runAndKill fills it from the pipe, and the test's loop
// merges it into the sets that verify checks against. ready stays false when the kill came before
// the "R" line.
struct Reports
{
    bool ready = false;
    QString failure;
    QList<quint32> appends;
    QMap<int, int> committed; // document -> last committed version
    int units = 0, packs = 0;
};

// Starts the child, kills it delayMs after it has opened its tables (or after its start when
// early) and reads what it reported.
void runAndKill(const QString &primary,
                const QString &secondary,
                unsigned seed,
                int delayMs,
                bool early,
                Reports *out)
{
    int fds[2];
    // Both ends close at the exec, and only the copy that dup2 puts on standard output stays open
    // in the child. With the parent's write end closed too, the child's death ends the stream.
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    // Built before the fork, so that the child's branch has little to do but redirect its output
    // and exec.
    const QByteArray a = primary.toLocal8Bit(), b = secondary.toLocal8Bit(),
                     s = QByteArray::number(seed);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::execl(STORE_CRASH_CHILD,
                STORE_CRASH_CHILD,
                a.constData(),
                b.constData(),
                s.constData(),
                static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    QByteArray said;
    char buf[4096];
    if (!early) {
        // Its first line says that it is ready; a child that stops before says nothing more.
        while (!said.contains('\n')) {
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0)
                break;
            said.append(buf, n);
        }
    }
    // Nothing is read during the wait. The reports stay in the pipe and outlive the child, so they
    // can be drained after it has been reaped.
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        said.append(buf, n);
    ::close(fds[0]);
    // The last line may be cut off by the kill: only whole lines count.
    const QList<QByteArray> lines = said.left(said.lastIndexOf('\n') + 1).split('\n');
    // If the child said "A 7", "U 2 5" and a cut-off "A 1", this sees append 7 and document 2 at
    // version 5. The empty piece after the last line break matches no letter.
    for (const QByteArray &line : lines) {
        const QList<QByteArray> w = line.split(' ');
        if (w[0] == "R")
            out->ready = true;
        else if (w[0] == "A" && w.size() == 2)
            out->appends.append(w[1].toUInt());
        else if (w[0] == "U" && w.size() == 3) {
            // A later commit of the same document replaces the earlier one, so the newest version
            // remains.
            out->committed[w[1].toInt()] = w[2].toInt();
            ++out->units;
        } else if (w[0] == "P")
            ++out->packs;
        else if (w[0] == "E")
            out->failure = QString::fromUtf8(line);
    }
    // Death by SIGKILL is the expected end. A child that stops by itself, with 3 after an "E" line
    // or 127 when the exec failed, fails the round.
    if (WIFEXITED(status))
        out->failure += QStringLiteral(" child exited with %1").arg(WEXITSTATUS(status));
    else if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL)
        out->failure += QStringLiteral(" child died of signal %1").arg(WTERMSIG(status));
}

// Opening also undoes a unit of work the kill left unfinished, which logSink gets to hear. The
// table must then open without warnings and pass its own check; null comes back only when it
// didn't open.
std::unique_ptr<Table> openSound(const QString &path, const LogSink &logSink)
{
    Error e;
    auto t = Table::open(path, OpenMode::Exclusive, &e, logSink);
    EXPECT_TRUE(t) << path.toStdString() << ": " << e.reason.toStdString();
    if (!t)
        return t;
    EXPECT_TRUE(t->openWarnings().isEmpty()) << t->openWarnings().join(' ').toStdString();
    const Error v = t->verify();
    EXPECT_FALSE(v) << v.reason.toStdString();
    return t;
}

int number(const Table &t, quint32 recno, int field)
{
    return int(t.value(recno, field).toDecimal().toInt());
}

class CrashTest : public testing::Test
{
protected:
    QTemporaryDir primaryDir, secondaryDir;
    QString primary, secondary;
    LogSink logSink; // of the tables the test opens

    void SetUp() override
    {
        primary = primaryDir.path();
        secondary = secondaryDir.path();
        Error e;
        // The column order matters: the child and verify address fields by position from 0, while
        // records count from 1.
        auto log = Table::create(
                primary + "/log.dbf", {{"SEQ", 'N', 10}, {"TEXT", 'C', 30}, {"NOTE", 'M'}}, &e);
        auto docs = Table::create(primary + "/docs.dbf",
                                  {{"NR", 'N', 4},
                                   {"VERSION", 'N', 10},
                                   {"NLINES", 'N', 4},
                                   {"TOTAL", 'N', 12},
                                   {"NOTE", 'M'}},
                                  &e);
        auto lines = Table::create(
                primary + "/lines.dbf",
                {{"DOC", 'N', 4}, {"VERSION", 'N', 10}, {"AMOUNT", 'N', 8}, {"MEMO", 'M'}},
                &e);
        auto stock = Table::create(
                primary + "/stock.dbf", {{"NAME", 'C', 10}, {"QTY", 'N', 10}}, &e);
        auto pay = Table::create(secondary + "/pay.dbf",
                                 {{"DOC", 'N', 4}, {"VERSION", 'N', 10}, {"PAID", 'N', 12}},
                                 &e);
        ASSERT_TRUE(log && docs && lines && stock && pay) << e.reason.toStdString();
        // Document d is record d of both docs and pay, which the child relies on. Version 0
        // without lines already satisfies verify, so a kill before the first commit checks out
        // too.
        for (int d = 1; d <= Documents; ++d) {
            ASSERT_FALSE(docs->append({d, 0, 0, 0, docMemo(d, 0)}));
            ASSERT_FALSE(pay->append({d, 0, 0}));
        }
        ASSERT_FALSE(stock->append({QStringLiteral("LINES"), 0}));
    }

    // Every table sound and consistent; appends that returned are there; each document's
    // unit wholly there, at least as new as the last committed one.
    void verify(const QSet<quint32> &appends, const QMap<int, int> &committed)
    {
        auto log = openSound(primary + "/log.dbf", logSink);
        auto docs = openSound(primary + "/docs.dbf", logSink);
        auto lines = openSound(primary + "/lines.dbf", logSink);
        auto stock = openSound(primary + "/stock.dbf", logSink);
        auto pay = openSound(secondary + "/pay.dbf", logSink);
        ASSERT_TRUE(log && docs && lines && stock && pay);
        // Looked for only after all five opens, which have undone what was unfinished. Both
        // directories count, as a unit also spans pay in the secondary one.
        const QStringList left = QDir(primary).entryList({"journal-*"})
                                 + QDir(secondary).entryList({"journal-*"});
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();

        for (quint32 r = 1; r <= log->recordCount(); ++r) {
            // The child numbers an append by the record count plus one, so number and position
            // must agree.
            ASSERT_EQ(number(*log, r, 0), int(r));
            const QStringList text = log->value(r, 1).toText().split(u':');
            ASSERT_EQ(text.size(), 2) << r;
            // The version in the text isn't compared with the memo's: the child replaces the two
            // in separate calls, and a kill may fall between them.
            EXPECT_EQ(text[0].toUInt(), r);
            const QString memo = log->value(r, 2).toText();
            // From "12/3 12/3 " this takes the 3, and the memo is then rebuilt whole from record
            // 12 and version 3: "12/3 " repeated 1 + (84 + 39) % 60 = 4 times. A torn memo
            // differs.
            const int version = memo.section(u'/', 1).section(u' ', 0, 0).toInt();
            EXPECT_EQ(memo.toStdString(), logMemo(r, version).toStdString()) << "record " << r;
        }
        for (quint32 seq : appends)
            EXPECT_LE(seq, log->recordCount()) << "a returned append is missing";

        // Kept in record order, which is the order of appending, so the position in the list is
        // the line number that lineMemo needs.
        QMap<int, QList<quint32>> live;
        for (quint32 r = 1; r <= lines->recordCount(); ++r) {
            if (!lines->isDeleted(r))
                live[number(*lines, r, 0)].append(r);
        }
        int liveLines = 0;
        for (int d = 1; d <= Documents; ++d) {
            SCOPED_TRACE(d);
            const int version = number(*docs, d, 1);
            // It may be newer than reported, as the kill can fall between the commit and its "U"
            // line.
            EXPECT_GE(version, committed.value(d, 0));
            EXPECT_EQ(docs->value(d, 4).toText().toStdString(), docMemo(d, version).toStdString());
            ASSERT_EQ(live[d].size(), number(*docs, d, 2));
            int total = 0, i = 0;
            // Version and total must agree across lines, docs and pay; a unit applied in part
            // breaks at least one of these.
            for (quint32 r : live[d]) {
                EXPECT_EQ(number(*lines, r, 1), version);
                EXPECT_EQ(lines->value(r, 3).toText().toStdString(),
                          lineMemo(d, version, i++).toStdString());
                total += number(*lines, r, 2);
            }
            EXPECT_EQ(number(*docs, d, 3), total);
            EXPECT_EQ(number(*pay, d, 1), version);
            EXPECT_EQ(number(*pay, d, 2), total);
            liveLines += live[d].size();
        }
        // Each save books its new line count less the old one, so going from 3 lines to 1 books -2
        // and the stock equals the live lines of all documents.
        EXPECT_EQ(number(*stock, 1, 1), liveLines);
    }
};

} // namespace

TEST_F(CrashTest, EveryKillLeavesSoundTablesAndWholeUnits)
{
    int recoveries = 0;
    logSink = [&](const QString &line) {
        if (line.contains("undid a unit of work"))
            ++recoveries;
    };
    // The fixed seed repeats the choices, but where a kill lands still depends on timing.
    std::mt19937 random(1234567);
    QSet<quint32> appends;
    QMap<int, int> committed;
    int kills = 0, checks = 0, beforeReady = 0, units = 0, packs = 0;
    QElapsedTimer clock;
    clock.start();
    // The rounds share the same directories, so each child starts from what the last kill left.
    while (clock.elapsed() < 25000 && kills < 400) {
        Reports r;
        // One kill in five comes while the child opens its tables and undoes what the last
        // one left; the others while it works.
        const bool early = random() % 5 == 0;
        runAndKill(primary, secondary, random(), int(random() % (early ? 40 : 100)), early, &r);
        ASSERT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
        ++kills;
        beforeReady += r.ready ? 0 : 1;
        units += r.units;
        packs += r.packs;
        for (quint32 seq : r.appends)
            appends.insert(seq);
        // Versions carry on from the tables, so a later round's commit is the newer one.
        for (auto it = r.committed.cbegin(); it != r.committed.cend(); ++it)
            committed[it.key()] = it.value();
        // Now and then the next child, not the test, finds what the kill left.
        if (random() % 4 == 0)
            continue;
        ++checks;
        verify(appends, committed);
        // A failed assertion inside verify only leaves verify, so the loop has to be stopped here.
        if (HasFatalFailure() || HasNonfatalFailure())
            break;
    }
    // The last rounds may have skipped their check.
    verify(appends, committed);
    // The sink refers to a local variable, and the fixture that holds it outlives this function.
    logSink = {};
    // Without enough kills, commits and packs the checks above would prove little.
    EXPECT_GE(kills, 50);
    EXPECT_GT(units, 0);
    EXPECT_GT(packs, 0);
    RecordProperty("kills", kills);
    std::printf("%d kills (%d before the tables were open), %d checks, %d appends, %d units "
                "committed, %d packs, %d unfinished units undone by the test's opens, %.1f s\n",
                kills,
                beforeReady,
                checks,
                int(appends.size()),
                units,
                packs,
                recoveries,
                clock.elapsed() / 1000.0);
}
