#pragma once

#include "shell/menubar.h"

class QMainWindow;
class QMenuBar;

namespace shell {

// Replaces the window's whole menu bar by the one described; the bars' disabled conditions
// are evaluated against the configuration in slot 10 each time a list drops down.
QMenuBar *installMenuBar(QMainWindow &window, app::RunContext &ctx, const MenuBarDef &def);

// The three menu bars of the program; start-up installs exactly one.
void mainmenu(QMainWindow &window, app::RunContext &ctx);
void mainmena(QMainWindow &window, app::RunContext &ctx);
void mainmenuf(QMainWindow &window, app::RunContext &ctx);

} // namespace shell
