// The document editor's opening, header, Car-Pass controls, customer button and buttons,
// driven without widgets.

#include "customers_fixture.h"
#include "editor_window_fixture.h"

#include "editor/fconscr.h"

using editor::Button;
using editor::Control;
using editortest::Document;
using editortest::EditorFixture;
namespace eadres = config::eadres;
namespace eserver = config::eserver;

namespace {

// The controls a visibility case looks at, in this order.
constexpr Control watched[] = {Control::Number,
                               Control::Plate,
                               Control::Make,
                               Control::Chassis,
                               Control::Odometer,
                               Control::CarPassCheck,
                               Control::CarPassStatus,
                               Control::Cancel,
                               Control::SaveMail,
                               Control::CarPassSend,
                               Control::CarPassWork};

// One row gives the settings and the document an editor is opened with, followed by the controls
// and title expected from that opening.
struct VisibilityCase
{
    const char *name;
    const char *type;
    // The book is given apart from the type, because the record is stored in the book chosen here
    // and not in one derived from the type text.
    bool quoteBook;
    bool vehicleMode;
    const char *sender;
    // Values of the CarPassJson and OldCarPassTransfer flags, in that order, passed on as the text
    // the configuration holds.
    const char *eadres12;
    const char *eserver9;
    bool typeadd;
    // Null keeps the chassis number that Document starts with.
    const char *vin;
    // One letter per watched control: V visible and enabled, D visible but disabled, H hidden.
    const char *expected;
    const char *title;
};

// Rows are best read against "invoice". Turning JSON off hides only the work button, the old
// transfer or a ten-character chassis number disables both Car-Pass buttons, and typeadd hides
// Cancel. Credit notes and quote-book types lose the check box and both buttons. In "shortVin" the
// string VVVVVVVVHDD means eight usable controls, a hidden mail button, and the send and work
// buttons visible but disabled.
const VisibilityCase visibilityCases[] = {
        // clang-format off
        //                                             N P M C O K S C M S W
        {"invoice",      "",         false, true,  "12345", "1", "0", false, nullptr, "VVVVVVVVHVV", "Factuur"},
        {"invoiceSoap",  "",         false, true,  "12345", "0", "0", false, nullptr, "VVVVVVVVHVH", "Factuur"},
        {"creditNote",   "Credit",   false, true,  "12345", "1", "0", false, nullptr, "VVVVVHVVHHH", "Kredietnota"},
        {"quote",        "Offerte",  true,  true,  "12345", "1", "0", false, nullptr, "HVVVVHVVHHH", "Offerte"},
        {"estimate",     "Bestek",   true,  true,  "12345", "1", "0", false, nullptr, "HVVVVHVVHHH", "Bestek"},
        {"delivery",     "Levering", true,  true,  "12345", "1", "0", false, nullptr, "HVVVVHVVHHH", "Levering"},
        {"generalMode",  "",         false, false, "12345", "1", "0", false, nullptr, "VHHHHHHVHHH", "Factuur"},
        {"noSender",     "",         false, true,  "",      "0", "0", false, nullptr, "VVVVVHVVHDH", "Factuur"},
        {"noSenderFtp",  "",         false, true,  " 1 ",   "1", "1", false, nullptr, "VVVVVHVVHHH", "Factuur"},
        {"ftpTransfer",  "",         false, true,  "12345", "1", "1", false, nullptr, "VVVVVVVVHDD", "Factuur"},
        {"shortVin",     "",         false, true,  "12345", "1", "0", false, "WVWZZZ1JZX", "VVVVVVVVHDD", "Factuur"},
        {"newDocument",  "",         false, true,  "12345", "1", "0", true,  nullptr, "VVVVVVVHHVV", "Factuur"},
        // clang-format on
};

class Visibility : public EditorFixture, public ::testing::WithParamInterface<VisibilityCase>
{};

// The order counts: settings first, then the book, then the document and the typeadd flag, and
// only then the opening, whose result is compared.
TEST_P(Visibility, FollowsTheOpeningRules)
{
    const VisibilityCase &c = GetParam();
    configure([&](config::FcVar &fc) {
        fc.autobeh = c.vehicleMode;
        fc.cpsenderid = QString::fromLatin1(c.sender);
        fc.setFlag(eadres::CarPassJson, QString::fromLatin1(c.eadres12));
        fc.setFlag(eserver::OldCarPassTransfer, QString::fromLatin1(c.eserver9));
    });
    // The book has to be chosen before addDocument, so that the header is stored in the quote
    // book.
    if (c.quoteBook)
        book(documents::Book::Quotes);
    Document d;
    d.type = QString::fromLatin1(c.type);
    if (c.vin)
        d.chassis = QString::fromLatin1(c.vin);
    addDocument(d);
    ctx.vars.typeadd = c.typeadd;
    const auto editor = open();
    // The checks below have a meaning only for an editor that found its document, so the test
    // stops here otherwise.
    ASSERT_TRUE(editor->found());
    std::string actual;
    for (Control control : watched) {
        const editor::ControlState st = editor->state(control);
        // Visibility is tested first, so a hidden control gives H whatever its enabled state is.
        // Building one string lets a failure show all the watched controls together.
        actual += !st.visible ? 'H' : st.enabled ? 'V' : 'D';
    }
    EXPECT_EQ(actual, c.expected);
    EXPECT_EQ(s(editor->title()), c.title);
    // The large title belongs to the credit note only, and that row is recognised by its name;
    // renaming the row breaks this check.
    EXPECT_EQ(editor->titleLarge(), std::string(c.name) == "creditNote");
    EXPECT_TRUE(editor->isVisible(Control::SavePrint));
    EXPECT_TRUE(editor->isVisible(Control::Save));
    EXPECT_TRUE(editor->isVisible(Control::Customer));
    EXPECT_EQ(s(editor->caption()), "fconscr");
}

// The row names become part of the test names, so GoogleTest needs them unique and free of blanks
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases,
                         Visibility,
                         ::testing::ValuesIn(visibilityCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The mail button is hidden in every row of the visibility table; this flag alone brings it out.
TEST_F(EditorFixture, MailButtonOnlyWhenDocumentsAreMailed)
{
    flag(eserver::MailDocuments, "1");
    addDocument({});
    EXPECT_TRUE(open()->isVisible(Control::SaveMail));
}

TEST_F(EditorFixture, AReportedInvoiceOpensWithTheReadingLocked)
{
    // The French switch is on before the opening, so both the status text and the title below are
    // expected in French.
    configure([](config::FcVar &fc) { fc.frans = true; });
    Document d;
    d.reported = true;
    addDocument(d);
    const auto editor = open();
    EXPECT_FALSE(editor->isEnabled(Control::CarPassCheck));
    EXPECT_FALSE(editor->isEnabled(Control::Odometer));
    EXPECT_FALSE(editor->isEnabled(Control::CarPassSend));
    EXPECT_EQ(s(editor->carPassStatus()), "Car-pass a été envoyée");
    EXPECT_EQ(s(editor->title()), "Facture");
    // The odometer box takes nothing any more.
    editor->leaveOdometer(QStringLiteral("5"));
    // The call with 5 is ignored and the stored reading stays as it was, so the lock is kept by
    // the editor itself and does not depend on a disabled widget.
    EXPECT_EQ(stored(u"fckm").toInt(), 1000);
}

TEST_F(EditorFixture, CarPassCheckFollowsTheStoredFlag)
{
    // The fourth character of the field decides. A 0 there unticks the box, while a 1 and a blank
    // both tick it, so a document that never stored a choice opens ticked.
    for (const char *flags : {"   1", "    ", "   0"}) {
        Document d;
        d.betveld = QString::fromLatin1(flags);
        addDocument(d);
        EXPECT_EQ(open()->carPassTicked(), flags[3] != '0') << flags;
        // The header is removed before the next round, otherwise several documents would share one
        // number and the opening might find an earlier one.
        ASSERT_TRUE(header().deleteRecord().ok());
    }
}

// A row combines the payment switch, the document and its stored code with the configured default,
// and gives the visibility and the option expected from them.
struct PaymentCase
{
    const char *name;
    bool betwijze;
    const char *type;
    bool quoteBook;
    bool typeadd;
    const char *betaling;
    const char *eadres2;
    bool visible;
    // Options 2 to 5 belong to a visible payment choice; 1 is what a hidden one reports.
    int option;
};

// A stored code wins over the default: C with default 3 still gives 2. The codes C, B, t and W
// give 2, 3, 4 and 5. A blank code takes the digit of the default, for a new document as well as a
// reopened one, and a default of x or a blank falls back to 2. With the switch off, or for a
// credit note or a quote, the choice is hidden and the option is 1 even though C is stored.
const PaymentCase paymentCases[] = {
        {"cash", true, "", false, false, "C", "3", true, 2},
        {"transfer", true, "", false, false, "B", "2", true, 3},
        {"card", true, "", false, false, "t", "2", true, 4},
        {"unfinished", true, "", false, false, "W", "2", true, 5},
        {"reopenedBlankTakesTheDefault", true, "", false, false, "", "3", true, 3},
        {"reopenedBlankDefaultUnknownIsCash", true, "", false, false, "", "x", true, 2},
        {"newTakesTheDefault", true, "", false, true, "", "3", true, 3},
        {"newDefaultFive", true, "", false, true, "", "5", true, 5},
        {"newDefaultUnknownIsCash", true, "", false, true, "", "x", true, 2},
        {"newDefaultBlankIsCash", true, "", false, true, "", " ", true, 2},
        {"switchOff", false, "", false, false, "C", "2", false, 1},
        {"creditNote", true, "Credit", false, false, "C", "2", false, 1},
        {"quote", true, "Offerte", true, false, "C", "2", false, 1},
        {"usedCarSale", true, "okkazbtw", false, false, "B", "2", true, 3},
};

class Payment : public EditorFixture, public ::testing::WithParamInterface<PaymentCase>
{};

// Visibility and option are checked together because a hidden choice must also drop the stored
// code's option.
TEST_P(Payment, PresetFromTheStoredCode)
{
    const PaymentCase &c = GetParam();
    configure([&](config::FcVar &fc) {
        fc.betwijze = c.betwijze;
        fc.setFlag(eadres::DefaultPayment, QString::fromLatin1(c.eadres2));
    });
    if (c.quoteBook)
        book(documents::Book::Quotes);
    Document d;
    d.type = QString::fromLatin1(c.type);
    d.betaling = QString::fromLatin1(c.betaling);
    addDocument(d);
    ctx.vars.typeadd = c.typeadd;
    const auto editor = open();
    EXPECT_EQ(editor->isVisible(Control::Payment), c.visible);
    EXPECT_EQ(editor->paymentOption(), c.option);
}

INSTANTIATE_TEST_SUITE_P(Cases, Payment, ::testing::ValuesIn(paymentCases), [](const auto &info) {
    return std::string(info.param.name);
});

TEST_F(EditorFixture, CopiesPresetFromTheConfiguration)
{
    addDocument({});
    // A blank setting proposes two copies, a digit stands for itself, and text that is no number
    // gives 0.
    const std::pair<const char *, int> cases[] = {{" ", 2}, {"0", 0}, {"5", 5}, {"x", 0}};
    for (const auto &[value, copies] : cases) {
        flag(eserver::ProposedCopies, value);
        // The setting is changed before each opening, and the opening itself already writes the
        // number to printnum; no button is pressed.
        const auto editor = open();
        EXPECT_EQ(ctx.vars.printnum, copies) << value;
        EXPECT_EQ(editor->copies(), copies);
    }
    const auto editor = open();
    // The number of copies is held to one digit, so 12 becomes 9.
    editor->setCopies(12);
    EXPECT_EQ(ctx.vars.printnum, 9);
}

TEST_F(EditorFixture, ANewDocumentTakesTheGeneralRemark)
{
    configure([](config::FcVar &fc) { fc.boodschap = QStringLiteral("Dank voor uw vertrouwen"); });
    Document d;
    d.remark = QStringLiteral("oud");
    addDocument(d);
    // With typeadd set, the configured remark replaces the one stored with the document, here
    // "oud".
    ctx.vars.typeadd = true;
    const auto editor = open();
    EXPECT_EQ(s(editor->remark()), "Dank voor uw vertrouwen");
    EXPECT_FALSE(editor->isVisible(Control::Cancel));
    editor->press(Button::Cancel); // hidden: does nothing
    EXPECT_FALSE(editor->isClosed());
}

TEST_F(EditorFixture, AnEmptyRemarkIsRebuiltFromItsPrintLines)
{
    addDocument({});
    // The blanks around the first line are there to be removed. Each line is followed by one
    // blank, which explains the blank at the end of the expected remark.
    ASSERT_TRUE(header().replace(u"fcopm1", QStringLiteral("  Garantie 1 jaar ")).ok());
    ASSERT_TRUE(header().replace(u"fcopm2", QStringLiteral("op onderdelen")).ok());
    const auto editor = open();
    EXPECT_EQ(s(editor->remark()), "Garantie 1 jaar op onderdelen ");
    // Rebuilding the remark leaves this file in the test's directory.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tolm.txt"))));
    // A remark that holds text is left alone.
    editor->leaveRemark(QStringLiteral("eigen tekst"));
    EXPECT_EQ(s(open()->remark()), "eigen tekst");
}

TEST_F(EditorFixture, HeaderBoxesAreStoredAtOnce)
{
    addDocument({});
    const auto editor = open();
    EXPECT_EQ(s(editor->headerText(QStringLiteral("factdatum"))), "14/03/2026");
    EXPECT_EQ(s(editor->headerText(QStringLiteral("factnr"))), "20260042");
    // Forty characters are accepted but only 32 are stored, so text that is too long is cut and
    // not refused.
    EXPECT_TRUE(editor->leaveHeader(QStringLiteral("klantnaam"), QString(40, u'x')));
    EXPECT_EQ(stored(u"klantnaam").toText().trimmed().size(), 32);
    // The plate and the number are not editable.
    EXPECT_FALSE(editor->leaveHeader(QStringLiteral("nummerpl"), QStringLiteral("X")));
    EXPECT_EQ(s(stored(u"nummerpl").toText().trimmed()), "1ABC123");
    // Cancel keeps what the boxes stored.
    editor->press(Button::Cancel);
    // Cancel reports -1 so that nothing is printed, but it does not undo header boxes that were
    // already left.
    EXPECT_EQ(ctx.vars.printnum, -1);
    EXPECT_EQ(stored(u"klantnaam").toText().trimmed().size(), 32);
}

TEST_F(EditorFixture, ChassisBoxTakesAScannedCodeAfterPercent)
{
    addDocument({});
    const auto editor = open();
    // The result tells whether the key was used up as a command. Ordinary text gives false and
    // leaves the limit at 17.
    EXPECT_FALSE(editor->chassisKey(QStringLiteral("WVW")));
    EXPECT_EQ(editor->chassisLimit(), 17);
    EXPECT_TRUE(editor->chassisKey(QStringLiteral("%")));
    // The percent sign raises the limit for one scan only; leaving the box puts it back to 17. Of
    // the 21 characters given next, the first 17 are stored in capitals.
    EXPECT_EQ(editor->chassisLimit(), 22);
    editor->leaveChassis(QStringLiteral("vf1abcdefgh12345678xy"));
    EXPECT_EQ(editor->chassisLimit(), 17);
    EXPECT_EQ(s(stored(u"chassisnr").toText()), "VF1ABCDEFGH123456");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(EditorFixture, ChassisBoxWarnsOfTheLettersOAndI)
{
    addDocument({});
    const auto editor = open();
    const QString o = QStringLiteral(
            "Er komt een letter o voor in het chassisnr en dat is niet toegelaten");
    const QString i = QStringLiteral(
            "Er komt een letter i voor in het chassisnr en dat is niet toegelaten");
    // Both small and capital letters are caught. "oxi" has both letters and gives two messages,
    // the one for o first.
    const std::pair<const char *, QStringList> cases[] = {
            {"o1234", {o}}, {"AB1I", {i}}, {"oxi", {o, i}}, {"ABC123", {}}};
    for (const auto &[typed, warnings] : cases) {
        // The messages of earlier rounds stay in the list, so only those added after this count
        // belong to the current value.
        const qsizetype before = ui.messages().size();
        editor->leaveChassis(QString::fromLatin1(typed));
        EXPECT_EQ(ui.messages().mid(before), warnings) << typed;
        // The warning does not refuse the number: it is stored in capitals with the offending
        // letter still in it.
        EXPECT_EQ(s(stored(u"chassisnr").toText()), s(QString::fromLatin1(typed).toUpper()));
    }
}

TEST_F(EditorFixture, ChassisLeftShowsTheSendButtonOnlyWhereCarPassApplies)
{
    Document d;
    d.type = QStringLiteral("Credit");
    addDocument(d);
    const auto editor = open();
    // Leaving the box tests the Car-Pass buttons again, and a full-length number must not bring
    // out a button the credit note hides.
    editor->leaveChassis(editortest::longVin);
    EXPECT_FALSE(editor->isVisible(Control::CarPassSend));
}

TEST_F(EditorFixture, OdometerAndCheckBoxRetestTheCarPassButtons)
{
    flag(eadres::CarPassJson, "1");
    Document d;
    // Without a reading the send button starts disabled, although the document is otherwise fit
    // for sending.
    d.km = 0;
    addDocument(d);
    const auto editor = open();
    EXPECT_FALSE(editor->isEnabled(Control::CarPassSend));
    // Characters that are not digits are dropped before storing, so 12a345 becomes 12345.
    editor->leaveOdometer(QStringLiteral("12a345"));
    EXPECT_EQ(stored(u"fckm").toInt(), 12345);
    EXPECT_TRUE(editor->isEnabled(Control::CarPassSend));
    EXPECT_TRUE(editor->isEnabled(Control::CarPassWork));
    editor->clickCarPassCheck(false);
    EXPECT_FALSE(editor->isEnabled(Control::CarPassSend));
    EXPECT_FALSE(editor->isEnabled(Control::CarPassWork));
    // Entering the odometer box also runs the test again, and the unticked check box keeps the
    // button disabled in spite of a valid reading.
    editor->enterOdometer();
    EXPECT_FALSE(editor->isEnabled(Control::CarPassSend));
    editor->clickCarPassCheck(true);
    EXPECT_TRUE(editor->isEnabled(Control::CarPassSend));
    // An odometer of 0 is no reading to send; the check box alone does not test it.
    editor->leaveOdometer(QStringLiteral("0"));
    EXPECT_FALSE(editor->isEnabled(Control::CarPassSend));
    editor->clickCarPassCheck(true);
    EXPECT_TRUE(editor->isEnabled(Control::CarPassSend));
}

TEST_F(EditorFixture, CarPassSendMarksTheInvoiceAndLocksTheControls)
{
    flag(eadres::CarPassJson, "1");
    addDocument({});
    const auto editor = open();
    // The question is asked inside press(), so its answer has to be queued before the button is
    // pressed.
    ui.answer(app::Answer::Yes); // enter the activities now
    editor->press(Button::CarPassSend);
    // The order shows that the activities are entered first and the invoice is sent after them.
    EXPECT_EQ(carPass.calls, (QStringList{"carpassw3", "carpasjson0"}));
    const auto asked = ui.log(app::ScriptedUi::Shown::Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].icon, app::Icon::Stop);
    EXPECT_EQ(asked[0].preselected, app::Answer::No);
    EXPECT_FALSE(editor->isEnabled(Control::CarPassSend));
    EXPECT_FALSE(editor->isEnabled(Control::CarPassWork));
    // Once the sending is accepted the reading can no longer be changed, as with an invoice that
    // is opened already reported. The window itself stays open.
    EXPECT_FALSE(editor->isEnabled(Control::Odometer));
    EXPECT_EQ(s(editor->carPassStatus()), "Car-pass is reeds verstuurd");
    EXPECT_FALSE(editor->isClosed());
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
}

TEST_F(EditorFixture, CarPassSendOverSoapWithoutTheJsonSwitch)
{
    addDocument({});
    // The service refuses the sending, so the button stays enabled for another attempt and no
    // status text appears.
    carPass.accepts = false;
    const auto editor = open();
    editor->press(Button::CarPassSend);
    // Without the JSON flag there is one call, to the other transfer, and none to enter
    // activities.
    EXPECT_EQ(carPass.calls, QStringList{"carpasweb0"});
    EXPECT_TRUE(editor->isEnabled(Control::CarPassSend));
    EXPECT_TRUE(editor->carPassStatus().isEmpty());
}

TEST_F(EditorFixture, SavePrintAsksForActivitiesOnlyWhenNoneWereRecorded)
{
    flag(eadres::CarPassJson, "1");
    addDocument({});
    addLine("A", "1", "10");
    {
        const auto editor = open();
        // Answering No skips the activities but not the saving: the editor still closes, and no
        // Car-Pass call is made.
        ui.answer(app::Answer::No);
        editor->press(Button::SavePrint);
        EXPECT_TRUE(editor->isClosed());
        EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).size(), 1);
        EXPECT_TRUE(carPass.calls.isEmpty());
    }
    // A record with this document's number in cp3 is what counts as activities already recorded.
    // It has to exist before the button is pressed in the second editor.
    ASSERT_TRUE(ctx.workAreas().use(14, QStringLiteral("cp3")).ok());
    ASSERT_TRUE(area(14).appendBlank().ok());
    ASSERT_TRUE(area(14).replace(u"factnr", store::Decimal::fromInt(editortest::number)).ok());
    const auto editor = open();
    editor->press(Button::SavePrint);
    EXPECT_TRUE(editor->isClosed());
    // The log runs on over both editors, so a count that is still 1 means the second save asked
    // nothing.
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).size(), 1);
    EXPECT_EQ(ctx.vars.printnum, 2);
    // Other tables were used along the way; the header's work area must be the selected one again
    // afterwards.
    EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
}

TEST_F(EditorFixture, CtrlWSavesWithTheCopiesAndAsksNothing)
{
    flag(eadres::CarPassJson, "1");
    addDocument({});
    addLine("A", "1", "10");
    const auto editor = open();
    editor->setCopies(3);
    // With the same flag and no recorded activities SavePrint would ask its question. Ctrl+W skips
    // it and keeps the three copies that were set.
    editor->ctrlW();
    EXPECT_TRUE(editor->isClosed());
    EXPECT_EQ(ctx.vars.printnum, 3);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(EditorFixture, TheButtonsLeaveWhatTheDriverReads)
{
    flag(eserver::MailDocuments, "1");
    addDocument({});
    addLine("A", "1", "10");
    {
        const auto editor = open();
        editor->press(Button::Save);
        EXPECT_TRUE(editor->isClosed());
        // Save stores without printing, so it overwrites the number proposed at opening with 0.
        EXPECT_EQ(ctx.vars.printnum, 0);
        // This is checked before the SaveMail block, since ctx is shared by the three blocks and
        // that button turns the flag on.
        EXPECT_FALSE(ctx.vars.email);
    }
    {
        const auto editor = open();
        editor->press(Button::SaveMail);
        EXPECT_TRUE(editor->isClosed());
        EXPECT_TRUE(ctx.vars.email);
        EXPECT_EQ(ctx.vars.printnum, 2);
    }
    {
        const auto editor = open();
        editor->press(Button::Customer); // no customer of that plate
        EXPECT_FALSE(editor->isClosed());
        editor->press(Button::Cancel);
        EXPECT_TRUE(editor->isClosed());
        // The caller can tell the outcomes apart by printnum: -1 for Cancel, 0 for storing only,
        // and a positive number for copies to print.
        EXPECT_EQ(ctx.vars.printnum, -1);
    }
}

// The customer button.

class CustomerButton : public EditorFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the lines after it work with its user interface
        // and its customer table.
        EditorFixture::SetUp();
        ui.setFormScript(&host);
        ASSERT_TRUE(klanten().appendBlank().ok());
        // One customer with the plate that the documents here carry unless a test changes it. The
        // blanks around the postcode and town and the small fuel letter are deliberate input: they
        // must arrive in the header as "9000 Gent" and "D".
        const std::pair<const char16_t *, store::Value> fields[] = {
                {u"nummerpl", QStringLiteral("1ABC123")},
                {u"klantnaam", QStringLiteral("Janssens")},
                {u"straat", QStringLiteral("Kerkstraat 1")},
                {u"postcode", QStringLiteral(" 9000 ")},
                {u"plaats", QStringLiteral("  Gent")},
                {u"chassisnr", editortest::longVin},
                {u"model", QStringLiteral("1")},
                {u"brandstof", QStringLiteral(" d")},
                {u"telefoon", QStringLiteral("09 123")},
        };
        for (const auto &[field, value] : fields)
            ASSERT_TRUE(klanten().replace(field, value).ok());
        klanten().goBottom();
        klanten().skip(); // the customer is not current when the button is pressed
    }

    // The customer form changes one box and is left with Escape.
    void editBox(const char *box, const char *text)
    {
        // This only queues the script; it runs later, when the button opens the form. The lambda
        // keeps the two pointers and not the text, so callers have to pass strings that live that
        // long, such as literals.
        host.form([box, text](app::FormModel &form) {
            EXPECT_TRUE(form.leave(QString::fromLatin1(box), QString::fromLatin1(text)));
            form.escape();
        });
    }

    customerstest::ScriptedHost host;
};

TEST_F(CustomerButton, ChangedCustomerCopiedIntoTheHeaderOnYes)
{
    Document d;
    // The first and fourth positions are both filled, to show that the copy changes the first from
    // 0 to 1 and leaves the fourth alone.
    d.betveld = QStringLiteral("0  1");
    addDocument(d);
    const auto editor = open();
    editBox("straat", "Nieuwstraat 9");
    ui.answer(app::Answer::Yes);
    editor->press(Button::Customer);
    EXPECT_EQ(host.shown, QStringList{"klantedit2"});
    const auto asked = ui.log(app::ScriptedUi::Shown::Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(s(asked[0].text),
              "Wenst u de factuurgegevens te overschrijven met de nieuwe klantengegevens?");
    EXPECT_EQ(s(asked[0].title), "klant opslaan in factuur?");
    // No is preselected, so overwriting the header takes a deliberate Yes.
    EXPECT_EQ(asked[0].preselected, app::Answer::No);
    EXPECT_EQ(asked[0].icon, app::Icon::Question);
    EXPECT_EQ(s(stored(u"straat").toText().trimmed()), "Nieuwstraat 9");
    // Postcode and town are two customer fields but share one header field, trimmed and joined by
    // a single blank.
    EXPECT_EQ(s(stored(u"plaats").toText().trimmed()), "9000 Gent");
    EXPECT_EQ(s(stored(u"self").toText().trimmed()), "D");
    EXPECT_EQ(stored(u"btwvoet").toDecimal(), store::Decimal(0));
    EXPECT_EQ(s(stored(u"betveld").toText()), "1  1");
    EXPECT_FALSE(editor->isClosed());

    // A row filled from an article afterwards takes the exempt customer's rate.
    addArticle("OLIE", "5", false);
    editor::LineGrid &grid = editor->grid();
    // Enter, set and leave follow the order in which a user passes through the cell; it is the
    // leaving that fills the row from the article.
    grid.enterCode(1);
    grid.setCellText(1, editor::cell::code, QStringLiteral("OLIE"));
    grid.leaveCode(1);
    EXPECT_EQ(grid.row(1).vat, store::Decimal(0));
}

TEST_F(CustomerButton, NoLeavesTheHeaderAsItWas)
{
    addDocument({});
    const auto editor = open();
    editBox("straat", "Nieuwstraat 9");
    ui.answer(app::Answer::No);
    editor->press(Button::Customer);
    EXPECT_EQ(s(stored(u"straat").toText().trimmed()), "Kerkstraat 1");
    // The rate stays at 21, where the same customer copied with Yes would have brought it to 0.
    EXPECT_EQ(stored(u"btwvoet").toDecimal(), store::Decimal(21));
}

TEST_F(CustomerButton, APhoneNumberAloneAsksNothing)
{
    addDocument({});
    const auto editor = open();
    // The phone number is the only change and leads to no question, so no answer is queued here.
    editBox("telefoon", "09 999");
    editor->press(Button::Customer);
    EXPECT_TRUE(ui.log(app::ScriptedUi::Shown::Kind::Message).isEmpty());
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u'\n'));
}

TEST_F(CustomerButton, TheFormsTerugLeavesTheFlowsCancelFlagAlone)
{
    addDocument({});
    const auto editor = open();
    // The flag is cleared first, so a true value at the end could only come from the form's own
    // way of leaving.
    ctx.vars.stopfactuur = false;
    host.form([](app::FormModel &form) { form.press(QStringLiteral("terug")); });
    editor->press(Button::Customer);
    EXPECT_EQ(host.shown, QStringList{"klantedit2"});
    EXPECT_FALSE(ctx.vars.stopfactuur);
    EXPECT_FALSE(editor->isClosed());
}

TEST_F(CustomerButton, AnUnknownPlateOnlySaysSo)
{
    Document d;
    d.plate = QStringLiteral("9ZZZ999");
    addDocument(d);
    const auto editor = open();
    editor->press(Button::Customer);
    // The message is all that happens; no form is opened for a plate that has no customer.
    EXPECT_EQ(ui.messages(),
              QStringList{"De nummerplaat is niet teruggevonden in de klantendatabase"});
    EXPECT_TRUE(host.shown.isEmpty());
}

TEST_F(CustomerButton, GeneralModeOpensTheFormWithoutTheVehicle)
{
    configure([](config::FcVar &fc) { fc.autobeh = false; });
    addDocument({});
    const auto editor = open();
    host.form([](app::FormModel &form) { form.escape(); });
    editor->press(Button::Customer);
    // The form depends on the vehicle switch: klantedit2 when it is on, klantedit3 when it is off.
    EXPECT_EQ(host.shown, QStringList{"klantedit3"});
}

TEST_F(CustomerButton, WorksOnTheHeaderTheBookSwitchNames)
{
    // A quote-book document whose type names no quote-book kind (a letterhead type) still
    // has its header in the quote book.
    book(documents::Book::Quotes);
    Document d;
    d.type = QStringLiteral("GARAGEX");
    addDocument(d);
    const auto editor = open();
    editBox("straat", "Nieuwstraat 9");
    ui.answer(app::Answer::Yes);
    // The switch changes between the opening and the button, so the customer step runs with a
    // setting the editor was not opened with.
    configure([](config::FcVar &fc) { fc.frans = true; });
    editor->press(Button::Customer);
    EXPECT_EQ(s(stored(u"straat").toText().trimmed()), "Nieuwstraat 9");
    // The invoice table is opened in an area of its own to show that it is still empty: the copy
    // went to the quote book and added nothing here.
    ASSERT_TRUE(ctx.workAreas().use(20, QStringLiteral("factuur")).ok());
    EXPECT_EQ(area(20).count(), 0u);
}

// The entry point without a window.

TEST_F(EditorFixture, FconscrWithoutAWindowSavesAsOpslaan)
{
    // The services share ownership of this host, so nothing else needs to keep it alive during the
    // call.
    ctx.services.editorHost = std::make_shared<servicestest::SavingEditorHost>();
    addDocument({});
    addLine("A", "2", "10");
    editor::fconscr(ctx, editortest::number);
    // The result is that of the Save button: 0 copies and the line stored.
    EXPECT_EQ(ctx.vars.printnum, 0);
    EXPECT_EQ(storedLines().size(), 1);
    EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
}

TEST_F(EditorFixture, FconscrOnAMissingDocumentStoresNothing)
{
    // No document was added, so the number cannot be found. The caller gets the same -1 as after a
    // Cancel, together with one message.
    editor::fconscr(ctx, 12345);
    EXPECT_EQ(ctx.vars.printnum, -1);
    EXPECT_EQ(ui.messages().size(), 1);
}

// Notes the title of the editor it is given and then cancels, so that run() returns with the
// editor closed and the test can see that it was called.
class ScriptedEditorHost : public editor::EditorHost
{
public:
    void run(editor::DocumentEditor &editor) override
    {
        titles << editor.title();
        editor.press(Button::Cancel);
    }
    QStringList titles;
};

TEST_F(EditorFixture, FconscrRunsTheHostOfTheRunsServices)
{
    Document d;
    d.type = QStringLiteral("Credit");
    addDocument(d);
    ScriptedEditorHost host;
    // The handle does not own the host, which must therefore outlive the call; its titles are read
    // afterwards.
    ctx.services.editorHost = servicestest::borrowed<editor::EditorHost>(host);
    editor::fconscr(ctx, editortest::number);
    EXPECT_EQ(host.titles, QStringList{"Kredietnota"});
    EXPECT_EQ(ctx.vars.printnum, -1);
}

} // namespace

namespace {

// A run whose program filled no window: the editor says so and stores nothing, as a Cancel.
TEST_F(EditorFixture, FconscrWithoutAHostSaysSoAndStoresNothing)
{
    addDocument({});
    // A value other than -1 is set first, so the -1 below has to be written by the call.
    ctx.vars.printnum = 1;
    editor::fconscr(ctx, editortest::number);
    EXPECT_EQ(ui.messages(), QStringList{"fconscr: not available"});
    EXPECT_EQ(ctx.vars.printnum, -1);
    EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
}

} // namespace
