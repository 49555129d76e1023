#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace codes {

class CodePickList;

namespace forms {

// The article pick list over its model: a read-only table of the rows, "Nieuwe code" and
// "Cancel". A click on a line or Enter takes the line's article; on an empty list they count
// as a cancel. Escape and the close box cancel as the Cancel button does.
class CodeZoekDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CodeZoekDialog(CodePickList &list, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QPushButton *newCodeButton() const { return m_newCode; }
    QPushButton *cancelButton() const { return m_cancel; }

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(int row);

    CodePickList &m_list;
    QTableWidget *m_table;
    QPushButton *m_newCode;
    QPushButton *m_cancel;
};

} // namespace forms
} // namespace codes
