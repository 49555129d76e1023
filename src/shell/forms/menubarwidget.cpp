/*
 * Turns a MenuBarDef into a live PadMenuBar: each pad becomes a drop-down list or a single action,
 * gets its status text and shortcut, and the finished bar replaces the window's own. A chosen
 * entry runs its routine, then refocusMain may hand the keyboard back to the main screen. The
 * actions keep references to the window and the run context, so both must outlive the bar.
 */
#include "shell/forms/menubarwidget.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "shell/forms/mainscreenform.h"
#include "shell/forms/padmenubar.h"

#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

namespace shell {

namespace {

// Greys the bars whose condition holds for the configuration now in slot 10; with no
// configuration open the bars keep the state they had.
void applyConditions(app::RunContext &ctx,
                     const QList<std::pair<QAction *, MenuCondition>> &conditional)
{
    const store::WorkArea &area = ctx.workAreas().area(app::slot::fcvar);
    if (!area.isOpen())
        return;
    const config::FcVar fc = config::readFcVar(area);
    // Set both ways, so a bar greyed earlier comes back once its condition no longer holds.
    for (const auto &[action, disabledWhen] : conditional)
        action->setEnabled(!disabledWhen(fc));
}

QMenu *addList(QMainWindow &window, PadMenuBar &bar, app::RunContext &ctx, const MenuPad &pad)
{
    QMenu *menu = bar.addMenu(markedCaption(pad.caption, pad.access));
    QList<std::pair<QAction *, MenuCondition>> conditional;
    for (const MenuBarItem &item : pad.bars) {
        QAction *action = menu->addAction(markedCaption(item.caption, item.access));
        // Copies run, as the definition may be gone by the time the bar is chosen.
        QObject::connect(action, &QAction::triggered, menu, [run = item.run, &window, &ctx] {
            run(ctx);
            refocusMain(window);
        });
        if (item.disabledWhen)
            conditional.append({action, item.disabledWhen});
    }
    if (!conditional.isEmpty()) {
        applyConditions(ctx, conditional);
        // Captured by copy because the local list ends with this function.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&ctx, conditional] {
            applyConditions(ctx, conditional);
        });
    }
    return menu;
}

} // namespace

QMenuBar *installMenuBar(QMainWindow &window, app::RunContext &ctx, const MenuBarDef &def)
{
    auto *bar = new PadMenuBar(&window);
    bar->setObjectName(def.name);
    for (const MenuPad &pad : def.pads) {
        QAction *action = nullptr;
        // A pad with bars does not use its own run or opensMain.
        if (pad.bars.isEmpty()) {
            action = bar->addAction(markedCaption(pad.caption, pad.access));
            QObject::connect(action,
                             &QAction::triggered,
                             bar,
                             [run = pad.run, opensMain = pad.opensMain, &window, &ctx] {
                                 // showMain already puts the keyboard on the first button, so only
                                 // the other branch calls refocusMain.
                                 if (opensMain)
                                     showMain(window, ctx);
                                 else {
                                     run(ctx);
                                     refocusMain(window);
                                 }
                             });
        } else {
            action = addList(window, *bar, ctx, pad)->menuAction();
        }
        action->setStatusTip(pad.statusText);
        // Comes after the caption and list are set: addPadShortcut compares the access letter in
        // the text and puts its filter on the menu. An empty shortcut is ignored.
        bar->addPadShortcut(action, QKeySequence(pad.shortcut));
    }
    // A pad without a status text clears the line rather than leave the last pad's text.
    QStatusBar *status = window.statusBar();
    QObject::connect(bar, &QMenuBar::hovered, status, [status](QAction *action) {
        if (action->statusTip().isEmpty())
            status->clearMessage();
    });
    window.setMenuBar(bar);
    return bar;
}

// runProgram installs this one for MenuBarChoice::Vehicle, mainmena for General and mainmenuf for
// French.
void mainmenu(QMainWindow &window, app::RunContext &ctx)
{
    installMenuBar(window, ctx, mainmenuDef());
}

void mainmena(QMainWindow &window, app::RunContext &ctx)
{
    installMenuBar(window, ctx, mainmenaDef());
}

void mainmenuf(QMainWindow &window, app::RunContext &ctx)
{
    installMenuBar(window, ctx, mainmenufDef());
}

} // namespace shell
