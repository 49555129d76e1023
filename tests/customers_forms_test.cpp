/*
 * Drives the customer forms klantedit2 and klantedit3 against a klanten table on disk. A test
 * moves the klanten work area to a record, constructs a form on it, types, ticks and presses
 * through the form's own calls, and then reads the record back by number. Forms and lists that
 * open on the way, such as the dealer's vehicle list, take their steps from the scripted host, so
 * those steps must be queued before the press that opens them. Configuration changes are written
 * before the form they concern is constructed.
 */
#include "config/flagslots.h"
#include "customers/klantedit.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/vincheck.h"
#include "customers_fixture.h"
#include "platform/idcardtool.h"

#include <QFile>

using namespace app;
using namespace customers;

namespace {

// Returns the names in the order of form.boxes(). QStringList comparison is order-sensitive, so an
// expected list must follow the form's box order.
QStringList hidden(const FormModel &form)
{
    QStringList out;
    for (const Box &b : form.boxes()) {
        if (!b.visible)
            out << b.name;
    }
    return out;
}

// A name the form has no box for gives the label of a default Box instead of failing, so a label
// check alone does not prove that the box exists.
QString label(const FormModel &form, const QString &box)
{
    return form.box(box).value_or(Box{}).label;
}

// Skips invisible buttons, so a button hidden by the configuration shows up as a shorter list.
QStringList buttonCaptions(const FormModel &form)
{
    QStringList out;
    for (const FormButton &b : form.buttons()) {
        if (b.visible)
            out << b.caption;
    }
    return out;
}

// What klantedit2 hides while the dealer box is ticked, in box order because it is compared with
// hidden(). Motorbike mode hides only six of these.
const QStringList vehicleBoxes = {"merk",
                                  "chassisnr",
                                  "ingebruik",
                                  "bivlaatst",
                                  "cilinder",
                                  "kw",
                                  "bandenmaat",
                                  "kleur",
                                  "motornr",
                                  "sleutelnr",
                                  "brandstof"};

// Starts with three customers: one whose plate is already taken, an ordinary one with a vehicle,
// and one with an "@@" placeholder plate. add() leaves the last one current, so a test that needs
// another record must go to it before constructing the form.
class KlantEdit : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        // Must come first: add() writes to the klanten area, which the base class creates and
        // opens.
        CustomersFixture::SetUp();
        other = add("1ABC123", {{"klantnaam", "Iemand Anders"}});
        // Model "1" is what ticks the vrijgesteld box, and the fuel is stored as a whole word
        // instead of a one-letter code. Later tests depend on both.
        customer = add("1KLA001",
                       {{"klantnaam", "Jan Peeters"},
                        {"straat", "Markt 1"},
                        {"model", "1"},
                        {"brandstof", "Benzine"},
                        {"merk", "Opel Corsa"}});
        placeholder = add("@@123456", {{"klantnaam", "Nieuwe Klant"}});
    }

    // Record numbers rather than plates, because several tests change the plate of the record they
    // work on.
    quint32 other = 0, customer = 0, placeholder = 0;
};

// ------------------------------------------------------------------ opening klantedit2

struct EnablingCase
{
    const char *label;
    // Passed through parseCustomerMode, so the cases cover the parsing of the text as well.
    const char *mode;
    // Chooses between the record with the "@@" plate and the ordinary customer.
    bool placeholderPlate;
    // One expectation for both the plate box and the dealer box, which are enabled together.
    bool enabled;
};

// Found by GoogleTest through the argument's namespace; a failing case is then reported by its
// label instead of a dump of its bytes.
void PrintTo(const EnablingCase &c, std::ostream *os)
{
    *os << c.label;
}

// Uses WithParamInterface because KlantEdit already derives from ::testing::Test; TestWithParam
// would bring in that base a second time.
class Enabling : public KlantEdit, public ::testing::WithParamInterface<EnablingCase>
{};

// The boxes are open when the plate is a placeholder or the mode contains "nieuweklant". With a
// real plate, "nieuw" is not enough.
TEST_P(Enabling, PlateAndDealerBoxFollowModeAndPlaceholder)
{
    klanten().go(GetParam().placeholderPlate ? placeholder : customer);
    KlantEdit2Form form(*ctx, parseCustomerMode(QString::fromLatin1(GetParam().mode)));
    EXPECT_EQ(form.box("nummerpl")->enabled, GetParam().enabled);
    EXPECT_EQ(form.box("handelaar")->enabled, GetParam().enabled);
    EXPECT_EQ(form.plateEditable(), GetParam().enabled);
    // A disabled dealer box cannot be ticked.
    form.setChecked("handelaar", true);
    // A tick goes straight to the record without waiting for OK. The field starts out false, so it
    // ends up true exactly when the box accepted the tick.
    EXPECT_EQ(klanten().logical(u"handelaar"), GetParam().enabled);
}

// The first five cases use the real plate, where the mode decides. The last four use the
// placeholder, where the boxes are enabled even with a blank mode.
INSTANTIATE_TEST_SUITE_P(
        ModeByPlate,
        Enabling,
        ::testing::Values(EnablingCase{"nieuweklant_real", "nieuweklant", false, true},
                          EnablingCase{"contains_nieuweklant_real", "xnieuweklant", false, true},
                          EnablingCase{"nieuw_real", "nieuw", false, false},
                          EnablingCase{"edit_real", "edit", false, false},
                          EnablingCase{"blank_real", "", false, false},
                          EnablingCase{"nieuweklant_placeholder", "nieuweklant", true, true},
                          EnablingCase{"nieuw_placeholder", "nieuw", true, true},
                          EnablingCase{"edit_placeholder", "edit", true, true},
                          EnablingCase{"blank_placeholder", " ", true, true}));

TEST_F(KlantEdit, OpeningShowsTheRecordsFlags)
{
    klanten().go(customer);
    KlantEdit2Form form(*ctx, parseCustomerMode("nieuw"));
    EXPECT_EQ(form.title(), QStringLiteral("klantedit2"));
    EXPECT_TRUE(form.maximised());
    // Comes from model "1" in the customer record.
    EXPECT_TRUE(form.isChecked("vrijgesteld"));
    EXPECT_EQ(form.choice("brandstof"), 1); // the word "Benzine" shows its option
    EXPECT_EQ(form.text("nummerpl"), QStringLiteral("1KLA001"));
    EXPECT_TRUE(hidden(form).isEmpty());
    EXPECT_EQ(buttonCaptions(form), QStringList({"Volgende", "Terug", "ID Card lezen"}));
    EXPECT_EQ(form.box("chassisnr")->scan, ScanRule::Restart);
    EXPECT_EQ(form.box("postcode")->maxLength, 12);
    EXPECT_EQ(form.box("email")->maxLength, 50);
    EXPECT_EQ(form.box("klantopm")->kind, BoxKind::Memo);

    klanten().go(placeholder);
    KlantEdit2Form none(*ctx);
    // The placeholder record has neither model nor fuel: the box is unticked, and -1 stands for no
    // option chosen.
    EXPECT_FALSE(none.isChecked("vrijgesteld"));
    EXPECT_EQ(none.choice("brandstof"), -1);
}

TEST_F(KlantEdit, IdCardButtonHiddenByTheConfiguration)
{
    configureFlag(config::eserver::IdCardReader, "0");
    KlantEdit2Form two(*ctx);
    EXPECT_EQ(buttonCaptions(two), QStringList({"Volgende", "Terug"}));
    KlantEdit3Form three(*ctx);
    EXPECT_EQ(buttonCaptions(three), QStringList({"Verder", "Terug"}));
    // A blank flag is not the same as "0": it leaves the button shown, which makes three buttons
    // again.
    configureFlag(config::eserver::IdCardReader, " ");
    EXPECT_EQ(buttonCaptions(KlantEdit2Form(*ctx)).size(), 3);
}

TEST_F(KlantEdit, MotorbikeModeAndFrenchLabels)
{
    configureFlag(config::eadres::Motorbikes, "1");
    {
        KlantEdit2Form form(*ctx);
        EXPECT_EQ(label(form, "merk"), QStringLiteral("Motor"));
        // The chassis number, cc and kW boxes stay for a motorbike; only these six vehicle boxes
        // go.
        EXPECT_EQ(
                hidden(form),
                QStringList(
                        {"bivlaatst", "bandenmaat", "kleur", "motornr", "sleutelnr", "brandstof"}));
        EXPECT_EQ(label(form, "ingebruik"), QStringLiteral("Inschrijving (BIV)     Eerste"));
    }
    // configure() starts again from the defaults, so the motorbike flag set above does not carry
    // over and the label is "Voiture", not a motorbike one.
    configure([](config::FcVar &fc) { fc.frans = true; });
    {
        KlantEdit2Form form(*ctx);
        EXPECT_EQ(label(form, "merk"), QStringLiteral("Voiture"));
        EXPECT_EQ(label(form, "nummerpl"), QStringLiteral("N° de plaque"));
        EXPECT_EQ(label(form, "klantext"), QStringLiteral("Ext.nom"));
        EXPECT_EQ(label(form, "btw6"), QStringLiteral("6% TVA handicapé"));
        EXPECT_EQ(label(form, "vrijgesteld"), QStringLiteral("0% TVA"));
        EXPECT_EQ(label(form, "handelaar"), QStringLiteral("Auto-handelaar"));
        EXPECT_EQ(label(form, "email"), QStringLiteral("Email"));
        EXPECT_EQ(label(form, "ingebruik"), QStringLiteral("1ere mis en circulation"));
        // Translation keeps the option positions: index 1 is "Essence" here and "Benzine" in the
        // Dutch list below. The fuel is chosen by index, so the order must be the same in both
        // languages.
        EXPECT_EQ(form.box("brandstof")->options.value(1), QStringLiteral("Essence"));
        EXPECT_EQ(buttonCaptions(form), QStringList({"Suivant", "Retour", "Lire ID card"}));
    }
    configure([](config::FcVar &fc) { fc.frans = false; });
    KlantEdit2Form dutch(*ctx);
    EXPECT_EQ(label(dutch, "merk"), QStringLiteral("Auto "));
    EXPECT_EQ(label(dutch, "vrijgesteld"),
              QStringLiteral("0% BTW (niet BTW plichtig, factuur buitenland)"));
    EXPECT_EQ(label(dutch, "klantopm"),
              QStringLiteral("Opmerkingen klant, komt niet op factuur :"));
    EXPECT_EQ(dutch.box("brandstof")->options,
              QStringList({"Diesel", "Benzine", "Hybride", "LPG", "Elektr.", "CNG Aardgas"}));
}

// ---------------------------------------------------------------------- the boxes

TEST_F(KlantEdit, PlateBoxStoresUpperCaseOrRefusesWithTheStopMessage)
{
    klanten().go(placeholder);
    KlantEdit2Form form(*ctx, parseCustomerMode("nieuw"));
    struct Case
    {
        const char *typed;
        bool accepted;
        // The plate expected in the record afterwards; a refused entry leaves the previous one in
        // place.
        const char *stored;
    };
    // The cases share one form and one record, so their order matters. The third stores 1ABC12,
    // and the fourth types it again to show that a customer's own plate does not count as a
    // duplicate.
    const Case cases[] = {
            {"1abc123 ", false, "@@123456"}, // another customer's, case and blanks aside
            {"", false, "@@123456"},
            {"1abc12", true, "1ABC12"},
            {"1abc12", true, "1ABC12"}, // unchanged
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype shown = ui.messages().size();
        EXPECT_EQ(form.leave("nummerpl", QString::fromLatin1(c.typed)), c.accepted);
        EXPECT_EQ(text(placeholder, "nummerpl"), QString::fromLatin1(c.stored));
        // Looking for a duplicate must not leave the work area on the other customer, or later
        // boxes would write to the wrong record.
        EXPECT_EQ(klanten().recno(), placeholder);
        EXPECT_EQ(ui.messages().size(), shown + (c.accepted ? 0 : 1));
    }
    // The two refusals, a duplicate and an empty plate, give the same message.
    EXPECT_EQ(ui.messages(), QStringList(2, plateExistsMessage));
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message)[0].icon, app::Icon::Stop);
    // After a refusal the box keeps what was typed, for the user to correct.
    form.leave("nummerpl", "1abc123");
    // The box shows the refused plate in upper case, while the record still holds 1ABC12.
    EXPECT_EQ(form.text("nummerpl"), QStringLiteral("1ABC123"));
}

TEST_F(KlantEdit, VatAndChassisBoxes)
{
    klanten().go(customer);
    KlantEdit2Form form(*ctx);
    // The VAT number comes back in upper case. Without the country code it is completed as well,
    // as the klantedit3 test below shows.
    EXPECT_TRUE(form.leave("klantbtw", "be 0123.456.749"));
    EXPECT_EQ(form.text("klantbtw"), QStringLiteral("BE 0123.456.749"));

    // A scanner's "%" and whatever stood in the box go; the 17 characters stay.
    VinBox box(QStringLiteral("OLDVIN"));
    // Keys go in one at a time, as a scanner sends them. The "%" throws away OLDVIN, and the
    // characters after it build the new number.
    for (QChar c : QStringLiteral("%wvwzzz1kzaw000123"))
        box.key(c);
    EXPECT_TRUE(form.leave("chassisnr", box.text()));
    EXPECT_EQ(text(customer, "chassisnr"), QStringLiteral("WVWZZZ1KZAW000123"));
    EXPECT_TRUE(ui.messages().isEmpty());

    // Six characters with an "o" and an "i" break three rules and give three messages, yet leave()
    // accepts the value and stores it. These checks warn; they do not refuse.
    EXPECT_TRUE(form.leave("chassisnr", "wvwoi1"));
    EXPECT_EQ(text(customer, "chassisnr"), QStringLiteral("WVWOI1"));
    EXPECT_EQ(
            ui.messages(),
            QStringList({"Het chassisnr moet uit juist 17 karakters bestaan",
                         "Er komt een letter o voor in het chassisnr en dat is niet toegelaten",
                         "Er komt een letter i voor in het chassisnr en dat is niet toegelaten"}));
    // 21 characters are typed and the first 17 are kept, so the trailing 4567 is dropped.
    EXPECT_TRUE(form.leave("chassisnr", "wvwzzz1kzaw0001234567"));
    EXPECT_EQ(text(customer, "chassisnr"), QStringLiteral("WVWZZZ1KZAW000123"));
}

TEST_F(KlantEdit, DealerBoxHidesTheVehicleBoxes)
{
    // On a placeholder plate the dealer box is enabled without a special mode, so the form can be
    // constructed without one.
    klanten().go(placeholder);
    KlantEdit2Form form(*ctx);
    form.setChecked("handelaar", true);
    EXPECT_TRUE(klanten().logical(u"handelaar"));
    EXPECT_EQ(hidden(form), vehicleBoxes);
    form.setChecked("handelaar", false);
    EXPECT_FALSE(klanten().logical(u"handelaar"));
    EXPECT_TRUE(hidden(form).isEmpty());
}

// ------------------------------------------------------------------ closing klantedit2

TEST_F(KlantEdit, OkStepsOnAnOrdinaryCustomer)
{
    klanten().go(customer);
    // Lower case is written directly to the record, bypassing the boxes that would convert it. The
    // capitals expected below can therefore only come from the OK step.
    ASSERT_TRUE(klanten().replace(u"chassisnr", "wvwzzz1kzaw000123").ok());
    ASSERT_TRUE(klanten().replace(u"nummerpl", "1kla001").ok());
    KlantEdit2Form form(*ctx, parseCustomerMode("nieuw"));
    form.setChecked("vrijgesteld", false);
    form.press("volgende");
    EXPECT_EQ(form.exit(), FormExit::Ok);
    EXPECT_EQ(text(customer, "nummerpl"), QStringLiteral("1KLA001"));
    EXPECT_EQ(text(customer, "chassisnr"), QStringLiteral("WVWZZZ1KZAW000123"));
    EXPECT_EQ(text(customer, "model"), QString()); // 20 blanks
    // Opening the form turned the word "Benzine" into option 1, and OK writes that option back as
    // its one-letter code.
    EXPECT_EQ(text(customer, "brandstof"), QStringLiteral("B"));
    EXPECT_EQ(text(customer, "merk"), QStringLiteral("Opel Corsa"));
    // The dealer box is not ticked, so OK opens no vehicle list.
    EXPECT_TRUE(host.shown.isEmpty());
    EXPECT_FALSE(ctx->vars.stopfactuur);

    KlantEdit2Form again(*ctx);
    again.choose("brandstof", -1);
    again.setChecked("vrijgesteld", true);
    again.press("volgende");
    EXPECT_EQ(text(customer, "brandstof"), QStringLiteral("B")); // no option: left alone
    EXPECT_EQ(text(customer, "model"), QStringLiteral("1"));     // "1" and 19 blanks
    EXPECT_EQ(field(customer, "model"), store::Value(QStringLiteral("1")));
}

TEST_F(KlantEdit, OkWithTheDealerBoxGoesOnToTheDealersVehicle)
{
    klanten().go(placeholder);
    ASSERT_TRUE(klanten().replace(u"straat", "Dorp 3").ok());
    ASSERT_TRUE(klanten().replace(u"email", "info@nieuw.be").ok());
    // The vehicle is tied to the dealer by the same klantnaam. It gets no street here, so the
    // street checked at the end must have been copied.
    const quint32 car = add("1CAR001", {{"klantnaam", "Nieuwe Klant"}, {"merk", "Ford Focus"}});
    // add() made the car current, but the form has to open on the dealer's own record.
    klanten().go(placeholder);
    KlantEdit2Form form(*ctx, parseCustomerMode("nieuweklant"));
    // The row count of 1 shows that the list offers the car and not the dealer's own record, which
    // has the same name.
    host.list([](ListModel &list) {
        EXPECT_EQ(list.rowCount(), 1);
        list.click(0);
    });
    host.form([](FormModel &f) {
        EXPECT_EQ(f.title(), QStringLiteral("autoedit"));
        f.press("ok");
    });
    form.setChecked("handelaar", true);
    form.press("volgende");
    EXPECT_EQ(form.exit(), FormExit::Ok);
    EXPECT_EQ(host.shown, QStringList({"wagenzoek", "autoedit"}));
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
    // The word "Handelaar" in both fields marks this record as the dealer itself rather than a
    // vehicle.
    EXPECT_EQ(text(placeholder, "merk"), QStringLiteral("Handelaar"));
    EXPECT_EQ(text(placeholder, "chassisnr"), QStringLiteral("Handelaar"));
    EXPECT_EQ(ctx->vars.xklant, QStringLiteral("Nieuwe Klant"));
    EXPECT_EQ(ctx->vars.xemail, QStringLiteral("info@nieuw.be"));
    EXPECT_EQ(klanten().recno(), car); // the dealer's vehicle stays current
    EXPECT_EQ(text(car, "straat"), QStringLiteral("Dorp 3"));
    // Three records from SetUp plus the car: choosing an existing vehicle appends nothing.
    EXPECT_EQ(klanten().count(), 4u);
}

TEST_F(KlantEdit, ACancelInTheDealerPathReachesTheCaller)
{
    klanten().go(placeholder);
    {
        KlantEdit2Form form(*ctx, parseCustomerMode("nieuweklant"));
        host.list([](ListModel &list) { list.escape(); });
        form.setChecked("handelaar", true);
        form.press("volgende");
        EXPECT_EQ(form.exit(), FormExit::Escape); // the last key was Escape
    }
    {
        // The tick from the first form is already in the record, so pressing volgende takes the
        // dealer path again without setting the box.
        KlantEdit2Form form(*ctx, parseCustomerMode("nieuweklant"));
        host.list([](ListModel &list) { list.press("nieuw"); });
        host.form([](FormModel &f) { f.press("cancel"); });
        form.press("volgende");
        // Cancelling the vehicle form does not change this form's own exit, which stays Ok. The
        // caller learns of the cancel only through stopfactuur.
        EXPECT_EQ(form.exit(), FormExit::Ok);
        EXPECT_TRUE(ctx->vars.stopfactuur);
    }
    // No vehicle form after the vehicle list was left without a vehicle.
    EXPECT_EQ(host.shown, QStringList({"wagenzoek", "wagenzoek", "autoedit"}));
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
}

// Ctrl+W does the same marking and fuel coding as OK, option 0 becoming "D", but stops before the
// vehicle list. No host step is queued, and none may be asked for.
TEST_F(KlantEdit, CtrlWMakesADealerMasterWithoutAskingForAVehicle)
{
    klanten().go(placeholder);
    KlantEdit2Form form(*ctx, parseCustomerMode("nieuweklant"));
    form.setChecked("handelaar", true);
    form.choose("brandstof", 0);
    form.ctrlW();
    EXPECT_EQ(form.exit(), FormExit::CtrlW);
    EXPECT_EQ(text(placeholder, "merk"), QStringLiteral("Handelaar"));
    EXPECT_EQ(text(placeholder, "chassisnr"), QStringLiteral("Handelaar"));
    EXPECT_EQ(text(placeholder, "brandstof"), QStringLiteral("D"));
    EXPECT_TRUE(host.shown.isEmpty());
}

TEST_F(KlantEdit, TerugKeepsWhatWasTypedAndSetsStopfactuur)
{
    klanten().go(customer);
    KlantEdit2Form form(*ctx);
    // Leaving a text box stores it at once, so Terug has nothing to undo. The fuel choice and the
    // exemption tick are written only when the form is accepted, which is why both keep their old
    // values below.
    EXPECT_TRUE(form.leave("straat", "Kerkstraat 5"));
    form.choose("brandstof", 0);
    form.setChecked("vrijgesteld", false);
    form.press("terug");
    EXPECT_EQ(form.exit(), FormExit::Terug);
    EXPECT_TRUE(ctx->vars.stopfactuur);
    EXPECT_EQ(text(customer, "straat"), QStringLiteral("Kerkstraat 5"));
    EXPECT_EQ(text(customer, "brandstof"), QStringLiteral("Benzine"));
    EXPECT_EQ(text(customer, "model"), QStringLiteral("1"));

    // Cleared so that the last check proves that Escape, unlike Terug, leaves the flag alone.
    ctx->vars.stopfactuur = false;
    KlantEdit2Form escaped(*ctx);
    escaped.escape();
    EXPECT_EQ(escaped.exit(), FormExit::Escape);
    EXPECT_FALSE(ctx->vars.stopfactuur);
}

TEST_F(KlantEdit, EntryPointRunsTheFormThroughTheHost)
{
    klanten().go(customer);
    host.form([](FormModel &f) {
        EXPECT_EQ(f.title(), QStringLiteral("klantedit2"));
        f.leave("telefoon", "09 222 33 44");
        f.press("volgende");
    });
    EXPECT_EQ(klantedit2(*ctx, parseCustomerMode("edit")), FormExit::Ok);
    // The same customer is still current, so klantedit3 opens on it, and the telephone number
    // typed in the first form must survive this Terug.
    host.form([](FormModel &f) { f.press("terug"); });
    EXPECT_EQ(klantedit3(*ctx), FormExit::Terug);
    EXPECT_EQ(text(customer, "telefoon"), QStringLiteral("09 222 33 44"));
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
}

// -------------------------------------------------------------- the ID-card button

TEST_F(KlantEdit, IdCardButtonReadsTheCardIntoTheRecord)
{
    klanten().go(customer);
    // Without a script path the fake tool gives no card data. The button must then show a message,
    // keep the form open and leave the name as it was.
    ctx->probes.idCard = std::make_unique<platform::FakeIdCardTool>();
    KlantEdit2Form form(*ctx);
    form.press("idcard");
    EXPECT_FALSE(form.isClosed());
    EXPECT_EQ(ui.messages(), QStringList{"de identiteitskaart kan niet gelezen worden"});
    EXPECT_EQ(form.text("klantnaam"), QStringLiteral("Jan Peeters"));

    const QString dump = dir.filePath(QStringLiteral("card.txt"));
    QFile out(dump);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(customerstest::cardDump(QStringLiteral("Dubois"), QStringLiteral("Hélène Marie"))
                      .toUtf8());
    out.close();
    const QString tool = dir.filePath(QStringLiteral("eidenv"));
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script prints the dump in place of the real eidenv, so the button runs an actual process
    // and parses its output.
    script.write("#!/bin/sh\ncat '" + dump.toUtf8() + "'\n");
    script.close();
    // Without the execute permission the script could not be started as a program.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ctx->probes.idCard = std::make_unique<platform::FakeIdCardTool>(tool);
    form.press("idcard");
    // The surname comes first, then the first names, joined into the single klantnaam field.
    EXPECT_EQ(form.text("klantnaam"), QStringLiteral("Dubois Hélène Marie"));
    EXPECT_EQ(form.text("straat"), QStringLiteral("Rue Haute 5"));
    EXPECT_EQ(form.text("postcode"), QStringLiteral("1000"));
    EXPECT_EQ(form.text("plaats"), QStringLiteral("Bruxelles"));
    EXPECT_EQ(form.text("nummerpl"), QStringLiteral("1KLA001"));

    KlantEdit3Form three(*ctx);
    // The earlier read already stored the card's name. Overwriting it makes sure the next check
    // can only pass through a new read by klantedit3.
    ASSERT_TRUE(klanten().replace(u"klantnaam", "Iemand").ok());
    three.press("idcard");
    EXPECT_EQ(three.text("klantnaam"), QStringLiteral("Dubois Hélène Marie"));
    EXPECT_FALSE(three.isClosed());
}

// ----------------------------------------------------------------------- klantedit3

TEST_F(KlantEdit, KlantEdit3ShowsThePlateInVehicleModeOnly)
{
    klanten().go(customer);
    {
        KlantEdit3Form form(*ctx);
        EXPECT_EQ(form.title(), QStringLiteral("klantedit3"));
        EXPECT_TRUE(form.box("nummerpl")->visible);
        // The plate is there to be read, not changed, and it has no label of its own.
        EXPECT_FALSE(form.box("nummerpl")->enabled);
        EXPECT_TRUE(label(form, "nummerpl").isEmpty());
        // box() gives an empty optional for a box the form does not have, which differs from one
        // that is merely hidden, as the plate is in general mode.
        EXPECT_FALSE(form.box("handelaar"));
        EXPECT_FALSE(form.box("vrijgesteld"));
        EXPECT_FALSE(form.box("merk"));
    }
    configure([](config::FcVar &fc) { fc.autobeh = false; });
    KlantEdit3Form general(*ctx);
    EXPECT_FALSE(general.box("nummerpl")->visible);
    EXPECT_EQ(label(general, "klantext"), QStringLiteral("Naamext (bvb tav)"));
    EXPECT_EQ(label(general, "klantopm"), QStringLiteral("Opmerkingen klant"));
    EXPECT_EQ(label(general, "btw6"), QStringLiteral("6% BTW"));
    // Starting from the defaults again also turns vehicle mode back on, so the French form is not
    // a general-mode one.
    configure([](config::FcVar &fc) { fc.frans = true; });
    KlantEdit3Form french(*ctx);
    EXPECT_EQ(label(french, "straat"), QStringLiteral("Addresse"));
    EXPECT_EQ(label(french, "klantopm"), QStringLiteral("Remarques client"));
    EXPECT_EQ(buttonCaptions(french), QStringList({"Suivant", "Retour", "Lire ID card"}));
}

TEST_F(KlantEdit, KlantEdit3OkPutsPlateAndVinInUpperCaseOnly)
{
    klanten().go(customer);
    ASSERT_TRUE(klanten().replace(u"nummerpl", "1kla001").ok());
    ASSERT_TRUE(klanten().replace(u"chassisnr", "wvwzzz1kzaw000123").ok());
    // Set to show that klantedit3 ignores it: merk must stay "Opel Corsa" and not become
    // "Handelaar".
    ASSERT_TRUE(klanten().replace(u"handelaar", true).ok());
    // The button and Ctrl+W must leave the same record behind; only the exit value differs.
    for (bool ctrlW : {false, true}) {
        KlantEdit3Form form(*ctx);
        EXPECT_TRUE(form.leave("klantbtw", "0123 456 749"));
        if (ctrlW)
            form.ctrlW();
        else
            form.press("verder");
        EXPECT_EQ(form.exit(), ctrlW ? FormExit::CtrlW : FormExit::Ok);
    }
    EXPECT_EQ(text(customer, "nummerpl"), QStringLiteral("1KLA001"));
    EXPECT_EQ(text(customer, "chassisnr"), QStringLiteral("WVWZZZ1KZAW000123"));
    EXPECT_EQ(text(customer, "klantbtw"), QStringLiteral("BE 0123.456.749"));
    // Unlike OK in klantedit2, closing this form does not rewrite the exemption or turn the fuel
    // word into its letter.
    EXPECT_EQ(text(customer, "model"), QStringLiteral("1"));
    EXPECT_EQ(text(customer, "brandstof"), QStringLiteral("Benzine"));
    EXPECT_EQ(text(customer, "merk"), QStringLiteral("Opel Corsa"));
    EXPECT_FALSE(ctx->vars.stopfactuur);
}

} // namespace
