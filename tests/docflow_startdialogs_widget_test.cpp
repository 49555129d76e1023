/*
 * Drives the start dialogs of the invoice flow through their widgets, with key presses and clicks,
 * and checks what reaches the shared variables. The fixture puts one invoice on file and fills
 * ctx->vars; each test builds a form over ctx and a card, then a BoundFormDialog over that form.
 * Typed text is expected in ctx->vars after Tab, messages collect in ui, and form.exit() tells how
 * the dialog ended. Settings are changed before the form is built.
 */
#include "app/forms/boundformdialog.h"
#include "docflow/fcaddform.h"
#include "docflow/startdialogs.h"
#include "docflow_fcadd_fixture.h"
#include "qtapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace app;
using namespace customers;

namespace {

using testutil::child;
using testutil::showAndFocus;

// The dialogs as the program shows them: the generic form dialog over the models.
class StartDialogWidgets : public docflowtest::DocflowFixture
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    void SetUp() override
    {
        DocflowFixture::SetUp();
        // 20240001 is now taken and 20240002 is free, so the proposal set below is valid and the
        // number before it must be refused.
        addInvoice(20240001);
        ctx->vars.zoekfc = 20240002;
        // The variables hold blank-filled text, 20 and 33 characters wide; the chassis test relies
        // on this to show that the box strips the padding.
        ctx->vars.zchass = QString(20, u' ');
        ctx->vars.zklant = QString(33, u' ');
    }
};

TEST_F(StartDialogWidgets, TheNewInvoiceDialogRefusesATakenNumber)
{
    documents::FcaddForm form(*ctx, card);
    forms::BoundFormDialog dialog(form);
    auto *number = child<QLineEdit>(dialog, "zoekfc");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text(), QStringLiteral("20240002"));
    showAndFocus(dialog, number);
    // Without the selection the typed digits would be added to the proposal instead of replacing
    // it.
    number->selectAll();
    QTest::keyClicks(number, "20240001");
    QTest::keyClick(number, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ui.messages(), QStringList{"De factuur bestaat reeds!"});
    EXPECT_EQ(ctx->vars.zoekfc, 20240002);
    // The box shows the proposal again and keeps the focus; OK takes the proposal.
    EXPECT_EQ(dialog.focusWidget(), number);
    EXPECT_EQ(number->text(), QStringLiteral("20240002"));
    child<QPushButton>(dialog, "OK")->click();
    EXPECT_EQ(form.exit(), FormExit::Ok);
    EXPECT_EQ(ctx->vars.zoekfc, 20240002);
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(StartDialogWidgets, TheChassisBoxTakesAScannedCode)
{
    documents::FcaddForm form(*ctx, card);
    forms::BoundFormDialog dialog(form);
    auto *chassis = child<QLineEdit>(dialog, "zchass");
    ASSERT_TRUE(chassis);
    EXPECT_EQ(chassis->text(), QString()); // no padding to type behind
    showAndFocus(dialog, chassis);
    // The scan has 18 characters: the leading % is dropped and the other 17 are stored in
    // capitals.
    QTest::keyClicks(chassis, "%wvwzzz1kzaw000123");
    QTest::keyClick(chassis, Qt::Key_Tab);
    EXPECT_EQ(ctx->vars.zchass, QStringLiteral("WVWZZZ1KZAW000123"));
    EXPECT_TRUE(ui.messages().isEmpty());
    auto *name = child<QLineEdit>(dialog, "zklant");
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, "Karel Smet");
    QTest::keyClick(name, Qt::Key_Tab);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(form.exit(), FormExit::Escape);
    EXPECT_TRUE(ctx->vars.stopfactuur);
    // Escape sets stopfactuur but does not undo a box that was already left, so the typed name
    // stays.
    EXPECT_EQ(ctx->vars.zklant, QStringLiteral("Karel Smet"));
}

TEST_F(StartDialogWidgets, TheChassisBoxShowsSeventeenCharactersWhole)
{
    documents::FcaddForm form(*ctx, card);
    forms::BoundFormDialog dialog(form);
    auto *chassis = child<QLineEdit>(dialog, "zchass");
    ASSERT_TRUE(chassis);
    showAndFocus(dialog, chassis);
    // The second code is made of wide letters, so it needs more room in a proportional font than
    // the first.
    for (const char *vin : {"WVWZZZ1KZAW000123", "WMWWWWWWWWWWWWWWW"})
        EXPECT_TRUE(testutil::showsWhole(chassis, QString::fromLatin1(vin))) << vin;
}

TEST_F(StartDialogWidgets, GeneralModeHidesTheVehicleBoxes)
{
    configure([](config::FcVar &fc) { fc.autobeh = false; });
    documents::FcaddForm form(*ctx, card);
    forms::BoundFormDialog dialog(form);
    // isVisible() is true only once the dialog itself is shown, so the checks for visible boxes
    // depend on this call.
    dialog.show();
    QApplication::processEvents();
    for (const char *name : {"zchass", "zkkm", "zhand", "header", "zveld1"})
        EXPECT_FALSE(child<QWidget>(dialog, name)->isVisible()) << name;
    for (const char *name : {"znplt", "zklant", "zoekfc", "fcdat", "zfact"})
        EXPECT_TRUE(child<QWidget>(dialog, name)->isVisible()) << name;
    EXPECT_TRUE(child<QPushButton>(dialog, "ID Card")->isVisible());
}

TEST_F(StartDialogWidgets, AStartDialogShowsItsBoxesAndStopsOnEscape)
{
    // With the card reader flag at "0" the EID Card button must stay hidden, while the date box
    // still shows.
    configureFlag(config::eserver::IdCardReader, "0");
    documents::StartDialogForm form(*ctx, documents::StartDialog::Fcadd5, card);
    forms::BoundFormDialog dialog(form);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("fcadd5"));
    EXPECT_FALSE(child<QPushButton>(dialog, "EID Card")->isVisible());
    EXPECT_TRUE(child<QLineEdit>(dialog, "zdatum")->isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(form.exit(), FormExit::Escape);
    EXPECT_TRUE(ctx->vars.stopfactuur);
}

} // namespace
