// The strict VAT-number rule and the clean-up tool that rewrites both tables with it.

#include "bookkeeping_fixture.h"
#include "customers/btwstr.h"
#include "customers/klantentable.h"
#include "bookkeeping/bookkeepingentries.h"

namespace {

// A number is rewritten if, after BE, the separators and one leading zero are gone, nine digits
// remain that do not begin with zero. "BE 123 456 789" leaves 123456789 and becomes "BE
// 0123.456.789". "BE 0012.345.678" leaves 012345678 and keeps its grouping. What does not fit is
// only put in capitals, as the Dutch number shows.
TEST(EnterpriseVatNumber, RegroupsOnlyNineDigitsNotBeginningWithZero)
{
    struct Case
    {
        const char *stored;
        const char *expected;
    };
    const std::vector<Case> cases{
            {"0123456789", "BE 0123.456.789"},
            {"123456789", "BE 0123.456.789"},
            {"be 0123.456.789", "BE 0123.456.789"},
            {"BE0123456789", "BE 0123.456.789"},
            {"BE 123 456 789", "BE 0123.456.789"},
            {"0123-456-789", "BE 0123.456.789"},
            {"  0123 . 456 . 789 ", "BE 0123.456.789"},
            {"BE 0123.456.789", "BE 0123.456.789"}, // a second run changes nothing
            {"0123456789 x7", "BE 0123.456.789"},   // what follows the nine digits goes
            {"BE 0012.345.678", "BE 0012.345.678"}, // nine digits beginning with 0
            {"be 0012.345.678", "BE 0012.345.678"},
            {"1234567890", "1234567890"}, // ten digits beginning with 1 stay as typed
            {"BE 1234.567.890", "BE 1234.567.890"},
            {"nl 8123.45.678.b01", "NL 8123.45.678.B01"}, // another country
            {"12345678", "12345678"},                     // too few digits
            {"01234567891", "01234567891"},               // too many
            {"x-0123456789", "X-0123456789"},
            {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        const QString result = customers::enterpriseVatNumber(QString::fromLatin1(c.stored));
        EXPECT_EQ(s(result), c.expected);
        // Applies the rule to its own result. The clean-up tool may be run again on tables it has
        // already rewritten, so a second pass must not alter anything, including the numbers left
        // as typed.
        EXPECT_EQ(s(customers::enterpriseVatNumber(result)), c.expected);
    }
}

// Adds an empty customers table to the fixture's invoices. A test fills both, closes the work
// areas, calls run() and then reads the tables and logs back from disk.
class Cleanup : public booktest::BookFixture
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        doctest::openNew(dir, ctx.workAreas(), app::slot::klanten, customers::klantenTable());
    }
    void addCustomer(const QString &name, const QString &btw, bool deleted = false)
    {
        store::WorkArea &k = area(app::slot::klanten);
        ASSERT_TRUE(k.appendBlank().ok());
        ASSERT_TRUE(k.replace(u"klantnaam", name).ok());
        ASSERT_TRUE(k.replace(u"klantbtw", btw).ok());
        // The record is marked after its fields are filled and it keeps them, so column() can show
        // whether the tool touched it.
        if (deleted) {
            ASSERT_TRUE(k.deleteRecord().ok());
        }
    }
    // Walks the table by record number, from 1 to recordCount(), so records marked as deleted are
    // included. Area 20 is closed again because a table left open could keep a following run from
    // getting it. The check on opening is an EXPECT, since ASSERT cannot be used in a function
    // that returns a value.
    QStringList column(const QString &table, const QString &field)
    {
        store::WorkAreas &areas = ctx.workAreas();
        EXPECT_TRUE(areas.use(20, table).ok());
        QStringList values; // deleted records too
        const store::Table &t = *areas[20].table();
        for (quint32 r = 1; r <= t.recordCount(); ++r)
            values << t.value(r, t.fieldIndex(field)).toText();
        areas.close(20);
        return values;
    }
    // Both keys are queued beforehand because btwtoond() runs to its end within the call. They are
    // used up by it, so a second run needs its own two.
    void run()
    {
        ui.answerKey(app::Key::Enter);
        ui.answerKey(app::Key::Enter);
        printing::btwtoond(ctx);
    }
};

TEST_F(Cleanup, RewritesBothTablesAndLogsEveryFilledNumber)
{
    // Exactly fills the 32 positions the log gives a name, so the next word follows without a
    // space. Shorter names are padded to the same width.
    const QString fullName(32, u'N');
    addCustomer(QStringLiteral("JANSSENS"), QStringLiteral("be 0123.456.749"));
    addCustomer(fullName, QStringLiteral("123456749"));
    // Neither this blank number nor the deleted record below gets a log line, and both keep what
    // they had.
    addCustomer(QStringLiteral("ZONDER"), QStringLiteral("   "));
    addCustomer(QStringLiteral("WEG"), QStringLiteral("0999999999"), true);
    add({1, QDate(2026, 1, 5), "", "PEETERS", "0123-456-749", "1", "0", "1"});
    // The tool opens the tables itself and refuses one that is in use, so the fixture must let go
    // of them first.
    ctx.workAreas().closeAll();
    run();

    EXPECT_EQ(column(QStringLiteral("klanten"), QStringLiteral("klantbtw")),
              (QStringList{"BE 0123.456.749", "BE 0123.456.749", "", "0999999999"}));
    EXPECT_EQ(column(QStringLiteral("factuur"), QStringLiteral("klantbtw")),
              QStringList{"BE 0123.456.749"});
    const QByteArray customers = "\r\nHet btwnummer be 0123.456.749 van JANSSENS"
                                 "                        is vervangen door BE 0123.456.749"
                                 "\r\nHet btwnummer 123456749       van NNNNNNNNNNNNNNNNNNNNNNNNN"
                                 "NNNNNNNis vervangen door BE 0123.456.749";
    EXPECT_EQ(readFile(dir.filePath("btwtoond.txt")), customers);
    EXPECT_EQ(readFile(dir.filePath("btwtoondf.txt")),
              QByteArray("\r\nHet btwnummer 0123-456-749    van PEETERS"
                         "                         is vervangen door BE 0123.456.749"));
    EXPECT_EQ(viewer.shown,
              (QStringList{dir.filePath("btwtoond.txt"), dir.filePath("btwtoondf.txt")}));
    // Skips the leading line break and takes the first line whole: 14 + 15 + 5 + 32 + 18 + 15 = 99
    // characters, with the old number padded to 15 and the name to 32.
    EXPECT_TRUE(ui.printed().contains(QString::fromLatin1(customers.mid(2, 99))));
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
    // closeAll() came before the tool, so finding fcvar in its slot here means that the tool
    // leaves it open for the rest of the program.
    EXPECT_EQ(ctx.workAreas()[app::slot::fcvar].alias(), u"fcvar");

    // A second run changes nothing and logs every record again.
    run();
    EXPECT_EQ(column(QStringLiteral("klanten"), QStringLiteral("klantbtw")).first(),
              u"BE 0123.456.749");
    const QByteArray again = readFile(dir.filePath("btwtoond.txt"));
    // Two lines and not four: the log is written afresh by each run instead of being added to.
    EXPECT_EQ(again.count("is vervangen door BE 0123.456.749"), 2);
    EXPECT_TRUE(again.startsWith("\r\nHet btwnummer BE 0123.456.749 van JANSSENS "));
}

TEST_F(Cleanup, ATableThatDoesNotOpenIsReportedAndItsLogNotWritten)
{
    addCustomer(QStringLiteral("JANSSENS"), QStringLiteral("123456749"));
    ctx.workAreas().closeAll();
    // Possible only after closeAll(), as Windows does not remove a file that is still open.
    ASSERT_TRUE(QFile::remove(dir.filePath("factuur.dbf")));
    run();
    // The customers are handled on their own, so their log exists even though the invoices could
    // not be opened.
    EXPECT_TRUE(QFile::exists(dir.filePath("btwtoond.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("btwtoondf.txt")));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(u"factuur: "));
}

TEST_F(Cleanup, ATableAnotherWorkstationHoldsIsRefusedBeforeAnythingChanges)
{
    addCustomer(QStringLiteral("JANSSENS"), QStringLiteral("123456749"));
    add({1, QDate(2026, 1, 5), "", "PEETERS", "0123-456-749", "1", "0", "1"});
    ctx.workAreas().closeAll();
    // Another workstation has the customers open: an open of its own, as another process's.
    store::Error e;
    auto held = store::Table::open(dir.filePath("klanten.dbf"), store::OpenMode::Shared, &e);
    ASSERT_TRUE(held) << s(e.reason);
    run();
    // Released before column() opens the same file, so that the reading does not depend on how the
    // two opens share it.
    held.reset();

    EXPECT_EQ(column(QStringLiteral("klanten"), QStringLiteral("klantbtw")),
              QStringList{"123456749"});
    EXPECT_FALSE(QFile::exists(dir.filePath("btwtoond.txt")));
    EXPECT_EQ(ui.messages(),
              QStringList{"klanten: klanten.dbf is in gebruik door een ander programma"});
    // The invoices, which nobody held, are done.
    EXPECT_EQ(column(QStringLiteral("factuur"), QStringLiteral("klantbtw")),
              QStringList{"BE 0123.456.749"});
}

} // namespace
