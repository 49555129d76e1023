#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/carpasspassword.h"
#include "platform/secrets.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Kept in the user's own file for want of a desktop keychain: the user is told where and that
// it is not encrypted, once, in the screen's language; the event log notes where, never what.
TEST(CarPassPassword, KeptInAPlainFileTheFirstTimeSaysWhereAndThatItIsNotEncrypted)
{
    struct Case
    {
        app::Language language;
        const char *text;
    };
    const Case cases[] = {
            {app::Language::Dutch,
             "Er is geen sleutelhanger van het bureaublad: het Car-Pass wachtwoord wordt "
             "onversleuteld bewaard in %1, enkel leesbaar voor u."},
            {app::Language::French,
             "Aucun trousseau de clés du bureau n'est disponible : le mot de passe Car-Pass est "
             "conservé sans chiffrement dans %1, lisible par vous seul."},
    };
    for (const Case &c : cases) {
        QTemporaryDir tmp;
        app::ScriptedUi ui;
        ui.setLanguage(c.language);
        app::RunContext ctx(ui, tmp.path());
        platform::FileSecretStore secrets(tmp.filePath(QStringLiteral("secrets")));
        const QString file = secrets.filePath(config::carPassPasswordKey(ctx));

        ASSERT_FALSE(config::setCarPassPassword(ctx, secrets, QStringLiteral("geheim42")));
        EXPECT_EQ(ui.messages(),
                  QStringList{QString::fromUtf8(c.text).arg(QDir::toNativeSeparators(file))});
        const QByteArray log = readFile(app::eventLogPath(ctx));
        EXPECT_TRUE(log.contains(QFile::encodeName(file))) << log.constData();
        EXPECT_TRUE(log.contains("without encryption")) << log.constData();
        EXPECT_FALSE(log.contains("geheim42"));

        // Changed later, it is in the same file: nothing more is said.
        ASSERT_FALSE(config::setCarPassPassword(ctx, secrets, QStringLiteral("anders7")));
        EXPECT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(readFile(app::eventLogPath(ctx)), log);
    }
    // Where a keychain keeps it (here the fake), nothing is said.
    QTemporaryDir tmp;
    app::ScriptedUi ui;
    app::RunContext ctx(ui, tmp.path());
    platform::FakeSecretStore keychain;
    ASSERT_FALSE(config::setCarPassPassword(ctx, keychain, QStringLiteral("geheim42")));
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
