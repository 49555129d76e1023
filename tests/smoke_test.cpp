#include "shell/forms/mainwindow.h"

#include <gtest/gtest.h>

#include <QApplication>

TEST(MainWindow, CarriesTheProgramCaption)
{
    int argc = 1;
    char name[] = "smoke";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    shell::MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarvelin v4"));
}
