#include "shell/forms/program.h"

#include "app/forms/maximise.h"
#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "platform/workstation.h"
#include "shell/forms/focusstyle.h"
#include "shell/forms/mainscreenform.h"
#include "shell/forms/menubarwidget.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace shell {

namespace {

// The close box of the main window ends the run the way Exit does.
class CloseBox : public QObject
{
public:
    explicit CloseBox(app::RunContext &ctx)
        : m_ctx(ctx)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            cleanup(m_ctx);
        return QObject::eventFilter(watched, event);
    }

private:
    app::RunContext &m_ctx;
};

void installMenuBar(QMainWindow &window, app::RunContext &ctx)
{
    switch (menuBarFor(config::readFcVar(ctx.workAreas().area(app::slot::fcvar)))) {
    case MenuBarChoice::French:
        mainmenuf(window, ctx);
        break;
    case MenuBarChoice::Vehicle:
        mainmenu(window, ctx);
        break;
    case MenuBarChoice::General:
        mainmena(window, ctx);
        break;
    }
}

} // namespace

int runProgram(QMainWindow &window, app::RunContext &ctx)
{
    // A style that frames the box, button or cell that has the keyboard, whatever the desktop's
    // own style: the office works keyboard first and must see where Enter goes.
    QApplication::setStyle(new forms::FocusStyle);
    window.setWindowTitle(QStringLiteral("Tarvelin v4"));
    ::forms::maximise(window);
    window.show();
    // Without a window manager nobody else gives the window the keyboard.
    window.activateWindow();
    if (!startup(ctx, platform::workstationId()))
        return 0;

    const bool french = config::readFcVar(ctx.workAreas().area(app::slot::fcvar)).frans;
    ctx.ui().setLanguage(french ? app::Language::French : app::Language::Dutch);
    installMenuBar(window, ctx);
    openMain(window, ctx);
    CloseBox closeBox(ctx);
    window.installEventFilter(&closeBox);
    const int code = QApplication::exec();
    window.removeEventFilter(&closeBox);

    window.setMenuBar(new QMenuBar);
    delete window.takeCentralWidget();
    return code;
}

} // namespace shell
