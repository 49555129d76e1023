#include "editor/forms/linegridwidget.h"
#include "app/forms/plainlabel.h"

#include <QDir>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace editor::forms {

namespace {

// Integer places of each number cell's mask ("999.99", "99999.99", ...); 0 for text cells.
constexpr int integerPlaces[cellCount] = {0, 0, 3, 5, 3, 5, 4};

QValidator *numberValidator(int places, QObject *parent)
{
    // Qt's input masks make every '9' a required digit; this takes a sign and either separator.
    const QString pattern = QStringLiteral("[+-]?\\d{0,%1}([.,]\\d{0,2})?").arg(places);
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

QStringList headings(bool french)
{
    if (french)
        return {QStringLiteral("Code"),
                QStringLiteral("Description"),
                QStringLiteral("Quantité"),
                QStringLiteral("Prix unit"),
                QStringLiteral("Redu(%)"),
                QStringLiteral("Montant"),
                QStringLiteral("%TVA")};
    return {QStringLiteral("Code"),
            QStringLiteral("Beschrijving van het artikel of werk "),
            QStringLiteral("Aantal"),
            QStringLiteral("EenhPrijs"),
            QStringLiteral("Korting (%)"),
            QStringLiteral("SubTot"),
            QStringLiteral("%BTW")};
}

int cellOfBoxName(const QString &name)
{
    return name.right(1).toInt();
}

// Text cells are fixed width, padded with blanks. A box shows and edits only the text, so that
// the cursor, a selection and typed characters never land among blanks the user cannot see.
QString withoutPadding(const QString &stored)
{
    qsizetype end = stored.size();
    while (end > 0 && stored.at(end - 1) == u' ')
        --end;
    return stored.left(end);
}

// The box's text back into its cell, padded again to the width the cell held.
QString withPadding(const QString &typed, const QString &stored)
{
    return typed.size() < stored.size() ? typed.leftJustified(stored.size(), u' ') : typed;
}

} // namespace

int rowOfBoxName(const QString &name)
{
    return name.mid(1, name.size() - 2).toInt();
}

LineGridWidget::LineGridWidget(LineGrid &grid, bool french, QWidget *parent)
    : QScrollArea(parent)
    , m_grid(grid)
    , m_codeFont(QStringLiteral("Arial"))
    , m_narrowFont(QStringLiteral("Arial Narrow"))
{
    setFocusPolicy(Qt::NoFocus);
    auto *rows = new QWidget;
    auto *layout = new QGridLayout(rows);
    layout->setSpacing(1);
    const QStringList texts = headings(french);
    for (int c = 1; c <= cellCount; ++c)
        layout->addWidget(::forms::plainLabel(texts.at(c - 1)), 0, c - 1);
    m_boxes.reserve(rowCount * cellCount);
    for (int r = 1; r <= rowCount; ++r) {
        for (int c = 1; c <= cellCount; ++c) {
            QLineEdit *edit = makeBox(r, c);
            m_boxes.append(edit);
            layout->addWidget(edit, r, c - 1);
        }
        m_deleteButtons.append(makeButton(r, false));
        m_insertButtons.append(makeButton(r, true));
        layout->addWidget(m_deleteButtons.last(), r, cellCount);
        layout->addWidget(m_insertButtons.last(), r, cellCount + 1);
    }
    setWidget(rows);
    setWidgetResizable(true);
    redraw();
}

QLineEdit *LineGridWidget::makeBox(int r, int c)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("n%1%2").arg(r).arg(c));
    // Focus comes only through the gate: Tab is handled above, a click by the event filter.
    edit->setFocusPolicy(Qt::TabFocus);
    if (c == cell::code) {
        edit->setMaxLength(codeCellLength);
        edit->setFont(m_codeFont);
    } else if (c == cell::description) {
        edit->setMaxLength(descriptionCellLength);
        // Room for most of a description; the number boxes need only a few digits.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 40);
    } else {
        edit->setValidator(numberValidator(integerPlaces[c - 1], edit));
        edit->setAlignment(Qt::AlignRight);
    }
    edit->installEventFilter(this);
    return edit;
}

QToolButton *LineGridWidget::makeButton(int r, bool insert)
{
    auto *button = new QToolButton;
    // The caption carries the row number; the button shows only its picture.
    button->setText(QString::number(r));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, button, insert] {
        clickRowButton(button, insert);
    });
    return button;
}

void LineGridWidget::setButtonPictures(const QDir &bitmaps)
{
    const QIcon remove(bitmaps.filePath(QStringLiteral("delete.bmp")));
    const QIcon insert(bitmaps.filePath(QStringLiteral("insert.bmp")));
    for (QToolButton *button : std::as_const(m_deleteButtons))
        button->setIcon(remove);
    for (QToolButton *button : std::as_const(m_insertButtons))
        button->setIcon(insert);
}

void LineGridWidget::start(CellRef first)
{
    m_started = true;
    enter(first);
}

void LineGridWidget::showRow(int r)
{
    for (int c = 1; c <= cellCount; ++c) {
        QLineEdit *edit = box(r, c);
        edit->setText(withoutPadding(m_grid.cellText(r, c)));
        if (!edit->hasFocus())
            edit->setCursorPosition(0); // a filled text shows from its start
    }
    box(r, cell::code)->setFont(m_grid.row(r).narrow ? m_narrowFont : m_codeFont);
}

void LineGridWidget::redraw()
{
    const auto [first, last] = m_grid.takeChangedRows();
    for (int r = first; r <= last; ++r)
        showRow(r);
    emit gridChanged();
}

bool LineGridWidget::leaveCurrent(std::optional<CellRef> &redirect)
{
    const auto [r, c] = m_current;
    const QString typed = box(r, c)->text();
    m_grid.setCellText(
            r, c, c <= cell::description ? withPadding(typed, m_grid.cellText(r, c)) : typed);
    FocusOutcome outcome;
    switch (c) {
    case cell::code:
        outcome = m_grid.leaveCode(r);
        break;
    case cell::description:
        m_grid.leaveDescription(r);
        break;
    case cell::quantity:
        outcome = m_grid.leaveQuantity(r);
        break;
    case cell::price:
        outcome = m_grid.leavePrice(r);
        break;
    case cell::discount:
        outcome = m_grid.leaveDiscount(r);
        break;
    case cell::vat:
        outcome = m_grid.leaveVat(r);
        break;
    default:
        break;
    }
    redraw();
    if (outcome.refused) {
        box(r, c)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    redirect = outcome.focus;
    return true;
}

bool LineGridWidget::leaveCurrentCell()
{
    std::optional<CellRef> ignored;
    return leaveCurrent(ignored);
}

void LineGridWidget::enter(CellRef target)
{
    for (;;) {
        m_current = target;
        QLineEdit *edit = box(target.row, target.cell);
        edit->setFocus(Qt::OtherFocusReason);
        ensureWidgetVisible(edit);
        std::optional<CellRef> redirect;
        if (target.cell == cell::code) {
            m_grid.enterCode(target.row);
            edit->setCursorPosition(0);
        } else if (target.cell == cell::description) {
            redirect = m_grid.enterDescription(target.row).focus;
        } else if (target.cell == cell::quantity) {
            m_grid.enterQuantity(target.row);
        }
        redraw();
        // A number is typed afresh rather than after the "0.00" it shows.
        if (target.cell > cell::description)
            edit->selectAll();
        if (!redirect || *redirect == target)
            return;
        target = *redirect;
    }
}

bool LineGridWidget::moveTo(CellRef target)
{
    if (m_started && target == m_current)
        return true;
    std::optional<CellRef> redirect;
    if (m_started && !leaveCurrent(redirect))
        return false;
    m_started = true;
    enter(redirect.value_or(target));
    return true;
}

bool LineGridWidget::focusNextPrevChild(bool next)
{
    // The tab sequence: cell c of row r at (r - 1) * 5 + c, cells 1 to 5 of every row, round.
    constexpr int positions = rowCount * 5;
    const auto [r, c] = m_current;
    const int at = (r - 1) * 5 + std::min(c, 5);
    const int to = (at - 1 + (next ? 1 : -1) + positions) % positions;
    moveTo({to / 5 + 1, to % 5 + 1});
    return true;
}

void LineGridWidget::clickRowButton(QToolButton *button, bool insert)
{
    std::optional<CellRef> redirect;
    if (m_started && !leaveCurrent(redirect))
        return; // the refused leave swallows the click
    const int r = button->text().trimmed().toInt();
    std::optional<CellRef> focus = redirect;
    if (insert) {
        if (const std::optional<CellRef> asked = m_grid.clickInsert(r).focus)
            focus = asked;
    } else {
        m_grid.clickDelete(r);
    }
    redraw();
    if (focus)
        enter(*focus);
}

void LineGridWidget::typeOver(QLineEdit *edit, QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->text().isEmpty() || !key->text().at(0).isPrint() || edit->hasSelectedText())
        return;
    if (edit->cursorPosition() < edit->text().size())
        edit->setSelection(edit->cursorPosition(), 1);
}

bool LineGridWidget::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return QScrollArea::eventFilter(watched, event);
    const CellRef ref{rowOfBoxName(edit->objectName()), cellOfBoxName(edit->objectName())};
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (ref != m_current || !edit->hasFocus()) {
            if (moveTo(ref) && m_current == ref && ref.cell <= cell::description)
                edit->end(false);
            // The press only brought the focus: it neither moves the cursor nor drops the
            // selection the entering made; a press into the focused box places the cursor.
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A barcode scanner ends with Enter: it moves on like Tab.
            focusNextPrevChild(true);
            return true;
        }
        if (ref.cell == cell::code && m_grid.overwrite())
            typeOver(edit, event);
        break;
    }
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace editor::forms
