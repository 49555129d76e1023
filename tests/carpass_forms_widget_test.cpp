// The activity entry in the program's list window: the tyre boxes and the save button come and
// go with the row chosen. The queued readings show their VIN whole.

#include "app/forms/listdialog.h"
#include "carpass/activities.h"
#include "carpass/activityforms.h"
#include "carpass/batchlist.h"
#include "carpass/carpasstables.h"
#include "carpass_fixture.h"
#include "qtapp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>

namespace {

// Both tables are created from their field lists alone, so the rows the window shows come from
// shipCatalogue, which has to run after the files exist and before cp2 is opened.
class ActivityWindow : public CarPassRun
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }
    void SetUp() override
    {
        CarPassRun::SetUp();
        const store::TableDef def = carpass::cp2Table();
        store::Error error;
        ASSERT_TRUE(store::Table::create(
                QDir(data).filePath(QStringLiteral("cp2.dbf")), def.fields, &error));
        ASSERT_TRUE(store::Table::create(QDir(data).filePath(QStringLiteral("cp1.dbf")),
                                         carpass::cp1Table().fields,
                                         &error));
        ASSERT_TRUE(carpass::shipCatalogue(data).ok());
        ctx.workAreas().define(def);
        ASSERT_TRUE(ctx.workAreas().use(carpass::slot::cp2, QStringLiteral("cp2")).ok());
    }
};

TEST_F(ActivityWindow, TyreBoxesAndTheSaveButtonFollowTheChosenRow)
{
    carpass::Carpassw3Form form(ctx, ctx.workAreas()[carpass::slot::cp2], activities(), invoice);
    forms::ListDialog dialog(form);
    dialog.show();
    auto *brandHolder = dialog.findChild<QWidget *>(QStringLiteral("merkHolder"));
    auto *brand = dialog.findChild<QLineEdit *>(QStringLiteral("merk"));
    auto *save = dialog.findChild<QPushButton *>(QStringLiteral("save"));
    auto *text = dialog.findChild<QLineEdit *>(QStringLiteral("werk1"));
    ASSERT_TRUE(brandHolder && brand && save && text);
    // isVisible() is true only when the parents are shown as well, so these checks come after
    // dialog.show(); the visible werk1 proves that the other boxes are not merely waiting for the
    // window.
    EXPECT_FALSE(brandHolder->isVisible());
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(text->isVisible());
    // One box a line: the job description sits below the search.
    auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("zoek"));
    ASSERT_TRUE(search);
    // Both positions are mapped to the dialog, because y() alone counts from each widget's own
    // parent.
    EXPECT_GT(text->mapTo(&dialog, QPoint()).y(), search->mapTo(&dialog, QPoint()).y());

    QTableView *table = dialog.table();
    // The click below relies on row 1 being the tyre job; another order in the catalogue stops the
    // test here.
    ASSERT_EQ(table->model()->index(1, 0).data().toString(),
              QStringLiteral("monteren nieuwe banden"));
    // visualRect() gives viewport coordinates, so the click has to go to the viewport and not to
    // the table.
    QTest::mouseClick(table->viewport(),
                      Qt::LeftButton,
                      {},
                      table->visualRect(table->model()->index(1, 0)).center());
    EXPECT_TRUE(brandHolder->isVisible());
    EXPECT_TRUE(save->isVisible());
    QTest::keyClicks(brand, "Michelin");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_FALSE(brandHolder->isVisible());
    EXPECT_FALSE(save->isVisible());
    EXPECT_EQ(brand->text(), QStringLiteral("Michelin"));
    // One save gives one activity for the invoice; the assert also keeps first() from being called
    // on an empty list.
    ASSERT_EQ(carpass::invoiceActivities(activities(), invoice).size(), 1);
    EXPECT_EQ(carpass::invoiceActivities(activities(), invoice).first().tmerk.trimmed(),
              QStringLiteral("Michelin"));
}

TEST_F(CarPassRun, TheQueuedListShowsAWholeVin)
{
    // This test runs on CarPassRun, without the suite set-up of ActivityWindow, so it asks for the
    // application itself.
    testutil::ensureQtApplication();
    open(app::slot::transferJobs, carpass::carpassTable());
    store::WorkArea &queue = ctx.workAreas()[app::slot::transferJobs];
    const QString vin = QStringLiteral("WMWZZZ3CZWE000017");
    ASSERT_TRUE(queue.appendBlank().ok());
    ASSERT_TRUE(queue.replace(u"recid", QStringLiteral("2")).ok());
    ASSERT_TRUE(queue.replace(u"chassis", vin).ok());
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french);
        carpass::QueueList list(ctx, queue, french);
        forms::ListDialog dialog(list);
        dialog.show();
        QTableView *table = dialog.table();
        ASSERT_EQ(table->model()->index(0, 0).data().toString(), vin);
        // Qt's item delegate keeps the focus frame margin plus one pixel free on either side of
        // the text, and the grid line takes one more. With a margin of 2 and the grid shown that
        // is 2 * (2 + 1) + 1 = 7 pixels, which the column needs on top of the 17 characters.
        const int margins = 2
                                    * (table->style()->pixelMetric(
                                               QStyle::PM_FocusFrameHMargin, nullptr, table)
                                       + 1)
                            + int(table->showGrid());
        EXPECT_GE(table->columnWidth(0) - margins,
                  QFontMetrics(table->font()).horizontalAdvance(vin));
    }
}

} // namespace
