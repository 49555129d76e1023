#pragma once

#include "config/fcvar.h"

#include <QChar>
#include <QList>
#include <QString>

#include <functional>

class QMainWindow;
class QMenuBar;

namespace app {
class RunContext;
}

namespace shell {

// What a pad or a bar runs. The window is the one the menu bar sits in.
using MenuRun = std::function<void(QMainWindow &window, app::RunContext &ctx)>;
// A bar is greyed while this holds for the configuration read when its list drops down.
using MenuCondition = std::function<bool(const config::FcVar &fc)>;

// One bar of a pad's drop-down list.
struct MenuBarItem
{
    QString caption;
    QChar access; // the underlined letter; null for none
    QString runs; // the entry point it runs, with its argument when it takes one
    MenuRun run;
    MenuCondition disabledWhen; // empty: never disabled
};

// One pad of a menu bar: it runs one entry itself, or drops down its bars.
struct MenuPad
{
    QString caption;
    QChar access;       // null for none
    QString shortcut;   // "Alt+C"; several pads of one bar may share one
    QString statusText; // on the status line while the pad is highlighted
    QString runs;       // for a pad without bars
    MenuRun run;
    QList<MenuBarItem> bars;
};

// A whole menu bar as data, so it can be read without widgets.
struct MenuBarDef
{
    QString name;
    QList<MenuPad> pads;
};

MenuBarDef mainmenuDef();  // Dutch, vehicle mode
MenuBarDef mainmenaDef();  // Dutch, general mode
MenuBarDef mainmenufDef(); // French

// The caption as Qt shows it: the access letter marked with '&', other '&' doubled.
QString markedCaption(const QString &caption, QChar access);

// Replaces the window's whole menu bar by the one described; the bars' disabled conditions
// are evaluated against the configuration in slot 10 each time a list drops down.
QMenuBar *installMenuBar(QMainWindow &window, app::RunContext &ctx, const MenuBarDef &def);

// The three menu bars of the program; start-up installs exactly one.
void mainmenu(QMainWindow &window, app::RunContext &ctx);
void mainmena(QMainWindow &window, app::RunContext &ctx);
void mainmenuf(QMainWindow &window, app::RunContext &ctx);

} // namespace shell
