// The quote book's list, its numbering and the start of a new document.

#include "lists_fcimp_fixture.h"

#include "customers/eid.h"
#include "customers/placeholder.h"
#include "docflow/driverrules.h"
#include "quotes/offadd.h"
#include "quotes/quotebook.h"

namespace {

using importtest::Row;

// Plays the start dialog: records the number it was opened with, picks the document kind
// and leaves by the given button. The customer screens that may follow are left by Escape.
class DialogScript : public app::FormScript
{
public:
    // Recognises the start dialog by its dynamic type, so one script serves both the dialog and
    // the customer forms that may follow it. The number is recorded before a button is pressed,
    // which gives seen one entry per opening, even when the dialog is cancelled.
    void run(app::FormModel &form) override
    {
        if (auto *dialog = dynamic_cast<lists::OffaddForm *>(&form)) {
            seen << ctx->vars.zoekfc;
            // The index follows the order of the dialog's kinds, as in {"Offerte", "Bestek"}: 0 is
            // the quote, 1 the other document. It is chosen before the press so that the button
            // acts on that kind.
            dialog->choose(QStringLiteral("zdoc"), quote ? 0 : 1);
            dialog->press(button);
            return;
        }
        // A form that is not the dialog leaves its title behind, so a test can tell whether the
        // flow went past the dialog.
        others << form.title();
        form.escape();
    }
    // Customer lists are noted in others like the forms, then left without picking a row.
    void run(app::ListModel &list) override
    {
        others << list.title();
        list.escape();
    }

    // Borrowed from the bench and null until setUpBook fills it in; run reads it as soon as the
    // dialog opens.
    app::RunContext *ctx = nullptr;
    // Cancel by default, so a numbering test can read the proposed number without starting a
    // document. Tests that go further set the OK button themselves.
    QString button = documents::startCancelButton;
    bool quote = true;
    // Comparing this with a one-element list checks the number and also that the dialog opened
    // exactly once.
    QList<qint64> seen;
    // Titles of the screens shown besides the dialog, forms and lists together, in the order they
    // opened.
    QStringList others;
};

// A bench with the quote book's two tables, offerte for the headers and offverk for the lines, and
// with the dialog script answering the forms. Call setUpBook first, then add documents, then
// openBook, then prepare or a list.
struct QuoteBook : importtest::Bench
{
    // Returns void because ASSERT_TRUE needs it; a failed assertion leaves this function only, and
    // the calling test goes on.
    void setUpBook()
    {
        setUp();
        store::WorkAreas &areas = ctx->workAreas();
        // Each table needs both a definition in the work areas and a .dbf file carrying its name,
        // because append and openBook refer to it by name alone.
        for (const store::TableDef &def : {documents::offerteTable(), documents::offverkTable()}) {
            areas.define(def);
            store::Error error;
            ASSERT_TRUE(store::Table::create(
                    dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                    << s(error.reason);
        }
        // Set before the script is handed to the interface, since run dereferences it without a
        // check.
        script.ctx = ctx.get();
        ui.setFormScript(&script);
    }

    // With deleted set, the record is appended as usual and then marked as deleted, so its number
    // is still in the table.
    void addDocument(qint64 number, const QString &type, const QString &name, bool deleted = false)
    {
        append(app::slot::header,
               "offerte",
               {{"factnr", int(number)}, {"type", type}, {"klantnaam", name}});
        if (deleted) {
            // Works on the area's current record, so it has to follow the append directly, while
            // the new header is still the current one.
            ASSERT_TRUE(ctx->workAreas()[app::slot::header].deleteRecord().ok());
        }
    }

    // The quote book open as the quote button leaves it.
    void openBook()
    {
        store::WorkAreas &areas = ctx->workAreas();
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("offerte")).ok());
        areas.select(app::slot::header);
    }

    // False means that no document follows: the dialog was cancelled, or a customer screen was
    // left by Escape. Each call gets a fresh fake card reader, so nothing carries over between
    // runs.
    bool prepare()
    {
        customers::FakeIdCardReader reader;
        return lists::offaddPrepare(*ctx, reader);
    }

    DialogScript script;
};

// The proposed number is one above the highest in the table, counting records that the user can't
// see. An empty book starts at 20260001, and existing numbers simply go on: 20250041 gives
// 20250042, not a number that starts with 2026.
TEST(QuoteBookNumbering, HighestOfAllRecordsPlusOne)
{
    struct Case
    {
        const char *name;
        // Documents in the order they are appended.
        QList<std::pair<qint64, bool>> documents; // number, deleted
        // Empty means that no list is built and the table stays unfiltered.
        QString filter;                           // the list's search, if any
        qint64 expected;
    };
    // The last two cases tell the highest of all records from the highest visible one. With
    // 20260004 deleted, counting live records would hand out 20260004 again; with 20260009
    // filtered away, counting visible ones would give 20260004 instead of 20260010.
    const QList<Case> cases{
            {"empty book", {}, {}, 20260001},
            {"last year's digits go on", {{20250040, false}, {20250041, false}}, {}, 20250042},
            {"a deleted last document keeps its number",
             {{20260003, false}, {20260004, true}},
             {},
             20260005},
            {"the list's filter hides the highest",
             {{20260003, false}, {20260009, false}},
             "Jan",
             20260010},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench per case, so that neither documents nor recorded numbers of an earlier case
        // count.
        QuoteBook b;
        b.setUpBook();
        // Only 20260003 is given the name Jan, so a search for "Jan" hides 20260009, the highest
        // number of the filter case.
        for (const auto &[number, deleted] : c.documents)
            b.addDocument(number, "Offerte", number == 20260003 ? "Jan" : "Piet", deleted);
        b.openBook();
        if (!c.filter.isEmpty()) {
            lists::QuoteList list(*b.ctx, lists::QuoteListMode::Vehicle, {});
            list.setSearchText(c.filter);
            list.search();
            // Without this check the case could pass on an unfiltered table and prove nothing.
            ASSERT_TRUE(list.isFiltered());
        }
        // False because the script cancels by default; the number has been recorded by then.
        EXPECT_FALSE(b.prepare());
        EXPECT_EQ(b.script.seen, QList<qint64>{c.expected});
    }
}

// A quote may start without a customer name. It then gets the customer record with the anonymous
// plate, and a later quote has to find that record again instead of adding another.
TEST(QuoteBookNew, AnonymousQuoteReusesOneCustomer)
{
    QuoteBook b;
    b.setUpBook();
    b.append(app::slot::klanten, "klanten", {{"nummerpl", "1-ABC-123"}, {"klantnaam", "Jan"}});
    b.openBook();
    b.script.button = documents::startOkButton;
    // The second run is the real check: by then the anonymous customer exists and has to be
    // reused.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(b.prepare());
        EXPECT_EQ(b.ctx->vars.zdoc, "O");
        // The customer area must be left on the anonymous record, with an empty name, and not on
        // Jan, who was there before.
        store::WorkArea &k = b.ctx->workAreas()[app::slot::klanten];
        EXPECT_EQ(k.text(u"nummerpl").trimmed(), customers::anonymousPlate);
        EXPECT_TRUE(k.text(u"klantnaam").trimmed().isEmpty());
    }
    b.ctx->workAreas().closeAll();
    // Jan plus one anonymous customer. A new record for each run would make three.
    EXPECT_EQ(b.live("klanten", {"nummerpl"}).size(), 2);
    // Neither run may open a customer screen.
    EXPECT_TRUE(b.script.others.isEmpty()) << s(b.script.others.join(","));
}

// Unlike a quote, an estimate needs a customer: pressing OK without a name opens a customer
// screen. The script leaves it by Escape, so prepare gives up and no customer record may stay
// behind.
TEST(QuoteBookNew, EstimateWithoutNameGoesThroughTheLookup)
{
    QuoteBook b;
    b.setUpBook();
    b.openBook();
    b.script.button = documents::startOkButton;
    b.script.quote = false;
    EXPECT_FALSE(b.prepare()); // the lookup was left by Escape
    EXPECT_FALSE(b.script.others.isEmpty());
    b.ctx->workAreas().closeAll();
    EXPECT_TRUE(b.live("klanten", {"nummerpl"}).isEmpty());
}

// Checks the dialog's texts and options for each configuration, then follows the choices through
// the two steps that give the stored type. The form is driven directly here, so the script plays
// no part.
TEST(QuoteBookNew, DialogAndTypeByConfiguration)
{
    struct Case
    {
        const char *name;
        bool french;
        bool deliveryNotes;
        QString fcnaam;
        // Index into letterheads; 0 where the configuration offers none.
        int letterhead; // option chosen
        bool quote;
        QString heading;
        QStringList kinds;
        QStringList letterheads;
        QString type;
    };
    // The quote or estimate prefix joins the chosen letterhead: option 1 on a quote gives
    // "offeZEPA", option 2 on an estimate "bestNERU". "Levering" keeps its name whatever the
    // letterhead. A word after # replaces the type altogether, in capitals and cut to eight
    // letters: "carrosserie" becomes "CARROSSE", even with delivery notes on. In French the
    // delivery note is offered as "Devis" but still stored as "Levering".
    const QList<Case> cases{
            {"plain estimate",
             false,
             false,
             "Garage Peeters",
             0,
             false,
             "Nieuw Bestek of Offerte",
             {"Offerte", "Bestek"},
             {},
             "Bestek"},
            {"delivery notes",
             false,
             true,
             "Garage Peeters",
             0,
             false,
             "Nieuwe Leveringsbon of Offerte",
             {"Offerte", "Leveringsbon"},
             {},
             "Levering"},
            {"zepa quote, second letterhead",
             false,
             false,
             "Garage zepa",
             1,
             true,
             "Nieuw Bestek of Offerte",
             {"Offerte", "Bestek"},
             {"Garage", "ZEPA", "NERU"},
             "offeZEPA"},
            {"zepa estimate, third letterhead",
             false,
             false,
             "Garage zepa",
             2,
             false,
             "Nieuw Bestek of Offerte",
             {"Offerte", "Bestek"},
             {"Garage", "ZEPA", "NERU"},
             "bestNERU"},
            {"zepa delivery note stays a delivery note",
             false,
             true,
             "Garage zepa",
             1,
             false,
             "Nieuwe Leveringsbon of Offerte",
             {"Offerte", "Leveringsbon"},
             {"Garage", "ZEPA", "NERU"},
             "Levering"},
            {"a # word replaces the type",
             false,
             true,
             "Garage #carrosserie",
             1,
             false,
             "Nieuwe Leveringsbon of Offerte",
             {"Offerte", "Leveringsbon"},
             {"Garage", "CARROSSE"},
             "CARROSSE"},
            {"French delivery notes",
             true,
             true,
             "Garage Peeters",
             0,
             false,
             "Introduire une nouvelle Devis/Offre",
             {"Offre", "Devis"},
             {},
             "Levering"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuoteBook b;
        b.setUpBook();
        // Written before the form is built, so that its heading and options come from this case's
        // settings.
        b.configure([&c](config::FcVar &fc) {
            fc.frans = c.french;
            fc.fcnaam = c.fcnaam;
            fc.setSwitch(config::eserver::DeliveryNoteInsteadOfEstimate, c.deliveryNotes);
        });
        // Read back from the table, so the type functions below work with the stored settings and
        // not with the lambda's values.
        const config::FcVar fc = config::readFcVar(b.ctx->workAreas()[app::slot::fcvar]);
        customers::FakeIdCardReader reader;
        lists::OffaddForm form(*b.ctx, reader);
        EXPECT_EQ(form.heading(), c.heading);
        QStringList kinds;
        QStringList letterheads;
        bool letterheadShown = false;
        // Boxes are looked up by name. If one were absent its list would stay empty, which fails
        // the kinds check but suits a case without letterheads.
        for (const app::Box &box : form.boxes()) {
            if (box.name == "zdoc")
                kinds = box.options;
            if (box.name == "header") {
                letterheads = box.options;
                letterheadShown = box.visible;
            }
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(letterheads, c.letterheads);
        // The letterhead choice may be visible only when there is something to choose.
        EXPECT_EQ(letterheadShown, !c.letterheads.isEmpty());
        // Has to come before the first choose, which would hide the preselection.
        EXPECT_FALSE(form.quote()); // the estimate is preselected
        form.choose("zdoc", c.quote ? 0 : 1);
        // The letterhead reaches the type functions only through header2 and header3 in ctx->vars,
        // so this choice must be made before they are called.
        form.choose("header", c.letterhead);
        const QString zdoc = form.quote() ? "O" : "B";
        // First step: the type from the kind and the configuration. The second step below may then
        // swap it for a type that carries the letterhead; both need the same zdoc, settings and
        // header flags.
        const auto kind = documents::driver::typeForNewDocument(
                zdoc, documents::Book::Quotes, fc, b.ctx->vars.header2, b.ctx->vars.header3);
        EXPECT_EQ(documents::driver::withLetterheadType(kind.type,
                                                        zdoc,
                                                        documents::Book::Quotes,
                                                        fc,
                                                        b.ctx->vars.header2,
                                                        b.ctx->vars.header3),
                  c.type);
        EXPECT_FALSE(kind.paid);
    }
}

// Delivery notes outrank the language on the new-document button: French with delivery notes still
// shows the Dutch caption, while the search label stays French.
TEST(QuoteBookList, CaptionsByLanguageAndDeliveryNotes)
{
    EXPECT_EQ(lists::quoteListCaptions(false, false).newDocument, "Nieuw Bestek/Offerte");
    EXPECT_EQ(lists::quoteListCaptions(true, false).newDocument, "Nouvelle devis/offre");
    const lists::QuoteListCaptions frenchDelivery = lists::quoteListCaptions(true, true);
    EXPECT_EQ(frenchDelivery.newDocument, "Nieuwe Leveringsbon/Offerte");
    EXPECT_EQ(frenchDelivery.searchLabel, "Chercher offre");
    QStringList general;
    // The general list has three columns. The vehicle list, checked below by field name, adds the
    // plate and the make between and after them.
    for (const lists::QuoteColumn &c : lists::quoteColumns(lists::QuoteListMode::General, true))
        general << c.caption;
    EXPECT_EQ(general, QStringList({"Date d'offre", "Devis/Offre", "Nom Client"}));
    QStringList vehicle;
    for (const lists::QuoteColumn &c : lists::quoteColumns(lists::QuoteListMode::Vehicle, false))
        vehicle << c.field;
    EXPECT_EQ(vehicle, QStringList({"factdatum", "type", "nummerpl", "klantnaam", "merk"}));
}

// The menu depends on the row's type, not only on the list. Captions and operations are compared
// in order, so each caption is also tied to its operation.
TEST(QuoteBookList, MenuByVariantLanguageAndType)
{
    using lists::QuoteListMode;
    namespace op = lists::quoteop;
    struct Case
    {
        QuoteListMode mode;
        bool french;
        QString type;
        QStringList captions;
        QStringList operations;
    };
    const QStringList quoteOps{op::Edit, op::Delete};
    // Only the exact types "Bestek" and "Levering" get more than edit and delete; "bestek" in
    // small letters, "bestZEPA" and "CARROSSE" get the short quote menu. Language and mode also
    // matter: the French vehicle menu puts the work order before the invoice, and the French
    // general menu has no work order.
    const QList<Case> cases{
            {QuoteListMode::Vehicle,
             false,
             "Offerte",
             {"Wijzig offerte", "Verwijderen offerte"},
             quoteOps},
            {QuoteListMode::General,
             false,
             "bestZEPA",
             {"Wijzig offerte", "Verwijderen offerte"},
             quoteOps},
            {QuoteListMode::Vehicle,
             false,
             "CARROSSE",
             {"Wijzig offerte", "Verwijderen offerte"},
             quoteOps},
            {QuoteListMode::Vehicle,
             false,
             "bestek",
             {"Wijzig offerte", "Verwijderen offerte"},
             quoteOps},
            {QuoteListMode::General,
             false,
             "Levering",
             {"Wijzig Bestek", "Verwijderen bestek", "Factuur maken", "Werkfiche maken"},
             {op::Edit, op::Delete, op::Invoice, op::WorkOrder}},
            {QuoteListMode::Vehicle,
             true,
             "Bestek",
             {"Modifié le devis", "Supprimé le devis", "Fiche de travail", "Genereé Facture"},
             {op::Edit, op::Delete, op::WorkOrder, op::Invoice}},
            {QuoteListMode::Vehicle,
             true,
             "offeNERU",
             {"Modifié le devis", "Supprimé le devis"},
             quoteOps},
            {QuoteListMode::General,
             true,
             "Bestek",
             {"Modifié l'offre", "Supprimé l'offre", "Genereé Facture"},
             {op::Edit, op::Delete, op::Invoice}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.type + (c.french ? " fr" : " nl")));
        QStringList captions;
        QStringList operations;
        for (const app::ListAction &a : lists::quoteListMenu(c.mode, c.french, c.type)) {
            captions << a.caption;
            operations << a.name;
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(operations, c.operations);
    }
}

// A book of three documents with lines, and actions that write down their calls instead of opening
// screens.
struct ListBench : QuoteBook
{
    void fill()
    {
        setUpBook();
        addDocument(20260001, "Offerte", "O'Brien & Zn");
        addDocument(20260002, "Bestek", "Peeters Jan");
        addDocument(20260003, "Offerte", "Janssens");
        // The line of 20260003 lies between the two of 20260002, so a delete that stopped at the
        // first foreign line would leave FILTER behind.
        append(app::slot::lines, "offverk", {{"factnr", 20260002}, {"artikel", "OLIE"}});
        append(app::slot::lines, "offverk", {{"factnr", 20260003}, {"artikel", "BAND"}});
        append(app::slot::lines, "offverk", {{"factnr", 20260002}, {"artikel", "FILTER"}});
        // Everything is closed so that the list starts with just fcvar and the quote headers open;
        // the lines area stays closed.
        ctx->workAreas().closeAll();
        ASSERT_TRUE(ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        openBook();
        actions.offadd = [this](app::RunContext &) { calls << "offadd"; };
        // Notes the name from the header area besides the number, which shows that the area stands
        // on the clicked row's record when the editor is called.
        actions.offedit = [this](app::RunContext &c, qint64 n) {
            calls << QStringLiteral("offedit %1 %2")
                             .arg(n)
                             .arg(c.workAreas()[app::slot::header].text(u"klantnaam").trimmed());
        };
    }

    // Reads the rows through the list, so the result follows the screen order: the latest document
    // first.
    QStringList names(const lists::QuoteList &list) const
    {
        QStringList out;
        for (int r = 0; r < list.rowCount(); ++r)
            out << list.value(r, "klantnaam").toText().trimmed();
        return out;
    }

    // Has no fcbestek or werkbestek; the test that needs them sets them after fill.
    lists::QuoteListActions actions;
};

// The typed text is looked for anywhere in the name, without regard to case, and none of its
// characters has a special meaning.
TEST(QuoteBookList, SearchIsALiteralSubstringInAnyCase)
{
    struct Case
    {
        QString text;
        QStringList rows;
        bool notFound;
    };
    // "jan" finds the start of Janssens and the end of Peeters Jan. "J*" and "%" would match as
    // wildcards, but no name contains them, so the message appears and all rows come back. Blanks
    // alone count as no search: all rows, no message.
    const QList<Case> cases{
            {"jan", {"Janssens", "Peeters Jan"}, false},
            {"o'b", {"O'Brien & Zn"}, false},
            {"& z", {"O'Brien & Zn"}, false},
            {"J*", {"Janssens", "Peeters Jan", "O'Brien & Zn"}, true},
            {"%", {"Janssens", "Peeters Jan", "O'Brien & Zn"}, true},
            {"   ", {"Janssens", "Peeters Jan", "O'Brien & Zn"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        ListBench b;
        b.fill();
        lists::QuoteList list(*b.ctx, lists::QuoteListMode::Vehicle, b.actions);
        list.setSearchText(c.text);
        list.search();
        EXPECT_EQ(b.names(list), c.rows);
        EXPECT_EQ(list.currentRow(), 0);
        EXPECT_EQ(b.ui.messages(),
                  c.notFound ? QStringList{lists::QuotesNotFoundMessage} : QStringList{});
        // Clearing has to work after a hit, a miss and a blank search alike.
        list.clear();
        EXPECT_EQ(list.rowCount(), 3);
        EXPECT_TRUE(list.searchText().isEmpty());
    }
}

// Rows count from 0 with the latest on top, so row 1 is 20260002 and row 2 is 20260001. Enter
// opens a row just as a click does.
TEST(QuoteBookList, ClickOpensTheRowAndNewDocumentComesOnTop)
{
    ListBench b;
    b.fill();
    lists::QuoteList list(*b.ctx, lists::QuoteListMode::General, b.actions);
    list.click(1);
    list.enter(2);
    list.click(7); // off the rows: nothing
    list.press(lists::quotelistname::NewDocument);
    EXPECT_EQ(b.calls,
              QStringList(
                      {"offedit 20260002 Peeters Jan", "offedit 20260001 O'Brien & Zn", "offadd"}));
}

// Runs the same delete with Yes and with No; the No pass shows that nothing is touched before the
// answer.
TEST(QuoteBookList, DeleteAsksThenRemovesHeaderAndLines)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        ListBench b;
        b.fill();
        lists::QuoteList list(*b.ctx, lists::QuoteListMode::Vehicle, b.actions);
        // The answer must be ready before the trigger, which asks its question at once.
        b.ui.answer(yes ? app::Answer::Yes : app::Answer::No);
        list.trigger(1, lists::quoteop::Delete);
        EXPECT_EQ(b.ui.messages(), QStringList{"Bestek/Offerte van Peeters Jan verwijderen?"});
        EXPECT_EQ(b.names(list),
                  yes ? QStringList({"Janssens", "O'Brien & Zn"})
                      : QStringList({"Janssens", "Peeters Jan", "O'Brien & Zn"}));
        // The selection stays at index 1. After a delete that is O'Brien, who moved up into the
        // place of Peeters.
        EXPECT_EQ(list.currentRow(), 1);
        b.ctx->workAreas().closeAll();
        // Of the three lines only BAND, which belongs to 20260003, is left.
        EXPECT_EQ(b.live("offverk", {"artikel"}).size(), yes ? 1 : 3);
        // Deleted, not packed: the number stays taken.
        EXPECT_EQ(b.live("offerte", {"factnr"}).size(), yes ? 2 : 3);
    }
}

// Row 0 is a quote, whose menu has no invoice, so the trigger does nothing and the list stays
// open. Row 1 is an estimate: the list closes and its outcome says what comes next and for which
// number, without running it.
TEST(QuoteBookList, InvoiceAndWorkOrderCloseTheListForTheEstimateOnly)
{
    ListBench b;
    b.fill();
    lists::QuoteList list(*b.ctx, lists::QuoteListMode::Vehicle, b.actions);
    list.trigger(0, lists::quoteop::Invoice); // a quote: not offered
    EXPECT_FALSE(list.isClosed());
    list.trigger(1, lists::quoteop::Invoice);
    EXPECT_TRUE(list.isClosed());
    EXPECT_EQ(list.outcome().next, lists::QuoteListOutcome::Next::Invoice);
    EXPECT_EQ(list.outcome().number, 20260002);
}

// Plays the list window: notes what it saw, then picks the operation on the row, or Escape.
class ListScript : public app::FormScript
{
public:
    void run(app::FormModel &form) override { form.escape(); }
    void run(app::ListModel &list) override
    {
        // The menu bar is noted while the list is open; afterwards the test could only see that it
        // is on again.
        seen << QStringLiteral("%1 %2 menu bar %3")
                        .arg(list.title())
                        .arg(list.rowCount())
                        .arg(ui->menuBarEnabled() ? "on" : "off");
        if (!operation.isEmpty())
            list.trigger(row, operation);
        // An accepted invoice or work order has already closed the list. After a refused
        // operation, or none, Escape is needed to end it.
        if (!list.isClosed())
            list.escape();
    }

    // Borrowed from the bench; must be set before the list runs.
    app::ScriptedUi *ui = nullptr;
    // Empty means Escape straight away.
    QString operation;
    int row = 0;
    QStringList seen;
};

// The follow-up may start only when the book has been closed, so the recorded text includes the
// state of the work areas at that moment. Whatever ended the list, the menu bar must be on again,
// fcvar open and the headers closed.
TEST(QuoteBookList, ClosingEndsTheBookThenRunsWhatTheMenuAsked)
{
    struct Case
    {
        const char *name;
        lists::QuoteListMode mode;
        QString operation;
        int row;
        QStringList after;
    };
    const QList<Case> cases{
            {"escape", lists::QuoteListMode::Vehicle, {}, 0, {}},
            {"invoice in general mode",
             lists::QuoteListMode::General,
             lists::quoteop::Invoice,
             1,
             {"fcbestek 20260002 fcvar open, offerte closed"}},
            {"work order",
             lists::QuoteListMode::Vehicle,
             lists::quoteop::WorkOrder,
             1,
             {"werkbestek 20260002 fcvar open, offerte closed"}},
            {"a quote has no invoice",
             lists::QuoteListMode::Vehicle,
             lists::quoteop::Invoice,
             0,
             {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListBench b;
        b.fill();
        ListScript script;
        script.ui = &b.ui;
        script.operation = c.operation;
        script.row = c.row;
        // Takes the place of the dialog script that setUpBook installed.
        b.ui.setFormScript(&script);
        // Makes a follow-up action that records its own name, the number and which areas are open
        // when it is called. It keeps a reference to the bench, which outlives the call below.
        auto after = [&b](const char *what) {
            return [&b, what](app::RunContext &ctx, qint64 n) {
                store::WorkAreas &areas = ctx.workAreas();
                b.calls << QStringLiteral("%1 %2 fcvar %3, offerte %4")
                                   .arg(what)
                                   .arg(n)
                                   .arg(areas[app::slot::fcvar].isOpen() ? "open" : "closed")
                                   .arg(areas[app::slot::header].isOpen() ? "open" : "closed");
            };
        };
        b.actions.fcbestek = after("fcbestek");
        b.actions.werkbestek = after("werkbestek");
        // Returns only after the list has ended and any follow-up has run, so the checks below see
        // the final state.
        lists::quoteList(*b.ctx, c.mode, b.actions);
        EXPECT_EQ(script.seen, QStringList{"offlijst1 3 menu bar off"});
        EXPECT_EQ(b.calls, c.after);
        EXPECT_TRUE(b.ui.menuBarEnabled());
        EXPECT_TRUE(b.ctx->workAreas()[app::slot::fcvar].isOpen());
        EXPECT_FALSE(b.ctx->workAreas()[app::slot::header].isOpen());
    }
}

} // namespace
