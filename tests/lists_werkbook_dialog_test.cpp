// The work order list in the program's list window: the plate and a line of planned work show
// whole.

#include "app/forms/listdialog.h"
#include "lists_werk_fixture.h"
#include "qtapp.h"

#include <QStyle>
#include <QTableView>

namespace {

// Shows the work order list in a real window and measures its columns, since the widths depend on
// the font and the style of the running application.
class WerkListWindow : public werktest::WerkBench
{
protected:
    // Widgets need a QApplication before the first one is made.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }
};

TEST_F(WerkListWindow, ThePlateAndTheSummaryShowWhole)
{
    const QString plate = QStringLiteral("1-WMW-9999");
    const QString summary = QStringLiteral("distributieriem vervangen, remblokken voor en achter, "
                                           "olie en filters");
    addWork(today(), plate, summary, QStringLiteral("Jan Peeters"));
    // addWork fills only the memo, so the summary field is set separately.
    ASSERT_TRUE(werk().replace(u"wwerk", summary).ok());
    lists::WerkList list(*ctx);
    forms::ListDialog dialog(list);
    dialog.show();
    QTableView *table = dialog.table();
    ASSERT_EQ(table->model()->index(0, 1).data().toString().trimmed(), plate);
    ASSERT_EQ(table->model()->index(0, 2).data().toString().trimmed(), summary);
    // A cell loses the focus margin plus one pixel on both sides, and one more for the grid line.
    // With a margin of 2 that is 2 * (2 + 1) + 1 = 7 pixels, which must be taken off before
    // comparing with the text's width.
    const QFontMetrics metrics(table->font());
    const int margins
            = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
              + int(table->showGrid());
    EXPECT_GE(table->columnWidth(1) - margins, metrics.horizontalAdvance(plate));
    EXPECT_GE(table->columnWidth(2) - margins, metrics.horizontalAdvance(summary));
}

} // namespace
