/*
 * Drives the sale forms through real Qt widgets, so that typing, clicks and focus are tested
 * together with the records behind them. In each test a form is built on the fixture's context and
 * wrapped in a BoundFormDialog, and its input widgets are then fetched by object name. Input sent
 * to those widgets has to show up in the car, customer or warranty record, and the way the form
 * closes is read from its exit code. The form is declared before its dialog, so the dialog is
 * destroyed first.
 */
#include "app/forms/boundformdialog.h"
#include "qtapp.h"
#include "usedcarflows/sale/garantieform.h"
#include "usedcarflows/sale/okkverkform.h"
#include "usedcars_sale_test_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

using app::FormExit;
using forms::BoundFormDialog;

namespace {

using testutil::child;
using testutil::showAndFocus;

bool hasLabel(QDialog &dialog, const QString &text)
{
    // The search is recursive, so labels inside the scroll area count. isVisible is true only once
    // the window itself is shown, so call this after showAndFocus.
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text() == text && label->isVisible())
            return true;
    }
    return false;
}

class SaleDialogs : public saletest::SaleFixture
{
protected:
    // Widgets cannot be created without a QApplication; googletest runs this once, before the
    // first test of the suite.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }
};

TEST_F(SaleDialogs, TheSaleFormRunsInTheGenericDialog)
{
    // Empties the fixture's 17-character chassis, so the keys typed below are the whole value.
    setCar({{"chassis", ""}});
    usedcars::OkkverkForm form(*ctx);
    EXPECT_TRUE(form.maximised());
    BoundFormDialog dialog(form);
    EXPECT_EQ(dialog.windowTitle(), "okkverk");
    EXPECT_TRUE(dialog.findChild<QScrollArea *>());
    auto *make = child<QLineEdit>(dialog, "merk");
    auto *chassis = child<QLineEdit>(dialog, "chassis");
    auto *purchase = child<QLineEdit>(dialog, "aankoopeur");
    // Stops the test here if a lookup failed, before the pointers are used.
    ASSERT_TRUE(make && chassis && purchase);
    EXPECT_EQ(make->text(), "Opel Astra");
    EXPECT_EQ(purchase->text(), "9000.00");
    EXPECT_FALSE(purchase->isEnabled());
    EXPECT_EQ(chassis->maxLength(), 17);

    showAndFocus(dialog, chassis);
    EXPECT_TRUE(hasLabel(dialog, "Garantie"));
    EXPECT_TRUE(hasLabel(dialog, "km"));
    // Twelve characters where 17 fit: Tab leaves the box, which gives the length warning but still
    // stores the text as typed, in lower case.
    QTest::keyClicks(chassis, "wvwzzz1kzaw0");
    QTest::keyClick(chassis, Qt::Key_Tab);
    EXPECT_EQ(ui.messages(), QStringList{usedcars::chassisLengthWarning});
    EXPECT_EQ(car().text(u"chassis"), "wvwzzz1kzaw0");

    auto *within = child<QCheckBox>(dialog, "verkocht");
    auto *outside = child<QCheckBox>(dialog, "aankbtww");
    ASSERT_TRUE(within && outside);
    // aankbtww is ticked first so that the click on verkocht has something to clear, both on the
    // screen and in the record.
    outside->click();
    within->click();
    EXPECT_TRUE(within->isChecked());
    EXPECT_FALSE(outside->isChecked()); // the screen follows the car
    EXPECT_FALSE(car().logical(u"aankbtww"));

    // The fixture sets okkgar, which shows as the first of the five options; choosing the fourth
    // (index 3) makes it false.
    auto options = dialog.findChild<QWidget *>("garantie")->findChildren<QRadioButton *>();
    ASSERT_EQ(options.size(), 5);
    EXPECT_TRUE(options.at(0)->isChecked());
    options.at(3)->click();
    EXPECT_FALSE(car().logical(u"okkgar"));

    // Printing accepts the short chassis here and turns it into capitals: wvwzzz1kzaw0 becomes
    // WVWZZZ1KZAW0.
    child<QPushButton>(dialog, "print")->click();
    EXPECT_TRUE(form.isClosed());
    EXPECT_EQ(form.exit(), FormExit::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(car().text(u"chassis"), "WVWZZZ1KZAW0");
    EXPECT_EQ(ctx->vars.printnum, 2);
}

TEST_F(SaleDialogs, ThePickListsAreDropDownsAndCtrlWIsRefusedWithAShortChassis)
{
    firm("Morvel");
    setCar({{"chassis", "SHORT"}});
    usedcars::OkkverkForm form(*ctx);
    BoundFormDialog dialog(form);
    auto *country = child<QComboBox>(dialog, "klanten.landmaak");
    auto *price = child<QLineEdit>(dialog, "catprijs");
    ASSERT_TRUE(country && price);
    showAndFocus(dialog, price);
    EXPECT_TRUE(country->isVisible());
    EXPECT_EQ(country->count(), 9);
    // An index of -1 means that nothing is chosen yet; the fixture's buyer is given no landmaak.
    EXPECT_EQ(country->currentIndex(), -1);
    country->setCurrentIndex(5);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it itself. Index 5 is the sixth entry, Japan.
    emit country->activated(5);
    EXPECT_EQ(klanten().text(u"landmaak"), "Japan");

    QTest::keySequence(&dialog, QKeySequence(Qt::CTRL | Qt::Key_W));
    // The refusal leaves the form open, so the test has to end it with reject, which gives Escape
    // and leaves printnum at 0.
    EXPECT_FALSE(form.isClosed());
    EXPECT_EQ(ui.messages().last(), usedcars::chassisMissingMessage);
    dialog.reject();
    EXPECT_EQ(form.exit(), FormExit::Escape);
    EXPECT_EQ(ctx->vars.printnum, 0);
}

TEST_F(SaleDialogs, ASellingPriceOfNothingKeepsTheFocusOnThePrice)
{
    usedcars::OkkverkForm form(*ctx);
    BoundFormDialog dialog(form);
    auto *price = child<QLineEdit>(dialog, "catprijs");
    ASSERT_TRUE(price);
    showAndFocus(dialog, price);
    // Selecting all makes the typed -1 replace the price already in the box instead of being added
    // to it.
    price->selectAll();
    QTest::keyClicks(price, "-1");
    child<QPushButton>(dialog, "print")->click();
    EXPECT_FALSE(form.isClosed());
    EXPECT_EQ(ui.messages().last(), usedcars::noSellingPrice);
    // Calling click() from code does not move the focus by itself, so this checks that the refusal
    // leaves the cursor in the price box. The refused -1 must not reach the record either.
    EXPECT_EQ(QApplication::focusWidget(), price);
    EXPECT_NE(car().number(u"catprijs"), dec("-1"));
    dialog.reject();
}

TEST_F(SaleDialogs, NietUitprintenStoresTheRemarkBeingTypedFirst)
{
    // The fixture opens the warranty table without a record and leaves the car selected, so this
    // test adds a record and selects that slot before building the form.
    ASSERT_TRUE(warranty().appendBlank().ok());
    ctx->workAreas().select(app::slot::garantie);
    usedcars::GarantieForm form(*ctx);
    BoundFormDialog dialog(form);
    auto *remark = child<QLineEdit>(dialog, "opmsl3");
    ASSERT_TRUE(remark);
    showAndFocus(dialog, remark);
    // hasLabel compares the whole text, so the line breaks and the blank before the first one must
    // match exactly.
    EXPECT_TRUE(hasLabel(dialog,
                         "De eigenaar verklaart kennis te hebben genomen dat het voertuig en "
                         "al zijn onderdelen verkeren \n"
                         "in een normale staat van gebruiksslijtage rekening houdend met de "
                         "leeftijd en km stand,\n"
                         "behalve de onderdelen of toebehoren hierna vermeld:"));
    QTest::keyClicks(remark, "Deuk in de motorkap");
    // No Tab is sent after the typing, so the button itself must bring the unfinished remark into
    // the record before the mark is added.
    child<QPushButton>(dialog, "nietprint")->click();
    EXPECT_TRUE(form.isClosed());
    const QString stored = warranty().value(u"opmsl3").toText();
    // The blank after the 19 typed characters shows that the remark is padded, not directly
    // followed by the mark.
    EXPECT_TRUE(stored.startsWith("Deuk in de motorkap "));
    EXPECT_TRUE(usedcars::isMarkedNotToPrint(stored));
}

} // namespace
