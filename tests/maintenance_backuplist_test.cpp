/*
 * Drives the restore point dialog through its widgets: the tests read the texts and rows it shows,
 * or choose a row, click a button or press Escape, and then look at zipfile(). All of them use the
 * same two points held by the fixture. The last test goes through maintenance::backuplist() with a
 * real QtUi, so the dialog runs modally and has to be answered from a timer.
 */
#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "maintenance/forms/backuplist.h"
#include "qtapp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using maintenance::forms::BackupListDialog;
using maintenance::restorepoints::RestorePoint;

namespace {

class BackupListTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    // Compares the whole caption, so a button whose text differs in any way gives nullptr and not
    // a near match.
    static QPushButton *button(QDialog &dialog, const QString &text)
    {
        for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    // Newest first, and the rows are expected in this same order: row 0 is 1 March, row 1 is 29
    // February.
    const QList<RestorePoint> points = {
            {QStringLiteral("/tarv/backupdata/data(0).zip"),
             QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9))},
            {QStringLiteral("/usb/data(0).zip"), QDateTime(QDate(2024, 2, 29), QTime(8, 0, 0))},
    };
};

} // namespace

TEST_F(BackupListTest, ShowsTheTextsAndThePointsInTwoColumns)
{
    BackupListDialog dialog(points);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("backuplist"));
    QStringList lines;
    // The whole list is compared, so the order of the labels counts and one QLabel more in the
    // dialog fails the test.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        lines.append(label->text());
    EXPECT_EQ(lines,
              QStringList({"Hieronder vindt u een lijst van de gekende herstelpunten, de jongste "
                           "staat bovenaan .",
                           "Gelieve een herstelpunt te selecteren (liefst de bovenste) en zo de "
                           "corrupte databases",
                           "te restoreren."}));
    QTreeWidget *list = dialog.list();
    // These two stop the test on a wrong size, because topLevelItem() returns null for a missing
    // row and the lines below dereference it.
    ASSERT_EQ(list->columnCount(), 2);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), points[0].path);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("01/03/2024 14:05:09"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), points[1].path);
    EXPECT_NE(button(dialog, QStringLiteral("Recover databases")), nullptr);
    EXPECT_NE(button(dialog, QStringLiteral("Terug zonder actie")), nullptr);
}

TEST_F(BackupListTest, OnlyRecoverKeepsTheChosenRow)
{
    struct Case
    {
        int row; // -1: none chosen
        QString button;
        QString zipfile;
    };
    const QList<Case> cases = {
            {1, QStringLiteral("Recover databases"), points[1].path},
            {0, QStringLiteral("Terug zonder actie"), QString()},
    };
    for (const Case &c : cases) {
        BackupListDialog dialog(points);
        dialog.show();
        dialog.list()->setFocus(); // focus alone makes no choice
        // The second case selects row 0 as well, yet expects an empty zipfile(): leaving without
        // action drops a choice already made.
        if (c.row >= 0)
            dialog.list()->topLevelItem(c.row)->setSelected(true);
        QPushButton *b = button(dialog, c.button);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.zipfile(), c.zipfile) << c.row << " " << c.button.toStdString();
    }
}

TEST_F(BackupListTest, EscapeLeavesWithoutAChoice)
{
    BackupListDialog dialog(points);
    dialog.show();
    dialog.list()->topLevelItem(0)->setSelected(true);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.zipfile(), QString());
}

TEST_F(BackupListTest, TheProgramsOwnUiOpensTheForm)
{
    forms::QtUi ui;
    app::RunContext run(ui);
    run.services.restorePointChooser
            = std::make_shared<maintenance::forms::DialogRestorePointChooser>();
    bool sawForm = false;
    // Queued before backuplist() is called, since that call returns only after the dialog closes;
    // the timer fires once the dialog's event loop runs.
    QTimer::singleShot(0, qApp, [&] {
        auto *dialog = qobject_cast<BackupListDialog *>(QApplication::activeModalWidget());
        sawForm = dialog != nullptr;
        if (!dialog)
            return;
        dialog->list()->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(button(*dialog, QStringLiteral("Recover databases")), Qt::LeftButton);
    });
    EXPECT_EQ(maintenance::backuplist(run, points), points[0].path);
    EXPECT_TRUE(sawForm);
}
