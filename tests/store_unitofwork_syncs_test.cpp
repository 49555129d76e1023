// What a unit of work costs in syncs: the before-images of the records it was told of are made
// durable together before the first change, each changed file once at the commit, the journal's
// removal once; and told or not, every byte comes back when the unit is given up or dies.

#include "testutil.h"

#include "store/fileio.h"
#include "store/table.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

using namespace store;

namespace {

// Counts file and directory syncs into one number for as long as it lives. It registers itself on
// construction and its destructor clears the observer rather than restoring an earlier one, so two
// counters must not overlap. The tests declare it before the UnitOfWork, which is therefore
// destroyed first and still counted.
struct SyncCounter final : io::Observer
{
    int syncs = 0;
    SyncCounter() { io::setObserver(this); }
    ~SyncCounter() override { io::setObserver(nullptr); }
    void writing(int, const void *, qint64, qint64) override {}
    void truncating(int, qint64) override {}
    void syncing(int) override { ++syncs; }
    void syncingDirectory(const QString &) override { ++syncs; }
};

constexpr int Docs = 20, LinesPerDoc = 5, Codes = 10;

// dir is declared before areas, so areas is destroyed first and the tables are let go before the
// directory is removed.
class UnitSyncsTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    WorkAreas areas;

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    void SetUp() override
    {
        Error e;
        auto docs = Table::create(
                path("docs.dbf"), {{"NR", 'N', 6}, {"PAID", 'L'}, {"NOTE", 'M'}}, &e);
        auto lines = Table::create(path("lines.dbf"), {{"DOC", 'N', 6}, {"TEXT", 'M'}}, &e);
        auto codes = Table::create(path("codes.dbf"), {{"CODE", 'C', 10}, {"STOCK", 'N', 8}}, &e);
        ASSERT_TRUE(docs && lines && codes) << e.reason.toStdString();
        // Append order fixes the record numbers: document d is record d, and its five lines stand
        // together in lines.dbf, 100 records in all. linesOf() and save() rely on this.
        for (int d = 1; d <= Docs; ++d) {
            ASSERT_FALSE(docs->append({d, false, QStringLiteral("note of document %1").arg(d)}));
            for (int l = 0; l < LinesPerDoc; ++l)
                ASSERT_FALSE(lines->append({d, QStringLiteral("line %1 of %2").arg(l).arg(d)}));
        }
        for (int c = 1; c <= Codes; ++c)
            ASSERT_FALSE(codes->append({QStringLiteral("ART%1").arg(c), 100}));
        // The handles that built the tables are released before the work areas open the same
        // files.
        docs.reset();
        lines.reset();
        codes.reset();
        open(areas);
    }

    QMap<QString, QByteArray> snapshot() const
    {
        // The whole content of each file, so a comparison also catches changed headers and file
        // sizes. codes.dbf has no memo field and so no .fpt to read.
        QMap<QString, QByteArray> s;
        for (const char *f : {"docs.dbf", "docs.fpt", "lines.dbf", "lines.fpt", "codes.dbf"})
            s.insert(QLatin1String(f), readFile(path(f)));
        return s;
    }

    QStringList journals() const { return QDir(dir.path()).entryList({"journal-*"}); }

    // Record numbers in lines.dbf, counted from 1. For document 7: (7 - 1) * 5 + 1 to 5 gives 31
    // to 35.
    static QList<quint32> linesOf(int doc)
    {
        QList<quint32> r;
        for (int l = 1; l <= LinesPerDoc; ++l)
            r.append(quint32((doc - 1) * LinesPerDoc + l));
        return r;
    }

    void open(WorkAreas &a) const
    {
        // save() finds the tables by these slot numbers: 1 documents, 2 lines, 3 codes.
        ASSERT_FALSE(a.use(1, path("docs.dbf"), OpenMode::Shared));
        ASSERT_FALSE(a.use(2, path("lines.dbf"), OpenMode::Shared));
        ASSERT_FALSE(a.use(3, path("codes.dbf"), OpenMode::Shared));
    }

    // An editor's save of document 7: its lines replaced by three new ones with their texts,
    // two codes' stock booked, the document marked paid and, with note, its note rewritten in
    // place. told: the unit hears of the records beforehand, but for the codes untoldCodes.
    static void save(WorkAreas &a, bool told, const QList<quint32> &untoldCodes, bool note)
    {
        WorkArea &d = a.area(1), &l = a.area(2), &c = a.area(3);
        const QList<quint32> codes = {3, 5};
        // Telling must come before the first change, so that the before-images can go to disk in
        // one go.
        if (told) {
            d.table()->willChange({7});
            l.table()->willChange(linesOf(7));
            QList<quint32> toldCodes;
            for (quint32 r : codes) {
                if (!untoldCodes.contains(r))
                    toldCodes.append(r);
            }
            c.table()->willChange(toldCodes);
        }
        for (quint32 r : linesOf(7)) {
            l.go(r);
            ASSERT_FALSE(l.deleteRecord());
        }
        // These records are new, so willChange() is not told of them even when told is set.
        for (int i = 0; i < 3; ++i) {
            ASSERT_FALSE(l.appendBlank());
            ASSERT_FALSE(l.replace(u"DOC", 7));
            ASSERT_FALSE(l.replace(u"TEXT", QStringLiteral("new line %1, a longer text").arg(i)));
        }
        for (quint32 r : codes) {
            c.go(r);
            // Booked relative to what the record holds: 100 becomes 98 on the first save, and 96
            // on the next if the first was committed.
            ASSERT_FALSE(c.replace(u"STOCK", int(c.number(u"STOCK").toInt()) - 2));
        }
        d.go(7);
        ASSERT_FALSE(d.replace(u"PAID", true));
        // Touches docs.fpt, which adds one more changed file, and so one more sync, to the commit.
        if (note) {
            ASSERT_FALSE(d.replace(u"NOTE", QStringLiteral("paid")));
        }
    }
};

} // namespace

TEST_F(UnitSyncsTest, AUnitSyncsAFixedNumberOfTimes)
{
    // The journal made with its images (its data and its name), one sync per changed file,
    // the journal's removal.
    constexpr int Fixed = 3;
    // syncs is the exact total expected: 3 + 4 = 7 for the plain save, 3 + 5 = 8 with the memo
    // file, and 7 + 1 = 8 when code record 5 was not announced.
    struct Case
    {
        const char *what;
        bool told;
        QList<quint32> untold;
        bool note;
        int syncs;
    } cases[] = {
            // docs.dbf, lines.dbf and .fpt, codes.dbf: 4 and one per table
            {"the editor's save, every record told", true, {}, false, Fixed + 4},
            {"a memo rewritten in place", true, {}, true, Fixed + 5},
            {"one record untold costs one sync more", true, {5}, false, Fixed + 4 + 1},
    };
    // Each case commits to the same tables, so later ones delete lines that are already deleted
    // and append after the earlier additions. The number of syncs must not depend on that.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SyncCounter counter;
        UnitOfWork unit(areas);
        save(areas, c.told, c.untold, c.note);
        // A failed ASSERT inside save() returns from save() alone, so the test has to stop itself
        // here.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(unit.commit());
        EXPECT_EQ(counter.syncs, c.syncs);
        EXPECT_TRUE(journals().isEmpty());
    }
}

TEST_F(UnitSyncsTest, AppendsAloneKeepOnlyTheHeads)
{
    // No willChange() here: an appended record has no earlier content to keep, so the twenty
    // rounds add no syncs of their own.
    SyncCounter counter;
    UnitOfWork unit(areas);
    WorkArea &l = areas.area(2);
    for (int i = 0; i < 20; ++i) {
        ASSERT_FALSE(l.appendBlank());
        ASSERT_FALSE(l.replace(u"DOC", 99));
        ASSERT_FALSE(l.replace(u"TEXT", QStringLiteral("appended %1").arg(i)));
    }
    ASSERT_FALSE(unit.commit());
    EXPECT_EQ(counter.syncs, 3 + 2); // lines.dbf and lines.fpt
}

TEST_F(UnitSyncsTest, AUnitThatChangesNothingSyncsNothing)
{
    SyncCounter counter;
    {
        UnitOfWork unit(areas);
        // Announcing records is not yet a change. The journal must not exist after this call,
        // before any record is written.
        areas.area(1).table()->willChange({1, 2, 3});
        EXPECT_TRUE(journals().isEmpty());
        ASSERT_FALSE(unit.commit());
    }
    // Checked after the block, so that the unit's destructor is counted too.
    EXPECT_EQ(counter.syncs, 0);
    EXPECT_TRUE(journals().isEmpty());
}

TEST_F(UnitSyncsTest, EveryByteComesBackToldOrNot)
{
    struct Case
    {
        const char *what;
        bool told;
        QList<quint32> untold;
        bool dies;
    } cases[] = {
            {"given up, told", true, {}, false},
            {"given up, partly told", true, {5}, false},
            {"given up, untold", false, {}, false},
            {"died, told", true, {}, true},
            {"died, partly told", true, {3}, true},
    };
    // Taken once for all cases: each must end on exactly these bytes, which is also the state the
    // next one starts from.
    const auto before = snapshot();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.dies) {
            UnitOfWork unit(areas);
            save(areas, c.told, c.untold, true);
            ASSERT_FALSE(HasFatalFailure());
            // Shows that save() really changed the files; without it the comparison at the end
            // could pass on a unit that wrote nothing.
            EXPECT_NE(snapshot(), before);
            ASSERT_FALSE(unit.rollBack());
            // Reads through the table that stayed open, which must show the old memo and not the
            // text the unit wrote.
            EXPECT_EQ(areas.area(1).table()->value(7, 2).toText(), "note of document 7");
        } else {
            // A forked child inherits open descriptors, so the parent closes its tables first and
            // the child opens its own.
            areas.closeAll();
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                // Dies with the unit open: no unwinding, as a crash.
                WorkAreas child;
                open(child);
                UnitOfWork unit(child);
                save(child, c.told, c.untold, true);
                ::_exit(HasFatalFailure() ? 1 : 0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            // Failures recorded in the child stay in the child's memory; the exit status is how
            // they reach this process.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(journals().size(), 1);
            EXPECT_NE(snapshot(), before);
            Error e;
            // Opening one of the three tables is enough to undo the whole unit. The table is a
            // temporary and is closed again at the end of the statement.
            ASSERT_TRUE(Table::open(path("codes.dbf"), OpenMode::Shared, &e))
                    << e.reason.toStdString();
            // The areas are opened again only after the undo, ready for the next case.
            open(areas);
        }
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(journals().isEmpty());
    }
}
