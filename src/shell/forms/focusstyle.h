#pragma once

#include <QProxyStyle>

namespace shell::forms {

// Qt's Fusion style, whose buttons show the keyboard's frame from the start too: Fusion frames
// boxes and grid cells with the keyboard on them, but a button only once Tab was pressed, and
// the program puts the keyboard on its buttons itself (the main screen's first button).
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
