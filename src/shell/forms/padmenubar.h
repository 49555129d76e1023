#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenuBar>
#include <QPointer>

namespace shell {

// A menu bar whose pads may share a keyboard shortcut. Qt would leave such a shortcut
// ambiguous and do nothing; here each press reaches the next pad that has it, from left to
// right and round again: a pad with a list drops it down, a pad that runs one entry is only
// highlighted, and Enter runs it. A shortcut that only one pad has opens or runs that pad.
class PadMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit PadMenuBar(QWidget *parent = nullptr);

    // Call once per pad, in the pads' order, after the pad was added to the bar.
    void addPadShortcut(QAction *pad, const QKeySequence &key);

    // What pressing the shortcut does; false when no pad has it or the bar is switched off.
    bool reach(const QKeySequence &key);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    struct Shortcut
    {
        QKeySequence key;
        QList<QAction *> pads;
        int grabId = 0; // 0 while the pads' own access letter stands for it
    };
    Shortcut *find(const QKeySequence &key);
    // Keys Qt would dispatch by itself are left to it: one pad, its own access letter.
    bool takesOver(const QKeySequence &key);
    void highlight(QAction *pad);
    void leaveHighlight();

    QList<Shortcut> m_shortcuts;
    QPointer<QWidget> m_focusBefore; // focus to give back after a highlight
};

} // namespace shell
