/*
 * Drives the pick list and the new-article dialog as real Qt widgets, using simulated keys and
 * clicks. Each dialog is laid over the same list or form object that works without widgets, so the
 * tests check that a key or button reaches it and that the dialog then closes or moves the focus.
 * Results are read from the article area and the context's cancel flags. The list or form is built
 * first and passed by reference, so it must outlive its dialog.
 */
#include "codes_search_fixture.h"

#include "codes/articlesearch.h"
#include "codes/forms/codezoekdialog.h"
#include "codes/forms/nieuwecodedialog.h"
#include "codes/newarticle.h"
#include "qtapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace codes;
using namespace codestest;

namespace {

class Forms : public SearchFixture
{
protected:
    // Qt needs an application object before the first widget is constructed, so this runs ahead of
    // the suite's tests.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    void SetUp() override
    {
        SearchFixture::SetUp();
        add({"SCHIJF", "Remschijf voor links", "80", "2", true});
        add({"REMV", "Remblok voor links", "45", "9", true});
        add({"OLIE", "Olie 5W30", "12", "40", true});
        codes().goTop();
    }

    static void clickRow(QTableWidget *table, int row)
    {
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the table itself.
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// ----------------------------------------------------------------------------- pick list

TEST_F(Forms, PickListShowsTheStockOrderAndTakesTheLineUnderTheCursor)
{
    configure(true);
    SearchOrder order(ctx);
    CodePickList list(ctx, QStringLiteral("?"));
    forms::CodeZoekDialog dialog(list);
    dialog.show();
    QTableWidget *table = dialog.table();
    ASSERT_EQ(table->columnCount(), 4);
    EXPECT_EQ(s(table->horizontalHeaderItem(3)->text()), "Artstock");
    ASSERT_EQ(table->rowCount(), 3);
    // The stock order puts OLIE with 40 first, REMV with 9 second and SCHIJF with 2 last, so
    // Return on row 1 takes REMV.
    EXPECT_EQ(s(table->item(0, 0)->text()), "OLIE");
    EXPECT_EQ(s(table->item(2, 0)->text()), "SCHIJF");
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    table->setCurrentCell(1, 0);
    QTest::keyClick(table, Qt::Key_Return);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(s(codes().text(u"artikel")), "REMV");
    EXPECT_FALSE(ctx.vars.zoekcodecancel);
}

TEST_F(Forms, PickListTakesAClickedLine)
{
    CodePickList list(ctx, QStringLiteral("?"));
    forms::CodeZoekDialog dialog(list);
    dialog.show();
    EXPECT_EQ(dialog.table()->columnCount(), 3) << "no stock column without stock management";
    // No stock order is in force here, so the rows follow the code and row 2 is SCHIJF.
    clickRow(dialog.table(), 2);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(s(codes().text(u"artikel")), "SCHIJF");
    EXPECT_FALSE(ctx.vars.zoekcodecancel);
}

enum class Leave { CancelButton, Escape, EnterOnEmpty, ClickOnEmpty };

class PickListCancel : public Forms, public ::testing::WithParamInterface<Leave>
{};

TEST_P(PickListCancel, SetsTheCancelFlag)
{
    const Leave how = GetParam();
    const bool empty = how == Leave::EnterOnEmpty || how == Leave::ClickOnEmpty;
    // The filter is set before the list is built, so the dialog opens without rows.
    if (empty)
        codes().setFilter([](const store::WorkArea &) { return false; });
    CodePickList list(ctx, QStringLiteral("?"));
    forms::CodeZoekDialog dialog(list);
    dialog.show();
    switch (how) {
    case Leave::CancelButton:
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        break;
    case Leave::Escape:
        QTest::keyClick(dialog.table(), Qt::Key_Escape);
        break;
    case Leave::EnterOnEmpty:
        QTest::keyClick(dialog.table(), Qt::Key_Return);
        break;
    case Leave::ClickOnEmpty:
        // The table has no rows, so this lands on blank space. Such a click must close the dialog
        // as a cancel instead of being ignored.
        QTest::mouseClick(dialog.table()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        break;
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ctx.vars.zoekcodecancel);
}

INSTANTIATE_TEST_SUITE_P(Ways,
                         PickListCancel,
                         ::testing::Values(Leave::CancelButton,
                                           Leave::Escape,
                                           Leave::EnterOnEmpty,
                                           Leave::ClickOnEmpty));

TEST_F(Forms, NewCodeButtonOpensTheNewArticleFormWithAnEmptyCode)
{
    // The search text does not become the new code: the form still asks for the code first, as the
    // "Artikel" box below shows.
    CodePickList list(ctx, QStringLiteral("?rem"));
    forms::CodeZoekDialog dialog(list);
    dialog.show();
    EXPECT_EQ(s(dialog.newCodeButton()->text()), "Nieuwe code");
    // Under the scripted Ui the new-article form asks its boxes one by one.
    ui.answerText(QStringLiteral("rem3"));
    ui.answerText(QStringLiteral("Remblok achter"));
    ui.answerNumber(dec("30"));
    QTest::mouseClick(dialog.newCodeButton(), Qt::LeftButton);

    EXPECT_FALSE(dialog.isVisible());
    const auto texts = ui.log(app::ScriptedUi::Shown::Kind::Text);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(s(texts.first().text), "Artikel");
    EXPECT_EQ(s(codes().text(u"artikel")), "REM3");
    EXPECT_FALSE(ctx.vars.zoekcodecancel);
}

// ----------------------------------------------------------------------- new-article form

TEST_F(Forms, NewArticleFormFocusesTheCodeAfterASearch)
{
    NewArticleForm searched(ctx, QStringLiteral("?rem"));
    forms::NieuwecodeDialog a(searched);
    EXPECT_TRUE(a.codeBox()->text().isEmpty());
    EXPECT_EQ(a.focusWidget(), a.codeBox());
    // The dialog has not been shown, so isVisible would be false in any case; isVisibleTo tells
    // whether the box would appear along with it.
    EXPECT_FALSE(a.stockBox()->isVisibleTo(&a));

    NewArticleForm typed(ctx, QStringLiteral("olie2"));
    forms::NieuwecodeDialog b(typed);
    EXPECT_EQ(s(b.codeBox()->text()), "OLIE2");
    EXPECT_EQ(b.focusWidget(), b.descriptionBox());
}

TEST_F(Forms, TickingShowsTheStockPartAndTheMarginGivesThePurchasePrice)
{
    configure(true);
    NewArticleForm form(ctx, QStringLiteral("REM4"));
    forms::NieuwecodeDialog dialog(form);
    dialog.show();
    // Keyboard focus belongs to the active window, so the dialog is made active before the focus
    // is moved around.
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(dialog.stockBox()->isVisible());
    EXPECT_FALSE(dialog.stockPart()->isVisible());

    dialog.priceBox()->setFocus();
    // The box may already hold a value; selecting it makes the typed digits replace it instead of
    // joining it.
    dialog.priceBox()->selectAll();
    QTest::keyClicks(dialog.priceBox(), QStringLiteral("100"));
    dialog.stockBox()->setFocus();
    QTest::keyClick(dialog.stockBox(), Qt::Key_Space);
    EXPECT_TRUE(dialog.stockPart()->isVisible());
    // Ticking the box moves the focus straight to the stock quantity, past the margin, so the test
    // has to go back to the margin itself.
    EXPECT_EQ(dialog.focusWidget(), dialog.stockQuantityBox());

    dialog.marginBox()->setFocus();
    dialog.marginBox()->selectAll();
    QTest::keyClicks(dialog.marginBox(), QStringLiteral("25"));
    // Return leaves the margin box, and that works out the purchase price: 100 less 25% is 75.00.
    QTest::keyClick(dialog.marginBox(), Qt::Key_Return);
    EXPECT_EQ(s(dialog.purchaseBox()->text()), "75.00");
    EXPECT_EQ(dialog.focusWidget(), dialog.purchaseBox()) << "Enter acts as Tab";

    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(s(codes().text(u"artikel")), "REM4");
    EXPECT_EQ(codes().number(u"artinkoop"), dec("75"));
    EXPECT_TRUE(codes().logical(u"voorraad"));

    // Unticking hides the part again and moves on to OK.
    NewArticleForm other(ctx, QStringLiteral("REM5"));
    forms::NieuwecodeDialog second(other);
    second.show();
    second.stockBox()->setChecked(true);
    second.stockBox()->setChecked(false);
    EXPECT_FALSE(second.stockPart()->isVisible());
    EXPECT_EQ(second.focusWidget(), second.okButton());
}

// OK with an empty code keeps the dialog open and puts the focus back on the code, so the user can
// correct it. The three records are those from SetUp.
TEST_F(Forms, NewArticleFormRefusesAnEmptyCode)
{
    NewArticleForm form(ctx, QStringLiteral("?"));
    forms::NieuwecodeDialog dialog(form);
    dialog.show();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), dialog.codeBox());
    EXPECT_EQ(records(), 3u);
}

class NewArticleDialogCancel : public Forms, public ::testing::WithParamInterface<bool>
{};

// The parameter picks the way out: true is the Cancel button, false is Escape in a box that
// already holds text. Both must set the flag and drop what was typed.
TEST_P(NewArticleDialogCancel, LeavesNoRecord)
{
    NewArticleForm form(ctx, QStringLiteral("NEW"));
    forms::NieuwecodeDialog dialog(form);
    dialog.show();
    QTest::keyClicks(dialog.descriptionBox(), QStringLiteral("Nieuw"));
    if (GetParam())
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    else
        QTest::keyClick(dialog.descriptionBox(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ctx.vars.nieuwecodecancel);
    EXPECT_EQ(records(), 3u);
}

INSTANTIATE_TEST_SUITE_P(ButtonOrEscape, NewArticleDialogCancel, ::testing::Bool());

// Typed with Enter after each box, as a user does: each value lands in its own box, in the
// form's order (code, description, price, then the stock box where stock is kept).
class NewArticleFormEnter : public Forms, public ::testing::WithParamInterface<bool>
{};

TEST_P(NewArticleFormEnter, MovesThroughTheBoxesInTheFormsOrder)
{
    // Each step pairs a text with the accessor of the box it belongs in, so one loop can check the
    // whole order.
    struct Step
    {
        const char *typed;
        QLineEdit *(forms::NieuwecodeDialog::*box)() const;
    };
    const bool stockShown = GetParam();
    configure(stockShown);
    NewArticleForm form(ctx, QStringLiteral("?"));
    forms::NieuwecodeDialog dialog(form);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    const Step steps[] = {{"rem7", &forms::NieuwecodeDialog::codeBox},
                          {"Remblok achter", &forms::NieuwecodeDialog::descriptionBox},
                          {"30", &forms::NieuwecodeDialog::priceBox}};
    for (const Step &step : steps) {
        QLineEdit *box = (dialog.*step.box)();
        // This has to hold before any typing: a wrong focus would send the text to another box and
        // confuse the later checks.
        ASSERT_EQ(QApplication::focusWidget(), box) << step.typed;
        box->selectAll();
        // With a null widget QTest sends the keys to whichever widget has the focus, as a real
        // keyboard would. Naming the box here would hide a wrong focus order.
        QTest::keyClicks(static_cast<QWidget *>(nullptr), QString::fromLatin1(step.typed));
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
        // Case is ignored because the form puts the code in capitals.
        EXPECT_EQ(box->text().toUpper(), QString::fromLatin1(step.typed).toUpper()) << step.typed;
    }
    EXPECT_EQ(form.price(), dec("30"));
    // Return in the price box must only move on, not press OK and close the dialog.
    EXPECT_TRUE(dialog.isVisible());
    if (stockShown) {
        ASSERT_EQ(QApplication::focusWidget(), dialog.stockBox());
        // Return passes the stock box without ticking it. A tick would send the focus to the stock
        // quantity instead of OK.
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), dialog.okButton());
}

INSTANTIATE_TEST_SUITE_P(StockKeptOrNot, NewArticleFormEnter, ::testing::Bool());

} // namespace
