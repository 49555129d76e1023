/*
 * Runs factform, fcarchive and fcedit on the fixture's tables and reads the outcome back from the
 * records and the fakes. The order follows a document's life: making or taking up the header, the
 * rules after the editor, output and archive, Car-Pass, and last the routing of an existing
 * invoice by its type. A usual case writes the settings, adds a document, scripts the editor,
 * calls the driver and then seeks the document again. Table-driven tests keep one set of tables
 * for all their cases, so each case takes a new number.
 */
#include "docflow_driver_fixture.h"

#include "docflow/driverrules.h"
#include "documents/typecode.h"

#include <gtest/gtest.h>

using namespace drivertest;
using documents::Book;
using documents::DocumentMode;
using documents::factform;

namespace {

using Strings = std::vector<std::string>;

// Starts from an empty invoice book, so the header, the customer's data and the totals found
// afterwards all come from this one run.
TEST_F(DriverRun, AddModeAppendsHeaderWithTheCustomerCopy)
{
    editorOverride.script.printnum = 0;
    factform(ctx, {Book::Invoices, DocumentMode::New, ctx.vars.zoekfc});

    EXPECT_EQ(editorOverride.opened, 1);
    EXPECT_EQ(editorOverride.openedNumber, 20260007);
    EXPECT_TRUE(editorOverride.typeaddSeen);
    // The driver offers one copy when it opens the editor. The script answers 0, so the two values
    // cannot be confused.
    EXPECT_EQ(editorOverride.printnumSeen, 1);
    // The record exists with the customer before the editor opens.
    EXPECT_EQ(editorOverride.headerSeen, QStringLiteral("Jan Peeters"));
    EXPECT_EQ(ctx.vars.factdb, QStringLiteral("factuur"));
    EXPECT_FALSE(ctx.vars.off);

    // One record, so the driver did not append a second header on the save.
    ASSERT_EQ(header().table()->recordCount(), 1u);
    store::WorkArea &h = document(20260007);
    EXPECT_EQ(h.text(u"type"), QString());
    EXPECT_FALSE(h.logical(u"betaald"));
    EXPECT_EQ(h.number(u"fckm"), dec("123456"));
    EXPECT_FALSE(h.logical(u"fccarpass"));
    EXPECT_EQ(h.date(u"factdatum"), QDate(2026, 5, 12));
    EXPECT_EQ(h.text(u"nummerpl"), QStringLiteral("AB-123"));
    EXPECT_EQ(h.text(u"klantnaam"), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(h.text(u"klantext"), QStringLiteral("tav Els"));
    EXPECT_EQ(h.text(u"straat"), QStringLiteral("Kerkstraat 1"));
    EXPECT_EQ(h.text(u"land"), QStringLiteral("België"));
    // Postcode and place share one field in the header: each loses its outer blanks and one blank
    // joins them.
    EXPECT_EQ(h.text(u"plaats"), QStringLiteral("2000 Antwerpen"));
    EXPECT_EQ(h.text(u"klantbtw"), QStringLiteral("BE 0123.456.749"));
    EXPECT_FALSE(h.logical(u"frans"));
    EXPECT_EQ(h.text(u"chassisnr"), QStringLiteral("WVWZZZ1JZXW000001"));
    EXPECT_EQ(h.text(u"merk"), QStringLiteral("Volkswagen Golf"));
    EXPECT_FALSE(h.logical(u"btw6"));
    EXPECT_EQ(h.date(u"ingebruik"), QDate(2019, 3, 4));
    EXPECT_EQ(h.text(u"betveld"), QStringLiteral("0")); // stored blank-padded
    EXPECT_EQ(h.number(u"btwvoet"), dec("21"));
    EXPECT_EQ(h.text(u"self"), QStringLiteral("D"));
    EXPECT_EQ(h.text(u"veld1"), QStringLiteral("BON-77"));
    // Saved without printing: the totals of the lines are stored.
    EXPECT_EQ(h.number(u"fcinc"), dec("242"));
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join(u'\n').toStdString();
}

// The first character of the customer's model goes before btw6: "1 vrijgesteld" gives rate 0
// although btw6 is set. Otherwise btw6 gives 6, and without it the rate is 21, also for an empty
// model. That same first character ends up in betveld.
TEST_F(DriverRun, AddModeRateFromTheCustomer)
{
    struct Case
    {
        const char *model;
        bool btw6;
        const char *rate;
        const char *betveld;
    };
    qint64 number = 20260100;
    for (const Case &c : {Case{"1 vrijgesteld", true, "0", "1           "},
                          Case{"0", true, "6", "0           "},
                          Case{"", false, "21", "            "},
                          Case{"2", false, "21", "2           "}}) {
        SCOPED_TRACE(c.model);
        ASSERT_TRUE(customer().replace(u"model", QString::fromLatin1(c.model)).ok());
        ASSERT_TRUE(customer().replace(u"btw6", c.btw6).ok());
        // Raised before use, so the first case is 20260101. A fresh number makes the driver append
        // a new header instead of meeting that of the case before.
        ctx.vars.zoekfc = ++number;
        factform(ctx, {Book::Invoices, DocumentMode::New, ctx.vars.zoekfc});
        store::WorkArea &h = document(number);
        EXPECT_EQ(h.number(u"btwvoet"), dec(c.rate));
        // Trimmed because reading a text field drops the padding: "2" followed by blanks is read
        // back as "2".
        EXPECT_EQ(h.text(u"betveld"), QString::fromLatin1(c.betveld).trimmed());
        EXPECT_EQ(h.logical(u"btw6"), c.btw6);
    }
}

// A deleted header with the wanted number is used again. The old record is filled with values a
// new invoice must not have, so a field that is not cleared shows up.
TEST_F(DriverRun, AddModeRestoresADeletedRecord)
{
    addDocument(20260007, documents::typecode::Credit, QStringLiteral("Oude Klant"));
    ASSERT_TRUE(header().replace(u"betaald", true).ok());
    ASSERT_TRUE(header().replace(u"fcinc", dec("-99")).ok());
    ASSERT_TRUE(header().replace(u"fccarpass", true).ok());
    ASSERT_TRUE(header().replace(u"bouwjaar", QStringLiteral("2001")).ok());
    // A cash payment: taken up as it was, it would mark the new invoice paid on its save.
    ASSERT_TRUE(header().replace(u"betaling", QStringLiteral("C")).ok());
    ASSERT_TRUE(header().replace(u"bettype", QStringLiteral("C")).ok());
    // The deletion comes after the fields are filled. Then another header is appended, so the
    // deleted record is no longer current and the driver has to find it by its number.
    ASSERT_TRUE(header().deleteRecord().ok());
    doctest::addHeader(header(), 20260003);

    editorOverride.script.printnum = 0;
    factform(ctx, {Book::Invoices, DocumentMode::New, ctx.vars.zoekfc});

    ASSERT_EQ(header().table()->recordCount(), 2u); // taken up again, not appended
    store::WorkArea &h = document(20260007);
    EXPECT_FALSE(h.isDeleted());
    // The first record added in this test was the deleted one, so record 1 is the proof that its
    // place was reused.
    EXPECT_EQ(h.recno(), 1u);
    EXPECT_EQ(h.text(u"type"), QString());
    EXPECT_FALSE(h.logical(u"betaald"));
    EXPECT_FALSE(h.logical(u"fccarpass"));
    EXPECT_EQ(h.text(u"klantnaam"), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(h.date(u"factdatum"), QDate(2026, 5, 12));
    // Nothing of the deleted invoice passes into the new one.
    EXPECT_EQ(h.text(u"bouwjaar"), QString());
    EXPECT_EQ(h.text(u"betaling"), QString());
    EXPECT_EQ(h.text(u"bettype"), QString());
    EXPECT_EQ(h.number(u"fcinc"), dec("242")); // old totals replaced
}

// The type code comes from the book, the kind in zdoc, the letterhead flags and a mark in the
// garage's name. With a plain name "O" gives "Kosten" in the invoice book and "Offerte" in the
// quote book. With "zepa" in the name, header2 turns "F" into "FactZEPA" and header3 turns "C"
// into "credNERU".
TEST_F(DriverRun, AddModeTypeCodesAndLetterheadsOnTheRecord)
{
    struct Case
    {
        const char *fcnaam;
        const char *parameter;
        const char *zdoc;
        int header2, header3;
        const char *type;
        // Credit notes and costs in the invoice book start as paid; ordinary invoices and the
        // documents in the quote book do not.
        bool paid;
        int header2After, header3After; // as the printers get them
    };
    qint64 number = 20260200;
    for (const Case &c : {
                 Case{"Garage Demo", "vdu,add", "C", 0, 0, "Credit", true, 0, 0},
                 Case{"Garage Demo", "vdu,add", "O", 0, 0, "Kosten", true, 0, 0},
                 Case{"Garage zepa", "vdu,add", "F", 1, 0, "FactZEPA", false, 1, 0},
                 Case{"Garage zepa", "vdu,add", "C", 0, 1, "credNERU", true, 0, 1},
                 Case{"Garage Demo #bis", "vdu,add", "C", 1, 0, "BIS", true, 1, 0},
                 Case{"Garage q9", "vdu,add", "F", 1, 0, "OKKSTUK", false, 1, 0},
                 Case{"Garage zepa", "off,add", "B", 1, 0, "bestZEPA", false, 1, 0},
                 Case{"Garage Demo", "off,add", "O", 0, 0, "Offerte", false, 0, 0},
         }) {
        SCOPED_TRACE(std::string(c.fcnaam) + " " + c.parameter + " " + c.zdoc);
        fc.fcnaam = QString::fromLatin1(c.fcnaam);
        writeConfig();
        // Nothing in the loop returns to the invoice tables, so the "off" cases have to stay at
        // the end of the list.
        if (QString::fromLatin1(c.parameter).startsWith(u"off"))
            openQuoteBook();
        ctx.vars.zdoc = QString::fromLatin1(c.zdoc);
        ctx.vars.header2 = c.header2;
        ctx.vars.header3 = c.header3;
        ctx.vars.zoekfc = ++number;
        output.calls.clear();
        // One copy makes sure that a printer is called in both books; a quote that is only saved
        // would leave no call to look at.
        editorOverride.script.printnum = 1;
        // The start parameter is parsed by the driver's own rules, so these cases also cover its
        // way from "off,add" to the quote book in add mode.
        const documents::driver::Parameter p = documents::driver::parseParameter(
                QString::fromLatin1(c.parameter));
        factform(ctx, {p.book, p.mode, ctx.vars.zoekfc});
        store::WorkArea &h = document(number);
        EXPECT_EQ(h.text(u"type"), QString::fromLatin1(c.type));
        EXPECT_EQ(h.logical(u"betaald"), c.paid);
        // back() on an empty vector is undefined, so the test must stop here when nothing was
        // printed.
        ASSERT_FALSE(output.calls.empty());
        // The last call is the paper copy; for an invoice the archive copy comes before it. The
        // letterhead flags must still be what they were when the document was made.
        EXPECT_EQ(output.calls.back().header2, c.header2After);
        EXPECT_EQ(output.calls.back().header3, c.header3After);
    }
}

// A rate of 0 on an existing document stands only if betveld begins with "1"; otherwise it becomes
// 21, also when betveld is empty. Another rate is left alone whatever betveld says: 6 stays 6, and
// 21 stays 21 even with "1".
TEST_F(DriverRun, EditModeRateRule)
{
    struct Case
    {
        const char *btwvoet;
        const char *betveld;
        const char *rate;
    };
    qint64 number = 20260300;
    for (const Case &c : {Case{"0", "0  1", "21"},
                          Case{"0", "", "21"},
                          Case{"0", "1  1", "0"},
                          Case{"6", "0", "6"},
                          Case{"21", "1", "21"}}) {
        SCOPED_TRACE(std::string(c.btwvoet) + " / " + c.betveld);
        addDocument(++number, QString());
        ASSERT_TRUE(header().replace(u"btwvoet", dec(c.btwvoet)).ok());
        ASSERT_TRUE(header().replace(u"betveld", QString::fromLatin1(c.betveld)).ok());
        // With a cancel as outcome the rate must still be corrected, so the rule does not depend
        // on the document being saved.
        editorOverride.script.printnum = -1;
        factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
        EXPECT_FALSE(editorOverride.typeaddSeen);
        EXPECT_EQ(document(number).number(u"btwvoet"), dec(c.rate));
    }
}

// Payment "C" or "T", in upper or lower case, sets betaald after a save. Other letters leave it as
// it was, so "B" stays unpaid and "W" stays paid. The letter goes to bettype as a capital, so "t"
// is stored as "T".
TEST_F(DriverRun, CashAndCardMarkPaidAfterTheEditor)
{
    struct Case
    {
        const char *betaling;
        bool paidBefore;
        bool paid;
        const char *bettype;
    };
    qint64 number = 20260400;
    for (const Case &c : {Case{"C", false, true, "C"},
                          Case{"t", false, true, "T"},
                          Case{"c", false, true, "C"},
                          Case{"B", false, false, "B"},
                          Case{"W", true, true, "W"}, // never cleared here
                          Case{" ", true, true, ""}}) {
        // A blank is also the only case in which the fake editor empties the payment: an empty
        // string would mean that it writes nothing.
        SCOPED_TRACE(c.betaling);
        addDocument(++number, QString());
        ASSERT_TRUE(header().replace(u"betaald", c.paidBefore).ok());
        editorOverride.script.betaling = QString::fromLatin1(c.betaling);
        editorOverride.script.printnum = 0;
        factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
        store::WorkArea &h = document(number);
        EXPECT_EQ(h.logical(u"betaald"), c.paid);
        EXPECT_EQ(h.text(u"bettype"), QString::fromLatin1(c.bettype));
    }
}

// After a cancel the driver must skip the steps that follow a save. The preparation gives each of
// those steps something to do, so a step that runs by mistake changes a value checked below.
TEST_F(DriverRun, CancelledEditorMarksNothingPricesNothingPrintsNothing)
{
    fc.setSwitch(config::eserver::EnterInvoiceTotal, true);
    writeConfig();
    addDocument(20260500, QString());
    // A line without a price is what the entered total would be spread on, so it must still be at
    // 0 afterwards.
    doctest::addLine(ctx.workAreas()[app::slot::lines], 20260500, {"OLIE", "1", "0", "0", "21"});
    // The one line is worth 0, so a recalculation would turn this 5 into 0.
    ASSERT_TRUE(document(20260500).replace(u"fcinc", dec("5")).ok());
    // The header boxes write straight into the record, a cancel does not undo that.
    editorOverride.script = {};
    editorOverride.script.printnum = -1;
    editorOverride.script.betaling = QStringLiteral("C");
    editorOverride.script.save = false;
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});

    store::WorkArea &h = document(20260500);
    EXPECT_FALSE(h.logical(u"betaald"));
    EXPECT_EQ(h.text(u"bettype"), QString());
    EXPECT_EQ(h.number(u"fcinc"), dec("5"));                             // not recomputed
    EXPECT_TRUE(ui.log(app::ScriptedUi::Shown::Kind::Number).isEmpty()); // no total asked
    EXPECT_TRUE(output.calls.empty());
    EXPECT_EQ(carPass.sent, 0);
    const QList<documents::DocumentLine> lines = documents::documentLines(
            ctx.workAreas()[app::slot::lines], 20260500);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].arteuros, dec("0"));
}

// The user enters the total with VAT and the driver fills in the open price: 121 at 21 percent is
// 100 without VAT, the first line takes 50 of it, and the line priced 0 gets the other 50.
TEST_F(DriverRun, EnteredTotalPricingAfterASave)
{
    fc.setSwitch(config::eserver::EnterInvoiceTotal, true);
    writeConfig();
    addDocument(20260510, QString());
    editorOverride.script.printnum = 0;
    editorOverride.script.lines = {{"OLIE", "1", "50", "0", "21"}, {"WERK", "1", "0", "0", "21"}};
    // Queued beforehand, because the question comes while factform is running, after the editor
    // has returned.
    ui.answerNumber(dec("121"));
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    const QList<documents::DocumentLine> lines = documents::documentLines(
            ctx.workAreas()[app::slot::lines], 20260510);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].arteuros, dec("50"));
    EXPECT_EQ(document(20260510).number(u"fcinc"), dec("121"));
}

// The output the editor's outcome leads to, seen from the printers.
struct OutputCase
{
    // Also used as the test's name, so it must be unique and consist of letters and digits.
    const char *name;
    int printnum;
    bool email;
    bool installed;
    bool viewFirst;
    const char *printnaam;
    bool quoteBook;
    const char *type;
    // The expected words of printed(), in the order of the calls; a case that prints nothing has
    // an empty list.
    Strings printed;
    // What the run variable holds at the end: -1 stays after a cancel, paper counts down to 0, and
    // a plain save with a PDF printer present ends on 1.
    int printnumAfter;
};

class DriverOutput : public DriverRun, public testing::WithParamInterface<OutputCase>
{};

// Puts one case through a whole run: settings and book first, then the document, then the editor's
// outcome, and last the calls the printers saw.
TEST_P(DriverOutput, BranchAndDevice)
{
    const OutputCase &c = GetParam();
    // Asks for the document on screen as a PDF in place of the paper copies.
    fc.fcdepannag = c.viewFirst;
    // A name of blanks stands for the default device; another name is used without its outer
    // blanks, so " HP LaserJet " selects "HP LaserJet".
    fc.printnaam = QString::fromLatin1(c.printnaam);
    writeConfig();
    output.installed = c.installed;
    if (c.quoteBook)
        openQuoteBook();
    addDocument(20260042, QString::fromLatin1(c.type));
    editorOverride.script.printnum = c.printnum;
    editorOverride.script.email = c.email;
    factform(ctx,
             {c.quoteBook ? Book::Quotes : Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});

    EXPECT_EQ(printed(), c.printed);
    for (const PrintCall &call : output.calls) {
        EXPECT_EQ(call.email, c.email);
        EXPECT_EQ(call.off, c.quoteBook);
        EXPECT_TRUE(call.printheader);
    }
    EXPECT_EQ(ctx.vars.printnum, c.printnumAfter);
    EXPECT_EQ(output.current().kind, OutputDevice::Kind::Default); // reset at the end
    // The fake editor stores its lines even in the cancel case, so the 0 there shows that the
    // driver itself leaves the totals alone after -1.
    EXPECT_EQ(document(20260042).number(u"fcinc"), dec(c.printnum >= 0 ? "242" : "0"));
    // Mail runs may show messages, so silence is asked of the other cases only.
    if (!c.email) {
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'\n').toStdString();
    }
}

// The archive copy as printed() words it. It has no " shown", since it is filed without being
// opened.
const std::string Archive = "rptprint@pdf:facturen/2026/factuur20260042.pdf";

// An invoice is archived as PDF before its paper copies, provided the PDF printer is installed; a
// quote is not archived. Viewing first replaces archive and paper by one shown PDF, even for 3
// copies. Mail goes before viewing and paper, makes one PDF that is not shown, and does so even
// when the PDF printer is reported missing or the outcome is a plain save. A delivery has the
// customer's name without blanks and the date in its file name, with "bestek" in front for viewing
// and "lev" for mail.
INSTANTIATE_TEST_SUITE_P(
        Branches,
        DriverOutput,
        testing::Values(
                OutputCase{"cancel", -1, false, true, false, "", false, "", {}, -1},
                OutputCase{"saveOnly", 0, false, true, false, "", false, "", {Archive}, 1},
                OutputCase{"saveOnlyNoPdfPrinter", 0, false, false, false, "", false, "", {}, 0},
                OutputCase{"saveOnlyQuote", 0, false, true, false, "", true, "Offerte", {}, 1},
                OutputCase{"paperDefault",
                           2,
                           false,
                           true,
                           false,
                           "  ",
                           false,
                           "",
                           {Archive, "rptprint@default", "rptprint@default"},
                           0},
                OutputCase{"paperNamed",
                           1,
                           false,
                           true,
                           false,
                           " HP LaserJet ",
                           false,
                           "",
                           {Archive, "rptprint@paper:HP LaserJet"},
                           0},
                OutputCase{"paperNoPdfPrinter",
                           3,
                           false,
                           false,
                           false,
                           "HP",
                           false,
                           "",
                           {"rptprint@paper:HP", "rptprint@paper:HP", "rptprint@paper:HP"},
                           0},
                OutputCase{"paperQuoteNotArchived",
                           1,
                           false,
                           true,
                           false,
                           "",
                           true,
                           "Bestek",
                           {"rptprint@default"},
                           0},
                OutputCase{"viewFirst",
                           3,
                           false,
                           true,
                           true,
                           "HP",
                           false,
                           "",
                           {"rptprint@pdf:facturen/2026/factuur20260042.pdf shown"},
                           0},
                OutputCase{"viewFirstDelivery",
                           1,
                           false,
                           true,
                           true,
                           "",
                           true,
                           "Levering",
                           {"rptprint@pdf:facturen/bestekJanPeeters20260512.pdf shown"},
                           0},
                OutputCase{"viewFirstQuote",
                           1,
                           false,
                           true,
                           true,
                           "",
                           true,
                           "Offerte",
                           {"rptprint@pdf:facturen/offerte.pdf shown"},
                           0},
                OutputCase{"mail",
                           2,
                           true,
                           true,
                           true,
                           "HP",
                           false,
                           "",
                           {"rptprint@pdf:facturen/2026/factuur20260042.pdf"},
                           0},
                OutputCase{"mailDelivery",
                           0,
                           true,
                           false,
                           false,
                           "",
                           true,
                           "Levering",
                           {"rptprint@pdf:facturen/levJanPeeters20260512.pdf"},
                           0}),
        [](const testing::TestParamInfo<OutputCase> &info) { return info.param.name; });

// The settings choose the printer and printnum counts the copies still to come, the current one
// included: 2 copies are called with 2 and then 1.
TEST_F(DriverRun, PrintCopiesCountDownAndChooseThePrinter)
{
    struct Case
    {
        const char *name;
        // With "00" the reports print: rptprint, or rptprintb when VAT per line is on. The cases
        // with another value print directly, through txtprint or, for a French customer, fraprint,
        // and there VAT per line does not bring rptprintb back.
        const char *printFirstLine; // eserver 1-2
        const char *vatPerLine;     // eserver 14
        bool french;
        Strings printed;
        std::vector<int> printnums;
    };
    // Without a PDF printer there is no archive copy, so the list holds the paper copies alone.
    output.installed = false;
    qint64 number = 20260600;
    for (const Case &c : {
                 Case{"reports", "00", "0", true, {"rptprint@default", "rptprint@default"}, {2, 1}},
                 Case{"vatPerLine",
                      "00",
                      "1",
                      false,
                      {"rptprintb@default", "rptprintb@default"},
                      {2, 1}},
                 Case{"direct", "20", "0", false, {"txtprint@default", "txtprint@default"}, {2, 1}},
                 Case{"directFrench",
                      "18",
                      "1",
                      true,
                      {"fraprint@default", "fraprint@default"},
                      {2, 1}},
         }) {
        SCOPED_TRACE(c.name);
        fc.setFlag(config::eserver::PrintFirstLine, QString::fromLatin1(c.printFirstLine));
        fc.setFlag(config::eserver::VatPerLine, QString::fromLatin1(c.vatPerLine));
        writeConfig();
        // The language is set on the customer and not on the header. The "reports" case has a
        // French customer too and still prints with rptprint.
        ASSERT_TRUE(customer().replace(u"frans", c.french).ok());
        addDocument(++number, QString());
        output.calls.clear();
        editorOverride.script.printnum = 2;
        factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
        EXPECT_EQ(printed(), c.printed);
        std::vector<int> nums;
        for (const PrintCall &call : output.calls)
            nums.push_back(call.printnum);
        EXPECT_EQ(nums, c.printnums);
    }
}

// With preprinted paper the letterhead is left out of the paper copy and of the archive copy. A
// mailed PDF has no such sheet under it, so there the letterhead must be printed.
TEST_F(DriverRun, PreprintedPaperLeavesTheLetterheadOutExceptInTheMail)
{
    fc.setSwitch(config::eadres::PreprintedPaper, true);
    writeConfig();
    ctx.probes.mail = std::make_unique<platform::FakeMailClientProbe>();
    addDocument(20260042, QString());
    editorOverride.script.printnum = 1;
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    ASSERT_EQ(output.calls.size(), 2u); // archive copy and paper
    EXPECT_FALSE(output.calls[0].printheader);
    EXPECT_FALSE(output.calls[1].printheader);

    // The same document is run again with only the mail flag added. The copy count is still 1, so
    // the single call shows that mailing replaces archive and paper.
    output.calls.clear();
    editorOverride.script.email = true;
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_TRUE(output.calls[0].printheader);
    EXPECT_TRUE(output.calls[0].email);
    EXPECT_TRUE(ctx.vars.printheader);
}

// Calls fcarchive by itself, with the header made by addDocument still current.
TEST_F(DriverRun, ArchiveCopyMakesTheYearFolder)
{
    addDocument(20250042, QString());
    ASSERT_TRUE(header().replace(u"factdatum", QDate(2025, 12, 31)).ok());
    // A value other than 1, to show that fcarchive sets the count itself and does not take over
    // the number of copies.
    ctx.vars.printnum = 4;
    documents::fcarchive(ctx);
    EXPECT_EQ(ctx.vars.printnum, 1);
    // The fake printer makes no folders, so the year folder, and with it the file below, can only
    // be there if the driver made the folder before printing.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("facturen/2025"))).isDir());
    EXPECT_TRUE(QFileInfo::exists(invoicePdf(20250042, 2025)));
    EXPECT_EQ(printed(), Strings{"rptprint@pdf:facturen/2025/factuur20250042.pdf"});
    EXPECT_EQ(output.current().kind, OutputDevice::Kind::Default);

    // A PDF printer that cannot be selected: no copy, the printer reset.
    output.calls.clear();
    output.pdfSelectable = false;
    // The successful copy above has already reset the printer, so the count is compared with its
    // value at this point.
    const int resets = output.resets;
    documents::fcarchive(ctx);
    EXPECT_TRUE(output.calls.empty());
    EXPECT_EQ(output.resets, resets + 1);
    EXPECT_EQ(ctx.vars.printnum, 1);
}

// Numbers may occur in both books, and a quote filed under its number would overwrite the
// invoice's PDF.
TEST_F(DriverRun, QuoteBookNeverWritesAnInvoiceArchiveName)
{
    // An invoice and a quote with the same number.
    addDocument(20260042, QString());
    editorOverride.script.printnum = 0;
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    ASSERT_TRUE(QFileInfo::exists(invoicePdf(20260042)));
    // Replaces the content with a text the fake printer does not write. If a later run wrote to
    // this path, the text would change to the printer's own.
    QFile f(invoicePdf(20260042));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("invoice");
    f.close();

    openQuoteBook();
    addDocument(20260042, documents::typecode::Offerte);
    output.calls.clear();
    // Both ways past the editor are tried, save only and paper, each followed by a direct call of
    // fcarchive, which has to refuse the quote book by itself.
    for (int copies : {0, 2}) {
        editorOverride.script.printnum = copies;
        factform(ctx, {Book::Quotes, DocumentMode::Edit, ctx.vars.zoekfc});
        documents::fcarchive(ctx);
    }
    // Stricter than the file check: no PDF may be printed at all here, under whatever name.
    for (const PrintCall &c : output.calls)
        EXPECT_NE(c.device.kind, OutputDevice::Kind::Pdf);
    QFile again(invoicePdf(20260042));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("invoice"));
}

// Car-Pass after the output: which documents are reported.
TEST_F(DriverRun, CarPassSentOnlyWhenEveryConditionHolds)
{
    struct Case
    {
        const char *name;
        // Changes one thing in a run that would otherwise be reported, so a case that is not sent
        // points to the one condition it breaks.
        std::function<void(DriverRun &, config::FcVar &, EditorScript &)> change;
        bool sent;
    };
    const std::vector<Case> cases = {
            {"printed", [](DriverRun &, config::FcVar &, EditorScript &) {}, true},
            {"mailed", [](DriverRun &, config::FcVar &, EditorScript &s) { s.email = true; }, true},
            {"saveOnly",
             [](DriverRun &, config::FcVar &, EditorScript &s) { s.printnum = 0; },
             false},
            {"cancelled",
             [](DriverRun &, config::FcVar &, EditorScript &s) { s.printnum = -1; },
             false},
            {"noSender",
             [](DriverRun &, config::FcVar &f, EditorScript &) {
                 // Blanks count as no sender number.
                 f.cpsenderid = QStringLiteral("  ");
             },
             false},
            {"jsonOff",
             [](DriverRun &, config::FcVar &f, EditorScript &) {
                 // The JSON switch is on in the default settings, or the "printed" case, which
                 // does not touch it, would not be sent.
                 f.setSwitch(config::eadres::CarPassJson, false);
             },
             false},
            {"shortVin",
             [](DriverRun &r, config::FcVar &, EditorScript &) {
                 // Nine characters instead of the seventeen of a full chassis number.
                 ASSERT_TRUE(r.header().replace(u"chassisnr", QStringLiteral("WVWZZZ1JZ")).ok());
             },
             false},
            {"noOdometer",
             [](DriverRun &r, config::FcVar &, EditorScript &) {
                 ASSERT_TRUE(r.header().replace(u"fckm", dec("0")).ok());
             },
             false},
            {"notTicked",
             [](DriverRun &r, config::FcVar &, EditorScript &) {
                 // The fourth character of betveld is the tick: "0  1" asks for the report, "0  0"
                 // does not. The first character is the same in both.
                 ASSERT_TRUE(r.header().replace(u"betveld", QStringLiteral("0  0")).ok());
             },
             false},
            {"alreadyReported",
             [](DriverRun &r, config::FcVar &, EditorScript &) {
                 ASSERT_TRUE(r.header().replace(u"fccarpass", true).ok());
             },
             false},
    };
    ctx.probes.mail = std::make_unique<platform::FakeMailClientProbe>();
    qint64 number = 20260700;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the default settings, so a switch turned off in one case does not
        // carry over to the next.
        config::FcVar f = config::defaultFcVar();
        f.cpsenderid = QStringLiteral("12345");
        EditorScript script;
        script.printnum = 1;
        script.lines = {{"OLIE", "1", "10", "0", "21"}};
        addDocument(++number, QString());
        ASSERT_TRUE(header().replace(u"chassisnr", QStringLiteral("WVWZZZ1JZXW000001")).ok());
        ASSERT_TRUE(header().replace(u"fckm", dec("1500")).ok());
        ASSERT_TRUE(header().replace(u"betveld", QStringLiteral("0  1")).ok());
        // Must come after the header is filled, or the values above would undo the change, and
        // before writeConfig, or a changed setting would not reach the driver.
        c.change(*this, f, script);
        fc = f;
        writeConfig();
        editorOverride.script = script;
        carPass.sent = 0;
        factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
        // Exactly one send is expected, so a document reported twice fails as well.
        EXPECT_EQ(carPass.sent, c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(carPass.sentFor, number);
            EXPECT_TRUE(document(number).logical(u"fccarpass"));
        }
    }
}

// The document meets the conditions on sender, chassis number, odometer, tick and printing. Being
// in the quote book is what holds the report back.
TEST_F(DriverRun, QuoteBookNeverSendsToCarPass)
{
    fc.cpsenderid = QStringLiteral("12345");
    writeConfig();
    openQuoteBook();
    addDocument(20260042, documents::typecode::Bestek);
    ASSERT_TRUE(header().replace(u"chassisnr", QStringLiteral("WVWZZZ1JZXW000001")).ok());
    ASSERT_TRUE(header().replace(u"fckm", dec("1500")).ok());
    ASSERT_TRUE(header().replace(u"betveld", QStringLiteral("0  1")).ok());
    editorOverride.script.printnum = 1;
    factform(ctx, {Book::Quotes, DocumentMode::Edit, ctx.vars.zoekfc});
    EXPECT_EQ(carPass.sent, 0);
    // The run variables have to name the quote tables and set `off`, the opposite of what an
    // invoice run leaves behind.
    EXPECT_TRUE(ctx.vars.off);
    EXPECT_EQ(ctx.vars.factdb, QStringLiteral("offerte"));
    EXPECT_EQ(ctx.vars.verkdb, QStringLiteral("offverk"));
}

} // namespace

namespace {

// Prepares what fcedit has to put right itself: the slots for lines and codes are closed, and a
// second customer makes it possible to stand on the wrong one.
class DriverFcedit : public DriverRun
{
public:
    void SetUp() override
    {
        // Must come first, since it makes the tables and the customer changed below. If it fails,
        // this method still goes on, but the test body is not run.
        DriverRun::SetUp();
        customer().goTop();
        // The first customer gets the plate exactly as addDocument writes it in the header. Stored
        // as " ab-123" it would differ from the invoice's "AB-123".
        ASSERT_TRUE(customer().replace(u"nummerpl", QStringLiteral("AB-123")).ok());
        // Another customer before the invoice's one, so the seek has to move.
        Customer other;
        other.nummerpl = QStringLiteral("ZZ-999");
        other.klantnaam = QStringLiteral("Andere Klant");
        addCustomer(other);
        ctx.workAreas().close(app::slot::codes);
        ctx.workAreas().close(app::slot::lines);
    }

    // Names the entries that answered with a "not available" message: "fcnw: not available" gives
    // "fcnw". Other messages are passed over.
    QStringList notYet() const
    {
        QStringList out;
        for (const QString &m : ui.messages())
            if (m.endsWith(QStringLiteral(": not available")))
                out.append(m.section(u':', 0, 0));
        return out;
    }
};

// The beginning of the type decides, in upper or lower case: "wagen" leads to fcnw and "okkaz" to
// fcokk, whatever follows. Other types open the editor, also "wage", which is one letter short,
// and an empty type.
TEST_F(DriverFcedit, RoutesByTheTypeOfTheInvoice)
{
    struct Case
    {
        const char *type;
        const char *slot3;  // table opened in slot 3
        const char *routed; // the trade entry reached, or the editor
    };
    qint64 number = 20260800;
    for (const Case &c : {Case{"wagenbtw", "gvdwagen", "fcnw"},
                          Case{"Wagen  6", "gvdwagen", "fcnw"},
                          Case{"okkaz  0", "", "fcokk"},
                          Case{"OKKAZbtw", "", "fcokk"},
                          Case{"", "codes", "editor"},
                          Case{"Credit", "codes", "editor"},
                          Case{"wage", "codes", "editor"}}) {
        SCOPED_TRACE(c.type);
        // The case before may have left a table in this slot. The "okkaz" cases expect it to stay
        // closed, so each case starts with it closed.
        ctx.workAreas().close(app::slot::codes);
        addDocument(++number, QString::fromLatin1(c.type));
        // Without an order the bottom is the record added last, so the run starts on the other
        // customer and a seek that does not happen shows up in the name below.
        ASSERT_TRUE(customer().setOrder(QString()).ok());
        customer().goBottom(); // on the other customer
        // The fakes count through all cases, so each case compares with the counts from before its
        // own call.
        const int before = editorOverride.opened;
        const int messagesBefore = int(notYet().size());
        documents::fcedit(ctx, number);

        EXPECT_EQ(ctx.vars.zoekfc, number);
        // The status line is filled while the editor is open, as statusSeen shows further on, and
        // must be empty again afterwards.
        EXPECT_TRUE(ctx.vars.status.isEmpty());
        EXPECT_EQ(ctx.workAreas()[app::slot::lines].alias(), QStringLiteral("verkoop"));
        EXPECT_EQ(ctx.workAreas()[app::slot::codes].isOpen()
                          ? ctx.workAreas()[app::slot::codes].alias()
                          : QString(),
                  QString::fromLatin1(c.slot3));
        // The invoice's customer is current, in plate order.
        EXPECT_EQ(customer().order(), QStringLiteral("nummerpl"));
        // Still with its leading blanks: fcedit finds the customer but does not rewrite the
        // record.
        EXPECT_EQ(customer().text(u"klantnaam"), QStringLiteral("  Jan Peeters"));
        const QString routed = QString::fromLatin1(c.routed);
        if (routed == u"editor") {
            EXPECT_EQ(editorOverride.opened, before + 1);
            EXPECT_EQ(editorOverride.openedNumber, number);
            EXPECT_EQ(editorOverride.codesOrderSeen, QStringLiteral("artikel"));
            EXPECT_EQ(editorOverride.statusSeen,
                      QStringLiteral("codeveld/WERK/XXX/") + QChar(24) + QStringLiteral("/CTRL-W"));
            EXPECT_FALSE(editorOverride.typeaddSeen);
        } else {
            EXPECT_EQ(editorOverride.opened, before);
            // Stops the case here if no message was added, because last() needs a list that is not
            // empty.
            ASSERT_EQ(notYet().size(), messagesBefore + 1);
            EXPECT_EQ(notYet().last(), routed);
        }
    }
}

// With no header in the invoice table fcedit returns before it opens the codes table, and without
// calling the editor or a trade entry.
TEST_F(DriverFcedit, EmptyInvoiceTableOpensNothing)
{
    documents::fcedit(ctx, 20260001);
    EXPECT_EQ(editorOverride.opened, 0);
    EXPECT_TRUE(notYet().isEmpty());
    EXPECT_FALSE(ctx.workAreas()[app::slot::codes].isOpen());
    EXPECT_TRUE(ctx.vars.status.isEmpty());
}

} // namespace
