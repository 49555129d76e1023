/*
 * The tests run the dealer and vehicle windows without a screen: they queue callbacks on host for
 * lists and forms, queue answers on ui for questions, and then call the function under test, which
 * runs the callbacks as it opens its windows. Scripts therefore have to be queued before the call.
 * Results are read back from three places: the returned FormExit, the customer records, and
 * ctx->vars, through which the typed values, the dealer's copied data and the stopfactuur flag
 * travel between windows. The later tests chain the same windows through dealerFlow and check
 * where the chain goes on and where it stops.
 */
#include "customers/dealers.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/recordkinds.h"
#include "customers_fixture.h"

#include <QRegularExpression>

using namespace app;
using namespace customers;

namespace {

// Seventeen characters in upper case, the length the chassis rule accepts without asking. It is
// golf's chassis number in the fixture.
const QString vin = QStringLiteral("WVWZZZ1KZAW000123");

// The digit count is put into the pattern and both ends are anchored, so the length has to match
// exactly: "@@100001" passes for 6 and fails for 8. The tests need this because dealers and
// vehicles get placeholders of different lengths.
bool isPlaceholder(const QString &plate, int digits)
{
    return QRegularExpression(QStringLiteral("^@@\\d{%1}$").arg(digits)).match(plate).hasMatch();
}

// Keeps the row order, so comparing the result with a list checks the order of the rows as well as
// their contents.
QStringList cells(const ListModel &list, int column)
{
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r)
        out << list.cell(r, column);
    return out;
}

// Hidden columns are included, since only the caption is read; a test that cares about visibility
// has to look at the column itself.
QStringList captions(const QList<ListColumn> &columns)
{
    QStringList out;
    for (const ListColumn &c : columns)
        out << c.caption;
    return out;
}

QStringList captions(const QList<FormButton> &buttons)
{
    QStringList out;
    for (const FormButton &b : buttons)
        out << b.caption;
    return out;
}

// Six records, chosen to differ in the points the lookups filter on. The next record added gets
// number 7, and several tests rely on that number, so another record here would shift their
// expectations.
class Dealers : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        CustomersFixture::SetUp();
        // A complete dealer master: the handelaar flag, the mark in both merk and chassisnr, and a
        // six-digit placeholder plate. Astra and golf carry the same customer name and are this
        // dealer's vehicles.
        peeters = add("@@100001",
                      {{"klantnaam", "Garage Peeters"},
                       {"handelaar", true},
                       {"merk", "Handelaar"},
                       {"chassisnr", "Handelaar"}});
        // The name in capitals shows that the search for "garage" ignores case; the ordinary plate
        // shows that a dealer needs no placeholder to be found.
        dubois = add("1DUB001",
                     {{"klantnaam", "GARAGE DUBOIS"},
                      {"handelaar", true},
                      {"merk", "Handelaar"},
                      {"chassisnr", "Handelaar"}});
        // Has "Garage" in the name but no handelaar flag, so it must stay out of every dealer
        // lookup. Its plate also serves as one that is already taken.
        janssens = add("1JAN001", {{"klantnaam", "Garage Janssens"}});
        // Has the flag but no mark in merk or chassisnr, and is still expected in the lookup: the
        // flag alone makes a record a dealer there.
        smet = add("@@100002", {{"klantnaam", "Autohandel Smet"}, {"handelaar", true}});
        // The old street and e-mail differ from the values in setCopy(), so a test can tell
        // whether a copy overwrote them.
        astra = add("1AST001",
                    {{"klantnaam", "Garage Peeters"},
                     {"merk", "Opel Astra"},
                     {"chassisnr", "W0L000051T2123456"},
                     {"straat", "Oude straat 1"},
                     {"email", "oud@peeters.be"}});
        golf = add("@@12345678",
                   {{"klantnaam", "Garage Peeters"}, {"merk", "VW Golf"}, {"chassisnr", vin}});
    }

    // The dealer's data in the copy variables, each different from what the vehicles hold.
    void setCopy()
    {
        app::SharedVars &v = ctx->vars;
        v.xklant = "Garage Peeters";
        v.xstraat = "Nieuwe straat 9";
        v.xpostcode = "2000";
        v.xplaats = "Antwerpen";
        v.xland = "Belgie";
        v.xklantbtw = "BE 0123.456.749";
        v.xtelefoon = "03 111 11 11";
        v.xgsm = "0475 11 11 11";
        v.xfrans = true;
        v.xemail = "info@peeters.be";
    }
    // The copy fields that hold the copy's value in the record.
    QStringList copied(quint32 recno) const
    {
        const app::SharedVars &v = ctx->vars;
        // The order of this table is the order of the names returned, and the tests compare whole
        // lists, so expected lists must follow it.
        const std::pair<const char *, store::Value> copy[] = {
                {"klantnaam", v.xklant},
                {"straat", v.xstraat},
                {"postcode", v.xpostcode},
                {"plaats", v.xplaats},
                {"land", v.xland},
                {"klantbtw", v.xklantbtw},
                {"telefoon", v.xtelefoon},
                {"gsm", v.xgsm},
                {"frans", v.xfrans},
                {"email", v.xemail},
        };
        QStringList out;
        for (const auto &[name, value] : copy) {
            // Compares values and does not track writes. A field that held the same value
            // beforehand counts too, which is why klantnaam turns up for Peeters vehicles that
            // nothing was copied to.
            if (field(recno, name) == value)
                out << name;
        }
        return out;
    }
    // Checks both directions: the host met nothing it had no script for or could not carry out,
    // and no queued script was left over because a window failed to open.
    void expectOnScript() const
    {
        EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
        EXPECT_EQ(host.pending(), 0);
    }

    quint32 peeters = 0, dubois = 0, janssens = 0, smet = 0, astra = 0, golf = 0;
};

// ------------------------------------------------------------------- dealer lookup

TEST_F(Dealers, LookupListsTheDealersWhoseNameContainsTheTypedName)
{
    struct Case
    {
        QString zklant;
        QString znplt;
        QString zchass;
        QStringList names;
    };
    // Blanks after the name are ignored, an empty name lists all three dealers, and Garage
    // Janssens never appears. The names come in the order the records were added, not
    // alphabetically.
    const Case cases[] = {
            {"garage  ", "", "", {"Garage Peeters", "GARAGE DUBOIS"}},
            // The typed plate and VIN are the car's: they narrow nothing.
            {"garage", "1XYZ999", vin, {"Garage Peeters", "GARAGE DUBOIS"}},
            {"", "", "", {"Garage Peeters", "GARAGE DUBOIS", "Autohandel Smet"}},
            {"smet", "", "", {"Autohandel Smet"}},
            {"bakkerij", "", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.zklant));
        ctx->vars.zklant = c.zklant;
        ctx->vars.znplt = c.znplt;
        ctx->vars.zchass = c.zchass;
        QStringList listed;
        // The rows are copied out while the list is open, because the callback runs inside
        // fczoekkh and the list is not available after the call returns.
        host.list([&](ListModel &list) {
            listed = cells(list, 0);
            list.escape();
        });
        EXPECT_EQ(fczoekkh(*ctx), FormExit::Escape);
        EXPECT_EQ(listed, c.names);
        EXPECT_EQ(klanten().count(), 6u); // the filter is gone
    }
    expectOnScript();
}

TEST_F(Dealers, LookupColumnsAndButtons)
{
    host.list([](ListModel &list) {
        EXPECT_EQ(captions(list.columns()),
                  QStringList(
                          {"Handelaar", "Straat", "postcode", "Plaats", "BTW nummer", "Telefoon"}));
        EXPECT_EQ(captions(list.buttons()), QStringList({"Nieuwe handelaar", "Cancel"}));
        list.escape();
    });
    fczoekkh(*ctx);
    // The language is switched between two calls, so the second list has to take its captions from
    // the configuration as it is when the list opens.
    configure([](config::FcVar &fc) { fc.frans = true; });
    host.list([](ListModel &list) {
        EXPECT_EQ(captions(list.columns()),
                  QStringList({"Nom", "Adresse", "Postal", "Place", "N° TVA", "Telephone"}));
        EXPECT_EQ(captions(list.buttons()), QStringList({"Nouvelle commerçant", "Cancel"}));
        list.escape();
    });
    fczoekkh(*ctx);
    expectOnScript();
}

TEST_F(Dealers, PickingADealerLeavesItCurrent)
{
    ctx->vars.zklant = "garage";
    // A click and Enter both choose a row but report different exits, Picked and Enter. Row 1 is
    // dubois and row 0 is peeters, so the second call also shows that the earlier choice does not
    // stick.
    host.list([](ListModel &list) { list.click(1); });
    EXPECT_EQ(fczoekkh(*ctx), FormExit::Picked);
    EXPECT_EQ(klanten().recno(), dubois);
    host.list([](ListModel &list) { list.enter(0); });
    EXPECT_EQ(fczoekkh(*ctx), FormExit::Enter);
    EXPECT_EQ(klanten().recno(), peeters);
    EXPECT_FALSE(ctx->vars.stopfactuur);
    expectOnScript();
}

TEST_F(Dealers, CancelSetsStopfactuurAndKeepsTheRecord)
{
    // Janssens is not a dealer and so is not a row of the list. Finding it current afterwards
    // proves that the lookup puts the earlier record back and does not stay on a listed one.
    klanten().go(janssens);
    host.list([](ListModel &list) { list.press("cancel"); });
    EXPECT_EQ(fczoekkh(*ctx), FormExit::Cancel);
    EXPECT_TRUE(ctx->vars.stopfactuur);
    EXPECT_EQ(klanten().recno(), janssens);
    expectOnScript();
}

TEST_F(Dealers, ANewDealerGetsTheTypedNameAndAPlaceholderPlate)
{
    // The blanks before the name are dropped when it is stored. The typed plate and chassis number
    // belong to the car, so the dealer record must get a placeholder and the mark in their place.
    ctx->vars.zklant = "  Garage Nieuw";
    ctx->vars.znplt = "1xyz987";
    ctx->vars.zchass = vin;
    host.list([](ListModel &list) {
        EXPECT_EQ(list.rowCount(), 0);
        list.press("nieuw");
    });
    EXPECT_EQ(fczoekkh(*ctx), FormExit::New);
    const quint32 dealer = klanten().recno();
    EXPECT_EQ(dealer, 7u);
    EXPECT_TRUE(isPlaceholder(text(dealer, "nummerpl"), 6)) << s(text(dealer, "nummerpl"));
    EXPECT_EQ(text(dealer, "klantnaam"), QStringLiteral("Garage Nieuw"));
    EXPECT_TRUE(field(dealer, "handelaar").toBool());
    EXPECT_EQ(text(dealer, "merk"), dealerMark);
    EXPECT_EQ(text(dealer, "chassisnr"), dealerMark);
    EXPECT_EQ(klanten().count(), 7u);
    expectOnScript();
}

// ---------------------------------------------------------------------- dealer form

TEST_F(Dealers, DealerFormNormalisesTheVatNumberAndTerugStops)
{
    klanten().go(peeters);
    host.form([](FormModel &f) {
        EXPECT_EQ(f.heading(), QStringLiteral("Gegevens Handelaar :"));
        EXPECT_EQ(f.box("postcode")->maxLength, 6);
        EXPECT_EQ(f.box("email")->maxLength, 30);
        EXPECT_EQ(f.box("klantbtw")->label, QStringLiteral("BTW nummer"));
        // Leaving the box rewrites the number: "0123-456-749" becomes "BE 0123.456.749", in the
        // box and in the record.
        EXPECT_TRUE(f.leave("klantbtw", "0123-456-749"));
        EXPECT_EQ(f.text("klantbtw"), QStringLiteral("BE 0123.456.749"));
        EXPECT_TRUE(f.leave("straat", "Kerkstraat 12"));
        f.press("terug");
    });
    // Terug sets stopfactuur to end the flow, but it undoes nothing: each box was stored when it
    // was left, so the VAT number and the street below are still in the record.
    EXPECT_EQ(handedit(*ctx), FormExit::Terug);
    EXPECT_TRUE(ctx->vars.stopfactuur);
    EXPECT_EQ(text(peeters, "klantbtw"), QStringLiteral("BE 0123.456.749"));
    EXPECT_EQ(text(peeters, "straat"), QStringLiteral("Kerkstraat 12"));
    configure([](config::FcVar &fc) { fc.frans = true; });
    host.form([](FormModel &f) {
        EXPECT_EQ(f.heading(), QStringLiteral("Nouvelle Commerçant"));
        EXPECT_EQ(f.box("straat")->label, QStringLiteral("Addresse"));
        f.ctrlW();
    });
    EXPECT_EQ(handedit(*ctx), FormExit::CtrlW);
    expectOnScript();
}

// --------------------------------------------------------------------- vehicle lists

TEST_F(Dealers, VehicleLookupListsTheDealersVehiclesOnly)
{
    klanten().go(peeters);
    // Two near misses. The first name merely begins with the dealer's name, so the match has to be
    // on the whole name; the second has the dealer mark as chassis number, in capitals, and must
    // be left out whatever its case.
    add("1OTH001", {{"klantnaam", "Garage Peeters Bis"}, {"merk", "Fiat"}});
    add("1OTH002", {{"klantnaam", "Garage Peeters"}, {"chassisnr", "HANDELAAR"}});
    // The dealer is made current again after the adds, because the lookup starts from the current
    // record; nothing here fills the copy variables.
    klanten().go(peeters);
    host.list([](ListModel &list) {
        EXPECT_EQ(cells(list, 1), QStringList({"Opel Astra", "VW Golf"}));
        EXPECT_EQ(captions(list.columns()),
                  QStringList({"NrPlaat", "Automerk", "Chassisnr", "Ingebruik", "Naam Klant"}));
        // Hidden columns keep their place in the list, so Ingebruik is still index 3.
        EXPECT_TRUE(list.columns()[3].hidden);
        EXPECT_EQ(captions(list.buttons()), QStringList({"Nieuwe wagen", "Cancel"}));
        list.escape();
    });
    EXPECT_EQ(fczoekkw(*ctx), FormExit::Escape);
    EXPECT_EQ(klanten().recno(), peeters);
    EXPECT_EQ(klanten().count(), 8u);
    expectOnScript();
}

TEST_F(Dealers, VehicleLookupWritesNineOrTenCopyFieldsOrNone)
{
    struct Case
    {
        const char *action;
        QStringList fields;
    };
    // The three ways out of the list copy different amounts: a click writes nine fields without
    // the e-mail, Enter writes none, and a new vehicle gets all ten.
    const Case cases[] = {
            {"click",
             {"klantnaam",
              "straat",
              "postcode",
              "plaats",
              "land",
              "klantbtw",
              "telefoon",
              "gsm",
              "frans"}},
            {"enter", {"klantnaam"}}, // the name it had already
            {"nieuw",
             {"klantnaam",
              "straat",
              "postcode",
              "plaats",
              "land",
              "klantbtw",
              "telefoon",
              "gsm",
              "frans",
              "email"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        // Astra is reset on each pass, since the click case has filled its fields and the enter
        // case would otherwise find them still equal to the copy. The e-mail is not reset: it must
        // survive all three cases, as checked after the loop.
        klanten().go(astra);
        for (const char *name : {"postcode", "plaats", "land", "klantbtw", "telefoon", "gsm"})
            ASSERT_TRUE(klanten().replace(QString::fromLatin1(name), QString()).ok());
        ASSERT_TRUE(klanten().replace(u"straat", "Oude straat 1").ok());
        ASSERT_TRUE(klanten().replace(u"frans", false).ok());
        // The resets needed astra as the current record; the lookup needs the dealer.
        klanten().go(peeters);
        setCopy();
        const QString action = QString::fromLatin1(c.action);
        host.list([&](ListModel &list) {
            if (action == u"click")
                list.click(0);
            else if (action == u"enter")
                list.enter(0);
            else
                list.press(action);
        });
        fczoekkw(*ctx);
        const quint32 vehicle = klanten().recno();
        // Row 0 is astra. The nieuw case is the only one that adds a record, so it gets number 7.
        EXPECT_EQ(vehicle, action == u"nieuw" ? 7u : astra);
        EXPECT_EQ(copied(vehicle), c.fields);
    }
    EXPECT_EQ(text(astra, "email"), QStringLiteral("oud@peeters.be"));
    expectOnScript();
}

TEST_F(Dealers, ANewVehicleTakesTheTypedPlateAndVinOrAnEightDigitPlaceholder)
{
    struct Case
    {
        QString plate;
        QString vin;
        QString storedPlate; // empty: a placeholder of eight digits
    };
    // A typed plate is trimmed and put in capitals before use. "1jan001" therefore collides with
    // 1JAN001 of janssens, and the new vehicle gets a placeholder instead of a duplicate plate.
    const Case cases[] = {
            {" 1xyz987 ", "wvwzzz1kzaw000999", "1XYZ987"},
            {"", "", ""},
            {"1jan001", "", ""}, // another customer holds it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.plate));
        klanten().go(peeters);
        setCopy();
        host.list([](ListModel &list) { list.press("nieuw"); });
        EXPECT_EQ(fczoekkw(*ctx, {c.plate, c.vin}), FormExit::New);
        const quint32 vehicle = klanten().recno();
        if (c.storedPlate.isEmpty()) {
            EXPECT_TRUE(isPlaceholder(text(vehicle, "nummerpl"), 8))
                    << s(text(vehicle, "nummerpl"));
        } else {
            EXPECT_EQ(text(vehicle, "nummerpl"), c.storedPlate);
        }
        EXPECT_EQ(text(vehicle, "chassisnr"), c.vin.toUpper());
        EXPECT_FALSE(field(vehicle, "handelaar").toBool());
        // The new record carries the dealer's name without the handelaar flag, and that has to be
        // enough for recordKind to see a dealer's vehicle, whether or not a chassis number was
        // typed.
        EXPECT_EQ(recordKind(klanten()), RecordKind::DealerVehicle);
    }
    expectOnScript();
}

TEST_F(Dealers, DeletingAVehicleAsksFirst)
{
    // Gives the dealer a third vehicle, so that one row can be deleted with another after it and
    // one without.
    add("1PEE003", {{"klantnaam", "Garage Peeters"}, {"merk", "Fiat Punto"}});
    klanten().go(peeters);
    host.list([&](ListModel &list) {
        ASSERT_EQ(list.rowCount(), 3);
        // Row -1 stands for no row, and then there is nothing to offer.
        EXPECT_TRUE(list.menu(-1).isEmpty());
        ASSERT_EQ(list.menu(0).size(), 1);
        EXPECT_EQ(list.menu(0)[0].caption, QStringLiteral("Verwijder auto van handelaar"));
        // The answer is queued before the trigger because the question is asked, and answered,
        // while the trigger runs.
        ui.answer(app::Answer::No);
        list.trigger(0, list.menu(0)[0].name);
        EXPECT_EQ(list.rowCount(), 3);
        ui.answer(app::Answer::Yes);
        // Removes golf from row 1. Fiat Punto moves up into that row, so the same row number then
        // deletes a different vehicle.
        list.trigger(1, list.menu(1)[0].name);
        EXPECT_EQ(cells(list, 1), QStringList({"Opel Astra", "Fiat Punto"}));
        EXPECT_EQ(list.currentRow(), 1); // the next one
        ui.answer(app::Answer::Yes);
        list.trigger(1, list.menu(1)[0].name);
        EXPECT_EQ(list.currentRow(), 0); // none follows: the last one
        EXPECT_EQ(klanten().recno(), astra);
        list.enter(list.currentRow());
    });
    fczoekkw(*ctx);
    EXPECT_EQ(ui.messages(),
              QStringList({"Verwijderen van Opel Astra?",
                           "Verwijderen van VW Golf?",
                           "Verwijderen van Fiat Punto?"}));
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message)[0].buttons, app::Buttons::YesNo);
    // Deletion marks the record in the table, so it can still be asked about by its number after
    // it has left the list.
    EXPECT_TRUE(klanten().table()->isDeleted(golf));
    EXPECT_FALSE(klanten().table()->isDeleted(astra));
    expectOnScript();
}

TEST_F(Dealers, ManagementListWritesEightFieldsAndOpensTheVehicleForm)
{
    klanten().go(peeters);
    setCopy();
    // The filter is set before the call, and the list shows what it lets through: astra in row 0
    // and golf in row 1.
    klanten().setFilter(dealerVehicles("Garage Peeters"));
    quint32 made = 0;
    host.list([&](ListModel &list) {
        EXPECT_EQ(list.title(), QStringLiteral("wagenzoek2"));
        list.enter(0); // picks nothing
        EXPECT_FALSE(list.isClosed());
        // Unlike the lookup, this list stays open after a click and after nieuw. Each opens the
        // vehicle form on top of it, and cancel is what closes the list.
        list.click(1);
        EXPECT_FALSE(list.isClosed());
        list.press("nieuw");
        EXPECT_FALSE(list.isClosed());
        EXPECT_EQ(list.rowCount(), 3);
        made = klanten().recno();
        list.press("cancel");
    });
    // The two form scripts are used from inside the list callback: the first by the click on golf,
    // the second by nieuw. Their order must follow the order of those actions.
    host.form([](FormModel &f) {
        EXPECT_EQ(f.title(), QStringLiteral("autoedit"));
        f.leave("merk", "VW Golf GTI");
        f.press("ok");
    });
    host.form([](FormModel &f) {
        f.leave("merk", "Renault Clio");
        // Escape does not take the new vehicle back, and the merk left just before is stored, as
        // the checks on the made record show.
        f.escape();
    });
    EXPECT_EQ(wagenzoek2(*ctx), FormExit::Cancel);
    EXPECT_TRUE(ctx->vars.stopfactuur);
    // Land and e-mail are missing here, whereas a click in the other vehicle lookup does write
    // land.
    const QStringList eight = {
            "klantnaam", "straat", "postcode", "plaats", "klantbtw", "telefoon", "gsm", "frans"};
    EXPECT_EQ(copied(golf), eight);
    EXPECT_EQ(text(golf, "merk"), QStringLiteral("VW Golf GTI"));
    // Enter on row 0 copied nothing: the name matches because astra already had it.
    EXPECT_EQ(copied(astra), QStringList{"klantnaam"});
    ASSERT_EQ(made, 7u);
    // Six digits here, against eight for a new vehicle from fczoekkw.
    EXPECT_TRUE(isPlaceholder(text(made, "nummerpl"), 6)) << s(text(made, "nummerpl"));
    EXPECT_EQ(copied(made), eight);
    EXPECT_EQ(text(made, "merk"), QStringLiteral("Renault Clio"));
    EXPECT_EQ(host.shown, QStringList({"wagenzoek2", "autoedit", "autoedit"}));
    expectOnScript();
}

// ----------------------------------------------------------------------- vehicle form

class AutoEdit : public Dealers
{};

TEST_F(AutoEdit, ChassisRules)
{
    struct Case
    {
        const char *typed;
        // Empty means that no question may come. An answer is queued only when one is expected,
        // and the message count confirms it.
        std::optional<app::Answer> answer; // to the length question, when it comes
        bool accepted;
        const char *stored;
    };
    // A leading percent sign is dropped and the rest keeps its case; other input is trimmed and
    // put in capitals. An empty number is accepted without a question. Fifteen characters raise
    // the question: No refuses the entry and keeps the old number, Yes stores it short. With
    // eighteen characters Yes stores the first seventeen, so "wvwzzz1kzaw0001234" loses its final
    // 4.
    const Case cases[] = {
            {"%wvwzzz1kzaw000777", {}, true, "wvwzzz1kzaw000777"}, // scanned: as it came
            {"wvwzzz1kzaw000555", {}, true, "WVWZZZ1KZAW000555"},
            {"  wvwzzz1kzaw000555 ", {}, true, "WVWZZZ1KZAW000555"},
            {"", {}, true, ""},
            {"wvwzzz1kzaw0001", app::Answer::No, false, "WVWZZZ1KZAW000123"},
            {"wvwzzz1kzaw0001", app::Answer::Yes, true, "WVWZZZ1KZAW0001"},
            {"wvwzzz1kzaw0001234", app::Answer::Yes, true, "WVWZZZ1KZAW000123"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        klanten().go(golf);
        // The previous case may have stored another number, and the refused case expects to find
        // this one.
        ASSERT_TRUE(klanten().replace(u"chassisnr", vin).ok());
        // Messages pile up over the cases, so each case compares with the count taken at its
        // start.
        const qsizetype asked = ui.messages().size();
        if (c.answer)
            ui.answer(*c.answer);
        AutoEditForm form(*ctx);
        EXPECT_EQ(form.leave("chassisnr", QString::fromLatin1(c.typed)), c.accepted);
        EXPECT_EQ(text(golf, "chassisnr"), QString::fromLatin1(c.stored));
        ASSERT_EQ(ui.messages().size(), asked + (c.answer ? 1 : 0));
        if (c.answer) {
            EXPECT_EQ(ui.messages().last(), chassisLengthQuestion);
        }
        if (c.accepted) {
            EXPECT_EQ(form.text("chassisnr"), QString::fromLatin1(c.stored));
        }
    }
    EXPECT_TRUE(ui.problems().isEmpty());
    configure([](config::FcVar &fc) { fc.frans = true; });
    ui.answer(app::Answer::No);
    AutoEditForm french(*ctx);
    EXPECT_FALSE(french.leave("chassisnr", "abc"));
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("le n°chassis n'est pas 17 charactères, continuer?"));
    EXPECT_EQ(french.box("chassisnr")->scan, ScanRule::KeepPrefix);
}

TEST_F(AutoEdit, ThePlateCanBeTypedOnlyOverAPlaceholderAndMustBeUnique)
{
    add("1ABC123", {{"klantnaam", "Iemand Anders"}});
    klanten().go(astra);
    // Astra has a real plate, and that locks the box.
    EXPECT_FALSE(AutoEditForm(*ctx).box("nummerpl")->enabled);

    // Opened from the management list: the filter shows the dealer's vehicles only.
    klanten().setFilter(dealerVehicles("Garage Peeters"));
    klanten().go(golf);
    AutoEditForm form(*ctx);
    EXPECT_TRUE(form.box("nummerpl")->enabled);
    // Both plates belong to records outside the filter, so the uniqueness check has to search all
    // customers and not just the visible ones. It also has to ignore the case of the typed plate.
    EXPECT_FALSE(form.leave("nummerpl", "1abc123"));
    EXPECT_FALSE(form.leave("nummerpl", "1jan001"));
    // An empty plate is refused with the same message as a duplicate, which makes three messages
    // in all.
    EXPECT_FALSE(form.leave("nummerpl", ""));
    EXPECT_EQ(text(golf, "nummerpl"), QStringLiteral("@@12345678"));
    EXPECT_EQ(ui.messages(), QStringList(3, plateExistsMessage));
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message)[0].icon, app::Icon::Stop);
    // "1ABC12" is the beginning of the existing 1ABC123. It must be accepted, so the search has to
    // compare the whole plate and not a prefix.
    EXPECT_TRUE(form.leave("nummerpl", "1abc12"));
    EXPECT_EQ(text(golf, "nummerpl"), QStringLiteral("1ABC12"));
    // Looking for duplicates must not leave another record current, or the next box would be
    // stored in the wrong customer.
    EXPECT_EQ(klanten().recno(), golf);
}

TEST_F(AutoEdit, OkStoresBuildYearAndFuelCancelStopsTheFlow)
{
    klanten().go(golf);
    ASSERT_TRUE(klanten().replace(u"brandstof", "B").ok());
    ASSERT_TRUE(klanten().replace(u"bouwjaar", "2001").ok());
    // Stored in lower case so that closing with OK has something to convert; the chassis box
    // itself is never left in this test.
    ASSERT_TRUE(klanten().replace(u"chassisnr", "wvwzzz1kzaw000123").ok());
    {
        AutoEditForm form(*ctx);
        // The fuel is stored as a letter and shown as a position in the options: B is 1, and
        // further on 0 gives D and 5 gives C.
        EXPECT_EQ(form.choice("brandstof"), 1);
        EXPECT_EQ(form.box("brandstof")->options,
                  QStringList({"Diesel", "Benzine", "Hybride", "LPG", "Elektr.", "CNG Aardgas"}));
        form.leaveDate("ingebruik", QDate(2019, 3, 1));
        form.choose("brandstof", 0);
        form.leave("kleur", "Zwart");
        form.press("cancel");
        EXPECT_EQ(form.exit(), FormExit::Cancel);
    }
    EXPECT_TRUE(ctx->vars.stopfactuur);
    // The fuel choice and the build year are written only when the form closes with OK or Ctrl+W,
    // so cancel leaves B and 2001 in place.
    EXPECT_EQ(text(golf, "brandstof"), QStringLiteral("B"));
    EXPECT_EQ(text(golf, "bouwjaar"), QStringLiteral("2001"));
    EXPECT_EQ(text(golf, "kleur"), QStringLiteral("Zwart")); // typed, so stored
    // The form does not clear the flag itself, so it is reset here to show that OK leaves it
    // alone.
    ctx->vars.stopfactuur = false;
    {
        AutoEditForm form(*ctx);
        form.choose("brandstof", 5);
        form.press("ok");
    }
    EXPECT_FALSE(ctx->vars.stopfactuur);
    EXPECT_EQ(text(golf, "brandstof"), QStringLiteral("C"));
    // This form was given no date. The year comes from 1 March 2019, which the cancelled form had
    // already stored in ingebruik when that box was left.
    EXPECT_EQ(text(golf, "bouwjaar"), QStringLiteral("2019"));
    EXPECT_EQ(text(golf, "chassisnr"), QStringLiteral("WVWZZZ1KZAW000123"));
    {
        AutoEditForm form(*ctx);
        form.leaveDate("ingebruik", QDate());
        // No choice keeps the stored fuel C, whereas an empty date does clear the build year.
        form.choose("brandstof", -1);
        form.ctrlW();
        EXPECT_EQ(form.exit(), FormExit::CtrlW);
    }
    EXPECT_EQ(text(golf, "brandstof"), QStringLiteral("C"));
    EXPECT_EQ(text(golf, "bouwjaar"), QString());
    configure([](config::FcVar &fc) { fc.frans = true; });
    // Essence stands at the same position as Benzine, so a position means the same fuel in both
    // languages. With value() a list that is too short gives an empty string and a failed check,
    // not an invalid access.
    EXPECT_EQ(AutoEditForm(*ctx).box("brandstof")->options.value(1), QStringLiteral("Essence"));
    EXPECT_EQ(AutoEditForm(*ctx).box("nummerpl")->label, QStringLiteral("Nr de plaque"));
}

// ------------------------------------------------------------------------- the flow

TEST_F(Dealers, FlowFromANewMasterToItsVehicle)
{
    ctx->vars.zklant = "Garage Nieuw";
    ctx->vars.znplt = "1xyz987";
    ctx->vars.zchass = "wvwzzz1kzaw000999";
    // The windows are scripted in the order the flow opens them: dealer lookup, dealer form,
    // vehicle list, vehicle form.
    host.list([](ListModel &list) { list.press("nieuw"); });
    host.form([](FormModel &f) {
        EXPECT_EQ(f.title(), QStringLiteral("handedit"));
        f.leave("straat", "Kerkstraat 1");
        f.leave("postcode", "9000");
        f.leave("plaats", "Gent");
        // Typed without separators this time; the vehicle must end up with the formatted number.
        f.leave("klantbtw", "0123456749");
        f.leave("email", "info@nieuw.be");
        f.setChecked("frans", true);
        f.press("ok");
    });
    host.list([](ListModel &list) {
        EXPECT_EQ(list.title(), QStringLiteral("wagenzoek"));
        EXPECT_EQ(list.rowCount(), 0);
        list.enter(0); // nothing to pick
        EXPECT_FALSE(list.isClosed());
        list.press("nieuw");
    });
    host.form([](FormModel &f) {
        EXPECT_EQ(f.title(), QStringLiteral("autoedit"));
        EXPECT_FALSE(f.box("nummerpl")->enabled); // the real plate typed in the start dialog
        f.leave("merk", "Skoda Octavia");
        f.leaveDate("ingebruik", QDate(2020, 6, 15));
        f.choose("brandstof", 0);
        f.press("ok");
    });
    ASSERT_TRUE(dealerFlow(*ctx, DealerStart::Lookup));
    expectOnScript();

    // The dealer is created first and the vehicle second, after the six records of the fixture.
    const quint32 dealer = 7, vehicle = 8;
    EXPECT_EQ(klanten().recno(), vehicle);
    EXPECT_EQ(klanten().count(), 8u);
    EXPECT_TRUE(isPlaceholder(text(dealer, "nummerpl"), 6));
    EXPECT_EQ(text(dealer, "merk"), dealerMark);
    EXPECT_EQ(text(dealer, "chassisnr"), dealerMark);
    EXPECT_EQ(text(vehicle, "nummerpl"), QStringLiteral("1XYZ987"));
    EXPECT_EQ(text(vehicle, "chassisnr"), QStringLiteral("WVWZZZ1KZAW000999"));
    EXPECT_EQ(text(vehicle, "klantnaam"), QStringLiteral("Garage Nieuw"));
    // Nobody typed an address for the vehicle. Street, VAT number, e-mail and language come from
    // the dealer form, so the flow has to take its copy after that form closes and before the
    // vehicle is made.
    EXPECT_EQ(text(vehicle, "straat"), QStringLiteral("Kerkstraat 1"));
    EXPECT_EQ(text(vehicle, "klantbtw"), QStringLiteral("BE 0123.456.749"));
    EXPECT_EQ(text(vehicle, "email"), QStringLiteral("info@nieuw.be"));
    EXPECT_TRUE(field(vehicle, "frans").toBool());
    EXPECT_EQ(text(vehicle, "merk"), QStringLiteral("Skoda Octavia"));
    EXPECT_EQ(text(vehicle, "brandstof"), QStringLiteral("D"));
    EXPECT_EQ(text(vehicle, "bouwjaar"), QStringLiteral("2020"));
    EXPECT_FALSE(field(vehicle, "handelaar").toBool());
    EXPECT_EQ(recordKind(klanten()), RecordKind::DealerVehicle);
}

TEST_F(Dealers, FlowFromAMasterTheLookupReturned)
{
    // With DealerStart::Master the flow takes the current record as the dealer and skips the
    // lookup, so the first window shown is handedit.
    klanten().go(peeters);
    host.form([](FormModel &f) { f.press("ok"); });
    host.list([](ListModel &list) { list.click(1); });
    host.form([](FormModel &f) { f.press("ok"); });
    ASSERT_TRUE(dealerFlow(*ctx, DealerStart::Master));
    EXPECT_EQ(klanten().recno(), golf);
    EXPECT_EQ(host.shown, QStringList({"handedit", "wagenzoek", "autoedit"}));
    // The test never sets xklant; the flow fills it from the dealer record.
    EXPECT_EQ(ctx->vars.xklant, QStringLiteral("Garage Peeters"));
    expectOnScript();
}

TEST_F(Dealers, FlowStopsAtEscapeOrStopfactuur)
{
    struct Case
    {
        const char *what;
        // Takes the host as a parameter because each case is scripted on a fresh one, created in
        // the loop.
        std::function<void(customerstest::ScriptedHost &)> script;
        QStringList shown;
    };
    using Host = customerstest::ScriptedHost;
    // Each case goes one step further before it stops, and the last name in shown is the window
    // that ended the flow. The final two show that escape stops the flow at the vehicle form just
    // as cancel does.
    const Case cases[] = {
            {"lookup escaped",
             [](Host &h) { h.list([](ListModel &l) { l.escape(); }); },
             {"handelzoek"}},
            {"lookup cancelled",
             [](Host &h) { h.list([](ListModel &l) { l.press("cancel"); }); },
             {"handelzoek"}},
            {"dealer form terug",
             [](Host &h) {
                 h.list([](ListModel &l) { l.click(0); });
                 h.form([](FormModel &f) { f.press("terug"); });
             },
             {"handelzoek", "handedit"}},
            {"vehicle list cancelled",
             [](Host &h) {
                 h.list([](ListModel &l) { l.click(0); });
                 h.form([](FormModel &f) { f.press("ok"); });
                 h.list([](ListModel &l) { l.press("cancel"); });
             },
             {"handelzoek", "handedit", "wagenzoek"}},
            {"vehicle form cancelled",
             [](Host &h) {
                 h.list([](ListModel &l) { l.click(0); });
                 h.form([](FormModel &f) { f.press("ok"); });
                 h.list([](ListModel &l) { l.click(0); });
                 h.form([](FormModel &f) { f.press("cancel"); });
             },
             {"handelzoek", "handedit", "wagenzoek", "autoedit"}},
            {"vehicle form escaped",
             [](Host &h) {
                 h.list([](ListModel &l) { l.click(0); });
                 h.form([](FormModel &f) { f.press("ok"); });
                 h.list([](ListModel &l) { l.click(0); });
                 h.form([](FormModel &f) { f.escape(); });
             },
             {"handelzoek", "handedit", "wagenzoek", "autoedit"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Host h;
        // Cancel and terug set the flag, and it would carry over into the next case.
        ctx->vars.stopfactuur = false;
        // Matches one dealer, so row 0 of the lookup is always peeters.
        ctx->vars.zklant = "peeters";
        c.script(h);
        ui.setFormScript(&h);
        EXPECT_FALSE(dealerFlow(*ctx, DealerStart::Lookup));
        // The fixture's host is put back before h goes out of scope, so that ui does not keep a
        // pointer to a destroyed object.
        ui.setFormScript(&host);
        EXPECT_EQ(h.shown, c.shown);
        EXPECT_TRUE(h.problems.isEmpty()) << s(h.problems.join(u", "));
        // Wherever the flow stops, it must not have added a record.
        EXPECT_EQ(klanten().count(), 6u);
    }
}

} // namespace
