// Every X.dbf of the conformance folder, as written by other programs, must read as its X.json
// says (made with dbfread). The folder is tests/data/conformance unless DBF_CONFORMANCE_DIR
// names another one, so that tables from the field can be checked the same way.

#include "store/codepage.h"
#include "store/table.h"
#include "store_testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace store;

namespace {

QString conformanceDir()
{
    const QByteArray env = qgetenv("DBF_CONFORMANCE_DIR");
    return env.isEmpty() ? QStringLiteral(TARV_TEST_DATA "/conformance")
                         : QString::fromLocal8Bit(env);
}

QStringList cases()
{
    QStringList out;
    const QDir dir(conformanceDir());
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
            out << dir.filePath(name);
    }
    return out;
}

quint8 codePageMark(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(32);
    return head.size() == 32 ? quint8(head[29]) : 0;
}

} // namespace

TEST(Conformance, EveryTableReadsAsItsSidecarSays)
{
    const QStringList files = cases();
    ASSERT_FALSE(files.isEmpty()) << "no tables in " << conformanceDir().toStdString();
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        const QString jsonPath = path.left(path.size() - 4) + QStringLiteral(".json");
        const QJsonObject json = storetest::readJson(jsonPath);
        ASSERT_FALSE(json.isEmpty()) << "no sidecar " << jsonPath.toStdString();

        Error e;
        auto table = Table::open(path, OpenMode::Shared, &e);
        ASSERT_TRUE(table) << e.reason.toStdString();
        EXPECT_STREQ(CodePage::forMark(codePageMark(path)).name(),
                     json.value(u"encoding").toString().toLatin1().constData());
        for (const QString &problem : storetest::compareTable(*table, json))
            ADD_FAILURE() << problem.toStdString();
    }
}

TEST(Conformance, CoversTheFormsAndQuirks)
{
    // The committed cases: each form and quirk the store has to read.
    if (qEnvironmentVariableIsSet("DBF_CONFORMANCE_DIR"))
        GTEST_SKIP() << "another folder is being checked";
    QSet<int> versions;
    for (const QString &path : cases()) {
        Error e;
        auto table = Table::open(path, OpenMode::Shared, &e);
        ASSERT_TRUE(table) << path.toStdString() << ": " << e.reason.toStdString();
        versions.insert(table->version());
    }
    for (int v : {0x03, 0x83, 0xF5, 0x30, 0x31, 0x32})
        EXPECT_TRUE(versions.contains(v)) << "no table of version " << v;
}
