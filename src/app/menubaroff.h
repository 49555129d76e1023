#pragma once

#include "app/ui.h"

namespace app {

// The menu bar is off while a modal screen or a tool runs, so that the menus cannot start
// another tool over it; nested, the outermost one turns it on again.
class MenuBarOff
{
public:
    explicit MenuBarOff(Ui &ui)
        : m_ui(ui)
    {
        // A screen opened from another that has the bar off leaves it to that one.
        if (!m_ui.menuBarEnabled())
            return;
        m_ui.setMenuBarEnabled(false);
        m_turnedOff = true;
    }
    ~MenuBarOff()
    {
        if (m_turnedOff)
            m_ui.setMenuBarEnabled(true);
    }
    MenuBarOff(const MenuBarOff &) = delete;
    MenuBarOff &operator=(const MenuBarOff &) = delete;

private:
    Ui &m_ui;
    bool m_turnedOff = false;
};

} // namespace app
