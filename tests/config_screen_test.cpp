// The configuration screen: its model against the record in slot 10 through a scripted Ui, and
// its form offscreen; the general-remark screen; the Car-Pass password kept out of the table.

#include "config/boodschap.h"
#include "config/carpasspassword.h"
#include "config/config2.h"
#include "config/fcvarrecord.h"
#include "config/forms/boodschapwindow.h"
#include "config/forms/config2dialog.h"
#include "gtest_printers.h"
#include "platform/secrets.h"
#include "qtapp.h"
#include "shell_testutil.h"
#include "store/table.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <ostream>

using config::ConfigScreen;
using config::FcVar;
using config::FlagEdits;

namespace {

// The message texts are compared in full, so a change of wording in the screen has to be made here
// too.
const QString noCodesInGeneralMode = QStringLiteral(
        "u kan geen codes op een algemene factuur plaatsen");
const QString notCodesAndVat = QStringLiteral(
        "u kan geen codes EN %BTW op de geprinte factuur plaatsen");
const QString layoutOutOfRange = QStringLiteral(
        "De waarde van de layout moet in de range van A tot F liggen");
const QString layoutRulesOutCodes = QStringLiteral(
        "Codes en %BTW kunnen niet afgedrukt worden op de factuur met deze layout");

// A flag string as stored: the table keeps character fields blank-padded, reading drops the
// blanks at the end.
QString padded(const QString &flags)
{
    // leftJustified does not shorten, so a string that was stored too long stays too long and
    // fails the comparison.
    return flags.leftJustified(24, u' ');
}

// The programs the fake probes report as installed, in the order pdf, mail, idCard. An empty {}
// means all three are present; {true, false, false} leaves just the PDF output.
struct Software
{
    bool pdf = true;
    bool mail = true;
    bool idCard = true;
};

class ConfigScreenTest : public ::testing::Test
{
protected:
    // Widgets cannot be created without a Qt application, so it is made before the first test of
    // the suite.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    // A test starts with all software present; one that needs less calls installSoftware again
    // before it builds its screen.
    void SetUp() override { installSoftware({}); }

    // Replaces the probes in the run context. A missing mail client is reported as no value and a
    // missing ID card tool as an empty path, the two forms the probes use for "not found". The
    // printer list is the same whatever is passed.
    void installSoftware(const Software &s)
    {
        platform::Probes &p = install.ctx->probes;
        p.pdf = std::make_unique<platform::FakePdfOutput>(s.pdf);
        p.mail = std::make_unique<platform::FakeMailClientProbe>(
                s.mail ? std::optional(platform::MailClient{QStringLiteral("/usr/bin/thunderbird")})
                       : std::nullopt);
        p.idCard = std::make_unique<platform::FakeIdCardTool>(
                s.idCard ? QStringLiteral("/usr/bin/eidenv") : QString());
        p.printers = std::make_unique<platform::FakePrinters>(
                QStringList{QStringLiteral("Kyocera FS-1020"), QStringLiteral("PDF")});
    }

    // The configuration of a fresh installation with the given flag strings.
    void store(const QString &eserver, const QString &eadres, bool autobeh = true)
    {
        // datadir is filled in on purpose: OK empties it when the cloud flag is off, which could
        // not be seen on a field that was empty to begin with. This method shares its name with
        // the namespace, but before :: the compiler looks for namespaces and types only, so
        // store::Decimal still works in the tests.
        FcVar fc = config::defaultFcVar();
        fc.eserver = eserver;
        fc.eadres = eadres;
        fc.autobeh = autobeh;
        fc.datadir = QStringLiteral("/cloud/tarv");
        install.writeConfig(fc);
    }

    // Reads the record again from the work area at each call, so a test sees what was written and
    // not what the screen holds in memory.
    FcVar stored() const { return config::readFcVar(area()); }
    store::WorkArea &area() const { return install.ctx->workAreas().area(app::slot::fcvar); }
    // The path of the table file itself, for the tests that look at its bytes or read it with
    // another program.
    QString fcvarPath() const { return install.dataDir() + QStringLiteral("/fcvar.dbf"); }
    QStringList messages() const { return install.ui.messages(); }

    shelltest::Install install;
    // Keeps passwords in memory. Setting its refuse member makes it turn down a password, for the
    // failure tests.
    platform::FakeSecretStore secrets;
};

// --- OK's rebuild of the flag strings

struct OkCase
{
    // Becomes part of the test's name, where gtest accepts just letters, digits and underscores,
    // and it must be unique within the suite.
    const char *name;
    QString eserver;
    QString eadres;
    Software software;
    // May be empty, which stands for pressing OK without touching anything.
    std::function<void(ConfigScreen &)> edit;
    // Written out to the full 24 characters, because the stored value is padded before it is
    // compared.
    QString expectedEserver;
    QString expectedEadres;
    // "/cloud/tarv" is expected where position 7 of eadres is "1" and an empty string where it is
    // not.
    QString expectedDatadir;
};

// gtest finds this by the argument's type, so it has to stay in the type's namespace. Without it a
// failure would print the raw bytes of the struct.
void PrintTo(const OkCase &c, std::ostream *os)
{
    *os << c.name;
}

// OK leaves positions 13 to 24 of eadres blank, even where the stored string had characters there.
const QString twelveBlanks(12, u' ');

// Combines the fixture with gtest's parameter interface, so the cases can use the helpers of the
// plain screen tests.
class OkRebuild : public ConfigScreenTest, public ::testing::WithParamInterface<OkCase>
{};

// The strings are compared whole, so a change in a position that the screen does not edit fails as
// well. In the case with the odd characters "x", "?" and "9" at positions 4, 8 and 9, these must
// come through as they were.
TEST_P(OkRebuild, WritesTheExactFlagStrings)
{
    const OkCase &c = GetParam();
    installSoftware(c.software);
    store(c.eserver, c.eadres);
    // Read back after storing, so that both sides of the later comparison have been through the
    // table.
    const FcVar before = stored();
    {
        // The block ends the screen's life before the record is read, so the check covers what the
        // table holds once the screen is gone.
        ConfigScreen screen(*install.ctx, secrets);
        // Calling an empty std::function throws, so a case without an edit is skipped here.
        if (c.edit)
            c.edit(screen);
        ASSERT_TRUE(screen.ok().ok());
    }
    const FcVar after = stored();
    // Reading drops blanks at the end, so without the padding a string that ends in blanks would
    // never equal the expected one.
    EXPECT_EQ(padded(after.eserver), c.expectedEserver);
    EXPECT_EQ(padded(after.eadres), c.expectedEadres);
    EXPECT_EQ(after.datadir, c.expectedDatadir);
    // OK writes the flags only; the other fields are as they were.
    EXPECT_EQ(after.fcnaam, before.fcnaam);
    EXPECT_EQ(after.btwvoet, before.btwvoet);
}

//                           ruler: 123456789012345678901234
const QString everything = QStringLiteral("2 6x114?9113101111 11110");

// With a blank record, OK writes the values the screen loaded: 30 days at 6 and 7, 2 copies at 12,
// "1" at 24. Positions 1 to 4, 8, 9 and 19 of eserver stay blank, as does position 5 of eadres. An
// unusable "9" for the default payment is written back as "2".
INSTANTIATE_TEST_SUITE_P(
        ConfigScreen,
        OkRebuild,
        ::testing::Values(OkCase{"BlankRecordGetsEveryEditedPositionAndKeepsTheOthersBlank",
                                 QString(),
                                 QString(),
                                 {},
                                 {},
                                 QStringLiteral("    030  002000000 00001"),
                                 QStringLiteral("0200 0000000") + twelveBlanks,
                                 QString()},
                          OkCase{"PaymentDaysCopiesAndLayoutLetter",
                                 everything,
                                 QStringLiteral("1911X1111111ABCDEFGHIJKL"),
                                 {},
                                 [](ConfigScreen &s) {
                                     // 7 days must fill both positions, so "14" becomes "07".
                                     s.setPaymentDays(7);
                                     // Zero copies is a valid choice and is written as "0", not
                                     // replaced by the default of 2.
                                     s.setCopies(0);
                                     // The letter is stored in lower case. It also clears position
                                     // 10, where the stored string had codes switched on.
                                     s.leaveLayoutLetter(QStringLiteral("C"));
                                 },
                                 QStringLiteral("2 6x107?9010101111c11110"),
                                 QStringLiteral("1211X1111111") + twelveBlanks,
                                 QStringLiteral("/cloud/tarv")},
                          OkCase{"WithoutIdCardToolAndMailClientBothAreWrittenOff",
                                 QStringLiteral("2 6x114?9113101111 x1110"),
                                 QStringLiteral("040"),
                                 {true, false, false},
                                 {},
                                 QStringLiteral("2 6x114?9113100110 01110"),
                                 QStringLiteral("0400 0000000") + twelveBlanks,
                                 QString()},
                          OkCase{"LoadedLetterSwitchesCodesAndVatOffAndABlankLetterEndsBlank",
                                 QStringLiteral("000003020102011000B0000 "),
                                 QStringLiteral("05"),
                                 {},
                                 [](ConfigScreen &s) { s.leaveLayoutLetter(QString()); },
                                 QStringLiteral("000003020002001000 00001"),
                                 QStringLiteral("0500 0000000") + twelveBlanks,
                                 QString()},
                          OkCase{"UntickingVehicleModeKeepsTheVehicleModeFlags",
                                 everything,
                                 QStringLiteral("1311X1111111"),
                                 {},
                                 [](ConfigScreen &s) {
                                     // Unticking writes autobeh to the record at once, but the
                                     // codes flag it clears is part of the flag string and reaches
                                     // the table with OK.
                                     s.tickField(QStringLiteral("autobeh"), false);
                                     // Index 0 is stored as "0" in position 2. When the screen is
                                     // opened again, that value loads as choice 2.
                                     s.setDefaultPayment(0);
                                 },
                                 // the codes go: they make no sense on a general invoice
                                 QStringLiteral("2 6x114?9013101111 11110"),
                                 QStringLiteral("1011X1111111") + twelveBlanks,
                                 QStringLiteral("/cloud/tarv")}),
        [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConfigScreenTest, LoadsTheEditValuesWithTheirBlankDefaults)
{
    // The string sets three things: "00" at positions 6 and 7, "9" at 12 and "7" at 19. The rest
    // is blank, to show which default a blank loads as.
    store(QStringLiteral("     00    9      7     "), QStringLiteral(" 0"));
    ConfigScreen screen(*install.ctx, secrets);
    const FlagEdits &e = screen.edits();
    EXPECT_EQ(e.paymentDays, 0); // "00" is a number, not a blank
    EXPECT_EQ(e.copies, 9);
    // A stored letter is loaded as it is, without the range check that applies when the user
    // leaves the field.
    EXPECT_EQ(e.layoutLetter, QStringLiteral("7"));
    EXPECT_FALSE(e.idCardReader);   // blank is not "1"
    EXPECT_TRUE(e.deleteOldQuotes); // blank counts as on
    EXPECT_EQ(e.defaultPayment, 2); // "0" selects Contant
    // The "7" counts as a layout letter, valid or not, so codes and VAT per line are disabled.
    EXPECT_FALSE(screen.codesAndVatEnabled());
}

// --- Cancel

TEST_F(ConfigScreenTest, CancelKeepsTheFieldsEditedInPlaceButNotTheFlags)
{
    // Position 7 of eadres is "0", so OK would have emptied datadir. Finding it unchanged shows
    // that leaving without OK skips that step as well.
    store(everything, QStringLiteral("0200 0000000"));
    const FcVar before = stored();
    {
        ConfigScreen screen(*install.ctx, secrets);
        // Calls with a field name write straight to the record, so these values are in the table
        // before the screen closes.
        screen.leaveText(QStringLiteral("fcnaam"), QStringLiteral("Garage Nieuw"));
        // 600 units with 2 decimals is 6.00, which must equal the whole number 6 after the round
        // trip through the table.
        screen.leaveBtwvoet(store::Decimal::fromUnits(600, 2));
        screen.tickField(QStringLiteral("stockbeh"), true);
        // Edits through FlagEdits stay in the screen's memory. The flag strings are rebuilt from
        // them by OK, so without it these three changes are lost.
        screen.tick(&FlagEdits::mail, false);
        screen.setPaymentDays(45);
        screen.leaveLayoutLetter(QStringLiteral("a"));
        // no OK
    }
    const FcVar after = stored();
    EXPECT_EQ(after.fcnaam, QStringLiteral("Garage Nieuw"));
    EXPECT_EQ(after.btwvoet, store::Decimal::fromInt(6));
    EXPECT_TRUE(after.stockbeh);
    EXPECT_EQ(after.eserver, before.eserver);
    EXPECT_EQ(after.eadres, before.eadres);
    EXPECT_EQ(after.datadir, before.datadir);
}

// --- Interlocks

struct InterlockCase
{
    const char *name;
    bool autobeh;
    QString eserver;
    std::function<void(ConfigScreen &)> edit;
    // The messages expected in the order shown; an empty list means that the screen must stay
    // silent.
    QStringList messages;
    bool codes;
    bool vatPerLine;
    // Separate from the ticks: a layout letter disables both boxes, while the other interlocks
    // untick a box but leave it usable.
    bool boxesEnabled;
};

void PrintTo(const InterlockCase &c, std::ostream *os)
{
    *os << c.name;
}

class Interlock : public ConfigScreenTest, public ::testing::WithParamInterface<InterlockCase>
{};

// A case makes its edit and then checks four things: the messages, both ticks and whether the
// boxes are enabled. OK is not pressed, so this is the state the user sees while still editing.
TEST_P(Interlock, ShowsItsMessageAndUnticksTheOtherBox)
{
    const InterlockCase &c = GetParam();
    // autobeh is passed here because the vehicle mode decides whether codes are allowed at all.
    store(c.eserver, QString(), c.autobeh);
    ConfigScreen screen(*install.ctx, secrets);
    c.edit(screen);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(screen.edits().codesOnDocument, c.codes);
    EXPECT_EQ(screen.edits().vatPerLine, c.vatPerLine);
    EXPECT_EQ(screen.codesAndVatEnabled(), c.boxesEnabled);
}

// A filled-in string for tests that need no special flags: 30 days, 2 copies, "1" at positions 15
// and 24, no layout letter. It ends in "1", so it reads back unchanged without padding.
const QString plain = QStringLiteral("000003020002001000 00001");
// The same string with "1" at position 10, which is codes on the document.
const QString codesTicked = QStringLiteral("000003020102001000 00001");

INSTANTIATE_TEST_SUITE_P(
        ConfigScreen,
        Interlock,
        ::testing::Values(
                InterlockCase{"CodesAfterVatUntickVat",
                              true,
                              plain,
                              [](ConfigScreen &s) {
                                  // The box ticked last wins: VAT goes on without a message, then
                                  // codes goes on, the message appears and VAT goes off. The next
                                  // case runs it the other way round.
                                  s.tick(&FlagEdits::vatPerLine, true);
                                  s.tick(&FlagEdits::codesOnDocument, true);
                              },
                              {notCodesAndVat},
                              true,
                              false,
                              true},
                InterlockCase{"VatAfterCodesUntickCodes",
                              true,
                              codesTicked,
                              [](ConfigScreen &s) { s.tick(&FlagEdits::vatPerLine, true); },
                              {notCodesAndVat},
                              false,
                              true,
                              true},
                InterlockCase{"CodesInGeneralModeUntickThemselves",
                              false,
                              plain,
                              [](ConfigScreen &s) { s.tick(&FlagEdits::codesOnDocument, true); },
                              {noCodesInGeneralMode},
                              false,
                              false,
                              true},
                InterlockCase{"UntickingVehicleModeUnticksCodes",
                              true,
                              codesTicked,
                              [](ConfigScreen &s) {
                                  // Clearing the mode has to clear the codes with it, since they
                                  // are refused in general mode. The mode itself stays off; the
                                  // message does not undo it.
                                  s.tickField(QStringLiteral("autobeh"), false);
                                  EXPECT_FALSE(s.vehicleMode());
                              },
                              {noCodesInGeneralMode},
                              false,
                              false,
                              true},
                InterlockCase{
                        "UntickingVehicleModeWithoutCodesSaysNothing",
                        true,
                        plain,
                        [](ConfigScreen &s) { s.tickField(QStringLiteral("autobeh"), false); },
                        {},
                        false,
                        false,
                        true},
                InterlockCase{"LetterOutOfRangeIsBlanked",
                              true,
                              codesTicked,
                              [](ConfigScreen &s) {
                                  // A refused letter is blanked, so it counts as no layout: the
                                  // codes stay ticked and both boxes stay enabled.
                                  s.leaveLayoutLetter(QStringLiteral("h"));
                                  EXPECT_EQ(s.edits().layoutLetter, QString());
                              },
                              {layoutOutOfRange},
                              true,
                              false,
                              true},
                InterlockCase{"LetterGIsAccepted",
                              true,
                              plain,
                              [](ConfigScreen &s) {
                                  // Upper case is kept while editing; the change to lower case
                                  // shows up in the stored string after OK.
                                  s.leaveLayoutLetter(QStringLiteral("G"));
                                  EXPECT_EQ(s.edits().layoutLetter, QStringLiteral("G"));
                              },
                              {},
                              false,
                              false,
                              false},
                InterlockCase{"LetterWithCodesUnticksBothAndDisablesThem",
                              true,
                              codesTicked,
                              [](ConfigScreen &s) { s.leaveLayoutLetter(QStringLiteral("c")); },
                              {layoutRulesOutCodes},
                              false,
                              false,
                              false},
                InterlockCase{"BlankingTheLetterEnablesThemAgain",
                              true,
                              QStringLiteral("000003020002001000b00001"),
                              [](ConfigScreen &s) {
                                  // The stored "b" disables the boxes from the start. Leaving the
                                  // field with a space counts as blank, which enables them again
                                  // but ticks neither.
                                  EXPECT_FALSE(s.codesAndVatEnabled());
                                  s.leaveLayoutLetter(QStringLiteral(" "));
                              },
                              {},
                              false,
                              false,
                              true}),
        [](const auto &info) { return std::string(info.param.name); });

// --- Installed software

TEST_F(ConfigScreenTest, UnknownPrinterNameIsRefusedAndCleared)
{
    store(plain, QString());
    ConfigScreen screen(*install.ctx, secrets);
    // The blank at the end is dropped before the name is looked up and shown, so the message has a
    // single space after it.
    screen.leaveText(QStringLiteral("printnaam"), QStringLiteral("Brother HL "));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("De printernaam Brother HL bestaat niet")});
    // The refused name must not reach the table, although this field is otherwise written as soon
    // as the user leaves it.
    EXPECT_EQ(stored().printnaam, QString());

    // The lookup ignores case, and the name is stored as typed, not as the system spells it.
    screen.leaveText(QStringLiteral("printnaam"), QStringLiteral("kyocera fs-1020"));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(stored().printnaam, QStringLiteral("kyocera fs-1020"));
    screen.leaveText(QStringLiteral("printnaam"), QString()); // the default printer
    // The count includes the first refusal, so staying at 1 means that neither the accepted name
    // nor the empty one added a message.
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(ConfigScreenTest, SoftwareChecksEnableTheirBoxes)
{
    struct Case
    {
        Software software;
        // The expected state of the three boxes, which is not a copy of what is installed: in the
        // last row the mail client is there, but without PDF output the mail box is disabled too.
        bool viewFirst, mail, idCard;
    };
    for (const Case &c : {Case{{true, true, true}, true, true, true},
                          Case{{true, false, true}, true, false, true},
                          Case{{false, true, false}, false, false, false}}) {
        installSoftware(c.software);
        // Positions 15, 16 and 18 are "1", so a value that loads as off has been switched off by
        // the missing software and not by the record.
        store(QStringLiteral("000003020002001101 00001"), QString());
        ConfigScreen screen(*install.ctx, secrets);
        // Adds the three settings to any failure message, since the checks below do not say which
        // row they belong to.
        SCOPED_TRACE(testing::Message() << c.software.pdf << c.software.mail << c.software.idCard);
        EXPECT_EQ(screen.viewFirstEnabled(), c.viewFirst);
        EXPECT_EQ(screen.mailEnabled(), c.mail);
        EXPECT_EQ(screen.idCardEnabled(), c.idCard);
        // The mail value is loaded against the mail client alone.
        EXPECT_EQ(screen.edits().mail, c.software.mail);
        // The ID card value follows its tool: a stored "1" loads as off when the tool is missing.
        EXPECT_EQ(screen.edits().idCardReader, c.software.idCard);
    }
}

// Rental is position 17. It is "0" in the plain string, so the box starts disabled, and "1" in the
// second one, so it starts enabled. The toggle changes whether the box can be used, not the stored
// flag.
TEST_F(ConfigScreenTest, RentalBoxIsEnabledWhenRentalWasOnAndCtrlHToggles)
{
    store(plain, QString());
    ConfigScreen screen(*install.ctx, secrets);
    EXPECT_FALSE(screen.rentalEnabled());
    screen.toggleRentalEnabled();
    EXPECT_TRUE(screen.rentalEnabled());

    store(QStringLiteral("000003020002001010 00001"), QString());
    // A new screen is built because the record changed after the first one had loaded its values.
    EXPECT_TRUE(ConfigScreen(*install.ctx, secrets).rentalEnabled());
}

// --- The form

class Config2Form : public ConfigScreenTest
{
protected:
    // Finds a control by object name and type, so renaming a control in the form breaks these
    // tests. It reports with EXPECT because gtest's ASSERT macros need a function that returns
    // void.
    template<typename W>
    W *child(QWidget &parent, const char *name)
    {
        W *w = parent.findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Finds a button of any kind by its exact caption: push buttons, check boxes and radio buttons
    // share this base class.
    static QAbstractButton *button(QWidget &parent, const QString &text)
    {
        // The cloud section's OK is not the screen's.
        for (auto *b : parent.findChildren<QAbstractButton *>()) {
            if (b->text() == text && !b->objectName().startsWith(QLatin1String("cloud")))
                return b;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    // Sends real key presses instead of setting the text, so the field's length limit applies as
    // it does for a user. Return makes the line edit report that editing is finished, which passes
    // the value on to the screen.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return); // leaves the field
    }
};

TEST_F(Config2Form, ShowsEveryCaptionExactly)
{
    store(plain, QString());
    ConfigScreen screen(*install.ctx, secrets);
    config::forms::Config2Dialog dialog(screen);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Config2"));
    // The cloud section's own captions repeat "Onedrive map" and "OK"; they are checked apart.
    QStringList texts;
    // Captions are spread over labels and buttons, so both are gathered into one list before the
    // lookup.
    for (auto *l : dialog.findChildren<QLabel *>()) {
        if (!l->objectName().startsWith(QLatin1String("cloud")))
            texts.append(l->text());
    }
    for (auto *b : dialog.findChildren<QAbstractButton *>()) {
        if (!b->objectName().startsWith(QLatin1String("cloud")))
            texts.append(b->text());
    }
    // The count must be exactly 1, so a missing caption and a doubled one both fail. The
    // comparison is exact, including the blanks at the end of some captions, and fromUtf8 is
    // needed for the accented letters.
    for (const char *caption : {"Naam van de Garage",
                                "Car-pass senderid",
                                "Paswoord Car-Pass",
                                "BTW nr. (10 cijfers)",
                                "Beheer van voertuigen/Garage",
                                "Verkoop van nieuwe wagens of stockwagens",
                                "Voorraad/Stock Beheer",
                                "Betalingswijze op factuur plaatsen",
                                "Printer naam",
                                "BTW voet",
                                "Version Français",
                                "Eerst factuur bekijken op 't scherm",
                                "Email facturen (thunderbird software vereist)",
                                "ID card lezer (Estonia id software vereist) ",
                                "Verhuur van wagens",
                                "Layout van de factuur ",
                                "(a, b , c, d of e)",
                                "Codes/Artikel op factuur zetten",
                                "%BTW voor elk artikel op factuur",
                                "Verkoopsvoorwaarden factuur appart afprinten",
                                "Aantal x afdrukken",
                                "Aantal dagen betaling factuur",
                                "Totaal Factuur ingeven (bandencentrales)",
                                "Installatie in buitenland",
                                "Vaste artikel beschrijving en -prijs",
                                "Kilometerstand verplicht inbrengen ",
                                "Garantievoorwaarden occassie uitprinten",
                                "Leveringsbon ipv bestek maken (bandencentrales)",
                                "Oude offertes automatisch verwijderen ",
                                "Voorgedrukte formulieren voor factuur",
                                "Geen vermelding",
                                "Contant",
                                "Overschrijving",
                                "Bancontact",
                                "Niet afgewerkt",
                                "Artikels/codes inclusief BTW invoeren",
                                "Beheer/verkoop van motorfietsen",
                                "Codes inlezen met barcodescanner",
                                "Traxio bestelbon",
                                "Factuur database sluiten na nieuwe factuur",
                                "Geschiedenis uiitprinten bij werkfiche",
                                "Eerst werkfiche bekijken op 't scherm",
                                "Carpass met JSON vesturen  (2024) ",
                                "Backup Directory ",
                                "Facturen importeren van werkplaatsmodule tarvwerk ?",
                                "Onedrive map",
                                "bvb :   c:\\Users\\tolm\\OneDrive\\tarvtran",
                                "OK",
                                "Cancel"})
        EXPECT_EQ(texts.count(QString::fromUtf8(caption)), 1) << caption;
}

// Runs the whole path from the controls through the screen to the table. The result differs from
// the plain string at four places: "07" at 6 and 7, "1" at 11, "3" at 12 and "e" at 19.
TEST_F(Config2Form, OkWritesWhatWasTypedAndTicked)
{
    store(plain, QStringLiteral("0200 0000000"));
    ConfigScreen screen(*install.ctx, secrets);
    config::forms::Config2Dialog dialog(screen);
    type(child<QLineEdit>(dialog, "paymentDays"), QStringLiteral("7"));
    // The second key press is dropped by the field, so 3 copies are stored and not the 9 that a
    // number too large for its width would give.
    type(child<QLineEdit>(dialog, "copies"), QStringLiteral("35")); // one digit only
    type(child<QLineEdit>(dialog, "layoutLetter"), QStringLiteral("E"));
    child<QCheckBox>(dialog, "conditionsOfSale")->click();
    // This payment choice is stored as "3" in position 2 of eadres, where "2" stood before.
    button(dialog, QStringLiteral("Overschrijving"))->click();
    button(dialog, QStringLiteral("OK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(padded(stored().eserver), QStringLiteral("000000720013001000e00001"));
    EXPECT_EQ(padded(stored().eadres), QStringLiteral("0300 0000000") + twelveBlanks);
}

TEST_F(Config2Form, EscapeKeepsTypedFieldsButDropsTheFlags)
{
    store(plain, QStringLiteral("0200 0000000"));
    ConfigScreen screen(*install.ctx, secrets);
    config::forms::Config2Dialog dialog(screen);
    // The dialog has to be shown first, or the later check that it is no longer visible would pass
    // without Escape doing anything.
    dialog.show();
    type(child<QLineEdit>(dialog, "fcnaam"), QStringLiteral("Garage Kervel"));
    child<QCheckBox>(dialog, "nw")->click();
    // This box is a flag, so its tick is dropped, while the name and the nw box above are record
    // fields and stay.
    child<QCheckBox>(dialog, "abroad")->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stored().fcnaam, QStringLiteral("Garage Kervel"));
    EXPECT_TRUE(stored().nw);
    EXPECT_EQ(stored().eserver, plain);
}

// The screen's rules change values that the user did not click, and the dialog has to show them:
// after an edit, the other boxes and the letter field must follow the screen.
TEST_F(Config2Form, InterlocksUntickTheBoxesOnScreen)
{
    store(plain, QString());
    ConfigScreen screen(*install.ctx, secrets);
    config::forms::Config2Dialog dialog(screen);
    auto *codes = child<QCheckBox>(dialog, "codesOnDocument");
    auto *vat = child<QCheckBox>(dialog, "vatPerLine");
    codes->click();
    vat->click();
    EXPECT_FALSE(codes->isChecked());
    EXPECT_TRUE(vat->isChecked());
    // The letter unticks the VAT box, which was the one left on, and disables both. Its message
    // comes after the one about codes and VAT.
    type(child<QLineEdit>(dialog, "layoutLetter"), QStringLiteral("a"));
    EXPECT_FALSE(vat->isChecked());
    EXPECT_FALSE(codes->isEnabled());
    EXPECT_FALSE(vat->isEnabled());
    EXPECT_EQ(messages(), QStringList({notCodesAndVat, layoutRulesOutCodes}));

    // A letter out of range replaces the valid "a" with a blank, so the layout is gone and the
    // codes box can be used again.
    type(child<QLineEdit>(dialog, "layoutLetter"), QStringLiteral("q"));
    EXPECT_EQ(messages().last(), layoutOutOfRange);
    EXPECT_EQ(child<QLineEdit>(dialog, "layoutLetter")->text(), QString());
    EXPECT_TRUE(codes->isEnabled());
}

TEST_F(Config2Form, UnknownPrinterIsClearedOnScreen)
{
    store(plain, QString());
    ConfigScreen screen(*install.ctx, secrets);
    config::forms::Config2Dialog dialog(screen);
    auto *printer = child<QLineEdit>(dialog, "printnaam");
    type(printer, QStringLiteral("Epson"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("De printernaam Epson bestaat niet")});
    // The field on the form has to be emptied as well, or it would show a name that the record
    // does not hold.
    EXPECT_EQ(printer->text(), QString());
    EXPECT_EQ(stored().printnaam, QString());
}

TEST_F(Config2Form, BoxesNeedingSoftwareAreDisabledWithoutIt)
{
    // PDF output stays available, so the mail box is disabled by the missing client alone.
    installSoftware({true, false, false});
    store(QStringLiteral("000003020002001101 00001"), QString());
    ConfigScreen screen(*install.ctx, secrets);
    config::forms::Config2Dialog dialog(screen);
    auto *mail = child<QCheckBox>(dialog, "mail");
    EXPECT_FALSE(mail->isEnabled());
    EXPECT_FALSE(mail->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "idCardReader")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(dialog, "fcdepannag")->isEnabled());
    // Pressing OK without touching a box still turns both stored flags from "1" to "0", because
    // the values were loaded as off.
    button(dialog, QStringLiteral("OK"))->click();
    EXPECT_EQ(stored().flag(config::eserver::IdCardReader), QStringLiteral("0"));
    EXPECT_EQ(stored().flag(config::eserver::MailDocuments), QStringLiteral("0"));
}

TEST_F(Config2Form, VehicleModeBoxHidesAndShowsTheVehicleControls)
{
    FcVar fc = config::defaultFcVar();
    // The workshop import is on from the start, because the visibility of the transfer directory
    // depends on it.
    fc.fcimport = true;
    install.writeConfig(fc);
    ConfigScreen screen(*install.ctx, secrets);
    config::forms::Config2Dialog dialog(screen);
    // isVisible is false for any child of a window that is not shown, so the checks below need the
    // dialog on screen.
    dialog.show();
    auto *autobeh = child<QCheckBox>(dialog, "autobeh");
    auto *fcimport = child<QCheckBox>(dialog, "fcimport");
    auto *transfer = child<QLineEdit>(dialog, "eaccount");
    QWidget *vehicleOnly[] = {child<QLineEdit>(dialog, "fcnaam"),
                              child<QLineEdit>(dialog, "cppass"),
                              fcimport,
                              child<QCheckBox>(dialog, "rental"),
                              child<QCheckBox>(dialog, "carPassJson")};
    // Checked before the mode changes, so that being hidden afterwards is known to come from the
    // click.
    for (QWidget *w : vehicleOnly)
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    autobeh->click();
    for (QWidget *w : vehicleOnly)
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // A control outside the vehicle group must stay visible, so hiding the whole form would not
    // pass.
    EXPECT_TRUE(child<QCheckBox>(dialog, "vatPerLine")->isVisible());
    // The workshop import stays on: its directory stays shown, its box does not.
    EXPECT_TRUE(transfer->isVisible());
    autobeh->click();
    // Unticking the import hides its directory and writes fcimport at once, without OK.
    fcimport->click();
    EXPECT_FALSE(transfer->isVisible());
    EXPECT_FALSE(stored().fcimport);
}

TEST_F(Config2Form, CtrlHTogglesTheRentalBoxAndCtrlDOpensTheCloudSection)
{
    store(plain, QString());
    ConfigScreen screen(*install.ctx, secrets);
    config::forms::Config2Dialog dialog(screen);
    dialog.show();
    // A control gets the keyboard focus only in the active window, so the test waits for that
    // before it sets the focus and sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *rental = child<QCheckBox>(dialog, "rental");
    auto *name = child<QLineEdit>(dialog, "fcnaam");
    name->setFocus();
    EXPECT_FALSE(rental->isEnabled());
    // The keys go to a text field and not to the dialog, since the shortcut has to work while the
    // user is typing somewhere. Pressing it twice returns the box to its first state.
    QTest::keyClick(name, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(rental->isEnabled());
    QTest::keyClick(name, Qt::Key_H, Qt::ControlModifier);
    EXPECT_FALSE(rental->isEnabled());
    auto *cloud = child<QCheckBox>(dialog, "cloud");
    EXPECT_FALSE(cloud->isEnabled());
    // The cloud box starts disabled and is unlocked by this key, without a message.
    QTest::keyClick(name, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(cloud->isEnabled());
    EXPECT_TRUE(messages().isEmpty());
}

// --- The Car-Pass password

// Every record's cppass as dbfread reads it, deleted records included; "?" when it has none.
QStringList cppassWithDbfread(const QString &dbf)
{
    // Reads the file in a separate process with another DBF reader, so the check does not rely on
    // the program's own table code.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(TARV_TEST_SCRIPTS "/dbf_to_json.py"), dbf});
    // waitForFinished is also false when the process could not start. The failure is recorded
    // here, and the empty list returned cannot equal an expected list with one entry per record.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "dbfread failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    QStringList values;
    const QJsonArray records
            = QJsonDocument::fromJson(p.readAllStandardOutput()).object()[u"records"].toArray();
    // The fallback "?" keeps a missing field apart from a blank one; both would otherwise come
    // back as an empty string.
    for (const auto &r : records)
        values.append(r.toObject()[u"values"].toObject()[u"CPPASS"].toString(QStringLiteral("?")));
    return values;
}

bool fileContains(const QString &path, const QString &text)
{
    // Searches the raw bytes, so text that survives in a deleted record or in the unused part of
    // the file is found too.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(text.toUtf8());
}

TEST_F(Config2Form, PasswordIsMaskedAndGoesToTheSecretStoreOnly)
{
    store(plain, QString());
    const QString password = QStringLiteral("Zx9!geheim");
    {
        // The block closes the dialog and its screen, so the second dialog further down has to
        // fetch the password from the store and cannot reuse the value typed here.
        ConfigScreen screen(*install.ctx, secrets);
        config::forms::Config2Dialog dialog(screen);
        auto *edit = child<QLineEdit>(dialog, "cppass");
        // Password mode shows placeholder characters on screen while text() still returns the real
        // value, which the last check relies on.
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(edit->maxLength(), 24);
        type(edit, password);
        button(dialog, QStringLiteral("OK"))->click();
    }
    EXPECT_EQ(config::carPassPassword(*install.ctx, secrets), password);
    // One record with a blank field: the record is there, and the password is not in it.
    EXPECT_EQ(cppassWithDbfread(fcvarPath()), QStringList{QString()});
    EXPECT_FALSE(fileContains(fcvarPath(), password));

    // Shown again (masked) when the screen opens.
    ConfigScreen again(*install.ctx, secrets);
    config::forms::Config2Dialog dialog(again);
    EXPECT_EQ(child<QLineEdit>(dialog, "cppass")->text(), password);
}

TEST_F(ConfigScreenTest, PasswordTheStoreRefusesIsNotKept)
{
    store(plain, QString());
    // Set before the password is entered, so the store turns it down at the moment the field is
    // left.
    secrets.refuse = true;
    ConfigScreen screen(*install.ctx, secrets);
    screen.leaveCarPassPassword(QStringLiteral("abc"));
    ASSERT_EQ(messages().size(), 1);
    // The user is told about the failure, but the message must not show the password itself.
    EXPECT_FALSE(messages().first().contains(QStringLiteral("abc")));
    // After a refusal the screen must not go on holding the password, as it would then look as if
    // it had been saved.
    EXPECT_EQ(screen.carPassPassword(), QString());
    EXPECT_EQ(stored().cppass, QString());
}

// Writing a record drops the password even when the caller filled it in, so no code path through
// writeConfig can put one into the table.
TEST_F(ConfigScreenTest, WritingTheWholeRecordLeavesThePasswordFieldBlank)
{
    FcVar fc = config::defaultFcVar();
    fc.cppass = QStringLiteral("oud-geheim");
    install.writeConfig(fc);
    EXPECT_EQ(cppassWithDbfread(fcvarPath()), QStringList{QString()});
}

TEST_F(ConfigScreenTest, MigrationMovesAnOldPasswordOutOfEveryRecord)
{
    install.writeConfig(config::defaultFcVar());
    // As an older version left it: the password in the record in use and in an imported one.
    store::Table &table = *area().table();
    const int field = table.fieldIndex(u"cppass");
    // Written straight into the table, because writeConfig would blank the field and leave nothing
    // to move.
    ASSERT_TRUE(table.setValue(1, field, QStringLiteral("Oud#Pass1")).ok());
    quint32 second = 0;
    ASSERT_TRUE(table.appendBlank(&second).ok());
    ASSERT_TRUE(table.setValue(second, field, QStringLiteral("Import#Pass2")).ok());
    // Marking a record as deleted in a DBF file leaves its contents in place, so the password in
    // it must be wiped too.
    ASSERT_TRUE(table.setDeleted(second, true).ok());
    // Confirms that the password really is in the file first; without this, the later check that
    // it is gone would prove nothing.
    ASSERT_TRUE(fileContains(fcvarPath(), QStringLiteral("Oud#Pass1")));

    // The store refuses: nothing is lost.
    secrets.refuse = true;
    EXPECT_FALSE(config::migrateCarPassPassword(*install.ctx, secrets).ok());
    EXPECT_TRUE(fileContains(fcvarPath(), QStringLiteral("Oud#Pass1")));

    secrets.refuse = false;
    ASSERT_TRUE(config::migrateCarPassPassword(*install.ctx, secrets).ok());
    // The store holds one password, and the one from the first record is kept. The one in the
    // deleted record is wiped without being stored.
    EXPECT_EQ(config::carPassPassword(*install.ctx, secrets), QStringLiteral("Oud#Pass1"));
    EXPECT_EQ(cppassWithDbfread(fcvarPath()), QStringList({QString(), QString()}));
    EXPECT_FALSE(fileContains(fcvarPath(), QStringLiteral("Oud#Pass1")));
    EXPECT_FALSE(fileContains(fcvarPath(), QStringLiteral("Import#Pass2")));
    // The migration must touch the password field only, so another field of the same record is
    // checked as well.
    EXPECT_EQ(stored().fcnaam, config::defaultFcVar().fcnaam);

    // A second run finds nothing to move and keeps the stored password.
    ASSERT_TRUE(config::migrateCarPassPassword(*install.ctx, secrets).ok());
    EXPECT_EQ(config::carPassPassword(*install.ctx, secrets), QStringLiteral("Oud#Pass1"));
}

// --- The screen's window

// Records that the screen was shown and whether the menu bar was off meanwhile.
class RecordingConfigHost : public config::ConfigScreenHost
{
public:
    explicit RecordingConfigHost(app::Ui &ui)
        : m_ui(ui)
    {}
    // Returns at once, which stands for a user who closes the screen without OK. The state of the
    // menu bar has to be taken here, since it is on again by the time config2 returns.
    void run(ConfigScreen &screen) override
    {
        ++shown;
        menuBarWasOn = m_ui.menuBarEnabled();
        name = screen.text(QStringLiteral("fcnaam"));
    }
    int shown = 0;
    // Starts as true, the value the test rejects, so a host that was not run cannot pass.
    bool menuBarWasOn = true;
    QString name;

private:
    app::Ui &m_ui;
};

TEST_F(ConfigScreenTest, ScreenIsShownInTheInstalledWindowWithTheMenuBarOff)
{
    install.writeConfig(config::defaultFcVar());
    // config2 builds its own screen and takes the secret store from the context's probes, so the
    // fixture's store is not used here.
    install.ctx->probes.secrets = std::make_unique<platform::FakeSecretStore>();
    // Without a host installed, the call must return quietly: no message and no question in the
    // log.
    config::config2(*install.ctx); // no window: nothing happens
    EXPECT_TRUE(install.ui.log().isEmpty());

    auto host = std::make_shared<RecordingConfigHost>(install.ui);
    install.ctx->services.configScreenHost = host;
    config::config2(*install.ctx);
    EXPECT_EQ(host->shown, 1);
    EXPECT_FALSE(host->menuBarWasOn);
    EXPECT_EQ(host->name, config::defaultFcVar().fcnaam);
    // The menu bar must be switched on again once the window has closed, or the program would be
    // left without its menu.
    EXPECT_TRUE(install.ui.menuBarEnabled());
}

// Ticks the French switch as the user does, field by field, then OK.
class FrenchTickingHost : public config::ConfigScreenHost
{
public:
    explicit FrenchTickingHost(bool on)
        : m_on(on)
    {}
    void run(ConfigScreen &screen) override
    {
        // Runs the edit and OK inside the window's turn, so config2 sees a changed record when run
        // returns.
        screen.tickField(QStringLiteral("frans"), m_on);
        screen.ok();
    }

private:
    bool m_on;
};

TEST_F(ConfigScreenTest, TheFrenchSwitchChangesTheScreensLanguageAtOnce)
{
    install.writeConfig(config::defaultFcVar());
    install.ctx->probes.secrets = std::make_unique<platform::FakeSecretStore>();
    ASSERT_EQ(install.ui.language(), app::Language::Dutch);
    // Switching on and then off checks both directions. The second pass starts from the French
    // record that the first one left, so the order matters.
    for (const bool french : {true, false}) {
        install.ctx->services.configScreenHost = std::make_shared<FrenchTickingHost>(french);
        config::config2(*install.ctx);
        EXPECT_EQ(install.ui.language(), french ? app::Language::French : app::Language::Dutch);
    }
}

// --- The general remark

class RecordingRemarkWindow : public config::GeneralRemarkWindow
{
public:
    // Keeps the texts it is given and stores nothing, so the test can tell which window was chosen
    // without a remark being written.
    void open(app::RunContext &, const QString &t, const QString &e) override
    {
        title = t;
        explanation = e;
    }
    QString title;
    QString explanation;
};

TEST_F(ConfigScreenTest, GeneralRemarkScreenOpensTheInstalledWindowWithoutAsking)
{
    // Installing a window service decides the route: with it fcboodschap opens the window, and the
    // empty log shows that it did not also ask through the Ui. The test after this one takes the
    // other route.
    install.writeConfig(config::defaultFcVar());
    auto window = std::make_shared<RecordingRemarkWindow>();
    install.ctx->services.generalRemarkWindow = window;
    config::fcboodschap(*install.ctx);
    EXPECT_EQ(window->title, QStringLiteral("fcboodschap"));
    EXPECT_EQ(window->explanation,
              QStringLiteral("Deze boodschap wordt op elke factuur geplaatst."));
    EXPECT_TRUE(install.ui.log().isEmpty());
}

TEST_F(ConfigScreenTest, GeneralRemarkScreenUnderAScriptStoresTheAnswer)
{
    install.writeConfig(config::defaultFcVar());
    // An earlier remark is stored first, so the later check shows that the answer replaced it.
    ASSERT_TRUE(config::setGeneralRemark(*install.ctx, QStringLiteral("Oud")).ok());
    // The answer has to be queued before the call, because fcboodschap asks and waits for the
    // reply before it returns.
    install.ui.answerText(QStringLiteral("Gesloten van 1 tot 15 augustus"));
    config::fcboodschap(*install.ctx);
    const auto texts = install.ui.log(app::ScriptedUi::Shown::Kind::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].title, QStringLiteral("fcboodschap"));
    EXPECT_EQ(texts[0].text, QStringLiteral("Deze boodschap wordt op elke factuur geplaatst."));
    EXPECT_EQ(stored().boodschap, QStringLiteral("Gesloten van 1 tot 15 augustus"));

    // Cancelling must leave the remark from the first round in place and not blank it.
    install.ui.answerCancel();
    config::fcboodschap(*install.ctx);
    EXPECT_EQ(stored().boodschap, QStringLiteral("Gesloten van 1 tot 15 augustus"));
}

TEST_F(Config2Form, GeneralRemarkWindowStoresWhenTerugClosesIt)
{
    install.writeConfig(config::defaultFcVar());
    // Created with new because the window deletes itself after closing. QPointer turns null at
    // that moment, which is how the last check can see it without touching freed memory.
    QPointer window = new config::forms::BoodschapWindow(
            *install.ctx,
            QStringLiteral("fcboodschap"),
            QStringLiteral("Deze boodschap wordt op elke factuur geplaatst."));
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("fcboodschap"));
    EXPECT_FALSE(window->isModal());
    // The line break must survive storing, while the two blanks at the end are dropped.
    window->editor()->setPlainText(QStringLiteral("Regel 1\nRegel 2  "));
    button(*window, QStringLiteral("Terug"))->click();
    // Read before the delayed deletion runs, so the remark is stored by closing the window and not
    // by destroying it.
    EXPECT_EQ(stored().boodschap, QStringLiteral("Regel 1\nRegel 2"));
    // A deferred delete is handled by a running event loop, and the test has none, so it is
    // delivered by hand here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
