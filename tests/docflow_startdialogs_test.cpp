/*
 * Checks ten small dialogs that collect a customer, a date or an invoice number before a document
 * is started, each built from one StartDialog value by the same form class. The form writes
 * straight into the shared variables in ctx->vars, so the tests drive it with press, leave and
 * escape and then read those variables, the exit code and the messages logged by the fake user
 * interface. Variables, messages and the card's read counter carry over from one form to the next
 * within a test, which is why loops reset values or compare against a count taken beforehand. The
 * groups cover layout and language, the card button, ways of closing, bound boxes, and the invoice
 * number check against the header table.
 */
#include "docflow/startdialogfields.h"
#include "docflow/startdialogs.h"
#include "docflow_fcadd_fixture.h"
#include "rental/rentaltables.h"

#include <algorithm>

using namespace app;
using namespace customers;
using docflowtest::boxNames;
using docflowtest::buttonNames;
using docflowtest::cardDump;
using docflowtest::label;
using documents::StartDialog;
using documents::StartDialogForm;

namespace {

// Loops over this list give a new dialog variant its closing and card button checks only once it
// is added here. The per-variant case table in TitlesHeadingsAndBoxes is separate and needs its
// own row.
const StartDialog allDialogs[] = {StartDialog::Fcadd2,
                                  StartDialog::Fcadd3,
                                  StartDialog::Fcadd3b,
                                  StartDialog::Fcadd3c,
                                  StartDialog::Fcadd4,
                                  StartDialog::Fcadd5,
                                  StartDialog::Fcadd6,
                                  StartDialog::Fcadd7,
                                  StartDialog::Fcadd8,
                                  StartDialog::Fcadd9};

// The dialogs expected to offer the card button. A dialog in allDialogs but not here is expected
// to hide the button whatever the configuration says, so moving a name in or out changes what the
// card tests demand.
const StartDialog cardDialogs[] = {StartDialog::Fcadd2,
                                   StartDialog::Fcadd3,
                                   StartDialog::Fcadd3c,
                                   StartDialog::Fcadd5,
                                   StartDialog::Fcadd8};

// The variants with a zoekfc box, matching the rows that include the dated boxes in
// TitlesHeadingsAndBoxes. They share the refusal of numbers already in use; Fcadd7 alone also
// reports an unchanged number.
const StartDialog numberDialogs[] = {
        StartDialog::Fcadd2, StartDialog::Fcadd6, StartDialog::Fcadd7, StartDialog::Fcadd9};

// Prepares the variables and invoice headers that the dialogs start from. The number tests depend
// on the exact figures: 20240001 and 20240002 are live, 20240003 is deleted, and the proposal
// 20240004 is free.
class StartDialogs : public docflowtest::DocflowFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, because the lines below already use the context
        // and the invoice headers.
        DocflowFixture::SetUp();
        // As the callers create them.
        app::SharedVars &v = ctx->vars;
        v.znplt = QString(10, u' ');
        v.zklant = QString(24, u' ');
        v.fcdat = QDate(2024, 3, 1);
        v.zdatum = QDate(2024, 3, 2);
        // One past the highest invoice added below, so the proposal itself never collides with a
        // live number.
        v.zoekfc = 20240004;
        v.stopfactuur = false;
        addInvoice(20240001);
        addInvoice(20240002);
        // The third invoice is added as deleted. Its number counts as free, which
        // NumberBoxTakesAFreeOrDeletedNumber relies on.
        addInvoice(20240003, true);
        headers().go(1);
    }

    // Creates the contract table on disk, opens it in work area 5 and gives it one record with a
    // start reading of 41000. Only the rental invoice test needs it, so it is not part of SetUp.
    // The return type has to stay void because the ASSERT macros return from the function without
    // a value.
    void openRentalContract()
    {
        const store::TableDef def = rental::huurcontTable();
        store::Error error;
        ASSERT_TRUE(store::Table::create(
                dir.filePath(QStringLiteral("huurcont.dbf")), def.fields, &error))
                << s(error.reason);
        store::WorkAreas &areas = ctx->workAreas();
        areas.define(def);
        ASSERT_TRUE(areas.use(5, QStringLiteral("huurcont")).ok());
        store::WorkArea &c = areas.area(5);
        ASSERT_TRUE(c.appendBlank().ok());
        ASSERT_TRUE(c.replace(u"autokm", store::Decimal::fromInt(41000)).ok());
        // Makes the header area current again after the contract is opened, as the rental test
        // later expects the header area to be the selected one.
        areas.select(app::slot::header);
    }

    // Judges by the names that buttonNames gives when its second argument is true, a list from
    // which a hidden button is absent.
    bool cardShown(const FormModel &form) const
    {
        return buttonNames(form.buttons(), true).contains(QStringLiteral("EID Card"));
    }
};

// -------------------------------------------------------------------- the variants

TEST_F(StartDialogs, TitlesHeadingsAndBoxes)
{
    // One row per dialog: the title is the same in both languages, while the heading has a text
    // for each. The boxes are compared as an ordered list, so their order on the form matters as
    // well as their presence.
    struct Case
    {
        StartDialog dialog;
        const char *title;
        QString heading;
        QString headingFrench;
        QStringList boxes;
    };
    // Most rows are put together from these two pairs. For example, customer + dated gives znplt,
    // zklant, fcdat, zoekfc, in that order.
    const QStringList customer{"znplt", "zklant"};
    const QStringList dated{"fcdat", "zoekfc"};
    const Case cases[] = {
            {StartDialog::Fcadd2,
             "fcadd2",
             "Auto verkopen aan :",
             "Vente d'une voiture",
             customer + dated},
            {StartDialog::Fcadd3,
             "fcadd3",
             "Tweedehandswagen aankopen van :",
             "Acheter une occasion de",
             customer},
            {StartDialog::Fcadd3b,
             "fcadd3b",
             "Klant wijzigen voor factuur: ",
             "Changer client pour facture",
             customer},
            {StartDialog::Fcadd3c,
             "fcadd3c",
             "Factuur voor commissie verkoop voertuig aan",
             "Facture de commission pour la vente du véhicule à",
             customer},
            {StartDialog::Fcadd4,
             "fcadd4",
             "Werkfiche opstellen voor",
             "Nouvelle fiche de travail",
             customer + QStringList{"zhand"}},
            {StartDialog::Fcadd5,
             "fcadd5",
             "Bestelbon/leveringsbon opstellen voor :",
             "Bon de commande pour",
             customer + QStringList{"zdatum"}},
            {StartDialog::Fcadd6,
             "fcadd6",
             "Factuur opmaken vanaf bestek",
             "Generer une facture d'un devis",
             dated},
            {StartDialog::Fcadd7, "fcadd7", "", "", dated},
            {StartDialog::Fcadd8,
             "fcadd8",
             "Huurcontract opstellen voor :",
             "Huurcontract opstellen voor :",
             {"zklant"}},
            {StartDialog::Fcadd9, "fcadd9", "", "", QStringList{"autokmback", "autokm"} + dated},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // The empty change is needed on each pass: the previous row ended with frans switched on,
        // and the Dutch form must be built without it.
        configure([](config::FcVar &) {});
        StartDialogForm dutch(*ctx, c.dialog, card);
        EXPECT_EQ(dutch.title(), QString::fromLatin1(c.title));
        EXPECT_EQ(dutch.heading(), c.heading);
        EXPECT_EQ(boxNames(dutch), c.boxes);
        // Looks at the first two buttons only, since a third, the card button, depends on the
        // dialog and the configuration and has its own test.
        EXPECT_EQ(buttonNames(dutch.buttons(), true).mid(0, 2), QStringList({"OK", "Cancel"}));
        configure([](config::FcVar &fc) { fc.frans = true; });
        StartDialogForm french(*ctx, c.dialog, card);
        EXPECT_EQ(french.heading(), c.headingFrench);
        EXPECT_EQ(boxNames(french), c.boxes);
        for (const FormButton &b : french.buttons())
            EXPECT_EQ(b.caption, b.name); // "OK", "Cancel", "EID Card" in both languages
    }
}

TEST_F(StartDialogs, LabelsInBothLanguages)
{
    // Pairs one box of one dialog with its label in each language. Equal texts in both columns
    // mean the label is expected to stay untranslated.
    struct Case
    {
        StartDialog dialog;
        const char *box;
        QString dutch;
        QString french;
    };
    const Case cases[] = {
            {StartDialog::Fcadd3, "znplt", "Nummerplaat van de klant :", "Nr de plaque"},
            {StartDialog::Fcadd3, "zklant", "Naam van de klant :", "Nom de client"},
            {StartDialog::Fcadd4, "zhand", "Handelaar?", "Commerçant"},
            {StartDialog::Fcadd5, "zdatum", "Datum :", "Date"},
            {StartDialog::Fcadd2,
             "fcdat",
             "Welke factuurdatum gebruiken?",
             "Quelle date de facture utiliser"},
            // The sale's number label ends in a colon.
            {StartDialog::Fcadd2,
             "zoekfc",
             "Welk factuurnummer gebruiken:",
             "Quelle nr de facture utiliser"},
            {StartDialog::Fcadd6,
             "zoekfc",
             "Welk factuurnummer gebruiken?",
             "Quelle nr de facture utiliser"},
            {StartDialog::Fcadd7,
             "fcdat",
             "Welke factuurdatum gebruiken?",
             "Quelle date de facture utiliser"},
            // The rental contract has no French at all.
            {StartDialog::Fcadd8, "zklant", "Naam van de klant :", "Naam van de klant :"},
            // The rental invoice translates its date and number, not its odometer labels.
            {StartDialog::Fcadd9,
             "zoekfc",
             "Welk factuurnummer gebruiken?",
             "Quelle nr de facture utiliser"},
            {StartDialog::Fcadd9,
             "autokmback",
             "Geef de kilometerstand in van de huurwagen bij teruggave",
             "Geef de kilometerstand in van de huurwagen bij teruggave"},
            {StartDialog::Fcadd9,
             "autokm",
             "De kilometerstand bij start huurperiode was",
             "De kilometerstand bij start huurperiode was"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        configure([](config::FcVar &) {});
        // The form is built afresh after each configure call, so each label is read from a form
        // made under the language being checked.
        EXPECT_EQ(label(StartDialogForm(*ctx, c.dialog, card), c.box), c.dutch);
        configure([](config::FcVar &fc) { fc.frans = true; });
        EXPECT_EQ(label(StartDialogForm(*ctx, c.dialog, card), c.box), c.french);
    }
}

TEST_F(StartDialogs, CardButtonFollowsTheConfigurationAndNeverInTheCustomerChange)
{
    // Only "0" switches the button off; a blank flag works like "1". With a blank flag Fcadd2
    // therefore shows the button, while Fcadd4 shows it under none of the three values.
    for (const char *flag : {"1", " ", "0"}) {
        configureFlag(config::eserver::IdCardReader, QString::fromLatin1(flag));
        for (StartDialog d : allDialogs) {
            StartDialogForm form(*ctx, d, card);
            SCOPED_TRACE(s(form.title() + " flag " + flag));
            const bool hasCard = std::find(std::begin(cardDialogs), std::end(cardDialogs), d)
                                 != std::end(cardDialogs);
            EXPECT_EQ(cardShown(form), hasCard && std::string(flag) != "0");
            // A hidden button does nothing.
            card.m_dump = cardDump("Dubois", "Hélène");
            // The card object serves the whole loop and its counter keeps growing, so the press is
            // judged by the difference: one read if the button is shown, none if it is hidden.
            const int reads = card.reads();
            form.press("EID Card");
            EXPECT_EQ(card.reads() - reads, cardShown(form) ? 1 : 0);
        }
    }
}

// ------------------------------------------------------------------ the card button

TEST_F(StartDialogs, CardReadSetsTheNameAndClosesAsOk)
{
    for (StartDialog d : cardDialogs) {
        StartDialogForm form(*ctx, d, card);
        SCOPED_TRACE(s(form.title()));
        // The name and the mark are cleared for each dialog, because the previous successful read
        // left both set and would let the checks pass without a new read.
        ctx->vars.zklant = QString(24, u' ');
        ctx->vars.zklanteid = false;
        ctx->vars.znplt = QStringLiteral("1ABC123");
        // The padding after the surname must go before the parts are joined: "Dubois   " and
        // "Hélène Marie" become "Dubois Hélène Marie" with a single space between them.
        card.m_dump = cardDump("Dubois   ", "Hélène Marie");
        form.press("EID Card");
        EXPECT_EQ(form.exit(), FormExit::Ok);
        EXPECT_EQ(ctx->vars.zklant, QStringLiteral("Dubois Hélène Marie"));
        EXPECT_TRUE(ctx->vars.zklanteid);
        // A card read fills in the customer's name and leaves the number plate as it was.
        EXPECT_EQ(ctx->vars.znplt, QStringLiteral("1ABC123"));
        EXPECT_FALSE(ctx->vars.stopfactuur);
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(StartDialogs, EveryCardButtonRefusesABlankSurname)
{
    // The order form and the rental contract too: a card that gave no name closes nothing.
    const std::optional<QString> unread[] = {
            std::nullopt, cardDump("   ", "Hélène"), QStringLiteral("no card\n")};
    for (StartDialog d : cardDialogs) {
        for (const std::optional<QString> &dump : unread) {
            StartDialogForm form(*ctx, d, card);
            SCOPED_TRACE(s(form.title()));
            ctx->vars.zklant = QStringLiteral("Janssens");
            ctx->vars.zklanteid = false;
            card.m_dump = dump;
            // Messages pile up over the nested loops, so each press is expected to add exactly one
            // to the count taken here. The size check is an ASSERT because last() needs a message
            // to return.
            const qsizetype before = ui.messages().size();
            form.press("EID Card");
            EXPECT_FALSE(form.isClosed());
            ASSERT_EQ(ui.messages().size(), before + 1);
            EXPECT_EQ(ui.messages().last(), idCardUnreadable);
            EXPECT_EQ(ctx->vars.zklant, QStringLiteral("Janssens"));
            EXPECT_FALSE(ctx->vars.zklanteid);
        }
    }
}

// The mark tells that the name came from a card, so a name typed by hand has to drop it. Leaving
// the plate box stores the text as typed, lower case included.
TEST_F(StartDialogs, TypingANameClearsTheCardMark)
{
    StartDialogForm form(*ctx, StartDialog::Fcadd3, card);
    ctx->vars.zklanteid = true;
    EXPECT_TRUE(form.leave("zklant", "Peeters Jan"));
    EXPECT_FALSE(ctx->vars.zklanteid);
    EXPECT_EQ(ctx->vars.zklant, QStringLiteral("Peeters Jan"));
    EXPECT_EQ(form.text("zklant"), QStringLiteral("Peeters Jan"));
    EXPECT_TRUE(form.leave("znplt", "1xyz987"));
    EXPECT_EQ(ctx->vars.znplt, QStringLiteral("1xyz987"));
}

// ------------------------------------------------------------------- closing

TEST_F(StartDialogs, OkKeepsCancelAndEscapeStopEveryDialog)
{
    for (StartDialog d : allDialogs) {
        {
            ctx->vars.stopfactuur = false;
            StartDialogForm form(*ctx, d, card);
            SCOPED_TRACE(s(form.title()));
            form.press("OK");
            EXPECT_EQ(form.exit(), FormExit::Ok);
            EXPECT_FALSE(ctx->vars.stopfactuur);
        }
        {
            // Starts with stopfactuur still false from the OK block above, so the check shows that
            // Ctrl+W leaves the flag alone, just as OK does.
            StartDialogForm form(*ctx, d, card);
            form.ctrlW();
            EXPECT_EQ(form.exit(), FormExit::CtrlW);
            EXPECT_FALSE(ctx->vars.stopfactuur);
        }
        {
            StartDialogForm form(*ctx, d, card);
            form.press("Cancel");
            EXPECT_EQ(form.exit(), FormExit::Cancel);
            EXPECT_TRUE(ctx->vars.stopfactuur);
        }
        {
            // The purchase, the work order and the order forms test the flag alone: Escape
            // has to set it for them to stop.
            ctx->vars.stopfactuur = false;
            // The flag was put back to false just before, since Cancel had left it true and would
            // otherwise hide an Escape that sets nothing.
            StartDialogForm form(*ctx, d, card);
            form.escape();
            EXPECT_EQ(form.exit(), FormExit::Escape);
            EXPECT_TRUE(ctx->vars.stopfactuur);
        }
    }
}

TEST_F(StartDialogs, EntryPointRunsThroughTheRunsHost)
{
    // startDialog takes no card tool as an argument, unlike the form's constructor, so a fake one
    // is placed in the context before the call.
    ctx->probes.idCard = std::make_unique<platform::FakeIdCardTool>();
    // The handler is registered before startDialog is called and acts as the user while the dialog
    // runs: it types a name and presses OK, and that exit code comes back from startDialog.
    host.form([](FormModel &f) {
        EXPECT_EQ(f.title(), QStringLiteral("fcadd3b"));
        f.leave("zklant", "Peeters");
        f.press("OK");
    });
    EXPECT_EQ(documents::startDialog(*ctx, StartDialog::Fcadd3b), FormExit::Ok);
    EXPECT_EQ(ctx->vars.zklant, QStringLiteral("Peeters"));
    // A host that leaves the dialog open: as Escape.
    host.form([](FormModel &) {});
    EXPECT_EQ(documents::startDialog(*ctx, StartDialog::Fcadd4), FormExit::Escape);
    // SetUp left the flag false and the OK run does not set it, so the true value comes from the
    // dialog that was left open.
    EXPECT_TRUE(ctx->vars.stopfactuur);
}

// ---------------------------------------------------------------- the other boxes

TEST_F(StartDialogs, DealerBoxAndDatesAreBound)
{
    // The check box and the date boxes are bound both ways: they show the variable's value and
    // write changes back at once, with no OK needed. The two dates are separate variables, zdatum
    // for Fcadd5 and fcdat for Fcadd7.
    StartDialogForm work(*ctx, StartDialog::Fcadd4, card);
    EXPECT_FALSE(work.isChecked("zhand"));
    work.setChecked("zhand", true);
    EXPECT_TRUE(ctx->vars.zhand);
    EXPECT_TRUE(work.isChecked("zhand"));

    StartDialogForm order(*ctx, StartDialog::Fcadd5, card);
    EXPECT_EQ(order.date("zdatum"), QDate(2024, 3, 2));
    order.leaveDate("zdatum", QDate(2024, 4, 5));
    EXPECT_EQ(ctx->vars.zdatum, QDate(2024, 4, 5));
    order.leaveDate("zdatum", QDate());
    EXPECT_EQ(ctx->vars.zdatum, QDate(2024, 4, 5)); // an emptied box keeps the date
    order.leaveDate("fcdat", QDate(2020, 1, 1));    // not a box of this dialog
    EXPECT_EQ(ctx->vars.fcdat, QDate(2024, 3, 1));

    StartDialogForm renumber(*ctx, StartDialog::Fcadd7, card);
    EXPECT_EQ(renumber.date("fcdat"), QDate(2024, 3, 1));
    renumber.leaveDate("fcdat", QDate(2024, 5, 6));
    EXPECT_EQ(ctx->vars.fcdat, QDate(2024, 5, 6));
}

TEST_F(StartDialogs, RentalInvoiceEditsTheContractsOdometer)
{
    // The contract has to be open before the form is built and read, as both odometer boxes work
    // on its current record and not on ctx->vars.
    openRentalContract();
    store::WorkArea &contract = ctx->workAreas().area(5);
    StartDialogForm form(*ctx, StartDialog::Fcadd9, card);
    EXPECT_EQ(form.text("autokm"), QStringLiteral("41000"));
    // The appended record was only given autokm, so the return reading is still empty and shows as
    // "0".
    EXPECT_EQ(form.text("autokmback"), QStringLiteral("0"));
    EXPECT_TRUE(form.box("autokmback")->digitsOnly);
    EXPECT_TRUE(form.leave("autokmback", "42350"));
    EXPECT_TRUE(form.leave("autokm", "41010"));
    EXPECT_EQ(contract.number(u"autokmback").toInt(), 42350);
    EXPECT_EQ(contract.number(u"autokm").toInt(), 41010);
    // Bound to the record: a cancel keeps what was left.
    form.press("Cancel");
    EXPECT_EQ(contract.number(u"autokmback").toInt(), 42350);
    // Working on the contract's fields must not leave area 5 selected; the header area stays the
    // current one.
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
}

// ------------------------------------------------------------------ the number box

TEST_F(StartDialogs, NumberBoxRefusesALiveInvoicesNumber)
{
    for (StartDialog d : numberDialogs) {
        StartDialogForm form(*ctx, d, card);
        SCOPED_TRACE(s(form.title()));
        ctx->vars.zoekfc = 20240004;
        // Record 2 is chosen because the number typed below belongs to record 1. A lookup that
        // moved the pointer and did not restore it would be noticed.
        headers().go(2);
        const qsizetype before = ui.messages().size();
        EXPECT_EQ(form.text("zoekfc"), QStringLiteral("20240004"));
        // A false result means the box refuses to be left. The variable and the shown text both go
        // back to the proposal 20240004.
        EXPECT_FALSE(form.leave("zoekfc", "20240001"));
        ASSERT_EQ(ui.messages().mid(before), QStringList{"De factuur bestaat reeds!"});
        EXPECT_EQ(ui.log().last().icon, app::Icon::Stop);
        EXPECT_EQ(ctx->vars.zoekfc, 20240004);
        EXPECT_EQ(form.text("zoekfc"), QStringLiteral("20240004"));
        EXPECT_EQ(headers().recno(), 2u); // the pointer stays
        // OK then: the flow gets the proposal, not the typed number.
        form.press("OK");
        EXPECT_EQ(ctx->vars.zoekfc, 20240004);
    }
}

TEST_F(StartDialogs, NumberBoxTakesAFreeOrDeletedNumber)
{
    for (StartDialog d : numberDialogs) {
        // The first number exists only on the deleted header, the second on no header at all. Both
        // are accepted without a message.
        for (qint64 typed : {qint64(20240003), qint64(20249999)}) {
            StartDialogForm form(*ctx, d, card);
            SCOPED_TRACE(s(form.title()));
            // Restores the proposal on each pass, as the accepted number from the pass before is
            // still in the variable.
            ctx->vars.zoekfc = 20240004;
            EXPECT_TRUE(form.leave("zoekfc", QString::number(typed)));
            EXPECT_EQ(ctx->vars.zoekfc, typed);
            EXPECT_EQ(form.text("zoekfc"), QString::number(typed));
        }
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(StartDialogs, NumberBoxFindsNumbersPastAFilter)
{
    // What the list shows plays no part: the number is taken all the same.
    headers().setFilter(
            [](const store::WorkArea &a) { return a.number(u"factnr").toInt() != 20240002; });
    EXPECT_TRUE(documents::invoiceNumberTaken(headers(), 20240002));
    EXPECT_FALSE(documents::invoiceNumberTaken(headers(), 20240003)); // deleted
    headers().clearFilter();
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(StartDialogs, RenumberingSaysTheNumberStaysTheSame)
{
    StartDialogForm form(*ctx, StartDialog::Fcadd7, card);
    EXPECT_TRUE(form.leave("zoekfc", "20240004"));
    // Leaving the box a second time with the same number repeats the message, so it is tied to
    // each leave and not shown just once.
    EXPECT_TRUE(form.leave("zoekfc", "20240004"));
    EXPECT_EQ(ui.messages(),
              QStringList({"factuurnummer blijft gelijk", "factuurnummer blijft gelijk"}));
    // A changed, free number is stored silently, which keeps the message count at 2. It also
    // becomes the current number that the loop below types again as unchanged.
    EXPECT_TRUE(form.leave("zoekfc", "20240010"));
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ctx->vars.zoekfc, 20240010);

    // The other number dialogs say nothing for an unchanged number.
    for (StartDialog d : {StartDialog::Fcadd2, StartDialog::Fcadd6, StartDialog::Fcadd9}) {
        StartDialogForm other(*ctx, d, card);
        EXPECT_TRUE(other.leave("zoekfc", "20240010"));
    }
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST_F(StartDialogs, AnEmptiedNumberBoxKeepsTheProposal)
{
    StartDialogForm form(*ctx, StartDialog::Fcadd2, card);
    // Empty text, spaces and "0" all count as no number: the box can be left, nothing is reported,
    // and both variable and box still hold 20240004.
    for (const char *typed : {"", "   ", "0"}) {
        EXPECT_TRUE(form.leave("zoekfc", typed));
        EXPECT_EQ(ctx->vars.zoekfc, 20240004);
        EXPECT_EQ(form.text("zoekfc"), QStringLiteral("20240004"));
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
