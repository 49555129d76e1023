// The stock list: its opening filter, the search, the colours of its rows, the shortcut menu and
// what its items, buttons and clicks do.

#include "platform/print/recorder.h"
#include "services_fixture.h"
#include "usedcarflows/stock/stocklist.h"
#include "usedcarflows/stock/windscreensheet.h"
#include "usedcarflows/usedcarflows.h"
#include "usedcars_stock_testfixture.h"

namespace {

using namespace usedcars;
using app::FormExit;
using app::ListAction;
using app::ListModel;

const QString notYet = QStringLiteral(": not available");

// Column 1 is `merk`. The makes come in row order, so comparisons check the sorting of the rows
// too.
QStringList makes(const ListModel &list)
{
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r)
        out << list.cell(r, 1);
    return out;
}

// Called both ways on one menu, it tells the entries that are merely shown from those that can be
// chosen.
QStringList captions(const QList<ListAction> &actions, bool enabledOnly = false)
{
    QStringList out;
    for (const ListAction &a : actions) {
        if (!enabledOnly || a.enabled)
            out << a.caption;
    }
    return out;
}

// Uses StockList as a model without a window: the tests choose, type, press and trigger as a user
// would, then read rows, cells and the current row. Questions are answered through `ui`, and forms
// the list opens are played by `host`; both need their answer or handler before the action that
// asks for it.
class StockListTest : public stocktest::StockFixture
{
protected:
    // The number of the StockSearch value serves as the index in the choice box, so the enum and
    // the box's options must keep the same order. The rows are read after the "zoek" button, once
    // both boxes are set.
    void search(StockList &list, StockSearch field, const QString &text)
    {
        list.chooseOption("veld", int(field));
        list.editBox("zoektekst", text);
        list.press("zoek");
    }
};

TEST_F(StockListTest, OpensOnTheUnsoldCarsWithTheUnsoldEntryChosen)
{
    add({{"merk", "Opel Astra"}, {"indatum", QDate(2024, 2, 5)}, {"catprijs", dec("8950")}});
    addSold("BMW 320d", 240001, "Peeters");
    add({{"merk", "Weg"}});
    ASSERT_TRUE(cars().deleteRecord().ok());
    ctx->setHideDeleted(false); // a deleted car stays off the list all the same

    StockList list(*ctx);
    EXPECT_EQ(list.title(), "okklijst1");
    EXPECT_EQ(makes(list), QStringList{"Opel Astra"});
    EXPECT_EQ(list.boxChoice("veld"), int(StockSearch::Unsold));
    EXPECT_EQ(list.currentRow(), 0);
    // The date is shown day first: 5 February 2024 becomes 05/02/2024.
    EXPECT_EQ(list.cell(0, 0), "05/02/2024");
    EXPECT_EQ(list.cell(0, 6), "8950.00");
    QStringList headings;
    for (const app::ListColumn &c : list.columns())
        headings << c.caption;
    EXPECT_EQ(headings,
              (QStringList{"indatum",
                           "merk",
                           "chassis",
                           "cilinder",
                           "brandstof",
                           "kleur",
                           "catprijs",
                           "ingebruik",
                           "kmstand",
                           "btw",
                           "factnr",
                           "Klantnaam"}));
    // The blank at the end is part of the label. Box 0 is the search text, box 1 the choice of
    // field.
    EXPECT_EQ(list.boxes().at(0).label, "Zoeken op ");
    EXPECT_EQ(list.boxes().at(1).options.last(), "Niet verkochte okkazies");
    EXPECT_EQ(list.buttons().at(2).caption, "Inbrengen occassie in stock");
}

TEST_F(StockListTest, FrenchScreensHaveFrenchCaptions)
{
    french();
    StockList list(*ctx);
    EXPECT_EQ(list.columns().at(0).caption, "Date d'achat");
    EXPECT_EQ(list.columns().at(7).caption, "1° Inscrit");
    // This heading is the same in both languages.
    EXPECT_EQ(list.columns().at(11).caption, "Klantnaam");
    EXPECT_EQ(list.boxes().at(0).label, "Chercher sur");
    EXPECT_EQ(list.boxes().at(1).label, "Champs");
    EXPECT_EQ(list.boxes().at(1).options,
              (QStringList{"Marque/Modèle", "Nom du client", "N° Chassis", "Pas vendu"}));
    EXPECT_EQ(list.buttons().at(0).caption, "Chercher");
    EXPECT_EQ(list.buttons().at(2).caption, "Introduire occassion");
}

TEST_F(StockListTest, SearchMatchesTheTextLiterallyInAnyCase)
{
    add({{"merk", "BMW 320d"}, {"chassis", "WBA11111111111111"}});
    addSold("bmw X5", 240001, "Jan Peeters");
    add({{"merk", "Citroën \"C3\" 100%"}, {"klantnaam", "O'Brien"}});
    add({{"merk", "Opel Astra"}, {"chassis", "W0L22222222222222"}});
    const QStringList all = {"BMW 320d", "bmw X5", "Citroën \"C3\" 100%", "Opel Astra"};
    struct Case
    {
        StockSearch field;
        QString text;
        // The rows after the search. When a search on a field finds nothing, these are all cars,
        // the sold one included.
        QStringList listed;
        // True when the message noCarsFound is expected. The search for "Golf" among the unsold
        // cars matches nothing either, but it leaves the list empty and says nothing, so it has
        // false.
        bool noneFound;
    };
    // The blanks around "  Bmw " are dropped and case is ignored. "%" finds just the make that
    // contains that sign and "*" finds none, so neither works as a wildcard. The quotes in "\"c3\"
    // 100%" and "o'b" must reach the comparison as ordinary characters. With the Unsold entry the
    // text narrows the unsold cars by make: "bMw" gives the 320d but not the sold X5, and an empty
    // text gives them all.
    const Case cases[] = {
            {StockSearch::Merk, "  Bmw ", {"BMW 320d", "bmw X5"}, false},
            {StockSearch::Merk, "\"c3\" 100%", {"Citroën \"C3\" 100%"}, false},
            {StockSearch::Merk, "%", {"Citroën \"C3\" 100%"}, false},
            {StockSearch::Merk, "*", all, true},
            {StockSearch::Klantnaam, "peeters", {"bmw X5"}, false},
            {StockSearch::Klantnaam, "o'b", {"Citroën \"C3\" 100%"}, false},
            {StockSearch::Chassis, "w0l2", {"Opel Astra"}, false},
            {StockSearch::Chassis, "XYZ", all, true},
            {StockSearch::Merk, "   ", all, true}, // an empty text finds nothing
            {StockSearch::Unsold, "", {"BMW 320d", "Citroën \"C3\" 100%", "Opel Astra"}, false},
            {StockSearch::Unsold, "bMw", {"BMW 320d"}, false},
            {StockSearch::Unsold, "Golf", {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.text));
        // A new list for each case starts from the opening filter, so no search builds on the one
        // before.
        StockList list(*ctx);
        // The messages of all cases pile up in one `ui`, so each case counts from here.
        const qsizetype before = ui.messages().size();
        search(list, c.field, c.text);
        EXPECT_EQ(makes(list), c.listed);
        // A list without rows has current row -1; otherwise the search puts the user on the first
        // row.
        EXPECT_EQ(list.currentRow(), c.listed.isEmpty() ? -1 : 0);
        if (c.noneFound) {
            ASSERT_EQ(ui.messages().size(), before + 1);
            EXPECT_EQ(ui.messages().last(), noCarsFound);
        } else {
            EXPECT_EQ(ui.messages().size(), before);
        }
    }
}

TEST_F(StockListTest, ClearListsEveryCarAndKeepsTheTextAndTheEntry)
{
    add({{"merk", "Opel Astra"}});
    addSold("BMW 320d", 240001);
    StockList list(*ctx);
    // The search first narrows the list to one car and moves the choice away from its opening
    // entry, so that the checks after "clear" can tell a reset from a value left alone.
    search(list, StockSearch::Merk, "opel");
    ASSERT_EQ(makes(list), QStringList{"Opel Astra"});
    list.press("clear");
    // The sold car appears as well: "clear" drops the opening filter on unsold cars along with the
    // search.
    EXPECT_EQ(makes(list), (QStringList{"Opel Astra", "BMW 320d"}));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.boxText("zoektekst"), "opel");
    EXPECT_EQ(list.boxChoice("veld"), int(StockSearch::Merk));
}

TEST_F(StockListTest, RowsWithADepositAreYellowTradeInsToBePricedLightRed)
{
    struct Case
    {
        const char *voorschot;
        const char *catprijs;
        // An invalid QColor() stands for a row without a colour of its own.
        QColor colour;
    };
    // The deposit goes first: 500 with a `catprijs` of -1 is yellow, not light red. Without a
    // deposit, -1 colours the row, while 0 and 12000 do not.
    const Case cases[] = {
            {"500", "9000", QColor(255, 255, 0)},
            {"500", "-1", QColor(255, 255, 0)}, // a trade-in with a deposit
            {"0", "-1", QColor(255, 128, 128)},
            {"0", "0", QColor()},
            {"0", "12000", QColor()},
    };
    for (const Case &c : cases)
        add({{"voorschot", dec(c.voorschot)}, {"catprijs", dec(c.catprijs)}});
    StockList list(*ctx);
    // None of these cars has a `factnr`, so the opening filter lists all five and row r belongs to
    // cases[r].
    ASSERT_EQ(list.rowCount(), int(std::size(cases)));
    for (int r = 0; r < list.rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(list.rowColour(r), cases[r].colour);
    }
}

TEST_F(StockListTest, MenuEnablesTheItemsOfASoldOrAnUnsoldCar)
{
    add({{"merk", "Opel Astra"}});
    addSold("BMW 320d", 240001);
    // The position counts: entry 6, putting a car back into stock, is the one removed below for an
    // unsold car.
    const QStringList dutch = {"Verkoop okkazie",
                               "Gegevens okkazie wijzigen",
                               "Okkazie verwijderen",
                               "Bestelbon/Voorschot",
                               "Leveringsbon",
                               "Okkazieblad voorruit",
                               "Reset okkazie, terug in stock plaatsen",
                               "Verkoop okkazie met commissie/consignatievoertuig"};
    {
        StockList list(*ctx);
        // The opening filter leaves out the sold car. After "clear" row 0 is the unsold Opel and
        // row 1 the sold BMW.
        list.press("clear");
        EXPECT_EQ(captions(list.menu(0)), dutch);
        QStringList unsold = dutch;
        unsold.removeAt(6);
        EXPECT_EQ(captions(list.menu(0), true), unsold);
        // A sold car keeps two of the eight entries; the other six are still shown but disabled.
        EXPECT_EQ(captions(list.menu(1), true),
                  (QStringList{"Okkazie verwijderen", "Reset okkazie, terug in stock plaatsen"}));
        // There are two rows, so row 2 is past the end and has no menu at all.
        EXPECT_TRUE(list.menu(2).isEmpty());
    }
    french();
    StockList list(*ctx);
    list.press("clear");
    EXPECT_EQ(captions(list.menu(0), true),
              (QStringList{"Vente occassion",
                           "Modifier données occassion",
                           "Supprimer occasion",
                           "Bon de commande"}));
    // The French menu has four entries and none to put a car back into stock, which leaves a sold
    // car with deletion alone.
    EXPECT_EQ(captions(list.menu(1)).size(), 4);
    EXPECT_EQ(captions(list.menu(1), true), QStringList{"Supprimer occasion"});
}

TEST_F(StockListTest, EmptyListIgnoresClicksEnterAndTheMenu)
{
    // A sold car is in the table but fails the opening filter, so the list is empty while the
    // table is not.
    addSold("BMW 320d", 240001);
    StockList list(*ctx);
    ASSERT_EQ(list.rowCount(), 0);
    // Row 0 and row -1 both lie outside an empty list. They must open no form and ask nothing, not
    // even for deletion.
    list.click(0);
    list.enter(-1);
    list.trigger(0, "verwijder");
    EXPECT_TRUE(list.menu(0).isEmpty());
    EXPECT_TRUE(host.shown.isEmpty());
    EXPECT_TRUE(ui.log().isEmpty());
}

TEST_F(StockListTest, DeleteAsksAndMakesTheNextCarCurrent)
{
    const quint32 a = add({{"merk", "A"}});
    const quint32 b = add({{"merk", "B"}});
    const quint32 c = add({{"merk", "C"}});
    StockList list(*ctx);
    // The answer is queued before the trigger that asks the question. After No the record must
    // stay undeleted.
    ui.answer(app::Answer::No);
    list.trigger(1, "verwijder");
    EXPECT_FALSE(deleted(b));
    ui.answer(app::Answer::Yes);
    list.trigger(1, "verwijder");
    EXPECT_TRUE(deleted(b));
    EXPECT_EQ(makes(list), (QStringList{"A", "C"}));
    // C has moved up into the row of the deleted B, so the row number stays 1 while the car
    // changes.
    EXPECT_EQ(list.currentRow(), 1);
    // The work area moves along with the current row, so code that uses the current record works
    // on the car the user sees.
    EXPECT_EQ(cars().recno(), c);
    ui.answer(app::Answer::Yes);
    list.trigger(1, "verwijder"); // the last one: the one before it is current
    EXPECT_EQ(makes(list), QStringList{"A"});
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(cars().recno(), a);

    const QList<app::ScriptedUi::Shown> asked = ui.log(app::ScriptedUi::Shown::Kind::Message);
    // One question was answered with No and two with Yes: each trigger asked exactly once.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].text, "okkazie verwijderen?");
    EXPECT_EQ(asked[0].buttons, app::Buttons::YesNo);
    EXPECT_EQ(asked[0].icon, app::Icon::Question);
    EXPECT_TRUE(ui.problems().isEmpty());

    french();
    StockList fr(*ctx);
    ui.answer(app::Answer::No);
    fr.trigger(0, "verwijder");
    EXPECT_EQ(ui.messages().last(), "suprimmer occassion?");
}

TEST_F(StockListTest, BackIntoStockClearsTheSaleAndKeepsTheRest)
{
    // A sold car with both kinds of fields: the invoice number and date and the customer's name
    // and extension are to be cleared, the price and delivery date are to survive.
    const quint32 car = add({{"merk", "BMW 320d"},
                             {"factnr", 240001},
                             {"factdat", QDate(2024, 3, 1)},
                             {"klantnaam", "Jan Peeters"},
                             {"klantext", "bvba"},
                             {"catprijs", dec("15000")},
                             {"levdatum", QDate(2024, 3, 2)}});
    StockList list(*ctx);
    // The car has an invoice number, so it is not in the opening list and has to be searched for
    // by make.
    search(list, StockSearch::Merk, "bmw");
    ASSERT_EQ(list.rowCount(), 1);
    list.trigger(0, "terugstock");
    EXPECT_EQ(field(car, "factnr").toDecimal(), dec("0"));
    // An emptied date field reads back as an invalid date.
    EXPECT_FALSE(field(car, "factdat").toDate().isValid());
    EXPECT_EQ(text(car, "klantnaam"), "");
    EXPECT_EQ(text(car, "klantext"), "");
    EXPECT_EQ(field(car, "catprijs").toDecimal(), dec("15000"));
    EXPECT_EQ(field(car, "levdatum").toDate(), QDate(2024, 3, 2));
    EXPECT_EQ(ui.messages(), QStringList{backInStock});
    // Now it is unsold: the menu no longer offers to put it back.
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_FALSE(list.menu(0).at(6).enabled);
    // The second proof that the car is in stock: it now passes the filter that left it out before.
    search(list, StockSearch::Unsold, "");
    EXPECT_EQ(makes(list), QStringList{"BMW 320d"});
    // Column 10 is `factnr`; a cleared number is shown as 0, not as a blank.
    EXPECT_EQ(list.cell(0, 10), "0");
}

TEST_F(StockListTest, FlowsThatShowAListOfTheirOwnCloseThisOne)
{
    struct Case
    {
        const char *item;
        const char *placeholder; // the entry's message while it is not built; none to check
    };
    const Case cases[] = {
            {"verkoop", nullptr},
            {"bestelbon", nullptr},
            {"leveringsbon", nullptr},
            {"commissie", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // The flows before may have closed the tables.
        ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar"));
        ctx->workAreas().use(app::slot::okkazie, QStringLiteral("okkazie"));
        ctx->workAreas().select(app::slot::okkazie);
        const quint32 car = add({{"merk", "Opel Astra"}});
        StockList list(*ctx);
        int row = 0;
        // Cars of earlier passes may still be listed, so the row is found by record number. The
        // loop relies on the new car being in the list, which it is because it has no invoice
        // number.
        while (list.recnoAt(row) != car)
            ++row;
        list.trigger(row, c.item);
        EXPECT_TRUE(list.isClosed());
        // The flow waits until the list's window is gone.
        const std::function<void()> flow = list.takeFlow();
        // Triggering the item only stores the flow. The caller runs it after the list has closed,
        // so that two lists are not open together.
        ASSERT_TRUE(flow);
        flow();
        // Taking the flow also empties it, so it cannot be started a second time.
        EXPECT_FALSE(list.takeFlow()) << "once";
        if (c.placeholder) {
            EXPECT_EQ(ui.messages().last(), QString::fromLatin1(c.placeholder) + notYet);
        }
    }
}

TEST_F(StockListTest, WindscreenSheetPrintsTheCarOfTheRowAndTheListStays)
{
    add({{"merk", "Opel Astra"}});
    const quint32 b = add({{"merk", "Renault Clio"},
                           {"catprijs", store::Decimal::fromInt(7950)},
                           {"kmstand", store::Decimal::fromInt(64000)}});
    print::Recorder printer;
    // Puts the recorder in the place of the printer for this run, so that the sheet's texts can be
    // read back.
    ctx->services.directPrinter = std::make_shared<servicestest::OnTarget>(printer);
    StockList list(*ctx);
    // Row 1 is the Renault. The Opel in row 0 is there to show that the sheet follows the row and
    // not the first car.
    list.trigger(1, "okkazieblad");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(printer.finished);
    QStringList printed;
    for (const print::TextItem &t : printer.texts)
        printed << t.text.trimmed();
    EXPECT_TRUE(printed.contains(QStringLiteral("Renault Clio")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Opel Astra")));
    EXPECT_TRUE(printed.contains(QStringLiteral("7950.00")));
    EXPECT_TRUE(printed.contains(QStringLiteral("64000")));
    // Unlike the flows that show a list of their own, printing leaves this list open on the same
    // row.
    EXPECT_FALSE(list.isClosed());
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(cars().recno(), b);

    // A car deleted meanwhile prints nothing.
    print::Recorder second;
    // The check above established that `b` is the current record, so this deletes the car just
    // printed.
    ASSERT_TRUE(cars().deleteRecord().ok());
    EXPECT_FALSE(usedcars::printWindscreenSheet(*ctx, int(b), second));
    EXPECT_TRUE(second.texts.isEmpty());
}

TEST_F(StockListTest, ClickAndEnterOpenTheRecordFormOnTheCarSoldOrNot)
{
    add({{"merk", "Opel Astra"}});
    const quint32 sold = addSold("BMW 320d", 240001);
    StockList list(*ctx);
    // The sold car has to be listed before it can be clicked; row 1 is the BMW and row 0 the Opel.
    list.press("clear");
    QStringList seen;
    // Each form that opens takes a handler of its own, so one is given before the click and
    // another before enter.
    host.form([&](app::FormModel &form) {
        seen << form.text("merk");
        form.escape();
    });
    list.click(1);
    host.form([&](app::FormModel &form) {
        seen << form.text("merk");
        form.escape();
    });
    list.enter(0);
    EXPECT_EQ(seen, (QStringList{"BMW 320d", "Opel Astra"}));
    EXPECT_EQ(host.shown, (QStringList{"okkazie2", "okkazie2"}));
    // The menu's edit item is not offered for a sold car.
    list.trigger(1, "wijzig");
    list.trigger(1, "verkoop");
    // Still the two forms from the click and enter: triggering a disabled entry does nothing, even
    // when it is called directly and not through the menu.
    EXPECT_EQ(host.shown.size(), 2);
    EXPECT_FALSE(list.isClosed());
    EXPECT_FALSE(deleted(sold));
    EXPECT_TRUE(host.problems.isEmpty());
}

TEST_F(StockListTest, NewCarButtonOpensTheRecordFormOnANewCarAndKeepsTheFilter)
{
    add({{"merk", "Opel Astra"}});
    addSold("BMW 320d", 240001);
    StockList list(*ctx);
    // Leaving the form with escape keeps the new car and the make typed in, whereas the "cancel"
    // button further down discards it.
    host.form([](app::FormModel &form) {
        form.leave("merk", "VW Golf");
        form.escape();
    });
    list.press("nieuw");
    // The VW is the third record but the second row, because the sold BMW is still filtered out.
    EXPECT_EQ(makes(list), (QStringList{"Opel Astra", "VW Golf"}));
    EXPECT_EQ(list.currentRow(), 1);
    // The user typed no date: a new car gets today's as its `indatum`.
    EXPECT_EQ(list.cell(1, 0), ctx->formatDate(QDate::currentDate()));

    host.form([](app::FormModel &form) { form.press("cancel"); });
    list.press("nieuw");
    EXPECT_EQ(makes(list), (QStringList{"Opel Astra", "VW Golf"}));
    // Record numbers start at 1 and new records go at the end, so the record count is the number
    // of the last one. The cancelled car stays in the table, marked as deleted.
    EXPECT_TRUE(deleted(cars().table()->recordCount()));
    EXPECT_TRUE(host.problems.isEmpty());
}

TEST_F(StockListTest, ProgramOpensItsTablesAndClosesThemAfterwards)
{
    add({{"merk", "Opel Astra"}});
    // Closes both tables of the fixture, so the program has to open what it needs.
    ctx->workAreas().closeAll();
    // Stays -1 if the handler does not run, which tells that apart from a list without rows.
    int rows = -1;
    host.list([&](ListModel &list) {
        // The rows are counted while the list is open, since `okkazie` is closed once the program
        // returns.
        rows = list.rowCount();
        list.escape();
    });
    okklijst1(*ctx);
    EXPECT_EQ(host.shown, QStringList{"okklijst1"});
    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(cars().isOpen());
    // The configuration was closed before the run too, but it is left open afterwards, unlike
    // `okkazie`.
    EXPECT_EQ(ctx->workAreas().area(app::slot::fcvar).alias(), "fcvar");
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
