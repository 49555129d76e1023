#pragma once

#include "editor/linegrid.h"

#include <QFont>
#include <QScrollArea>
#include <QVector>

class QDir;
class QLineEdit;
class QToolButton;

namespace editor::forms {

// The 160 line rows on screen: seven cell boxes and a delete and an insert button per row, thin
// over the line grid. Every focus move goes through one gate: the box being left stores its
// text in its cell and runs its leaving handler, which may refuse; only then does the new box's
// entering handler, or the clicked row button, run. Boxes take no focus by click of their own
// and the buttons none at all, so that nothing moves the focus past the gate.
class LineGridWidget : public QScrollArea
{
    Q_OBJECT
public:
    LineGridWidget(LineGrid &grid, bool french, QWidget *parent = nullptr);

    QLineEdit *box(int r, int c) const { return m_boxes.at(index(r, c)); }
    QToolButton *deleteButton(int r) const { return m_deleteButtons.at(r - 1); }
    QToolButton *insertButton(int r) const { return m_insertButtons.at(r - 1); }
    CellRef current() const { return m_current; }

    // The row buttons' pictures, "delete.bmp" and "insert.bmp" of the install's bitmaps folder.
    void setButtonPictures(const QDir &bitmaps);
    // The first focus once the rows are loaded: runs that box's entering handler.
    void start(CellRef first);
    // Shows the rows the grid changed since the last redraw.
    void redraw();
    // The current box stores its text and runs its leaving handler, as a move would; false when
    // the handler refused, and the box then keeps the focus. A focus the handler asks for is not
    // followed: the caller goes on elsewhere (a save, a button).
    bool leaveCurrentCell();

signals:
    // After every handler: the totals and the stock line may have changed.
    void gridChanged();

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static int index(int r, int c) { return (r - 1) * cellCount + (c - 1); }
    QLineEdit *makeBox(int r, int c);
    QToolButton *makeButton(int r, bool insert);
    bool moveTo(CellRef target);
    bool leaveCurrent(std::optional<CellRef> &redirect);
    void enter(CellRef target);
    void clickRowButton(QToolButton *button, bool insert);
    void typeOver(QLineEdit *box, QEvent *event);
    void showRow(int r);

    LineGrid &m_grid;
    QVector<QLineEdit *> m_boxes;
    QVector<QToolButton *> m_deleteButtons;
    QVector<QToolButton *> m_insertButtons;
    QFont m_codeFont;
    QFont m_narrowFont;
    CellRef m_current{1, cell::code};
    bool m_started = false;
};

// A cell's row from its box's name: the text between the leading "n" and the final cell digit.
int rowOfBoxName(const QString &name);

} // namespace editor::forms
