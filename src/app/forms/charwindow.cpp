/*
 * Draws a fixed grid of characters and turns key presses and window closing into answers for the
 * blocking calls of app::Screen. editField, readKey and choose each set up what they wait for,
 * start a local event loop through runLoop and read the answer when it returns. keyPressEvent
 * feeds the field editor or the awaited key, eventFilter and a double click answer the pop-up
 * list, and closeEvent answers as Escape. A handler stores its answer in a member before it calls
 * endLoop, so the waiting call finds it there.
 */
#include "app/forms/charwindow.h"

#include "platform/print/fonts.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace forms {

namespace {

constexpr int kMargin = 4;
constexpr int kLargestPoint = 12;
constexpr int kSmallestPoint = 7;

QFont cellFont(int pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"), pointSize);
    // The hint and the fixed pitch steer Qt to another monospaced face when the named family is
    // not installed.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

} // namespace

CharWindow::CharWindow(int rows, int cols, const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , app::Screen(rows, cols)
{
    setWindowTitle(title);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The largest font up to 12 points with which the whole grid fits on the screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the size stays empty and the loop below stops at its first font, the
    // largest.
    const QSize room = screen ? screen->availableSize() : QSize();
    // If even the smallest font is too large, the loop runs out and that font and its cell stay in
    // use.
    for (int size = kLargestPoint; size >= kSmallestPoint; --size) {
        m_font = cellFont(size);
        const QFontMetrics fm(m_font);
        // The cell is in whole pixels: an M of 7.2 pixels gives a cell of 7 and a letter spacing
        // of about -0.2.
        m_cell = QSize(fm.horizontalAdvance(u'M'), fm.height());
        m_ascent = fm.ascent();
        // Glyphs advance by a fraction of a pixel that the whole cell width leaves out: spaced to
        // the cell, a row drawn as one text keeps every character in its column, under a field.
        m_font.setLetterSpacing(QFont::AbsoluteSpacing,
                                m_cell.width() - QFontMetricsF(m_font).horizontalAdvance(u'M'));
        if (room.isEmpty()
            || (sizeHint().width() <= room.width() && sizeHint().height() <= room.height()))
            break;
    }
    resize(sizeHint());
}

CharWindow::~CharWindow()
{
    endLoop();
}

// One row more than the grid for the message line, and 2 pixels for the rule between them. With 25
// rows of 80 cells of 7 by 15 pixels that is 8 + 560 = 568 wide and 8 + 390 + 2 = 400 high.
// paintEvent places the rule and the message by the same sums, so change them together.
QSize CharWindow::sizeHint() const
{
    return QSize(2 * kMargin + cols() * m_cell.width(),
                 2 * kMargin + (rows() + 1) * m_cell.height() + 2);
}

QRect CharWindow::cellRect(int row, int col, int nRows, int nCols) const
{
    return QRect(kMargin + col * m_cell.width(),
                 kMargin + row * m_cell.height(),
                 nCols * m_cell.width(),
                 nRows * m_cell.height());
}

// Only schedules a repaint, so several changes made before control returns to the event loop are
// painted at once.
void CharWindow::changed()
{
    update();
}

void CharWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setFont(m_font);
    p.setPen(palette().text().color());
    for (int r = 0; r < rows(); ++r)
        p.drawText(cellRect(r, 0).left(), cellRect(r, 0).top() + m_ascent, m_buffer.row(r));

    // The field is painted over its row and hides the buffer's text there for as long as the
    // editor exists.
    if (m_editor) {
        const QRect field = cellRect(m_editRow, m_editCol, 1, m_editor->width());
        p.fillRect(field, palette().highlight());
        p.setPen(palette().highlightedText().color());
        p.drawText(field.left(), field.top() + m_ascent, m_editor->display());
        const QRect cursor = cellRect(m_editRow, m_editCol + m_editor->cursor());
        p.fillRect(cursor.left(), cursor.top(), 2, cursor.height(), palette().highlightedText());
    }

    const int lineY = kMargin + rows() * m_cell.height() + 1;
    p.setPen(palette().mid().color());
    p.drawLine(0, lineY, width(), lineY);
    p.setPen(palette().text().color());
    p.drawText(kMargin, lineY + 1 + m_ascent, m_buffer.message());
}

app::KeyPress CharWindow::translate(const QKeyEvent *event)
{
    using app::Key;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Tab:
        return Key::Tab;
    case Qt::Key_Backtab:
        return Key::BackTab;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_Insert:
        return Key::Insert;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    // W counts as a command only with Ctrl; otherwise it goes on to the text below like any other
    // letter.
    case Qt::Key_W:
        if (ctrl)
            return Key::CtrlW;
        break;
    default:
        break;
    }
    // An unmapped key counts only as one printable character without Ctrl or Alt; anything else
    // gives None, which keyPressEvent passes to the base class.
    const QString text = event->text();
    if (!ctrl && !(event->modifiers() & Qt::AltModifier) && text.size() == 1 && text[0].isPrint())
        return app::KeyPress(text[0]);
    return Key::None;
}

void CharWindow::keyPressEvent(QKeyEvent *event)
{
    const app::KeyPress key = translate(event);
    if (key.key == app::Key::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    // An open field takes the key before a key wait does. A key that comes while neither is active
    // is dropped.
    if (m_editor) {
        m_editor->press(key);
        update();
        if (m_editor->finished())
            endLoop();
    } else if (m_waitingKey) {
        m_key = key;
        endLoop();
    }
}

// The list has the focus while it is open, so its keys are caught here. Enter and Escape are
// consumed; the arrows and other keys go on to the list, which moves its own current row.
bool CharWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            m_chosen = -1;
            endLoop();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_chosen = m_popup->currentRow();
            endLoop();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CharWindow::closeEvent(QCloseEvent *event)
{
    // The program closes the window; the user's close box only answers what is asked.
    if (m_loop) {
        // All three kinds of wait are answered, whichever is running: the editor gets an Escape, a
        // key wait reads Escape and a list returns -1. Ignoring the event keeps the window open.
        if (m_editor)
            m_editor->press(app::Key::Escape);
        m_key = app::Key::Escape;
        m_chosen = -1;
        endLoop();
        event->ignore();
        return;
    }
    event->accept();
}

// Blocks until endLoop is called. The loop lives on this stack frame, so m_loop is cleared on the
// way out; it also tells closeEvent whether something is being asked.
void CharWindow::runLoop()
{
    if (!isVisible())
        show();
    activateWindow();
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
}

void CharWindow::endLoop()
{
    if (m_loop)
        m_loop->quit();
}

app::FieldResult CharWindow::editField(int row, int col, const app::Field &field)
{
    m_editor.emplace(field);
    m_editRow = row;
    m_editCol = col;
    setFocus();
    update();
    runLoop();
    // A loop that ended before the editor finished counts as Escape. The result is taken before
    // the editor is destroyed.
    app::FieldResult result{m_editor->text(),
                            m_editor->finished() ? m_editor->exitKey() : app::Key::Escape};
    m_editor.reset();
    update();
    return result;
}

app::KeyPress CharWindow::readKey()
{
    m_waitingKey = true;
    // Preset, so that a wait that ends without a key reads as Escape.
    m_key = app::Key::Escape;
    setFocus();
    runLoop();
    m_waitingKey = false;
    return m_key;
}

int CharWindow::choose(const app::Popup &popup)
{
    // Bottom and right are clamped against the top and left already clamped, so the box keeps at
    // least one cell: in 25 rows, a top of 30 and a bottom of 10 both become 24.
    const int top = std::clamp(popup.top, 0, rows() - 1);
    const int left = std::clamp(popup.left, 0, cols() - 1);
    const int bottom = std::clamp(popup.bottom, top, rows() - 1);
    const int right = std::clamp(popup.right, left, cols() - 1);
    auto *list = new QListWidget(this);
    m_popup = list;
    list->setFont(m_font);
    list->addItems(popup.entries);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        if (i < popup.fonts.size()) {
            // The entry's face at the grid's size: the cells stay as wide as the window's.
            QFont face = m_font;
            face.setFamily(print::fonts::family(popup.fonts.at(i).face));
            face.setBold(popup.fonts.at(i).bold);
            item->setFont(face);
        }
        // Enabled but not selectable: the entry is not greyed, yet cannot be highlighted as a
        // choice.
        if (popup.fixed.contains(i))
            item->setFlags(Qt::ItemIsEnabled);
    }
    list->setCurrentRow(std::clamp(popup.current, 0, int(popup.entries.size()) - 1));
    list->setGeometry(cellRect(top, left, bottom - top + 1, right - left + 1));
    list->installEventFilter(this);
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        m_chosen = m_popup->currentRow();
        endLoop();
    });
    list->show();
    list->setFocus();
    // Stays -1 unless Enter or a double click picks a row.
    m_chosen = -1;
    runLoop();
    // Cleared before the list is deleted, so popupList() and eventFilter never see a dangling
    // pointer.
    m_popup = nullptr;
    list->removeEventFilter(this);
    delete list;
    setFocus();
    return m_chosen;
}

} // namespace forms
