// Tags kept between runs: taken only for the unchanged file they were built from.

#include "store/tagindex.h"
#include "store/workareas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <QFileInfo>

#include <functional>
#include <string_view>

using namespace store;

namespace {

// Given both to Table::create and to the work areas' definition, so the table on disk and its
// definition agree.
const QList<FieldDef> Fields = {{"NAAM", 'C', 8}, {"NR", 'N', 8}};
const TagDef ByNumber = {QStringLiteral("nr"), {{QStringLiteral("nr")}}};

struct Opened
{
    std::vector<quint32> order; // the records in the tag's order
    // 0 means the order came from the kept tag, 1 that it was built anew.
    int passes = 0;             // reads of all records to build it
};

class TagCacheTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    // These two are initialised from the directory above, so they have to stay declared after it.
    QString cache = dir.filePath("cache");
    QString path = dir.filePath("kept.dbf");

    void SetUp() override
    {
        Error e;
        auto t = Table::create(path, Fields, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        // 37 and 50 have no common divisor, so the numbers 0 to 49 each occur once, in scrambled
        // order: 0, 37, 24, 11 and so on. The tag's order therefore differs from the record order
        // and has no ties.
        for (int i = 0; i < 50; ++i)
            ASSERT_FALSE(t->append({QStringLiteral("r%1").arg(i), (i * 37) % 50}));
    }

    // Opens the table as the program does, reads its order and closes it, a clock tick after
    // the file's last change (a tag kept sooner is never taken on trust).
    Opened open(const TagDef &tag = ByNumber, bool useCache = true)
    {
        // Lives only as long as this call. Its destructor closes the table at the return, after
        // the pause at the end, so whatever is stored on closing is later than the last change by
        // more than a clock tick.
        WorkAreas areas;
        areas.setSearchPath({dir.path()});
        areas.define({QStringLiteral("kept"), Fields, {tag}});
        // The second argument is the number of records from which a tag is kept; 0 keeps one for
        // every table. Without this call nothing is kept or taken, which gives the order to
        // compare with.
        if (useCache)
            areas.setTagCache(cache, 0);
        Opened out;
        if (areas.use(1, "kept") || areas[1].setOrder(tag.name)) {
            ADD_FAILURE() << "cannot open";
            return out;
        }
        WorkArea &a = areas[1];
        for (a.goTop(); !a.eof(); a.skip())
            out.order.push_back(a.recno());
        // Asked while the table is still open, as the count belongs to its indexes.
        out.passes = TableIndexes::of(*a.table()).recordPasses();
        QThread::msleep(30); // past the clock tick of the file's last change
        return out;
    }

    // Another workstation's change, through a table of its own.
    void otherWorkstation(const std::function<void(Table &)> &change)
    {
        // A bare Table, outside any work area with a tag cache, so the kept file isn't brought up
        // to date with the change.
        Error e;
        auto t = Table::open(path, OpenMode::Shared, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        change(*t);
    }

    // Gives an empty path unless there is exactly one kept tag, so a test that gets a path knows
    // which file it is about to damage or watch.
    QString keptFile() const
    {
        const QStringList files = QDir(cache).entryList({"*.tag"}, QDir::Files);
        return files.size() == 1 ? QDir(cache).filePath(files.first()) : QString();
    }
};

} // namespace

// Each case keeps a tag, changes one thing and opens again. The number of passes tells whether the
// kept tag was used, and the order must be right in either case: a tag that is refused has to be
// built anew without an error.
TEST_F(TagCacheTest, AKeptTagIsTakenOnlyForTheUnchangedFile)
{
    struct Case
    {
        const char *name;
        std::function<void()> change;
        TagDef tag = ByNumber;
        bool taken;
    };
    const Case cases[] = {
            {"nothing changed", [] {}, ByNumber, true},
            {"a record appended by another workstation",
             [&] { otherWorkstation([](Table &t) {
                       EXPECT_FALSE(t.append({"nieuw", 7}));
                   }); },
             ByNumber,
             false},
            {"a key changed in place by another workstation",
             [&] { otherWorkstation([](Table &t) { EXPECT_FALSE(t.setValue(3, 1, 99)); }); },
             ByNumber,
             false},
            {"the table put back from a copy",
             [&] {
                 // The table comes back with the same bytes but as another file, so equal contents
                 // alone are not enough to trust the tag.
                 ASSERT_TRUE(QFile::copy(path, path + ".copy"));
                 ASSERT_TRUE(QFile::remove(path));
                 ASSERT_TRUE(QFile::rename(path + ".copy", path));
             },
             ByNumber,
             false},
            {"the kept file damaged",
             [&] {
                 QFile f(keptFile());
                 ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                 // Turns one bit over in the middle and leaves the length as it was, so only a
                 // check of the contents can notice. The second seek is needed because reading the
                 // character moved the position on.
                 f.seek(f.size() / 2);
                 char c;
                 f.getChar(&c);
                 f.seek(f.size() / 2);
                 f.putChar(char(c ^ 0x40));
             },
             ByNumber,
             false},
            {"the kept file cut short",
             [&] {
                 QFile f(keptFile());
                 ASSERT_TRUE(f.resize(f.size() - 30));
             },
             ByNumber,
             false},
            {"the tag defined otherwise", [] {}, {QStringLiteral("nr"), {{"nr"}}, true}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the first open of each case build and keep a new tag. The table itself is not put
        // back, so changes from earlier cases stay in it; that does no harm, since every case
        // compares with an order built on the spot.
        QDir(cache).removeRecursively();
        const Opened first = open();
        EXPECT_EQ(first.passes, 1);
        ASSERT_FALSE(keptFile().isEmpty());
        c.change();

        // In the last case the tag has the same name and key but another flag, so the name alone
        // may not decide which kept tag fits.
        const Opened again = open(c.tag);
        EXPECT_EQ(again.passes, c.taken ? 0 : 1);
        EXPECT_EQ(again.order, open(c.tag, false).order); // as built from the records
    }
}

TEST_F(TagCacheTest, SmallTablesAndChangesOfOneselfAreNotKept)
{
    {
        WorkAreas areas;
        areas.setSearchPath({dir.path()});
        areas.define({QStringLiteral("kept"), Fields, {ByNumber}});
        // The table has 50 records, one short of the limit, so not even the cache directory may
        // appear.
        areas.setTagCache(cache, 51); // more records than the table has
        ASSERT_FALSE(areas.use(1, "kept"));
        ASSERT_FALSE(areas[1].setOrder("nr"));
    }
    EXPECT_FALSE(QDir(cache).exists());

    // Kept, then changed through the table's own work area: the change is in what is kept.
    open();
    {
        WorkAreas areas;
        areas.setSearchPath({dir.path()});
        areas.define({QStringLiteral("kept"), Fields, {ByNumber}});
        areas.setTagCache(cache, 0);
        ASSERT_FALSE(areas.use(1, "kept"));
        WorkArea &a = areas[1];
        ASSERT_FALSE(a.setOrder("nr"));
        ASSERT_FALSE(a.appendBlank());
        // Record 51 gets a number below the lowest one, 0, and must come first in the order. With
        // no pass over the records in the next open, that place can only come from the kept tag.
        ASSERT_FALSE(a.replace(u"nr", -5));
        QThread::msleep(30);
    }
    const Opened again = open();
    EXPECT_EQ(again.passes, 0);
    EXPECT_EQ(again.order.front(), 51u);
    EXPECT_EQ(again.order, open(ByNumber, false).order);
}

// Unlike the test above, there is no pause between the change and the closing. The store's own
// change must still leave a tag that the next open takes.
TEST_F(TagCacheTest, OnesOwnSaveClosedAtOnceLeavesTheKeptTagCurrent)
{
    open();
    const QString kept = keptFile();
    ASSERT_FALSE(kept.isEmpty());
    // The second round uses the table as the first one left it, with record 7 still last, so the
    // checks below hold for both.
    for (const char *closing : {"closed at once after the change", "closed with nothing changed"}) {
        SCOPED_TRACE(closing);
        const QDateTime keptBefore = QFileInfo(kept).lastModified();
        const bool change = std::string_view(closing).starts_with("closed at once");
        {
            WorkAreas areas;
            areas.setSearchPath({dir.path()});
            areas.define({QStringLiteral("kept"), Fields, {ByNumber}});
            areas.setTagCache(cache, 0);
            ASSERT_FALSE(areas.use(1, "kept"));
            WorkArea &a = areas[1];
            ASSERT_FALSE(a.setOrder("nr"));
            if (change) {
                // Record 7 goes from 22 to 1000, above the highest other number, 49, and so moves
                // to the end of the order.
                a.go(7);
                ASSERT_FALSE(a.replace(u"nr", 1000));
            }
        }
        // A kept tag is rewritten only when it changed.
        EXPECT_EQ(QFileInfo(kept).lastModified() != keptBefore, change);
        const Opened again = open();
        EXPECT_EQ(again.passes, 0);
        EXPECT_EQ(again.order.back(), 7u);
        EXPECT_EQ(again.order, open(ByNumber, false).order);
    }
}
