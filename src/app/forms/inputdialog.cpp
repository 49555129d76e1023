/*
 * Asks for one text or one number in a modal box and hands back what was entered, or nothing when
 * it is cancelled. getText and getNumber build the mask, create the dialog on the stack and run
 * it; the constructor limits what can be typed through a validator and a maximum length.
 */
#include "app/forms/inputdialog.h"
#include "app/forms/plainlabel.h"

#include "app/forms/maskvalidator.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace forms {

InputDialog::InputDialog(const QString &title,
                         const QString &prompt,
                         const QString &value,
                         const app::Mask &mask,
                         bool numeric,
                         int maxLength,
                         QWidget *parent)
    : QDialog(parent)
    , m_edit(new QLineEdit(this))
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *label = plainLabel(prompt, this);
    label->setWordWrap(true);
    layout->addWidget(label);
    m_edit->setValidator(new MaskValidator(mask, numeric, m_edit));
    // An explicit maximum wins over the mask. Without either, the edit keeps Qt's own default
    // length.
    if (maxLength > 0)
        m_edit->setMaxLength(maxLength);
    else if (numeric && mask.numberWidth() > 0)
        m_edit->setMaxLength(mask.numberWidth());
    else if (!numeric && mask.width() > 0)
        m_edit->setMaxLength(mask.width());
    m_edit->setText(value);
    // The first character typed replaces the old value.
    m_edit->selectAll();
    layout->addWidget(m_edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::optional<QString> InputDialog::getText(QWidget *parent, const app::TextInput &input)
{
    const app::Mask mask(input.mask);
    // A mask cuts the starting value to its width: with a width of 5, ABCDEFG starts as ABCDE.
    InputDialog dialog(input.title,
                       input.prompt,
                       mask.isEmpty() ? input.value : input.value.left(mask.width()),
                       mask,
                       false,
                       input.maxLength,
                       parent);
    // Nothing means cancelled; OK on an empty box returns an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.edit()->text();
}

std::optional<store::Decimal> InputDialog::getNumber(QWidget *parent, const app::NumberInput &input)
{
    const app::Mask mask(input.mask);
    InputDialog dialog(input.title,
                       input.prompt,
                       mask.formatNumber(input.value).trimmed(),
                       mask,
                       true,
                       0,
                       parent);
    // Text that does not parse opens the same dialog again with that text still in it, so only
    // cancelling returns nothing.
    while (dialog.exec() == QDialog::Accepted) {
        if (std::optional<store::Decimal> value = mask.parseNumber(dialog.edit()->text()))
            return value;
    }
    return std::nullopt;
}

} // namespace forms
