// The new-car list: its opening filter, the search, the colours, the shortcut menu in both
// languages, delete, the copies, the windscreen sheet, the move into the used-car stock, and
// the launcher with its stock report.

#include "docflow/startdialogfields.h"
#include "newcarflows/carcopies.h"
#include "newcarflows/carlist.h"
#include "newcarflows/launcher.h"
#include "newcarflows/newcarflows.h"
#include "newcarflows/oldpicker.h"
#include "newcarflows/windscreensheet.h"
#include "newcars_fixture.h"
#include "platform/print/directprinter.h"
#include "platform/print/recorder.h"

namespace {

using namespace newcars;
using app::FormExit;
using app::ListAction;
using app::ListModel;

// Column 0 holds the make, so the result names the cars in row order, and comparing it checks the
// order of the rows as well as the choice of cars.
QStringList makes(const ListModel &list)
{
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r)
        out << list.cell(r, 0);
    return out;
}

// With enabledOnly false the greyed entries are included too, so comparing both results for one
// row shows which entries are present but disabled.
QStringList captions(const QList<ListAction> &actions, bool enabledOnly)
{
    QStringList out;
    for (const ListAction &a : actions) {
        if (!enabledOnly || a.enabled)
            out << a.caption;
    }
    return out;
}

class CarListTest : public newcarstest::NewCarFixture
{
protected:
    void search(CarList &list, CarSearch field, const QString &text)
    {
        // The enum value doubles as the index of the choice in the box, so CarSearch has to keep
        // the order of the "veld" entries. Both field and text must be set before "zoek" is
        // pressed.
        list.chooseOption("veld", int(field));
        list.editBox("zoektekst", text);
        list.press("zoek");
    }
    // Three unsold cars and two sold ones.
    void fill()
    {
        // The order matters: these become records 1 to 5, with the sold cars at 2 and 4. Row
        // numbers therefore differ from record numbers: row 1 of the opening list is the VW Polo,
        // record 3, while after "clear" row 1 is the sold Opel Astra, record 2.
        add({{"merk", "Opel Corsa"}, {"chassis", "W0L000000A1111111"}, {"bestnw", dec("18150")}});
        addSold("Opel Astra", 250012, "Peeters");
        add({{"merk", "VW Polo"}, {"klantnaam", "Janssens"}, {"voorschot", dec("500")}});
        addSold("BMW 118i", 240300, "Maes");
        add({{"merk", "Skoda Fabia"}});
    }
};

TEST_F(CarListTest, OpensOnTheUnsoldCarsAndClearShowsTheSoldOnes)
{
    fill();
    // A sixth car, deleted at once, must stay out of both the opening list and the one after
    // "clear", which is why five rows are expected below and not six.
    add({{"merk", "Weg"}});
    ASSERT_TRUE(cars().deleteRecord().ok());

    CarList list(*ctx);
    EXPECT_EQ(list.title(), "wagenlijst1");
    EXPECT_EQ(makes(list), (QStringList{"Opel Corsa", "VW Polo", "Skoda Fabia"}));
    EXPECT_EQ(list.boxChoice("veld"), int(CarSearch::Unsold));
    // fill() gives the Corsa a bestnw and no catprijs, and that bestnw is the amount expected
    // under the "catprijs" caption. A car without an amount shows 0.00, not an empty cell.
    EXPECT_EQ(list.cell(0, 5), "18150.00");
    EXPECT_EQ(list.cell(2, 5), "0.00");
    EXPECT_EQ(list.cell(0, 7), "0");
    EXPECT_EQ(list.rowColour(1), QColor(255, 255, 0)); // a deposit
    EXPECT_EQ(list.rowColour(0), QColor(255, 255, 255));
    QStringList headings;
    for (const app::ListColumn &c : list.columns())
        headings << c.caption;
    EXPECT_EQ(headings,
              (QStringList{"merk",
                           "chassis",
                           "brandstof",
                           "cilinder",
                           "kleur",
                           "catprijs",
                           "Klantnaam",
                           "factnr",
                           "factdat"}));

    // Dropping the filter brings the sold cars back in record order, so row 1 changes from the VW
    // Polo to the Opel Astra.
    list.press("clear");
    EXPECT_EQ(list.rowCount(), 5);
    EXPECT_EQ(list.cell(1, 7), "250012");
    EXPECT_EQ(list.cell(1, 8), "01/03/2024");
}

TEST_F(CarListTest, SearchesByEachEntry)
{
    fill();
    const QStringList all{"Opel Corsa", "Opel Astra", "VW Polo", "BMW 118i", "Skoda Fabia"};
    // The list opens on three cars, so a case that expects all five proves that the search
    // replaced the opening filter. "a111" is found inside W0L000000A1111111 whatever the case of
    // the letters, and " OPEL " matches after its outer blanks are dropped. Searching factnr for
    // "0" also lists the sold cars, whose numbers 250012 and 240300 both contain that digit.
    const struct
    {
        CarSearch field;
        const char *text;
        QStringList shown;
        bool message;
    } cases[] = {
            {CarSearch::Merk, "opel", {"Opel Corsa", "Opel Astra"}, false},
            {CarSearch::Merk, "", all, true},     // an empty text matches nothing
            {CarSearch::Merk, "Audi", all, true}, // no match: every car
            {CarSearch::Merk, "o.*", all, true},  // plain text, never a pattern
            {CarSearch::Chassis, "a111", {"Opel Corsa"}, false},
            {CarSearch::Unsold, "", {"Opel Corsa", "VW Polo", "Skoda Fabia"}, false},
            {CarSearch::Unsold, " OPEL ", {"Opel Corsa"}, false},
            {CarSearch::Unsold, "Audi", {}, false}, // no message for the unsold cars
            {CarSearch::Klantnaam, "maes", {"BMW 118i"}, false},
            {CarSearch::Factnr, "2500", {"Opel Astra"}, false},
            {CarSearch::Factnr, "0", all, false}, // an unsold car's number is 0
            {CarSearch::Factnr, "999", all, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.field)) + " " + c.text);
        // A new list per case starts again from the unsold filter, so no case depends on the
        // search before it.
        CarList list(*ctx);
        // The messages of earlier cases stay in the ui object, so the check counts how many this
        // search adds.
        const qsizetype before = ui.messages().size();
        search(list, c.field, c.text);
        EXPECT_EQ(makes(list), c.shown);
        EXPECT_EQ(ui.messages().size() - before, c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(ui.messages().last(), noCarsFound);
        }
        // A search that leaves rows makes the first one current; an empty list has current row -1.
        // The unsold search for "Audi" is the case that ends empty.
        EXPECT_EQ(list.currentRow(), c.shown.isEmpty() ? -1 : 0);
    }
}

TEST_F(CarListTest, MenuEnablingInBothLanguagesAndForASoldCar)
{
    fill();
    const QStringList dutch{"Wagen verkopen",
                            "Gegevens wagen wijzigen",
                            "Wagen verwijderen",
                            "Offerte voor wagen maken",
                            "Bestelbon voor wagen maken",
                            "Blad voorruit",
                            "Kopieer wagen in database",
                            "Verplaats wagen naar tweedehands"};
    {
        // This list was made before french() is called and is gone by the end of the block; the
        // French captions are checked on a list made afterwards.
        CarList list(*ctx);
        EXPECT_EQ(captions(list.menu(0), false), dutch);
        EXPECT_EQ(captions(list.menu(0), true), dutch);
        list.press("clear");
        // Row 1 is now the sold Opel Astra, for which delete is the one entry left enabled.
        EXPECT_EQ(captions(list.menu(1), true), QStringList{"Wagen verwijderen"});
        // Row 9 lies beyond the five rows; asking for its menu gives an empty one.
        EXPECT_TRUE(list.menu(9).isEmpty());
    }
    french();
    CarList list(*ctx);
    // The French menu has six entries against eight in Dutch: the copy and the move to used cars
    // are absent, while the order and the windscreen sheet are listed but disabled.
    EXPECT_EQ(captions(list.menu(0), false),
              (QStringList{"Vente voiture",
                           "Mofifier nouvelle voiture",
                           "Supprimer nouvelle voiture",
                           "Offre nouvelle voiture",
                           "Bestelnota nouvelle voiture",
                           "Blad voorruit"}));
    EXPECT_EQ(captions(list.menu(0), true),
              (QStringList{"Vente voiture",
                           "Mofifier nouvelle voiture",
                           "Supprimer nouvelle voiture",
                           "Offre nouvelle voiture"}));
    list.press("clear");
    EXPECT_EQ(captions(list.menu(1), true), QStringList{"Supprimer nouvelle voiture"});
}

TEST_F(CarListTest, FlowsNotBuiltSayWhatIsMissingAndTheListStays)
{
    fill();
    CarList list(*ctx);
    list.trigger(0, "verkoop");
    EXPECT_EQ(ui.messages(), QStringList{"fcnw: not available"});
    // The offer and the order start with their start dialog; its Cancel ends them.
    QStringList titles;
    for (int i = 0; i < 2; ++i) {
        // Forms run inside trigger(), so both handlers have to be queued beforehand, one for the
        // offer and one for the order. They write to titles by reference, which therefore has to
        // outlive the two triggers.
        host.form([&titles](app::FormModel &form) {
            titles << form.title();
            form.press(documents::startCancelButton);
        });
    }
    for (const char *action : {"offerte", "bestelbon"})
        list.trigger(0, action);
    EXPECT_EQ(titles, (QStringList{"fcadd5", "fcadd5"}));
    // The count still stands at the one message from "verkoop", so cancelling the two start
    // dialogs added none.
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_FALSE(list.isClosed());
    EXPECT_EQ(list.rowCount(), 3);
}

TEST_F(CarListTest, DeleteAsksAndMovesToTheNextCar)
{
    fill();
    CarList list(*ctx);
    // The answer is queued first because the question is asked while trigger() runs.
    ui.answer(app::Answer::No);
    list.trigger(1, "verwijder");
    EXPECT_EQ(list.rowCount(), 3);
    ui.answer(app::Answer::Yes);
    list.trigger(1, "verwijder");
    EXPECT_EQ(makes(list), (QStringList{"Opel Corsa", "Skoda Fabia"}));
    // The row number stays 1, but the car in it is now the Skoda Fabia, which moved up into the
    // gap.
    EXPECT_EQ(list.currentRow(), 1);
    // deleted() takes a record number: the VW Polo in row 1 was the third car that fill() added.
    EXPECT_TRUE(deleted(3));
    ui.answer(app::Answer::Yes);
    list.trigger(1, "verwijder"); // the last one: the one before becomes current
    EXPECT_EQ(list.currentRow(), 0);
    // The questions are recorded as messages whatever the answer, so the refused first attempt is
    // listed as well.
    EXPECT_EQ(ui.messages(),
              (QStringList{"wagen VW Polo verwijderen?",
                           "wagen VW Polo verwijderen?",
                           "wagen Skoda Fabia verwijderen?"}));
    french();
    CarList frenchList(*ctx);
    ui.answer(app::Answer::No);
    frenchList.trigger(0, "verwijder");
    EXPECT_EQ(ui.messages().last(), "supprimer voiture Opel Corsa?");
}

TEST_F(CarListTest, ClickOpensEvenASoldCarAndTheNewButtonAddsOne)
{
    fill();
    CarList list(*ctx);
    list.press("clear");
    // The handler has to be waiting before click() opens the form. It expects the Opel Astra,
    // because after "clear" row 1 is record 2.
    host.form([](app::FormModel &form) {
        EXPECT_EQ(form.text("merk"), "Opel Astra");
        form.escape();
    });
    list.click(1);
    EXPECT_EQ(list.currentRow(), 1);
    host.form([](app::FormModel &form) {
        form.leave("merk", "Dacia Spring");
        form.leave("chassis", "UU1DJF00000000001");
        form.press("opslaan");
    });
    list.press("nieuw");
    // After saving, the list has taken in the new car and made it current, so its row needs no
    // searching.
    EXPECT_EQ(list.cell(list.currentRow(), 0), "Dacia Spring");
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u','));
}

TEST_F(CarListTest, ThreeCopiesWithAFixedClock)
{
    // The fields fall in two groups: options, discounts, bestexcl and factopm must reach the
    // copies, while bestnw, the customer and the deposit must not. The blanks around the make
    // check that it is trimmed before the suffix is added.
    const quint32 car = add({{"merk", "  Kia Picanto "},
                             {"chassis", "KNA00000000000001"},
                             {"catprijs", dec("14000")},
                             {"op3", "Airco"},
                             {"pop3", dec("800")},
                             {"kortop3", "5%"},
                             {"btwnw", dec("21")},
                             {"bestnw", dec("17908")},
                             {"bestexcl", dec("14800")},
                             {"klantnaam", "Peeters"},
                             {"voorschot", dec("1000")},
                             {"factopm", "Demo"}});
    CarList list(*ctx);
    host.form([](app::FormModel &form) {
        EXPECT_EQ(form.title(), "nwcopy");
        EXPECT_EQ(form.text("aantal"), "1");
        form.leave("aantal", "3");
        form.press("kopieer");
    });
    list.trigger(0, "kopie");
    // This stops the test on a wrong count, because the loop below reads the three records that
    // follow the original.
    ASSERT_EQ(count(), 4u);
    // Julian day of 14/03/2025 and 9:05:07 as seconds since midnight.
    const QString stem = QStringLiteral("CPY%1%2").arg(QDate(2025, 3, 14).toJulianDay()).arg(32707);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const quint32 copy = car + quint32(k);
        // The number is padded to two places with a blank, so the first copy is "Kia Picanto copy
        // 1" with two blanks before the 1.
        EXPECT_EQ(text(copy, "merk"), QStringLiteral("Kia Picanto copy %1").arg(k, 2));
        EXPECT_EQ(text(copy, "chassis"), stem + QString::number(k));
        // The length is 3 for CPY, 7 for the Julian day, 5 for the seconds and 1 for the copy
        // number. A two-digit copy number makes it 17.
        EXPECT_EQ(text(copy, "chassis").size(), 16);
        EXPECT_EQ(text(copy, "op3"), "Airco");
        EXPECT_EQ(number(copy, "pop3"), dec("800"));
        EXPECT_EQ(text(copy, "kortop3"), "5%");
        EXPECT_EQ(number(copy, "bestexcl"), dec("14800"));
        EXPECT_EQ(text(copy, "factopm"), "Demo");
        // The copy is a car still to be sold: price, customer and deposit start empty although the
        // original had all three.
        EXPECT_EQ(number(copy, "bestnw"), dec("0"));
        EXPECT_EQ(text(copy, "klantnaam"), "");
        EXPECT_EQ(number(copy, "voorschot"), dec("0"));
    }
    // The copies count as unsold, so they appear under the opening filter without a new search.
    EXPECT_EQ(list.rowCount(), 4);
    // Making the copies moves through the table, yet the original must be the current record again
    // afterwards.
    EXPECT_EQ(cars().recno(), car);
}

TEST_F(CarListTest, CopyLimits)
{
    // The seconds are padded with zeros to five digits: 2460749, then 00009, then 12. Without the
    // padding the length would vary with the time of day.
    EXPECT_EQ(copyChassis(QDate(2025, 3, 14), QTime(0, 0, 9), 12), "CPY24607490000912");
    // The last second of the day, 86399, with the highest copy number, 99, still gives 17
    // characters.
    EXPECT_EQ(copyChassis(QDate(2025, 3, 14), QTime(23, 59, 59), 99), "CPY24607498639999");
    // The make already fills 32 characters, so it has to give way to the suffix for the result to
    // stay at 32.
    EXPECT_EQ(copyMake(QString(32, u'x'), 7).size(), 32);
    const quint32 car = add({{"merk", "Kia"}});
    // Both values lie just outside the accepted range of 1 to 99. Neither makes a copy, but 100
    // alone gives a message, which is why one message is expected after the loop.
    for (const char *typed : {"0", "100"}) {
        SCOPED_TRACE(typed);
        host.form([typed](app::FormModel &form) {
            form.leave("aantal", typed);
            form.press("kopieer");
        });
        // Called without a list, nwcopy() works on the current record, here the car just added.
        nwcopy(*ctx);
        EXPECT_EQ(count(), 1u);
    }
    EXPECT_EQ(ui.messages(), QStringList{"Hoogstens 99 kopieën tegelijk"});
    host.form([](app::FormModel &form) { form.press("cancel"); });
    nwcopy(*ctx);
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(cars().recno(), car);
}

TEST_F(CarListTest, MoveToUsedCarsAsAVatCar)
{
    fill();
    const quint32 car = add({{"merk", "Peugeot 208"},
                             {"chassis", "VF3000000000000A1"},
                             {"cilinder", "1199"},
                             {"kw", "74"},
                             {"brandstof", "B"},
                             {"motornr", "HN05"},
                             {"sleutelnr", "K12"},
                             {"kleur", "Rood"},
                             {"catprijs", dec("20000")},
                             {"kortcat", "1000"},
                             {"pop1", dec("500")},
                             {"btwnw", dec("21")},
                             {"bandenmaat", "195/55R16"}});
    CarList list(*ctx);
    // The other checks rest on row 3 being this car: it is record 6, but the fourth unsold one.
    ASSERT_EQ(list.recnoAt(3), car);
    list.trigger(3, "tweedehands");
    EXPECT_TRUE(deleted(car));
    EXPECT_EQ(makes(list), (QStringList{"Opel Corsa", "VW Polo", "Skoda Fabia"}));
    // The move writes to the okkazie area, but must leave gvdwagen selected for the list that is
    // still open.
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::gvdwagen);
    EXPECT_TRUE(ui.messages().isEmpty());

    store::WorkArea &used = ctx->workAreas().area(app::slot::okkazie);
    ASSERT_EQ(used.table()->recordCount(), 1u);
    used.go(1);
    const std::pair<const char16_t *, QString> texts[] = {{u"merk", "Peugeot 208"},
                                                          {u"chassis", "VF3000000000000A1"},
                                                          {u"cilinder", "1199"},
                                                          {u"kw", "74"},
                                                          {u"brandstof", "B"},
                                                          {u"motornr", "HN05"},
                                                          {u"sleutelnr", "K12"},
                                                          {u"kleur", "Rood"},
                                                          {u"bandenmaat", "195/55R16"}};
    for (const auto &[name, value] : texts)
        EXPECT_EQ(used.text(name), value) << s(QString::fromUtf16(name));
    EXPECT_TRUE(used.logical(u"btwwagen"));
    // The 19500 is the catalogue price 20000 plus the option of 500 minus the discount of 1000;
    // times 1.21 that gives 23595.
    EXPECT_EQ(used.number(u"catprijs"), dec("23595")); // 19500 + 21 %
    EXPECT_EQ(used.number(u"aankoopeur"), dec("23595")) << "a VAT car's value includes VAT";
    EXPECT_EQ(used.number(u"btw"), dec("21"));
    EXPECT_EQ(used.number(u"kmstand"), dec("0"));
    EXPECT_EQ(used.number(u"factnr"), dec("0"));
    EXPECT_EQ(used.date(u"indatum"), clock.day);
}

// Notes which of the two routes the sheet takes and under what printer name, while both routes
// draw into the same recorder.
class NamedPrinter : public print::DirectPrinter
{
public:
    std::shared_ptr<print::Target> target(const QString &) override
    {
        // The marker makes a fall back to the default printer visible, since the test compares the
        // whole list of names.
        names << QStringLiteral("<default>");
        // The recorder is a member of this object, so the pointer handed out must not delete it,
        // and the printer has to outlive those who draw on it.
        return servicestest::borrowed<print::Target>(recorder);
    }
    std::shared_ptr<print::Target> printerTarget(const QString &printer, const QString &) override
    {
        names << printer;
        return servicestest::borrowed<print::Target>(recorder);
    }
    QStringList names;
    print::Recorder recorder;
};

TEST_F(CarListTest, WindscreenSheetGoesToTheConfiguredPrinter)
{
    // The trailing blanks are deliberate: the printer must be asked for as "Kantoor", without
    // them.
    configure([](config::FcVar &fc) { fc.printnaam = QStringLiteral("Kantoor  "); });
    // A car on either side of the wanted one shows up a sheet printed from the wrong record.
    add({{"merk", "Eerste"}});
    const quint32 car = add({{"merk", "Kia Picanto"},
                             {"bestnw", dec("17908")},
                             {"op1", "Airco"},
                             {"op2", "Trekhaak"}});
    add({{"merk", "Derde"}});
    NamedPrinter printer;
    ctx->services.directPrinter = servicestest::borrowed<print::DirectPrinter>(printer);
    CarList list(*ctx);
    list.trigger(1, "blad");
    EXPECT_EQ(printer.names, QStringList{"Kantoor"});
    QStringList drawn;
    for (const auto &t : printer.recorder.texts)
        drawn << t.text;
    EXPECT_TRUE(drawn.contains("Kia Picanto"));
    EXPECT_TRUE(drawn.contains("Trekhaak"));
    EXPECT_FALSE(drawn.contains("Derde"));
    // On the joined text contains() finds part of a string, so the amount may be drawn together
    // with other words. The checks on the list itself need a drawn text that matches in full.
    EXPECT_TRUE(drawn.join(u' ').contains("17908.00"));
    EXPECT_EQ(cars().recno(), car);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(CarListTest, LauncherButtonsAndTheStockReport)
{
    fill();
    // Dutch has to come first, because nothing in the loop switches back after french().
    for (const bool fr : {false, true}) {
        SCOPED_TRACE(fr);
        if (fr)
            french();
        Launcher launcher(*ctx);
        EXPECT_EQ(launcher.title(), "Nieuwewagenbeheer");
        QStringList shown;
        for (const auto &b : launcher.buttons())
            shown << b.caption;
        const QStringList expected = fr ? QStringList{"Changer données d'une nouvelle voiture",
                                                      "Liste des nouvelles voitures"}
                                        : QStringList{"Beheer wagens (inbreng, verkoop)",
                                                      "Lijst van de nieuwe wagens in stock"};
        EXPECT_EQ(shown, expected);
        launcher.press("lijst");
    }
    // One preview per language, in loop order: 0 is the Dutch report and 1 the French one.
    ASSERT_EQ(ui.previews().size(), 2);
    QStringList drawn;
    for (const auto &t : ui.previews().at(0).pages->texts)
        drawn << t.text;
    const QString all = drawn.join(u'|');
    EXPECT_TRUE(all.contains("Opel Corsa"));
    EXPECT_TRUE(all.contains("Janssens"));
    EXPECT_FALSE(all.contains("Opel Astra")) << s(all); // sold
    EXPECT_EQ(ui.previews().at(1).title, "Nouvelles voitures en stock");
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::fcvar);
    EXPECT_TRUE(ui.messages().isEmpty()) << s(ui.messages().join(u','));
}

TEST_F(CarListTest, ListProgramOpensAndClosesItsTables)
{
    fill();
    // The fixture's tables are closed first, so that wagenlijst() has to open what it needs by
    // itself.
    ctx->workAreas().closeAll();
    host.list([](ListModel &list) {
        EXPECT_EQ(list.rowCount(), 3);
        // Closing the list from inside the handler lets wagenlijst() return.
        list.escape();
    });
    wagenlijst(*ctx);
    // The car table is closed again on the way out, but fcvar stays open.
    EXPECT_FALSE(ctx->workAreas().area(app::slot::gvdwagen).isOpen());
    EXPECT_TRUE(ctx->workAreas().area(app::slot::fcvar).isOpen());
    nieuwewagenbeheer(*ctx); // without a window in the services: nothing shows
    EXPECT_TRUE(host.problems.isEmpty());
}

TEST_F(CarListTest, OldPickerListsTheUnsoldCarsAndPositionsOnTheChosenOne)
{
    // Make, colour and price are all longer than their columns, so one car checks each cut.
    add({{"merk", "Opel Corsa 1.2 Edition Plus"},
         {"kleur", "Zwart metaalkleur"},
         {"chassis", "W0L000000A1111111"},
         {"catprijs", dec("18150.75")}});
    addSold("Verkocht", 1);
    const quint32 second = add({{"merk", "VW Polo"}, {"chassis", "WVW00000000000002"}});
    const QStringList lines = oldPickerLines(cars());
    ASSERT_EQ(lines.size(), 5);
    // The price loses its decimals without rounding, 18150.75 becoming 18150; the make is cut to
    // 17 characters and the colour to 12. With the blanks between them that is 5+1+17+1+12+1 = 37,
    // the position where the chassis starts, also on the next line, where make and colour are
    // short or empty.
    EXPECT_EQ(lines[2], "18150 Opel Corsa 1.2 Ed Zwart metaal W0L000000A1111111");
    EXPECT_EQ(lines[3].mid(37), "WVW00000000000002");
    EXPECT_EQ(lines[4], "=======>   Nieuwe wagen inbrengen   <=======");

    // Starting from the first record ensures that the position checked below comes from the
    // choice.
    cars().goTop();
    ui.answerChoice(3);
    zoeknwg(*ctx);
    EXPECT_EQ(cars().recno(), second);
    ui.answerChoice(4);
    zoeknwg(*ctx);
    EXPECT_EQ(count(), 4u);
    EXPECT_EQ(cars().recno(), 4u);

    // The sale form on the last car, to change it.
    host.form([](app::FormModel &form) {
        EXPECT_EQ(form.title(), "gvdwagen");
        EXPECT_EQ(form.buttons().first().caption, "Opslaan");
        form.escape();
    });
    gvdtest(*ctx);
    // The checks inside the handler run if the form opens; an empty queue proves that it did.
    EXPECT_EQ(host.pending(), 0);
    EXPECT_EQ(cars().recno(), 4u);
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u','));
}

} // namespace
