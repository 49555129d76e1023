/*
 * Shows a table model in a maximised modal window where cells are edited in place, with an editor
 * of several lines for memo columns. The host builds the window on the stack and blocks in exec()
 * until the user closes it, so the model, held only by reference, must live that long.
 */
#include "maintenance/forms/viewdbwindow.h"

#include "app/forms/maximise.h"
#include "maintenance/viewdb.h"

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace maintenance::forms {

namespace {

// A memo keeps its line breaks only in an editor of several lines.
class MemoDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent,
                          const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // The cast gives null when the index comes from another model, such as a proxy; the
        // standard editor is then used for every column, those of type 'M' included.
        const auto *model = qobject_cast<const TableGridModel *>(index.model());
        if (model && model->fieldType(index.column()) == 'M')
            return new QPlainTextEdit(parent);
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};

} // namespace

void WindowTableGridHost::show(TableGridModel &model)
{
    ViewDbWindow window(model, QApplication::activeWindow());
    window.exec();
}

ViewDbWindow::ViewDbWindow(TableGridModel &model, QWidget *parent)
    : QDialog(parent)
    , m_view(new QTableView(this))
{
    setWindowTitle(model.tableName());
    setModal(true);
    ::forms::maximise(*this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view->setModel(&model);
    // A view does not take ownership of its delegate, so the view is also given as parent to have
    // it deleted along.
    m_view->setItemDelegate(new MemoDelegate(m_view));
    m_view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                            | QAbstractItemView::EditKeyPressed);
    // One fixed height for the rows: a font 16 pixels high gives rows of 22, however many lines a
    // memo has.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    layout->addWidget(m_view);
}

} // namespace maintenance::forms
