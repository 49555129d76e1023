/*
 * Shows a list model as a modal dialog with optional boxes, a table and buttons. User input goes
 * to the app::ListModel first; afterModel then brings the widgets in line with it, or closes the
 * dialog once the model is closed. ListTableModel gives the table its rows and has to announce
 * each change of size, so rows are added through fetchMore and everything else changes through
 * reload. Widgets carry the names of their box or button, and later updates find them by those
 * names.
 */
#include "app/forms/listdialog.h"
#include "app/forms/plainlabel.h"

#include "app/forms/enterkey.h"
#include "app/forms/tablesize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace forms {

ListTableModel::ListTableModel(app::ListModel &list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
    , m_columns(list.columns())
{}

// The table is flat: a valid parent is a cell, and cells have no children. columnCount follows the
// same rule.
int ListTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.rowCount();
}

int ListTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListTableModel::data(const QModelIndex &index, int role) const
{
    // The columns here are the copy taken at the last reload, so an index from an older, wider
    // layout gives no data.
    if (!index.isValid() || index.column() >= m_columns.size())
        return {};
    const app::ListColumn &column = m_columns[index.column()];
    switch (role) {
    case Qt::BackgroundRole: {
        const QColor colour = m_list.rowColour(index.row());
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::DisplayRole:
        // A check column shows only its tick box; its text is left out.
        return column.check ? QVariant() : QVariant(m_list.cell(index.row(), index.column()));
    case Qt::CheckStateRole:
        if (!column.check)
            return {};
        return m_list.isChecked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return column.alignRight ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    default:
        return {};
    }
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section >= 0 && section < m_columns.size() ? m_columns[section].caption : QString();
}

bool ListTableModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_list.moreRows() > 0;
}

// The view is told the range before the rows exist, so the list's fetchMore must add exactly
// moreRows() rows. With 100 rows loaded and 50 more to come, rows 100 to 149 are announced.
void ListTableModel::fetchMore(const QModelIndex &parent)
{
    const int more = parent.isValid() ? 0 : m_list.moreRows();
    if (more <= 0)
        return;
    const int first = m_list.rowCount();
    beginInsertRows({}, first, first + more - 1);
    m_list.fetchMore();
    endInsertRows();
}

// Ends only when the list reports no more rows, so each fetch has to bring that number down.
void ListTableModel::fetchAll()
{
    while (canFetchMore({}))
        fetchMore({});
}

// The columns are read again inside the reset, so the view never meets a changed column count
// unannounced. A reset also drops the view's current cell, which is why afterModel sets it again.
void ListTableModel::reload()
{
    beginResetModel();
    m_columns = m_list.columns();
    endResetModel();
}

ListDialog::ListDialog(app::ListModel &list, QWidget *parent)
    : QDialog(parent)
    , m_list(list)
    , m_rows(new ListTableModel(list, this))
    , m_table(new QTableView(this))
{
    setWindowTitle(list.title());
    setModal(true);
    const app::ListLook look = list.look();
    auto *layout = new QVBoxLayout(this);
    buildBoxes(layout, look);
    m_table->setObjectName(QStringLiteral("rows"));
    m_table->setModel(m_rows);
    // Connected after setModel, because that call gives the view a new selection model. An invalid
    // current cell is not passed on, so the list keeps its own row when the view loses its place.
    connect(m_table->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_list.setCurrentRow(current.row());
            });
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    if (!look.sideScrollBar)
        m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(look.stretchLastColumn);
    const QList<app::ListColumn> columns = list.columns();
    for (int c = 0; c < columns.size(); ++c) {
        m_table->setColumnHidden(c, columns[c].hidden);
        // A width of 0 leaves the column at the view's default.
        if (columns[c].width > 0)
            m_table->setColumnWidth(c, ::forms::columnWidthFor(*m_table, c, columns[c].width));
    }
    // Lets eventFilter see Enter, Space and the jump to the end before the table handles them.
    m_table->installEventFilter(this);
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (isTickable(index))
            m_list.tick(index.row(), index.column());
        else
            m_list.click(index.row());
        afterModel();
    });
    connect(m_table, &QTableView::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex index = m_table->indexAt(pos);
        // A click beside the rows stands for the current row, which is -1 when there is none, so
        // the list's menu() has to accept that.
        const int row = index.isValid() ? index.row() : currentRow();
        // Without actions no menu appears and the current row stays as it was.
        if (std::unique_ptr<QMenu> menu = contextMenu(row)) {
            m_list.setCurrentRow(row);
            // The position is in viewport coordinates, so it is mapped from the viewport and not
            // from the table. A menu dismissed without a choice returns null and triggers nothing.
            if (QAction *chosen = menu->exec(m_table->viewport()->mapToGlobal(pos))) {
                m_list.trigger(row, chosen->data().toString());
                afterModel();
            }
        }
    });
    layout->addWidget(m_table);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    for (const app::FormButton &fb : list.buttons())
        addButton(buttons, fb);
    if (look.buttonsLeft)
        buttons->addStretch(1);
    // The first fill: buildBoxes sets only the check boxes, so the drop-down lists and text boxes
    // get their content here, as do the button visibility and the current row. It comes before the
    // dialog is fitted to its columns.
    afterModel();
    ::forms::fitToColumns(*this, *m_table, look.minWidth, look.height);
    m_table->setFocus();
}

std::unique_ptr<QMenu> ListDialog::contextMenu(int row)
{
    const QList<app::ListAction> actions = m_list.menu(row);
    if (actions.isEmpty())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    for (const app::ListAction &a : actions) {
        QAction *action = menu->addAction(a.caption);
        // The name travels with the action, and the caller hands it to trigger() when the action
        // is chosen.
        action->setData(a.name);
        action->setEnabled(a.enabled);
    }
    return menu;
}

void ListDialog::addButton(QHBoxLayout *row, const app::FormButton &fb)
{
    auto *button = new QPushButton(fb.caption, this);
    button->setObjectName(fb.name);
    // In a dialog an auto-default button would also be clicked by Enter in a text box, on top of
    // the search that Enter starts.
    button->setAutoDefault(false);
    // The name is captured by value, because the button outlives the FormButton it was made from.
    connect(button, &QPushButton::clicked, this, [this, name = fb.name] {
        m_list.press(name);
        afterModel();
    });
    row->addWidget(button);
}

// Puts the boxes and their buttons above the table. With boxRows each box has a line of its own
// and the buttons share the line below; otherwise they all stand in one row. Nothing is added when
// there are neither boxes nor buttons.
void ListDialog::buildBoxes(QVBoxLayout *layout, const app::ListLook &look)
{
    const QList<app::Box> boxes = m_list.boxes();
    const QList<app::FormButton> buttons = m_list.boxButtons();
    if (boxes.isEmpty() && buttons.isEmpty())
        return;
    auto *row = new QHBoxLayout;
    auto *lines = look.boxRows ? new QVBoxLayout : nullptr;
    for (const app::Box &b : boxes) {
        // Each box with its texts in a holder of its own, so the model can hide it.
        auto *holder = new QWidget(this);
        holder->setObjectName(b.name + QStringLiteral("Holder"));
        auto *parts = new QHBoxLayout(holder);
        parts->setContentsMargins(0, 0, 0, 0);
        if (!b.above.isEmpty())
            parts->addWidget(plainLabel(b.above, holder));
        // A check box shows its label itself, so it gets no separate one.
        if (!b.label.isEmpty() && b.kind != app::BoxKind::Check)
            parts->addWidget(plainLabel(b.label, holder));
        if (b.kind == app::BoxKind::Check) {
            auto *check = new QCheckBox(b.label, holder);
            // Set before the signal is connected, so the starting state is not reported as a tick
            // by the user.
            check->setChecked(m_list.boxChecked(b.name));
            connect(check, &QCheckBox::toggled, this, [this, name = b.name](bool on) {
                m_list.tickBox(name, on);
                afterModel();
            });
            check->setObjectName(b.name);
            parts->addWidget(check);
        } else if (b.kind == app::BoxKind::Choice) {
            auto *combo = new QComboBox(holder);
            combo->addItems(b.options);
            // activated comes only from the user's choice, so setCurrentIndex in refreshBoxes does
            // not report back to the list.
            connect(combo, &QComboBox::activated, this, [this, name = b.name](int index) {
                m_list.chooseOption(name, index);
                afterModel();
            });
            combo->setObjectName(b.name);
            parts->addWidget(combo);
        } else {
            auto *edit = new QLineEdit(holder);
            if (b.maxLength > 0)
                edit->setMaxLength(b.maxLength);
            // textEdited is likewise silent for setText. Typing only stores the text and does not
            // reload the table at every character.
            connect(edit, &QLineEdit::textEdited, this, [this, name = b.name](const QString &t) {
                m_list.editBox(name, t);
            });
            connect(edit, &QLineEdit::returnPressed, this, &ListDialog::search);
            edit->setObjectName(b.name);
            parts->addWidget(edit, 1);
        }
        if (!b.after.isEmpty())
            parts->addWidget(plainLabel(b.after, holder));
        holder->setVisible(b.visible);
        if (lines)
            lines->addWidget(holder);
        else
            row->addWidget(holder, look.wideTextBoxes ? 1 : 0);
    }
    for (const app::FormButton &fb : buttons)
        addButton(row, fb);
    if (!look.wideTextBoxes)
        row->addStretch();
    if (lines) {
        lines->addLayout(row);
        layout->addLayout(lines);
    } else {
        layout->addLayout(row);
    }
}

// Enter in a text box presses the first visible button with this name, looking through the list's
// buttons before the box buttons. Without a visible one, Enter does nothing here.
void ListDialog::search()
{
    const QString zoek = QStringLiteral("zoek");
    for (const QList<app::FormButton> &buttons : {m_list.buttons(), m_list.boxButtons()}) {
        for (const app::FormButton &fb : buttons) {
            if (fb.name == zoek && fb.visible) {
                m_list.press(zoek);
                afterModel();
                return;
            }
        }
    }
}

void ListDialog::refreshBoxes()
{
    for (const app::Box &b : m_list.boxes()) {
        // The holder carries the label and side texts, so hiding it hides the box with them.
        if (auto *holder = findChild<QWidget *>(b.name + QStringLiteral("Holder")))
            holder->setVisible(b.visible);
        if (auto *check = findChild<QCheckBox *>(b.name)) {
            if (check->isChecked() != m_list.boxChecked(b.name))
                check->setChecked(m_list.boxChecked(b.name));
        } else if (auto *combo = findChild<QComboBox *>(b.name)) {
            combo->setCurrentIndex(m_list.boxChoice(b.name));
        } else if (auto *edit = findChild<QLineEdit *>(b.name)) {
            const QString text = m_list.boxText(b.name);
            if (edit->text() != text) // leaves the cursor alone while typing
                edit->setText(text);
        }
    }
}

int ListDialog::currentRow() const
{
    const QModelIndex index = m_table->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// Call this after input that can change the list. A closed list ends the dialog at once, with
// Rejected for Escape and Accepted for any other exit, and nothing is refreshed.
void ListDialog::afterModel()
{
    if (m_list.isClosed()) {
        done(m_list.exit() == app::FormExit::Escape ? Rejected : Accepted);
        return;
    }
    refreshBoxes();
    for (const QList<app::FormButton> &buttons : {m_list.buttons(), m_list.boxButtons()}) {
        for (const app::FormButton &fb : buttons) {
            if (auto *button = findChild<QPushButton *>(fb.name))
                button->setVisible(fb.visible);
        }
    }
    // The column is saved first because the reload clears the current cell. The row comes from the
    // list instead, which may have moved it; a negative row leaves the table without a current
    // cell.
    const QModelIndex was = m_table->currentIndex();
    const int column = was.isValid() ? was.column() : 0;
    m_rows->reload();
    const int row = m_list.currentRow();
    if (row >= 0)
        m_table->setCurrentIndex(m_rows->index(row, column));
    // The list only counts its requests. A count that differs from the last one seen scrolls one
    // page to the left, however many requests were added, and the scroll bar stops at its own
    // minimum.
    if (m_list.scrollLeftRequests() != m_scrollLeftSeen) {
        m_scrollLeftSeen = m_list.scrollLeftRequests();
        QScrollBar *bar = m_table->horizontalScrollBar();
        bar->setValue(bar->value() - bar->pageStep());
    }
}

// An invalid index, as when no cell is current, is not tickable, so callers need no check of their
// own.
bool ListDialog::isTickable(const QModelIndex &index) const
{
    const QList<app::ListColumn> columns = m_list.columns();
    return index.isValid() && index.column() < columns.size() && columns[index.column()].tickable;
}

// Reached by Escape and the close box. The list is told only if it is still open, but the dialog
// closes in either case.
void ListDialog::reject()
{
    if (!m_list.isClosed())
        m_list.escape();
    QDialog::reject();
}

bool ListDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter is consumed even without a current row; the list then receives -1.
    if (watched == m_table && ::forms::isEnterPress(event)) {
        m_list.enter(currentRow());
        afterModel();
        return true;
    }
    // Space is taken only on a tickable cell and otherwise goes on to the table.
    if (watched == m_table && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
        && isTickable(m_table->currentIndex())) {
        const QModelIndex current = m_table->currentIndex();
        m_list.tick(current.row(), current.column());
        afterModel();
        return true;
    }
    // The view moves to the last row it knows; it must know them all.
    if (watched == m_table && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::MoveToEndOfDocument))
        m_rows->fetchAll();
    // The jump to the end is not consumed above: once all rows are loaded, the table still has to
    // make the move.
    return QDialog::eventFilter(watched, event);
}

} // namespace forms
