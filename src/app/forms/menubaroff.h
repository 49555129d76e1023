#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QPointer>

namespace forms {

// The menu bar of the program's window is off while a modal screen or a tool runs, so that
// the menus cannot start another tool over it; nested, the outermost one turns it on again.
// Without a QApplication (tests) it does nothing.
class MenuBarOff
{
public:
    MenuBarOff()
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<QMainWindow *>(w); window && window->menuWidget()) {
                // A screen opened from another that has the bar off leaves it to that one.
                if (!window->menuWidget()->isEnabled())
                    return;
                m_bar = window->menuWidget();
                m_bar->setEnabled(false);
                return;
            }
        }
    }
    ~MenuBarOff()
    {
        if (m_bar)
            m_bar->setEnabled(true);
    }
    MenuBarOff(const MenuBarOff &) = delete;
    MenuBarOff &operator=(const MenuBarOff &) = delete;

private:
    QPointer<QWidget> m_bar;
};

} // namespace forms
