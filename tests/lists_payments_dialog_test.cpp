// The payments overview in its real window: only a click or Space on the paid box stores the
// mark; a click on any other cell and Enter only select.

#include "app/forms/listdialog.h"
#include "payments/paymentsoverview.h"
#include "lists_invoicelist_fixture.h"
#include "qtapp.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

namespace {

class PaymentsDialogTest : public liststest::InvoiceBookFixture
{
protected:
    // Widgets can't be created without a QApplication, so it is set up once before the first test
    // of the suite.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    void SetUp() override
    {
        // The base fixture comes first because the book and the context are its work. The slot is
        // opened last, on the filled table, since the overview reads its rows from there.
        InvoiceBookFixture::SetUp();
        addBook();
        store::WorkAreas &areas = ctx->workAreas();
        ASSERT_TRUE(areas.use(lists::PaymentsSlot, QStringLiteral("factuur")).ok());
    }

    // The stored mark of the invoice, read through the list's own slot.
    bool storedPaid(qint64 number)
    {
        // The book has a work area of its own, apart from the overview's slot. What is read here
        // has therefore reached the table, and moving this pointer does not move the overview's.
        store::WorkArea &b = book();
        EXPECT_TRUE(b.locate([number](const store::WorkArea &a) {
            return a.number(u"factnr").toInt() == number;
        }));
        return b.logical(u"betaald");
    }

    static QPoint cellCentre(QTableView *table, int row, int column)
    {
        // The rectangle is in viewport coordinates, so the clicks below are sent to the viewport
        // and not to the table widget, whose headers would shift them.
        return table->visualRect(table->model()->index(row, column)).center();
    }
};

TEST_F(PaymentsDialogTest, OnlyThePaidBoxTicksAndStores)
{
    lists::PaymentsOverview overview(*ctx);
    forms::ListDialog dialog(overview);
    // The cell rectangles need a window that has been laid out, and the key presses are meant for
    // an active one, so the pending events are handled before the first step.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    QTableView *table = dialog.table();
    // All steps act on row 1 and check this invoice, so the test stops here if the sort order puts
    // another one there.
    ASSERT_EQ(overview.cell(1, 2), QStringLiteral("20260003"));
    const int name = 5, paid = 0;

    struct Step
    {
        const char *what;
        std::function<void()> act;
        bool stored;
    };
    // The steps build on each other, in mark and in current cell. The first click makes the name
    // cell current, so Space there changes nothing. The click on the paid box sets the mark and
    // makes that cell current, so the last Space clears it again.
    const Step steps[] = {
            {"a click on the name",
             [&] {
                 QTest::mouseClick(
                         table->viewport(), Qt::LeftButton, {}, cellCentre(table, 1, name));
             },
             false},
            {"Enter on the row", [&] { QTest::keyClick(table, Qt::Key_Return); }, false},
            {"Space on the name", [&] { QTest::keyClick(table, Qt::Key_Space); }, false},
            {"a click on the paid box",
             [&] {
                 QTest::mouseClick(
                         table->viewport(), Qt::LeftButton, {}, cellCentre(table, 1, paid));
             },
             true},
            {"Enter after it", [&] { QTest::keyClick(table, Qt::Key_Return); }, true},
            {"Space on the paid box", [&] { QTest::keyClick(table, Qt::Key_Space); }, false},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        QApplication::processEvents();
        EXPECT_EQ(storedPaid(20260003), s.stored);
        // The tick on screen is checked next to the stored mark, so the view can't show one state
        // while the table holds the other.
        EXPECT_EQ(table->model()->index(1, paid).data(Qt::CheckStateRole).toInt(),
                  s.stored ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(table->currentIndex().row(), 1) << "the clicked row stays current";
        // No other invoice is touched.
        EXPECT_FALSE(storedPaid(20260004));
    }
    ctx->workAreas().close(lists::PaymentsSlot);
}

} // namespace
