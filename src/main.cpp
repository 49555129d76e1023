#include "app/eventlog.h"
#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "shell/forms/mainwindow.h"
#include "shell/forms/program.h"
#include "shell/forms/widgetservices.h"
#include "shell/installservices.h"
#include "shell/startup.h"

#include <QApplication>
#include <QStandardPaths>

// The program takes no arguments; the current directory is its install directory.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    shell::MainWindow window;
    forms::QtUi ui(&window);
    app::RunContext ctx(ui);
    // What the store repairs on its own (a unit of work undone, a cut-off record) is logged.
    ctx.workAreas().setLogSink([&ctx](const QString &line) { app::tolog(ctx, line); });
    shell::defineAllTables(ctx.workAreas());
    // The tags of big tables are kept on this workstation, so that a list opens without
    // reading every record when nobody changed the table since.
    ctx.workAreas().setTagCache(
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
            + QStringLiteral("/tarvelin/tags"));
    // The services the libraries cannot make themselves: those built above them or with widgets.
    shell::installServices(ctx);
    shell::forms::installWidgetServices(ctx);
    return shell::runProgram(window, ctx);
}
