// Tables written by other xBase programs: formats the store does not read are refused by
// name, and a code page it does not know is read as Windows-1252 with a word in the log.

#include "store/table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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

} // namespace
