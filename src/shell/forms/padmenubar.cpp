#include "shell/forms/padmenubar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcutEvent>

namespace shell {

PadMenuBar::PadMenuBar(QWidget *parent)
    : QMenuBar(parent)
{}

void PadMenuBar::addPadShortcut(QAction *pad, const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    Shortcut *shortcut = find(key);
    if (!shortcut) {
        m_shortcuts.append({key, {}, 0});
        shortcut = &m_shortcuts.last();
    }
    shortcut->pads.append(pad);
    // An open list keeps the keyboard to itself; the bar looks at its keys first.
    if (pad->menu())
        pad->menu()->installEventFilter(this);
    // Qt already grabs Alt plus an access letter for its pad; any other key is grabbed here.
    bool ownLetter = false;
    for (const QAction *p : std::as_const(shortcut->pads))
        ownLetter = ownLetter || QKeySequence::mnemonic(p->text()) == key;
    if (!ownLetter && shortcut->grabId == 0)
        shortcut->grabId = grabShortcut(key);
}

PadMenuBar::Shortcut *PadMenuBar::find(const QKeySequence &key)
{
    for (Shortcut &s : m_shortcuts) {
        if (s.key == key)
            return &s;
    }
    return nullptr;
}

bool PadMenuBar::reach(const QKeySequence &key)
{
    const Shortcut *shortcut = find(key);
    if (!shortcut || !isEnabled())
        return false;
    const QList<QAction *> &pads = shortcut->pads;
    const qsizetype at = pads.indexOf(activeAction());
    QAction *pad = pads.at((at + 1) % pads.size()); // the first when none of them is active
    if (pad->menu()) {
        setActiveAction(pad); // drops its list down, closing any other
    } else if (pads.size() == 1) {
        setActiveAction(nullptr);
        pad->trigger();
    } else {
        highlight(pad);
    }
    return true;
}

void PadMenuBar::highlight(QAction *pad)
{
    if (!hasFocus())
        m_focusBefore = QApplication::focusWidget();
    setActiveAction(pad);
    setFocus(Qt::ShortcutFocusReason);
}

void PadMenuBar::leaveHighlight()
{
    setActiveAction(nullptr);
    if (m_focusBefore && m_focusBefore != this)
        m_focusBefore->setFocus(Qt::ShortcutFocusReason);
    else
        clearFocus();
    m_focusBefore = nullptr;
}

bool PadMenuBar::takesOver(const QKeySequence &key)
{
    const Shortcut *s = find(key);
    return s && (s->pads.size() > 1 || s->grabId != 0);
}

bool PadMenuBar::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && qobject_cast<QMenu *>(watched)) {
        const auto *press = static_cast<QKeyEvent *>(e);
        // Qt closes an open list on Alt alone, which would lose the pad the next press of a
        // shared shortcut goes on from; Escape still closes it.
        if (press->key() == Qt::Key_Alt)
            return true;
        const QKeySequence key(press->keyCombination());
        if (takesOver(key)) {
            reach(key);
            return true;
        }
    }
    return QMenuBar::eventFilter(watched, e);
}

bool PadMenuBar::event(QEvent *e)
{
    if (e->type() == QEvent::Shortcut) {
        const QKeySequence key = static_cast<QShortcutEvent *>(e)->key();
        if (takesOver(key)) {
            reach(key);
            return true;
        }
    }
    return QMenuBar::event(e);
}

void PadMenuBar::keyPressEvent(QKeyEvent *e)
{
    QAction *pad = activeAction();
    if (pad && !pad->menu() && hasFocus()) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            leaveHighlight();
            pad->trigger();
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_Escape) {
            leaveHighlight();
            e->accept();
            return;
        }
    }
    QMenuBar::keyPressEvent(e);
}

void PadMenuBar::focusOutEvent(QFocusEvent *e)
{
    if (e->reason() != Qt::PopupFocusReason)
        m_focusBefore = nullptr;
    QMenuBar::focusOutEvent(e);
}

} // namespace shell
