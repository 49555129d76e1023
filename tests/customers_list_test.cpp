// The customer list: its search, the deletion, the right-click menu, the edit form `klantedit`
// it opens and the copy to a new vehicle.

#include "customers/klanteditform.h"
#include "customers/klantenlijst.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers_fixture.h"

namespace {

using namespace app;
using namespace customers;

// Column 0 holds the plate. rowCount() covers just the rows read so far, so with a long list this
// gives the loaded pages and not the whole table.
QStringList plates(const ListModel &list)
{
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r)
        out << list.cell(r, 0);
    return out;
}

// Four customers chosen to overlap: a street number that looks like a postcode, and a dealer
// master that shares its name with one of its cars. The tests count on these values, so a change
// here can shift their rows and matches.
class CustomerList : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        CustomersFixture::SetUp();
        // Added out of plate order: the list shows them by plate.
        peeters = add("2PEE002",
                      {{"klantnaam", "Peeters Jan"},
                       {"straat", "Kerkstraat 1"},
                       {"postcode", "2000"},
                       {"plaats", "Antwerpen"},
                       {"merk", "Opel Astra"},
                       {"chassisnr", "W0L000051T2123456"}});
        desmet = add("1DES001",
                     {{"klantnaam", "Anna De Smet"},
                      {"straat", "Stationsstraat 2000"},
                      {"postcode", "9000"},
                      {"plaats", "Gent"},
                      {"merk", "Renault Clio"},
                      {"klantopm", "betaalt (altijd) 50% cash"}});
        // The dealer master: its handelaar mark is set, its plate is a placeholder, and the word
        // Handelaar fills the make and VIN.
        garage = add("@@123456",
                     {{"klantnaam", "Garage Noord"},
                      {"straat", "Noordlaan 5"},
                      {"postcode", "2018"},
                      {"plaats", "Berchem"},
                      {"handelaar", true},
                      {"merk", "Handelaar"},
                      {"chassisnr", "Handelaar"}});
        // A car of that dealer. It is tied to the master by the same klantnaam and has no
        // handelaar mark itself, so a dealer search leaves it out.
        wagen = add(
                "3GAR003",
                {{"klantnaam", "Garage Noord"}, {"merk", "Ford Fiesta"}, {"chassisnr", "VIN3"}});
    }

    // Works the boxes as a user would. Choosing a field or typing a text does not search yet; the
    // list changes on the press of zoek, so that comes last.
    void search(KlantenLijst &list, SearchField field, const QString &text)
    {
        list.chooseOption("veld", int(field));
        list.editBox("zoektekst", text);
        list.press("zoek");
    }

    // Record numbers as add returned them. They stay valid when a plate changes or the list is
    // sorted or filtered again, which row numbers do not.
    quint32 peeters = 0, desmet = 0, garage = 0, wagen = 0;
};

TEST_F(CustomerList, OpensInPlateOrderOnTheNameField)
{
    KlantenLijst list(*ctx);
    EXPECT_EQ(list.title(), "Klantenlijst1");
    // A digit sorts before @, so placeholder plates come after the real ones here.
    EXPECT_EQ(plates(list), QStringList({"1DES001", "2PEE002", "3GAR003", "@@123456"}));
    EXPECT_EQ(list.boxChoice("veld"), int(SearchField::Naam));
    EXPECT_EQ(list.boxes()[1].options.size(), 7);
    EXPECT_EQ(list.boxes()[1].options[5], "Enkel Handelaars/Garages");
    QStringList shown;
    for (const ListColumn &c : list.columns()) {
        if (!c.hidden)
            shown << c.caption;
    }
    EXPECT_EQ(shown,
              QStringList({"NrPlaat",
                           "Naam Klant",
                           "Straat",
                           "Plaats",
                           "BTW nummer",
                           "Automerk",
                           "Chassisnr"}));
}

// One search and the plates it should leave, in list order. The first of them is also the record
// expected to be current, so plates may not be empty.
struct SearchCase
{
    SearchField field;
    const char *text;
    QStringList plates;
};

TEST_F(CustomerList, EachSearchFieldNarrowsTheList)
{
    // Matching ignores case and finds a part anywhere in the field: t2123 lies inside
    // W0L000051T2123456. Outer spaces go but inner ones count, so "  de sm " finds Anna De Smet.
    const SearchCase cases[] = {
            {SearchField::Nummerplaat, "pee", {"2PEE002"}},
            {SearchField::Naam, "  de sm ", {"1DES001"}},
            {SearchField::Naam, "garage", {"3GAR003", "@@123456"}},
            // The postcode, and digits in a street as well.
            {SearchField::Adres, "2000", {"1DES001", "2PEE002"}},
            {SearchField::Adres, "berchem", {"@@123456"}},
            {SearchField::Auto, "CLIO", {"1DES001"}},
            {SearchField::Chassis, "t2123", {"2PEE002"}},
            {SearchField::Handelaar, "", {"@@123456"}},
            {SearchField::Handelaar, "whatever", {"@@123456"}},
            // Punctuation is looked for as it is.
            {SearchField::Opmerking, "(altijd) 50%", {"1DES001"}},
    };
    for (const SearchCase &c : cases) {
        // A new list for each case, so that no filter or text is left over from the one before.
        KlantenLijst list(*ctx);
        search(list, c.field, QString::fromUtf8(c.text));
        EXPECT_EQ(plates(list), c.plates) << int(c.field) << " " << c.text;
        EXPECT_TRUE(list.filtered());
        EXPECT_EQ(list.currentRow(), 0);
        // The table has to stand on the first row found, not just the list, since other code reads
        // the current record.
        EXPECT_EQ(klanten().text(u"nummerpl"), c.plates.first());
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(CustomerList, NoMatchSaysSoAndShowsEveryCustomer)
{
    KlantenLijst list(*ctx);
    search(list, SearchField::Naam, "peeters");
    ASSERT_EQ(list.rowCount(), 1);
    // The quote and the equals sign are plain text to look for. No name contains them, so the
    // search fails, and the filter on peeters goes too: all 4 rows return.
    search(list, SearchField::Naam, "x' OR 1=1");
    EXPECT_EQ(ui.messages(), QStringList({noCustomersFound}));
    EXPECT_FALSE(list.filtered());
    EXPECT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.currentRow(), 0);
}

TEST_F(CustomerList, AnEmptyTextSearchesNothingAndClearShowsAll)
{
    KlantenLijst list(*ctx);
    search(list, SearchField::Auto, "opel");
    ASSERT_EQ(list.rowCount(), 1);
    // Text of spaces only counts as empty. The opel filter stays as it was, although the chosen
    // field has changed to Naam.
    search(list, SearchField::Naam, "   ");
    EXPECT_EQ(list.rowCount(), 1); // nothing happened
    list.press("clear");
    EXPECT_FALSE(list.filtered());
    EXPECT_EQ(list.boxText("zoektekst"), "");
    EXPECT_EQ(list.rowCount(), 4);
    // Clear puts the table back on the first customer, 1DES001, away from the Opel that was found.
    EXPECT_EQ(klanten().text(u"nummerpl"), "1DES001");
}

TEST_F(CustomerList, DeleteAsksAndMovesOnOrToTheLast)
{
    KlantenLijst list(*ctx);
    search(list, SearchField::Naam, "garage");
    ASSERT_EQ(plates(list), QStringList({"3GAR003", "@@123456"}));
    // Answers are given in advance, as the question is asked inside trigger. The first, No, must
    // leave the record untouched.
    ui.answer(app::Answer::No);
    list.trigger(1, "verwijder");
    EXPECT_FALSE(klanten().table()->isDeleted(garage));
    ui.answer(app::Answer::Yes);
    list.trigger(1, "verwijder"); // the last row of the filtered list
    const auto asked = ui.log(app::ScriptedUi::Shown::Kind::Message);
    // The refused question is logged too, so the one that was answered with Yes is asked[1].
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].text, "klant verwijderen Garage Noord?");
    EXPECT_EQ(asked[1].icon, app::Icon::Question);
    EXPECT_EQ(asked[1].buttons, app::Buttons::YesNo);
    EXPECT_TRUE(klanten().table()->isDeleted(garage));
    // Both rows carry the name Garage Noord. The deletion must go by record, as a match on the
    // name would take the car along.
    EXPECT_FALSE(klanten().table()->isDeleted(wagen)); // the dealer's car stays
    EXPECT_EQ(plates(list), QStringList({"3GAR003"}));
    // Row 1 was the last of the two, so there is no next row to move to and the list falls back to
    // row 0.
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(klanten().recno(), wagen);
}

TEST_F(CustomerList, FrenchDeleteQuestion)
{
    // The language is set before the list is made and the question asked.
    configure([](config::FcVar &fc) { fc.frans = true; });
    KlantenLijst list(*ctx);
    ui.answer(app::Answer::Yes);
    list.trigger(0, "verwijder");
    EXPECT_EQ(ui.messages(), QStringList({"supprimer client Anna De Smet?"}));
    EXPECT_TRUE(klanten().table()->isDeleted(desmet));
    EXPECT_EQ(plates(list).first(), "2PEE002");
    // Row 0 was deleted and a row follows it, so the next customer, 2PEE002, moves up and becomes
    // current.
    EXPECT_EQ(klanten().recno(), peeters);
}

TEST_F(CustomerList, DealerCarsOnlyForADealerInBothLanguages)
{
    for (bool french : {false, true}) {
        configure([french](config::FcVar &fc) { fc.frans = french; });
        KlantenLijst list(*ctx);
        const QList<ListAction> ordinary = list.menu(0);
        ASSERT_EQ(ordinary.size(), 5);
        EXPECT_EQ(ordinary[4].caption, french ? "Traiter voitures" : "Beheer autos van handelaar");
        EXPECT_FALSE(ordinary[4].enabled);
        EXPECT_TRUE(ordinary[0].enabled);
        // Row 3 is @@123456, the only record with the handelaar mark. Row 2, its car, is an
        // ordinary customer.
        EXPECT_TRUE(list.menu(3)[4].enabled); // the dealer master
        list.trigger(0, "handelaar");         // refused: no list opens
        // Row -1 means no row at all, and no menu belongs to it.
        EXPECT_TRUE(list.menu(-1).isEmpty());
    }
    // Checked after the loop, so it covers the refused action in both languages.
    EXPECT_TRUE(host.shown.isEmpty());
}

TEST_F(CustomerList, DealerCarsComeBackToTheListsFilterAndRecord)
{
    KlantenLijst list(*ctx);
    search(list, SearchField::Handelaar, "");
    ASSERT_EQ(plates(list), QStringList({"@@123456"}));
    // This handler is queued now and runs when trigger opens the second list, so its checks are
    // made while that list is up.
    host.list([&](ListModel &cars) {
        EXPECT_EQ(cars.title(), "wagenzoek2");
        EXPECT_EQ(cars.rowCount(), 1); // the car, not the master
        EXPECT_EQ(ctx->vars.xklant, "Garage Noord");
        // The car has no postcode, so 2018 can only have come from the dealer master.
        EXPECT_EQ(ctx->vars.xpostcode, "2018");
        cars.press("cancel");
    });
    list.trigger(0, "handelaar");
    EXPECT_EQ(host.shown, QStringList({"wagenzoek2"}));
    // The list of cars uses the customers too. On return the dealer filter and the master's record
    // have to be back, or the next action would hit the wrong customer.
    EXPECT_EQ(plates(list), QStringList({"@@123456"}));
    EXPECT_EQ(klanten().recno(), garage);
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));
}

// Forty thousand customers are a normal garage: the list reads a page at a time, the rows
// read stay, and a customer far down stays current when the list is read again.
TEST_F(CustomerList, ManyCustomersComeAPageAtATime)
{
    // Plates 5X1000 to 5X1129 sort after 3GAR003 and before @@123456, so they fill rows 3 to 132
    // of 134.
    for (int i = 0; i < 130; ++i)
        add(QStringLiteral("5X%1").arg(1000 + i), {{"klantnaam", "Klant"}});
    klanten().goTop(); // as the entry opens the table
    KlantenLijst list(*ctx);
    const int page = RowPager::PageRows;
    EXPECT_EQ(list.rowCount(), page);
    // moreRows() tells how many rows the next fetch will add, not how many are left. The loop
    // below runs until it gives 0.
    EXPECT_EQ(list.moreRows(), page);
    while (list.moreRows() > 0)
        list.fetchMore();
    EXPECT_EQ(list.rowCount(), 134);
    const QStringList all = plates(list);
    EXPECT_EQ(all.first(), "1DES001");
    EXPECT_EQ(all.last(), "@@123456");

    // Deleting a customer far down reads the list again: the next one is current there.
    ui.answer(app::Answer::Yes);
    // Row 120 is 5X1117, well past the first page. Afterwards 5X1118, which was row 121, has to
    // stand at row 120 and be current.
    list.trigger(120, "verwijder");
    EXPECT_EQ(list.rowCount(), 133);
    EXPECT_EQ(list.currentRow(), 120);
    EXPECT_EQ(list.cell(120, 0), all[121]);
    EXPECT_EQ(klanten().text(u"nummerpl"), all[121]);
}

// ------------------------------------------------------------------------ klantedit

TEST_F(CustomerList, NewCustomerLeftAtOnceLeavesNothing)
{
    // Deleted records keep their place in the table and in recordCount(), so the count can show
    // that a record was made and then dropped.
    const quint32 before = klanten().table()->recordCount();
    host.form([](FormModel &form) {
        EXPECT_EQ(form.title(), "klantedit");
        EXPECT_TRUE(form.box("nummerpl")->enabled);
        EXPECT_TRUE(isPlaceholderPlate(form.text("nummerpl")));
        form.press("terug");
    });
    // The second new customer is left with Escape, which must clean up just as the terug button
    // does.
    host.form([](FormModel &form) { form.escape(); });
    KlantenLijst list(*ctx);
    list.press("nieuw");
    list.press("nieuw");
    // Each press of nieuw appended a record and the form left without a name marked it deleted:
    // two more records, but still 4 rows in the list.
    EXPECT_EQ(klanten().table()->recordCount(), before + 2);
    EXPECT_TRUE(klanten().table()->isDeleted(before + 1));
    EXPECT_TRUE(klanten().table()->isDeleted(before + 2));
    EXPECT_EQ(list.rowCount(), 4);
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));
}

TEST_F(CustomerList, NewCustomerWithANameStaysWithItsPlaceholder)
{
    configure([](config::FcVar &fc) { fc.frans = true; });
    host.form([](FormModel &form) {
        EXPECT_EQ(form.box("klantnaam")->label, "Nom");
        // The French setting also becomes the new customer's own language mark, checked in the
        // stored record below.
        EXPECT_TRUE(form.isChecked("frans"));
        // A name is enough to keep the record when the form is left with terug; compare the test
        // above.
        EXPECT_TRUE(form.leave("klantnaam", "Nieuwe Klant"));
        form.press("terug");
    });
    KlantenLijst list(*ctx);
    list.press("nieuw");
    // The new record was appended last, so its number equals the record count.
    const quint32 made = klanten().table()->recordCount();
    EXPECT_FALSE(klanten().table()->isDeleted(made));
    EXPECT_EQ(klanten().recno(), made);
    EXPECT_TRUE(isPlaceholderPlate(text(made, "nummerpl")));
    EXPECT_EQ(field(made, "frans"), store::Value(true));
    EXPECT_EQ(list.rowCount(), 5);
    EXPECT_EQ(list.cell(list.currentRow(), 1), "Nieuwe Klant");
}

TEST_F(CustomerList, AnEmptiedPlaceholderGetsANewOneAndARealPlateIsLocked)
{
    const quint32 unknown = add("@@654321", {{"klantnaam", "Zonder Plaat"}});
    host.form([](FormModel &form) {
        // The plate box is open because @@654321 is a placeholder; the real plate further down is
        // locked.
        EXPECT_TRUE(form.box("nummerpl")->enabled);
        EXPECT_TRUE(form.leave("nummerpl", ""));
        form.press("ok");
    });
    EXPECT_EQ(klantedit(*ctx, unknown), FormExit::Ok);
    const QString plate = text(unknown, "nummerpl");
    EXPECT_TRUE(isPlaceholderPlate(plate));
    // An emptied plate is not stored as blank, nor is the old placeholder put back: a different
    // one is made.
    EXPECT_NE(plate, "@@654321");

    host.form([](FormModel &form) {
        EXPECT_FALSE(form.box("nummerpl")->enabled);
        // leave() still returns true on a locked box. Only the stored plate, read after the form
        // has closed, shows that the text was dropped.
        EXPECT_TRUE(form.leave("nummerpl", "9ZZZ999")); // not editable: ignored
        form.press("terug");
    });
    klantedit(*ctx, peeters);
    EXPECT_EQ(text(peeters, "nummerpl"), "2PEE002");
    // Leaving with terug deletes a new customer without a name, never one like this that has a
    // name.
    EXPECT_FALSE(klanten().table()->isDeleted(peeters));
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));
}

TEST_F(CustomerList, TheEditFormHidesTheDealersVehicleAndSaves)
{
    host.form([](FormModel &form) {
        EXPECT_FALSE(form.box("nummerpl")->visible);
        EXPECT_FALSE(form.box("chassisnr")->visible);
        EXPECT_FALSE(form.box("brandstof")->visible);
        EXPECT_TRUE(form.box("klantnaam")->visible);
        EXPECT_FALSE(form.box("handelaar")->enabled);
        // Ctrl+W closes the form with its own exit value, distinct from Ok.
        form.ctrlW();
    });
    EXPECT_EQ(klantedit(*ctx, garage), FormExit::CtrlW);
    host.form([](FormModel &form) {
        EXPECT_EQ(form.box("merk")->label, "Auto ");
        EXPECT_EQ(form.box("brandstof")->options.last(), "CNG");
        // The values stored differ from the boxes: vrijgesteld lands in the field model as 1,
        // option 1 of brandstof as the letter B, and the VIN in capitals.
        form.setChecked("vrijgesteld", true);
        form.choose("brandstof", 1);
        EXPECT_TRUE(form.leave("chassisnr", "w0l000051t2123456"));
        form.setChecked("handelaar", true); // locked on this form
        form.press("ok");
    });
    EXPECT_EQ(klantedit(*ctx, peeters), FormExit::Ok);
    EXPECT_EQ(field(peeters, "model").toText(), "1");
    EXPECT_EQ(text(peeters, "brandstof"), "B");
    EXPECT_EQ(text(peeters, "chassisnr"), "W0L000051T2123456");
    EXPECT_FALSE(field(peeters, "handelaar").toBool());
}

TEST_F(CustomerList, MotorbikesHideTheCarsBoxes)
{
    // The flag has to be set before klantedit builds the form, since it decides labels and visible
    // boxes.
    configureFlag(config::eadres::Motorbikes, "1");
    host.form([](FormModel &form) {
        EXPECT_EQ(form.box("merk")->label, "Motor");
        for (const char *hidden : {"bivlaatst", "bandenmaat", "kleur", "motornr", "sleutelnr"})
            EXPECT_FALSE(form.box(hidden)->visible) << hidden;
        EXPECT_FALSE(form.box("brandstof")->visible);
        EXPECT_TRUE(form.box("chassisnr")->visible);
        EXPECT_TRUE(form.box("cilinder")->visible);
        // The card reader is offered on this form whatever the configuration says.
        EXPECT_TRUE(form.buttons()[2].visible);
        EXPECT_EQ(form.buttons()[2].caption, "ID Card lezen");
        form.press("terug");
    });
    klantedit(*ctx, peeters);
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));
}

TEST_F(CustomerList, ANewPlateOnTheEditFormClearsTheListsFilter)
{
    host.form([](FormModel &form) {
        // The plate typed in small letters is compared as 2PEE002, which belongs to peeters. The
        // box refuses it and the form stays open for another try.
        EXPECT_FALSE(form.leave("nummerpl", "2pee002")); // another customer's
        EXPECT_TRUE(form.leave("nummerpl", "5new005"));
        form.press("ok");
    });
    // OK on a dealer master goes on to its cars.
    host.list([](ListModel &cars) {
        EXPECT_EQ(cars.title(), "wagenzoek2");
        cars.press("cancel");
    });
    KlantenLijst list(*ctx);
    search(list, SearchField::Handelaar, "");
    list.click(0);
    EXPECT_EQ(ui.messages(), QStringList({plateExistsMessage}));
    // The dealer filter is dropped although the record would still match it, so all 4 customers
    // are back.
    EXPECT_FALSE(list.filtered());
    EXPECT_EQ(list.rowCount(), 4);
    EXPECT_EQ(text(garage, "nummerpl"), "5NEW005");
    // The new plate moves the record in the order, behind 3GAR003. The current row has to follow
    // the record and not keep its old number.
    EXPECT_EQ(list.cell(list.currentRow(), 0), "5NEW005");
    EXPECT_EQ(klanten().recno(), garage);
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));
}

// ---------------------------------------------------------------- copy to a new car

TEST_F(CustomerList, TheCopyNeedsAFreePlateAndLeavesVinAndDealerMarks)
{
    host.form([](FormModel &form) {
        EXPECT_EQ(form.title(), "klantencopy");
        // Asks the form again at each call, as the first button appears only once a plate has been
        // accepted.
        auto next = [&form] { return form.buttons()[0].visible; };
        EXPECT_FALSE(next());
        EXPECT_FALSE(form.leave("plaat", ""));
        EXPECT_FALSE(next());
        EXPECT_FALSE(form.leave("plaat", "2pee002"));
        EXPECT_FALSE(next());
        EXPECT_TRUE(form.leave("plaat", "7new007"));
        EXPECT_TRUE(next());
        form.press("volgende");
    });
    host.form([](FormModel &form) {
        EXPECT_EQ(form.title(), "klantedit2");
        form.press("volgende");
    });
    KlantenLijst list(*ctx);
    search(list, SearchField::Handelaar, "");
    list.trigger(0, "copieer");
    EXPECT_EQ(ui.messages(), QStringList({plateExistsMessage, plateExistsMessage}));
    // The copy is appended last, so the record count is its number.
    const quint32 copy = klanten().table()->recordCount();
    EXPECT_EQ(text(copy, "nummerpl"), "7NEW007");
    EXPECT_EQ(text(copy, "klantnaam"), "Garage Noord");
    EXPECT_EQ(text(copy, "straat"), "Noordlaan 5");
    EXPECT_EQ(text(copy, "chassisnr"), "");
    // The master's make and VIN both hold the word Handelaar. Neither may reach the new car, nor
    // may the dealer mark.
    EXPECT_EQ(text(copy, "merk"), "");
    EXPECT_FALSE(field(copy, "handelaar").toBool());
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));

    // An ordinary customer keeps its make; its VIN stays behind as well.
    host.form([](FormModel &form) {
        EXPECT_TRUE(form.leave("plaat", "8new008"));
        form.press("volgende");
    });
    // Leaving the second form with terug keeps the copy, which already carries the customer's
    // name.
    host.form([](FormModel &form) { form.press("terug"); });
    // Clear lifts the dealer filter first; then row 1 is 2PEE002. The copy 7NEW007 sorts further
    // down and does not shift it.
    list.press("clear");
    list.trigger(1, "copieer");
    const quint32 second = klanten().table()->recordCount();
    EXPECT_EQ(text(second, "merk"), "Opel Astra");
    EXPECT_EQ(text(second, "chassisnr"), "");
    EXPECT_EQ(text(second, "postcode"), "2000");
}

TEST_F(CustomerList, FromTheMenuBarWithoutAWindow)
{
    // Under a test's Ui the list closes at once; the tables are closed but the configuration.
    ctx->workAreas().setSearchPath({dir.path()});
    customers::klantenlijst1(*ctx);
    // No handler was queued for this list, yet its title is still noted in shown.
    EXPECT_EQ(host.shown, QStringList({"Klantenlijst1"}));
    EXPECT_FALSE(ctx->workAreas().area(app::slot::klanten).isOpen());
    EXPECT_TRUE(ctx->workAreas().area(app::slot::fcvar).isOpen());
}

} // namespace
