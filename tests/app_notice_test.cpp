// The program's timed notices: shown at once, the work runs while they are up, and they stay
// for their time or until the work ends, whichever is later.

#include "app/forms/qtui.h"
#include "qtapp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

namespace {

class NoticeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    // The notice's box on the screen, or nullptr.
    static QMessageBox *shownBox(const QString &text)
    {
        QApplication::processEvents(); // a closed box is deleted later
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible() && box->text() == text)
                return box;
        }
        return nullptr;
    }

    forms::QtUi ui;
};

TEST_F(NoticeTest, TheWorkRunsWhileItIsUpAndItStaysItsTime)
{
    const QString text = QStringLiteral("Reorganisatie van de lokale databases");
    QElapsedTimer clock;
    clock.start();
    auto notice = ui.notice(text, app::Icon::Question, 300);
    // Returned at once, the box up: the work goes on here.
    EXPECT_LT(clock.elapsed(), 300);
    QMessageBox *box = shownBox(text);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    notice.reset();
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_EQ(shownBox(text), nullptr);
}

TEST_F(NoticeTest, WorkLongerThanItsTimeKeepsItUpAndOkEndsTheWait)
{
    const QString text = QStringLiteral("Er wordt een backup genomen van de database");
    {
        auto notice = ui.notice(text, app::Icon::Information, 10);
        QElapsedTimer work;
        work.start();
        while (work.elapsed() < 50) // work past its time
            QApplication::processEvents();
        EXPECT_NE(shownBox(text), nullptr);
    }
    EXPECT_EQ(shownBox(text), nullptr);

    // Closed by the user before its time: the end of the work waits no more.
    QElapsedTimer clock;
    clock.start();
    auto notice = ui.notice(text, app::Icon::Information, 60000);
    QMessageBox *box = shownBox(text);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Ok)->click();
    notice.reset();
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_EQ(shownBox(text), nullptr);
}

} // namespace
