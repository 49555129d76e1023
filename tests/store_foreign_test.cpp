// Tables written by other xBase programs: formats the store does not read are refused by
// name, a code page it does not know is read as Windows-1252 with a word in the log, and the
// varchar and null fields of Visual FoxPro read by the bits of their hidden _NullFlags field.

#include "store/table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace store;

namespace {

class ForeignTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString path;

    void SetUp() override
    {
        path = dir.filePath("vreemd.dbf");
        Error e;
        auto t = Table::create(path, {{"NAAM", 'C', 10}}, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        ASSERT_FALSE(t->append({Value(QStringLiteral("Dupré"))}));
    }

    void patch(qint64 offset, quint8 byte)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(offset));
        ASSERT_EQ(f.write(QByteArray(1, char(byte))), 1);
    }
};

TEST_F(ForeignTest, DBaseFourAndSevenAreRefusedNamingTheFormat)
{
    const struct
    {
        quint8 version;
        const char *reason;
    } cases[] = {
            {0x8B, "dBase IV tables are not supported"},
            {0x7B, "dBase IV tables are not supported"},
            {0x8E, "dBase IV tables are not supported"},
            {0xCB, "dBase IV tables are not supported"},
            {0x04, "dBase 7 tables are not supported"},
            {0x8C, "dBase 7 tables are not supported"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        patch(0, c.version);
        Error e;
        EXPECT_FALSE(Table::open(path, OpenMode::Shared, &e));
        EXPECT_NE(e.kind, Error::Kind::None);
        EXPECT_TRUE(e.reason.contains(c.reason)) << e.reason.toStdString();
    }
}

TEST_F(ForeignTest, UnknownCodePageReadsAsWindows1252AndSaysSoOnce)
{
    patch(29, 0x99);
    QStringList logged;
    const LogSink sink = [&logged](const QString &line) { logged.append(line); };
    for (int open = 0; open < 2; ++open) {
        Error e;
        const auto t = Table::open(path, OpenMode::Shared, &e, sink);
        ASSERT_TRUE(t) << e.reason.toStdString();
        EXPECT_EQ(t->value(1, 0).toText(), QStringLiteral("Dupré"));
    }
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains("0x99")) << logged[0].toStdString();
    EXPECT_TRUE(logged[0].contains("Windows-1252"));
}

// A Visual FoxPro 9 table (0x32) as VFP writes it: NAAM C(6), OPM V(8), NOTA V(5) nullable,
// KLEUR C(4) nullable and the hidden _NullFlags. Its bits in field order: 0 OPM is short,
// 1 NOTA is null, 2 NOTA is short, 3 KLEUR is null.
class VisualFoxProTest : public testing::Test
{
protected:
    static constexpr int HeaderLength = 32 + 5 * 32 + 1 + 263;
    static constexpr int RecordLength = 1 + 6 + 8 + 5 + 4 + 1;
    static constexpr int FlagsOffset = RecordLength - 1;

    struct Row
    {
        const char *naam;
        QByteArray opm, nota; // the field's bytes as stored
        const char *kleur;
        quint8 flags;
    };

    QTemporaryDir dir;
    QString path;

    static QByteArray descriptor(const char *name, char type, int offset, int length, quint8 flags)
    {
        QByteArray d(32, '\0');
        memcpy(d.data(), name, strlen(name));
        d[11] = type;
        qToLittleEndian<quint32>(quint32(offset), d.data() + 12);
        d[16] = char(length);
        d[18] = char(flags);
        return d;
    }

    static QByteArray padded(const char *text, int width)
    {
        return QByteArray(text).leftJustified(width, ' ', true);
    }

    void write(const QList<Row> &rows)
    {
        path = dir.filePath("vfp.dbf");
        QByteArray file(32, '\0');
        file[0] = char(0x32);
        file[1] = 24;
        file[2] = 5;
        file[3] = 17;
        qToLittleEndian<quint32>(quint32(rows.size()), file.data() + 4);
        qToLittleEndian<quint16>(HeaderLength, file.data() + 8);
        qToLittleEndian<quint16>(RecordLength, file.data() + 10);
        file[29] = 0x03;
        file += descriptor("NAAM", 'C', 1, 6, 0);
        file += descriptor("OPM", 'V', 7, 8, 0);
        file += descriptor("NOTA", 'V', 15, 5, 0x02);
        file += descriptor("KLEUR", 'C', 20, 4, 0x02);
        file += descriptor("_NullFlags", '0', 24, 1, 0x05);
        file += '\x0D';
        file += QByteArray(263, '\0');
        ASSERT_EQ(file.size(), HeaderLength);
        for (const Row &r : rows) {
            ASSERT_EQ(r.opm.size(), 8);
            ASSERT_EQ(r.nota.size(), 5);
            file += ' ' + padded(r.naam, 6) + r.opm + r.nota + padded(r.kleur, 4) + char(r.flags);
        }
        file += '\x1A';
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(file), file.size());
    }

    std::unique_ptr<Table> open()
    {
        Error e;
        auto t = Table::open(path, OpenMode::Shared, &e);
        EXPECT_TRUE(t) << e.reason.toStdString();
        return t;
    }

    QByteArray flagsOnDisk(quint32 recno)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(HeaderLength + (recno - 1) * RecordLength))
            return {};
        return f.read(RecordLength).right(1);
    }
};

TEST_F(VisualFoxProTest, VarcharAndNullFieldsReadByTheirBits)
{
    using namespace Qt::StringLiterals;
    const struct
    {
        Row row;
        Value opm, nota, kleur;
    } cases[] = {
            // shorter than the width: the length in the last byte
            {{"Jan", "abc\0\0\0\0\x03"_ba, "xy\0\0\x02"_ba, "rood", 0b0101}, "abc", "xy", "rood"},
            // the length bit clear: the whole width; a null bit set: null, whatever the bytes
            {{"Piet", "12345678"_ba, "zzzzz"_ba, "geel", 0b1010}, "12345678", Value(), Value()},
            // a varchar keeps its trailing blank; a plain text field loses it
            {{"Mia", "ab \0\0\0\0\x03"_ba, "vijf5"_ba, "wit ", 0b0001}, "ab ", "vijf5", "wit"},
            // a length past the width is cut to the bytes before the length byte
            {{"Ed", "abcdefg\x09"_ba, "\0\0\0\0\0"_ba, "", 0b0101}, "abcdefg", "", ""},
    };
    QList<Row> rows;
    for (const auto &c : cases)
        rows.append(c.row);
    write(rows);
    const auto t = open();
    ASSERT_TRUE(t);

    QStringList names;
    for (const Field &f : t->fields())
        names.append(f.name);
    EXPECT_EQ(names, QStringList({"NAAM", "OPM", "NOTA", "KLEUR"})); // _NullFlags is hidden
    ASSERT_EQ(t->recordCount(), quint32(std::size(cases)));
    for (quint32 r = 1; r <= t->recordCount(); ++r) {
        const auto &c = cases[r - 1];
        SCOPED_TRACE(c.row.naam);
        EXPECT_EQ(t->value(r, 0), Value(c.row.naam));
        EXPECT_EQ(t->value(r, 1), c.opm);
        EXPECT_EQ(t->value(r, 2), c.nota);
        EXPECT_EQ(t->value(r, 3), c.kleur);
    }
}

TEST_F(VisualFoxProTest, WritesLeaveTheNullFlagsAndRefuseWhatTheyWouldHide)
{
    using namespace Qt::StringLiterals;
    write({{"Jan", "abc\0\0\0\0\x03"_ba, "xy\0\0\x02"_ba, "rood", 0b0101},
           {"Piet", "12345678"_ba, "zzzzz"_ba, "geel", 0b1010}});
    {
        const auto t = open();
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->setValue(1, 0, Value("Janine")));
        EXPECT_FALSE(t->setValue(1, 3, Value("blauw"))); // cut to the width, as text is
        EXPECT_FALSE(t->setValue(2, 0, Value("Pol")));
        // a varchar's length and a null live in _NullFlags, which the store does not write
        EXPECT_EQ(t->setValue(1, 1, Value("abcd")).kind, Error::Kind::Invalid);
        EXPECT_EQ(t->setValue(1, 1, Value()).kind, Error::Kind::Invalid);
        const Error hidden = t->setValue(2, 3, Value("wit"));
        EXPECT_EQ(hidden.kind, Error::Kind::Invalid);
        EXPECT_TRUE(hidden.reason.contains("KLEUR")) << hidden.reason.toStdString();
        EXPECT_EQ(t->append({Value("Ann"), Value("x")}).kind, Error::Kind::Invalid);
        EXPECT_EQ(t->recordCount(), 2u);

        quint32 added = 0;
        ASSERT_FALSE(t->appendBlank(&added));
        EXPECT_FALSE(t->append({Value("Ann")}));
        for (const quint32 r : {added, added + 1}) {
            SCOPED_TRACE(r);
            EXPECT_EQ(t->value(r, 1), Value(QString()));
            EXPECT_EQ(t->value(r, 2), Value(QString())); // empty, not null
            EXPECT_FALSE(t->value(r, 3).isNull());
        }
        ASSERT_FALSE(t->flush());
    }
    EXPECT_EQ(flagsOnDisk(1), QByteArray(1, char(0b0101)));
    EXPECT_EQ(flagsOnDisk(2), QByteArray(1, char(0b1010)));
    EXPECT_EQ(flagsOnDisk(3), QByteArray(1, char(0b0101))); // both varchars empty
    const auto t = open();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->value(1, 0), Value("Janine"));
    EXPECT_EQ(t->value(1, 1), Value("abc"));
    EXPECT_EQ(t->value(1, 2), Value("xy"));
    EXPECT_EQ(t->value(1, 3), Value("blau"));
    EXPECT_EQ(t->value(2, 1), Value("12345678"));
    EXPECT_TRUE(t->value(2, 2).isNull());
    EXPECT_TRUE(t->value(2, 3).isNull());
    EXPECT_EQ(t->value(4, 0), Value("Ann"));
}

} // namespace
