// The start-up's timed notices: the data work they announce runs while they are up.

#include "startup_fixture.h"

#include "shell/startup.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using startuptest::Install;

namespace {

const QString reorganising = QStringLiteral("Reorganisatie van de lokale databases");
const QString backingUp = QStringLiteral("Er wordt een backup genomen van de database      ");

TEST(StartupNotices, TheReorganisationAndTheBackupRunWhileTheirNoticesAreUp)
{
    Install install;
    // An empty invoice number: the reorganisation removes the record.
    install.append(QStringLiteral("data/factuur"),
                   {{{"factnr", 20240001}, {"nummerpl", "1ABC123"}},
                    {{"factnr", 0}, {"nummerpl", "1ABC123"}}});
    const QString restorePoint = install.path(QStringLiteral("backupdata/data(0).zip"));
    QStringList closed;
    QStringList numbersAtClose;
    bool backedUpAtClose = false;
    install.ui.setNoticeClosing([&](const QString &text) {
        closed << text;
        if (text == reorganising)
            numbersAtClose = install.column(QStringLiteral("data/factuur"),
                                            QStringLiteral("factnr"));
        else if (text == backingUp)
            backedUpAtClose = QFileInfo::exists(restorePoint);
    });
    ASSERT_FALSE(QFileInfo::exists(restorePoint));

    ASSERT_TRUE(shell::startup(*install.ctx, startuptest::workstation));

    EXPECT_EQ(closed.mid(0, 2), (QStringList{reorganising, backingUp}));
    EXPECT_EQ(numbersAtClose.size(), 1); // already reorganised
    EXPECT_TRUE(backedUpAtClose);
    EXPECT_TRUE(install.ui.openNotices().isEmpty());
    // Each is still shown as the timed message it was.
    const QStringList messages = install.ui.messages();
    EXPECT_LT(messages.indexOf(reorganising), messages.indexOf(backingUp));
    EXPECT_EQ(startuptest::findMessage(install.ui, backingUp)->timeoutMs, 1000);
}

} // namespace
