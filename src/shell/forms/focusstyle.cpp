#include "shell/forms/focusstyle.h"

#include <QStyleFactory>
#include <QStyleOptionButton>

namespace shell::forms {

FocusStyle::FocusStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{}

void FocusStyle::drawPrimitive(PrimitiveElement element,
                               const QStyleOption *option,
                               QPainter *painter,
                               const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == PE_PanelButtonCommand && button && (button->state & State_HasFocus)) {
        QStyleOptionButton framed(*button);
        framed.state |= State_KeyboardFocusChange;
        QProxyStyle::drawPrimitive(element, &framed, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace shell::forms
