#pragma once

#include <QProxyStyle>

namespace shell::forms {

// Qt's Fusion style, whose buttons, check boxes and option buttons show the keyboard's frame
// from the start too: Fusion frames a text box with the keyboard on it at once, the others only
// once Tab was pressed in the window, and the program moves the keyboard itself (Enter moves on,
// the main screen's first button takes it).
class FocusStyle : public QProxyStyle
{
    Q_OBJECT
public:
    FocusStyle();

    void drawPrimitive(PrimitiveElement element,
                       const QStyleOption *option,
                       QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace shell::forms
