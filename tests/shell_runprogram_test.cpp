#include "startup_fixture.h"

#include "platform/workstation.h"
#include "qtapp.h"
#include "shell/forms/mainwindow.h"
#include "shell/forms/program.h"
#include "shell/lock.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "store/workareas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using startuptest::Install;

namespace {

// Constructed first in the fixture: the window needs the application.
struct Application
{
    Application() { testutil::ensureQtApplication(); }
};

// What the window looked like while the event loop ran.
struct Seen
{
    QString title;
    bool maximised = false;
    bool menuBar = false;
    int forms = 0; // visible top-level windows besides the main window
    QString holder;
};

class RunProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        cloud = install.path(QStringLiteral("cloud"));
        ASSERT_TRUE(QDir().mkpath(cloud));
        install.configure([&](config::FcVar &fc) { fc.datadir = cloud; });
    }

    // Runs the program and, once its loop runs, looks at the window and then does `end`.
    int run(const std::function<void()> &end)
    {
        QTimer::singleShot(0, &window, [&, end] {
            seen.title = window.windowTitle();
            seen.maximised = window.windowState().testFlag(Qt::WindowMaximized);
            seen.menuBar = window.menuBar() && !window.menuBar()->actions().isEmpty();
            for (QWidget *w : QApplication::topLevelWidgets())
                seen.forms += w != &window && w->isVisible() && !w->inherits("QMenu");
            seen.holder = shell::lock::readHolder(shell::lock::filePath(cloud));
            end();
        });
        // A loop that does not end fails the test instead of hanging it.
        QTimer::singleShot(10000, &window, [] { QApplication::exit(99); });
        return shell::runProgram(window, *install.ctx);
    }

    Application application;
    Install install{true};
    QString cloud;
    shell::MainWindow window;
    Seen seen;
};

TEST_F(RunProgram, CloseBoxShutsDownAsExitDoes)
{
    EXPECT_EQ(run([&] { window.close(); }), 0);
    EXPECT_EQ(seen.title, QStringLiteral("Tarvelin v4"));
    EXPECT_TRUE(seen.maximised);
    EXPECT_TRUE(seen.menuBar);
    EXPECT_EQ(seen.forms, 1); // the main screen
    EXPECT_EQ(seen.holder, platform::workstationId());
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)), QStringLiteral("geen"));
    EXPECT_FALSE(install.ctx->workAreas().area(app::slot::fcvar).isOpen());
}

TEST_F(RunProgram, ExitClosesTheFormsAndReleasesTheLock)
{
    EXPECT_EQ(run([&] { shell::exittarv(*install.ctx); }), 0);
    EXPECT_EQ(seen.forms, 1);
    int open = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        open += w != &window && w->isVisible() && !w->inherits("QMenu");
    EXPECT_EQ(open, 0);
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)), QStringLiteral("geen"));
}

// While the program runs, a box, a button, a check box, an option and a grid cell look different
// with the keyboard on them than without, in any window it opens, so a user sees where Enter goes.
TEST_F(RunProgram, EveryWindowShowsWhichBoxButtonOrCellHasTheKeyboard)
{
    QStringList framed;
    EXPECT_EQ(run([&] {
                  QDialog dialog(&window);
                  auto *layout = new QVBoxLayout(&dialog);
                  auto *box = new QLineEdit(QStringLiteral("1ABC123"), &dialog);
                  auto *button = new QPushButton(QStringLiteral("OK"), &dialog);
                  button->setAutoDefault(false); // as the forms' buttons: no default frame
                  auto *check = new QCheckBox(QStringLiteral("Voorraad"), &dialog);
                  auto *option = new QRadioButton(QStringLiteral("Factuur"), &dialog);
                  auto *grid = new QTableWidget(2, 2, &dialog);
                  grid->horizontalHeader()->hide();
                  grid->verticalHeader()->hide();
                  grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Olie")));
                  grid->setCurrentCell(0, 0);
                  auto *elsewhere = new QLineEdit(&dialog);
                  for (QWidget *w : QList<QWidget *>{box, button, check, option, grid, elsewhere})
                      layout->addWidget(w);
                  dialog.show();
                  dialog.activateWindow();
                  if (QTest::qWaitForWindowActive(&dialog)) {
                      for (QWidget *w : QList<QWidget *>{box, button, check, option, grid}) {
                          elsewhere->setFocus();
                          const QImage without = w->grab().toImage();
                          w->setFocus();
                          if (w->hasFocus() && w->grab().toImage() != without)
                              framed << QString::fromLatin1(w->metaObject()->className());
                      }
                  }
                  window.close();
              }),
              0);
    EXPECT_EQ(
            framed,
            QStringList({"QLineEdit", "QPushButton", "QCheckBox", "QRadioButton", "QTableWidget"}));
}

TEST_F(RunProgram, EndsBeforeTheLoopWhenTheStartIsRefused)
{
    app::ScriptedUi firstUi;
    auto first = install.newContext(firstUi);
    ASSERT_TRUE(shell::secondInstanceTest(*first)); // holds the configuration exclusively
    EXPECT_EQ(shell::runProgram(window, *install.ctx), 0);
    EXPECT_EQ(install.ui.messages(),
              QStringList{QStringLiteral("Het programma is reeds opgestart!")});
    EXPECT_FALSE(QFileInfo::exists(shell::lock::filePath(cloud)));
}

} // namespace
