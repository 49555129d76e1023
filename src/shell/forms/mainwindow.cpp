/*
 * Only sets the window title; runProgram sets the same one.
 */
#include "shell/forms/mainwindow.h"

namespace shell {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tarvelin v4"));
}

} // namespace shell
