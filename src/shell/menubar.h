#pragma once

#include "config/fcvar.h"

#include <QChar>
#include <QList>
#include <QString>

#include <functional>

namespace app {
class RunContext;
}

namespace shell {

// What a pad or a bar runs.
using MenuRun = std::function<void(app::RunContext &ctx)>;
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
    bool opensMain = false; // the pad opens the main screen in the bar's window, not `run`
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

} // namespace shell
