#include "shell/shutdown.h"

#include "app/runcontext.h"
#include "shell/lock.h"
#include "store/workareas.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace shell {

namespace {

// The forms still open in front of the main window, the newest first as far as Qt keeps an
// order. Menus belong to their bar and are left to it.
void closeOpenForms()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QWidgetList forms;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QMainWindow *>(w) && !qobject_cast<QMenu *>(w))
            forms.append(w);
    }
    std::reverse(forms.begin(), forms.end());
    for (QWidget *form : forms)
        form->close();
}

void shutDown(app::RunContext &ctx)
{
    ctx.workAreas().closeAll();
    QCoreApplication::quit();
    closeOpenForms();
    lock::release(ctx);
}

} // namespace

void cleanup(app::RunContext &ctx)
{
    shutDown(ctx);
}

void exittarv(app::RunContext &ctx)
{
    shutDown(ctx);
}

} // namespace shell
