// The invoice list over a book longer than a few screens: it reads the rows from the top of the
// number order as they are asked for, and the rows it gives are those of the whole book.

#include "lists_invoicelist_pages_fixture.h"

namespace {

using liststest::InvoiceListPagesTest;

TEST_F(InvoiceListPagesTest, ReadsTheTopFirstAndTheRestAsAskedInTheOrderOfTheBook)
{
    auto list = open();
    ASSERT_GT(list->rowCount(), 0);
    EXPECT_LT(list->rowCount(), int(expected(false).size())); // not every record first
    EXPECT_GT(list->moreRows(), 0);
    EXPECT_EQ(liststest::InvoiceBookFixture::numbers(*list),
              expected(false).mid(0, list->rowCount()));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(book().number(u"factnr").toInt(), expected(false).first());

    // Scrolling on leaves slot 1 on the current row's record.
    list->setCurrentRow(3);
    list->enter(3);
    readAll(*list);
    EXPECT_EQ(book().number(u"factnr").toInt(), expected(false)[3]);
    EXPECT_EQ(liststest::InvoiceBookFixture::numbers(*list), expected(false));
    EXPECT_EQ(list->moreRows(), 0);
    EXPECT_EQ(list->value(list->rowCount() - 1, QStringLiteral("factnr")).toDecimal().toInt(),
              expected(false).last());
}

TEST_F(InvoiceListPagesTest, SearchesGiveTheMatchesOfTheWholeBook)
{
    struct Case
    {
        const char *name;
        int choice; // of the general list
        QString text;
    };
    const Case cases[] = {{"by name", 0, QStringLiteral("peeters")}, {"unpaid", 1, QString()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto list = open(lists::InvoiceListMode::General);
        list->setChoice(c.choice);
        list->setSearchText(c.text);
        list->search();
        ASSERT_TRUE(list->isFiltered());
        readAll(*list);
        EXPECT_EQ(liststest::InvoiceBookFixture::numbers(*list), expected(true));
        list->clear();
        EXPECT_EQ(liststest::InvoiceBookFixture::numbers(*list),
                  expected(false).mid(0, list->rowCount()));
    }
}

TEST_F(InvoiceListPagesTest, ARefreshKeepsTheRowsReadAndStaysOnTheRecordFarDown)
{
    auto list = open();
    readAll(*list);
    const int shown = list->rowCount();
    const int far = shown - 2;
    const qint64 number = expected(false)[far];
    // The opened invoice gains two newer ones, which push it down past what was read.
    onEdit = [this] {
        add({20259998, "Nieuw"});
        add({20259999, "Nieuw"});
    };
    list->click(far);
    EXPECT_EQ(calls.last(), QStringLiteral("fcedit %1").arg(number));
    EXPECT_GE(list->rowCount(), shown);
    EXPECT_EQ(liststest::InvoiceBookFixture::numbers(*list).mid(0, 2),
              (QList<qint64>{20259999, 20259998}));
    ASSERT_GE(list->currentRow(), 0);
    EXPECT_EQ(list->value(list->currentRow(), QStringLiteral("factnr")).toDecimal().toInt(),
              number);
    EXPECT_EQ(book().number(u"factnr").toInt(), number);

    // A current record deleted meanwhile is not looked for: the list goes to its top.
    onEdit = [this] { ASSERT_TRUE(book().deleteRecord().ok()); };
    list->click(far);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(book().number(u"factnr").toInt(), 20259999);
}

} // namespace
