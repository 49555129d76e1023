#include "invoicelist_script.h"
#include "lists/listentries.h"
#include "lists_invoicelist_fixture.h"

using lists::InvoiceList;
using lists::InvoiceListMode;

namespace {

class InvoiceListTest : public liststest::InvoiceBookFixture
{
protected:
    // The base sets up and opens the tables, so it has to run before addBook can append to them.
    void SetUp() override
    {
        InvoiceBookFixture::SetUp();
        addBook();
    }

    // The captions come in display order, so a position in this result is also the column number
    // that cell and isChecked take.
    static QStringList captions(const InvoiceList &list)
    {
        QStringList result;
        for (const lists::InvoiceColumn &c : list.shownColumns())
            result << c.caption;
        return result;
    }
    static QStringList choiceTexts(const InvoiceList &list)
    {
        QStringList result;
        for (const lists::SearchChoice &c : list.choices())
            result << c.text;
        return result;
    }
    // Finds a choice by key because positions differ per mode: the unpaid search is number 4 in
    // the vehicle list and number 1 in the general one. An ASSERT cannot be used in a function
    // that returns a value, so an unknown key records a failure and gives -1.
    static int choiceOf(const InvoiceList &list, const QString &key)
    {
        for (int i = 0; i < list.choices().size(); ++i)
            if (list.choices()[i].key == key)
                return i;
        ADD_FAILURE() << "no choice " << s(key);
        return -1;
    }
};

TEST_F(InvoiceListTest, OpensOnTheHighestNumberInNumberOrder)
{
    // Takes the order off and moves to the first record in the file, 20260003, so that the number
    // order and the position found below must come from opening the list.
    book().setOrder({});
    book().goTop();
    auto list = open();
    EXPECT_EQ(list->title(), QStringLiteral("factlijst1"));
    EXPECT_EQ(numbers(*list), QList<qint64>({20260004, 20260003, 20260002, 20260001}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(book().order(), QStringLiteral("factnr"));
    EXPECT_EQ(book().number(u"factnr").toInt(), 20260004);
    EXPECT_EQ(list->choice(), 0);
    EXPECT_FALSE(list->isFiltered());
    // The same book opened in the other mode differs here in its title, which follows the entry's
    // name.
    EXPECT_EQ(open(InvoiceListMode::General)->title(), QStringLiteral("factlijst2"));
}

TEST_F(InvoiceListTest, ColumnsAndSearchChoicesPerModeAndLanguage)
{
    struct Case
    {
        InvoiceListMode mode;
        bool french;
        QStringList columns;
        QStringList choices;
    };
    // The general list leaves out the vehicle columns and searches. In French it still shows
    // "betaald" and "betaling", whereas the vehicle list translates both.
    const Case cases[] = {
            {InvoiceListMode::Vehicle,
             false,
             {"factnr",
              "factdatum",
              "nummerpl",
              "type",
              "klantnaam",
              "fcexc",
              "fcinc",
              "fcbtw",
              "chassisnr",
              "merk",
              "Carpass",
              "betaald",
              "Betaling"},
             {"Naam van de klant",
              "Nummerplaat van de klant",
              "Automerk",
              "Chassisnummer",
              "Nog niet Betaald"}},
            {InvoiceListMode::Vehicle,
             true,
             {"N° fact",
              "Date fact",
              "Plaque N°",
              "typ",
              "Nom Client",
              "fcexc",
              "Montant",
              "fcbtw",
              "N° Chassis",
              "Marque",
              "Carpass",
              "Payé",
              "Paiement"},
             {"Nom du Client", "Plaque", "Marque voiture", "N° chassis", "Pas encore payer"}},
            {InvoiceListMode::General,
             false,
             {"factnr", "factdatum", "klantnaam", "fcexc", "fcinc", "fcbtw", "betaald", "betaling"},
             {"Naam van de klant", "Nog niet Betaald"}},
            {InvoiceListMode::General,
             true,
             {"N° fact",
              "Date fact",
              "Nom Client",
              "fcexc",
              "Montant",
              "fcbtw",
              "betaald",
              "betaling"},
             {"Nom du Client", "Pas encore payer"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.french ? "french" : "dutch");
        // Written before the list is opened, so that the new list finds the language of its case.
        configure([&](config::FcVar &fc) { fc.frans = c.french; });
        auto list = open(c.mode);
        EXPECT_EQ(captions(*list), c.columns);
        EXPECT_EQ(choiceTexts(*list), c.choices);
    }
}

TEST_F(InvoiceListTest, ButtonCaptionsAndThePaymentsButton)
{
    // Switched off explicitly, so the check does not lean on what the default happens to be.
    configure([](config::FcVar &fc) { fc.betwijze = false; });
    auto dutch = open();
    EXPECT_FALSE(dutch->showsPaymentsButton());
    const lists::InvoiceListCaptions &d = dutch->captions();
    EXPECT_EQ(QStringList({d.searchLabel,
                           d.fieldLabel,
                           d.search,
                           d.clear,
                           d.newInvoice,
                           d.payments,
                           d.generalRemark}),
              QStringList({"Zoeken op ",
                           "In Veld",
                           "Zoek",
                           "Clear",
                           "Nieuwe Factuur",
                           "Betalingsoverzicht",
                           "Alg. Boodschap op factuur"}));
    configure([](config::FcVar &fc) {
        fc.betwijze = true;
        fc.frans = true;
    });
    auto french = open();
    EXPECT_TRUE(french->showsPaymentsButton());
    const lists::InvoiceListCaptions &f = french->captions();
    EXPECT_EQ(QStringList({f.searchLabel,
                           f.fieldLabel,
                           f.search,
                           f.clear,
                           f.newInvoice,
                           f.payments,
                           f.generalRemark}),
              QStringList({"Chercher",
                           "champs",
                           "Chercher",
                           "Clear",
                           "Nouvelle facture",
                           "Gestion Payements",
                           "Message général facture"}));
    french->paymentsOverview();
    french->generalRemark();
    EXPECT_EQ(calls, QStringList({"betaald", "fcboodschap"}));
}

TEST_F(InvoiceListTest, CellsShowPaymentKindChecksAndOpenInvoices)
{
    auto list = open();
    // Rows: 20260004 "B", 20260003 "W", 20260002 "T", 20260001 "C".
    const int payment = int(list->shownColumns().size()) - 1;
    // The book holds one-letter payment codes and the last column shows words for them. "W" gives
    // an empty cell, so the expected list has a gap at row 1.
    QStringList kinds;
    for (int row = 0; row < list->rowCount(); ++row)
        kinds << list->cell(row, payment);
    EXPECT_EQ(kinds, QStringList({"Overschrijving", "", "Bancontact", "Cash"}));
    // Row 0 is unpaid as well, yet it does not count as open, while row 1 with payment code "W"
    // does. Being unpaid is therefore not enough by itself.
    EXPECT_FALSE(list->isOpenInvoice(0));
    EXPECT_TRUE(list->isOpenInvoice(1));
    EXPECT_FALSE(list->isOpenInvoice(3));
    EXPECT_EQ(list->cell(1, 0), QStringLiteral("20260003"));
    // 20260003 % 28 is 15, so the expected cell is 16/03/2026.
    EXPECT_EQ(list->cell(1, 1), QDate(2026, 3, 1).addDays(20260003 % 28).toString("dd/MM/yyyy"));
    EXPECT_EQ(list->cell(1, 4), QStringLiteral("Jan O'Brien"));
    EXPECT_EQ(list->cell(1, 6), QStringLiteral("121.00"));
    // In the vehicle list column 10 is the Car-Pass mark, column 11 the paid mark and column 4 the
    // customer's name. Asking for a check in a column that has none gives false.
    EXPECT_TRUE(list->isChecked(0, 10)); // Car-Pass mark of 20260004
    EXPECT_FALSE(list->isChecked(1, 10));
    EXPECT_TRUE(list->isChecked(3, 11)); // 20260001 paid
    EXPECT_FALSE(list->isChecked(3, 4)); // not a check column
}

TEST_F(InvoiceListTest, EachSearchKeyMatchesItsTextLiterallyAndIgnoringCase)
{
    struct Case
    {
        const char *key;
        const char *text;
        QList<qint64> rows;
    };
    // The texts hold characters that would mean something in a query or a pattern: quotes, an
    // apostrophe, a percent sign and an asterisk. As a wildcard "%" would match all four plates;
    // taken literally it finds just "%AB-1". The search "ab" finds 1-QAB-777, 1-ABC-123 and %AB-1,
    // but not 2-XYZ-999.
    const Case cases[] = {
            {"klantnaam", "  peeters ", {20260002, 20260001}},   // trimmed, any case
            {"klantnaam", "o'brien", {20260003}},                // an apostrophe
            {"klantnaam", "\"", {}},                             // nobody has a quote mark
            {"nummerplt", "ab", {20260004, 20260003, 20260002}}, // anywhere in the plate
            {"nummerplt", "%", {20260002}},                      // a percent sign is no wildcard
            {"nummerplt", "%AB-", {20260002}},
            {"auto", "50%", {20260003}},
            {"auto", "volvo", {20260004, 20260003}},
            {"chassisnr", "b\"c", {20260003}}, // a quote mark
            {"chassisnr", "' or 1=1", {}},
            {"chassisnr", "*", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        // The ui keeps its messages across the cases, so each case compares with the number at its
        // own start.
        const qsizetype before = ui.messages().size();
        auto list = open();
        list->setChoice(choiceOf(*list, QString::fromLatin1(c.key)));
        list->setSearchText(QString::fromUtf8(c.text));
        list->search();
        // A miss takes three steps together: one message, no filter left behind, and all four rows
        // back on screen.
        if (c.rows.isEmpty()) {
            EXPECT_EQ(ui.messages().size(), before + 1);
            EXPECT_EQ(ui.messages().last(), lists::NothingFoundMessage);
            EXPECT_FALSE(list->isFiltered());
            EXPECT_EQ(list->rowCount(), 4);
        } else {
            EXPECT_EQ(ui.messages().size(), before);
            EXPECT_TRUE(list->isFiltered());
            EXPECT_EQ(numbers(*list), c.rows);
            EXPECT_EQ(book().count(), quint32(c.rows.size())); // the filter is on slot 1
        }
        // Holds for hits and misses alike: the list goes to its top row and slot 1 stands on that
        // row's record.
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(book().number(u"factnr").toInt(), numbers(*list).first());
        // The filter sits on slot 1, which the next case uses too, so it is taken off here.
        list->clear();
    }
}

TEST_F(InvoiceListTest, ANewSearchReplacesTheFilterAndAMissLeavesTheBookWhole)
{
    auto list = open();
    list->setChoice(0);
    list->setSearchText(QStringLiteral("peeters"));
    list->search();
    ASSERT_EQ(list->rowCount(), 2);
    // "De Smet" is not among the two rows found before, so a search within the current result
    // would miss it. Finding it shows that the new filter replaces the old one.
    list->setSearchText(QStringLiteral("smet"));
    list->search();
    EXPECT_EQ(numbers(*list), QList<qint64>({20260004}));
    // The miss drops the earlier filter as well: the list goes to all four rows and not back to
    // the one row of "smet".
    list->setSearchText(QStringLiteral("nobody at all"));
    list->search();
    EXPECT_EQ(ui.messages(), QStringList({lists::NothingFoundMessage}));
    EXPECT_EQ(list->rowCount(), 4);
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(InvoiceListTest, FrenchScreensKeepTheDutchMessage)
{
    configure([](config::FcVar &fc) { fc.frans = true; });
    auto list = open();
    // No choice is set, so this searches the field the list opens with, the customer's name.
    list->setSearchText(QStringLiteral("xyz"));
    list->search();
    EXPECT_EQ(ui.messages(), QStringList({lists::NothingFoundMessage}));
}

TEST_F(InvoiceListTest, UnpaidNeedsNoTextAndTextKeysNeedOne)
{
    auto list = open();
    list->setChoice(choiceOf(*list, QStringLiteral("klantnaam")));
    // Blanks are trimmed to nothing, and a text search without text does nothing at all: no filter
    // and no message, unlike a search that finds nothing.
    list->setSearchText(QStringLiteral("   "));
    list->search();
    EXPECT_FALSE(list->isFiltered());
    EXPECT_TRUE(ui.messages().isEmpty());

    list->setChoice(choiceOf(*list, lists::UnpaidKey));
    // The search text still holds the blanks from above; the unpaid search does not look at it.
    list->search();
    EXPECT_TRUE(list->isFiltered());
    EXPECT_EQ(numbers(*list), QList<qint64>({20260004, 20260003}));

    // Another empty search on a text key leaves the filter as it is.
    list->setChoice(0);
    list->search();
    EXPECT_TRUE(list->isFiltered());
    // The two unpaid rows are still shown, so the search without text neither cleared the filter
    // nor replaced it.
    EXPECT_EQ(list->rowCount(), 2);

    auto general = open(InvoiceListMode::General);
    general->setChoice(choiceOf(*general, lists::UnpaidKey));
    // No customer has this text in the name, so a search that used it would find nothing.
    general->setSearchText(QStringLiteral("ignored text"));
    general->search();
    EXPECT_EQ(numbers(*general), QList<qint64>({20260004, 20260003}));
}

TEST_F(InvoiceListTest, UnpaidWithoutHitsShowsTheMessage)
{
    // addBook leaves the book on the last invoice it added, so the loop has to start from the top
    // to reach all four.
    book().goTop();
    while (!book().eof()) {
        ASSERT_TRUE(book().replace(u"betaald", true).ok());
        book().skip();
    }
    auto list = open();
    list->setChoice(choiceOf(*list, lists::UnpaidKey));
    list->search();
    EXPECT_EQ(ui.messages(), QStringList({lists::NothingFoundMessage}));
    EXPECT_EQ(list->rowCount(), 4);
}

TEST_F(InvoiceListTest, ClearDropsFilterAndTextButKeepsTheField)
{
    auto list = open();
    list->setChoice(choiceOf(*list, QStringLiteral("auto")));
    list->setSearchText(QStringLiteral("volvo"));
    list->search();
    // Moves off the top row, so that finding row 0 at the end shows that clear really goes back
    // there.
    list->setCurrentRow(1);
    list->clear();
    EXPECT_FALSE(list->isFiltered());
    EXPECT_EQ(list->rowCount(), 4);
    EXPECT_EQ(book().count(), 4u);
    EXPECT_TRUE(list->searchText().isEmpty());
    EXPECT_EQ(list->choice(), choiceOf(*list, QStringLiteral("auto")));
    EXPECT_EQ(list->currentRow(), 0);
}

// The list closes after a new invoice in just one combination: vehicle mode with the flag at "1".
// It then closes even if no invoice was stored. A blank flag acts like "0", and the general list
// stays open with either value.
TEST_F(InvoiceListTest, NewInvoiceClosesOrRefreshesByModeAndSetting)
{
    struct Case
    {
        InvoiceListMode mode;
        const char *position9;
        bool stored;
        bool closes;
    };
    const Case cases[] = {
            {InvoiceListMode::Vehicle, "1", true, true},
            {InvoiceListMode::Vehicle, "1", false, true}, // cancelled: closes all the same
            {InvoiceListMode::Vehicle, "0", true, false},
            {InvoiceListMode::Vehicle, " ", false, false},
            {InvoiceListMode::General, "1", true, false},
            {InvoiceListMode::General, "0", true, false},
    };
    // The book is not rebuilt between cases, so the next free number moves on with each stored
    // invoice.
    qint64 next = 20260005;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mode == InvoiceListMode::Vehicle ? "vehicle " : "general ")
                     + c.position9 + (c.stored ? " stored" : " cancelled"));
        configure([&](config::FcVar &fc) {
            fc.setFlag(config::eadres::CloseInvoiceListAfterNew, QString::fromLatin1(c.position9));
        });
        newInvoice.reset();
        if (c.stored)
            newInvoice = liststest::Invoice{next, "Nieuw"};
        auto list = open(c.mode);
        list->setSearchText(QStringLiteral("peeters"));
        // Puts a filter on first, so that the checks below can tell whether it was dropped.
        list->search();
        ASSERT_TRUE(list->isFiltered());
        const quint32 all = book().table()->recordCount();
        list->newInvoice();
        EXPECT_EQ(calls.last(), QStringLiteral("fcadd"));
        EXPECT_EQ(visibleAtCall, all); // the filter was dropped before the flow ran
        EXPECT_EQ(list->isClosed(), c.closes);
        EXPECT_FALSE(list->isFiltered());
        // The filter goes but the typed text stays, in contrast to clear, which empties both.
        EXPECT_EQ(list->searchText(), QStringLiteral("peeters"));
        EXPECT_EQ(book().order(), QStringLiteral("factnr"));
        if (!c.closes) {
            EXPECT_EQ(list->rowCount(), int(book().table()->recordCount()));
            // Without a new invoice the top row is the last one stored. By the fourth case
            // 20260005 and 20260006 are in the book and next is 20260007, so next - 1 is expected.
            EXPECT_EQ(numbers(*list).first(), c.stored ? next : next - 1);
        }
        if (c.stored)
            ++next;
    }
}

TEST_F(InvoiceListTest, AClickOpensTheInvoiceAndRefreshesEnterOnlyOpensIt)
{
    // The hook adds an invoice each time one is opened, so the row count tells whether the list
    // read the book again.
    onEdit = [this] { add({20269999, "Er bij gekomen"}); };
    auto list = open();
    list->enter(2);
    EXPECT_EQ(calls, QStringList({"fcedit 20260002"}));
    EXPECT_EQ(positionedAtCall, 20260002);
    EXPECT_EQ(list->rowCount(), 4); // not read again
    EXPECT_EQ(list->scrollLeftRequests(), 0);

    list->click(1);
    EXPECT_EQ(calls.last(), QStringLiteral("fcedit 20260003"));
    EXPECT_EQ(positionedAtCall, 20260003);
    EXPECT_EQ(list->scrollLeftRequests(), 1);
    // Four invoices from the start and one from each of the two edits, the first of which shows up
    // only now. Both new ones have the number 20269999, so a number may occur twice in the list.
    EXPECT_EQ(list->rowCount(), 6);
    EXPECT_EQ(numbers(*list).first(), 20269999);
    // The list stays on the invoice that was opened.
    EXPECT_EQ(list->value(list->currentRow(), QStringLiteral("factnr")).toDecimal().toInt(),
              20260003);

    // With six rows the valid ones are 0 to 5, so these two lie just outside on either side and
    // must not start a flow.
    list->click(-1);
    list->enter(6);
    EXPECT_EQ(calls.size(), 2);
}

TEST_F(InvoiceListTest, AnEmptyBookHasNoRowNoMenuAndNoEdit)
{
    auto list = open();
    list->setSearchText(QStringLiteral("peeters"));
    list->search();
    // The filter comes off directly in slot 1, so that the loop passes all four records and not
    // just the two matches. The list knows nothing of this or of the deletions until clear reads
    // the book again.
    book().clearFilter();
    book().goTop();
    while (!book().eof()) {
        ASSERT_TRUE(book().deleteRecord().ok());
        book().skip();
    }
    list->clear();
    EXPECT_EQ(list->rowCount(), 0);
    // An empty list has -1 as its current row, and slot 1 stands at the end of the file.
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(book().eof());
    EXPECT_TRUE(list->menu(0).isEmpty());
    // Row 0 is the usual top row, but here it does not exist; click, enter and trigger must each
    // notice that before they start a flow.
    list->click(0);
    list->enter(0);
    list->trigger(0, lists::invoiceop::Wijzigfactuur);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(InvoiceListTest, MenuOperationsRunOnTheirRow)
{
    auto list = open();
    list->trigger(1, lists::invoiceop::Wijzigfactuur);
    EXPECT_EQ(calls, QStringList({"fcedit 20260003"}));
    EXPECT_EQ(list->scrollLeftRequests(), 1);

    calls.clear();
    // Six operations but five notes: the Car-Pass reset calls no flow and changes the record
    // itself. Row 0 had the mark set, so it ends up off.
    const QString others[] = {lists::invoiceop::Printenfactuur,
                              lists::invoiceop::Herinnering,
                              lists::invoiceop::Verwijderfact,
                              lists::invoiceop::Reorfactuur,
                              lists::invoiceop::Printreeks,
                              lists::invoiceop::Resetcarpass};
    for (const QString &op : others)
        list->trigger(0, op);
    EXPECT_EQ(calls,
              QStringList({"bekijkfactuur 20260004",
                           "herinnering 20260004",
                           "verwijderfact",
                           "fcrenum",
                           "printreeks"}));
    EXPECT_FALSE(book().logical(u"fccarpass")); // turned over

    // Not in this menu, or greyed: nothing runs.
    calls.clear();
    // The first two are not in the menu of this configuration, the third is greyed because of the
    // invoice's type, and the last is an unknown key. Each of them must end without a call.
    list->trigger(0, lists::invoiceop::Mailherinnering);
    list->trigger(0, lists::invoiceop::Alternplt);
    list->trigger(3, lists::invoiceop::Herinnering); // a credit note
    list->trigger(0, QStringLiteral("nonsense"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(InvoiceListTest, ChangingTheCustomerDropsTheFilterAndSetsTheOrderAgain)
{
    auto list = open();
    list->setSearchText(QStringLiteral("peeters"));
    list->search();
    ASSERT_EQ(numbers(*list), QList<qint64>({20260002, 20260001}));
    // Row 1 counts within the filtered list, so it is 20260001 and not the second row of the whole
    // book.
    list->trigger(1, lists::invoiceop::Wijzigklant);
    EXPECT_EQ(calls, QStringList({"wijzigklant"}));
    EXPECT_EQ(positionedAtCall, 20260001);
    // The filter is gone before the flow runs, yet slot 1 still stands on the chosen invoice, as
    // the check before this one shows.
    EXPECT_EQ(visibleAtCall, 4u);
    EXPECT_FALSE(list->isFiltered());
    EXPECT_EQ(list->searchText(), QStringLiteral("peeters"));
    EXPECT_EQ(book().order(), QStringLiteral("factnr"));
    EXPECT_EQ(numbers(*list), QList<qint64>({20260004, 20260003, 20260002, 20260001}));
    // In the full list 20260001 has moved from row 1 to row 3. The new name there shows that the
    // rows were read after the flow and not before.
    EXPECT_EQ(list->cell(3, 4), QStringLiteral("Nieuwe Klant"));
}

// The entries under a test's Ui: the list closes at once and every table with it.
TEST_F(InvoiceListTest, TheEntriesCloseAtOnceAndReopenTheConfiguration)
{
    for (auto entry : {&lists::factlijst1, &lists::factlijst2}) {
        // The entry closes slot 1 when it ends, so the invoice table has to be opened again for
        // each pass.
        ASSERT_TRUE(ctx->workAreas().use(app::slot::header, QStringLiteral("factuur")).ok());
        // A table in a slot that the list does not use, to show that the entry closes that one as
        // well.
        ASSERT_TRUE(ctx->workAreas().use(4, QStringLiteral("factuur")).ok());
        entry(*ctx);
        EXPECT_FALSE(ctx->workAreas().area(app::slot::header).isOpen());
        EXPECT_FALSE(ctx->workAreas().area(4).isOpen());
        // The configuration is the exception: after the entry it is open again in its own slot.
        EXPECT_EQ(ctx->workAreas().area(app::slot::fcvar).alias(), QStringLiteral("fcvar"));
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Plays the user's part when an entry shows its list: it notes what is on screen and then closes
// the list, which lets the entry go on to its end.
class RecordingHost : public InvoiceListScript
{
protected:
    void play(InvoiceList &list) override
    {
        titles << list.title();
        rows << list.rowCount();
        list.close();
    }

public:
    QStringList titles;
    QList<int> rows;
};

TEST_F(InvoiceListTest, TheEntriesShowTheListOfTheirMode)
{
    RecordingHost host;
    // The ui gets the address of a local object, so host must live through both entry calls.
    ui.setFormScript(&host);
    lists::factlijst1(*ctx);
    // The first entry left slot 1 closed. The configuration needs no such step, as the entry opens
    // it again itself.
    ASSERT_TRUE(ctx->workAreas().use(app::slot::header, QStringLiteral("factuur")).ok());
    lists::factlijst2(*ctx);
    EXPECT_EQ(host.titles, QStringList({"factlijst1", "factlijst2"}));
    // Both modes show the four invoices: they differ in columns and searches, not in which records
    // they list.
    EXPECT_EQ(host.rows, QList<int>({4, 4}));
    EXPECT_FALSE(ctx->workAreas().area(app::slot::header).isOpen());
}

} // namespace

namespace {

// A run whose Ui plays no script: the list leaves with Escape and the entry ends as a closed
// list does.
TEST_F(InvoiceListTest, WithoutAScriptTheListEscapesAndTheEntryEnds)
{
    // No form script is set, and slot 1 is still open from SetUp. The checks that follow are those
    // for a list that was closed: no message, slot 1 shut and the configuration open.
    lists::factlijst1(*ctx);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(ctx->workAreas().area(app::slot::header).isOpen());
    EXPECT_EQ(ctx->workAreas().area(app::slot::fcvar).alias(), QStringLiteral("fcvar"));
}

} // namespace
