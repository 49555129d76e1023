// The invoice list's window over a book longer than a few screens: the grid takes in the rows
// as it scrolls, Ctrl+End reaches the oldest invoice, and the cells are those of the book.

#include "app/forms/listdialog.h"
#include "lists_invoicelist_pages_fixture.h"
#include "qtapp.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

class InvoiceListPagesDialogTest : public liststest::InvoiceListPagesTest
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    static void show(QDialog &dialog)
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
    }

    static qint64 numberAt(QTableView *table, int row)
    {
        return table->model()->index(row, 0).data().toString().toLongLong();
    }
};

TEST_F(InvoiceListPagesDialogTest, TheGridReadsOnAsItScrollsAndCtrlEndReachesTheOldest)
{
    const QList<qint64> all = expected(false);
    struct Case
    {
        const char *name;
        std::function<void(QTableView *)> toTheEnd;
    };
    const Case cases[] = {
            {"Ctrl+End",
             [](QTableView *t) { QTest::keyClick(t, Qt::Key_End, Qt::ControlModifier); }},
            {"scrolling",
             [](QTableView *t) {
                 // Each time the bar reaches its end the grid asks for the next page.
                 for (int i = 0; i < 20 && t->model()->canFetchMore({}); ++i) {
                     t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
                     QApplication::processEvents(); // the bar takes in the new rows
                 }
             }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto list = open();
        forms::ListDialog dialog(*list);
        show(dialog);
        QTableView *table = dialog.table();
        ASSERT_LT(table->model()->rowCount(), all.size());
        EXPECT_EQ(numberAt(table, 0), all.first());
        EXPECT_EQ(table->currentIndex().row(), 0);

        c.toTheEnd(table);
        ASSERT_EQ(table->model()->rowCount(), all.size());
        for (int row = 0; row < all.size(); ++row)
            ASSERT_EQ(numberAt(table, row), all[row]) << row;
        if (std::string(c.name) == "Ctrl+End") {
            EXPECT_EQ(table->currentIndex().row(), all.size() - 1);
            EXPECT_EQ(list->currentRow(), all.size() - 1);
        }
        list->close();
    }
}

} // namespace
