// The customer list in its window: the search boxes above the rows and the buttons.

#include "app/forms/listdialog.h"
#include "customers/klantenlijst.h"
#include "customers_fixture.h"
#include "qtapp.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace app;
using namespace customers;

namespace {

// Adds two customers called Smet, one of them a dealer, so that a search on the name and one on
// dealers give different results.
class ListWindow : public customerstest::CustomersFixture
{
protected:
    // Widgets cannot be made before a QApplication exists.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    void SetUp() override
    {
        CustomersFixture::SetUp();
        add("2PEE002", {{"klantnaam", "Peeters Jan"}});
        add("1DES001", {{"klantnaam", "Anna De Smet"}});
        add("@@100001", {{"klantnaam", "Garage Smet"}, {"handelaar", true}});
    }
};

TEST_F(ListWindow, TypedTextAndChosenFieldSearchOnZoek)
{
    KlantenLijst list(*ctx);
    forms::ListDialog dialog(list);
    dialog.show();
    auto *text = dialog.findChild<QLineEdit *>("zoektekst");
    auto *field = dialog.findChild<QComboBox *>("veld");
    auto *zoek = dialog.findChild<QPushButton *>("zoek");
    auto *clear = dialog.findChild<QPushButton *>("clear");
    ASSERT_TRUE(text && field && zoek && clear);
    EXPECT_EQ(field->count(), 7);
    EXPECT_EQ(field->currentIndex(), 1);
    QTableView *table = dialog.table();
    EXPECT_EQ(table->model()->rowCount(), 3);
    // 1DES001 was added second but comes first, as the rows stand in plate order.
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), "1DES001");

    QTest::keyClicks(text, "SMET");
    QTest::mouseClick(zoek, Qt::LeftButton);
    EXPECT_EQ(table->model()->rowCount(), 2);

    // The dealers, whatever the text says.
    field->setFocus();
    // The box starts at index 1, so four steps down reach index 5, the dealers.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(list.boxChoice("veld"), int(SearchField::Handelaar));
    QTest::mouseClick(zoek, Qt::LeftButton);
    // SMET is still in the text box and matches two customers; a single row shows that the dealer
    // search ignores it.
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, 1).data().toString(), "Garage Smet");

    // Clear has to empty the box as well as lift the filter.
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_TRUE(ui.messages().isEmpty());

    // The key goes to the table, not the dialog, so Escape must work while the rows have the
    // focus.
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_EQ(list.exit(), FormExit::Escape);
}

} // namespace
