/*
 * Plants a password in the configuration and in a restore point, runs the start-up, and checks
 * that it ends up in the secret store and nowhere else that is read here. The cases add a restore
 * point that is no archive and vary the language of the message about it. The order matters: the
 * password is written and its table closed before the point is made from the file, and the point
 * exists before the start.
 */
#include "restorepoint_testutil.h"
#include "startup_fixture.h"

#include "platform/archive.h"
#include "platform/secrets.h"
#include "shell/startup.h"
#include "store/table.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using restorepointtest::passwords;
using startuptest::Install;

// An older version kept the Car-Pass password in the configuration, and so in every restore
// point it made; the start-up that moves it to the secret store takes it out of those too, and
// names a point it cannot rewrite.
TEST(StartupMovesThePassword, OutOfTheRestorePointsMadeBefore)
{
    struct Case
    {
        bool french;
        bool brokenPoint;
        QString message; // prefix of the message naming the broken point; empty: none
    };
    const Case cases[] = {
            {false, false, {}},
            {false,
             true,
             QStringLiteral("Deze herstelpunten bevatten nog het Car-Pass wachtwoord: ")},
            {true,
             true,
             QStringLiteral("Ces points de restauration contiennent encore le mot de passe "
                            "Car-Pass : ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.french << c.brokenPoint);
        Install install;
        auto secrets = std::make_unique<platform::FakeSecretStore>();
        // Taken before the move: the context then owns the store, and this reference still reaches
        // the same object for the check after the start.
        platform::FakeSecretStore &store = *secrets;
        install.ctx->probes.secrets = std::move(secrets);
        install.configure([&](config::FcVar &fc) { fc.frans = c.french; });
        {
            store::Error error;
            auto fcvar = store::Table::open(install.path(QStringLiteral("data/fcvar.dbf")),
                                            store::OpenMode::Exclusive,
                                            &error);
            ASSERT_TRUE(fcvar) << s(error.reason);
            ASSERT_TRUE(
                    fcvar->setValue(1, fcvar->fieldIndex(u"cppass"), QStringLiteral("Oud#Pass1"))
                            .ok());
            ASSERT_TRUE(fcvar->flush().ok());
        }
        const QString backups = install.path(QStringLiteral("backupdata"));
        ASSERT_TRUE(QDir().mkpath(backups));
        QStringList files = {install.path(QStringLiteral("data/fcvar.dbf"))};
        if (QFileInfo::exists(install.path(QStringLiteral("data/fcvar.fpt"))))
            files.append(install.path(QStringLiteral("data/fcvar.fpt")));
        const QString point = backups + QStringLiteral("/data(0).zip");
        ASSERT_TRUE(platform::archive::add(point, files));
        ASSERT_EQ(passwords(point), QStringList({QStringLiteral("Oud#Pass1")}));
        const QString broken = backups + QStringLiteral("/data(-1).zip");
        if (c.brokenPoint)
            writeFile(broken, "not a zip");

        ASSERT_TRUE(shell::startup(*install.ctx, startuptest::workstation));

        EXPECT_EQ(store.secrets.values(), QStringList({QStringLiteral("Oud#Pass1")}));
        EXPECT_EQ(passwords(point), QStringList({QString()}));
        const QStringList shown = install.ui.messages();
        const QStringList named = shown.filter(QStringLiteral("Car-Pass"));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(named.isEmpty()) << s(named.join(u'\n'));
        } else {
            ASSERT_EQ(named.size(), 1) << s(shown.join(u'\n'));
            EXPECT_EQ(named[0], c.message + broken);
        }
    }
}
