#include "app/forms/boundformdialog.h"
#include "app/forms/listdialog.h"
#include "customers/dealerlists.h"
#include "customers/kilometer.h"
#include "customers/klantedit.h"
#include "customers/platecheck.h"
#include "customers/recordkinds.h"
#include "customers_fixture.h"
#include "qtapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace app;
using namespace customers;

namespace {

using testutil::child;
using testutil::showAndFocus;

class Dialogs : public customerstest::CustomersFixture
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    void SetUp() override
    {
        CustomersFixture::SetUp();
        add("1ABC123", {{"klantnaam", "Iemand Anders"}});
        customer = add("@@123456", {{"klantnaam", "Jan Peeters"}, {"brandstof", "D"}});
    }

    quint32 customer = 0;
};

TEST_F(Dialogs, ARefusedPlateTakesTheFocusBackAndTerugCloses)
{
    klanten().go(customer);
    KlantEdit2Form form(*ctx);
    forms::BoundFormDialog dialog(form);
    auto *plate = child<QLineEdit>(dialog, "nummerpl");
    auto *street = child<QLineEdit>(dialog, "straat");
    ASSERT_TRUE(plate && street);
    EXPECT_EQ(plate->text(), QStringLiteral("@@123456"));
    showAndFocus(dialog, plate);
    plate->selectAll();
    QTest::keyClicks(plate, "1abc123");
    QTest::keyClick(plate, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ui.messages(), QStringList{plateExistsMessage});
    EXPECT_EQ(text(customer, "nummerpl"), QStringLiteral("@@123456"));
    EXPECT_EQ(plate->text(), QStringLiteral("1ABC123"));
    EXPECT_EQ(dialog.focusWidget(), plate);

    // A press while the plate is refused does nothing but refuse it again.
    child<QPushButton>(dialog, "terug")->click();
    EXPECT_FALSE(form.isClosed());
    plate->selectAll();
    QTest::keyClicks(plate, "1xyz001");
    QTest::keyClick(plate, Qt::Key_Tab);
    EXPECT_EQ(text(customer, "nummerpl"), QStringLiteral("1XYZ001"));
    EXPECT_EQ(dialog.focusWidget(), child<QLineEdit>(dialog, "klantnaam"));
    street->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(street, "Markt 2");
    child<QPushButton>(dialog, "terug")->click();
    EXPECT_TRUE(form.isClosed());
    EXPECT_EQ(form.exit(), FormExit::Terug);
    EXPECT_TRUE(ctx->vars.stopfactuur);
    EXPECT_EQ(text(customer, "straat"), QStringLiteral("Markt 2"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Dialogs, AScannedChassisNumberDropsThePercentSign)
{
    klanten().go(customer);
    ASSERT_TRUE(klanten().replace(u"chassisnr", "OLDVIN").ok());
    KlantEdit2Form form(*ctx);
    forms::BoundFormDialog dialog(form);
    auto *chassis = child<QLineEdit>(dialog, "chassisnr");
    ASSERT_TRUE(chassis);
    showAndFocus(dialog, chassis);
    chassis->selectAll();
    QTest::keyClicks(chassis, "%wvwzzz1kzaw000123");
    EXPECT_EQ(chassis->text(), QStringLiteral("wvwzzz1kzaw000123"));
    QTest::keyClick(chassis, Qt::Key_Tab);
    EXPECT_EQ(text(customer, "chassisnr"), QStringLiteral("WVWZZZ1KZAW000123"));
    EXPECT_EQ(chassis->maxLength(), 17);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Dialogs, TheChassisBoxShowsSeventeenCharactersWhole)
{
    klanten().go(customer);
    KlantEdit2Form form(*ctx);
    forms::BoundFormDialog dialog(form);
    auto *chassis = child<QLineEdit>(dialog, "chassisnr");
    ASSERT_TRUE(chassis);
    showAndFocus(dialog, chassis);
    for (const char *vin : {"WVWZZZ1KZAW000123", "WMWWWWWWWWWWWWWWW"})
        EXPECT_TRUE(testutil::showsWhole(chassis, QString::fromLatin1(vin))) << vin;
}

TEST_F(Dialogs, TheDealerBoxHidesTheVehicleBoxes)
{
    klanten().go(customer);
    KlantEdit2Form form(*ctx);
    forms::BoundFormDialog dialog(form);
    dialog.show();
    auto *dealer = child<QCheckBox>(dialog, "handelaar");
    auto *make = child<QLineEdit>(dialog, "merk");
    ASSERT_TRUE(dealer && make);
    EXPECT_TRUE(make->isVisible());
    dealer->click();
    EXPECT_TRUE(klanten().logical(u"handelaar"));
    EXPECT_FALSE(make->isVisible());
}

TEST_F(Dialogs, TickingABoxKeepsWhatIsBeingTypedElsewhere)
{
    klanten().go(customer);
    KlantEdit2Form form(*ctx);
    forms::BoundFormDialog dialog(form);
    auto *street = child<QLineEdit>(dialog, "straat");
    auto *memo = child<QPlainTextEdit>(dialog, "klantopm");
    auto *french = child<QCheckBox>(dialog, "frans");
    ASSERT_TRUE(street && memo && french);
    showAndFocus(dialog, street);
    QTest::keyClicks(street, "Markt 2");
    french->click(); // a box that takes no focus: the street is not left by the click itself
    EXPECT_EQ(street->text(), QStringLiteral("Markt 2"));
    EXPECT_EQ(text(customer, "straat"), QStringLiteral("Markt 2"));
    EXPECT_TRUE(klanten().logical(u"frans"));

    memo->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(memo, "Belt na 17u");
    french->click();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Belt na 17u"));
    EXPECT_EQ(text(customer, "klantopm"), QStringLiteral("Belt na 17u"));
}

TEST_F(Dialogs, ADateBoxTakesTheDateWithOrWithoutSlashes)
{
    klanten().go(customer);
    KlantEdit2Form form(*ctx);
    forms::BoundFormDialog dialog(form);
    auto *date = child<QLineEdit>(dialog, "ingebruik");
    ASSERT_TRUE(date);
    for (const char *typed : {"14032019", "14/03/2019", "14/3/2019"}) {
        showAndFocus(dialog, date);
        date->selectAll();
        QTest::keyClicks(date, typed);
        QTest::keyClick(date, Qt::Key_Tab);
        EXPECT_EQ(klanten().date(u"ingebruik"), QDate(2019, 3, 14)) << typed;
        EXPECT_NE(dialog.focusWidget(), date) << typed;
        ASSERT_TRUE(klanten().replace(u"ingebruik", QDate()).ok());
    }
}

TEST_F(Dialogs, TheOdometerBoxClosesWhenLeftAndCancelGivesBackTheReading)
{
    {
        KilometerForm form(98000, false);
        forms::BoundFormDialog dialog(form);
        auto *box = child<QLineEdit>(dialog, "km");
        ASSERT_TRUE(box);
        showAndFocus(dialog, box);
        box->selectAll();
        QTest::keyClicks(box, "12x3456");
        EXPECT_EQ(box->text(), QStringLiteral("123456"));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_TRUE(form.isClosed());
        EXPECT_EQ(form.result(), 123456);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        KilometerForm form(98000, false);
        forms::BoundFormDialog dialog(form);
        auto *box = child<QLineEdit>(dialog, "km");
        ASSERT_TRUE(box);
        showAndFocus(dialog, box);
        box->selectAll();
        QTest::keyClicks(box, "555");
        child<QPushButton>(dialog, "cancel")->click();
        EXPECT_TRUE(form.isClosed());
        EXPECT_EQ(form.result(), 98000);
    }
}

TEST_F(Dialogs, TheVehicleListPicksByClickAndByEnter)
{
    const quint32 dealer = add(
            "@@100001",
            {{"klantnaam", "Garage Smet"}, {"handelaar", true}, {"chassisnr", "Handelaar"}});
    const quint32 first = add("1SME001", {{"klantnaam", "Garage Smet"}, {"merk", "Opel"}});
    const quint32 second = add("1SME002", {{"klantnaam", "Garage Smet"}, {"merk", "Fiat"}});
    ctx->vars.xklant = "Garage Smet";
    ctx->vars.xstraat = "Kaai 4";
    klanten().go(dealer);
    klanten().setFilter(dealerVehicles("Garage Smet"));
    {
        WagenzoekList list(*ctx);
        forms::ListDialog dialog(list);
        dialog.show();
        QTableView *table = dialog.table();
        EXPECT_EQ(table->model()->rowCount(), 2);
        EXPECT_TRUE(table->isColumnHidden(3));
        EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(),
                  QStringLiteral("Automerk"));
        const QRect cell = table->visualRect(table->model()->index(1, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(list.exit(), FormExit::Picked);
        EXPECT_EQ(list.chosen(), second);
        EXPECT_EQ(text(second, "straat"), QStringLiteral("Kaai 4"));
    }
    {
        WagenzoekList list(*ctx);
        forms::ListDialog dialog(list);
        dialog.show();
        dialog.table()->setFocus();
        QTest::keyClick(dialog.table(), Qt::Key_Return);
        EXPECT_EQ(list.exit(), FormExit::Enter);
        EXPECT_EQ(list.chosen(), first);
        EXPECT_EQ(text(first, "straat"), QString());
    }
    {
        WagenzoekList list(*ctx);
        forms::ListDialog dialog(list);
        dialog.show();
        QTest::keyClick(dialog.table(), Qt::Key_Escape);
        EXPECT_EQ(list.exit(), FormExit::Escape);
        EXPECT_FALSE(ctx->vars.stopfactuur);
    }
}

// ------------------------------------------------------------ keys through a form and a list

// Two boxes and the usual two buttons; it records what was pressed.
class TwoBoxForm : public FormModel
{
public:
    QString title() const override { return QStringLiteral("twee"); }
    QList<Box> boxes() const override
    {
        return {textBox(QStringLiteral("a"), 10, QStringLiteral("A")),
                textBox(QStringLiteral("b"), 10, QStringLiteral("B"))};
    }
    QList<FormButton> buttons() const override
    {
        return {{QStringLiteral("ok"), QStringLiteral("OK")},
                {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
    }
    QString text(const QString &) const override { return {}; }
    bool leave(const QString &, const QString &) override { return true; }
    void press(const QString &button) override { pressed << button; }

    QStringList pressed;
};

struct FocusMove
{
    const char *from;
    Qt::Key key;
    const char *to;
};

class FormFocus : public ::testing::TestWithParam<FocusMove>
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }
};

TEST_P(FormFocus, TabAndEnterReachTheButtonsAfterTheBoxes)
{
    const FocusMove move = GetParam();
    TwoBoxForm form;
    forms::BoundFormDialog dialog(form);
    auto *from = child<QWidget>(dialog, move.from);
    ASSERT_TRUE(from);
    showAndFocus(dialog, from);
    QTest::keyClick(from, move.key);
    QApplication::processEvents();
    ASSERT_TRUE(dialog.focusWidget());
    EXPECT_EQ(dialog.focusWidget()->objectName(), QString::fromLatin1(move.to));
    EXPECT_TRUE(form.pressed.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys,
                         FormFocus,
                         ::testing::Values(FocusMove{"a", Qt::Key_Return, "b"},
                                           FocusMove{"b", Qt::Key_Return, "ok"},
                                           FocusMove{"b", Qt::Key_Tab, "ok"},
                                           FocusMove{"ok", Qt::Key_Tab, "cancel"},
                                           FocusMove{"cancel", Qt::Key_Tab, "a"},
                                           FocusMove{"a", Qt::Key_Backtab, "cancel"}));

TEST_F(Dialogs, EnterOnAFocusedButtonPressesIt)
{
    for (const char *name : {"ok", "cancel"}) {
        TwoBoxForm form;
        forms::BoundFormDialog dialog(form);
        auto *button = child<QPushButton>(dialog, name);
        ASSERT_TRUE(button);
        showAndFocus(dialog, button);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(form.pressed, QStringList{QString::fromLatin1(name)});
    }
}

// A search box over no rows, with or without a "zoek" button; it records what was pressed.
class SearchList : public ListModel
{
public:
    explicit SearchList(bool zoek, bool below)
        : m_zoek(zoek)
        , m_below(below)
    {}
    QString title() const override { return QStringLiteral("lijst"); }
    QList<ListColumn> columns() const override { return {{QStringLiteral("Naam")}}; }
    int rowCount() const override { return 0; }
    QString cell(int, int) const override { return {}; }
    QList<FormButton> buttons() const override
    {
        return m_below ? ownButtons() : QList<FormButton>{};
    }
    QList<FormButton> boxButtons() const override
    {
        return m_below ? QList<FormButton>{} : ownButtons();
    }
    QList<Box> boxes() const override { return {textBox(QStringLiteral("zoektekst"), 20, {})}; }
    void press(const QString &button) override { pressed << button; }
    void click(int) override {}
    void enter(int) override {}

    QStringList pressed;

private:
    QList<FormButton> ownButtons() const
    {
        QList<FormButton> all{{QStringLiteral("clear"), QStringLiteral("Wis")}};
        if (m_zoek)
            all.append({QStringLiteral("zoek"), QStringLiteral("Zoek")});
        return all;
    }
    bool m_zoek;
    bool m_below;
};

TEST_F(Dialogs, EnterInASearchBoxSearches)
{
    struct Case
    {
        bool zoek;
        bool below;
        QStringList pressed;
    };
    const QStringList zoek{QStringLiteral("zoek")};
    for (const Case &c :
         {Case{true, false, zoek}, Case{true, true, zoek}, Case{false, false, {}}}) {
        SearchList list(c.zoek, c.below);
        forms::ListDialog dialog(list);
        auto *box = child<QLineEdit>(dialog, "zoektekst");
        ASSERT_TRUE(box);
        showAndFocus(dialog, box);
        QTest::keyClicks(box, "peeters");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(list.pressed, c.pressed) << c.zoek << c.below;
    }
}

} // namespace
