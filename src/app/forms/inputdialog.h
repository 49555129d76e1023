/*
 * Declares the modal prompt whose two static functions run it and return the entry, or an empty
 * optional on Cancel.
 */
#pragma once

#include "app/ui.h"

#include <QDialog>

class QLineEdit;

namespace forms {

// A prompt with one masked entry box, OK and Cancel.
class InputDialog : public QDialog
{
    Q_OBJECT
public:
    // With a maxLength of 0 the limit comes from the mask, by its number width when numeric is
    // set.
    InputDialog(const QString &title,
                const QString &prompt,
                const QString &value,
                const app::Mask &mask,
                bool numeric,
                int maxLength,
                QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }

    static std::optional<QString> getText(QWidget *parent, const app::TextInput &input);
    static std::optional<store::Decimal> getNumber(QWidget *parent, const app::NumberInput &input);

private:
    QLineEdit *m_edit;
};

} // namespace forms
