#include "platform/secrets.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

unsigned mode(const QString &path)
{
    struct stat st
    {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0xFFFF;
    return st.st_mode & 07777;
}

} // namespace

// A folder that already exists, made by hand or by an older version, is narrowed on every
// write, and so are the files already in it.
TEST(SecretModes, EveryWriteLeavesTheFolderAndItsFilesToTheUserOnly)
{
    struct Case
    {
        unsigned dirBefore;
        unsigned fileBefore; // of a secret written earlier
    };
    const Case cases[] = {{0777, 0666}, {0755, 0644}, {0700, 0600}, {0750, 0640}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.dirBefore << " " << c.fileBefore);
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("tarvelin"));
        platform::FileSecretStore store(dir);
        const QString older = QStringLiteral("cppass /opt/tarv1");
        ASSERT_TRUE(store.write(older, QStringLiteral("one")));
        ASSERT_EQ(::chmod(QFile::encodeName(store.filePath(older)).constData(), c.fileBefore), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), c.dirBefore), 0);

        ASSERT_TRUE(store.write(QStringLiteral("cppass /opt/tarv2"), QStringLiteral("two")))
                << s(store.errorString());
        EXPECT_EQ(mode(dir), 0700u);
        EXPECT_EQ(mode(store.filePath(older)), 0600u);
        EXPECT_EQ(mode(store.filePath(QStringLiteral("cppass /opt/tarv2"))), 0600u);

        // Rewriting the same key narrows them again.
        ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), c.dirBefore), 0);
        ASSERT_TRUE(store.write(older, QStringLiteral("three")));
        EXPECT_EQ(mode(dir), 0700u);
        EXPECT_EQ(store.read(older), QStringLiteral("three"));
    }
}
