#pragma once

#include <QApplication>

namespace testutil {

// The one application object the widget tests need, made on first use.
inline void ensureQtApplication()
{
    static int argc = 1;
    static char name[] = "tarvelin_tests";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

} // namespace testutil
