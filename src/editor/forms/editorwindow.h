#pragma once

#include "editor/documenteditor.h"

#include <QDialog>
#include <QHash>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace editor::forms {

class LineGridWidget;

// The document editor's window, thin over DocumentEditor: the header boxes bound to the
// header record, the line grid, the remark, payment, copies and Car-Pass controls and the
// buttons. Modal, maximised, scrolling both ways, without close, minimise or maximise
// controls: only its buttons and Ctrl+W leave it; Escape and the window manager's close do
// nothing. Buttons take no focus, so a press first leaves the box being typed in.
// Widgets are named after their field or button.
class EditorWindow : public QDialog
{
    Q_OBJECT
public:
    explicit EditorWindow(DocumentEditor &editor, QWidget *parent = nullptr);

    // The first focus, once the window is shown.
    void begin();

    LineGridWidget *gridWidget() const { return m_grid; }
    QLineEdit *headerBox(const QString &field) const { return m_headerBoxes.value(field); }
    QPushButton *button(Button button) const { return m_buttons.value(int(button)); }
    QCheckBox *carPassCheck() const { return m_carPassCheck; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *buildHeader();
    QWidget *buildFooter();
    QPushButton *makeButton(Button button, const QString &caption);
    void press(Button button);
    void pressCtrlW();
    // Hands the box being typed in to the editor, as leaving it would.
    void leaveFocusedBox();
    void leaveBox(QWidget *box);
    // Runs the leaving handler of the grid's current cell; false when it keeps the focus.
    bool leaveGridCell();
    void afterAction();
    void refresh();
    void showTotals();
    QList<QWidget *> tabChain() const;

    DocumentEditor &m_editor;
    LineGridWidget *m_grid = nullptr;
    QLabel *m_title = nullptr;
    QHash<QString, QLineEdit *> m_headerBoxes;
    QHash<QString, QLabel *> m_headerLabels;
    QHash<int, QPushButton *> m_buttons;
    QCheckBox *m_carPassCheck = nullptr;
    QLineEdit *m_carPassStatus = nullptr;
    QWidget *m_payment = nullptr;
    QButtonGroup *m_paymentOptions = nullptr;
    QLineEdit *m_copies = nullptr;
    QPlainTextEdit *m_remark = nullptr;
    QLineEdit *m_totals[3] = {};
    QLabel *m_stockLine = nullptr;
    bool m_inAction = false;
    bool m_inGrid = false; // a line's cell has the focus and has not been left yet
};

} // namespace editor::forms
