#include "shell/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::MainWindow window;
    window.showMaximized();
    return app.exec();
}
