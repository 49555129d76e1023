#pragma once

#include "app/mask.h"

#include <QValidator>

namespace forms {

// Holds a line edit to a picture mask: per position for text (upper-casing where the mask says
// so), or what can be a number of the mask, with either decimal separator.
class MaskValidator : public QValidator
{
public:
    MaskValidator(const app::Mask &mask, bool numeric, QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;

private:
    app::Mask m_mask;
    bool m_numeric;
};

} // namespace forms
