// The stock form in the generic form dialog: each option row is one row of boxes, and leaving
// a price shows the row's net value and the totals at once.

#include "app/forms/boundformdialog.h"
#include "newcarflows/gvdwagin.h"
#include "newcars_fixture.h"
#include "qtapp.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace newcars;

class StockFormDialogTest : public newcarstest::NewCarFixture
{
protected:
    // Widgets can't be created without an application object, so it has to exist before the first
    // dialog of the suite.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }
};

// The grid row of a box of the dialog.
int gridRow(QWidget *box)
{
    // A box that was not found, or one whose parent has no grid, gives -1 instead of a crash.
    auto *grid = box ? qobject_cast<QGridLayout *>(box->parentWidget()->layout()) : nullptr;
    if (!grid)
        return -1;
    // `getItemPosition` leaves its outputs untouched for an index outside the grid, so the row
    // must start at -1 to report a box that is not in it.
    int row = -1, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
    return row;
}

TEST_F(StockFormDialogTest, OptionRowsAreRowsOfBoxesRecomputedWhenLeft)
{
    add({{"catprijs", dec("10000")}, {"btwnw", dec("21")}});
    GvdwaginForm form(*ctx, false, QStringLiteral("wijzig"));
    forms::BoundFormDialog dialog(form, nullptr, app::Language::Dutch);
    // The first row, one from the middle and the last row stand for all 16.
    for (const int row : {1, 9, 16}) {
        SCOPED_TRACE(row);
        QWidget *text = testutil::child<QLineEdit>(dialog, qPrintable(optionTextField(row)));
        const int at = gridRow(text);
        // Without this check, boxes that are all missing would compare equal at -1 and the test
        // would pass.
        ASSERT_GE(at, 0);
        for (const QString &name :
             {optionPriceField(row), optionDiscountField(row), QStringLiteral("subop%1").arg(row)})
            EXPECT_EQ(gridRow(testutil::child<QLineEdit>(dialog, qPrintable(name))), at);
    }
    // The loop alone would also pass if every option sat on one single grid row.
    EXPECT_NE(gridRow(testutil::child<QLineEdit>(dialog, "op1")),
              gridRow(testutil::child<QLineEdit>(dialog, "op2")));

    auto *price = testutil::child<QLineEdit>(dialog, "pop2");
    auto *discount = testutil::child<QLineEdit>(dialog, "kortop2");
    ASSERT_TRUE(price && discount);
    EXPECT_EQ(discount->maxLength(), 8);
    // The Tab key only counts as leaving the price when that box has the focus. Selecting its text
    // first lets the typed digits replace the old value instead of adding to it.
    testutil::showAndFocus(dialog, price);
    price->selectAll();
    QTest::keyClicks(price, "1000");
    QTest::keyClick(price, Qt::Key_Tab);
    EXPECT_EQ(testutil::child<QLineEdit>(dialog, "subop2")->text(), "1000.00");
    // 10000 plus the option of 1000 is 11000, and with 21% on top 13310.00.
    EXPECT_EQ(testutil::child<QLineEdit>(dialog, "tebetalen")->text(), "13310.00");
    EXPECT_FALSE(testutil::child<QLineEdit>(dialog, "subop2")->isEnabled());
}

TEST_F(StockFormDialogTest, AListPastedIntoTheBoxFillsARowEach)
{
    QList<std::pair<QString, store::Value>> fields{{"catprijs", dec("1000")}, {"btwnw", dec("21")}};
    // Each of the 16 rows starts with a price of 10, so the total begins above that of the bare
    // car and shows whether the paste cleared them.
    for (int row = 1; row <= 16; ++row)
        fields.append({QStringLiteral("pop%1").arg(row), dec("10")});
    add(fields);
    GvdwaginForm form(*ctx, false, QStringLiteral("wijzig"));
    forms::BoundFormDialog dialog(form, nullptr, app::Language::Dutch);
    auto *paste = testutil::child<QPlainTextEdit>(dialog, "pastval");
    ASSERT_TRUE(paste);
    QGuiApplication::clipboard()->setText(QStringLiteral("Trekhaak\r\nMetaalkleur\r\nPanoramadak"));
    testutil::showAndFocus(dialog, paste);
    QTest::keyClick(paste, Qt::Key_V, Qt::ControlModifier);
    // The clipboard holds carriage return and line feed pairs, but `QPlainTextEdit` returns its
    // text with single line feeds. The form has to split on those as well.
    ASSERT_EQ(paste->toPlainText(), QStringLiteral("Trekhaak\nMetaalkleur\nPanoramadak"))
            << "the box hands over line feeds";
    auto *fill = testutil::child<QPushButton>(dialog, "plak");
    ASSERT_TRUE(fill);
    QTest::mouseClick(fill, Qt::LeftButton);
    EXPECT_EQ(testutil::child<QLineEdit>(dialog, "op1")->text(), "Trekhaak");
    EXPECT_EQ(testutil::child<QLineEdit>(dialog, "op2")->text(), "Metaalkleur");
    EXPECT_EQ(testutil::child<QLineEdit>(dialog, "op3")->text(), "Panoramadak");
    EXPECT_EQ(testutil::child<QLineEdit>(dialog, "op4")->text(), "");
    // Only the list price is left: 1000 plus 21% is 1210.00. With the 16 old option prices it
    // would have been 1403.60.
    EXPECT_EQ(testutil::child<QLineEdit>(dialog, "tebetalen")->text(), "1210.00");
}

} // namespace
