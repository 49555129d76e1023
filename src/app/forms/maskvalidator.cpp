/*
 * Judges the content of a line edit against its mask: number text as a whole, other text position
 * by position, with the mask's upper-casing written back into the input. A text shorter than the
 * mask is acceptable.
 */
#include "app/forms/maskvalidator.h"

namespace forms {

MaskValidator::MaskValidator(const app::Mask &mask, bool numeric, QObject *parent)
    : QValidator(parent)
    , m_mask(mask)
    , m_numeric(numeric)
{}

QValidator::State MaskValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    if (m_numeric)
        return m_mask.acceptsNumberText(input.trimmed()) ? Acceptable : Invalid;
    if (m_mask.isEmpty()) {
        if (m_mask.allUpper())
            input = input.toUpper();
        return Acceptable;
    }
    if (input.size() > m_mask.width())
        return Invalid;
    for (int i = 0; i < input.size(); ++i) {
        if (m_mask.isLiteral(i)) {
            if (input[i] != m_mask.literal(i))
                return Invalid;
            continue;
        }
        const std::optional<QChar> c = m_mask.accept(i, input[i]);
        // A refused space is only Intermediate, so a gap may stand while the user types; any other
        // refused character is turned away.
        if (!c)
            return input[i] == u' ' ? Intermediate : Invalid;
        input[i] = *c;
    }
    return Acceptable;
}

} // namespace forms
