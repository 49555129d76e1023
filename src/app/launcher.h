#pragma once

#include "app/formmodel.h"

#include <functional>
#include <memory>
#include <QList>

namespace app {

class RunContext;

// A launcher: a small panel of buttons that stays open beside the main screen while the user
// works elsewhere, such as a trade's entry panel.
class LauncherModel : public ModalModel
{
public:
    virtual QString title() const = 0;
    virtual QList<FormButton> buttons() const = 0;
    virtual void press(const QString &button) = 0;
};

// Shows the launcher `make` gives in a modeless window and returns at once; the menu bar is off
// while the window lives. When a launcher of that title is open already, that one comes to the
// front instead and the new one is dropped.
class LauncherWindows
{
public:
    virtual ~LauncherWindows() = default;
    virtual void open(RunContext &ctx, const std::function<std::unique_ptr<LauncherModel>()> &make)
            = 0;
};

// Through the run's launcher windows; without any (the tests) the launcher closes at once.
void openLauncher(RunContext &ctx, const std::function<std::unique_ptr<LauncherModel>()> &make);

} // namespace app
