/*
 * Checks that typing in the viewer's grid changes the stored table itself. Set-up writes two
 * invoices and closes the work areas; the test then opens the table through the viewer, sends key
 * presses to the grid and reads the result back from the table.
 */
#include "app/forms/qtui.h"
#include "maintenance/forms/viewdbwindow.h"
#include "maintenance/viewdb.h"
#include "maintenance_install.h"
#include "qtapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace maintenancetest;

namespace {

class ViewDbWindow : public Install
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    void SetUp() override
    {
        Install::SetUp();
        // An ASSERT that fails in the base set-up ends only that function, so the failure is
        // looked up here before its objects are used.
        if (HasFatalFailure())
            return;
        add("factuur", {{"factnr", 20230001}, {"factopm", "twee\nlijnen"}});
        add("factuur", {{"factnr", 20230002}});
        ctx->workAreas().closeAll();
    }
};

TEST_F(ViewDbWindow, TheGridEditsTheTableInPlace)
{
    ASSERT_TRUE(maintenance::openViewerTable(*ctx, 1, *maintenance::viewerTable(u'f')).ok());
    maintenance::TableGridModel model(area(), true, ctx->settings().dateFormat);
    maintenance::forms::ViewDbWindow window(model);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTableView *view = window.view();
    ASSERT_EQ(view->model()->rowCount(), 2);

    const int naam = area().table()->fieldIndex(u"klantnaam");
    view->setCurrentIndex(model.index(0, naam));
    // The first key opens the editor, as in a spreadsheet.
    QTest::keyClick(view, 'M');
    auto *line = view->findChild<QLineEdit *>();
    ASSERT_TRUE(line);
    QTest::keyClicks(line, "aes");
    EXPECT_EQ(line->text(), "Maes");
    QTest::keyClick(line, Qt::Key_Return);
    // The delegate commits on the next turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(area().table()->value(model.recno(0), naam).toText(), "Maes");
    // Rows run from the last record back: row 0 is record 2, and row 1 below is record 1, which
    // holds the memo.
    EXPECT_EQ(model.recno(0), 2u);

    // A memo is edited over several lines.
    const QModelIndex memo = model.index(1, area().table()->fieldIndex(u"factopm"));
    view->edit(memo);
    auto *editor = view->findChild<QPlainTextEdit *>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->toPlainText(), "twee\nlijnen");
}

} // namespace
