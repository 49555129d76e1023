/*
 * Clicks the recover button twice on one dialog, for Dutch and for French. The first click, with
 * no row selected, must leave the dialog visible with a notice and an empty zipfile(); the second,
 * with row 0 selected, must close it as accepted with that point's path.
 */
#include "maintenance/forms/backuplist.h"
#include "qtapp.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using maintenance::forms::BackupListDialog;

// "Recover databases" with no row chosen says so and leaves the list open for a choice.
TEST(BackupListWithoutARow, RecoverAsksForARowAndStaysOpen)
{
    testutil::ensureQtApplication();
    const QList<maintenance::restorepoints::RestorePoint> points = {
            {QStringLiteral("/tarv/backupdata/data(0).zip"),
             QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9))},
    };
    struct Case
    {
        bool french;
        QString notice;
    };
    const Case cases[] = {
            {false, QStringLiteral("Kies eerst een herstelpunt")},
            {true, QStringLiteral("Choisissez d'abord un point de restauration")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.french);
        BackupListDialog dialog(points, nullptr, c.french);
        dialog.show();
        // Looked up by object name and not by caption, so the same search serves both languages.
        auto *recover = dialog.findChild<QPushButton *>(QStringLiteral("recover"));
        ASSERT_NE(recover, nullptr);
        // Empty before the click, so the text found afterwards must come from the click itself.
        EXPECT_EQ(dialog.notice(), QString());

        QTest::mouseClick(recover, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.notice(), c.notice);
        EXPECT_EQ(dialog.zipfile(), QString());

        // A row chosen afterwards is taken.
        dialog.list()->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(recover, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.zipfile(), points[0].path);
    }
}
