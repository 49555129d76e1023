// Power-cut safety: a workload of plain appends and replaces, units of work over two tables in
// two directories and packs runs while the file layer's writes are recorded. At every write
// and sync the power goes, in thought: what is not yet durable is dropped, all of it or a
// random prefix of each file's changes. Each such disk must open with every table sound, show
// every user action that had returned and the one under way either wholly or not at all.

#include "powercut_recorder.h"

#include "store/table.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <random>

using namespace store;

namespace {

struct Doc
{
    int nr = 0, version = 0, total = 0;
    QString note;
    bool operator==(const Doc &) const = default;
};
struct Line
{
    int doc = 0, version = 0, amount = 0;
    bool operator==(const Line &) const = default;
};
// What the tables hold for the user: the documents, and the live lines in record order.
struct Model
{
    QList<Doc> docs;
    QList<Line> lines;
    bool operator==(const Model &) const = default;
};

std::string describe(const Model &m)
{
    QString s;
    for (const Doc &d : m.docs)
        s += QStringLiteral("doc %1 v%2 total %3 note %4\n")
                     .arg(d.nr)
                     .arg(d.version)
                     .arg(d.total)
                     .arg(d.note.left(24));
    for (const Line &l : m.lines)
        s += QStringLiteral("line %1 v%2 %3\n").arg(l.doc).arg(l.version).arg(l.amount);
    return s.toStdString();
}

// Long enough to take memo blocks of their own, different for every version.
QString noteOf(int doc, int version)
{
    return QStringLiteral("doc %1 v%2 ")
            .arg(doc)
            .arg(version)
            .repeated(1 + (doc + version * 7) % 30)
            .trimmed();
}

const TableDef DocsDef = {QStringLiteral("docs"),
                          {{"NR", 'N', 4}, {"VERSION", 'N', 10}, {"TOTAL", 'N', 12}, {"NOTE", 'M'}},
                          {{"nr", {{"NR"}}}}};
const QList<FieldDef> LineFields = {{"DOC", 'N', 4}, {"VERSION", 'N', 10}, {"AMOUNT", 'N', 8}};

int number(const WorkArea &a, const char *field)
{
    return int(a.number(QString::fromLatin1(field)).toInt());
}

// One cut to check: the disk it left and the user actions that had returned before it.
struct Cut
{
    PowerCutRecorder::Disk disk;
    int returned = 0;
    PowerCutRecorder::Kept kept;
};

class PowerCutTest : public testing::Test
{
protected:
    // In memory where there is a tmpfs: the syncs the checks make cost nothing there, and the
    // test needs no real durability.
    static QString tempTemplate()
    {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return (shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath())
               + QStringLiteral("/powercut-XXXXXX");
    }
    QTemporaryDir docsDir{tempTemplate()}, linesDir{tempTemplate()};
    QStringList directories;
    WorkAreas areas;
    std::mt19937 random{20261229};
    QList<Model> models{Model{}}; // models[i]: after i user actions
    int returned = 0;
    int appends = 0, replaces = 0, units = 0, givenUp = 0, packs = 0;

    void SetUp() override
    {
        ASSERT_TRUE(docsDir.isValid() && linesDir.isValid());
        directories = {docsDir.path(), linesDir.path()};
        Error e;
        ASSERT_TRUE(Table::create(docsDir.filePath("docs.dbf"), DocsDef.fields, &e))
                << e.reason.toStdString();
        ASSERT_TRUE(Table::create(linesDir.filePath("lines.dbf"), LineFields, &e))
                << e.reason.toStdString();
        openTables(areas);
    }

    void openTables(WorkAreas &a)
    {
        a.define(DocsDef);
        ASSERT_FALSE(a.use(1, docsDir.filePath("docs.dbf"), OpenMode::Exclusive));
        ASSERT_FALSE(a.use(2, linesDir.filePath("lines.dbf"), OpenMode::Exclusive));
        ASSERT_FALSE(a.area(1).setOrder("nr"));
    }

    // The next user action; models gets what it leaves before it starts.
    void act()
    {
        Model next = models.last();
        WorkArea &docs = areas.area(1), &lines = areas.area(2);
        const int op = int(random() % 100);
        if (op < 25 || next.docs.isEmpty()) {
            const int nr = int(next.docs.size()) + 1;
            next.docs.append({nr, 0, 0, noteOf(nr, 0)});
            models.append(next);
            ASSERT_FALSE(docs.table()->append({nr, 0, 0, noteOf(nr, 0)}));
            ASSERT_FALSE(docs.table()->flush());
            ++appends;
        } else if (op < 40) {
            Doc &d = next.docs[random() % next.docs.size()];
            d.note = noteOf(d.nr, 1000 + int(random() % 1000));
            models.append(next);
            ASSERT_TRUE(docs.seek(d.nr));
            ASSERT_FALSE(docs.replace(u"NOTE", d.note));
            ASSERT_FALSE(docs.table()->flush());
            ++replaces;
        } else if (op < 92) {
            const bool giveUp = random() % 8 == 0;
            Doc &d = next.docs[random() % next.docs.size()];
            ++d.version;
            d.note = noteOf(d.nr, d.version);
            d.total = 0;
            next.lines.removeIf([&](const Line &l) { return l.doc == d.nr; });
            const int count = 1 + int(random() % 3);
            QList<Line> added;
            for (int i = 0; i < count; ++i) {
                added.append({d.nr, d.version, int(random() % 100000)});
                d.total += added.last().amount;
            }
            next.lines += added;
            models.append(giveUp ? models.last() : next);
            UnitOfWork unit(areas);
            QList<quint32> old;
            for (lines.goTop(); !lines.eof(); lines.skip()) {
                if (!lines.isDeleted() && number(lines, "DOC") == d.nr)
                    old.append(lines.recno());
            }
            // Every other unit tells what it changes beforehand, as the editor's save does.
            if ((units + givenUp) % 2 == 0) {
                lines.table()->willChange(old);
                ASSERT_TRUE(docs.seek(d.nr));
                docs.table()->willChange({docs.recno()});
            }
            for (quint32 r : old) {
                lines.go(r);
                ASSERT_FALSE(lines.deleteRecord());
            }
            for (const Line &l : added)
                ASSERT_FALSE(lines.table()->append({l.doc, l.version, l.amount}));
            ASSERT_TRUE(docs.seek(d.nr));
            ASSERT_FALSE(docs.replace(u"VERSION", d.version));
            ASSERT_FALSE(docs.replace(u"TOTAL", d.total));
            ASSERT_FALSE(docs.replace(u"NOTE", d.note));
            if (giveUp) {
                ASSERT_FALSE(unit.rollBack());
                ++givenUp;
            } else {
                ASSERT_FALSE(unit.commit());
                ++units;
            }
        } else {
            models.append(next);
            // Of the documents too: their memo file is rewritten beside the table, so that a
            // cut that leaves one renamed without the other shows.
            ASSERT_FALSE((packs % 2 ? docs : lines).pack());
            ++packs;
        }
        ++returned;
    }

    // What the tables there hold, after the checks every disk must pass.
    Model read(const char *when)
    {
        SCOPED_TRACE(when);
        WorkAreas a;
        a.setHideDeleted(true);
        openTables(a);
        Model m;
        if (testing::Test::HasFatalFailure())
            return m;
        const QStringList left = QDir(directories[0]).entryList({"journal-*"})
                                 + QDir(directories[1]).entryList({"journal-*"});
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        for (int slot : {1, 2}) {
            Table &t = *a.area(slot).table();
            EXPECT_TRUE(t.openWarnings().isEmpty()) << t.openWarnings().join(' ').toStdString();
            const Error v = t.verify();
            EXPECT_FALSE(v) << v.reason.toStdString();
        }
        WorkArea &docs = a.area(1), &lines = a.area(2);
        for (docs.goTop(); !docs.eof(); docs.skip())
            m.docs.append({number(docs, "NR"),
                           number(docs, "VERSION"),
                           number(docs, "TOTAL"),
                           docs.text(u"NOTE")});
        // The tag finds every document where it is.
        for (const Doc &d : std::as_const(m.docs)) {
            EXPECT_TRUE(docs.seek(d.nr, WorkArea::SeekMode::Exact)) << d.nr;
            EXPECT_EQ(number(docs, "NR"), d.nr);
        }
        for (lines.goTop(); !lines.eof(); lines.skip())
            m.lines.append(
                    {number(lines, "DOC"), number(lines, "VERSION"), number(lines, "AMOUNT")});
        return m;
    }
};

} // namespace

TEST_F(PowerCutTest, EveryCutLeavesSoundTablesWithEveryReturnedActionAndNoHalfUnit)
{
    QElapsedTimer clock;
    clock.start();
    QList<Cut> cuts;
    std::mt19937 cutRandom(77);
    {
        PowerCutRecorder recorder(directories);
        recorder.atCutPoint = [&] {
            using Kept = PowerCutRecorder::Kept;
            for (Kept kept : {Kept::Nothing, Kept::RandomPrefix})
                cuts.append({recorder.cut(kept, cutRandom), returned, kept});
        };
        for (int i = 0; i < 60 && !HasFatalFailure(); ++i)
            act();
        recorder.atCutPoint = {};
        cuts.append({recorder.cut(PowerCutRecorder::Kept::Nothing, cutRandom),
                     returned,
                     PowerCutRecorder::Kept::Nothing});
        ASSERT_FALSE(HasFatalFailure());
    }
    areas.closeAll();
    const double workload = clock.elapsed() / 1000.0;

    int withoutAction = 0;
    for (qsizetype i = 0; i < cuts.size(); ++i) {
        const Cut &c = cuts[i];
        SCOPED_TRACE(testing::Message() << "cut " << i << " after " << c.returned
                                        << " actions, keeping " << int(c.kept));
        PowerCutRecorder::restore(c.disk, directories);
        const Model got = read("the cut");
        ASSERT_FALSE(HasFailure());
        const Model &before = models[c.returned];
        if (got == before) {
            withoutAction += c.returned + 1 < models.size() && models[c.returned + 1] != before;
            continue;
        }
        ASSERT_LT(c.returned + 1, models.size()) << describe(got);
        ASSERT_EQ(describe(got), describe(models[c.returned + 1]))
                << "neither what had returned nor the action under way";
    }
    RecordProperty("cuts", int(cuts.size()));
    EXPECT_GT(units, 0);
    EXPECT_GT(givenUp, 0);
    EXPECT_GT(packs, 0);
    std::printf("%d cuts over %d user actions (%d appends, %d replaces, %d units committed, %d "
                "given up, %d packs); %d cuts without the action under way; workload %.1f s, "
                "in all %.1f s\n",
                int(cuts.size()),
                returned,
                appends,
                replaces,
                units,
                givenUp,
                packs,
                withoutAction,
                workload,
                clock.elapsed() / 1000.0);
}
