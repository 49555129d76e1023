/*
 * Runs the customer lookup through its two entry functions, fczoekk and fczoekka, against a small
 * customer table and a scripted user interface. A test puts the search terms in ctx->vars, queues
 * callbacks that act on the list or form when it opens, and then calls the lookup with request(),
 * which reads those variables. The callbacks run inside that call, so they must be queued first,
 * and request() must come after the variables are set. Afterwards the tests compare the exit
 * value, the flags stopfactuur and nieuweklant, the current record and the state of the work area.
 */
#include "customers/dealers.h"
#include "customers/eid.h"
#include "customers/lookup.h"
#include "customers/lookuplists.h"
#include "customers/platecheck.h"
#include "customers_fixture.h"

#include <QRegularExpression>

using namespace app;
using namespace customers;

namespace {

// Exactly 17 characters long. Tests put blanks before it or extra characters after it and still
// expect this value, which shows that the lookup trims and cuts what was typed.
const QString vin = QStringLiteral("WVWZZZ1KZAW000123");

// Accepts "@@" followed by exactly six digits, so "@@123456" passes while a plate with eight
// digits after the "@@" does not.
bool isPlaceholder(const QString &plate)
{
    return QRegularExpression(QStringLiteral("^@@\\d{6}$")).match(plate).hasMatch();
}

// Hidden columns are included, so positions in this list are the column numbers that cell() takes.
QStringList captions(const QList<ListColumn> &columns)
{
    QStringList out;
    for (const ListColumn &c : columns)
        out << c.caption;
    return out;
}

// Invisible buttons are left out, unlike hidden columns above. The copy form and the card reader
// setting are tested through this: a button that may not be used yet is absent from the result.
QStringList captions(const QList<FormButton> &buttons)
{
    QStringList out;
    for (const FormButton &b : buttons) {
        if (b.visible)
            out << b.caption;
    }
    return out;
}

QStringList captions(const QList<ListAction> &actions)
{
    QStringList out;
    for (const ListAction &a : actions)
        out << a.caption;
    return out;
}

// The names of the rows, whichever list it is.
QStringList names(const ListModel &list)
{
    // The column is found by its Dutch caption because its position differs: 1 in the vehicle
    // layout, 0 in the customer layout. With French headers indexOf would give -1, so this helper
    // only suits lists with Dutch headers.
    const int column = int(captions(list.columns()).indexOf(QStringLiteral("Naam Klant")));
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r)
        out << list.cell(r, column);
    return out;
}

// A card dump as `eidenv -p` prints it, the surname and first names given.
QString cardDump(const QString &surname, const QString &firstNames)
{
    // Only the names vary. The municipality "Leuven" and the street "Naamsestraat 102" are read
    // back by the tests from the customer made from the card, so changing them here means changing
    // those expectations.
    const QList<std::pair<const char *, QString>> lines = {
            {"BELPIC_CARDNUMBER", "592123456789"},
            {"BELPIC_CHIPNUMBER", "534C494E336600296CFF2623660B0826"},
            {"BELPIC_VALIDFROM", "12.03.2021"},
            {"BELPIC_VALIDTILL", "12.03.2031"},
            {"BELPIC_DELIVERINGMUNICIPALITY", "Leuven"},
            {"BELPIC_NATIONALNUMBER", "85071512345"},
            {"BELPIC_NAME", surname},
            {"BELPIC_FIRSTNAMES", firstNames},
            {"BELPIC_INITIAL", "M"},
            {"BELPIC_NATIONALITY", "Belg"},
            {"BELPIC_BIRTHLOCATION", "Leuven"},
            {"BELPIC_BIRTHDATE", "15 JUL 1985"},
            {"BELPIC_SEX", "F"},
            {"BELPIC_NOBLECONDITION", ""},
            {"BELPIC_DOCUMENTTYPE", "1"},
            {"BELPIC_SPECIALSTATUS", "0"},
            {"BELPIC_STREETANDNUMBER", "Naamsestraat 102"},
            {"BELPIC_ZIPCODE", "3000"},
            {"BELPIC_MUNICIPALITY", "Leuven"},
    };
    QString dump;
    // A pair becomes one line, for example "BELPIC_NAME: Peeters". An empty value still gives its
    // line, with nothing after the colon and blank.
    for (const auto &[key, value] : lines)
        dump += QString::fromLatin1(key) + QStringLiteral(": ") + value + u'\n';
    return dump;
}

// Chooses the entry function in run(): Vehicle calls fczoekk, where the second search term is
// looked for in the plate, and Phone calls fczoekka, where the same term is looked for in the
// telephone and GSM numbers.
enum class Entry { Vehicle, Phone };

// Holds five live customers and one deleted one. Two live records share the name "Peeters Jan", so
// that tests can tell a list of records from a list of names, and the deleted record shares a GSM
// number with a live one.
class Lookup : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        // The base class has to be set up first, because add() and klanten() below work on what it
        // prepares.
        CustomersFixture::SetUp();
        peeters = add("1ABC123",
                      {{"klantnaam", "Peeters Jan"},
                       {"telefoon", "016 22 33 44"},
                       {"gsm", "0475 12 34 56"},
                       {"chassisnr", vin},
                       {"straat", "Kerkstraat 1"},
                       {"land", "Belgie"}});
        // The GSM number is the same as that of the deleted customer below. A phone search for
        // "0486 99" must therefore give this record alone.
        desmet = add("2DEF456", {{"klantnaam", "Anna De Smet"}, {"gsm", "0486 99 88 77"}});
        janssens = add("1XYZ789", {{"klantnaam", "Janssens Marc"}, {"telefoon", "03 555 66 77"}});
        dumont = add("@@123456", {{"klantnaam", "Bakkerij Dumont"}});
        gone = add("9DEL999", {{"klantnaam", "Jan Verwijderd"}, {"gsm", "0486 99 88 77"}});
        // Deletes the current record, so it has to follow the add() of the customer meant to go.
        // After this the table holds five live records and one deleted.
        EXPECT_TRUE(klanten().deleteRecord().ok());
        // Same name as the first customer but another plate and a higher record number. In name
        // order it comes after the first one, which the delete and copy tests depend on.
        second = add("3PEE001", {{"klantnaam", "Peeters Jan"}, {"merk", "Opel"}});
        klanten().goTop();
    }

    // Sets all the search terms and clears the flags, so nothing from an earlier case in the same
    // test leaks into the next. A term that is not given becomes empty and then does not narrow
    // the list.
    void search(const QString &name, const QString &plate = {}, const QString &chassis = {})
    {
        ctx->vars.zklant = name;
        ctx->vars.znplt = plate;
        ctx->vars.zchass = chassis;
        ctx->vars.zklanteid = false;
        ctx->vars.stopfactuur = false;
        ctx->vars.nieuweklant = false;
    }
    // The lookup's request, from the start-dialog variables as search() set them.
    customers::LookupRequest request() const
    {
        return customers::lookupRequestFromStartDialog(ctx->vars);
    }
    // Calls search() first because that switches zklanteid off; the other way round the card
    // search would become an ordinary one.
    void searchCard(const QString &cardName)
    {
        search(cardName);
        ctx->vars.zklanteid = true;
    }

    // The request is built at the moment of the call, so variables a test changes after search()
    // still count.
    FormExit run(Entry entry)
    {
        return entry == Entry::Vehicle ? fczoekk(*ctx, card, request()).exit
                                       : fczoekka(*ctx, card, request()).exit;
    }

    // What every outcome leaves: slot 2 selected, no filter, name order, a placeholder drawn.
    void expectLeftClean(quint32 visible)
    {
        EXPECT_EQ(ctx->workAreas().selected(), app::slot::klanten);
        // count() follows the filter in force, so a search filter left behind would show as too
        // small a number. It also follows the hide-deleted setting, which is why the caller passes
        // 5 or 6 for the same table.
        EXPECT_EQ(klanten().count(), visible);
        // Compared in lower case, so that only the choice of order matters and not how its name is
        // spelled.
        EXPECT_EQ(klanten().order().toLower(), "klantnaam");
        EXPECT_TRUE(isPlaceholder(ctx->vars.nnplt)) << s(ctx->vars.nnplt);
    }
    // Fails when the script and the run do not match: a queued list or form that never opened
    // leaves pending() above zero, and the user interface reports its own problems. Tests call it
    // last, when the whole script should be used up.
    void expectOnScript() const
    {
        EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
        EXPECT_EQ(host.pending(), 0);
        EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u", "));
    }

    // Stands in for the card reader. A test sets m_dump to the text the card should give, or to
    // nullopt for a card that cannot be read, and reads() tells whether the lookup used the
    // reader.
    FakeIdCardReader card;
    // Record numbers as add() returned them. They remain usable after a deletion, since a deleted
    // record is only marked and keeps its place.
    quint32 peeters = 0, desmet = 0, janssens = 0, dumont = 0, gone = 0, second = 0;
};

// ------------------------------------------------------------------------- matching

TEST(MatchesSearch, OuterBlanksGoInnerBlanksStayAnyCase)
{
    struct Case
    {
        const char *field;
        const char *search;
        bool match;
    };
    // A blank search matches even an empty field. "  JAN " is trimmed and found inside "Peeters
    // Jan", and "ters j" is found across the blank, but "tersj" is not, because the blank in the
    // field counts as a character. "jan p" fails because the words are not taken apart.
    const Case cases[] = {
            {"Peeters Jan", "", true},
            {"Peeters Jan", "    ", true},
            {"", "  ", true},
            {"Peeters Jan", "  JAN ", true},
            {"Peeters Jan", "peet", true},
            {"Peeters Jan", "ters j", true},
            {"Peeters Jan", "tersj", false},
            {"Peeters Jan", "jan p", false},
            {"", "x", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(matchesSearch(c.field, c.search), c.match) << c.field << " / " << c.search;
}

TEST_F(Lookup, ListsTheMatchingCustomersInNameOrder)
{
    struct Case
    {
        const char *label;
        Entry entry;
        QString name, plate, chassis;
        QStringList listed;
        // Switches the hide-deleted setting off before the run. The expected names stay the same,
        // so the lookup must leave deleted customers out by itself.
        bool showDeleted = false;
    };
    // The live customers in name order. "Peeters Jan" is here twice, once per record, and the
    // deleted "Jan Verwijderd" must not appear.
    const QStringList everyone = {
            "Anna De Smet", "Bakkerij Dumont", "Janssens Marc", "Peeters Jan", "Peeters Jan"};
    // The terms work together: "peeters" with plate "1a" leaves 1ABC123 and drops 3PEE001, which
    // has the name but not the plate. A VIN of 20 characters still finds its record because what
    // follows the first 17 is ignored. "0486" finds nothing as a plate but finds Anna De Smet by
    // phone.
    const Case cases[] = {
            {"all blank", Entry::Vehicle, "", "", "", everyone},
            {"all blank, deleted shown in the run", Entry::Vehicle, " ", " ", " ", everyone, true},
            {"all blank, by phone", Entry::Phone, "", "", "", everyone},
            {"fragment in any case",
             Entry::Vehicle,
             "  jAN ",
             "",
             "",
             {"Janssens Marc", "Peeters Jan", "Peeters Jan"}},
            {"fragment at the end", Entry::Vehicle, "SMET", "", "", {"Anna De Smet"}},
            {"inner blank stays", Entry::Vehicle, "de s", "", "", {"Anna De Smet"}},
            {"inner blank must occur", Entry::Vehicle, "des", "", "", {}},
            {"plate with leading blanks", Entry::Vehicle, "", "   1abc", "", {"Peeters Jan"}},
            {"plate and name together", Entry::Vehicle, "peeters", "1a", "", {"Peeters Jan"}},
            {"first 17 of the VIN", Entry::Vehicle, "", "", vin + "XYZ", {"Peeters Jan"}},
            {"a typed % is only text", Entry::Vehicle, "%peeters", "", "", {}},
            {"a GSM number is no plate", Entry::Vehicle, "", "0486", "", {}},
            {"GSM only, by phone", Entry::Phone, "", "0486 99", "", {"Anna De Smet"}},
            {"telephone, by phone", Entry::Phone, "", " 016 22", "", {"Peeters Jan"}},
            {"name and phone", Entry::Phone, "jan", "03 555", "", {"Janssens Marc"}},
            {"the VIN plays no part by phone", Entry::Phone, "smet", "", "XXXX", {"Anna De Smet"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ctx->setHideDeleted(!c.showDeleted);
        search(c.name, c.plate, c.chassis);
        QStringList listed;
        // The names are taken while the list is open and then the list is closed. Without the
        // escape() the script would give the lookup no outcome.
        host.list([&](ListModel &list) {
            listed = names(list);
            list.escape();
        });
        EXPECT_EQ(run(c.entry), FormExit::Escape);
        EXPECT_EQ(listed, c.listed);
        // Six records are counted when deleted ones are shown, five otherwise. This proves that
        // the lookup puts the caller's hide-deleted setting back as it found it.
        expectLeftClean(c.showDeleted ? 6u : 5u);
        EXPECT_FALSE(ctx->vars.stopfactuur);
        EXPECT_FALSE(ctx->vars.nieuweklant);
    }
    expectOnScript();
}

TEST_F(Lookup, TheListHasTheVehicleColumnsOnlyForThePlateLookupInVehicleMode)
{
    const QStringList vehicles = {"NrPlaat",
                                  "Naam Klant",
                                  "Straat",
                                  "postcode",
                                  "Plaats",
                                  "BTW nummer",
                                  "Telefoon",
                                  "Automerk",
                                  "Chassisnr"};
    const QStringList customersOnly = {
            "Naam Klant", "Straat", "postcode", "Plaats", "BTW nummer", "Telefoon", "Gsm"};
    struct Case
    {
        Entry entry;
        bool vehicleMode;
        bool card;
        QStringList columns;
        // Positions within the columns of the same case, not fixed fields: position 3 is
        // "postcode" in the vehicle layout and "Plaats" in the customer layout.
        QList<int> hidden;
    };
    // Vehicle columns need vehicle mode together with either the plate entry or a card search. The
    // fourth case shows the latter: the phone entry gives customer columns for a typed search but
    // vehicle columns once the search comes from a card.
    const Case cases[] = {
            {Entry::Vehicle, true, false, vehicles, {3, 6}},
            {Entry::Vehicle, false, false, customersOnly, {3}},
            {Entry::Phone, true, false, customersOnly, {3}},
            {Entry::Phone, true, true, vehicles, {3, 6}},
            {Entry::Phone, false, true, customersOnly, {3}},
    };
    for (const Case &c : cases) {
        // Packs the case into one number for the failure text: 111 is the phone entry in vehicle
        // mode with a card, 10 the vehicle entry in vehicle mode without one.
        SCOPED_TRACE(int(c.entry) * 100 + c.vehicleMode * 10 + c.card);
        configure([&](config::FcVar &fc) { fc.autobeh = c.vehicleMode; });
        // The name has to be one that is held exactly. A card name without an exact match makes a
        // customer at once, and the queued list would never open.
        if (c.card)
            searchCard("Peeters Jan");
        else
            search("");
        host.list([&](ListModel &list) {
            EXPECT_EQ(list.title(), "klantenzoek");
            EXPECT_EQ(captions(list.columns()), c.columns);
            QList<int> hidden;
            for (int i = 0; i < list.columns().size(); ++i) {
                if (list.columns()[i].hidden)
                    hidden << i;
            }
            EXPECT_EQ(hidden, c.hidden);
            list.escape();
        });
        run(c.entry);
    }
    expectOnScript();
}

TEST_F(Lookup, FrenchHeadersAndButtonsWhereThereAreAny)
{
    configure([](config::FcVar &fc) { fc.frans = true; });
    search("");
    host.list([](ListModel &list) {
        EXPECT_EQ(captions(list.columns()),
                  QStringList({"Plaque",
                               "Nom Client",
                               "Adresse",
                               "postcode",
                               "Place",
                               "N° TVA",
                               "Telefoon",
                               "Voiture",
                               "Chassisnr"}));
        // Some captions stay Dutch in French mode, and the card button ends in a blank. The
        // comparison is exact, so both belong to the expected text.
        EXPECT_EQ(
                captions(list.buttons()),
                QStringList({"Nouveau client", "Nieuwe klant via ID-kaart inbrengen ", "Cancel"}));
        EXPECT_EQ(captions(list.menu(0)),
                  QStringList({"Suprimer client", "Nouvelle plaque pour client"}));
        list.escape();
    });
    fczoekk(*ctx, card, request());
    expectOnScript();
}

// ------------------------------------------------------------------------ outcomes

TEST_F(Lookup, EachOutcomeLeavesItsRecordAndFlags)
{
    struct Case
    {
        const char *label;
        QString name;
        QString plate;
        // What the user does once the list is open; it has to close the list.
        std::function<void(ListModel &)> act;
        FormExit exit;
        bool stopfactuur;
        bool nieuweklant;
        QString currentName;  // empty: the record is not meaningful
        QString currentPlate; // "@@": the lookup's placeholder
        QStringList messages = {};
    };
    // Rows follow name order, so click(2) lands on Janssens Marc and enter(0) on Anna De Smet. The
    // three new customers differ in the plate: a blank one gets the placeholder, "  1new01" is
    // stored as "1NEW01", and "1abc123" belongs to someone else, so a message appears and the
    // placeholder is used after all.
    const Case cases[] = {
            {"click",
             "",
             "",
             [](ListModel &l) { l.click(2); },
             FormExit::Picked,
             false,
             false,
             "Janssens Marc",
             "1XYZ789"},
            {"enter",
             "",
             "",
             [](ListModel &l) { l.enter(0); },
             FormExit::Enter,
             false,
             false,
             "Anna De Smet",
             "2DEF456"},
            {"new by hand, blank plate",
             "  Nieuwe Klant",
             "   ",
             [](ListModel &l) { l.press("manueel"); },
             FormExit::New,
             false,
             true,
             "Nieuwe Klant",
             "@@"},
            {"new by hand, typed plate",
             "  Nieuwe Klant",
             "  1new01",
             [](ListModel &l) { l.press("manueel"); },
             FormExit::New,
             false,
             true,
             "Nieuwe Klant",
             "1NEW01"},
            {"new by hand, plate of another customer",
             "  Nieuwe Klant",
             "1abc123",
             [](ListModel &l) { l.press("manueel"); },
             FormExit::New,
             false,
             true,
             "Nieuwe Klant",
             "@@",
             {plateExistsMessage}},
            {"cancel",
             "",
             "",
             [](ListModel &l) { l.press("cancel"); },
             FormExit::Cancel,
             true,
             false,
             "",
             ""},
            {"escape",
             "",
             "",
             [](ListModel &l) { l.escape(); },
             FormExit::Escape,
             false,
             false,
             "",
             ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one table and one message log, and three of them add a record. Counts
        // are therefore taken as differences from the start of the case.
        const quint32 before = klanten().count();
        const int messagesBefore = int(ui.messages().size());
        ctx->workAreas().select(app::slot::klanten);
        // A new customer's name, plate and VIN narrow the list as well: none of them is held.
        search(c.name, c.plate, c.name.isEmpty() ? QString() : "  " + vin);
        host.list([&](ListModel &list) { c.act(list); });
        EXPECT_EQ(fczoekk(*ctx, card, request()).exit, c.exit);
        EXPECT_EQ(ctx->vars.stopfactuur, c.stopfactuur);
        EXPECT_EQ(ctx->vars.nieuweklant, c.nieuweklant);
        // Cancel and Escape both stop the flow, but by different means: Cancel sets stopfactuur,
        // while Escape leaves the flag off and is recognised by the exit value.
        EXPECT_EQ(flowStops(*ctx, c.exit), c.stopfactuur || c.exit == FormExit::Escape);
        expectLeftClean(before + (c.exit == FormExit::New ? 1 : 0));
        EXPECT_EQ(ui.messages().mid(messagesBefore), c.messages);
        if (!c.currentName.isEmpty()) {
            EXPECT_EQ(klanten().text(u"klantnaam"), c.currentName);
            // The placeholder is drawn during the run and cannot be written in the table of cases,
            // so "@@" stands for whatever nnplt holds then. A typed plate is compared literally.
            EXPECT_EQ(klanten().text(u"nummerpl"),
                      c.currentPlate == "@@" ? ctx->vars.nnplt : c.currentPlate);
        }
        // A customer entered by hand gets just the name, plate and VIN from the search. The
        // language follows the configuration, which is not French here, and the street stays
        // empty.
        if (c.exit == FormExit::New) {
            EXPECT_EQ(klanten().text(u"chassisnr"), vin);
            EXPECT_FALSE(klanten().logical(u"frans"));
            EXPECT_EQ(klanten().text(u"straat"), "");
        }
    }
    expectOnScript();
}

TEST_F(Lookup, ANewCustomerInFrenchIsFrenchSpeaking)
{
    configure([](config::FcVar &fc) { fc.frans = true; });
    search("Dupont");
    host.list([](ListModel &list) { list.press("manueel"); });
    EXPECT_EQ(fczoekka(*ctx, card, request()).exit, app::FormExit::New);
    // The language field of the new record comes from the configured language, not from anything
    // in the search.
    EXPECT_TRUE(klanten().logical(u"frans"));
    EXPECT_EQ(klanten().text(u"klantnaam"), "Dupont");
    expectOnScript();
}

TEST_F(Lookup, PickingOnAnEmptyListDoesNothing)
{
    search("niemand");
    // With no rows the current row is -1, and a menu asked for any row is empty. click() and
    // enter() must leave the list open, otherwise the lookup would end as if a customer had been
    // picked.
    host.list([](ListModel &list) {
        EXPECT_EQ(list.rowCount(), 0);
        EXPECT_EQ(list.currentRow(), -1);
        EXPECT_TRUE(list.menu(-1).isEmpty());
        EXPECT_TRUE(list.menu(0).isEmpty());
        list.click(0);
        list.enter(-1);
        EXPECT_FALSE(list.isClosed());
        list.escape();
    });
    EXPECT_EQ(fczoekk(*ctx, card, request()).exit, app::FormExit::Escape);
    expectOnScript();
}

// ---------------------------------------------------------------- identity card

TEST_F(Lookup, ACardNameFoundInAnyCaseShowsEveryCustomerHoldingIt)
{
    // A card name is compared as a whole and without regard to case, so both records named
    // "Peeters Jan" are listed.
    searchCard("PEETERS JAN");
    QStringList listed;
    host.list([&](ListModel &list) {
        listed = names(list);
        list.click(1);
    });
    EXPECT_EQ(fczoekk(*ctx, card, request()).exit, app::FormExit::Picked);
    EXPECT_EQ(listed, QStringList({"Peeters Jan", "Peeters Jan"}));
    // The search name is left padded with blanks to 32 characters: 11 typed characters and 21
    // blanks. The card flag is switched off by the run, so the next search must set it again.
    EXPECT_EQ(ctx->vars.zklant, QStringLiteral("PEETERS JAN").leftJustified(32));
    EXPECT_FALSE(ctx->vars.zklanteid);
    // A customer was found by name, so the lookup had no reason to read the card itself.
    EXPECT_EQ(card.reads(), 0);
    expectLeftClean(5);
    expectOnScript();
}

TEST_F(Lookup, ACardNameWithoutAnExactMatchMakesTheCustomerWithoutAList)
{
    struct Case
    {
        QString cardName;
        std::optional<QString> dump;
        QString storedName;
        QStringList messages;
    };
    // The cases add to the same table. The last name is the beginning of the one stored by the
    // case before it and still counts as not found. With an unreadable card the record is made all
    // the same, but with an empty name and after a message.
    const Case cases[] = {
            // Held only as part of longer names: no exact match.
            {"Peeters", cardDump("Peeters", "Karel"), "Peeters Karel", {}},
            {"Lefèvre Élodie Thérèse",
             cardDump("Lefèvre", "Élodie Thérèse"),
             "Lefèvre Élodie Thérèse",
             {}},
            {"Lefèvre Élodie", std::nullopt, "", {idCardUnreadable}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.cardName));
        const quint32 before = klanten().count();
        const int messagesBefore = int(ui.messages().size());
        searchCard(c.cardName);
        // Set after searchCard(), which would otherwise clear both again.
        ctx->vars.znplt = "1TYPED1";
        ctx->vars.zchass = "   " + vin;
        card.m_dump = c.dump;
        EXPECT_EQ(fczoekka(*ctx, card, request()).exit, app::FormExit::New);
        // No list was opened at all, so the exit New here comes without any user action, and
        // nieuweklant stays false, unlike when a button in the list is pressed.
        EXPECT_TRUE(host.shown.isEmpty());
        EXPECT_FALSE(ctx->vars.nieuweklant);
        EXPECT_FALSE(ctx->vars.stopfactuur);
        expectLeftClean(before + 1);
        EXPECT_EQ(klanten().text(u"nummerpl"), ctx->vars.nnplt); // the typed plate is not used
        EXPECT_EQ(klanten().text(u"klantnaam"), c.storedName);
        EXPECT_EQ(klanten().text(u"chassisnr"), vin);
        EXPECT_EQ(klanten().text(u"plaats"), c.dump ? "Leuven" : "");
        EXPECT_EQ(ui.messages().mid(messagesBefore), c.messages);
    }
    expectOnScript();
}

TEST_F(Lookup, OnTheCardPathANewCustomerByHandGetsTheCardName)
{
    searchCard("Peeters Jan");
    // The list opens because the name is held. Pressing the button adds a further record with the
    // card name, and nieuweklant is set because the user asked for it.
    host.list([](ListModel &list) { list.press("manueel"); });
    EXPECT_EQ(fczoekk(*ctx, card, request()).exit, app::FormExit::New);
    EXPECT_EQ(klanten().text(u"klantnaam"), "Peeters Jan");
    EXPECT_TRUE(ctx->vars.nieuweklant);
    expectOnScript();
}

TEST_F(Lookup, TheCardButtonMakesACustomerOrSaysTheCardCannotBeRead)
{
    search("", "  1card1");
    // The first press fails to read the card: a message appears, the list stays open and still
    // shows the result for the typed plate, so the user can try again. The second press succeeds
    // and closes the list with New.
    host.list([&](ListModel &list) {
        card.m_dump = std::nullopt;
        list.press("idcard");
        EXPECT_FALSE(list.isClosed());
        EXPECT_FALSE(ctx->vars.nieuweklant);
        EXPECT_EQ(list.rowCount(), 0); // no customer holds the typed plate
        card.m_dump = cardDump("Lefèvre", "Élodie");
        list.press("idcard");
        EXPECT_EQ(list.exit(), FormExit::New);
    });
    EXPECT_EQ(fczoekk(*ctx, card, request()).exit, app::FormExit::New);
    EXPECT_EQ(ui.messages(), QStringList({idCardUnreadable}));
    EXPECT_TRUE(ctx->vars.nieuweklant);
    EXPECT_EQ(klanten().text(u"klantnaam"), "Lefèvre Élodie");
    EXPECT_EQ(klanten().text(u"straat"), "Naamsestraat 102");
    // Here the typed plate is used, trimmed and in upper case. When a customer is made without a
    // list the typed plate is ignored.
    EXPECT_EQ(klanten().text(u"nummerpl"), "1CARD1");
    expectLeftClean(6);

    // With the reader switched off in the configuration the button disappears from the list, and
    // pressing it anyway has no effect.
    configureFlag(config::eserver::IdCardReader, "0");
    search("");
    host.list([](ListModel &list) {
        EXPECT_EQ(captions(list.buttons()),
                  QStringList({"Nieuwe klant manueel inbrengen", "Cancel"}));
        list.press("idcard");
        EXPECT_FALSE(list.isClosed());
        list.escape();
    });
    fczoekk(*ctx, card, request());
    expectOnScript();
}

// --------------------------------------------------------------- right-click menu

TEST_F(Lookup, TheCopyIsOfferedInTheThirdListOnlyInVehicleMode)
{
    const QStringList both = {"Verwijder klant", "Copieer gegevens naar nieuwe nummerplaat"};
    const QStringList deleteOnly = {"Verwijder klant"};
    struct Case
    {
        Entry entry;
        bool vehicleMode;
        QStringList menu;
    };
    // The menu depends on vehicle mode alone. The columns also depend on the entry, so the two
    // rules have to be kept apart.
    const Case cases[] = {
            {Entry::Vehicle, true, both},
            {Entry::Phone, true, both},
            {Entry::Vehicle, false, deleteOnly},
            {Entry::Phone, false, deleteOnly},
    };
    for (const Case &c : cases) {
        configure([&](config::FcVar &fc) { fc.autobeh = c.vehicleMode; });
        search("");
        host.list([&](ListModel &list) {
            EXPECT_EQ(captions(list.menu(0)), c.menu);
            list.escape();
        });
        run(c.entry);
    }
    expectOnScript();
}

TEST_F(Lookup, DeleteAsksAndTheNextOrLastRowBecomesCurrent)
{
    search("");
    // The answers are used in this order by the three deletions below, so the first one changes
    // nothing.
    ui.answer(app::Answer::No);
    ui.answer(app::Answer::Yes);
    ui.answer(app::Answer::Yes);
    host.list([&](ListModel &list) {
        list.trigger(0, "verwijder"); // No
        EXPECT_EQ(list.rowCount(), 5);
        list.trigger(0, "verwijder"); // Anna De Smet
        EXPECT_EQ(names(list),
                  QStringList({"Bakkerij Dumont", "Janssens Marc", "Peeters Jan", "Peeters Jan"}));
        EXPECT_EQ(list.currentRow(), 0);
        // Four rows are left, numbered 0 to 3. After the last is deleted there is no next row, so
        // the current row moves back to 2, the remaining "Peeters Jan". Deleting row 0 before this
        // left 0 current, now holding the next customer.
        list.trigger(3, "verwijder"); // the last
        EXPECT_EQ(list.rowCount(), 3);
        EXPECT_EQ(list.currentRow(), 2);
        list.enter(list.currentRow());
    });
    EXPECT_EQ(fczoekk(*ctx, card, request()).exit, app::FormExit::Enter);
    EXPECT_EQ(klanten().text(u"klantnaam"), "Peeters Jan");
    const QList<app::ScriptedUi::Shown> asked = ui.log(app::ScriptedUi::Shown::Kind::Message);
    // The refused question is logged too, so entries 0 and 1 both ask about Anna De Smet and entry
    // 2 about Peeters Jan.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].text, "Klant Anna De Smet verwijderen ?");
    EXPECT_EQ(asked[0].title, "Verwijder klant");
    EXPECT_EQ(asked[0].icon, app::Icon::Question);
    EXPECT_EQ(asked[2].text, "Klant Peeters Jan verwijderen ?");
    EXPECT_TRUE(klanten().table()->isDeleted(desmet));
    // Of the two records with the same name the later one was on the last row, so that is the one
    // deleted.
    EXPECT_TRUE(klanten().table()->isDeleted(second));
    expectLeftClean(3);
    expectOnScript();
}

TEST_F(Lookup, TheCopyToANewPlateKeepsTheLookupsState)
{
    search("peeters");
    QString placeholder;
    // Both copies are started from within the open list, and each opens one of the forms queued
    // below, in that order. The checks after them show that neither leaving the form nor finishing
    // it touches the lookup's own placeholder and stop flag.
    host.list([&](ListModel &list) {
        placeholder = ctx->vars.nnplt;
        list.trigger(0, "copieer"); // abandoned
        list.trigger(0, "copieer"); // a taken plate, an empty one, then a new one
        EXPECT_EQ(ctx->vars.nnplt, placeholder);
        EXPECT_FALSE(ctx->vars.stopfactuur);
        list.click(0);
    });
    host.form([](FormModel &form) {
        EXPECT_EQ(form.title(), "klantencopy");
        form.press("terug");
    });
    host.form([](FormModel &form) {
        EXPECT_EQ(captions(form.buttons()), QStringList({"Terug"}));
        // Two refusals, both with the message that the plate exists: one plate belongs to another
        // record, the other is blank. The button "Volgende" is not visible until a plate is
        // accepted, so pressing it before that leaves the form open.
        EXPECT_FALSE(form.leave("plaat", "3pee001"));
        EXPECT_FALSE(form.leave("plaat", "  "));
        form.press("volgende");
        EXPECT_FALSE(form.isClosed());
        EXPECT_TRUE(form.leave("plaat", "1new99"));
        EXPECT_EQ(form.text("plaat"), "1NEW99");
        EXPECT_EQ(captions(form.buttons()), QStringList({"Volgende", "Terug"}));
        form.press("volgende");
    });
    EXPECT_EQ(fczoekk(*ctx, card, request()).exit, app::FormExit::Picked);
    EXPECT_FALSE(ctx->vars.stopfactuur);
    EXPECT_EQ(ctx->vars.nnplt, placeholder);
    EXPECT_EQ(ui.messages(), QStringList({plateExistsMessage, plateExistsMessage}));
    expectLeftClean(6);
    // The copy: the customer without the plate, the country and the old car's VIN.
    EXPECT_EQ(klanten().text(u"nummerpl"), "1ABC123");
    // The copy was appended last, so its number equals the record count, which includes the
    // deleted record: 6 records before, 7 now. The current record is still the one that was
    // picked, not the copy.
    const quint32 copy = klanten().table()->recordCount();
    EXPECT_EQ(text(copy, "nummerpl"), "1NEW99");
    EXPECT_EQ(text(copy, "klantnaam"), "Peeters Jan");
    EXPECT_EQ(text(copy, "straat"), "Kerkstraat 1");
    EXPECT_EQ(text(copy, "gsm"), "0475 12 34 56");
    // Blank in the copy made from the list, although vehicleCopyFields() does contain the VIN, so
    // this field is not settled by that list alone.
    EXPECT_EQ(text(copy, "chassisnr"), "");
    EXPECT_EQ(text(copy, "land"), "");
    expectOnScript();
}

} // namespace
