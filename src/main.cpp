#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

#include <QApplication>

// The program takes no arguments; the current directory is its install directory.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    shell::MainWindow window;
    forms::QtUi ui(&window);
    app::RunContext ctx(ui);
    shell::defineAllTables(ctx.workAreas());
    return shell::runProgram(window, ctx);
}
