#pragma once

#include <QChar>

namespace app {

// The keys the character screens and their fields react to.
enum class Key {
    None,
    Char, // a printable character, in KeyPress::ch
    Enter,
    Tab,
    BackTab,
    Escape,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    Backspace,
    Delete,
    Insert,
    PageUp,
    PageDown,
    CtrlW,
};

struct KeyPress
{
    Key key = Key::None;
    QChar ch; // for Key::Char

    KeyPress() = default;
    KeyPress(Key k)
        : key(k)
    {}
    KeyPress(QChar c)
        : key(Key::Char)
        , ch(c)
    {}
    bool operator==(const KeyPress &o) const = default;
};

// Keys that end the input of a field.
inline bool endsField(Key k)
{
    switch (k) {
    case Key::Enter:
    case Key::Tab:
    case Key::BackTab:
    case Key::Escape:
    case Key::Up:
    case Key::Down:
    case Key::PageUp:
    case Key::PageDown:
    case Key::CtrlW:
        return true;
    default:
        return false;
    }
}

} // namespace app
