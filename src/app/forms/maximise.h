#pragma once

#include <QScreen>
#include <QWidget>

namespace forms {

// Marks a window maximised and also gives it the screen: without a window manager to act on
// the mark the window would keep its first size. The mark is set again since a resize clears
// it.
inline void maximise(QWidget &window)
{
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    if (const QScreen *screen = window.screen()) {
        window.setGeometry(screen->availableGeometry());
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

} // namespace forms
