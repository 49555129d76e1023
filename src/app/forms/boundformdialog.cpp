/*
 * Shows a form model as a dialog and passes the user's actions back to it. build() makes the
 * widgets once, named after their boxes, and refresh() fills them from the model; after an action
 * afterModel() either ends the dialog or refreshes it. A text, date or memo box reaches the model
 * when it is left, by a focus change seen in eventFilter() or through leaveFocused() when a click
 * does not move the focus. A refused leave puts the box in m_refused, which shields its text from
 * refresh() until takeBack() returns the focus.
 */
#include "app/forms/boundformdialog.h"
#include "app/forms/plainlabel.h"

#include "app/formmodel.h"
#include "app/forms/enterkey.h"
#include "app/forms/tablesize.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace forms {

namespace {

// Used both to show and to read dates, so a date the dialog wrote itself parses on the first try.
const QString dateFormat = QStringLiteral("dd/MM/yyyy");
constexpr int shortBoxLength = 20;

// Tries three forms in turn: 01/02/2024, 1/2/2024 and 01022024 all give 1 February 2024. Empty or
// unreadable text gives an invalid date, and leave() has to tell those two apart.
QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, dateFormat);
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!d.isValid()) // typed without the slashes, as the older screens' date masks took it
        d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    return d;
}

// True for a key that puts a character in a box. Arrows, Backspace and Ctrl or Alt combinations
// are left out, so they do not set off the scanner rules in eventFilter().
bool isTextKey(const QKeyEvent *key)
{
    return !key->text().isEmpty() && key->text()[0].isPrint()
           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

BoundFormDialog::BoundFormDialog(app::FormModel &model, QWidget *parent, app::Language language)
    : QDialog(parent)
    , m_model(model)
    , m_language(language)
{
    setWindowTitle(model.title());
    build();
    refresh();
    auto *ctrlW = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(ctrlW, &QShortcut::activated, this, [this] {
        // The box being typed in goes to the model first, so that ctrlW() works with its text; a
        // refusal cancels the shortcut.
        if (!leaveFocused())
            return;
        m_model.ctrlW();
        afterModel();
    });
}

void BoundFormDialog::build()
{
    auto *layout = new QVBoxLayout(this);
    if (const QPixmap picture(m_model.picture());
        !m_model.picture().isEmpty() && !picture.isNull()) {
        auto *label = new QLabel(this);
        label->setPixmap(picture);
        label->setScaledContents(true);
        // The contents are scaled, so a picture 240 high is squeezed to 90, while one 60 high
        // keeps its height.
        label->setFixedHeight(qMin(picture.height(), 90));
        label->setObjectName(QStringLiteral("picture"));
        layout->addWidget(label);
    }
    if (!m_model.heading().isEmpty())
        layout->addWidget(plainLabel(m_model.heading(), this));
    auto *grid = new QGridLayout;
    if (m_model.scrolls()) {
        auto *area = new QScrollArea(this);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidgetResizable(true);
        auto *inner = new QWidget(area);
        inner->setLayout(grid);
        area->setWidget(inner);
        layout->addWidget(area);
    } else {
        layout->addLayout(grid);
    }
    int row = 0;
    int col = 0;
    for (const app::Box &b : m_model.boxes()) {
        Widgets w;
        // row already points below the previous box, so a box on the same row steps back one and
        // keeps col. After a labelled box in columns 0 and 1 the next takes 2 and 3, or 3 and 4
        // when a text follows the first.
        if (b.sameRow && row > 0)
            --row;
        else
            col = 0;
        if (!b.above.isEmpty() && col == 0) {
            w.above = plainLabel(b.above, this);
            // The text takes a row of its own, and row++ puts the box on the one below.
            grid->addWidget(w.above, row++, 0, 1, 3);
        }
        switch (b.kind) {
        case app::BoxKind::Text:
        case app::BoxKind::Date: {
            auto *edit = new QLineEdit(this);
            if (b.maxLength > 0)
                edit->setMaxLength(b.maxLength);
            // A short code (a plate, a chassis number) shows whole; longer texts take the
            // room of the window.
            if (b.maxLength > 0 && b.maxLength <= shortBoxLength)
                edit->setMinimumWidth(boxWidthFor(*edit, b.maxLength));
            if (b.digitsOnly)
                edit->setValidator(new QRegularExpressionValidator(
                        QRegularExpression(QStringLiteral("\\d*")), edit));
            if (b.kind == app::BoxKind::Date)
                edit->setPlaceholderText(QStringLiteral("dd/mm/jjjj"));
            edit->setReadOnly(b.readOnly);
            connect(edit, &QLineEdit::returnPressed, this, [this, edit] { moveOn(edit, true); });
            // The name is captured by copy, since b belongs to a list that is gone once build()
            // returns. textEdited fires for typing but not for setText(), so refresh() does not
            // come back through edited().
            connect(edit, &QLineEdit::textEdited, this, [this, name = b.name](const QString &t) {
                m_model.edited(name, t);
            });
            w.box = edit;
            break;
        }
        case app::BoxKind::Memo: {
            auto *memo = new QPlainTextEdit(this);
            if (b.readOnly) {
                memo->setReadOnly(true);
                memo->setLineWrapMode(QPlainTextEdit::NoWrap);
                memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            }
            w.box = memo;
            break;
        }
        case app::BoxKind::Check: {
            auto *check = new QCheckBox(b.label, this);
            // Without click focus the box being typed in keeps the focus when this one is clicked,
            // so no FocusOut stores its text; the handler below has to call leaveFocused() itself.
            check->setFocusPolicy(Qt::TabFocus);
            connect(check, &QCheckBox::clicked, this, [this, name = b.name](bool on) {
                leaveFocused(); // the box being typed in keeps what was typed
                m_model.setChecked(name, on);
                afterModel();
            });
            w.box = check;
            break;
        }
        case app::BoxKind::Choice: {
            if (b.dropDown) {
                w.list = new QComboBox(this);
                w.list->addItems(b.options);
                w.list->setFocusPolicy(Qt::TabFocus);
                // activated reports only a user's choice, so setCurrentIndex() in refresh() does
                // not call choose().
                connect(w.list, &QComboBox::activated, this, [this, name = b.name](int index) {
                    leaveFocused();
                    m_model.choose(name, index);
                    afterModel();
                });
                w.box = w.list;
                break;
            }
            auto *panel = new QWidget(this);
            auto *row = new QHBoxLayout(panel);
            row->setContentsMargins(0, 0, 0, 0);
            w.options = new QButtonGroup(panel);
            for (int i = 0; i < b.options.size(); ++i) {
                auto *option = new QRadioButton(b.options[i], panel);
                option->setFocusPolicy(Qt::TabFocus);
                // The id is the option's index, the same number that choose() takes and choice()
                // gives back.
                w.options->addButton(option, i);
                row->addWidget(option);
            }
            connect(w.options, &QButtonGroup::idClicked, this, [this, name = b.name](int id) {
                leaveFocused();
                m_model.choose(name, id);
                afterModel();
            });
            w.box = panel;
            break;
        }
        }
        // The object name is the way back from a widget to its box: leave(), leaveFocused() and
        // eventFilter() all look it up.
        w.box->setObjectName(b.name);
        // A check box carries its label itself.
        if (b.kind != app::BoxKind::Check && !b.label.isEmpty()) {
            w.label = plainLabel(b.label, this);
            grid->addWidget(w.label, row, col);
        }
        grid->addWidget(w.box, row, col + 1);
        col += 2;
        if (!b.after.isEmpty()) {
            w.after = plainLabel(b.after, this);
            grid->addWidget(w.after, row, col++);
        }
        if (b.kind == app::BoxKind::Text || b.kind == app::BoxKind::Date
            || b.kind == app::BoxKind::Memo || qobject_cast<QCheckBox *>(w.box))
            w.box->installEventFilter(this);
        if (w.list)
            w.list->installEventFilter(this);
        m_widgets.insert(b.name, w);
        ++row;
    }
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    for (const app::FormButton &fb : m_model.buttons()) {
        auto *button = new QPushButton(fb.caption, this);
        button->setObjectName(fb.name);
        // Tab reaches the buttons after the boxes, a click does not take the focus (the box
        // being typed in is left by the press itself).
        button->setFocusPolicy(Qt::TabFocus);
        // As auto-default buttons, QDialog would press one of them on Enter in a text box, where
        // Enter has to move on to the next box. Enter on a focused button is handled in
        // eventFilter().
        button->setAutoDefault(false);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, name = fb.name] { press(name); });
        buttons->addWidget(button);
        m_buttons.insert(fb.name, button);
    }
}

QString BoundFormDialog::boxText(QWidget *box) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        return memo->toPlainText();
    return {};
}

// Hands the box's contents to the model and gives false when they are refused. Boxes that are
// unknown, disabled or read-only, and a form already closed, have nothing to hand over and count
// as accepted, so the caller's action goes on.
bool BoundFormDialog::leave(QWidget *box)
{
    const QString name = box->objectName();
    const std::optional<app::Box> spec = m_model.box(name);
    if (!spec || !spec->enabled || spec->readOnly || m_model.isClosed())
        return true;
    // While this is set eventFilter() ignores focus losses, so a message the model opens during
    // the leave does not leave the box a second time.
    m_inModel = true;
    bool accepted = true;
    bool impossibleDate = false;
    if (spec->kind == app::BoxKind::Date) {
        const QString text = boxText(box).trimmed();
        const QDate date = parseDate(text);
        // An empty box is accepted and reaches leaveDate() as an invalid date, meaning no date;
        // text that does not parse is refused here without asking the model.
        accepted = text.isEmpty() || date.isValid();
        impossibleDate = !accepted;
        if (accepted)
            m_model.leaveDate(name, date);
    } else {
        accepted = m_model.leave(name, boxText(box));
    }
    m_inModel = false;
    // A scan may have changed the limit in eventFilter(). It is put back only now, after the model
    // got the full text, because setMaxLength() cuts what is too long.
    if (auto *edit = qobject_cast<QLineEdit *>(box); edit && spec->maxLength > 0)
        edit->setMaxLength(spec->maxLength);
    if (!accepted) {
        m_refused = box;
        // The focus change that caused this leave is still under way, so taking the focus back
        // waits for the event loop. With the box as context, the call lapses if the box is
        // destroyed first.
        QTimer::singleShot(0, box, [this, box, impossibleDate] { takeBack(box, impossibleDate); });
        return false;
    }
    m_refused = nullptr;
    afterModel();
    return true;
}

void BoundFormDialog::takeBack(QWidget *box, bool impossibleDate)
{
    if (m_refused != box) // corrected meanwhile
        return;
    if (impossibleDate) {
        // The record keeps its date: the box shows it again, selected, so what is typed next
        // replaces it and the next leave does not refuse the same text again.
        QMessageBox message(QMessageBox::Warning,
                            windowTitle(),
                            m_language == app::Language::French ? QStringLiteral("Date non valable")
                                                                : QStringLiteral("Ongeldige datum"),
                            QMessageBox::Ok,
                            this);
        message.setTextFormat(Qt::PlainText);
        message.exec();
        // Cleared before the focus moves, so that refresh() treats this box like the others again.
        m_refused = nullptr;
        const QDate held = m_model.date(box->objectName());
        auto *edit = static_cast<QLineEdit *>(box);
        edit->setText(held.isValid() ? held.toString(dateFormat) : QString());
        box->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return;
    }
    // From the last box the focus went on to a button, where nothing is left: the box shows
    // what the model holds, as after leaving the box the focus went to.
    QWidget *went = focusWidget();
    // The pointer is compared as well as the name, so a box that shares its name with a button is
    // not mistaken for one.
    const bool onButton = went && m_buttons.value(went->objectName()) == went;
    box->setFocus(Qt::OtherFocusReason);
    if (onButton) {
        m_refused = nullptr;
        refresh();
    }
}

void BoundFormDialog::moveOn(QWidget *box, bool forward)
{
    // Moving the focus sends FocusOut to the box, and eventFilter() then leaves it; that is why
    // leave() is called below only when the focus stayed where it was.
    focusNextPrevChild(forward);
    // The only box of the form: moving on is leaving it all the same.
    if (focusWidget() == box)
        leave(box);
}

// Stores the box being typed in before another action. True means the action may go on, also when
// no text box has the focus or the form wants no leave before a press.
bool BoundFormDialog::leaveFocused()
{
    if (!m_model.leavesBeforePress())
        return true;
    QWidget *focused = focusWidget();
    if (!focused
        || !(qobject_cast<QLineEdit *>(focused) || qobject_cast<QPlainTextEdit *>(focused)))
        return true;
    const Widgets w = m_widgets.value(focused->objectName());
    // Only a widget that build() registered for a box is left; another editor with the focus is
    // passed over.
    return w.box != focused || leave(focused);
}

void BoundFormDialog::press(const QString &button)
{
    // The leave may itself have closed the form, and then the button must not act on it any more.
    if (!leaveFocused() || m_model.isClosed())
        return;
    m_model.press(button);
    afterModel();
}

// Reached by the Escape key and the window's close box. The model decides: the dialog goes only if
// escape() closed the form. afterModel() ends the dialog through done(), so a form that is already
// closed is not escaped again.
void BoundFormDialog::reject()
{
    if (!m_model.isClosed()) {
        m_model.escape();
        // A form may stay open on Escape, such as one whose held edits could not be written.
        if (!m_model.isClosed()) {
            refresh();
            return;
        }
    }
    QDialog::reject();
}

void BoundFormDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && !m_model.escapeKeyCloses()) {
        // Accepted and dropped, because QDialog would answer Escape with reject(). The window's
        // close box still gets there.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BoundFormDialog::afterModel()
{
    if (m_model.isClosed()) {
        // Only Escape gives Rejected; Cancel and Terug end as Accepted too, so the real outcome
        // has to be read from the model's exit().
        done(m_model.exit() == app::FormExit::Escape ? Rejected : Accepted);
        return;
    }
    refresh();
}

// Brings the state and contents of the widgets in line with the model. Captions, limits and
// options are not read again, and a box the model adds after build() has no widget and is skipped.
void BoundFormDialog::refresh()
{
    for (const app::Box &b : m_model.boxes()) {
        const Widgets w = m_widgets.value(b.name);
        if (!w.box)
            continue;
        w.box->setVisible(b.visible);
        w.box->setEnabled(b.enabled);
        if (w.label)
            w.label->setVisible(b.visible);
        for (QLabel *text : {w.above, w.after}) {
            if (text)
                text->setVisible(b.visible);
        }
        if (w.box == m_refused)
            continue; // keeps what was typed
        switch (b.kind) {
        case app::BoxKind::Text:
            static_cast<QLineEdit *>(w.box)->setText(m_model.text(b.name));
            break;
        case app::BoxKind::Date: {
            const QDate d = m_model.date(b.name);
            static_cast<QLineEdit *>(w.box)->setText(d.isValid() ? d.toString(dateFormat)
                                                                 : QString());
            break;
        }
        case app::BoxKind::Memo: {
            auto *memo = static_cast<QPlainTextEdit *>(w.box);
            const QString text = m_model.text(b.name);
            // setPlainText() would reset the cursor and scroll position, so an unchanged memo is
            // left alone.
            if (memo->toPlainText() != text)
                memo->setPlainText(text);
            break;
        }
        case app::BoxKind::Check:
            static_cast<QCheckBox *>(w.box)->setChecked(m_model.isChecked(b.name));
            break;
        case app::BoxKind::Choice: {
            const int chosen = m_model.choice(b.name);
            if (w.list) {
                w.list->setCurrentIndex(chosen);
                break;
            }
            // An exclusive group does not let its checked button be unticked, so it is opened for
            // a moment; a choice of -1 then clears all the options.
            w.options->setExclusive(false);
            for (QAbstractButton *option : w.options->buttons())
                option->setChecked(w.options->id(option) == chosen);
            w.options->setExclusive(true);
            break;
        }
        }
    }
    for (const app::FormButton &fb : m_model.buttons()) {
        if (QWidget *button = m_buttons.value(fb.name))
            button->setVisible(fb.visible);
    }
}

// Sees the events of boxes and buttons before they do. True swallows the event; false lets the
// widget handle it as usual.
bool BoundFormDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    if (!box || !event)
        return false;
    if (m_buttons.value(box->objectName()) == box) {
        if (!::forms::isEnterPress(event))
            return false;
        press(box->objectName());
        return true;
    }
    // Enter moves on from a check box or a list as from a text box (which says so itself), so
    // that a keyboard user is never stuck on one.
    if (qobject_cast<QCheckBox *>(box) || qobject_cast<QComboBox *>(box)) {
        if (!::forms::isEnterPress(event))
            return false;
        focusNextPrevChild(true);
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A message box or menu opening, or the window losing the focus, is no leave.
        if (!m_inModel && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leave(box);
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab is taken over here because a memo would insert it as a character, and because
        // moveOn() also leaves a form's only box. Shift+Tab arrives as Backtab.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            moveOn(box, key->key() == Qt::Key_Tab);
            return true;
        }
        auto *edit = qobject_cast<QLineEdit *>(box);
        const std::optional<app::Box> spec = m_model.box(box->objectName());
        if (edit && spec && isTextKey(key)) {
            // With "%" in the box, a typed "W" first empties it and raises the limit to 22; the
            // event then goes on to the box, which holds just "W". The text no longer starts with
            // "%", so the next keys simply add to it.
            if (spec->scan == app::ScanRule::Restart && app::scanStarts(edit->text())) {
                edit->clear();
                edit->setMaxLength(app::scanInputLength);
            } else if (spec->scan == app::ScanRule::KeepPrefix) {
                // The key is checked too, because the "%" is not yet in the box when it is typed.
                // The limit is then 18, the prefix and 17 characters, and otherwise 17.
                const bool scanned = app::scanStarts(edit->text()) || key->text() == u"%";
                edit->setMaxLength(scanned ? app::scannedCodeLength + 1 : app::scannedCodeLength);
            }
        }
    }
    return false;
}

} // namespace forms
