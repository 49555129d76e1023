// The document editor's saves: lines, stock, payment code, remark print lines, the Car-Pass
// flag and the odometer prompt, stored whole or not at all.

#include "customers_fixture.h"
#include "editor_window_fixture.h"

#include "customers/kilometer.h"
#include "documents/typecode.h"
#include "editor/fconscr.h"

using editor::Button;
using editor::cell::code;
using editor::cell::description;
using editor::cell::price;
using editor::cell::quantity;
using editor::cell::vat;
using editortest::Document;
using editortest::EditorFixture;
namespace eadres = config::eadres;
namespace eserver = config::eserver;

namespace {

// Types a row as the boxes would leave it.
void typeRow(editor::LineGrid &grid,
             int r,
             const char *codeText,
             const char *qty,
             const char *unitPrice,
             const char *rate = "21")
{
    // Writes straight into the grid, with no boxes involved. The description carries the row
    // number, so a row with an empty code still holds a text, and a stored line can be traced back
    // to the row it was typed in.
    grid.setCellText(r, code, QString::fromLatin1(codeText));
    grid.setCellText(r, description, QStringLiteral("rij ") + QString::number(r));
    grid.setCellText(r, quantity, QString::fromLatin1(qty));
    grid.setCellText(r, price, QString::fromLatin1(unitPrice));
    grid.setCellText(r, vat, QString::fromLatin1(rate));
}

// A row counts as a line when it has a code or a description. Rows 2 and 5 are stored and the gaps
// between them vanish; row 7 has only a quantity and is dropped.
TEST_F(EditorFixture, StoresTheRowsThatHoldALineClosedUp)
{
    addDocument({});
    {
        const auto editor = open();
        typeRow(editor->grid(), 2, "A", "1", "10");
        typeRow(editor->grid(), 5, "", "3", "4");
        editor->grid().setCellText(7, quantity, QStringLiteral("9")); // neither code nor text
        editor->press(Button::Save);
        ASSERT_TRUE(editor->isClosed());
    }
    const QList<documents::DocumentLine> saved = storedLines();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(s(saved[0].artikel.trimmed()), "A");
    EXPECT_EQ(s(saved[0].beschrijf), "rij 2");
    EXPECT_EQ(s(saved[1].beschrijf), "rij 5");
    EXPECT_EQ(saved[1].aantal, dec("3"));
    EXPECT_EQ(saved[1].arteuros, dec("4"));
    // Stored with the header's date; they reopen in rows 1 and 2.
    const store::Table &t = *lines().table();
    EXPECT_EQ(t.value(saved[0].recno, t.fieldIndex(u"factdatum")).toDate(), QDate(2026, 3, 14));
    const auto again = open();
    EXPECT_EQ(s(again->grid().row(1).description), "rij 2");
    EXPECT_EQ(s(again->grid().row(2).description), "rij 5");
    EXPECT_FALSE(again->grid().row(3).holdsLine());
    // The editor opens on the first row without a line, here the one after the two stored.
    EXPECT_EQ(again->firstFocus().row, 3);
}

// The rate of each line decides the division: 121.00 / 1.21 = 100.00 and 10.60 / 1.06 = 10.00.
TEST_F(EditorFixture, PricesEnteredWithVatAreStoredWithout)
{
    flag(eadres::PricesIncludeVat, "1");
    addDocument({});
    // The second pass reopens the document stored by the first and types over the same two rows,
    // so a count of 2 also shows that saving replaces lines instead of adding to them.
    for (const bool mail : {false, true}) {
        const auto editor = open();
        typeRow(editor->grid(), 1, "A", "1", "121.00");
        typeRow(editor->grid(), 2, "B", "2", "10.60", "6");
        if (mail)
            editor->saveandmail();
        else
            editor->saveandprint();
        const QList<documents::DocumentLine> saved = storedLines();
        ASSERT_EQ(saved.size(), 2);
        EXPECT_EQ(saved[0].arteuros, dec("100.00"));
        EXPECT_EQ(saved[1].arteuros, dec("10.00"));
        EXPECT_EQ(saved[1].artbtw, dec("6"));
    }
}

// Stock moves by the difference between the stored and the new quantity. A goes from 2 to 5, so 10
// - 3 = 7; B is new, so 0 - 3 = -3, and stock may go below zero; D loses its line of 4, so 8 + 4 =
// 12.
TEST_F(EditorFixture, StockFollowsTheSavedLines)
{
    configure([](config::FcVar &fc) { fc.stockbeh = true; });
    addArticle("A", "10", true);
    addArticle("B", "0", true);
    addArticle("C", "5", false);
    addArticle("D", "8", true);
    addDocument({});
    // addLine writes the line alone and books nothing, so the article stocks above are the level
    // with these lines already taken off.
    addLine("A", "2", "10");
    addLine("C", "1", "10");
    addLine("D", "4", "10");
    {
        const auto editor = open();
        editor::LineGrid &grid = editor->grid();
        grid.setCellText(1, quantity, QStringLiteral("5")); // A raised from 2 to 5
        typeRow(grid, 4, "B", "3", "10");                   // a new line
        typeRow(grid, 5, "C", "7", "10");                   // not stock-managed
        // Comes after the typing because a delete moves the rows below up by one; done earlier,
        // rows 4 and 5 would have become 3 and 4.
        grid.clickDelete(3);                                // D given back
        editor->press(Button::Save);
        ASSERT_TRUE(editor->isClosed());
    }
    EXPECT_EQ(stockOf("A"), dec("7"));
    EXPECT_EQ(stockOf("B"), dec("-3"));
    EXPECT_EQ(stockOf("C"), dec("5"));
    EXPECT_EQ(stockOf("D"), dec("12"));
    // Saved again unchanged, nothing is booked.
    open()->press(Button::Save);
    EXPECT_EQ(stockOf("A"), dec("7"));
    EXPECT_EQ(stockOf("B"), dec("-3"));
    EXPECT_EQ(stockOf("D"), dec("12"));
}

// The sign is reversed, but the booking is still the difference from the last save: 10 + 2 = 12,
// then no change, then 12 + 3 = 15 with B at 4 + 1 = 5, and at last 15 - 5 = 10 when the line of A
// is deleted.
TEST_F(EditorFixture, ACreditNoteBooksItsLinesBackIntoStock)
{
    configure([](config::FcVar &fc) { fc.stockbeh = true; });
    addArticle("A", "10", true);
    addArticle("B", "4", true);
    Document d;
    d.type = documents::typecode::Credit;
    addDocument(d);
    // Each save, from the stored lines to the typed ones, and the stock it leaves.
    const struct
    {
        const char *step;
        std::function<void(editor::LineGrid &)> edit;
        const char *stockA, *stockB;
    } steps[] = {
            {"two returned", [](editor::LineGrid &g) { typeRow(g, 1, "A", "2", "10"); }, "12", "4"},
            {"saved unchanged", [](editor::LineGrid &) {}, "12", "4"},
            {"raised to 5 with B added",
             [](editor::LineGrid &g) {
                 g.setCellText(1, quantity, QStringLiteral("5"));
                 typeRow(g, 2, "B", "1", "10");
             },
             "15",
             "5"},
            {"A deleted", [](editor::LineGrid &g) { g.clickDelete(1); }, "10", "5"},
    };
    // Opens a new editor for every step, so each save is measured against the lines the previous
    // step stored.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        const auto editor = open();
        step.edit(editor->grid());
        editor->press(Button::Save);
        ASSERT_TRUE(editor->isClosed());
        EXPECT_EQ(stockOf("A"), dec(step.stockA));
        EXPECT_EQ(stockOf("B"), dec(step.stockB));
    }
}

// Each pass leaves one condition unmet: first the invoice book with stock management off, then the
// quote book with it on. The line itself must be stored in both.
TEST_F(EditorFixture, NoStockBookedInTheQuoteBookOrWithoutStockManagement)
{
    addArticle("A", "10", true);
    for (const bool quotes : {false, true}) {
        configure([&](config::FcVar &fc) { fc.stockbeh = quotes; });
        // Must come before addDocument, which writes to whichever book's header table is open.
        book(quotes ? documents::Book::Quotes : documents::Book::Invoices);
        Document d;
        d.type = quotes ? QStringLiteral("Offerte") : QString();
        addDocument(d);
        const auto editor = open();
        typeRow(editor->grid(), 1, "A", "4", "10");
        editor->press(Button::Save);
        ASSERT_TRUE(editor->isClosed());
        EXPECT_EQ(storedLines().size(), 1);
        EXPECT_EQ(stockOf("A"), dec("10"));
    }
}

// The save fails on the third line, when changes to the line and stock of A, the payment code, the
// flag and the print lines are all waiting. None of them may remain in the tables.
TEST_F(EditorFixture, AFailureHalfWayLeavesTheDocumentAsItWas)
{
    configure([](config::FcVar &fc) {
        fc.stockbeh = true;
        fc.betwijze = true;
    });
    addArticle("A", "10", true);
    // Taking 5 gives -1000004.00, which is too wide for the field and makes the save fail.
    addArticle("Z", "-999999.00", true); // one more taken does not fit the stock field
    Document d;
    d.betaling = QStringLiteral("C");
    d.betaald = true;
    d.betveld = QStringLiteral("0  1");
    addDocument(d);
    addLine("A", "1", "10");
    addLine("OUD", "1", "10");
    // Record numbers and the table's record count are kept as well as the values, so that lines
    // rewritten into new records or left behind as extra ones would also be noticed.
    const QList<documents::DocumentLine> before = storedLines();
    const quint32 lineRecords = lines().table()->recordCount();

    const auto editor = open();
    editor::LineGrid &grid = editor->grid();
    grid.setCellText(1, quantity, QStringLiteral("4"));
    typeRow(grid, 3, "Z", "5", "10");
    // Option 3 stands for B and would also clear the paid mark of this cash document, so both
    // header fields have something to lose.
    editor->choosePayment(3);
    editor->clickCarPassCheck(false);
    editor->leaveRemark(QStringLiteral("nieuwe opmerking"));
    editor->press(Button::SavePrint);

    EXPECT_FALSE(editor->isClosed());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().constFirst().startsWith(u"Het document werd niet opgeslagen"));
    // The store's own English reason must not reach the user.
    EXPECT_FALSE(ui.messages().constFirst().contains(u"does not fit"))
            << "in the screen's language";
    const QList<documents::DocumentLine> after = storedLines();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].recno, before[i].recno);
        EXPECT_EQ(after[i].aantal, before[i].aantal);
    }
    EXPECT_EQ(lines().table()->recordCount(), lineRecords);
    EXPECT_EQ(stockOf("A"), dec("10"));
    EXPECT_EQ(stockOf("Z"), dec("-999999.00"));
    EXPECT_EQ(s(stored(u"betaling").toText()), "C");
    EXPECT_TRUE(stored(u"betaald").toBool());
    // The fourth character of betveld is the Car-Pass flag; it is still 1 although the box was
    // unticked.
    EXPECT_EQ(s(stored(u"betveld").toText().left(4)), "0  1");
    EXPECT_TRUE(stored(u"fcopm1").toText().trimmed().isEmpty());
    // The box edit itself was stored when the box was left.
    EXPECT_EQ(s(stored(u"factopm").toText()), "nieuwe opmerking");

    // Once the cause is gone the same editor saves the lot.
    grid.setCellText(3, quantity, QStringLiteral("0"));
    editor->press(Button::SavePrint);
    EXPECT_TRUE(editor->isClosed());
    // Row 3 now has a quantity of 0 but keeps its code, so it is stored as a line and takes
    // nothing from Z.
    EXPECT_EQ(storedLines().size(), 3);
    // A goes from 1 to 4, so 10 - 3 = 7. A booking left over from the failed attempt would have
    // given 4.
    EXPECT_EQ(stockOf("A"), dec("7"));
    EXPECT_EQ(s(stored(u"betaling").toText()), "B");
    EXPECT_FALSE(stored(u"betaald").toBool());
    EXPECT_EQ(s(stored(u"betveld").toText().left(4)), "0  0");
    EXPECT_EQ(s(stored(u"fcopm1").toText().trimmed()), "nieuwe opmerking");
}

// Raises the first row by one, which does not fit the article's stock field, and saves.
class RaisingHost : public editor::EditorHost
{
public:
    // Returns with the editor still open, because the save fails; that is the state the driver has
    // to report.
    void run(editor::DocumentEditor &editor) override
    {
        editor.grid().setCellText(1, quantity, QStringLiteral("1"));
        editor.press(Button::Save);
    }
};

// Runs the driver itself instead of the fixture's open(). The raise from 0 to 1 would take the
// stock to -1000000.00, which does not fit, so printnum must come back as -1 with the line and the
// stock unchanged.
TEST_F(EditorFixture, AnEditorLeftAfterAFailedSaveTellsTheDriverNothingWasSaved)
{
    configure([](config::FcVar &fc) { fc.stockbeh = true; });
    addArticle("Z", "-999999.00", true);
    addDocument({});
    addLine("Z", "0", "10");
    // The host is a local object and has to outlive the fconscr call that uses it.
    RaisingHost host;
    ctx.services.editorHost = servicestest::borrowed<editor::EditorHost>(host);
    editor::fconscr(ctx, editortest::number);
    EXPECT_EQ(ctx.vars.printnum, -1);
    EXPECT_EQ(stockOf("Z"), dec("-999999.00"));
    ASSERT_EQ(storedLines().size(), 1);
    EXPECT_EQ(storedLines().constFirst().aantal, dec("0"));
}

// One payment choice and what it stores. The cases give the options as 1 for blank, 2 for C, 3 for
// B, 4 for T and 5 for W.
struct PaymentSave
{
    const char *before;
    bool paid;
    int option;
    const char *after;
    bool paidAfter;
};

// The paid mark is cleared on a change from C or T to B. From W to B it stays, and so it does from
// C to T, W or blank.
TEST_F(EditorFixture, PaymentCodeFromTheOptions)
{
    configure([](config::FcVar &fc) { fc.betwijze = true; });
    const PaymentSave cases[] = {
            {"C", true, 3, "B", false},
            {"T", true, 3, "B", false},
            {"W", true, 3, "B", true}, // only cash and card lose the paid mark
            {"B", false, 2, "C", false},
            {"C", true, 4, "T", true},
            {"C", true, 5, "W", true},
            {"C", true, 1, "", true},
    };
    for (const PaymentSave &c : cases) {
        Document d;
        d.betaling = QString::fromLatin1(c.before);
        d.betaald = c.paid;
        addDocument(d);
        const auto editor = open();
        editor->choosePayment(c.option);
        editor->press(Button::Save);
        EXPECT_EQ(s(stored(u"betaling").toText().trimmed()), c.after) << c.before << c.option;
        EXPECT_EQ(stored(u"betaald").toBool(), c.paidAfter) << c.before << c.option;
        // All cases use the same document number, so the header is deleted before the next one is
        // added.
        ASSERT_TRUE(header().deleteRecord().ok());
    }
}

// An invoice without a payment code (made from an estimate, or stored blank) saved without a
// choice stores the configured default, never a blank.
TEST_F(EditorFixture, AnInvoiceWithoutACodeIsSavedWithTheDefault)
{
    configure([](config::FcVar &fc) { fc.betwijze = true; });
    addDocument({});
    const std::pair<const char *, const char *> cases[] = {{" ", "C"}, {"3", "B"}, {"4", "T"}};
    // Inside the loop, code is the expected payment code and hides the grid cell constant of that
    // name.
    for (const auto &[eadres2, code] : cases) {
        SCOPED_TRACE(eadres2);
        // Blanks the field again, since the previous round stored a default in it that would
        // otherwise count as the document's own code.
        ASSERT_TRUE(header().replace(u"betaling", QString()).ok());
        flag(eadres::DefaultPayment, eadres2);
        const auto editor = open();
        editor->press(Button::Save);
        ASSERT_TRUE(editor->isClosed());
        EXPECT_EQ(s(stored(u"betaling").toText().trimmed()), code);
    }
}

// The document starts with C and option 3 is chosen on top, so a blank result can only come from
// the save itself.
TEST_F(EditorFixture, ACreditNoteStoresABlankPaymentCode)
{
    configure([](config::FcVar &fc) { fc.betwijze = true; });
    Document d;
    d.type = QStringLiteral("Credit");
    d.betaling = QStringLiteral("C");
    addDocument(d);
    const auto editor = open();
    editor->choosePayment(3); // the group is hidden: nothing to choose
    editor->saveandmail();
    EXPECT_TRUE(stored(u"betaling").toText().trimmed().isEmpty());
}

// A print line holds 105 characters. The first paragraph has 150: fcopm1 takes 100 a's and 5 b's,
// fcopm2 the other 45 b's, and the line break makes the c's start in fcopm3.
TEST_F(EditorFixture, RemarkPrintLinesAndTheCarPassFlag)
{
    Document d;
    d.betveld = QStringLiteral("1 x ");
    addDocument(d);
    const auto editor = open();
    EXPECT_TRUE(editor->carPassTicked()); // blank position 4
    const QString first = QString(100, u'a') + QString(50, u'b');
    editor->leaveRemark(first + u'\n' + QString(20, u'c'));
    editor->clickCarPassCheck(false);
    editor->press(Button::Save);
    EXPECT_EQ(stored(u"fcopm1").toText(), first.left(105));
    EXPECT_EQ(stored(u"fcopm2").toText().trimmed(), first.mid(105));
    EXPECT_EQ(stored(u"fcopm3").toText().trimmed(), QString(20, u'c'));
    // Only the fourth character changes; the first three belong to other data and are kept.
    EXPECT_EQ(s(stored(u"betveld").toText()), "1 x0");
    EXPECT_FALSE(open()->carPassTicked());
}

// A blank fourth position reads as ticked, so saving an untouched quote writes an explicit 1.
TEST_F(EditorFixture, TheFlagIsStoredAlsoWhereTheCheckBoxIsHidden)
{
    book(documents::Book::Quotes);
    Document d;
    d.type = QStringLiteral("Offerte");
    addDocument(d);
    open()->press(Button::Save);
    EXPECT_EQ(s(stored(u"betveld").toText().mid(3, 1)), "1");
}

// Whether an empty document brings a message depends on the button, and its text and duration on
// the language. In each printing or mailing case printnum must drop to 0.
TEST_F(EditorFixture, AnEmptyDocumentIsNotPrinted)
{
    addDocument({});
    {
        const auto editor = open();
        editor->press(Button::SavePrint);
        ASSERT_TRUE(editor->isClosed());
    }
    const auto shown = ui.log(app::ScriptedUi::Shown::Kind::Message);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(s(shown[0].text), "Factuur is leeg, wordt niet afgeprint");
    EXPECT_EQ(shown[0].timeoutMs, 4000);
    // open() sets printnum to 1, so the 0 was written by the save.
    EXPECT_EQ(ctx.vars.printnum, 0);

    open()->press(Button::Save);
    EXPECT_EQ(ui.messages().size(), 1); // "Opslaan" says nothing

    configure([](config::FcVar &fc) { fc.frans = true; });
    flag(eserver::MailDocuments, "1");
    open()->press(Button::SaveMail);
    EXPECT_EQ(s(ui.messages().constLast()), "Facture est vide");
    EXPECT_EQ(ctx.vars.printnum, 0);
    // The mail mark is set even though there is nothing to send; open() had put it to false.
    EXPECT_TRUE(ctx.vars.email);
    open()->press(Button::SavePrint);
    EXPECT_EQ(s(ui.messages().constLast()), "Facture est vide, pas imprimer");
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).constLast().timeoutMs, 5000);
}

// One document and the buttons that must bring up the odometer form; askedByPrint applies to Save
// as well as SavePrint.
struct OdometerCase
{
    const char *type;
    const char *vin;
    bool askedByPrint;
    bool askedByMail;
};

// Mailing asks in all three cases. Printing and plain saving ask only for the invoice with the
// full 17-character chassis number, not for the credit note or the one with 10 characters.
TEST_F(EditorFixture, OdometerAskedWhenMandatory)
{
    flag(eserver::OdometerMandatory, "1");
    flag(eserver::MailDocuments, "1");
    const OdometerCase cases[] = {
            {"", "WVWZZZ1JZXW000001", true, true},
            {"Credit", "WVWZZZ1JZXW000001", false, true},
            {"", "WVWZZZ1JZX", false, true},
    };
    for (const OdometerCase &c : cases) {
        for (const Button button : {Button::SavePrint, Button::Save, Button::SaveMail}) {
            Document d;
            d.type = QString::fromLatin1(c.type);
            d.chassis = QString::fromLatin1(c.vin);
            // Replaces the fixture's default of 1000, so the document has no reading yet.
            d.km = 0;
            addDocument(d);
            customerstest::ScriptedHost host;
            ui.setFormScript(&host);
            const bool asked = button == Button::SaveMail ? c.askedByMail : c.askedByPrint;
            if (asked) {
                // The cast is unchecked, so this script relies on the odometer form being the one
                // shown.
                host.form([](app::FormModel &form) {
                    auto &km = static_cast<customers::KilometerForm &>(form);
                    ASSERT_TRUE(km.type(QStringLiteral("54321")));
                    km.press(QStringLiteral("ok"));
                });
            }
            const auto editor = open();
            editor->press(button);
            EXPECT_TRUE(editor->isClosed());
            // Also proves the negative cases: no form may open where none was scripted.
            EXPECT_EQ(host.shown.size(), asked ? 1 : 0) << c.type << c.vin << int(button);
            EXPECT_EQ(stored(u"fckm").toInt(), asked ? 54321 : 0);
            // The host lives for one pass only, so the pointer to it is withdrawn before it goes
            // out of scope.
            ui.setFormScript(nullptr);
            ASSERT_TRUE(header().deleteRecord().ok());
        }
    }
}

// The first save has the right book but no obligation, the second the obligation but the quote
// book. One host watches both, so its empty list covers the two saves together.
TEST_F(EditorFixture, NoOdometerPromptInTheQuoteBookOrWhenNotMandatory)
{
    Document d;
    d.km = 0;
    addDocument(d);
    customerstest::ScriptedHost host;
    ui.setFormScript(&host);
    open()->press(Button::Save);
    flag(eserver::OdometerMandatory, "1");
    book(documents::Book::Quotes);
    // The quote book has its own header table, so the document is added there too.
    addDocument(d);
    open()->press(Button::Save);
    EXPECT_TRUE(host.shown.isEmpty());
}

} // namespace
