/*
 * Tests how a document is closed: the dialog that asks for a remark, the payment and the number of
 * prints, and the completion that prints the copies and queues a Car-Pass report. The first groups
 * drive FcopmForm directly, then closeWithDialog and complete are called on a stored invoice, and
 * the last two tests go through the whole editor with fconscr. Answers and form scripts are queued
 * before the call that uses them, because the dialog opens and closes inside that call. Results
 * are read back from the header record, the run's variables and the fakes of the fixture.
 */
#include "texteditor/closing.h"
#include "texteditor/fcopm.h"
#include "texteditor/parameter.h"
#include "texteditor/texteditorentry.h"
#include "texteditor_fixture.h"

namespace {

using namespace texttest;
using texteditor::FcopmForm;

TEST(TextEditorParameter, SplitsAtTheFirstCommaWithoutRegardToCase)
{
    using documents::Book;
    using documents::DocumentMode;
    using texteditor::parseParameter;
    const auto p1 = parseParameter(QStringLiteral("vdu,edit"));
    EXPECT_TRUE(p1.vdu);
    EXPECT_FALSE(p1.book == Book::Quotes);
    EXPECT_TRUE(p1.mode == DocumentMode::Edit);
    // "Off" selects the quote book and sets vdu as well, while a first part that is neither word,
    // as in p3, leaves vdu false.
    const auto p2 = parseParameter(QStringLiteral("Off,add"));
    EXPECT_TRUE(p2.vdu);
    EXPECT_TRUE(p2.book == Book::Quotes);
    EXPECT_FALSE(p2.mode == DocumentMode::Edit);
    const auto p3 = parseParameter(QStringLiteral("factuur,EDIT,x"));
    EXPECT_FALSE(p3.vdu);
    EXPECT_FALSE(p3.book == Book::Quotes);
    EXPECT_FALSE(p3.mode == DocumentMode::Edit) << "the mode is everything after the first comma";
    // Spaces around the mode do not count, and an unknown first part does not keep the mode from
    // being read.
    EXPECT_TRUE(parseParameter(QStringLiteral("xx, edit ")).mode == DocumentMode::Edit);
}

// Starts each test with one stored invoice: a chassis number, an odometer reading and one line of
// 1 piece at 10.00. The codes table is open too, and header record 1 is current.
class Closing : public TextEditorFixture
{
protected:
    void SetUp() override
    {
        // Goes first, since the base creates the tables and opens the slots that addHeader and
        // addLine write to.
        TextEditorFixture::SetUp();
        addHeader(docNumber);
        ASSERT_TRUE(header().replace(u"chassisnr", QStringLiteral("WVWZZZ1JZXW000001")).ok());
        // The reading is not zero, so tests of the odometer question must set it back to zero
        // themselves.
        ASSERT_TRUE(header().replace(u"fckm", Decimal(12345)).ok());
        addLine(docNumber, {"A", "1", "10"});
        ASSERT_TRUE(ctx.workAreas().use(app::slot::codes, QStringLiteral("codes")).ok());
        header().go(1);
    }
    void setHeader(const char16_t *field, const store::Value &value)
    {
        // A failed ASSERT leaves this helper only; the test is marked failed but runs on with the
        // old value in the field.
        ASSERT_TRUE(header().replace(field, value).ok());
    }
    // Initialised before SetUp runs. That works because ui belongs to the base class, which is
    // constructed before the members of this one.
    std::unique_ptr<app::Screen> screen = ui.openScreen(50, 180, QStringLiteral("fconscr"));
};

// ------------------------------------------------------------------------- the dialog

struct PresetCase
{
    const char *name;
    const char *position12;
    const char *prints;
};

class FcopmPreset : public Closing, public ::testing::WithParamInterface<PresetCase>
{};

TEST_P(FcopmPreset, ProposesThePrintsOfTheConfiguration)
{
    // Set before the form is built, so that the number it proposes can come from this
    // configuration.
    configure([](config::FcVar &fc) {
        fc.setFlag(config::eserver::ProposedCopies, QString::fromLatin1(GetParam().position12));
    });
    FcopmForm form(ctx, header());
    EXPECT_EQ(s(form.text(QStringLiteral("printnum"))), GetParam().prints);
    EXPECT_EQ(s(form.title()), "fcopm");
    EXPECT_TRUE(form.maximised());
}

// A blank position gives the built-in proposal of 2 prints, and a digit is proposed as it stands.
INSTANTIATE_TEST_SUITE_P(Positions,
                         FcopmPreset,
                         ::testing::Values(PresetCase{"Blank", " ", "2"},
                                           PresetCase{"Three", "3", "3"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Closing, FcopmShowsItsBoxesAndButtons)
{
    configure([](config::FcVar &fc) { fc.betwijze = true; });
    setHeader(u"betaling", QStringLiteral("B"));
    FcopmForm form(ctx, header());
    const auto boxes = form.boxes();
    // Fatal, because the checks below index boxes 0 to 2.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(s(boxes.at(0).label), "Opmerkingen onderaan factuur ");
    EXPECT_EQ(boxes.at(0).kind, app::BoxKind::Memo);
    EXPECT_EQ(s(boxes.at(1).label), "Betaling");
    EXPECT_EQ(boxes.at(1).options,
              (QStringList{QStringLiteral("Geen vermelding"),
                           QStringLiteral("Contant"),
                           QStringLiteral("Overschrijving"),
                           QStringLiteral("Bancontact")}));
    EXPECT_TRUE(boxes.at(1).visible);
    EXPECT_EQ(s(boxes.at(2).label), "Aantal Prints");
    EXPECT_EQ(boxes.at(2).maxLength, 1);
    // Options count from zero in the order listed above: no mention is 0, C is 1, B is 2 and T is
    // 3.
    EXPECT_EQ(form.choice(QStringLiteral("betaling")), 2) << "B is Overschrijving";
    QStringList captions;
    for (const auto &b : form.buttons())
        captions << b.caption;
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Opslaan + Printen"),
                           QStringLiteral("Opslaan"),
                           QStringLiteral("Cancel")}));
    EXPECT_EQ(s(form.heading()), "Maximum 3 lijnen");
}

TEST_F(Closing, AnOpenInvoiceCodeShowsNoOptionAndOpslaanClearsIt)
{
    configure([](config::FcVar &fc) { fc.betwijze = true; });
    setHeader(u"betaling", QStringLiteral("W"));
    FcopmForm form(ctx, header());
    // W belongs to none of the four options, so the choice is -1, which differs from option 0,
    // "Geen vermelding".
    EXPECT_EQ(form.choice(QStringLiteral("betaling")), -1);
    form.press(QStringLiteral("opslaan"));
    EXPECT_TRUE(form.isClosed());
    // Saving without printing leaves the print count at zero, and complete() prints nothing for
    // zero.
    EXPECT_EQ(form.printnum(), 0);
    EXPECT_TRUE(header().text(u"betaling").isEmpty());
}

TEST_F(Closing, CancelKeepsThePaymentButNotThePrints)
{
    configure([](config::FcVar &fc) { fc.betwijze = true; });
    setHeader(u"betaling", QStringLiteral("B"));
    FcopmForm form(ctx, header());
    EXPECT_TRUE(form.leave(QStringLiteral("factopm"), QStringLiteral("Bedankt")));
    // Option 1 would store C. Finding B in the header afterwards shows that cancel drops the
    // choice, while the remark, entered before it, is kept.
    form.choose(QStringLiteral("betaling"), 1);
    form.press(QStringLiteral("cancel"));
    EXPECT_EQ(form.printnum(), 0);
    EXPECT_EQ(s(header().text(u"betaling")), "B");
    EXPECT_EQ(s(header().text(u"factopm")), "Bedankt") << "the remark stands after any button";
}

TEST_F(Closing, WithoutAPaymentBlockTheCodeStoredIsBlank)
{
    configure([](config::FcVar &fc) { fc.betwijze = false; });
    setHeader(u"betaling", QStringLiteral("C"));
    FcopmForm form(ctx, header());
    // The hidden box keeps its place in the list, so the index of a box does not depend on the
    // configuration.
    EXPECT_FALSE(form.boxes().at(1).visible);
    // leave() returns false for text the box refuses: a letter is no print count, the digit 4 is.
    EXPECT_FALSE(form.leave(QStringLiteral("printnum"), QStringLiteral("x")));
    EXPECT_TRUE(form.leave(QStringLiteral("printnum"), QStringLiteral("4")));
    // Ctrl+W closes the form with the print count intact, unlike "opslaan" and "cancel", which
    // leave it at zero. The C set above is blanked because the payment box is not shown.
    form.ctrlW();
    EXPECT_EQ(form.printnum(), 4);
    EXPECT_TRUE(header().text(u"betaling").isEmpty());
}

struct PaymentCase
{
    const char *name;
    // The index in the payment box, as choose() takes it; option 0 is not among the cases.
    int option;
    const char *code;
    bool paid;
};

class PaymentChoice : public Closing, public ::testing::WithParamInterface<PaymentCase>
{};

TEST_P(PaymentChoice, OnlyCashMarksTheDocumentPaid)
{
    configure([](config::FcVar &fc) { fc.betwijze = true; });
    const int option = GetParam().option;
    // Queued now and played when closeWithDialog opens the form. The option is captured by value,
    // so the script does not depend on a local variable.
    host.form([option](app::FormModel &f) {
        f.choose(QStringLiteral("betaling"), option);
        f.leave(QStringLiteral("printnum"), QStringLiteral("3"));
        f.press(QStringLiteral("printen"));
    });

    EXPECT_TRUE(texteditor::closeWithDialog(ctx, *screen, true));

    expectNoProblems();
    EXPECT_EQ(s(header().text(u"betaling")), GetParam().code);
    EXPECT_EQ(header().logical(u"betaald"), GetParam().paid);
    // The payment type is filled in together with the paid mark; for the other two codes it stays
    // blank.
    EXPECT_EQ(s(header().text(u"bettype")), GetParam().paid ? "C" : "");
    EXPECT_EQ(output.prints.size(), 3);
    EXPECT_EQ(output.printnums, (QList<int>{3, 2, 1}));
    // The variable counts down while printing, so three copies see 3, 2 and 1, and it is put back
    // to the requested number afterwards. Code running after the completion can rely on it.
    EXPECT_EQ(ctx.vars.printnum, 3);
}

INSTANTIATE_TEST_SUITE_P(Options,
                         PaymentChoice,
                         ::testing::Values(PaymentCase{"Contant", 1, "C", true},
                                           PaymentCase{"Overschrijving", 2, "B", false},
                                           PaymentCase{"Bancontact", 3, "T", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// ----------------------------------------------------------------------- the odometer

struct OdometerCase
{
    const char *name;
    const char *garage;
    bool asked;
};

class ClosingOdometer : public Closing, public ::testing::WithParamInterface<OdometerCase>
{};

TEST_P(ClosingOdometer, IsAskedUntilGivenOnlyByTheGarageThatWantsIt)
{
    configure([](config::FcVar &fc) { fc.fcnaam = QString::fromLatin1(GetParam().garage); });
    setHeader(u"fckm", Decimal(0));
    // The zero is refused and the question comes back, so two answers are needed. Where nothing is
    // asked none may be queued, since expectNoProblems counts leftovers as a failure.
    if (GetParam().asked) {
        field(QStringLiteral("0"));
        field(QStringLiteral("88000"));
    }
    host.form([](app::FormModel &f) { f.press(QStringLiteral("printen")); });

    texteditor::closeWithDialog(ctx, *screen, true);

    expectNoProblems();
    EXPECT_EQ(header().number(u"fckm"), Decimal(GetParam().asked ? 88000 : 0));
    EXPECT_EQ(ui.log(Kind::Field).size(), GetParam().asked ? 2 : 0);
    // The script never fills in the print count, so these two copies are what the dialog proposed
    // by itself.
    EXPECT_EQ(output.prints.size(), 2);
}

// Leading spaces and the words after the name do not prevent a match, but a name that merely
// shares its last part does not count. The next test matches in lower case, so case is ignored
// too.
INSTANTIATE_TEST_SUITE_P(Garages,
                         ClosingOdometer,
                         ::testing::Values(OdometerCase{"PWielen", "  P-Wielen bvba", true},
                                           OdometerCase{"Other", "Garage Wielen", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Closing, EscapeInTheOdometerQuestionStillPrints)
{
    configure([](config::FcVar &fc) { fc.fcnaam = QStringLiteral("p-wielen"); });
    setHeader(u"fckm", Decimal(0));
    // Escape ends the question without storing the 5 that was typed, and it is not asked again: a
    // second question would find no answer queued.
    field(QStringLiteral("5"), Key::Escape);
    host.form([](app::FormModel &f) { f.press(QStringLiteral("printen")); });
    texteditor::closeWithDialog(ctx, *screen, true);
    expectNoProblems();
    EXPECT_TRUE(header().number(u"fckm").isZero());
    EXPECT_EQ(output.prints.size(), 2);
}

// --------------------------------------------------------------------- the completion

struct PrinterCase
{
    const char *name;
    bool quotes;
    const char *type;
    bool french;
    // Two characters stored as one flag; the cases below show how they decide between rptprint and
    // txtprint.
    const char *positions12;
    const char *printer;
};

class CompletionPrinter : public Closing, public ::testing::WithParamInterface<PrinterCase>
{};

TEST_P(CompletionPrinter, ChoosesThePrinterByLanguageBookAndConfiguration)
{
    const PrinterCase &c = GetParam();
    configure([&c](config::FcVar &fc) {
        fc.setFlag(config::eserver::PrintFirstLine, QString::fromLatin1(c.positions12));
    });
    setHeader(u"type", QString::fromLatin1(c.type));
    setHeader(u"frans", c.french);
    // Only the variable says quote here. Slot 1 still holds the invoice table, so the choice of
    // printer has to follow the variable and the type field, not the open table.
    ctx.vars.off = c.quotes;
    ctx.vars.printnum = 2;

    EXPECT_TRUE(texteditor::complete(ctx, *screen, false));

    // Both copies must go to the same printer, hence the name twice.
    EXPECT_EQ(output.prints,
              (QStringList{QString::fromLatin1(c.printer), QString::fromLatin1(c.printer)}));
    EXPECT_EQ(ctx.vars.header2, 0);
    EXPECT_EQ(ctx.vars.header3, 0);
    EXPECT_TRUE(ctx.vars.printheader);
    // One reset after two copies: the device is released once at the end, not after each print.
    EXPECT_EQ(output.resets, 1) << "output returns to the screen";
}

// French wins over book, type and configuration. A quote of type "Offerte" goes to txtprint even
// with "00", whereas invoices and "Bestek" follow the configuration: "00" gives rptprint, and "20"
// or "18" gives txtprint.
INSTANTIATE_TEST_SUITE_P(
        Documents,
        CompletionPrinter,
        ::testing::Values(PrinterCase{"InvoiceReports", false, "", false, "00", "rptprint"},
                          PrinterCase{"InvoiceDirect", false, "", false, "20", "txtprint"},
                          PrinterCase{"FrenchWithReports", false, "", true, "00", "fraprint"},
                          PrinterCase{"Quote", true, "Offerte", false, "00", "txtprint"},
                          PrinterCase{"EstimateReports", true, "Bestek", false, "00", "rptprint"},
                          PrinterCase{"EstimateDirect", true, "Bestek", false, "18", "txtprint"},
                          PrinterCase{"FrenchQuote", true, "Offerte", true, "00", "fraprint"}),
        [](const auto &info) { return std::string(info.param.name); });

TEST_F(Closing, PdfOnlyModeMakesOnePdfInTheFlatFolder)
{
    configure([](config::FcVar &fc) { fc.fcdepannag = true; });
    // Three copies are requested to show that this mode brings the number down to one, both in
    // what is printed and in the variable afterwards.
    ctx.vars.printnum = 3;
    texteditor::complete(ctx, *screen, false);
    ASSERT_EQ(output.prints.size(), 1);
    const printing::OutputDevice d = output.devices.first();
    EXPECT_EQ(d.kind, printing::OutputDevice::Kind::Pdf);
    // The file name is "factuur" followed by the document number of the header, directly under
    // facturen/ of the install directory.
    EXPECT_EQ(s(d.pdfFile), s(dir.filePath(QStringLiteral("facturen/factuur20260001.pdf"))));
    EXPECT_TRUE(d.showPdf);
    EXPECT_EQ(ctx.vars.printnum, 1);
}

TEST_F(Closing, AQuoteInPdfOnlyModeIsOfferte)
{
    configure([](config::FcVar &fc) { fc.fcdepannag = true; });
    ctx.vars.off = true;
    ctx.vars.printnum = 1;
    texteditor::complete(ctx, *screen, false);
    ASSERT_EQ(output.devices.size(), 1);
    // The name of a quote has no number in it, so a second quote gets the same path. Only the end
    // is compared, as the folder before it is temporary.
    EXPECT_TRUE(output.devices.first().pdfFile.endsWith(u"/facturen/offerte.pdf"));
}

TEST_F(Closing, ThePrinterOfTheConfigurationOrTheDefault)
{
    configure([](config::FcVar &fc) { fc.printnaam = QStringLiteral("HP Werkplaats"); });
    ctx.vars.printnum = 1;
    texteditor::complete(ctx, *screen, false);
    ASSERT_EQ(output.devices.size(), 1);
    EXPECT_EQ(output.devices.first().kind, printing::OutputDevice::Kind::Paper);
    EXPECT_EQ(s(output.devices.first().printer), "HP Werkplaats");

    // The second completion runs without setting printnum again, which works because the first one
    // left it at 1. The lists now hold both runs, so last() is the new one.
    configure([](config::FcVar &fc) { fc.printnaam.clear(); });
    texteditor::complete(ctx, *screen, false);
    EXPECT_EQ(output.devices.last().kind, printing::OutputDevice::Kind::Default);
}

TEST_F(Closing, NoPrintsNoCompletion)
{
    // With a sender, the vdu argument true and an unreported invoice the report would be queued,
    // so an empty call list shows that zero prints stops the completion before that step.
    configure([](config::FcVar &fc) { fc.cpsenderid = QStringLiteral("123"); });
    ctx.vars.printnum = 0;
    EXPECT_FALSE(texteditor::complete(ctx, *screen, true));
    EXPECT_TRUE(output.prints.isEmpty());
    // No device is even selected, so there is nothing to reset either.
    EXPECT_TRUE(output.selected.isEmpty());
    EXPECT_TRUE(carPass.calls.isEmpty());
}

struct CarPassCase
{
    const char *name;
    bool vdu;
    const char *senderId;
    bool quote;
    bool reported;
    bool queued;
};

class CompletionCarPass : public Closing, public ::testing::WithParamInterface<CarPassCase>
{};

TEST_P(CompletionCarPass, QueuesAnInvoiceNotYetReported)
{
    const CarPassCase &c = GetParam();
    // The sender " " in one of the cases is blank rather than empty, and counts as no sender.
    configure([&c](config::FcVar &fc) { fc.cpsenderid = QString::fromLatin1(c.senderId); });
    setHeader(u"fccarpass", c.reported);
    ctx.vars.off = c.quote;
    ctx.vars.printnum = 1;
    texteditor::complete(ctx, *screen, c.vdu);
    EXPECT_EQ(carPass.calls.size(), c.queued ? 1 : 0);
    // The reporting step must leave the header's slot selected, whether or not it queued anything.
    EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
}

// Each refused case differs from "Invoice" in a single condition, so a failure points at the
// condition that is no longer checked.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        CompletionCarPass,
        ::testing::Values(CarPassCase{"Invoice", true, "0123", false, false, true},
                          CarPassCase{"WithoutVdu", false, "0123", false, false, false},
                          CarPassCase{"NoSender", true, " ", false, false, false},
                          CarPassCase{"Quote", true, "0123", true, false, false},
                          CarPassCase{"Reported", true, "0123", false, true, false}),
        [](const auto &info) { return std::string(info.param.name); });

TEST_F(Closing, EnteredTotalPricingRunsBeforePrinting)
{
    configure([](config::FcVar &fc) { fc.setSwitch(config::eserver::EnterInvoiceTotal, true); });
    // A line without a price, the one the entered total has to fill.
    addLine(docNumber, {"B", "1", "0"});
    header().go(1);
    // The total includes 21 % tax: 24.20 / 1.21 = 20.00, less the 10.00 of line A, leaves 10.00
    // for line B.
    ui.answerNumber(dec("24.20"));
    ctx.vars.printnum = 1;
    texteditor::complete(ctx, *screen, false);
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
    EXPECT_EQ(linesOf(docNumber),
              (QStringList{QStringLiteral("A 1.00 10.00"), QStringLiteral("B 1.00 10.00")}));
    EXPECT_EQ(output.prints.size(), 1);
}

// ------------------------------------------------------------------- through the editor

TEST_F(Closing, StopPrintsOneCopyWithoutTheDialogAndLeavesThePayment)
{
    configure([](config::FcVar &fc) { fc.betwijze = true; });
    setHeader(u"betaling", QStringLiteral("W"));
    code(QStringLiteral("stop"));
    texteditor::fconscr(ctx, texteditor::parseParameter(QStringLiteral("VDU,EDIT")));
    expectNoProblems();
    // No form was opened. That is also why the W survives: saving through the dialog would have
    // blanked it.
    EXPECT_TRUE(host.shown.isEmpty());
    EXPECT_EQ(output.prints.size(), 1);
    EXPECT_EQ(s(header().text(u"betaling")), "W");
}

TEST_F(Closing, CtrlWOpensTheDialogAndPrintsWhatItSays)
{
    // Ctrl+W on an empty code field ends the entry of lines, and no further answers for the editor
    // are queued.
    code({}, Key::CtrlW);
    host.form([](app::FormModel &f) {
        f.leave(QStringLiteral("printnum"), QStringLiteral("1"));
        f.press(QStringLiteral("printen"));
    });
    texteditor::fconscr(ctx, texteditor::parseParameter(QStringLiteral("VDU,EDIT")));
    expectNoProblems();
    EXPECT_EQ(host.shown, QStringList{QStringLiteral("fcopm")});
    // One entry, not the two the dialog proposes by default, so the number typed into the form is
    // the one used.
    EXPECT_EQ(output.prints, QStringList{QStringLiteral("rptprint")});
    EXPECT_EQ(ctx.vars.printnum, 1);
}

} // namespace
