/*
 * Exercises the work areas: numbered slots that each hold a position, a filter and an alias over a
 * table found by name along a search path. Each test makes small tables in a temporary directory,
 * opens them with use() and then checks where moving, locating and changing records leaves the
 * slot. Records are numbered from 1, and NR equals the record number, so an expected list of
 * numbers shows directly which records were visible. The later tests cover what slots share: the
 * table itself, its lock and the search path.
 */
#include "store/workareas.h"
#include "store_testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace store;

namespace {

class WorkAreasTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    WorkAreas areas;

    // Lets the tests open tables by bare name.
    void SetUp() override { areas.setSearchPath({dir.path()}); }

    // Records 1..n with NR = their number; the listed ones deleted.
    void makeTable(const QString &file, int n, std::initializer_list<int> deleted)
    {
        Error e;
        auto t = Table::create(dir.filePath(file), {{"NR", 'N', 4}, {"NAAM", 'C', 10}}, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        for (int i = 1; i <= n; ++i)
            ASSERT_FALSE(t->append({i, QStringLiteral("naam %1").arg(i)}));
        // deleted holds record numbers, which must lie within 1..n. The table closes on return, so
        // use() opens it afresh.
        for (int r : deleted)
            ASSERT_FALSE(t->setDeleted(quint32(r), true));
    }

    // The record numbers a walk from the top meets.
    std::vector<quint32> walk(WorkArea &a)
    {
        // Moves the slot: afterwards it stands at the end of the file. With no visible record
        // goTop() is already at the end and the list is empty.
        std::vector<quint32> seen;
        for (a.goTop(); !a.eof(); a.skip())
            seen.push_back(a.recno());
        return seen;
    }
    std::vector<quint32> walkBack(WorkArea &a)
    {
        // Stops on bof(), which skip(-1) sets when no visible record comes before; the position
        // itself then stays on the first one.
        std::vector<quint32> seen;
        for (a.goBottom(); !a.bof(); a.skip(-1))
            seen.push_back(a.recno());
        return seen;
    }
};

using Recnos = std::vector<quint32>;

} // namespace

TEST_F(WorkAreasTest, HiddenDeletedRecordsArePassedOver)
{
    // With 1, 3 and 6 deleted, both ends and the middle have a gap, so each direction has to pass
    // over a hidden record.
    makeTable("regels.dbf", 6, {1, 3, 6});
    ASSERT_FALSE(areas.use(1, "regels"));
    WorkArea &a = areas[1];

    EXPECT_EQ(walk(a), (Recnos{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(a.count(), 6u);

    // Takes effect on a slot that is already open.
    areas.setHideDeleted(true);
    EXPECT_EQ(walk(a), (Recnos{2, 4, 5}));
    EXPECT_EQ(walkBack(a), (Recnos{5, 4, 2}));
    EXPECT_EQ(a.count(), 3u);

    a.goTop();
    EXPECT_EQ(a.recno(), 2u);
    EXPECT_FALSE(a.bof());
    a.skip(-1); // before the first visible record: bof, and it stays there
    EXPECT_TRUE(a.bof());
    EXPECT_FALSE(a.eof());
    EXPECT_EQ(a.recno(), 2u);
    EXPECT_EQ(a.number(u"nr"), Decimal(2));

    a.goBottom();
    EXPECT_EQ(a.recno(), 5u);
    a.skip();
    EXPECT_TRUE(a.eof());
    // The end position counts all 6 records, hidden ones included, although the last visible one
    // is 5.
    EXPECT_EQ(a.recno(), 7u); // count + 1
    // At the end there is no record: reading gives empty or zero values, while writing is refused.
    EXPECT_TRUE(a.value(u"naam").toText().isEmpty());
    EXPECT_TRUE(a.value(u"nr").toDecimal().isZero());
    EXPECT_EQ(a.replace(u"nr", 9).kind, Error::Kind::Invalid);
    // Back from the end to the last visible record, passing over the deleted 6.
    a.skip(-1);
    EXPECT_EQ(a.recno(), 5u);
    // From 5 there is no visible record left, so a step of two stops at the end.
    a.skip(2);
    EXPECT_TRUE(a.eof());

    // Locate only finds visible records.
    EXPECT_FALSE(a.locate([](const WorkArea &w) { return w.number(u"nr") == Decimal(3); }));
    EXPECT_TRUE(a.eof());
    EXPECT_TRUE(a.locate([](const WorkArea &w) { return w.number(u"nr") > Decimal(1); }));
    EXPECT_EQ(a.recno(), 2u);
    // Goes on behind the current record with the same condition: 2, then 4, then 5, then the end.
    EXPECT_TRUE(a.continueLocate());
    EXPECT_EQ(a.recno(), 4u);
    EXPECT_TRUE(a.continueLocate());
    EXPECT_EQ(a.recno(), 5u);
    EXPECT_FALSE(a.continueLocate());
    EXPECT_TRUE(a.eof());

    // Recall brings record 3 back; deleting 4 hides it, the position stays.
    a.go(3);
    // go() reaches a deleted record even while these are hidden, which is what makes recall
    // possible.
    EXPECT_TRUE(a.isDeleted());
    ASSERT_FALSE(a.recall());
    a.go(4);
    ASSERT_FALSE(a.deleteRecord());
    EXPECT_EQ(a.recno(), 4u);
    // One record came back and one went, so the list differs while the count is still 3.
    EXPECT_EQ(walk(a), (Recnos{2, 3, 5}));
    EXPECT_EQ(a.count(), 3u);
}

TEST_F(WorkAreasTest, FiltersCombineWithTheDeletedSetting)
{
    makeTable("regels.dbf", 8, {2});
    ASSERT_FALSE(areas.use(3, "regels"));
    // area() without a number means the selected slot, here 3.
    areas.select(3);
    WorkArea &a = areas.area();
    a.setFilter([](const WorkArea &w) { return w.number(u"nr").toInt() % 2 == 0; });
    EXPECT_EQ(walk(a), (Recnos{2, 4, 6, 8}));
    areas.setHideDeleted(true);
    EXPECT_EQ(walk(a), (Recnos{4, 6, 8}));
    EXPECT_EQ(walkBack(a), (Recnos{8, 6, 4}));
    EXPECT_EQ(a.count(), 3u);
    a.go(5); // go ignores the filter
    EXPECT_EQ(a.recno(), 5u);
    // From record 5, which the filter rejects, skipping goes to the next one it accepts.
    a.skip();
    EXPECT_EQ(a.recno(), 6u);
    // The search starts from the top, not from 6: record 4 is not above 4, 5 is odd, so 6 is the
    // first match.
    EXPECT_TRUE(a.locate([](const WorkArea &w) { return w.number(u"nr") > Decimal(4); }));
    EXPECT_EQ(a.recno(), 6u);
    a.clearFilter();
    // Without the filter the deleted record 2 is still hidden: 8 - 1 = 7.
    EXPECT_EQ(a.count(), 7u);
    a.setFilter([](const WorkArea &) { return false; });
    a.goTop();
    // When nothing is visible, both end flags are set at once, as with an empty table.
    EXPECT_TRUE(a.eof());
    EXPECT_TRUE(a.bof());
    EXPECT_EQ(a.count(), 0u);
}

TEST_F(WorkAreasTest, EmptyTablesAndClosedSlotsAreSafe)
{
    makeTable("leeg.dbf", 0, {});
    ASSERT_FALSE(areas.use(1, "leeg"));
    WorkArea &a = areas[1];
    EXPECT_TRUE(a.eof());
    EXPECT_TRUE(a.bof());
    // The end position is count + 1, here 0 + 1.
    EXPECT_EQ(a.recno(), 1u);
    a.skip();
    a.skip(-1);
    a.goBottom();
    EXPECT_TRUE(a.eof());
    EXPECT_EQ(a.count(), 0u);
    // Makes record 1 and moves to it, so the slot leaves the end position and can be written.
    ASSERT_FALSE(a.appendBlank());
    EXPECT_EQ(a.recno(), 1u);
    EXPECT_FALSE(a.eof());
    ASSERT_FALSE(a.replace(u"NAAM", QStringLiteral("Peeters")));
    EXPECT_EQ(a.text(u"naam"), "Peeters");
    // An unknown field name is an error when writing, but reads as a null value.
    EXPECT_EQ(a.replace(u"bestaatniet", 1).kind, Error::Kind::Invalid);
    EXPECT_TRUE(a.value(u"bestaatniet").isNull());

    // A slot without a table can be asked and moved without harm: it is at its end and counts
    // nothing, and a change returns an error.
    WorkArea &closed = areas[5];
    EXPECT_FALSE(closed.isOpen());
    EXPECT_TRUE(closed.eof());
    closed.goTop();
    closed.skip();
    EXPECT_EQ(closed.count(), 0u);
    EXPECT_EQ(closed.appendBlank().kind, Error::Kind::Invalid);
    // 99 is not a usable slot number: looking it up gives a closed area, and opening a table there
    // is refused.
    EXPECT_FALSE(areas[99].isOpen());
    EXPECT_EQ(areas.use(99, "leeg").kind, Error::Kind::Invalid);
}

TEST_F(WorkAreasTest, SearchPathFindsTheFirstHitInAnyCase)
{
    QTemporaryDir cloud;
    QDir(dir.path()).mkdir("data");
    const QString local = dir.filePath("data");
    makeTable("data/Factuur.dbf", 2, {});
    Error e;
    // Has another field than the first table, so the field list later shows which of the two was
    // opened.
    auto other = Table::create(cloud.filePath("FACTUUR.DBF"), {{"ANDER", 'C', 3}}, &e);
    ASSERT_TRUE(other);
    other.reset();

    // dir itself comes first but has no such table; its subdirectory is found because it is listed
    // too. The result carries the name as it is spelled on disk.
    areas.setSearchPath({dir.path(), local, cloud.path()});
    EXPECT_EQ(areas.resolve("factuur"), QDir(local).filePath("Factuur.dbf"));
    EXPECT_EQ(areas.resolve("FACTUUR.dbf"), QDir(local).filePath("Factuur.dbf"));
    areas.setSearchPath({cloud.path(), local});
    EXPECT_EQ(areas.resolve("factuur"), QDir(cloud.path()).filePath("FACTUUR.DBF"));
    EXPECT_TRUE(areas.resolve("klanten").isEmpty());
    EXPECT_EQ(areas.searchPath(), (QStringList{cloud.path(), local}));

    ASSERT_FALSE(areas.use(2, "factuur"));
    EXPECT_EQ(areas[2].alias(), "factuur");
    EXPECT_EQ(areas[2].table()->fieldIndex(u"ander"), 0);
    // Aliases are compared without regard to case; 0 means that no slot holds the table.
    EXPECT_EQ(areas.slotOf("FACTUUR"), 2);
    EXPECT_EQ(areas.slotOf("klanten"), 0);
    EXPECT_EQ(areas.use(3, "klanten").kind, Error::Kind::Missing);
    EXPECT_FALSE(areas[3].isOpen());

    // By path, the extension optional.
    ASSERT_FALSE(areas.use(4, local + "/FACTUUR"));
    EXPECT_EQ(areas[4].count(), 2u);
    EXPECT_EQ(areas.use(4, local + "/nergens.dbf").kind, Error::Kind::Missing);
}

TEST_F(WorkAreasTest, TwoSlotsShareOneTable)
{
    makeTable("klanten.dbf", 3, {});
    ASSERT_FALSE(areas.use(1, "klanten"));
    ASSERT_FALSE(areas.use(2, "klanten"));
    EXPECT_EQ(areas[1].table(), areas[2].table());
    areas[1].go(2);
    areas[2].goBottom();
    EXPECT_EQ(areas[1].recno(), 2u); // each slot has its own position
    // Both slots read the same Table, so the change shows in the other slot without reopening.
    ASSERT_FALSE(areas[1].replace(u"naam", QStringLiteral("gewijzigd")));
    areas[2].go(2);
    EXPECT_EQ(areas[2].text(u"naam"), "gewijzigd");

    // The file stays open until the last slot lets go.
    areas.close(1);
    EXPECT_TRUE(areas[2].isOpen());
    Error e;
    // Must fail while slot 2 still holds the table, and succeed once that is closed too.
    EXPECT_FALSE(Table::open(dir.filePath("klanten.dbf"), OpenMode::Exclusive, &e));
    EXPECT_EQ(e.kind, Error::Kind::Locked);
    areas.close(2);
    EXPECT_TRUE(Table::open(dir.filePath("klanten.dbf"), OpenMode::Exclusive, &e));
}

TEST_F(WorkAreasTest, ExclusiveDefaultAndUpgradeWithinTheProcess)
{
    makeTable("fcvar.dbf", 1, {});
    areas.setExclusiveDefault(true);
    EXPECT_TRUE(areas.exclusiveDefault());
    ASSERT_FALSE(areas.use(10, "fcvar"));
    EXPECT_EQ(areas[10].table()->mode(), OpenMode::Exclusive);
    areas.closeAll();
    EXPECT_FALSE(areas[10].isOpen());

    areas.setExclusiveDefault(false);
    ASSERT_FALSE(areas.use(10, "fcvar"));
    EXPECT_EQ(areas[10].table()->mode(), OpenMode::Shared);
    // This process is the only holder: the second slot upgrades the lock.
    ASSERT_FALSE(areas.use(11, "fcvar", OpenMode::Exclusive));
    EXPECT_EQ(areas[10].table()->mode(), OpenMode::Exclusive);
    // Closing the exclusive slot returns the other one to shared use.
    areas.close(11);
    EXPECT_EQ(areas[10].table()->mode(), OpenMode::Shared);
    Error e;
    // A separate Table on the same file holds its own lock, even within this process. The refused
    // upgrade must leave slot 10 open and readable.
    auto second = Table::open(dir.filePath("fcvar.dbf"), OpenMode::Shared, &e);
    EXPECT_TRUE(second) << e.reason.toStdString();
    // Another open of the file holds it too: no upgrade now.
    EXPECT_EQ(areas.use(11, "fcvar", OpenMode::Exclusive).kind, Error::Kind::Locked);
    EXPECT_TRUE(areas[10].isOpen());
    EXPECT_EQ(areas[10].text(u"naam"), "naam 1");
}

TEST_F(WorkAreasTest, UseClosesWhatTheSlotHeld)
{
    makeTable("een.dbf", 1, {});
    makeTable("twee.dbf", 2, {});
    areas.select(4);
    // Slot 0 stands for the selected one, here 4.
    ASSERT_FALSE(areas.use(0, "een"));
    EXPECT_EQ(areas.slotOf("een"), 4);
    ASSERT_FALSE(areas.use(0, "twee"));
    EXPECT_EQ(areas.slotOf("een"), 0);
    EXPECT_EQ(areas.area().alias(), "twee");
    Error e;
    // An exclusive open succeeds only if the slot really let go of the first table.
    EXPECT_TRUE(Table::open(dir.filePath("een.dbf"), OpenMode::Exclusive, &e));
    areas.close(0);
    EXPECT_FALSE(areas[4].isOpen());
}
