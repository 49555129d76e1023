/*
 * Draws Fusion with the focus frame switched on for whatever has the keyboard: a focused button
 * panel or focus rectangle gets State_KeyboardFocusChange added to its option before the base
 * style sees it. Everything else goes to Fusion as it came.
 */
#include "shell/forms/focusstyle.h"

#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace shell::forms {

FocusStyle::FocusStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{}

void FocusStyle::drawPrimitive(PrimitiveElement element,
                               const QStyleOption *option,
                               QPainter *painter,
                               const QWidget *widget) const
{
    // Fusion draws these only once the window saw a Tab; the keyboard is on them all the same.
    if (option && (option->state & State_HasFocus)) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            button && element == PE_PanelButtonCommand) {
            // The caller's option is const, so the flag goes on a copy; the cast has made sure the
            // full button data is there to copy.
            QStyleOptionButton framed(*button);
            framed.state |= State_KeyboardFocusChange;
            QProxyStyle::drawPrimitive(element, &framed, painter, widget);
            return;
        }
        if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
            focus && element == PE_FrameFocusRect) {
            QStyleOptionFocusRect framed(*focus);
            framed.state |= State_KeyboardFocusChange;
            QProxyStyle::drawPrimitive(element, &framed, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace shell::forms
