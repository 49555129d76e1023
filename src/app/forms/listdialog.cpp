#include "app/forms/listdialog.h"

#include "app/formmodel.h"
#include "app/forms/enterkey.h"
#include "app/forms/tablesize.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace forms {

ListTableModel::ListTableModel(app::ListModel &list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
{}

int ListTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.rowCount();
}

int ListTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.columns().size());
}

QVariant ListTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::BackgroundRole) {
        const QColor colour = m_list.rowColour(index.row());
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    return m_list.cell(index.row(), index.column());
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    const QList<app::ListColumn> columns = m_list.columns();
    return section >= 0 && section < columns.size() ? columns[section].caption : QString();
}

void ListTableModel::reload()
{
    beginResetModel();
    endResetModel();
}

ListDialog::ListDialog(app::ListModel &list, QWidget *parent)
    : QDialog(parent)
    , m_list(list)
    , m_rows(new ListTableModel(list, this))
    , m_table(new QTableView(this))
{
    setWindowTitle(list.title());
    auto *layout = new QVBoxLayout(this);
    buildBoxes(layout);
    m_table->setObjectName(QStringLiteral("rows"));
    m_table->setModel(m_rows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    const QList<app::ListColumn> columns = list.columns();
    for (int c = 0; c < columns.size(); ++c)
        m_table->setColumnHidden(c, columns[c].hidden);
    m_table->installEventFilter(this);
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex &index) {
        m_list.click(index.row());
        afterModel();
    });
    connect(m_table, &QTableView::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex index = m_table->indexAt(pos);
        const int row = index.isValid() ? index.row() : currentRow();
        const QList<app::ListAction> actions = m_list.menu(row);
        if (actions.isEmpty())
            return;
        QMenu menu(this);
        for (const app::ListAction &a : actions) {
            QAction *action = menu.addAction(a.caption);
            action->setData(a.name);
            action->setEnabled(a.enabled);
        }
        if (QAction *chosen = menu.exec(m_table->viewport()->mapToGlobal(pos))) {
            m_list.trigger(row, chosen->data().toString());
            afterModel();
        }
    });
    layout->addWidget(m_table);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    for (const app::FormButton &fb : list.buttons()) {
        auto *button = new QPushButton(fb.caption, this);
        button->setObjectName(fb.name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, name = fb.name] {
            m_list.press(name);
            afterModel();
        });
        buttons->addWidget(button);
    }
    afterModel();
    ::forms::fitToColumns(*this, *m_table, 640, 520);
    m_table->setFocus();
}

void ListDialog::buildBoxes(QVBoxLayout *layout)
{
    const QList<app::Box> boxes = m_list.boxes();
    if (boxes.isEmpty())
        return;
    auto *row = new QHBoxLayout;
    for (const app::Box &b : boxes) {
        if (!b.label.isEmpty())
            row->addWidget(new QLabel(b.label, this));
        if (b.kind == app::BoxKind::Choice) {
            auto *combo = new QComboBox(this);
            combo->addItems(b.options);
            connect(combo, &QComboBox::activated, this, [this, name = b.name](int index) {
                m_list.chooseOption(name, index);
                afterModel();
            });
            combo->setObjectName(b.name);
            row->addWidget(combo);
        } else {
            auto *edit = new QLineEdit(this);
            if (b.maxLength > 0)
                edit->setMaxLength(b.maxLength);
            connect(edit, &QLineEdit::textEdited, this, [this, name = b.name](const QString &t) {
                m_list.editBox(name, t);
            });
            edit->setObjectName(b.name);
            row->addWidget(edit);
        }
    }
    row->addStretch();
    layout->addLayout(row);
}

void ListDialog::refreshBoxes()
{
    for (const app::Box &b : m_list.boxes()) {
        if (auto *combo = findChild<QComboBox *>(b.name)) {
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

void ListDialog::afterModel()
{
    if (m_list.isClosed()) {
        done(m_list.exit() == app::FormExit::Escape ? Rejected : Accepted);
        return;
    }
    refreshBoxes();
    for (const app::FormButton &fb : m_list.buttons()) {
        if (auto *button = findChild<QPushButton *>(fb.name))
            button->setVisible(fb.visible);
    }
    m_rows->reload();
    const int row = m_list.currentRow();
    if (row >= 0)
        m_table->setCurrentIndex(m_rows->index(row, 0));
}

void ListDialog::reject()
{
    if (!m_list.isClosed())
        m_list.escape();
    QDialog::reject();
}

bool ListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && ::forms::isEnterPress(event)) {
        m_list.enter(currentRow());
        afterModel();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace forms
