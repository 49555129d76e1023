#pragma once

#include <QEvent>
#include <QKeyEvent>

namespace forms {

// Whether the event presses Return or the keypad's Enter: a list takes either as picking the
// current line.
inline bool isEnterPress(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace forms
