/*
 * Checks how secrets are kept: in files, in the desktop's credential store, and through the system
 * store that chooses between them. The fixture gives each test a fresh temporary folder and the
 * same key. Tests that depend on there being no D-Bus session skip themselves when one is running,
 * which also keeps them from writing to the user's own credential store.
 */
#include "platform/secrets.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using platform::FileSecretStore;
using platform::KeychainSecretStore;
using platform::SystemSecretStore;

namespace {

class SecretsTest : public ::testing::Test
{
protected:
    // Qt allows one application object per process, so one is made only if none exists. It keeps
    // references to argc and argv, which is why they are static and not locals.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "platform_secrets_test";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    static unsigned mode(const QString &path)
    {
        struct stat st
        {};
        // The failure value lies outside the 07777 mask, so a path that cannot be examined never
        // equals an expected mode.
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return 0xFFFF;
        return st.st_mode & 07777;
    }

    QTemporaryDir tmp;
    // Holds a blank and slashes, so it cannot serve as a file name as it stands.
    const QString key = QStringLiteral("cppass /opt/tarv");
};

} // namespace

TEST_F(SecretsTest, FileStoreKeepsTheSecretReadableByTheUserOnly)
{
    // Neither folder exists yet, so the first write has to create both levels.
    const QString dir = tmp.filePath(QStringLiteral("config/tarvelin"));
    FileSecretStore store(dir);
    EXPECT_EQ(store.read(key), QString()); // none yet
    // The accented letter checks that text beyond ASCII survives the round trip.
    ASSERT_TRUE(store.write(key, QStringLiteral("s3cr3t é"))) << store.errorString().toStdString();
    EXPECT_EQ(store.read(key), QStringLiteral("s3cr3t é"));

    const QString path = store.filePath(key);
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(dir), 0700u);
    EXPECT_FALSE(QFileInfo(path).fileName().contains(QStringLiteral("cppass")));

    // Rewriting keeps the mode; an empty secret removes the file.
    ASSERT_TRUE(store.write(key, QStringLiteral("other")));
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(store.read(key), QStringLiteral("other"));
    ASSERT_TRUE(store.write(key, QString()));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(store.read(key), QString());
}

TEST_F(SecretsTest, FileStoreKeepsKeysApart)
{
    FileSecretStore store(tmp.path());
    ASSERT_TRUE(store.write(key, QStringLiteral("one")));
    // This key is the first one plus a final character, so file names that dropped the end of a
    // key would collide.
    ASSERT_TRUE(store.write(QStringLiteral("cppass /opt/tarv2"), QStringLiteral("two")));
    EXPECT_EQ(store.read(key), QStringLiteral("one"));
    EXPECT_EQ(store.read(QStringLiteral("cppass /opt/tarv2")), QStringLiteral("two"));
}

TEST_F(SecretsTest, FileStoreReportsAnUnwritableDirectory)
{
    // A folder cannot be created below a regular file, whoever runs the test; permission bits
    // alone would not stop root.
    QFile blocker(tmp.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FileSecretStore store(blocker.fileName() + QStringLiteral("/sub"));
    EXPECT_FALSE(store.write(key, QStringLiteral("x")));
    EXPECT_FALSE(store.errorString().isEmpty());
}

TEST_F(SecretsTest, WithoutASessionBusTheSystemStoreUsesTheFile)
{
    if (KeychainSecretStore::isUsable())
        GTEST_SKIP() << "a D-Bus session runs here; the credential store would be used";
    SystemSecretStore store(tmp.path());
    ASSERT_TRUE(store.write(key, QStringLiteral("pw")));
    // Reading through a separate file store proves that the secret reached the disk and is not
    // just remembered by the first object.
    EXPECT_EQ(FileSecretStore(tmp.path()).read(key), QStringLiteral("pw"));
    EXPECT_EQ(store.read(key), QStringLiteral("pw"));
}

TEST_F(SecretsTest, DefaultFileDirectoryCanBeMovedForTests)
{
    qputenv("TARVELIN_SECRETS_DIR", tmp.path().toUtf8());
    EXPECT_EQ(SystemSecretStore::defaultFileDirectory(), tmp.path());
    EXPECT_EQ(SystemSecretStore().fileDirectory(), tmp.path());
    // Later tests in the process would otherwise inherit the folder. The check that follows also
    // shows that the variable is looked up on each call, not once.
    qunsetenv("TARVELIN_SECRETS_DIR");
    EXPECT_TRUE(SystemSecretStore::defaultFileDirectory().endsWith(QStringLiteral("/tarvelin")));
}

TEST_F(SecretsTest, KeychainWithoutABackendFailsQuicklyAndSaysSo)
{
    if (KeychainSecretStore::isUsable())
        GTEST_SKIP() << "a D-Bus session runs here";
    KeychainSecretStore store(QStringLiteral("tarvelin-test"));
    QElapsedTimer clock;
    clock.start();
    // A failed lookup gives nullopt, which differs from an empty secret.
    EXPECT_EQ(store.read(key), std::nullopt);
    EXPECT_TRUE(store.lastFailureWasNoBackend());
    EXPECT_LT(clock.elapsed(), 5000);
}
