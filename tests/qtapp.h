#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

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

// Shows the dialog as the active window with the focus in the box, as a user would find it.
inline void showAndFocus(QDialog &dialog, QWidget *box)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// The dialog's widget of that object name; a test failure when there is none.
template<typename T>
T *child(QDialog &dialog, const char *name)
{
    T *w = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
}

} // namespace testutil
