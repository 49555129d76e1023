// Reading records in any order: the table's read buffers against other workstations that
// append or cut the file, against its own writes, and field numbers cached by name.

#include "store/table.h"
#include "store/workareas.h"
#include "store_testutil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace store;

namespace {

// Long enough for several read buffers' worth of records (a few thousand records).
constexpr quint32 Records = 6000;

const QList<FieldDef> Fields = {{"NR", 'N', 8}, {"NAAM", 'C', 40}, {"NOTA", 'M'}};

QString nameOf(quint32 n)
{
    return QStringLiteral("klant %1").arg(n);
}

// The orders a caller walks a table in: the file's, backwards, jumping across the whole
// file, and back and forth between two distant places.
struct Order
{
    const char *name;
    std::function<quint32(quint32 i, quint32 count)> at; // the i-th record read, i from 0
};

const Order Orders[] = {
        {"forward", [](quint32 i, quint32) { return i + 1; }},
        {"backward", [](quint32 i, quint32 n) { return n - i; }},
        {"jumping", [](quint32 i, quint32 n) { return quint32((quint64(i) * 2731u) % n) + 1; }},
        {"alternating", [](quint32 i, quint32 n) { return i % 2 ? n - i / 2 : i / 2 + 1; }},
};

class ReadPathTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("klanten.dbf"));

    void SetUp() override
    {
        Error e;
        auto t = Table::create(file, Fields, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        for (quint32 n = 1; n <= Records; ++n)
            ASSERT_FALSE(t->append({Decimal::fromInt(n), nameOf(n), QString()}));
    }

    std::unique_ptr<Table> open()
    {
        Error e;
        auto t = Table::open(file, OpenMode::Shared, &e);
        EXPECT_TRUE(t) << e.reason.toStdString();
        return t;
    }

    // Every record in the order, each holding its own number unless changed says otherwise.
    static void expectAll(const Table &t,
                          const Order &order,
                          const std::function<qint64(quint32)> &changed = {})
    {
        const quint32 count = t.recordCount();
        for (quint32 i = 0; i < count; ++i) {
            const quint32 r = order.at(i, count);
            const qint64 want = changed ? changed(r) : r;
            ASSERT_EQ(t.value(r, 0).toDecimal(), Decimal::fromInt(want))
                    << order.name << " read " << i << ", record " << r;
            ASSERT_EQ(t.value(r, 1).toText().trimmed(), nameOf(quint32(want)))
                    << order.name << " record " << r;
        }
    }
};

TEST_F(ReadPathTest, EveryOrderReadsTheSameRecords)
{
    auto t = open();
    ASSERT_TRUE(t);
    for (const Order &order : Orders)
        expectAll(*t, order);
}

// Writes land in whichever buffer holds the record, so that a read afterwards, from either
// buffer, gives what was written.
TEST_F(ReadPathTest, OwnWritesAreReadBackInEveryOrder)
{
    auto t = open();
    ASSERT_TRUE(t);
    for (const Order &order : Orders) {
        SCOPED_TRACE(order.name);
        expectAll(*t, Orders[2]); // both buffers hold something now
        // Every seventh record seen in this order gets another number.
        const auto changed = [](quint32 r) { return r % 7 == 0 ? qint64(r) + 100000 : r; };
        for (quint32 i = 0; i < Records; ++i) {
            const quint32 r = order.at(i, Records);
            if (r % 7 == 0) {
                ASSERT_FALSE(t->setValue(r, 0, Decimal::fromInt(changed(r))));
                ASSERT_FALSE(t->setValue(r, 1, nameOf(quint32(changed(r)))));
            }
        }
        for (const Order &again : Orders)
            expectAll(*t, again, changed);
        for (quint32 r = 7; r <= Records; r += 7) {
            ASSERT_FALSE(t->setValue(r, 0, Decimal::fromInt(r)));
            ASSERT_FALSE(t->setValue(r, 1, nameOf(r)));
        }
    }
}

// Two workstations append in turn while each keeps reading: each sees the other's records,
// past the end of what it had read before, once it looks at the count again.
TEST_F(ReadPathTest, AppendsOfAnotherWorkstationAreReadPastWhatWasBuffered)
{
    auto mine = open();
    auto theirs = open();
    ASSERT_TRUE(mine && theirs);
    quint32 next = Records + 1;
    for (int round = 0; round < 40; ++round) {
        // Buffers end at the old end of the file, in both of them.
        expectAll(*mine, Orders[round % 4]);
        expectAll(*theirs, Orders[(round + 1) % 4]);
        Table &writer = round % 2 ? *mine : *theirs;
        for (int k = 0; k < 1 + round % 3; ++k) {
            quint32 recno = 0;
            ASSERT_FALSE(writer.append({Decimal::fromInt(next), nameOf(next), QString()}, &recno));
            ASSERT_EQ(recno, next);
            ++next;
        }
        ASSERT_FALSE(mine->refresh());
        ASSERT_FALSE(theirs->refresh());
        ASSERT_EQ(mine->recordCount(), next - 1);
        ASSERT_EQ(theirs->recordCount(), next - 1);
    }
    for (const Order &order : Orders) {
        expectAll(*mine, order);
        expectAll(*theirs, order);
    }
}

// Another program cuts the file short under an open table: what is no longer there reads as
// nothing and writes to it fail, in whatever order it is asked for; nothing crashes.
TEST_F(ReadPathTest, AFileCutShortByAnotherProgramGivesErrors)
{
    auto t = open();
    ASSERT_TRUE(t);
    expectAll(*t, Orders[2]);
    const quint32 left = 100;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 recordLength = 1 + 8 + 40 + 10;
        ASSERT_TRUE(f.resize(f.size() - qint64(Records - left) * recordLength - 1));
    }
    ASSERT_FALSE(t->refresh()); // the header still counts every record
    ASSERT_EQ(t->recordCount(), Records);
    for (const Order &order : Orders) {
        SCOPED_TRACE(order.name);
        for (quint32 i = 0; i < Records; ++i) {
            const quint32 r = order.at(i, Records);
            const Value v = t->value(r, 0);
            if (r <= left)
                ASSERT_EQ(v.toDecimal(), Decimal::fromInt(r)) << r;
            else
                ASSERT_TRUE(v.isNull()) << r;
        }
    }
    EXPECT_TRUE(t->setValue(Records - 1, 0, Decimal::fromInt(1)));
    EXPECT_TRUE(t->setDeleted(left + 1, true));
    const Error e = t->verify();
    EXPECT_EQ(e.damage, Error::Damage::RecordUnreadable) << e.reason.toStdString();
    EXPECT_EQ(e.recno, left + 1);
}

// Field numbers are kept by the caller's name; a slot opened again on a table of another
// layout, or a name changed in place at the same address, must not get an old number.
TEST(FieldNamesTest, NamesAreResolvedAfresh)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("een.dbf"));
    const QString second = dir.filePath(QStringLiteral("twee.dbf"));
    {
        Error e;
        auto a = Table::create(first, {{"CODE", 'C', 10}, {"PRIJS", 'N', 8, 2}}, &e);
        ASSERT_TRUE(a) << e.reason.toStdString();
        ASSERT_FALSE(a->append({QStringLiteral("A1"), Decimal::fromUnits(1250, 2)}));
        auto b = Table::create(
                second, {{"PRIJS", 'N', 8, 2}, {"NAAM", 'C', 10}, {"CODE", 'C', 10}}, &e);
        ASSERT_TRUE(b) << e.reason.toStdString();
        ASSERT_FALSE(b->append(
                {Decimal::fromUnits(99, 2), QStringLiteral("Bâle"), QStringLiteral("B2")}));
    }
    // The same literals, so the same addresses, on both tables.
    const auto code = [](const WorkArea &a) { return a.text(u"code"); };
    const auto price = [](const WorkArea &a) { return a.number(u"PRIJS"); };
    const auto name = [](const WorkArea &a) { return a.value(u"naam"); };

    WorkAreas areas;
    ASSERT_FALSE(areas.use(1, first));
    EXPECT_EQ(code(areas[1]), QStringLiteral("A1"));
    EXPECT_EQ(price(areas[1]), Decimal::fromUnits(1250, 2));
    EXPECT_TRUE(name(areas[1]).isNull());
    EXPECT_TRUE(areas[1].replace(u"naam", QStringLiteral("x")));

    ASSERT_FALSE(areas.use(1, second));
    EXPECT_EQ(code(areas[1]), QStringLiteral("B2"));
    EXPECT_EQ(price(areas[1]), Decimal::fromUnits(99, 2));
    EXPECT_EQ(name(areas[1]).toText().trimmed(), QStringLiteral("Bâle"));

    ASSERT_FALSE(areas.use(1, first));
    EXPECT_EQ(code(areas[1]), QStringLiteral("A1"));
    EXPECT_TRUE(name(areas[1]).isNull());

    // One buffer whose text changes between two calls.
    QString field = QString::fromLatin1("CODE"); // on the heap, changed in place below
    const QChar *at = field.constData();
    EXPECT_EQ(areas[1].text(field), QStringLiteral("A1"));
    field.replace(0, 4, QStringLiteral("PRIJ"));
    ASSERT_EQ(field.constData(), at);
    EXPECT_TRUE(areas[1].value(field).isNull());
    field.replace(0, 4, QStringLiteral("CODE"));
    EXPECT_EQ(areas[1].text(field), QStringLiteral("A1"));
}

} // namespace
