/*
 * Runs the flow that starts a new invoice: the start dialog, the search for or creation of the
 * customer, and the customer form that ends it. A test first queues one step in host for each form
 * or list it expects, in order, and then calls prepare(), which shows them and returns whether the
 * invoice may go on. Results are read from ctx->vars, the klanten records and the selected work
 * area, while host.shown tells which road was taken. The caption and box tests build FcaddForm
 * directly instead. The last test runs the whole command with an editor that only notes the
 * invoice number.
 */
#include "app/clock.h"
#include "customers/klantedit.h"
#include "customers/placeholder.h"
#include "docflow/fcadd.h"
#include "docflow/fcaddcustomer.h"
#include "docflow/fcaddform.h"
#include "docflow_fcadd_fixture.h"
#include "editor/fconscr.h"
#include "platform/idcardtool.h"
#include "services_fixture.h"

#include <QRegularExpression>

using namespace app;
using namespace customers;
using docflowtest::boxNames;
using docflowtest::buttonNames;
using docflowtest::cardDump;
using docflowtest::label;
using documents::FcaddForm;

namespace {

// The program hands out the digits, so tests check the shape of a placeholder plate: "@@" and
// exactly six digits, as in @@100001.
bool isPlaceholder(const QString &plate)
{
    return QRegularExpression(QStringLiteral("^@@\\d{6}$")).match(plate).hasMatch();
}

// Three invoices, 20240001 to 20240003, and two customers. Many expectations rest on these counts:
// the next number is 20240004 and the first new customer becomes record 3.
class Fcadd : public docflowtest::DocflowFixture
{
protected:
    void SetUp() override
    {
        DocflowFixture::SetUp();
        addInvoice(20240001);
        addInvoice(20240002);
        addInvoice(20240003);
        // The book is left on its first record, so the right proposal cannot come from merely
        // standing on the last invoice.
        headers().go(1);
        peeters = add("1ABC123", {{"klantnaam", "Jan Peeters"}, {"merk", "Opel Astra"}});
        dubois = add("1XYZ987",
                     {{"klantnaam", "Marie Dubois"},
                      {"telefoon", "09 111 22 33"},
                      {"gsm", "0475 12 34 56"}});
        klanten().go(1);
    }

    // The start dialog: the boxes filled in the order given, then OK.
    void dialog(const QList<std::pair<QString, QString>> &typed,
                const std::function<void(FormModel &)> &more = {})
    {
        // The step runs later, inside prepare(), when this function has long returned. It
        // therefore holds copies of typed and more.
        host.form([typed, more](FormModel &f) {
            EXPECT_EQ(f.title(), QStringLiteral("fcadd"));
            for (const auto &[box, text] : typed)
                EXPECT_TRUE(f.leave(box, text)) << s(box);
            if (more)
                more(f);
            // The extra step may have closed the dialog itself, for example through a button, and
            // then there is no form left to press OK on.
            if (!f.isClosed())
                f.press("OK");
        });
    }
    void form(const char *button)
    {
        // Keeps just the pointer, so the text must live until prepare() has run, as a string
        // literal does.
        host.form([button](FormModel &f) { f.press(button); });
    }
    void pick(int row)
    {
        // The row counts from 0 in the list as shown.
        host.list([row](ListModel &l) { l.click(row); });
    }

    // True means the invoice may go on to the editor, false that the user stopped somewhere. Set
    // card.m_dump before the call if the test presses "ID Card".
    bool prepare() { return documents::fcaddPrepare(*ctx, card); }

    // The customer step has left slot 1 selected and nothing of the document written.
    void expectBackAtTheList() const
    {
        EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
        // No header was added by the customer step, so the three invoices of SetUp() are still all
        // there is.
        EXPECT_EQ(headers().table()->recordCount(), 3u);
    }

    quint32 peeters = 0, dubois = 0;
};

// ------------------------------------------------------------------- the proposal

TEST_F(Fcadd, ProposesTheNextNumberAndOpensTheTables)
{
    // Clears the order so that the check on "factnr" proves the flow sets it itself.
    headers().setOrder(QString());
    QString shown;
    host.form([&](FormModel &f) {
        // Read inside the step, because the form exists only while it is being shown.
        shown = f.text("zoekfc");
        f.escape();
    });
    EXPECT_FALSE(prepare());
    EXPECT_EQ(shown, QStringLiteral("20240004"));
    EXPECT_EQ(ctx->vars.zoekfc, 20240004);
    EXPECT_EQ(headers().order(), QStringLiteral("factnr"));
    EXPECT_EQ(ctx->workAreas().area(app::slot::lines).alias(), QStringLiteral("verkoop"));
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
    // The flag stays set after an escape and tells the rest of the program that no invoice
    // follows.
    EXPECT_TRUE(ctx->vars.stopfactuur);
    expectOnScript();
}

TEST_F(Fcadd, AnEmptyBookStartsTheYear)
{
    store::WorkArea &h = headers();
    // Deleting marks the records but keeps them in the table, so this is a book with records and
    // no live invoice.
    for (quint32 r = 1; r <= 3; ++r) {
        h.go(r);
        ASSERT_TRUE(h.deleteRecord().ok());
    }
    host.form([](FormModel &f) { f.press("Cancel"); });
    EXPECT_FALSE(prepare());
    // Every invoice deleted counts as none.
    EXPECT_EQ(ctx->vars.zoekfc, qint64(QDate::currentDate().year()) * 10000 + 1);
    EXPECT_TRUE(ctx->vars.stopfactuur);
}

TEST_F(Fcadd, StartVariablesAreFreshForEachInvoice)
{
    // The date is the run's clock's, not the system's.
    struct : app::Clock
    {
        QDate today() const override { return QDate(2031, 7, 9); }
    } clock;
    // The clock is a local object, so the shared pointer gets a deleter that does nothing.
    ctx->services.clock = std::shared_ptr<app::Clock>(&clock, [](app::Clock *) {});
    app::SharedVars &v = ctx->vars;
    // Leftovers of an earlier invoice. Each value differs from its start value, so a variable that
    // is not reset shows up below.
    v.zklant = "oud";
    v.zklanteid = true;
    v.zhand = true;
    v.zcred = 1;
    v.zfact = 0;
    v.header2 = 1;
    v.zkkm = 5;
    v.zdoc = "O";
    v.stopfactuur = true;
    host.form([&](FormModel &f) {
        // The text variables start as blanks at their full width, 33 for the name and 10, 20 and
        // 12 for the others. The boxes show them trimmed.
        EXPECT_EQ(v.zklant, QString(33, u' '));
        EXPECT_EQ(v.znplt, QString(10, u' '));
        EXPECT_EQ(v.zchass, QString(20, u' '));
        EXPECT_EQ(v.zveld1, QString(12, u' '));
        EXPECT_FALSE(v.zklanteid);
        EXPECT_FALSE(v.zhand);
        EXPECT_FALSE(v.stopfactuur);
        EXPECT_EQ(v.zfact, 1);
        EXPECT_EQ(v.zcred, 0);
        EXPECT_EQ(v.header2 + v.header3 + v.zkkm, 0);
        EXPECT_EQ(v.zdoc, QStringLiteral("F"));
        EXPECT_EQ(v.fcdat, QDate(2031, 7, 9));
        // The boxes show no padding.
        EXPECT_EQ(f.text("zklant"), QString());
        // Choice 0 is the invoice and goes with zfact 1 and zcred 0. The numbers are not the same
        // as the choice index.
        EXPECT_EQ(f.choice("zfact"), 0);
        f.escape();
    });
    EXPECT_FALSE(prepare());
}

// ------------------------------------------------------------------ the number box

TEST_F(Fcadd, ATakenNumberIsRefusedAndTheProposalKept)
{
    dialog({}, [this](FormModel &f) {
        // leave() returns false when the box refuses its value, and the text falls back to the
        // proposal.
        EXPECT_FALSE(f.leave("zoekfc", "20240002"));
        EXPECT_EQ(f.text("zoekfc"), QStringLiteral("20240004"));
        EXPECT_EQ(ui.messages(), QStringList{"De factuur bestaat reeds!"});
        EXPECT_EQ(ui.log().last().icon, app::Icon::Stop);
        // The refusal leaves the dialog usable: a name can still be entered and OK goes on with
        // 20240004.
        EXPECT_TRUE(f.leave("zklant", "Karel Smet"));
    });
    form("volgende");
    EXPECT_TRUE(prepare());
    EXPECT_EQ(ctx->vars.zoekfc, 20240004);
    expectOnScript();
}

// Deleted invoices do not hold their number, in line with the empty book above.
TEST_F(Fcadd, ADeletedNumberIsAccepted)
{
    headers().go(2);
    ASSERT_TRUE(headers().deleteRecord().ok());
    dialog({{"zoekfc", "20240002"}, {"zklant", "Karel Smet"}});
    form("volgende");
    EXPECT_TRUE(prepare());
    EXPECT_EQ(ctx->vars.zoekfc, 20240002);
    EXPECT_TRUE(ui.messages().isEmpty());
    expectOnScript();
}

// ------------------------------------------------------------ a new customer at once

TEST_F(Fcadd, AnUnknownNameMakesTheCustomerAtOnce)
{
    struct Case
    {
        const char *what;
        QString plate;  // typed
        QString stored; // empty: a placeholder
        QStringList messages;
    };
    // The row without a plate has to come first. It makes Karel Smet known, and a known name
    // without a plate goes to the lookup instead of making a customer. The later rows type a plate
    // that is not his, so they still make one.
    const Case cases[] = {
            {"no plate", "", "", {}},
            {"plate typed", " 1new001", "1NEW001", {}},
            // Another customer's plate is never taken over, whatever its name.
            {"plate of another name",
             "1abc123",
             "",
             {"nummerplaat 1abc123 bestaat al en komt niet overeen met de klantnaam"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share the same tables and message log, so each round compares with what was
        // there before it.
        const quint32 before = klanten().table()->recordCount();
        const qsizetype messages = ui.messages().size();
        host.shown.clear();
        // Tidying on the way is part of the check: the name loses its leading blanks, and plate
        // and chassis number are stored in upper case.
        dialog({{"znplt", c.plate}, {"zklant", "  Karel Smet"}, {"zchass", "wvwzzz1kzaw000123"}});
        bool editable = false;
        host.form([&](FormModel &f) {
            // The cast to a reference throws when another form is shown, so this also checks the
            // form's class.
            editable = dynamic_cast<KlantEdit2Form &>(f).plateEditable();
            f.press("volgende");
        });
        ASSERT_TRUE(prepare());
        EXPECT_EQ(host.shown, QStringList({"fcadd", "klantedit2"}));
        const quint32 made = before + 1;
        ASSERT_EQ(klanten().table()->recordCount(), made);
        EXPECT_EQ(klanten().recno(), made);
        const QString plate = text(made, "nummerpl");
        if (c.stored.isEmpty())
            EXPECT_TRUE(isPlaceholder(plate)) << s(plate);
        else
            EXPECT_EQ(plate, c.stored);
        // nnplt carries the plate as stored, the placeholder included, not the plate as typed.
        EXPECT_EQ(ctx->vars.nnplt, plate);
        EXPECT_EQ(text(made, "klantnaam"), QStringLiteral("Karel Smet"));
        EXPECT_EQ(text(made, "chassisnr"), QStringLiteral("WVWZZZ1KZAW000123"));
        EXPECT_FALSE(field(made, "frans").toBool());
        EXPECT_TRUE(ctx->vars.nieuweklant);
        EXPECT_TRUE(editable); // the form in its "nieuweklant" mode
        // The message quotes the plate as typed, in lower case.
        EXPECT_EQ(ui.messages().mid(messages), c.messages);
        // Peeters keeps his plate even in the round where it was typed for someone else.
        EXPECT_EQ(text(peeters, "nummerpl"), QStringLiteral("1ABC123"));
        EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
        expectOnScript();
    }
}

// The customer's language comes from the program's own setting. The previous test shows the other
// side, where frans stays false.
TEST_F(Fcadd, ANewCustomerSpeaksTheProgramsLanguage)
{
    configure([](config::FcVar &fc) {
        fc.autobeh = true;
        fc.frans = true;
    });
    dialog({{"zklant", "Luc Lambert"}});
    form("volgende");
    ASSERT_TRUE(prepare());
    EXPECT_TRUE(field(klanten().recno(), "frans").toBool());
}

TEST_F(Fcadd, NameAndPlateMustBothMatchToSkipTheNewCustomer)
{
    // Peeters' name with another plate is another vehicle: made at once.
    dialog({{"zklant", "peeters"}, {"znplt", "2QQQ222"}});
    form("volgende");
    ASSERT_TRUE(prepare());
    EXPECT_EQ(klanten().table()->recordCount(), 3u);
    EXPECT_EQ(text(3, "nummerpl"), QStringLiteral("2QQQ222"));
    EXPECT_EQ(host.shown, QStringList({"fcadd", "klantedit2"}));
}

// A leading "%" marks a name as read from a card: typed so, it makes no customer but goes to
// the lookup, which matches it exactly.
TEST_F(Fcadd, ANameTypedWithAPercentSignMakesNoCustomer)
{
    dialog({{"zklant", "%Karel Smet"}});
    quint32 atTheLookup = 0;
    // Counted while the list is open, so a customer made before the lookup would show as 3.
    host.list([&](ListModel &l) {
        atTheLookup = klanten().table()->recordCount();
        l.escape();
    });
    prepare();
    // value(1) gives an empty string when fewer forms were shown, where an index would go out of
    // range.
    EXPECT_EQ(host.shown.value(1), QStringLiteral("klantenzoek"));
    EXPECT_EQ(atTheLookup, 2u);
}

// --------------------------------------------------------------------- the lookup

TEST_F(Fcadd, AKnownNameGoesThroughTheLookup)
{
    // The name is matched on a part of it, without regard to case or the trailing blank.
    dialog({{"zklant", "PEETERS "}});
    QStringList rows;
    host.list([&](ListModel &l) {
        // Column 1 holds the customer's name in vehicle mode and column 0 the plate. In general
        // mode the name is in column 0.
        for (int r = 0; r < l.rowCount(); ++r)
            rows << l.cell(r, 1);
        l.click(0);
    });
    // Starts as true, so the check for false below fails if the step did not run.
    bool editable = true;
    host.form([&](FormModel &f) {
        editable = dynamic_cast<KlantEdit2Form &>(f).plateEditable();
        f.press("volgende");
    });
    ASSERT_TRUE(prepare());
    EXPECT_EQ(rows, QStringList{"Jan Peeters"});
    EXPECT_EQ(host.shown, QStringList({"fcadd", "klantenzoek", "klantedit2"}));
    EXPECT_EQ(klanten().recno(), peeters);
    EXPECT_EQ(klanten().table()->recordCount(), 2u);
    EXPECT_FALSE(ctx->vars.nieuweklant);
    EXPECT_FALSE(editable); // "nieuw" on a real plate
    EXPECT_EQ(ctx->vars.zdoc, QStringLiteral("F"));
    expectOnScript();
}

TEST_F(Fcadd, AnEmptyNameRunsTheLookupWhateverWasTyped)
{
    // Without a name the plate is what is searched for, and its beginning is enough: "1XYZ" finds
    // 1XYZ987.
    dialog({{"znplt", "1XYZ"}});
    QStringList rows;
    host.list([&](ListModel &l) {
        for (int r = 0; r < l.rowCount(); ++r)
            rows << l.cell(r, 1);
        l.press("manueel");
    });
    form("volgende");
    ASSERT_TRUE(prepare());
    EXPECT_EQ(rows, QStringList{"Marie Dubois"});
    // The list's new customer takes the typed plate.
    EXPECT_EQ(klanten().table()->recordCount(), 3u);
    // Stored just as typed, although it is only the beginning of Dubois' plate.
    EXPECT_EQ(text(3, "nummerpl"), QStringLiteral("1XYZ"));
    EXPECT_TRUE(ctx->vars.nieuweklant);
    expectOnScript();
}

TEST_F(Fcadd, ADealerMasterFromTheLookupGetsItsVehicle)
{
    // The dealer is a record of his own, marked by handelaar and holding a placeholder plate. His
    // vehicles are ordinary records that share his klantnaam.
    const quint32 master = add("@@100001",
                               {{"klantnaam", "Garage Noord"},
                                {"handelaar", true},
                                {"merk", "Handelaar"},
                                {"chassisnr", "Handelaar"}});
    const quint32 car = add("1CAR001", {{"klantnaam", "Garage Noord"}, {"merk", "VW Golf"}});
    dialog({{"zklant", "noord"}});
    host.list([&](ListModel &l) {
        // Dealer and vehicle carry the same name, so both can match "noord". The row is found by
        // its plate and not by its position.
        for (int r = 0; r < l.rowCount(); ++r) {
            if (l.cell(r, 0) == u"@@100001")
                l.click(r);
        }
    });
    // These steps must be queued in the order in which the flow shows the forms.
    form("ok");       // handedit
    pick(0);          // wagenzoek: the one vehicle
    form("ok");       // autoedit
    form("volgende"); // klantedit2 on the vehicle
    ASSERT_TRUE(prepare());
    EXPECT_EQ(host.shown,
              QStringList(
                      {"fcadd", "klantenzoek", "handedit", "wagenzoek", "autoedit", "klantedit2"}));
    // The flow ends on the vehicle's record, since the invoice is for the car, while xklant keeps
    // the dealer's name.
    EXPECT_EQ(klanten().recno(), car);
    EXPECT_EQ(ctx->vars.xklant, QStringLiteral("Garage Noord"));
    // The dealer's own record must not receive the vehicle's make.
    EXPECT_EQ(text(master, "merk"), QStringLiteral("Handelaar"));
    expectOnScript();
}

// ------------------------------------------------------------------ the dealer box

TEST_F(Fcadd, TheDealerBoxGoesStraightToTheDealersVehicle)
{
    add("@@100001",
        {{"klantnaam", "Garage Noord"},
         {"handelaar", true},
         {"merk", "Handelaar"},
         {"chassisnr", "Handelaar"}});
    const quint32 car = add("1CAR001", {{"klantnaam", "Garage Noord"}, {"merk", "VW Golf"}});
    // The tick replaces klantenzoek by handelzoek, and the typed name still goes along.
    dialog({{"zklant", "noord"}}, [](FormModel &f) { f.setChecked("zhand", true); });
    pick(0);    // handelzoek
    form("ok"); // handedit
    pick(0);    // wagenzoek
    form("ok"); // autoedit: the last form before the editor
    ASSERT_TRUE(prepare());
    // One form fewer than by way of the lookup: klantedit2 does not follow autoedit here.
    EXPECT_EQ(host.shown,
              QStringList({"fcadd", "handelzoek", "handedit", "wagenzoek", "autoedit"}));
    EXPECT_EQ(klanten().recno(), car);
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
    expectOnScript();
}

// ----------------------------------------------------------------- general mode

TEST_F(Fcadd, GeneralModeGivesANewCustomerAPlaceholderAlways)
{
    configure([](config::FcVar &fc) { fc.autobeh = false; });
    // In general mode the first box takes a telephone number. This one belongs to nobody, so the
    // unknown name leads to a new customer.
    dialog({{"znplt", "0499 99 99 99"}, {"zklant", "Karel Smet"}});
    form("verder");
    ASSERT_TRUE(prepare());
    EXPECT_EQ(host.shown, QStringList({"fcadd", "klantedit3"}));
    const quint32 made = klanten().recno();
    EXPECT_EQ(made, 3u);
    EXPECT_TRUE(isPlaceholder(text(made, "nummerpl")));
    EXPECT_EQ(text(made, "telefoon"), QString()); // the typed number is not stored
    EXPECT_EQ(text(made, "klantnaam"), QStringLiteral("Karel Smet"));
    EXPECT_TRUE(ctx->vars.nieuweklant);
    expectOnScript();
}

TEST_F(Fcadd, GeneralModeFindsTheCustomerByAnyNumber)
{
    configure([](config::FcVar &fc) { fc.autobeh = false; });
    // The digits are the beginning of Dubois' gsm and not of her telefoon, so both fields must be
    // searched.
    dialog({{"znplt", "0475 12"}, {"zklant", "dubois"}});
    QStringList rows;
    host.list([&](ListModel &l) {
        for (int r = 0; r < l.rowCount(); ++r)
            rows << l.cell(r, 0);
        l.click(0);
    });
    form("verder");
    ASSERT_TRUE(prepare());
    EXPECT_EQ(rows, QStringList{"Marie Dubois"});
    EXPECT_EQ(host.shown, QStringList({"fcadd", "klantenzoek", "klantedit3"}));
    EXPECT_EQ(klanten().recno(), dubois);
    EXPECT_EQ(klanten().table()->recordCount(), 2u);
    expectOnScript();
}

// ------------------------------------------------------------------------ stopping

TEST_F(Fcadd, CancelOrEscapeAnywhereStopsTheFlow)
{
    using Host = customerstest::ScriptedHost;
    // One row per place where the user can stop. The forms shown prove how far the flow got, and
    // the customer count proves what it left behind.
    struct Case
    {
        const char *what;
        bool vehicleMode;
        std::function<void(Host &)> script;
        QStringList shown;
        quint32 customers; // afterwards
    };
    // Wraps a single form step as a whole script, for the rows that do not get past the dialog.
    auto dlg = [](std::function<void(FormModel &)> step) {
        return [step](Host &h) { h.form(step); };
    };
    // Types the name and presses OK. The row decides what follows: a known name leads to a lookup,
    // an unknown one to a new customer and its form.
    auto named = [](const char *name) {
        return [name](FormModel &f) {
            f.leave("zklant", name);
            f.press("OK");
        };
    };
    const Case cases[] = {
            {"dialog cancel", true, dlg([](FormModel &f) { f.press("Cancel"); }), {"fcadd"}, 2},
            {"dialog escape", true, dlg([](FormModel &f) { f.escape(); }), {"fcadd"}, 2},
            {"lookup cancel",
             true,
             [=](Host &h) {
                 h.form(named("peeters"));
                 h.list([](ListModel &l) { l.press("cancel"); });
             },
             {"fcadd", "klantenzoek"},
             2},
            {"lookup escape",
             true,
             [=](Host &h) {
                 h.form(named("peeters"));
                 h.list([](ListModel &l) { l.escape(); });
             },
             {"fcadd", "klantenzoek"},
             2},
            // The customer made at once stays.
            {"klantedit2 terug",
             true,
             [=](Host &h) {
                 h.form(named("Karel Smet"));
                 h.form([](FormModel &f) { f.press("terug"); });
             },
             {"fcadd", "klantedit2"},
             3},
            {"klantedit2 escape",
             true,
             [=](Host &h) {
                 h.form(named("Karel Smet"));
                 h.form([](FormModel &f) { f.escape(); });
             },
             {"fcadd", "klantedit2"},
             3},
            {"klantedit3 terug",
             false,
             [=](Host &h) {
                 h.form(named("Karel Smet"));
                 h.form([](FormModel &f) { f.press("terug"); });
             },
             {"fcadd", "klantedit3"},
             3},
            {"general lookup escape",
             false,
             [=](Host &h) {
                 h.form(named("dubois"));
                 h.list([](ListModel &l) { l.escape(); });
             },
             {"fcadd", "klantenzoek"},
             2},
            {"dealer lookup escape",
             true,
             [](Host &h) {
                 h.form([](FormModel &f) {
                     f.setChecked("zhand", true);
                     f.press("OK");
                 });
                 h.list([](ListModel &l) { l.escape(); });
             },
             {"fcadd", "handelzoek"},
             2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        configure([&](config::FcVar &fc) { fc.autobeh = c.vehicleMode; });
        // Back to the two customers of the fixture.
        for (quint32 r = 3; r <= klanten().table()->recordCount(); ++r) {
            // Karel Smet of an earlier row has to go. Left in place, his name would be known and
            // the next row would open the lookup instead of making him anew.
            klanten().go(r);
            if (!klanten().eof()) {
                ASSERT_TRUE(klanten().deleteRecord().ok());
            }
        }
        // A host of its own for each row, so that shown and problems hold nothing of the rows
        // before.
        Host h;
        c.script(h);
        // The flow starts from the invoice list, with slot 1 selected.
        ctx->workAreas().select(app::slot::header);
        ui.setFormScript(&h);
        EXPECT_FALSE(documents::fcaddPrepare(*ctx, card));
        // h ends with this round while ui lives on, so the fixture's script is put back before
        // that.
        ui.setFormScript(&host);
        EXPECT_EQ(h.shown, c.shown);
        EXPECT_TRUE(h.problems.isEmpty()) << s(h.problems.join(u", "));
        EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
        expectBackAtTheList();
        // Deleted customers still count in recordCount(), so the live ones are counted one by one.
        quint32 live = 0;
        for (quint32 r = 1; r <= klanten().table()->recordCount(); ++r)
            live += klanten().table()->isDeleted(r) ? 0 : 1;
        EXPECT_EQ(live, c.customers);
    }
}

// ----------------------------------------------------------------- kind and letterhead

TEST_F(Fcadd, ACreditNoteOnTheSecondLetterhead)
{
    configure([](config::FcVar &fc) {
        fc.autobeh = true;
        // The word "zepa" in the firm name gives the letterhead box its three options.
        fc.fcnaam = "Garage Noord zepa";
    });
    dialog({{"zklant", "Karel Smet"}}, [](FormModel &f) {
        f.choose("zfact", 1);
        // Option 2 is chosen first and then option 1. The second choice must also undo the first,
        // or header3 would still be 1 at the end.
        f.choose("header", 2);
        EXPECT_EQ(f.choice("header"), 2);
        f.choose("header", 1);
        EXPECT_EQ(f.choice("zfact"), 1);
    });
    form("volgende");
    ASSERT_TRUE(prepare());
    // Choice 1 turns the pair round, zcred to 1 and zfact to 0, and changes the document letter to
    // "C".
    EXPECT_EQ(ctx->vars.zcred, 1);
    EXPECT_EQ(ctx->vars.zfact, 0);
    EXPECT_EQ(ctx->vars.zdoc, QStringLiteral("C"));
    EXPECT_EQ(ctx->vars.header2, 1);
    EXPECT_EQ(ctx->vars.header3, 0);
}

// Words in the firm name decide the options, whatever their case. The name after "#" is
// upper-cased and cut to eight characters: "carrosserie west" gives "CARROSSE".
TEST_F(Fcadd, LetterheadOptionsPerFirmBranch)
{
    struct Case
    {
        const char *fcnaam;
        QStringList options;
    };
    // In the combined rows a later branch overwrites only the options it has itself. For
    // "zepa#abc" the second becomes "ABC", while "NERU" from the zepa branch stays third.
    const Case cases[] = {
            {"Garage Modern", {}},
            {"Garage Zepa", {"Garage", "ZEPA", "NERU"}},
            {"Garage Modern#carrosserie west", {"Garage", "CARROSSE"}},
            {"Q9 motors", {"Garage", "Okkazie-stukken"}},
            {"Vesk", {"Cars", "BVBA"}},
            {"Zorvek bvba", {"Garage", "Laswerken"}},
            // Later branches set the captions they have.
            {"zepa#abc", {"Garage", "ABC", "NERU"}},
            {"zepa vesk", {"Cars", "BVBA", "NERU"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fcnaam);
        EXPECT_EQ(documents::letterheadOptions(QString::fromLatin1(c.fcnaam)), c.options);
        configure([&](config::FcVar &fc) {
            fc.autobeh = true;
            fc.fcnaam = QString::fromLatin1(c.fcnaam);
        });
        // Built after configure(), because the firm name must be in place when the form makes its
        // boxes.
        FcaddForm f(*ctx, card);
        // The box exists for every firm. Without options it is invisible and its choice is -1, so
        // code that reads it must expect that value.
        const std::optional<Box> header = f.box("header");
        ASSERT_TRUE(header);
        EXPECT_EQ(header->visible, !c.options.isEmpty());
        EXPECT_EQ(header->options, c.options);
        EXPECT_EQ(header->label, QStringLiteral("Factuur opstellen voor "));
        EXPECT_EQ(f.choice("header"), c.options.isEmpty() ? -1 : 0);
    }
}

// ------------------------------------------------------------------------ captions

TEST_F(Fcadd, DutchAndFrenchCaptions)
{
    struct Caption
    {
        const char *box;
        QString dutch;
        QString french;
    };
    // An empty French text means that the box has no caption in French. label() gives "<no box>"
    // for a missing box, so an empty caption still proves that the box is there.
    const Caption captions[] = {
            {"znplt", "Nummerplaat van de klant :", "Nr de plaque"},
            {"zklant", "Naam van de klant :", "Nom de client"},
            {"zchass", "Chassisnummer van de auto:", "Nummero chassis"},
            {"zhand",
             "Auto-handelaar, heeft meerdere\nwagens  in onderhoud.",
             "Commerçant, a plusieurs\nvoitures en entretien"},
            {"zfact", "Factuur of Kredietnota", ""},
            {"fcdat", "Welke factuurdatum gebruiken?", "Quelle date de facture utiliser"},
            {"zkkm", "Kilometerstand  van de auto", "Kilométrage"},
            {"zoekfc", "Welk factuurnummer gebruiken:", "Quelle nr de facture utiliser"},
            {"zveld1", "Opdrachtnummer", ""},
            {"header", "Factuur opstellen voor ", ""},
    };
    for (bool fr : {false, true}) {
        SCOPED_TRACE(fr ? "French" : "Dutch");
        configure([&](config::FcVar &fc) {
            fc.autobeh = true;
            fc.frans = fr;
        });
        FcaddForm f(*ctx, card);
        EXPECT_EQ(f.title(), QStringLiteral("fcadd"));
        EXPECT_EQ(f.heading(),
                  fr ? QStringLiteral("Introduire une nouvelle facture")
                     : QStringLiteral("Nieuwe factuur inbrengen"));
        for (const Caption &c : captions)
            EXPECT_EQ(label(f, c.box), fr ? c.french : c.dutch) << c.box;
        EXPECT_EQ(f.box("zfact")->options,
                  fr ? QStringList({"Facture", "Note de credit"})
                     : QStringList({"Factuur", "Creditnota"}));
        QStringList buttons;
        // Only the captions are translated. The button names stay the same, so press("OK") also
        // works in a French program.
        for (const FormButton &b : f.buttons())
            buttons << b.caption;
        EXPECT_EQ(buttons,
                  fr ? QStringList({"Suivant", "Retour", "ID Card"})
                     : QStringList({"OK", "Cancel", "ID Card"}));
    }
    // General mode: the plate box asks for the telephone number.
    configure([](config::FcVar &fc) { fc.autobeh = false; });
    EXPECT_EQ(label(FcaddForm(*ctx, card), "znplt"), QStringLiteral("Telefoonnummer klant"));
    configure([](config::FcVar &fc) { fc.frans = true; });
    EXPECT_EQ(label(FcaddForm(*ctx, card), "znplt"), QStringLiteral("Nr de plaque"));
}

TEST_F(Fcadd, BoxesByModeAndBranch)
{
    struct Case
    {
        bool vehicleMode;
        const char *fcnaam;
        const char *idCard;
        QStringList boxes;
        QStringList buttons;
    };
    // The names of all three buttons, for the rows where the card reader is switched on.
    const QStringList all{"OK", "Cancel", "ID Card"};
    // Without vehicle mode the chassis, dealer and odometer boxes go. "bremvolt" in any case adds
    // the order number, "zepa" the letterhead, and the reader flag decides on the "ID Card"
    // button.
    const Case cases[] = {
            {true,
             "Garage",
             "1",
             {"znplt", "zklant", "zchass", "zhand", "zfact", "fcdat", "zkkm", "zoekfc"},
             all},
            {false, "Garage", "1", {"znplt", "zklant", "zfact", "fcdat", "zoekfc"}, all},
            {true,
             "Bremvolt",
             "0",
             {"znplt", "zklant", "zchass", "zhand", "zfact", "fcdat", "zkkm", "zoekfc", "zveld1"},
             {"OK", "Cancel"}},
            {false,
             "bremvolt zepa",
             "1",
             {"znplt", "zklant", "zfact", "fcdat", "zoekfc", "zveld1", "header"},
             all},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fcnaam);
        configure([&](config::FcVar &fc) {
            fc.autobeh = c.vehicleMode;
            fc.fcnaam = QString::fromLatin1(c.fcnaam);
            fc.setFlag(config::eserver::IdCardReader, QString::fromLatin1(c.idCard));
        });
        FcaddForm f(*ctx, card);
        // The lists hold visible boxes only and are compared in order, so moving a box fails here
        // too.
        EXPECT_EQ(boxNames(f), c.boxes);
        EXPECT_EQ(buttonNames(f.buttons(), true), c.buttons);
    }
}

// ------------------------------------------------------------------------ the boxes

TEST_F(Fcadd, ChassisBoxWarnsOfTheLettersOAndI)
{
    FcaddForm f(*ctx, card);
    EXPECT_EQ(f.box("zchass")->scan, ScanRule::Restart);
    // Eighteen characters, of which seventeen are kept. The cut comes before the check on letters,
    // so the final "i" is gone and only the O is warned of. The warning does not refuse the value.
    EXPECT_TRUE(f.leave("zchass", "wvwzzz1kzaw0o0123i"));
    EXPECT_EQ(ctx->vars.zchass, QStringLiteral("WVWZZZ1KZAW0O0123"));
    EXPECT_EQ(ui.messages(), QStringList({documents::letterO}));
    EXPECT_TRUE(f.leave("zchass", "abc1i"));
    EXPECT_EQ(ctx->vars.zchass, QStringLiteral("ABC1I")); // kept; no length warning here
    // The messages add up over both entries, so the second list still holds the first warning.
    EXPECT_EQ(ui.messages(), QStringList({documents::letterO, documents::letterI}));
}

TEST_F(Fcadd, OdometerOrderNumberAndDate)
{
    FcaddForm f(*ctx, card);
    ctx->vars.fcdat = QDate(2024, 3, 1);
    EXPECT_TRUE(f.box("zkkm")->digitsOnly);
    EXPECT_TRUE(f.leave("zkkm", "123456"));
    EXPECT_EQ(ctx->vars.zkkm, 123456);
    // The order number is cut to the twelve characters of its variable, which drops "-X".
    EXPECT_TRUE(f.leave("zveld1", "PO-2024-0017-X"));
    EXPECT_EQ(ctx->vars.zveld1, QStringLiteral("PO-2024-0017"));
    f.leaveDate("fcdat", QDate(2024, 2, 29));
    EXPECT_EQ(ctx->vars.fcdat, QDate(2024, 2, 29));
    // An empty date does not overwrite the one already chosen.
    f.leaveDate("fcdat", QDate());
    EXPECT_EQ(ctx->vars.fcdat, QDate(2024, 2, 29));
    // Ctrl+W closes the dialog as an acceptance and not as a cancel, so stopfactuur stays false.
    f.ctrlW();
    EXPECT_EQ(f.exit(), FormExit::CtrlW);
    EXPECT_FALSE(ctx->vars.stopfactuur);
}

// -------------------------------------------------------------------- the card

TEST_F(Fcadd, ACardNameUnknownMakesTheCustomerFromTheCard)
{
    // The surname comes with trailing blanks, as a fixed-width field would. The customer's name
    // must join the parts with a single blank.
    card.m_dump = cardDump("Lambert  ", "Luc Marie");
    host.form([](FormModel &f) {
        f.leave("znplt", "1ABC123");
        // Reading the card closes the dialog by itself with Ok, so this step does not press OK.
        f.press("ID Card");
        EXPECT_EQ(f.exit(), FormExit::Ok);
    });
    form("volgende");
    ASSERT_TRUE(prepare());
    EXPECT_EQ(host.shown, QStringList({"fcadd", "klantedit2"}));
    const quint32 made = klanten().recno();
    EXPECT_EQ(made, 3u);
    EXPECT_EQ(text(made, "klantnaam"), QStringLiteral("Lambert Luc Marie"));
    EXPECT_EQ(text(made, "straat"), QStringLiteral("Rue Haute 5"));
    EXPECT_TRUE(isPlaceholder(text(made, "nummerpl"))); // the typed plate is not used
    EXPECT_FALSE(ctx->vars.zklanteid);                  // the lookup took it
    expectOnScript();
}

TEST_F(Fcadd, AnUnreadableCardKeepsTheDialogOpen)
{
    // A blank surname is enough for the card to count as unreadable.
    card.m_dump = cardDump(" ", "Luc");
    host.form([this](FormModel &f) {
        f.press("ID Card");
        EXPECT_FALSE(f.isClosed());
        EXPECT_EQ(ui.messages(), QStringList{idCardUnreadable});
        EXPECT_FALSE(ctx->vars.zklanteid);
        // The dialog is still open at this point, so the step has to end it.
        f.press("Cancel");
    });
    EXPECT_FALSE(prepare());
    EXPECT_TRUE(ctx->vars.stopfactuur);
}

// --------------------------------------------------------------- the whole command

class NoEditing : public editor::DocumentEditorService
{
public:
    void edit(app::RunContext &ctx, qint64 number, const editor::SaveStep &) override
    {
        numbers << number;
        ctx.vars.printnum = 0; // saved, nothing printed
    }
    QList<qint64> numbers;
};

TEST_F(Fcadd, TheCommandEndsBackAtTheList)
{
    NoEditing editor;
    ctx->services.documentEditor = servicestest::borrowed<editor::DocumentEditorService>(editor);
    // fcadd() has no parameter for a card reader, unlike fcaddPrepare(), so a fake tool goes into
    // the probes.
    ctx->probes.idCard = std::make_unique<platform::FakeIdCardTool>();
    // Any text will do here; the command has to clear it before it returns.
    ctx->vars.status = "Factuur wordt gemaakt";
    dialog({{"zklant", "Karel Smet"}, {"znplt", "1new001"}});
    form("volgende");
    documents::fcadd(*ctx);
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
    EXPECT_EQ(ctx->vars.status, QString());
    EXPECT_EQ(ctx->vars.zoekfc, 20240004);
    EXPECT_EQ(text(3, "nummerpl"), QStringLiteral("1NEW001"));
    // Only the first two forms are compared, which leaves room for what is shown after the
    // customer step.
    EXPECT_EQ(host.shown.mid(0, 2), QStringList({"fcadd", "klantedit2"}));

    // Cancelled: nothing reaches the driver.
    const QList<qint64> edited = editor.numbers;
    host.form([](FormModel &f) { f.press("Cancel"); });
    documents::fcadd(*ctx);
    EXPECT_EQ(editor.numbers, edited);
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
}

} // namespace
