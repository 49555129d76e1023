/*
 * Checks the table store down to the bytes: tables are created or copied into a temporary
 * directory, changed through Table, and compared both as decoded values and as raw file content.
 * Many raw checks read the file while the table is still open and without a flush, so they also
 * require a write to be visible in the file once the call returns. Numbers in the .dbf header are
 * little-endian and those in the .fpt header big-endian, hence the separate decoders. The
 * fixture's create() and open() may hand back null, so a test checks the pointer before using it.
 */
#include "store/table.h"
#include "store_testutil.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

using namespace store;

namespace {

const QString Data = QStringLiteral(TARV_TEST_DATA "/conformance");

quint32 le32(const QByteArray &b, int at)
{
    // The uchar casts stop a byte of 0x80 or more from being sign-extended over the higher ones
    // where char is signed. Widening to quint32 before the shift keeps a high top byte out of the
    // sign bit of an int.
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
           | quint32(uchar(b[at + 3])) << 24;
}

quint32 be32(const QByteArray &b, int at)
{
    // The most significant byte comes first: 00 00 00 08 gives 8.
    return quint32(uchar(b[at])) << 24 | quint32(uchar(b[at + 1])) << 16
           | quint32(uchar(b[at + 2])) << 8 | quint32(uchar(b[at + 3]));
}

int le16(const QByteArray &b, int at)
{
    return uchar(b[at]) | uchar(b[at + 1]) << 8;
}

// The bytes of field `field` of record `recno` as they are in the file now.
QByteArray fieldBytes(const QString &path, quint32 recno, const Field &field)
{
    // Reads the file afresh on each call, so two calls around a write show the state before and
    // after it.
    const QByteArray b = readFile(path);
    const int header = le16(b, 8), record = le16(b, 10);
    // field.offset already counts the deletion mark that starts a record. In a table with one N(4)
    // field the header takes 65 bytes and a record 5, so the field of record 3 starts at 65 + 2 *
    // 5 + 1 = 76.
    return b.mid(header + qint64(recno - 1) * record + field.offset, field.length);
}

class TableTest : public testing::Test
{
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    std::unique_ptr<Table> create(const QString &name, const QList<FieldDef> &defs)
    {
        Error e;
        auto t = Table::create(path(name), defs, &e);
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // macros. The caller gets the null pointer and has to stop the test itself.
        EXPECT_TRUE(t) << e.reason.toStdString();
        return t;
    }

    std::unique_ptr<Table> open(const QString &name, OpenMode mode = OpenMode::Exclusive)
    {
        Error e;
        auto t = Table::open(path(name), mode, &e);
        EXPECT_TRUE(t) << e.reason.toStdString();
        return t;
    }

    void copyCase(const QString &base) { storetest::copyTableFiles(Data, base, dir.path()); }
};

} // namespace

TEST_F(TableTest, CreateChoosesTheFormByTheFields)
{
    // The four tables have two fields, so their headers take 32 + 2 * 32 + 1 = 97 bytes; version
    // 0x30 adds 263 bytes after the field list. The memo flag 0x02 belongs to that version only:
    // the 0xF5 table has a memo and still keeps 0 there.
    const struct
    {
        QString name;
        QList<FieldDef> defs;
        int version;
        int headerLength;
        int flags;
        bool memo;
    } cases[] = {
            {"plain.dbf", {{"NAAM", 'C', 20}, {"BEDRAG", 'N', 10, 2}}, 0x03, 97, 0, false},
            {"memo.dbf", {{"NAAM", 'C', 20}, {"NOTA", 'M'}}, 0xF5, 97, 0, true},
            {"binary.dbf", {{"NR", 'I'}, {"NAAM", 'C', 8}}, 0x30, 97 + 263, 0, false},
            {"both.dbf", {{"STAMP", 'T'}, {"NOTA", 'M'}}, 0x30, 97 + 263, 0x02, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        auto t = create(c.name, c.defs);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->mode(), OpenMode::Exclusive);
        const QByteArray b = readFile(path(c.name));
        EXPECT_EQ(uchar(b[0]), c.version);
        EXPECT_EQ(le16(b, 8), c.headerLength);
        EXPECT_EQ(uchar(b[28]), c.flags);
        EXPECT_EQ(uchar(b[29]), 0x03); // Windows-1252
        // A table without records is its header plus the end mark.
        EXPECT_EQ(b.size(), c.headerLength + 1);
        EXPECT_EQ(b.back(), '\x1A');
        const QString memoPath = path(c.name.left(c.name.size() - 4) + ".fpt");
        EXPECT_EQ(QFile::exists(memoPath), c.memo);
        if (c.memo) {
            const QByteArray m = readFile(memoPath);
            // The memo header fills 512 bytes, that is blocks 0 to 7 of 64 bytes, which makes 8
            // the first free block.
            ASSERT_EQ(m.size(), 512);
            EXPECT_EQ(be32(m, 0), 8u); // next free block after the header
            EXPECT_EQ((uchar(m[6]) << 8) | uchar(m[7]), 64);
        }
    }
}

TEST_F(TableTest, CreateRefusesBadDefinitionsAndExistingFiles)
{
    // In order: no fields, a name of 11 characters where 10 is the limit, a leading digit, names
    // that differ only in case, widths 0 and 255 for text, width 21 for a number, no room for a
    // digit before the point (4 decimals and the point fill all 5 places), an unknown type and a
    // letter outside ASCII.
    const QList<QList<FieldDef>> bad = {
            {},
            {{"ABCDEFGHIJK", 'C', 5}},
            {{"1ABC", 'C', 5}},
            {{"NAAM", 'C', 5}, {"naam", 'N', 5}},
            {{"NAAM", 'C', 0}},
            {{"NAAM", 'C', 255}},
            {{"BEDRAG", 'N', 21}},
            {{"BEDRAG", 'N', 5, 4}},
            {{"RAAR", 'X', 4}},
            {{"Ë", 'C', 4}},
    };
    for (const auto &defs : bad) {
        Error e;
        EXPECT_FALSE(Table::create(path("bad.dbf"), defs, &e));
        EXPECT_EQ(e.kind, Error::Kind::Invalid);
        // A refusal must come before anything is created on disk.
        EXPECT_FALSE(QFile::exists(path("bad.dbf")));
    }
    ASSERT_TRUE(create("klant.dbf", {{"NAAM", 'C', 5}}));
    const QByteArray before = readFile(path("klant.dbf"));
    // The upper-case name is refused too, even where the file system would take it for another
    // file, since tables are found whatever their case.
    for (const QString &name : {QStringLiteral("klant.dbf"), QStringLiteral("KLANT.DBF")}) {
        Error e;
        EXPECT_FALSE(Table::create(path(name), {{"ANDER", 'N', 3}}, &e));
        EXPECT_EQ(e.kind, Error::Kind::Invalid);
    }
    // A refused create must not have truncated or rewritten the table that was there.
    EXPECT_EQ(readFile(path("klant.dbf")), before);
}

TEST_F(TableTest, RecordsReadBackAsWritten)
{
    auto t = create("alles.dbf",
                    {{"NAAM", 'C', 12},
                     {"BEDRAG", 'N', 9, 2},
                     {"DATUM", 'D'},
                     {"OK", 'L'},
                     {"NR", 'I'},
                     {"PRIJS", 'Y'},
                     {"STAMP", 'T'},
                     {"GEWICHT", 'B', 0, 2},
                     {"NOTA", 'M'},
                     {"RATIO", 'F', 8, 3}});
    ASSERT_TRUE(t);
    quint32 r = 0;
    ASSERT_FALSE(t->appendBlank(&r));
    EXPECT_EQ(r, 1u);
    // Blank values.
    EXPECT_EQ(t->value(1, 0).toText(), QString());
    // A blank number is null, so it can be told from a stored 0, yet it still converts to zero.
    // The blank integer field further down has no such state and reads as plain 0.
    EXPECT_TRUE(t->value(1, 1).isNull());
    EXPECT_TRUE(t->value(1, 1).toDecimal().isZero());
    EXPECT_FALSE(t->value(1, 2).toDate().isValid());
    EXPECT_FALSE(t->value(1, 3).toBool());
    EXPECT_EQ(t->value(1, 4), Value::integer(0));
    EXPECT_FALSE(t->value(1, 6).toDateTime().isValid());
    EXPECT_EQ(t->value(1, 8).toText(), QString());

    const QDateTime stamp(QDate(2024, 2, 29), QTime(13, 45, 7), Qt::UTC);
    const QList<Value> values = {QStringLiteral("Citroën"),
                                 Decimal::parse(u"-1234.5").value(),
                                 QDate(2024, 2, 29),
                                 true,
                                 Value::integer(-42),
                                 Decimal::parse(u"12.3456").value(),
                                 stamp,
                                 Value::real(2.5),
                                 QStringLiteral("lang verhaal ").repeated(30),
                                 Decimal::parse(u"0.125").value()};
    // The same values go in by both routes, setValue() on the blank record 1 and append() for
    // record 2, and both have to read back alike.
    for (int f = 0; f < values.size(); ++f)
        ASSERT_FALSE(t->setValue(1, f, values[f])) << f;
    ASSERT_FALSE(t->append(values, &r));
    EXPECT_EQ(r, 2u);
    EXPECT_EQ(t->recordCount(), 2u);
    for (quint32 rec : {1u, 2u}) {
        for (int f = 0; f < values.size(); ++f)
            EXPECT_EQ(t->value(rec, f), values[f]) << rec << "/" << f;
    }
    // Comparing values does not show the scale, as -1234.5 equals -1234.50; the text does.
    EXPECT_EQ(t->value(1, 1).toDecimal().toString(), "-1234.50"); // the field's decimals
    EXPECT_EQ(t->fieldIndex(u"naam"), 0);
    EXPECT_EQ(t->fieldIndex(u"Nota"), 8);
    EXPECT_EQ(t->fieldIndex(u"nope"), -1);

    ASSERT_FALSE(t->setDeleted(2, true));
    EXPECT_TRUE(t->isDeleted(2));
    EXPECT_FALSE(t->isDeleted(1));
    ASSERT_FALSE(t->setDeleted(2, false));
    EXPECT_FALSE(t->isDeleted(2));
    ASSERT_FALSE(t->flush());

    // Nothing outside the records.
    EXPECT_EQ(t->setValue(3, 0, QStringLiteral("x")).kind, Error::Kind::Invalid);
    // The ten fields are numbered 0 to 9, so 10 is the first one outside. Writes out of range
    // return Invalid, while the reads below give a null Value.
    EXPECT_EQ(t->setValue(1, 10, QStringLiteral("x")).kind, Error::Kind::Invalid);
    EXPECT_EQ(t->setDeleted(0, true).kind, Error::Kind::Invalid);
    EXPECT_TRUE(t->value(3, 0).isNull());
    EXPECT_TRUE(t->value(1, -1).isNull());

    // Closes the exclusive table first, so that the second open is possible and its values come
    // from the file.
    t.reset();
    auto again = open("alles.dbf", OpenMode::Shared);
    ASSERT_TRUE(again);
    for (int f = 0; f < values.size(); ++f)
        EXPECT_EQ(again->value(1, f), values[f]) << f;
}

TEST_F(TableTest, RefusesValuesThatDoNotFitAndKeepsTheOldBytes)
{
    auto t = create("getal.dbf",
                    {{"N52", 'N', 5, 2},
                     {"N42", 'N', 4, 2},
                     {"N40", 'N', 4, 0},
                     {"NR", 'I'},
                     {"PRIJS", 'Y'},
                     {"DATUM", 'D'},
                     {"OK", 'L'}});
    ASSERT_TRUE(t);
    // All cases write to this one record in turn, so a refused value is compared with the bytes
    // the case before it left, not with a blank field.
    ASSERT_FALSE(t->appendBlank());
    // Numbers are rounded to the field's decimals first, halves away from zero, and only then
    // measured: 99.994 becomes 99.99 and fits N(5,2), while 99.995 becomes 100.00, six characters,
    // and is refused. The double 1.005 lies slightly below 1.005, so 1.01 comes out only when it
    // is rounded as the decimal it prints as. The currency limit is the largest signed 64-bit
    // integer divided by 10000.
    const struct
    {
        int field;
        Value value;
        const char *stored; // nullptr: refused
    } cases[] = {
            {0, QStringLiteral("12.345"), "12.35"},
            {0, QStringLiteral("99.994"), "99.99"},
            {0, QStringLiteral("-9.99"), "-9.99"},
            {0, QStringLiteral("0.5"), " 0.50"},
            {0, Decimal(7), " 7.00"},
            {0, Value::integer(12), "12.00"},
            {0, Value::real(1.005), " 1.01"},
            {0, QStringLiteral("  "), "     "},
            {0, Value(), "     "},
            {0, QStringLiteral("-12.345"), nullptr},
            {0, QStringLiteral("99.995"), nullptr},
            {0, QStringLiteral("100"), nullptr},
            {0, QStringLiteral("abc"), nullptr},
            {0, QDate(2024, 1, 1), nullptr},
            {1, QStringLiteral("0.5"), "0.50"},
            {1, QStringLiteral("-0.5"), "-.50"}, // as dBase writes it when the 0 has no room
            {1, QStringLiteral("-1.5"), nullptr},
            {2, QStringLiteral("9999"), "9999"},
            {2, QStringLiteral("-999"), "-999"},
            {2, QStringLiteral("12.5"), "  13"},
            {2, QStringLiteral("-12.5"), " -13"},
            {2, QStringLiteral("10000"), nullptr},
            {2, QStringLiteral("-1000"), nullptr},
            {3, Value::integer(2147483647), "\xFF\xFF\xFF\x7F"},
            {3, Value::integer(-2147483648LL), "\x00\x00\x00\x80"},
            {3, Value::integer(2147483648LL), nullptr},
            {4, QStringLiteral("922337203685477.5807"), "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F"},
            {4, QStringLiteral("922337203685477.5808"), nullptr},
            {5, QStringLiteral("20240229"), "20240229"},
            {5, QDate(), "        "},
            {5, QStringLiteral("2023-02-29"), nullptr},
            {5, Decimal(5), nullptr},
            {6, QStringLiteral("y"), "T"},
            {6, QStringLiteral("x"), nullptr},
    };
    for (const auto &c : cases) {
        const Field &f = t->fields()[c.field];
        SCOPED_TRACE(f.name.toStdString() + " <- " + c.value.toText().toStdString());
        const QByteArray before = fieldBytes(path("getal.dbf"), 1, f);
        const Error e = t->setValue(1, c.field, c.value);
        if (c.stored) {
            EXPECT_FALSE(e) << e.reason.toStdString();
            // The length is passed because some expected bytes start with zero, where a plain C
            // string would end. It also means a literal in the table must be at least as long as
            // its field.
            EXPECT_EQ(fieldBytes(path("getal.dbf"), 1, f), QByteArray(c.stored, f.length));
        } else {
            EXPECT_EQ(e.kind, Error::Kind::Invalid);
            EXPECT_EQ(fieldBytes(path("getal.dbf"), 1, f), before);
        }
    }
}

TEST_F(TableTest, CutsLongTextAndWritesTheCodePage)
{
    auto t = create("tekst.dbf", {{"KORT", 'C', 5}, {"LANG", 'C', 12}});
    ASSERT_TRUE(t);
    ASSERT_FALSE(t->appendBlank());
    // "Citroën Bâle" has 12 characters, so it fills LANG exactly and is cut to 5 in KORT. Letters
    // that Windows-1252 lacks become a question mark. An e followed by a combining accent has to
    // be composed to é before encoding, or the accent would have no code of its own.
    const struct
    {
        int field;
        QString text;
        // In the literal for "Łódź" the string is split after \xF3, because the d that follows is
        // a hex digit and would be taken into the escape.
        QByteArray stored;
        QString reads;
    } cases[] = {
            {0, "Citroën Bâle", "Citro", "Citro"},
            {1, "Citroën Bâle", "Citro\xEBn B\xE2le", "Citroën Bâle"},
            {1, "€ – ‘x’", "\x80 \x96 \x91x\x92", "€ – ‘x’"},
            {1,
             "Łódź",
             "?\xF3"
             "d?",
             "?ód?"},
            {1, QString::fromUtf8("e\xCC\x81t\xC3\xA9"), "\xE9t\xE9", "été"},
            {1, "  links", "  links", "  links"},
            {1, "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ASSERT_FALSE(t->setValue(1, c.field, c.text));
        // Text is padded with spaces up to the field length, and these are dropped on reading,
        // while leading spaces stay.
        EXPECT_EQ(fieldBytes(path("tekst.dbf"), 1, t->fields()[c.field]),
                  c.stored.leftJustified(t->fields()[c.field].length, ' '));
        EXPECT_EQ(t->value(1, c.field).toText(), c.reads);
    }
}

TEST_F(TableTest, MemoBlocksAreReusedWhenTheTextFits)
{
    auto t = create("memo.dbf", {{"NAAM", 'C', 4}, {"NOTA", 'M'}});
    ASSERT_TRUE(t);
    ASSERT_FALSE(t->appendBlank());
    const Field nota = t->fields()[1];
    // The .dbf keeps the memo's block number as text in a field of ten places; when blank it gives
    // 0 here.
    auto pointer = [&] { return fieldBytes(path("memo.dbf"), 1, nota).trimmed().toInt(); };
    auto nextFree = [&] { return be32(readFile(path("memo.fpt")), 0); };

    // 100 characters and the 8-byte block header make 108 bytes, which takes two blocks, 8 and 9,
    // and leaves 10 as the next free one.
    const QString hundred = QString(100, u'a');
    ASSERT_FALSE(t->setValue(1, 1, hundred));
    EXPECT_EQ(pointer(), 8);
    EXPECT_EQ(nextFree(), 10u); // 8 + 108 bytes in 64-byte blocks
    // 50 + 8 = 58 bytes fit in the two blocks the memo already has, so neither its block number
    // nor the next free block may move.
    ASSERT_FALSE(t->setValue(1, 1, QString(50, u'b')));
    EXPECT_EQ(pointer(), 8);
    EXPECT_EQ(nextFree(), 10u);
    // A line is 23 bytes in the code page, where é takes one byte. Fourteen of them and the block
    // header make 330 bytes, or 6 blocks: too many for the old two, so the memo moves to block 10
    // and the next free block becomes 16.
    const QString long_ = QStringLiteral("Regel met één accent.\r\n").repeated(14);
    ASSERT_FALSE(t->setValue(1, 1, long_));
    EXPECT_EQ(pointer(), 10);
    EXPECT_EQ(nextFree(), 10u + (8 + 14 * 23 + 63) / 64);
    EXPECT_EQ(t->value(1, 1).toText(), long_);
    // The memo file is filled up to a whole block, so its size always matches the next free block
    // here: 16 * 64 = 1024 bytes.
    EXPECT_EQ(qint64(nextFree()) * 64, readFile(path("memo.fpt")).size());
    ASSERT_FALSE(t->setValue(1, 1, QString()));
    // Empty text blanks the block number with spaces; a written 0 would fail this check.
    EXPECT_EQ(fieldBytes(path("memo.dbf"), 1, nota), QByteArray(10, ' '));
    EXPECT_EQ(t->value(1, 1).toText(), QString());
}

TEST_F(TableTest, AppendWritesTheRecordThenTheCountAndTheEndMark)
{
    auto t = create("regels.dbf", {{"NR", 'N', 4}});
    ASSERT_TRUE(t);
    for (int i = 1; i <= 3; ++i)
        ASSERT_FALSE(t->append({i}));
    const QByteArray b = readFile(path("regels.dbf"));
    EXPECT_EQ(le32(b, 4), 3u);
    // The header is 32 + 32 + 1 = 65 bytes and a record is the deletion mark plus 4 digits, so
    // three records and the end mark give 81 bytes. There may be one end mark only, after the last
    // record.
    EXPECT_EQ(b.size(), 65 + 3 * 5 + 1);
    EXPECT_EQ(b.back(), '\x1A');
    EXPECT_EQ(b.mid(65, 15), QByteArray("    1    2    3"));
    const QDate today = QDate::currentDate();
    // The header stores the year as one byte counted from 1900, so 2024 is 124.
    EXPECT_EQ(uchar(b[1]) + 1900, today.year());
    EXPECT_EQ(uchar(b[2]), today.month());
    EXPECT_EQ(uchar(b[3]), today.day());
}

TEST_F(TableTest, WritingClearsTheStructuralIndexFlag)
{
    copyCase("quirk_cdxflag");
    auto t = open("quirk_cdxflag.dbf");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->value(1, 1).toText(), "memo one");
    EXPECT_EQ(uchar(readFile(path("quirk_cdxflag.dbf"))[28]), 0x01); // reading changes nothing
    ASSERT_FALSE(t->setValue(2, 1, QStringLiteral("nieuw")));
    // A single write to a memo field is enough to clear the flag, so a program that opens the
    // table later is not told that it has a structural index.
    EXPECT_EQ(uchar(readFile(path("quirk_cdxflag.dbf"))[28]), 0x00);
    EXPECT_EQ(t->value(2, 1).toText(), "nieuw");
}

TEST_F(TableTest, DamagedBytesNeverCrashIt)
{
    // Every conformance table with random bytes changed: opened, read through and written
    // to, or refused; under the sanitizers any wild access shows.
    std::mt19937 random(20240229);
    const QStringList tables = QDir(Data).entryList({"*.dbf"}, QDir::Files);
    ASSERT_FALSE(tables.isEmpty());
    int opened = 0;
    for (const QString &name : tables) {
        const QString base = name.left(name.size() - 4);
        for (int round = 0; round < 60; ++round) {
            // A new directory per round, so damage does not pile up and the conformance files stay
            // as they are.
            QTemporaryDir work;
            storetest::copyTableFiles(Data, base, work.path());
            for (const QString &file : QDir(work.path()).entryList(QDir::Files)) {
                QByteArray b = readFile(work.filePath(file));
                const int changes = 1 + int(random() % 6);
                for (int i = 0; i < changes && !b.isEmpty(); ++i) {
                    // mostly in the header, where the damage matters most
                    const qsizetype at = random() % 2 ? random() % qMin<qsizetype>(b.size(), 600)
                                                      : random() % b.size();
                    b[at] = char(random());
                }
                // About one file in eight is also cut, to any length from 0 up to its full size.
                if (random() % 8 == 0)
                    b.truncate(random() % (b.size() + 1));
                writeFile(work.filePath(file), b);
            }
            Error e;
            auto t = Table::open(work.filePath(name), OpenMode::Exclusive, &e);
            if (!t) {
                EXPECT_NE(e.kind, Error::Kind::None);
                continue;
            }
            ++opened;
            // The limit matters because a damaged header can claim billions of records.
            for (quint32 r = 1; r <= qMin<quint32>(t->recordCount(), 50); ++r) {
                t->isDeleted(r);
                for (int f = 0; f < t->fields().size(); ++f)
                    t->value(r, f).toText();
            }
            // The results are ignored on purpose: in a damaged table these writes may succeed or
            // be refused, and the test only asks that they come back.
            for (int f = 0; f < t->fields().size(); ++f)
                t->setValue(1, f, t->value(1, f));
            t->appendBlank();
            t->setValue(t->recordCount(), 0, QStringLiteral("nieuw"));
        }
    }
    // If all the damaged tables were refused, the reading and writing above would never have run.
    EXPECT_GT(opened, 0);
}

TEST_F(TableTest, FindsFilesWhateverTheirCase)
{
    // Three spellings are in play: the table and its memo file differ in case from each other and
    // from the name that is opened, so both lookups have to ignore case.
    QFile::copy(Data + "/fp_memo64.dbf", path("FACTUUR.DBF"));
    QFile::copy(Data + "/fp_memo64.fpt", path("Factuur.Fpt"));
    auto t = open("factuur.dbf", OpenMode::Shared);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name(), "factuur");
    EXPECT_EQ(t->value(2, 1).toText(), "a");
    QString several;
    // Builds the memo expected in record 5: 40 lines of 45 characters with their line ends, 1800
    // in all, which must match exactly.
    for (int i = 0; i < 40; ++i)
        several += QString::asprintf("Regel %02d: vervangen remblokken en schijven.\r\n", i);
    EXPECT_EQ(t->value(5, t->fieldIndex(u"NOTE")).toText(), several);
}

TEST_F(TableTest, SharedOpensSeeEachOthersAppends)
{
    // The table returned by create() is destroyed at the end of this statement, which ends its
    // exclusive use before the shared opens.
    ASSERT_TRUE(create("gedeeld.dbf", {{"NAAM", 'C', 8}, {"NOTA", 'M'}}));
    auto a = open("gedeeld.dbf", OpenMode::Shared);
    auto b = open("gedeeld.dbf", OpenMode::Shared);
    ASSERT_TRUE(a && b);
    ASSERT_FALSE(a->append({QStringLiteral("eerste"), QStringLiteral("memo van a")}));
    // An open table keeps the record count it last read, so another's append stays unseen until
    // refresh().
    EXPECT_EQ(b->recordCount(), 0u);
    ASSERT_FALSE(b->refresh());
    ASSERT_EQ(b->recordCount(), 1u);
    EXPECT_EQ(b->value(1, 0).toText(), "eerste");
    // b appends from its fresh view; a's next append goes after it.
    ASSERT_FALSE(b->append({QStringLiteral("tweede"), QStringLiteral("memo van b")}));
    // a has not refreshed and still knows of one record, while the file has two. append() has to
    // take the count from the file, or "derde" would overwrite "tweede"; the same goes for the
    // next free memo block and the memo of b.
    ASSERT_FALSE(a->append({QStringLiteral("derde"), QStringLiteral("memo van a, twee")}));
    ASSERT_FALSE(b->refresh());
    ASSERT_EQ(b->recordCount(), 3u);
    const char *names[] = {"eerste", "tweede", "derde"};
    const char *memos[] = {"memo van a", "memo van b", "memo van a, twee"};
    for (quint32 r = 1; r <= 3; ++r) {
        EXPECT_EQ(b->value(r, 0).toText(), names[r - 1]);
        EXPECT_EQ(b->value(r, 1).toText(), memos[r - 1]);
    }
}

// The search for a document's lines compares the number in place; whatever another program
// wrote into the field, the answer is that of the decoded value.
TEST_F(TableTest, HoldsNumberAgreesWithTheDecodedValue)
{
    struct Case
    {
        const char *bytes; // the field N(8) as another program may leave it
        qint64 number;
        bool holds;
    };
    // A blank field holds 0 and nothing else, as its decoded value is zero. 123 must not match the
    // start of 1234, and 12.500 is not 12, so the comparison may neither stop early nor drop a
    // fraction. Signs, leading zeros and an exponent count by value.
    const Case cases[] = {
            {"20260001", 20260001, true}, {"    1234", 1234, true},  {"    1234", 123, false},
            {"00001234", 1234, true},     {"  1234  ", 1234, true},  {"   -1234", -1234, true},
            {"   +1234", 1234, true},     {"        ", 0, true},     {"        ", 7, false},
            {"  12.000", 12, true},       {"  12.500", 12, false},   {"1.2e3   ", 1200, true},
            {"99999999", 99999999, true}, {"9999999a", 9999999, false},
    };
    auto t = create("nrs.dbf", {{"NR", 'N', 8}});
    ASSERT_TRUE(t);
    // A copy, since the reset below destroys the table that owns the field list.
    const Field field = t->fields().at(0);
    // Blank records make room for the raw bytes and let the store write the count and the end
    // mark.
    for (size_t i = 0; i < std::size(cases); ++i)
        ASSERT_FALSE(t->append({Value()}));
    // The table has to be closed before its bytes are changed behind its back, and opened anew to
    // see them.
    t.reset();
    QFile f(path("nrs.dbf"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray head = f.read(32);
    const int header = le16(head, 8), record = le16(head, 10);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Here i starts at 0, so nothing is subtracted: the header is 65 bytes and a record 9,
        // which puts the field of the second record at 65 + 9 + 1 = 75.
        f.seek(header + qint64(i) * record + field.offset);
        f.write(cases[i].bytes, 8);
    }
    f.close();
    t = open("nrs.dbf");
    ASSERT_TRUE(t);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.bytes);
        const quint32 recno = quint32(i + 1);
        EXPECT_EQ(t->holdsNumber(recno, 0, c.number), c.holds);
        // Also compares with the decoded value itself, so the two ways of reading cannot drift
        // apart even if an expected answer in the list is changed.
        EXPECT_EQ(t->holdsNumber(recno, 0, c.number),
                  t->value(recno, 0).toDecimal() == Decimal::fromInt(c.number));
    }
}
