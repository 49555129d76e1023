/*
 * Shows the rows of the model in a table and turns clicks, keys and menu choices into calls on the
 * model. The table holds copies of the cell texts, so each action that may change the list is
 * followed by reload(), which fills the table again and restores the current row. Table rows and
 * columns have the same numbers as those of the model, and the handlers pass them on without
 * translation.
 */
#include "codes/forms/articlelistdialog.h"

#include "codes/articlelist.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace codes::forms {

namespace {

// Auto-default is off so that Enter in the search box does not press one of the buttons.
QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

ArticleListDialog::ArticleListDialog(ArticleList &list, QWidget *parent)
    : QDialog(parent)
    , m_list(list)
    , m_text(new QLineEdit(this))
    , m_field(new QComboBox(this))
    , m_table(new QTableWidget(this))
{
    setWindowTitle(list.title());
    setModal(true);
    const ArticleList::Captions c = list.captions();
    m_field->addItems(list.searchFields());
    // The combo index and the SearchField value are cast into each other, here and in the search
    // handler, so searchFields() must list its names in the order of the enum.
    m_field->setCurrentIndex(int(ArticleList::initialField));
    QPushButton *search = button(c.search, QStringLiteral("zoek"), this);
    QPushButton *clear = button(c.clear, QStringLiteral("clear"), this);
    QPushButton *newCode = button(c.newCode, QStringLiteral("nieuwecode"), this);
    connect(search, &QPushButton::clicked, this, [this] {
        m_list.search(m_text->text(), ArticleList::SearchField(m_field->currentIndex()));
        reload();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        m_list.clear();
        reload();
    });
    connect(newCode, &QPushButton::clicked, this, [this] {
        m_list.newArticle();
        reload();
    });

    const QList<ArticleList::Column> columns = list.columns();
    m_table->setColumnCount(int(columns.size()));
    for (int i = 0; i < columns.size(); ++i) {
        m_table->setHorizontalHeaderItem(i, new QTableWidgetItem(columns.at(i).caption));
        // Columns that are not shown are hidden, not left out, so a column number means the same
        // in the table and in cell().
        m_table->setColumnHidden(i, !columns.at(i).shown);
    }
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The key filter is needed because the table receives Enter itself while it has the focus.
    m_table->installEventFilter(this);
    // Qt sends this for the left button only; the right button arrives as a context menu request.
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row) {
        m_list.edit(row);
        reload();
    });
    connect(m_table, &QTableWidget::customContextMenuRequested, this, &ArticleListDialog::openMenu);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(c.searchLabel, this));
    searchRow->addWidget(m_text, 1);
    searchRow->addWidget(new QLabel(c.fieldLabel, this));
    searchRow->addWidget(m_field);
    searchRow->addWidget(search);
    searchRow->addWidget(clear);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_table, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(newCode);
    layout->addLayout(buttons);
    resize(900, 560);
    // Must follow the column setup, since reload() takes the number of columns from the table.
    reload();
    // Puts the focus on the table, so that Enter opens the current article at once.
    m_table->setFocus();
}

// Builds every cell anew. The table owns the items and deletes the old one when setItem replaces
// it, so no pointer to an item may be kept across a reload.
void ArticleListDialog::reload()
{
    const int columns = m_table->columnCount();
    m_table->setRowCount(m_list.rowCount());
    for (int r = 0; r < m_list.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            auto *item = new QTableWidgetItem(m_list.cell(r, c));
            // Columns 2 to 5, counted from 0 with the hidden ones included, are aligned right.
            // Moving a column in the model means changing this range too.
            if (c >= 2 && c <= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
    }
    m_table->resizeColumnsToContents();
    // A negative row means that the model has no current article; the table's own current cell is
    // then left alone.
    if (m_list.currentRow() >= 0)
        m_table->setCurrentCell(m_list.currentRow(), 0);
}

void ArticleListDialog::openMenu(const QPoint &at)
{
    const int row = m_table->rowAt(at.y());
    // rowAt() gives -1 below the last row, where there is no article to open a menu for.
    if (row < 0 || m_list.rowCount() == 0)
        return;
    // The model's current row is set before the menu opens, so it stays on the clicked article
    // even if the menu is dismissed.
    m_list.setCurrentRow(row);
    const ArticleList::Captions c = m_list.captions();
    QMenu menu(this);
    QAction *edit = menu.addAction(c.edit);
    QAction *remove = menu.addAction(c.remove);
    // The position is relative to the viewport, not to the table with its header, so the viewport
    // has to convert it. A dismissed menu gives null, which matches neither action and ends
    // without a reload.
    QAction *chosen = menu.exec(m_table->viewport()->mapToGlobal(at));
    if (chosen == edit)
        m_list.edit(row);
    else if (chosen == remove)
        m_list.remove(row);
    else
        return;
    reload();
}

bool ArticleListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_list.edit(m_table->currentRow());
            reload();
            // The key is consumed here, so neither the table nor the dialog handles the same Enter
            // again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace codes::forms
