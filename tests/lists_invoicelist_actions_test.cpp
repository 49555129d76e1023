#include "lists_invoicelist_fixture.h"

using lists::InvoiceListMode;

namespace {

class InvoiceListActionsTest : public liststest::InvoiceBookFixture
{
protected:
    void SetUp() override
    {
        InvoiceBookFixture::SetUp();
        addBook();
    }
};

TEST_F(InvoiceListActionsTest, ReprintAndSeriesRunOnTheRowsInvoice)
{
    auto list = open(InvoiceListMode::General);
    // trigger() gets a row and has to move the book to it before the call: row 2 is 20260002, and
    // row 1 below is 20260003.
    list->trigger(2, lists::invoiceop::Printenfactuur);
    EXPECT_EQ(positionedAtCall, 20260002);
    list->trigger(1, lists::invoiceop::Printreeks);
    EXPECT_EQ(positionedAtCall, 20260003);
    EXPECT_EQ(calls, QStringList({"bekijkfactuur 20260002", "printreeks"}));
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
}

TEST_F(InvoiceListActionsTest, AlternativePlateOnlyForPlainInvoices)
{
    configure([](config::FcVar &fc) {
        fc.autobeh = true;
        fc.fcnaam = QStringLiteral("Garage BREMVOLT");
    });
    add({20260005, "Verhuur", "1-HUU-001", {}, {}, "huurauto"});
    auto list = open();
    // The added rental invoice takes row 0 and moves the others down by one, so the credit note
    // 20260001 is at row 4. The row numbers in the cases rest on this.
    ASSERT_EQ(numbers(*list).first(), 20260005);
    struct Case
    {
        int row;
        QString call; // empty: refused
    };
    const Case cases[] = {
            {0, {}},        // a rental invoice
            {1, "fcalter"}, // 20260004, plain
            {4, {}},        // 20260001, a credit note
            {2, "fcalter"}, // 20260003
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        calls.clear();
        // Messages pile up over the cases, so each case compares with the count before its own
        // trigger.
        const int shown = ui.messages().size();
        list->trigger(c.row, lists::invoiceop::Alternplt);
        if (c.call.isEmpty()) {
            EXPECT_TRUE(calls.isEmpty());
            ASSERT_EQ(ui.messages().size(), shown + 1);
            EXPECT_EQ(ui.messages().last(), lists::OrdinaryInvoicesOnlyMessage);
        } else {
            EXPECT_EQ(calls, QStringList({c.call}));
            EXPECT_EQ(ui.messages().size(), shown);
        }
    }
}

TEST_F(InvoiceListActionsTest, TheCarPassMarkTurnsOverAndTheListShowsIt)
{
    auto list = open();
    const int mark = 10; // the Car-Pass column
    ASSERT_EQ(list->shownColumns()[mark].field, QStringLiteral("fccarpass"));
    ASSERT_TRUE(list->isChecked(0, mark));
    list->trigger(0, lists::invoiceop::Resetcarpass);
    EXPECT_FALSE(list->isChecked(0, mark));
    list->trigger(0, lists::invoiceop::Resetcarpass);
    EXPECT_TRUE(list->isChecked(0, mark));
    // This row starts without the mark, so a single turn sets it.
    list->trigger(1, lists::invoiceop::Resetcarpass);
    EXPECT_TRUE(list->isChecked(1, mark));
    EXPECT_TRUE(calls.isEmpty());

    // The general list has no Car-Pass item: nothing turns over.
    auto general = open(InvoiceListMode::General);
    // The mark of 20260004 was turned twice above and is set again; it has to stay that way in the
    // book itself.
    general->trigger(0, lists::invoiceop::Resetcarpass);
    EXPECT_TRUE(book().logical(u"fccarpass"));
}

} // namespace

TEST_F(InvoiceListActionsTest, ADeletionByTheListsModeAndTheListWithoutIt)
{
    // The cases share one book, so each starts from what the previous one left. The second removes
    // 20260003 at row 1, after which row 1 is 20260002 for the third.
    struct Case
    {
        InvoiceListMode mode;
        bool deletes;
        QString call;
        QList<qint64> after;
    };
    const Case cases[] = {
            {InvoiceListMode::Vehicle,
             false,
             "verwijderfact",
             {20260004, 20260003, 20260002, 20260001}},
            {InvoiceListMode::Vehicle, true, "verwijderfact", {20260004, 20260002, 20260001}},
            {InvoiceListMode::General, true, "verwijderfact2", {20260004, 20260001}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.call));
        calls.clear();
        deletes = c.deletes;
        auto list = open(c.mode);
        list->trigger(1, lists::invoiceop::Verwijderfact);
        EXPECT_EQ(calls, QStringList({c.call}));
        EXPECT_EQ(numbers(*list), c.after);
        // The list must keep a current row when the row it stood on disappears.
        EXPECT_GE(list->currentRow(), 0);
    }
}
