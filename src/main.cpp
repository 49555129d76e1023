#include "app/eventlog.h"
#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "shell/forms/mainwindow.h"
#include "shell/forms/program.h"
#include "shell/startup.h"
#include "store/storelog.h"
#include "usedcarflows/selling/fcokk.h"

#include <QApplication>

// The program takes no arguments; the current directory is its install directory.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    shell::MainWindow window;
    forms::QtUi ui(&window);
    app::RunContext ctx(ui);
    // What the store repairs on its own (a unit of work undone, a cut-off record) is logged.
    store::setLogSink([&ctx](const QString &line) { app::tolog(ctx, line); });
    shell::defineAllTables(ctx.workAreas());
    // The document flows reach the used-car sale driver, which is built above them, through this.
    usedcars::TradeSaleDriver saleDriver;
    usedcars::ScopedSaleDriver installedSaleDriver(saleDriver);
    const int result = shell::runProgram(window, ctx);
    store::setLogSink({});
    return result;
}
