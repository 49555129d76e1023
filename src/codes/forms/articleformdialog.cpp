/*
 * Builds its input widgets from the visible boxes of the model and keeps no article data of its
 * own. Each widget's object name is its field name, and that name carries an edit back to the
 * model through leave(). After a box is taken, its text is read back from the model, so the screen
 * shows the value as the model holds it. Closing also passes the focused box through leave()
 * first, because a shortcut or a button click does not make it lose focus.
 */
#include "codes/forms/articleformdialog.h"

#include "codes/articleform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace codes::forms {

ArticleFormDialog::ArticleFormDialog(ArticleForm &form, QWidget *parent)
    : QDialog(parent)
    , m_form(form)
{
    setWindowTitle(form.title());
    setModal(true);
    auto *fields = new QFormLayout;
    for (const ArticleForm::Box &b : form.boxes()) {
        if (!b.visible)
            continue;
        if (b.kind == ArticleForm::Kind::Check) {
            m_check = new QCheckBox(form.checkCaption(), this);
            m_check->setObjectName(b.field);
            m_check->installEventFilter(this);
            // The field name is captured by value because the lambda outlives the loop variable.
            connect(m_check, &QCheckBox::toggled, this, [this, field = b.field](bool on) {
                m_form.setChecked(field, on);
            });
            fields->addRow(b.label, m_check);
            continue;
        }
        auto *edit = new QLineEdit(this);
        edit->setObjectName(b.field);
        // A length of zero or less means no limit from the model, so Qt's own default stays.
        if (b.maxLength > 0)
            edit->setMaxLength(b.maxLength);
        if (b.kind != ArticleForm::Kind::Text)
            edit->setAlignment(Qt::AlignRight);
        edit->installEventFilter(this);
        m_boxes.insert(b.field, edit);
        fields->addRow(b.label, edit);
    }
    auto *okButton = new QPushButton(form.okCaption(), this);
    auto *cancelButton = new QPushButton(form.cancelCaption(), this);
    okButton->setObjectName(QStringLiteral("ok"));
    cancelButton->setObjectName(QStringLiteral("cancel"));
    // Without auto-default, Enter in a text box does not press either button.
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    // A click leaves the focus in the box being edited, which is how ok() and reject() still find
    // it through focusWidget().
    okButton->setFocusPolicy(Qt::NoFocus);
    cancelButton->setFocusPolicy(Qt::NoFocus);
    connect(okButton, &QPushButton::clicked, this, &ArticleFormDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &ArticleFormDialog::reject);
    auto *ctrlW = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(ctrlW, &QShortcut::activated, this, &ArticleFormDialog::ok);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    show();
}

// Hides QWidget::show for calls made through this class: it only fills the widgets and does not
// put the window on the screen.
void ArticleFormDialog::show()
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(m_form.text(it.key()));
    if (m_check) {
        // Blocks toggled, so that loading the tick does not write it back to the model as if the
        // user had set it.
        const QSignalBlocker blocker(m_check);
        m_check->setChecked(m_form.isChecked(m_check->objectName()));
    }
}

// Gives false only when the model refuses the text. The refused text then stays in its box to be
// corrected, except in the code box, which is reloaded with all the others.
bool ArticleFormDialog::leave(const QString &field)
{
    QLineEdit *edit = m_boxes.value(field);
    // A focus-out can still arrive after the model has closed; it then counts as taken and changes
    // nothing.
    if (!edit || m_form.isClosed())
        return true;
    const bool taken = m_form.leave(field, edit->text());
    // The code box may have switched the form to another article.
    if (field == QStringLiteral("artikel"))
        show();
    else if (taken)
        edit->setText(m_form.text(field));
    return taken;
}

void ArticleFormDialog::ok()
{
    // A refusal stops here, before the model's OK, and the dialog stays open.
    if (auto *edit = qobject_cast<QLineEdit *>(focusWidget()); edit && !leave(edit->objectName()))
        return;
    m_form.ok();
    accept();
}

void ArticleFormDialog::reject()
{
    // The result is ignored: a refused value does not hold up a cancel.
    if (auto *edit = qobject_cast<QLineEdit *>(focusWidget()))
        leave(edit->objectName());
    m_form.cancel();
    QDialog::reject();
}

bool ArticleFormDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_check && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (auto *edit = qobject_cast<QLineEdit *>(watched);
        edit && event->type() == QEvent::FocusOut) {
        // The focus is still moving while this event is handled, so taking it back is queued until
        // afterwards. With the box as context, the call is dropped if the box is destroyed first.
        if (!leave(edit->objectName()))
            QMetaObject::invokeMethod(
                    edit, [edit] { edit->setFocus(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace codes::forms
