/*
 * Checks the main window's title, with the Qt application made before the widget.
 */
#include "shell/forms/mainwindow.h"

#include "qtapp.h"

#include <gtest/gtest.h>

TEST(MainWindow, CarriesTheProgramCaption)
{
    testutil::ensureQtApplication();
    shell::MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarvelin v4"));
}
