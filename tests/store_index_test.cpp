// Index tags: order, seek and their upkeep, checked against a linear scan of the records.

#include "store/tableops.h"
#include "store/workareas.h"
#include "store_testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <random>

using namespace store;
using Form = KeyPart::Form;
using Mode = WorkArea::SeekMode;

namespace {

using Recnos = std::vector<quint32>;

// Checks the index tags of a work area against a model that recomputes keys from the values the
// table returns, sorts them and scans them in a line. A test writes the table to a temporary
// folder, opens it through the work areas, sets an order and compares seeks and walks with record
// numbers, which are either listed by hand or worked out by the model. The search path and tag
// definitions must be in place before a table is opened by name. The hide-deleted switch belongs
// to the set of work areas, not to one area, so tests that flip it in a loop put it back.
const QList<FieldDef> Fields = {
        {"NAAM", 'C', 8}, {"NR", 'N', 12, 2}, {"DATUM", 'D', 8}, {"OK", 'L', 1}};

// The tags cover the kinds of key: upper-cased and plain text, numbers, dates, logicals, joined
// parts and descending order. A tag added here is picked up by the random test, so it also needs a
// branch in modelKey, and an entry in descending if its last member is true.
const TableDef Definition = {QStringLiteral("ordtest"),
                             Fields,
                             {
                                     {"naam", {{"naam", Form::Upper}}},
                                     {"nr", {{"nr"}}},
                                     {"nrdesc", {{"nr"}}, true},
                                     {"datum", {{"datum"}}, true},
                                     {"dagtekst", {{"datum", Form::DateYmd}}},
                                     {"combo", {{"naam"}, {"nr", Form::NumberText}}, true},
                                     {"naamdag", {{"naam", Form::Upper}, {"datum", Form::DateYmd}}},
                                     {"ok", {{"ok"}}},
                             }};

// What a key is, worked out from the values the table reads, independently of the store's
// own key bytes.
struct ModelKey
{
    // When set, only value counts and text and width stay empty; otherwise text holds the key
    // padded to width characters.
    bool number = false;
    QString text;
    Decimal value;
    int width = 0;

    // Numbers compare by value, so -3 comes before 7, which their text would not guarantee. Text
    // compares by character code without regard to locale, so a blank sorts before a letter and
    // upper case before lower case.
    std::strong_ordering operator<=>(const ModelKey &o) const
    {
        if (number)
            return value <=> o.value;
        const int c = QString::compare(text, o.text);
        return c < 0   ? std::strong_ordering::less
               : c > 0 ? std::strong_ordering::greater
                       : std::strong_ordering::equal;
    }
};

// Gives the 12 characters a number takes inside a joined key: 12.50 becomes seven blanks and
// "12.50". A null becomes 12 blanks, not 0.00, so it keeps the width and sorts before numbers.
QString numberText(const Value &v)
{
    return v.isNull() ? QString(12, u' ') : v.toDecimal().toString(2).rightJustified(12);
}

// A blank or invalid date becomes eight blanks, which sort before digits, so undated records come
// first in an ascending order. Year, month, day order makes text order the same as date order.
QString dateText(const Value &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString(8, u' ');
}

// Field positions 0 to 3 follow the order of Fields. The widths are sums of the parts: combo has 8
// for the name and 12 for the number, naamdag 8 and 8.
ModelKey modelKey(const Table &t, const QString &tag, quint32 r)
{
    const Value naam = t.value(r, 0), nr = t.value(r, 1), datum = t.value(r, 2), ok = t.value(r, 3);
    const QString upper = naam.toText().toUpper().leftJustified(8);
    if (tag == "naam")
        return {false, upper, {}, 8};
    // Both directions share one key; modelOrder does the reversing.
    if (tag == "nr" || tag == "nrdesc")
        return {true, {}, nr.toDecimal(), 0};
    if (tag == "datum" || tag == "dagtekst")
        return {false, dateText(datum), {}, 8};
    if (tag == "combo")
        return {false, naam.toText().leftJustified(8) + numberText(nr), {}, 20};
    if (tag == "naamdag")
        return {false, upper + dateText(datum), {}, 16};
    // Reached by any tag not named above, so a new tag without its own branch would be modelled as
    // the logical field.
    return {false, ok.toBool() ? "T" : "F", {}, 1};
}

// Has to agree with the tags marked true in Definition, because the model does not read that flag.
bool descending(const QString &tag)
{
    return tag == "nrdesc" || tag == "datum" || tag == "combo";
}

using Keyed = std::vector<std::pair<ModelKey, quint32>>;

// Every record in the tag's order: by key (reversed for a descending tag), then by number.
Keyed modelOrder(const Table &t, const QString &tag)
{
    Keyed all;
    // Record numbers start at 1 and are added in rising order; the stable sort below relies on
    // this to keep equal keys in record order.
    for (quint32 r = 1; r <= t.recordCount(); ++r)
        all.emplace_back(modelKey(t, tag, r), r);
    const bool desc = descending(tag);
    // Descending swaps the comparison instead of reversing the result, so ties still rise by
    // record number. With 12.50 in records 1 and 3 and 100.00 in record 5, nrdesc gives 5, 1, 3
    // and not 5, 3, 1.
    std::stable_sort(all.begin(), all.end(), [desc](const auto &a, const auto &b) {
        return desc ? a.first > b.first : a.first < b.first;
    });
    return all;
}

// A probe of a seek, as the model matches it.
struct Probe
{
    Probe(const Value &v, Mode m)
        : value(v)
        , mode(m)
    {}
    Value value;
    Mode mode;
};

// Numbers ignore the mode and compare whole. Text is compared padded in exact mode and as a
// leading part in prefix mode; a probe longer than the key matches in neither, since padding never
// shortens it.
bool modelMatches(const ModelKey &key, const Probe &p)
{
    if (key.number)
        return key.value == p.value.toDecimal();
    QString text;
    // A date probe is turned into the same eight characters as the key, so an empty date looks for
    // eight blanks and not for an empty prefix, which would match anything.
    if (const auto *d = std::get_if<QDate>(&p.value.data()))
        text = d->isValid() ? d->toString(QStringLiteral("yyyyMMdd")) : QString(8, u' ');
    else
        text = p.value.toText();
    // A one-character key is compared whole in both modes, so an empty probe does not match it.
    if (p.mode == Mode::Exact || key.width == 1)
        return key.text == text.leftJustified(key.width);
    return key.text.startsWith(text);
}

// The first record in order whose key matches, by looking at each one.
quint32 modelSeek(const Table &t, const Keyed &order, const Probe &p, bool hideDeleted)
{
    for (const auto &[key, r] : order) {
        if (hideDeleted && t.isDeleted(r))
            continue;
        if (modelMatches(key, p))
            return r;
    }
    return 0;
}

// Collects record numbers in the current order, leaving out what the area hides. The area ends at
// eof, so a caller that needs a position must move again.
Recnos walk(WorkArea &a)
{
    Recnos seen;
    for (a.goTop(); !a.eof(); a.skip())
        seen.push_back(a.recno());
    return seen;
}

// Starts at the bottom and ends at bof; the result should be the exact reverse of walk, ties
// included.
Recnos walkBack(WorkArea &a)
{
    Recnos seen;
    for (a.goBottom(); !a.bof(); a.skip(-1))
        seen.push_back(a.recno());
    return seen;
}

class IndexTest : public testing::Test
{
protected:
    // Declared before areas so that it is destroyed after them: the tables are closed before the
    // folder is removed.
    QTemporaryDir dir;
    WorkAreas areas;

    void SetUp() override
    {
        areas.setSearchPath({dir.path()});
        areas.define(Definition);
    }

    struct Row
    {
        Value naam;
        Value nr = {};
        Value datum = {};
        Value ok = {};
        bool deleted = false;
    };
    // Row order gives the record numbers, starting at 1. The table object goes out of scope at the
    // end, so the file is closed before a test opens it in its own mode.
    void makeTable(const QList<Row> &rows)
    {
        Error e;
        auto t = Table::create(dir.filePath("ordtest.dbf"), Fields, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        for (const Row &r : rows) {
            quint32 recno = 0;
            // An Error converts to true when something went wrong, so ASSERT_FALSE around a store
            // call means that it succeeded.
            ASSERT_FALSE(t->append({r.naam, r.nr, r.datum, r.ok}, &recno));
            if (r.deleted) {
                ASSERT_FALSE(t->setDeleted(recno, true));
            }
        }
    }
};

} // namespace

// One small table and what each kind of key finds in it.
TEST_F(IndexTest, SeekComparesTextByPrefixAndEverythingElseWhole)
{
    makeTable({
            {"Peeters", Decimal::fromUnits(1250, 2), QDate(2024, 3, 1), true},
            {"peet jan", Decimal(7), QDate(2023, 12, 31), false},
            {"Janssens", Decimal::fromUnits(1250, 2), Value(), true, true},
            {"Maes", Decimal(-3), QDate(2024, 3, 1), false},
            {"Janssens", Decimal(100), QDate(2024, 1, 15), true},
    });
    ASSERT_FALSE(areas.use(1, "ordtest"));
    WorkArea &a = areas[1];

    struct Case
    {
        const char *tag;
        Value key;
        Mode mode;
        // Record number the seek should stop on, or 0 when it should find nothing and end at eof.
        // JANSSENS stands in records 3 and 5, and 3 is deleted, so it gives 3 shown and 5 hidden.
        quint32 shown;  // deleted records shown
        quint32 hidden; // deleted records hidden
    };
    const Case cases[] = {
            {"naam", "PEE", Mode::Prefix, 2, 2}, // a blank sorts before a letter
            {"naam", "PEETERS", Mode::Prefix, 1, 1},
            {"naam", "PEETERS", Mode::Exact, 1, 1},
            {"naam", "PEET", Mode::Exact, 0, 0},
            {"naam", "PEET J", Mode::Prefix, 2, 2},
            {"naam", "PEET JANSSENS", Mode::Prefix, 0, 0}, // longer than the key
            {"naam", "PEET JAN   ", Mode::Exact, 2, 2},
            {"naam", "pee", Mode::Prefix, 0, 0}, // the key is upper case
            {"naam", "JANSSENS", Mode::Exact, 3, 5},
            {"naam", "JANSSENS  ", Mode::Exact, 3, 5},
            {"naam", "", Mode::Prefix, 3, 5},
            {"naam", "ZZ", Mode::Prefix, 0, 0},
            {"nr", Decimal::fromUnits(125, 1), Mode::Prefix, 1, 1},
            {"nr", "12.50", Mode::Prefix, 1, 1},
            {"nr", Decimal(12), Mode::Prefix, 0, 0}, // numbers compare whole
            {"nr", Decimal(1), Mode::Prefix, 0, 0},
            {"nr", Decimal(-3), Mode::Exact, 4, 4},
            {"nr", "abc", Mode::Prefix, 0, 0},
            {"nrdesc", Decimal::fromUnits(1250, 2), Mode::Prefix, 1, 1},
            {"datum", QDate(2024, 3, 1), Mode::Prefix, 1, 1},
            {"datum", "20240301", Mode::Prefix, 1, 1},
            {"datum", QDate(), Mode::Prefix, 3, 0},
            {"datum", QDate(2024, 3, 2), Mode::Prefix, 0, 0},
            {"dagtekst", "202403", Mode::Prefix, 1, 1},
            {"dagtekst", "2024", Mode::Prefix, 5, 5},
            {"dagtekst", "2024", Mode::Exact, 0, 0},
            {"dagtekst", QDate(2023, 12, 31), Mode::Exact, 2, 2},
            {"combo", "Janssens", Mode::Prefix, 5, 5}, // descending: 100.00 before 12.50
            {"combo", "Janssens       12.50", Mode::Exact, 3, 0},
            {"naamdag", "JANSSENS", Mode::Prefix, 3, 5}, // a blank date sorts first
            {"naamdag", "JANSSENS20240115", Mode::Exact, 5, 5},
            {"ok", true, Mode::Prefix, 1, 1},
            {"ok", false, Mode::Prefix, 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.key.toText().toStdString());
        ASSERT_FALSE(a.setOrder(c.tag));
        for (bool hide : {false, true}) {
            areas.setHideDeleted(hide);
            const quint32 expected = hide ? c.hidden : c.shown;
            EXPECT_EQ(a.seek(c.key, c.mode), expected != 0);
            // A failed seek must leave the area at eof, not on a neighbouring record.
            EXPECT_EQ(a.eof() ? 0u : a.recno(), expected) << "hide " << hide;
            // Hidden or not, the flows that recall a deleted document find it.
            EXPECT_EQ(a.seekIncludingDeleted(c.key, c.mode), c.shown != 0);
            EXPECT_EQ(a.eof() ? 0u : a.recno(), c.shown);
        }
        // The navigation checks below first expect deleted record 3 in the walk.
        areas.setHideDeleted(false);
    }

    // Order and navigation; descending tags keep equal keys in record order.
    ASSERT_FALSE(a.setOrder("NRDESC"));
    // The tag was asked for in capitals; the area reports the name as it was defined.
    EXPECT_EQ(a.order(), "nrdesc");
    // The numbers by record are 12.50, 7, 12.50, -3 and 100, so descending gives 5, then 1 and 3
    // as equals, then 2 and 4.
    EXPECT_EQ(walk(a), (Recnos{5, 1, 3, 2, 4}));
    EXPECT_EQ(walkBack(a), (Recnos{4, 2, 3, 1, 5}));
    areas.setHideDeleted(true);
    EXPECT_EQ(walk(a), (Recnos{5, 1, 2, 4}));
    EXPECT_EQ(a.count(), 4u);
    // An empty name drops the order, and the walk goes by record number, still without the deleted
    // record.
    ASSERT_FALSE(a.setOrder(""));
    EXPECT_EQ(walk(a), (Recnos{1, 2, 4, 5}));

    EXPECT_EQ(a.setOrder("geen").kind, Error::Kind::Invalid);
    EXPECT_EQ(a.order(), "");
    EXPECT_FALSE(a.seek("PEE")); // no order: nothing to seek in
    EXPECT_TRUE(a.eof());
}

// Follows a number whose record was deleted: the plain seek misses it, the seek that includes
// deleted ones stops on it, and after recall the plain seek finds the same record.
TEST_F(IndexTest, DeletedDocumentNumberIsFoundAndTakenUpAgain)
{
    makeTable({{"A", Decimal(20240001), {}, {}},
               {"B", Decimal(20240002), {}, {}, true},
               {"C", Decimal(20240003), {}, {}}});
    // The name differs in case from the file that was created, and the definition must still be
    // matched to it.
    ASSERT_FALSE(areas.use(1, dir.filePath("ORDTEST.DBF"))); // by path, the tags come along
    ASSERT_NE(areas.definition("OrdTest"), nullptr);
    areas.setHideDeleted(true);
    WorkArea &a = areas[1];
    ASSERT_FALSE(a.setOrder("nr"));
    EXPECT_FALSE(a.seek(Decimal(20240002)));
    ASSERT_TRUE(a.seekIncludingDeleted(Decimal(20240002)));
    EXPECT_EQ(a.recno(), 2u);
    EXPECT_TRUE(a.isDeleted());
    ASSERT_FALSE(a.recall());
    ASSERT_FALSE(a.replace(u"naam", "B2"));
    EXPECT_TRUE(a.seek(Decimal(20240002)));
    EXPECT_EQ(a.text(u"naam"), "B2");
    // The seek that includes deleted records must not leave the shared switch changed.
    EXPECT_TRUE(areas.hideDeleted());
}

// The file has no NR field, and its MEMO field is of a type that cannot be a key. Opening succeeds
// and the error comes only when such a tag is chosen.
TEST_F(IndexTest, TagsOverFieldsTheFileLacksAreRefusedWhenUsed)
{
    Error e;
    auto t = Table::create(dir.filePath("ordtest.dbf"), {{"NAAM", 'C', 8}, {"MEMO", 'M', 10}}, &e);
    ASSERT_TRUE(t);
    ASSERT_FALSE(t->append({"Zeger"}));
    // Closes the new file before the work area opens it.
    t.reset();
    // Takes the place of the definition from SetUp under the same name; the field list is left
    // empty, so only the tags matter here.
    areas.define({"ordtest", {}, {{"naam", {{"naam"}}}, {"nr", {{"nr"}}}, {"memo", {{"memo"}}}}});
    ASSERT_FALSE(areas.use(1, "ordtest")); // an older structure still opens
    WorkArea &a = areas[1];
    const Error nr = a.setOrder("nr");
    EXPECT_EQ(nr.kind, Error::Kind::Invalid);
    EXPECT_TRUE(nr.reason.contains("NR", Qt::CaseInsensitive)) << nr.reason.toStdString();
    EXPECT_EQ(a.setOrder("memo").kind, Error::Kind::Invalid);
    // A refused tag does not spoil the others. The seek below gives no mode and matches "Zeg" to
    // "Zeger", so prefix is the default.
    ASSERT_FALSE(a.setOrder("naam"));
    EXPECT_TRUE(a.seek("Zeg"));
}

TEST_F(IndexTest, TemporaryIndexOnAFieldKeepsDuplicatesTogether)
{
    makeTable({{"Volvo"}, {"Audi"}, {"Volvo"}, {"BMW"}, {"Audi"}});
    ASSERT_FALSE(areas.use(4, "ordtest"));
    WorkArea &a = areas[4];
    ASSERT_FALSE(indexOn(a, "naam", "okktemp"));
    EXPECT_EQ(a.order(), "okktemp");
    // Audi is in records 2 and 5, BMW in 4, Volvo in 1 and 3; indexOn has also made the new index
    // the current order.
    EXPECT_EQ(walk(a), (Recnos{2, 5, 4, 1, 3}));
    ASSERT_FALSE(a.appendBlank());
    ASSERT_FALSE(a.replace(u"naam", "Audi"));
    // Record 6 was added blank and then became Audi, so it has to move behind 5, the last of its
    // equals.
    EXPECT_EQ(walk(a), (Recnos{2, 5, 6, 4, 1, 3}));
    // Run again, it replaces the earlier one.
    ASSERT_FALSE(indexOn(a, "nr", "okktemp"));
    EXPECT_EQ(indexOn(a, "bestaatniet", "nwtemp").kind, Error::Kind::Invalid);
}

// Another process (here: a second set of work areas, with its own open of the file) changes
// the table in shared mode; a seek sees what it did.
TEST_F(IndexTest, ChangesOfAnotherProcessAreSeen)
{
    makeTable({{"Adams"}, {"Baert"}});
    ASSERT_FALSE(areas.use(1, "ordtest", OpenMode::Shared));
    WorkAreas other;
    other.setSearchPath({dir.path()});
    ASSERT_FALSE(other.use(1, "ordtest", OpenMode::Shared));
    WorkArea &mine = areas[1];
    WorkArea &theirs = other[1];
    ASSERT_FALSE(mine.setOrder("naam"));

    // Seeking before the change makes this area look at the old contents first, so the later hit
    // shows that it noticed the change.
    EXPECT_FALSE(mine.seek("CLAES"));
    ASSERT_FALSE(theirs.appendBlank());
    ASSERT_FALSE(theirs.replace(u"naam", "Claes"));
    ASSERT_TRUE(mine.seek("CLAES"));
    EXPECT_EQ(mine.recno(), 3u);

    theirs.go(1);
    ASSERT_FALSE(theirs.replace(u"naam", "Dirkx"));
    // The old key of record 1 must be gone as well as the new one present; a stale entry would
    // still find ADAMS.
    EXPECT_FALSE(mine.seek("ADAMS"));
    ASSERT_TRUE(mine.seek("DIRKX"));
    EXPECT_EQ(mine.recno(), 1u);
    EXPECT_EQ(walk(mine), (Recnos{2, 3, 1}));

    // And the other way round, after changes of its own.
    ASSERT_FALSE(mine.appendBlank());
    ASSERT_FALSE(mine.replace(u"naam", "Aerts"));
    theirs.go(4);
    EXPECT_EQ(theirs.text(u"naam"), "Aerts");
    ASSERT_FALSE(theirs.replace(u"naam", "Zels"));
    // Record 4 was Aerts, first in order, and is now Zels, so it moves from the front to the end.
    EXPECT_EQ(walk(mine), (Recnos{2, 3, 1, 4}));
}

// Thousands of random changes through two work areas sharing the table, a pack half way;
// then every seek on every tag finds what a linear scan finds, with deleted records shown
// and hidden, and every walk in every order meets the records a sort of them gives.
TEST_F(IndexTest, RandomChangesKeepEveryTagInStepWithTheRecords)
{
    makeTable({});
    ASSERT_FALSE(areas.use(1, "ordtest", OpenMode::Exclusive));
    ASSERT_FALSE(areas.use(2, "ordtest", OpenMode::Exclusive));
    ASSERT_EQ(areas[1].table(), areas[2].table());
    // Stays bound to the one table both areas share, through the pack as well, so the model reads
    // the records the areas change.
    const Table &t = *areas[1].table();

    // A fixed seed with a plain remainder in pick repeats the same run; the standard library's
    // distributions may differ between implementations.
    std::mt19937 rng(20240517);
    // Gives 0 to n - 1; n must not be 0, which is why callers check for an empty table first.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Few letters, in both cases, with accents and a blank, so that names often collide, differ
    // only in case or begin with a blank.
    const QString letters = QStringLiteral("aAbBéÉ ");
    auto name = [&]() -> Value {
        QString s;
        for (int i = pick(6); i > 0; --i)
            s += letters[pick(int(letters.size()))];
        return s;
    };
    auto number = [&]() -> Value {
        // Runs from -99.99 to 100.00, with a null about one time in eight.
        return pick(8) == 0 ? Value() : Value(Decimal::fromUnits(pick(20000) - 9999, 2));
    };
    auto date = [&]() -> Value {
        // Only 40 different days, so that equal dates are common, and an empty date about one time
        // in six.
        return pick(6) == 0 ? Value(QDate()) : Value(QDate(2024, 1, 1).addDays(pick(40)));
    };
    const QStringList tags = [] {
        QStringList out;
        for (const TagDef &tag : Definition.tags)
            out << tag.name;
        return out;
    }();

    auto change = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            WorkArea &a = areas[1 + pick(2)];
            if (pick(20) == 0) {
                ASSERT_FALSE(a.setOrder(pick(3) == 0 ? QString() : tags[pick(int(tags.size()))]));
            }
            const int op = pick(100);
            // Out of 100, 35 steps append, 35 replace a field, 18 delete and 12 recall. An empty
            // table forces an append, because there is no record to go to. Deletes outnumber
            // recalls, which leaves the pack something to remove.
            if (op < 35 || t.recordCount() == 0) {
                ASSERT_FALSE(a.appendBlank());
                // A quarter of the new records keep the blank name they were appended with.
                if (pick(4) != 0) {
                    ASSERT_FALSE(a.replace(u"naam", name()));
                }
                ASSERT_FALSE(a.replace(u"nr", number()));
                ASSERT_FALSE(a.replace(u"datum", date()));
                ASSERT_FALSE(a.replace(u"ok", pick(2) == 0));
                continue;
            }
            a.go(quint32(1 + pick(int(t.recordCount()))));
            if (op < 70) {
                switch (pick(4)) {
                case 0:
                    ASSERT_FALSE(a.replace(u"naam", name()));
                    break;
                case 1:
                    ASSERT_FALSE(a.replace(u"nr", number()));
                    break;
                case 2:
                    ASSERT_FALSE(a.replace(u"datum", date()));
                    break;
                default:
                    ASSERT_FALSE(a.replace(u"ok", pick(2) == 0));
                }
                // The record moves in the order; stepping on from it follows its new place.
                a.skip(pick(2) == 0 ? 1 : -1);
            } else if (op < 88) {
                ASSERT_FALSE(a.deleteRecord());
            } else {
                ASSERT_FALSE(a.recall());
            }
        }
    };

    auto check = [&] {
        for (const QString &tag : tags) {
            SCOPED_TRACE(tag.toStdString());
            WorkArea &a = areas[1 + pick(2)];
            ASSERT_FALSE(a.setOrder(tag));
            std::vector<Probe> probes;
            // These probes are taken from existing records, so they should hit unless the matching
            // records are deleted and hidden.
            for (int i = 0; i < 60 && t.recordCount() > 0; ++i) {
                const quint32 r = quint32(1 + pick(int(t.recordCount())));
                const ModelKey k = modelKey(t, tag, r);
                if (k.number) {
                    probes.emplace_back(k.value, Mode::Exact);
                } else if (tag == "datum") {
                    probes.emplace_back(t.value(r, 2).toDate(), Mode::Prefix);
                } else if (tag == "ok") {
                    probes.emplace_back(k.text == "T", Mode::Prefix);
                } else {
                    probes.emplace_back(k.text, Mode::Exact);
                    // Cuts the key at 0 up to its full width; a cut of 0 gives the empty prefix,
                    // which matches the first visible record.
                    probes.emplace_back(k.text.left(pick(k.width + 1)), Mode::Prefix);
                }
            }
            // Free values, which may or may not occur, also test misses.
            for (int i = 0; i < 10; ++i) {
                const Value v = tag.startsWith("nr") ? number()
                                : tag == "datum"     ? date()
                                : tag == "ok"        ? Value(pick(2) == 0)
                                                     : Value(name().toText().toUpper());
                probes.emplace_back(v, pick(2) == 0 ? Mode::Exact : Mode::Prefix);
            }
            // Sorted once for both rounds, since hiding changes which records are visible but not
            // their order.
            const Keyed order = modelOrder(t, tag);
            for (bool hide : {false, true}) {
                areas.setHideDeleted(hide);
                Recnos visible;
                for (const auto &[key, r] : order) {
                    if (!hide || !t.isDeleted(r))
                        visible.push_back(r);
                }
                ASSERT_EQ(walk(a), visible);
                Recnos back(visible.rbegin(), visible.rend());
                ASSERT_EQ(walkBack(a), back);
                for (const Probe &p : probes) {
                    const quint32 expected = modelSeek(t, order, p, hide);
                    a.seek(p.value, p.mode);
                    ASSERT_EQ(a.eof() ? 0u : a.recno(), expected)
                            << "seek " << p.value.toText().toStdString() << " hide " << hide;
                    a.seekIncludingDeleted(p.value, p.mode);
                    // The model is told to hide nothing here, whatever the switch says.
                    ASSERT_EQ(a.eof() ? 0u : a.recno(), modelSeek(t, order, p, false));
                }
            }
            areas.setHideDeleted(false);
        }
    };

    change(1500);
    check();
    const quint32 before = t.recordCount();
    ASSERT_FALSE(areas[2].pack());
    // Shows that the pack really removed records, so the check after it runs on renumbered ones.
    EXPECT_LT(t.recordCount(), before);
    check();
    change(1500);
    check();
}
