// Two processes on one data folder, as two workstations: units of work beside opens that look
// for left-over journals, and invoices saved at once. The other processes are race_child;
// TARV_RACE_COUNT sets the saves per process (200 unless told; 1000 for the long run).

#include "store/table.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace store;

namespace {

// The variable reads as 0 when it is unset or not a number, so those cases and a negative count
// all fall back to 200.
int raceCount()
{
    const int n = qEnvironmentVariableIntValue("TARV_RACE_COUNT");
    return n > 0 ? n : 200;
}

// Starts the children, lets them go at once and gives back what each said at the end.
QStringList race(const std::vector<QStringList> &runs)
{
    // Held by pointer because a QProcess can be neither copied nor moved. An early return destroys
    // the children already started, and QProcess kills a process that is still running when it is
    // destroyed.
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QStringList &args : runs) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(RACE_CHILD), args);
        // A child prints "ready" and then blocks on its stdin. Reading that line from each one
        // before any is let go keeps start-up time out of the race; otherwise the first child
        // could be done before the second had begun.
        if (!p->waitForStarted(10000) || !p->waitForReadyRead(10000)
            || p->readLine().trimmed() != "ready")
            return {QStringLiteral("not started")};
        children.push_back(std::move(p));
    }
    for (auto &p : children) {
        p->write("go\n");
        // No event loop runs here, so the written line would stay in QProcess's buffer without
        // this wait.
        p->waitForBytesWritten(10000);
    }
    QStringList answers;
    for (auto &p : children) {
        p->waitForFinished(600000);
        // The "ready" line is already consumed, so what is left is the "done" line. Without
        // failures the child prints "done 0 " with an empty reason, which trims to "done 0"; with
        // failures the first reason follows the count and shows up in the failed comparison.
        answers.append(QString::fromUtf8(p->readAll()).trimmed());
    }
    return answers;
}

// Returns void because the ASSERT macros need it. An Error counts as true when it holds a failure,
// hence ASSERT_FALSE on each append.
void create(const QString &path, const QList<FieldDef> &fields, int records)
{
    Error e;
    auto t = Table::create(path, fields, &e);
    ASSERT_TRUE(t) << e.reason.toStdString();
    for (int i = 0; i < records; ++i)
        ASSERT_FALSE(t->append({QStringLiteral("x"), i}));
}

TEST(RaceTest, SavesNeverFailOnTheJournalsOfAnotherProcess)
{
    QTemporaryDir dir;
    const QList<FieldDef> fields{{"NAAM", 'C', 10, 0}, {"NR", 'N', 8, 0}};
    create(dir.filePath("t.dbf"), fields, 1);
    // The opener works on a table of its own, so the two processes meet only through the journals
    // in the shared folder.
    create(dir.filePath("u.dbf"), fields, 1);
    const QString n = QString::number(raceCount());
    // An open is quicker than a save: the opener goes on for as long as the saves.
    const QString opens = QString::number(raceCount() * 20);
    struct Case
    {
        const char *what;
        std::vector<QStringList> runs;
    };
    const Case cases[] = {
            {"saves beside opens", {{"saves", dir.path(), n}, {"opens", dir.path(), opens}}},
            {"two saving", {{"saves", dir.path(), n}, {"saves", dir.path(), n}}},
    };
    // Both cases run on the same folder, so the second starts with the records the first appended.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &answer : race(c.runs))
            EXPECT_EQ(answer, "done 0");
    }
}

TEST(RaceTest, TwoWorkstationsSavingInvoicesGiveDistinctNumbersWithAllTheirLines)
{
    QTemporaryDir dir;
    {
        Error e;
        ASSERT_TRUE(Table::create(
                dir.filePath("factuur.dbf"), {{"FACTNR", 'N', 8, 0}, {"NUMMERPL", 'C', 10, 0}}, &e))
                << e.reason.toStdString();
        // The column order matters below, where FACTNR is read as field 0 and ARTIKEL as field 1.
        ASSERT_TRUE(Table::create(dir.filePath("verkoop.dbf"),
                                  {{"FACTNR", 'N', 8, 0},
                                   {"ARTIKEL", 'C', 15, 0},
                                   {"AANTAL", 'N', 8, 2},
                                   {"BESCHRIJF", 'C', 40, 0},
                                   {"ARTEUROS", 'N', 12, 2},
                                   {"ARTKORT", 'N', 6, 2},
                                   {"FACTDATUM", 'D', 8, 0},
                                   {"ARTBTW", 'N', 5, 2}},
                                  &e))
                << e.reason.toStdString();
    }
    const int n = raceCount();
    for (const QString &answer : race({{"invoices", dir.path(), QString::number(n), "a"},
                                       {"invoices", dir.path(), QString::number(n), "b"}}))
        EXPECT_EQ(answer, "done 0");

    Error e;
    auto headers = Table::open(dir.filePath("factuur.dbf"), OpenMode::Shared, &e);
    auto lines = Table::open(dir.filePath("verkoop.dbf"), OpenMode::Shared, &e);
    ASSERT_TRUE(headers && lines);
    // Invoice number to the tag of the process that saved it.
    QHash<qint64, QString> owner;
    for (quint32 r = 1; r <= headers->recordCount(); ++r) {
        if (headers->isDeleted(r))
            continue;
        const qint64 number = headers->value(r, 0).toInt();
        // A second header of a number would also overwrite the first in the hash, so the size
        // check below would fall short too.
        EXPECT_FALSE(owner.contains(number)) << "two headers of " << number;
        owner.insert(number, headers->value(r, 1).toText());
    }
    EXPECT_EQ(owner.size(), 2 * n);
    // Sets, because the lines of the two processes may be stored interleaved and their order says
    // nothing.
    QHash<qint64, QSet<QString>> linesOf;
    for (quint32 r = 1; r <= lines->recordCount(); ++r) {
        if (!lines->isDeleted(r))
            linesOf[lines->value(r, 0).toInt()].insert(lines->value(r, 1).toText());
    }
    int whole = 0;
    for (auto it = owner.cbegin(); it != owner.cend(); ++it) {
        const QString tag = it.value();
        // Number 7 of process "a" must have exactly a-1, a-2 and a-3. A lost line makes the set
        // too small, and lines of "b" under the same number make it too large; a number without
        // lines gives an empty set.
        if (linesOf.value(it.key()) == QSet<QString>{tag + "-1", tag + "-2", tag + "-3"})
            ++whole;
    }
    EXPECT_EQ(whole, 2 * n);
}

} // namespace
