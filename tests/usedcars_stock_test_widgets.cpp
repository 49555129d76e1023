// The stock list in its window, with the colours of its rows, and the launcher's window.

#include "app/forms/launcherdialog.h"
#include "app/forms/listdialog.h"
#include "app/forms/qtui.h"
#include "app/menubaroff.h"
#include "qtapp.h"
#include "usedcarflows/stock/launcher.h"
#include "usedcarflows/stock/stocklist.h"
#include "usedcarflows/usedcarflows.h"
#include "usedcars_stock_testfixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using namespace usedcars;

class StockWindows : public stocktest::StockFixture
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }
};

TEST_F(StockWindows, ListPaintsTheRowsOfDepositsAndOfTradeInsToBePriced)
{
    add({{"merk", "Gewoon"}, {"catprijs", dec("9000")}});
    add({{"merk", "Voorschot"}, {"voorschot", dec("500")}, {"catprijs", dec("-1")}});
    add({{"merk", "Overname"}, {"catprijs", dec("-1")}});
    StockList list(*ctx);
    ::forms::ListDialog dialog(list);
    dialog.show();
    QApplication::processEvents();
    QTableView *table = dialog.table();
    ASSERT_EQ(table->model()->rowCount(), 3);
    const QColor yellow(255, 255, 0);
    const QColor lightRed(255, 128, 128);
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        EXPECT_FALSE(table->model()->index(0, c).data(Qt::BackgroundRole).isValid());
        EXPECT_EQ(table->model()->index(1, c).data(Qt::BackgroundRole).value<QColor>(), yellow);
        EXPECT_EQ(table->model()->index(2, c).data(Qt::BackgroundRole).value<QColor>(), lightRed);
    }
    // The colour is what the grid shows: a pixel inside a cell of each row not selected.
    const QImage shot = table->viewport()->grab().toImage();
    const QRect deposit = table->visualRect(table->model()->index(1, 1));
    const QRect tradeIn = table->visualRect(table->model()->index(2, 1));
    EXPECT_EQ(QColor(shot.pixel(deposit.left() + 2, deposit.center().y())), yellow);
    EXPECT_EQ(QColor(shot.pixel(tradeIn.left() + 2, tradeIn.center().y())), lightRed);
}

TEST_F(StockWindows, LauncherKeepsTheMenuBarOffWhileItIsOpen)
{
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("Bestand"));
    main.show();
    ::forms::QtUi qtUi;
    app::RunContext run(qtUi, dir.path());
    run.services.launcherWindows = std::make_shared<::forms::QtLauncherWindows>();
    okkscherm(run); // returns at once: the launcher does not block
    QPointer<::forms::LauncherDialog> window;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *launcher = qobject_cast<::forms::LauncherDialog *>(w))
            window = launcher;
    }
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "okkscherm");
    EXPECT_FALSE(main.menuBar()->isEnabled());
    QStringList buttons;
    for (const char *name : {"beheer", "aankoop", "lijst"}) {
        auto *button = window->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        buttons << button->text();
    }
    EXPECT_EQ(buttons.first(), "Beheer okkazies (aankoop+verkoop)");
    // Asked again, the one launcher comes to the front.
    EXPECT_EQ(::forms::LauncherDialog::open(
                      run, [&run] { return std::make_unique<usedcars::Launcher>(run); }, nullptr),
              window.data());
    // A flow run from it that turns the bar off too leaves it off when it ends.
    {
        app::MenuBarOff flow(qtUi);
    }
    EXPECT_FALSE(main.menuBar()->isEnabled());

    QTest::keyClick(window, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_TRUE(main.menuBar()->isEnabled());
}

} // namespace
