#pragma once

#include "app/launcher.h"
#include "app/menubaroff.h"

#include <QDialog>

namespace forms {

// A launcher's window: modeless, a button per launcher button (named after it). The menu bar is
// off for as long as it lives; Escape and the close box close it, and it deletes itself.
class LauncherDialog : public QDialog
{
    Q_OBJECT
public:
    LauncherDialog(app::RunContext &ctx,
                   std::unique_ptr<app::LauncherModel> launcher,
                   QWidget *parent = nullptr);

    // Shows the launcher, or brings the one of its title already open to the front: a second
    // one would put the menu bar back on when either closed.
    static LauncherDialog *open(app::RunContext &ctx,
                                const std::function<std::unique_ptr<app::LauncherModel>()> &make,
                                QWidget *parent);

    const app::LauncherModel &launcher() const { return *m_launcher; }
    void reject() override;

private:
    app::MenuBarOff m_menuBarOff;
    std::unique_ptr<app::LauncherModel> m_launcher;
};

// The program's launcher windows: each over the active window.
class QtLauncherWindows : public app::LauncherWindows
{
public:
    void open(app::RunContext &ctx,
              const std::function<std::unique_ptr<app::LauncherModel>()> &make) override;
};

} // namespace forms
