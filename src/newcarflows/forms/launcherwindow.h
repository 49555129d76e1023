#pragma once

#include "app/menubaroff.h"
#include "newcarflows/launcher.h"

#include <QDialog>

namespace app {
class RunContext;
}

namespace newcars::forms {

// The launcher's window: modeless, a button per launcher button (named after it). The menu bar
// is off for as long as it lives; Escape and the close box close it, and it deletes itself.
class LauncherDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LauncherDialog(app::RunContext &ctx, QWidget *parent = nullptr);

    // Shows the launcher, or brings the one already open to the front: a second one would put
    // the menu bar back on when either closed.
    static LauncherDialog *open(app::RunContext &ctx, QWidget *parent);

    const Launcher &launcher() const { return m_launcher; }
    void reject() override;

private:
    app::MenuBarOff m_menuBarOff;
    Launcher m_launcher;
};

// The program's launcher window: the one above over the active window.
class QtLauncherWindow : public LauncherWindow
{
public:
    void open(app::RunContext &ctx) override;
};

} // namespace newcars::forms
