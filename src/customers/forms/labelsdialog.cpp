/*
 * Builds the label dialog and wires its controls to the LabelScreen, which holds the rows, the
 * selection and the search. Each search or selection button first changes the screen and then
 * calls reload(), which refills the table from it; edits in the table go the other way, from
 * itemChanged into the screen. m_loading separates the two directions, so a refill is not taken
 * for user input. QtLabelScreenHost shows the dialog modally and returns when it ends.
 */
#include "customers/forms/labelsdialog.h"
#include "app/forms/plainlabel.h"

#include "customers/labels.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace customers::forms {

LabelsDialog::LabelsDialog(LabelScreen &screen, report::Previewer &previewer, QWidget *parent)
    : QDialog(parent)
    , m_screen(screen)
    , m_previewer(previewer)
    , m_text(new QLineEdit(this))
    , m_field(new QComboBox(this))
    , m_table(new QTableWidget(this))
{
    setWindowTitle(screen.title());
    setModal(true);
    // The combo box index is cast straight to SearchField below, so searchFields() must list the
    // fields in the order of that enum.
    m_field->addItems(LabelScreen::searchFields());
    m_field->setCurrentIndex(int(LabelScreen::initialField));

    auto button = [this](const QString &caption, auto action) {
        auto *b = new QPushButton(caption, this);
        // QDialog makes its push buttons auto-default; without this, Enter in the search text
        // would press one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    QPushButton *search = button(QStringLiteral("Zoek"), [this] {
        m_screen.search(m_text->text(), LabelScreen::SearchField(m_field->currentIndex()));
        reload();
    });
    QPushButton *clear = button(QStringLiteral("Clear"), [this] {
        m_text->clear();
        m_screen.clear();
        reload();
    });
    QPushButton *all = button(QStringLiteral("Alles selecteren"), [this] {
        m_screen.selectAll();
        reload();
    });
    QPushButton *invert = button(QStringLiteral("Selectie omdraaien"), [this] {
        m_screen.invertSelection();
        reload();
    });
    QPushButton *sheet1 = button(QStringLiteral("Uitprinten op A4 (8x3)"), [this] {
        m_screen.print(LabelScreen::Sheet::A4x24, m_previewer);
    });
    QPushButton *sheet2 = button(QStringLiteral("Uitprinten op A4 (7x2)"), [this] {
        m_screen.print(LabelScreen::Sheet::A4x14, m_previewer);
    });
    QPushButton *back = button(QStringLiteral("Terug"), [this] { accept(); });

    const QStringList columns = screen.columns();
    m_table->setColumnCount(int(columns.size()));
    m_table->setHorizontalHeaderLabels(columns);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // setItem in reload() emits itemChanged too; without the guard each refill would write the
        // table's contents back into the model.
        if (m_loading)
            return;
        // Column 0 holds only the check box; the other columns share their numbers with the
        // model's cells.
        if (item->column() == 0)
            m_screen.setSelected(item->row(), item->checkState() == Qt::Checked);
        else
            m_screen.setCell(item->row(), item->column(), item->text());
    });

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(::forms::plainLabel(QStringLiteral("Zoeken op "), this));
    searchRow->addWidget(m_text, 1);
    searchRow->addWidget(::forms::plainLabel(QStringLiteral("In Veld"), this));
    searchRow->addWidget(m_field);
    searchRow->addWidget(search);
    searchRow->addWidget(clear);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {all, invert, sheet1, sheet2})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(back);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(900, 560);
    // The first fill comes after the columns are set, as reload() loops up to columnCount().
    reload();
}

void LabelsDialog::reload()
{
    m_loading = true;
    m_table->setRowCount(m_screen.rowCount());
    for (int r = 0; r < m_screen.rowCount(); ++r) {
        auto *check = new QTableWidgetItem;
        // Qt::ItemIsEditable is left out, so the box can be ticked but no text typed beside it.
        check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        check->setCheckState(m_screen.selected(r) ? Qt::Checked : Qt::Unchecked);
        // The table owns the item and deletes the one it replaces.
        m_table->setItem(r, 0, check);
        for (int c = 1; c < m_table->columnCount(); ++c)
            m_table->setItem(r, c, new QTableWidgetItem(m_screen.cell(r, c)));
    }
    m_table->resizeColumnsToContents();
    m_loading = false;
}

void QtLabelScreenHost::run(LabelScreen &screen, report::Previewer &previewer)
{
    LabelsDialog dialog(screen, previewer, QApplication::activeWindow());
    dialog.exec();
}

} // namespace customers::forms
