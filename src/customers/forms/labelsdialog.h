#pragma once

#include "customers/labelscreenhost.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace report {
class Previewer;
}

namespace customers {

class LabelScreen;

namespace forms {

// The address-label screen over its model: the search row, the list of customers with a check
// box for the selection and editable cells (each change handed to the model at once), and the
// buttons for the selection, the two label sheets and "Terug".
class LabelsDialog : public QDialog
{
    Q_OBJECT
public:
    LabelsDialog(LabelScreen &screen, report::Previewer &previewer, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

private:
    void reload();

    LabelScreen &m_screen;
    report::Previewer &m_previewer;
    QLineEdit *m_text;
    QComboBox *m_field;
    QTableWidget *m_table;
    bool m_loading = false;
};

// Runs the dialog modally over the active window.
class QtLabelScreenHost : public LabelScreenHost
{
public:
    void run(LabelScreen &screen, report::Previewer &previewer) override;
};

} // namespace forms
} // namespace customers
