#pragma once

#include "app/language.h"

#include <QDialog>
#include <QHash>

class QButtonGroup;
class QComboBox;
class QLabel;

namespace app {
class FormModel;
} // namespace app

namespace forms {

// The widgets of a form model: a labelled box per model box, the model's buttons. A box is
// left (and its text handed to the model) when the focus moves away from it; a refused box
// takes the focus back. Buttons come after the boxes in the Tab order but a click does not
// focus them, so a press first leaves the box being typed in. Enter moves to the next box (from
// the last one to the first button) and presses a focused button, Escape and the window's close
// button leave as Escape, Ctrl+W saves and closes. Widgets are named after their box or button.
// An impossible date is refused by the dialog itself, with a message in its language; the box
// keeps what was typed.
class BoundFormDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BoundFormDialog(app::FormModel &model,
                             QWidget *parent = nullptr,
                             app::Language language = app::Language::Dutch);

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Widgets
    {
        QLabel *label = nullptr;
        QWidget *box = nullptr;
        QButtonGroup *options = nullptr;
        QComboBox *list = nullptr; // a choice shown as a drop-down list
        QLabel *above = nullptr;
        QLabel *after = nullptr;
    };

    void build();
    // Hands the box's content to the model; false when it was refused.
    bool leave(QWidget *box);
    // Gives the focus back to a refused box once the focus has moved.
    void takeBack(QWidget *box, bool impossibleDate);
    bool leaveFocused();
    // Tab, Back-tab and Enter: on to the next box or back to the previous one.
    void moveOn(QWidget *box, bool forward);
    void press(const QString &button);
    void refresh();
    void afterModel();
    QString boxText(QWidget *box) const;

    app::FormModel &m_model;
    app::Language m_language;
    QHash<QString, Widgets> m_widgets;
    QHash<QString, QWidget *> m_buttons;
    QWidget *m_refused = nullptr;
    bool m_inModel = false;
};

} // namespace forms
