// Stock, lines and totals of the text editor where a plain reading would lose or corrupt data.

#include "texteditor/texteditorentry.h"
#include "texteditor_fixture.h"

namespace {

using namespace texttest;

class TextEditorData : public TextEditorFixture
{
protected:
    void run(const char *parameter)
    {
        texteditor::fconscr(ctx, texteditor::parseParameter(QString::fromLatin1(parameter)));
    }

    // Needed by tests that expect a quantity to be booked; with the setting off the stock stays as
    // it is, as the StockManagementOff case shows.
    void stockOn()
    {
        configure([](config::FcVar &fc) { fc.stockbeh = true; });
    }

    // Types one FILTER line of the quantity, description and price kept.
    void typeFilter(const char *quantity)
    {
        // The prompts after the code are description, quantity, price and discount. FILTER needs
        // stock before this is used: at 0 the article's own prompts would come first, as they do
        // for OLIE below.
        code(QStringLiteral("FILTER"));
        keep();
        field(QString::fromLatin1(quantity));
        keep();
        keep();
    }
};

// Leaving with j undoes what the lines booked but not a delivery. FILTER goes 10 - 3 = 7 and back
// to 10; OLIE goes 0 + 4 = 4, then 3 for its line, and back to 4.
TEST_F(TextEditorData, AbandoningANewDocumentGivesItsStockBackAndKeepsTheHeaderTable)
{
    stockOn();
    addArticle({"FILTER", "Oliefilter", "20", "10", true});
    addArticle({"OLIE", "Olie", "10", "0", true});
    // Serves as a tracer: packing the header table would remove this record, and the count of 2
    // below would fail.
    addHeader(20250001); // an older document, deleted but not yet packed away
    ASSERT_TRUE(header().deleteRecord().ok());
    typeFilter("3");
    // OLIE has no stock, so five article prompts come first, then the stock change of 4, and after
    // that the line with a quantity of 1.
    code(QStringLiteral("OLIE")); // a top-up is a delivery, not part of the document
    for (int i = 0; i < 5; ++i)
        keep();
    field(QStringLiteral("4"));
    keep();
    field(QStringLiteral("1"));
    keep();
    keep();
    code({}, Key::Escape);
    ui.answerKey(app::KeyPress(QChar(u'j')));

    run("VDU,ADD");

    expectNoProblems();
    EXPECT_EQ(stockOf("FILTER"), Decimal(10));
    EXPECT_EQ(stockOf("OLIE"), Decimal(4)) << "the top-up stays, the line's quantity returns";
    EXPECT_EQ(ctx.vars.printnum, 0);
    EXPECT_TRUE(output.prints.isEmpty());
    const store::Table &t = *header().table();
    ASSERT_EQ(t.recordCount(), 2u) << "the header table is not packed";
    for (quint32 r = 1; r <= 2; ++r)
        EXPECT_TRUE(t.isDeleted(r)) << r;
    EXPECT_TRUE(linesOf(docNumber).isEmpty());
    // Both records are still in the table while linesOf() finds none, so it passes over deleted
    // ones.
    EXPECT_EQ(lines().table()->recordCount(), 2u) << "the lines are marked deleted";
    const auto keys = ui.log(Kind::Print);
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(s(keys.last().text), "Bent u zeker dat u de factuur wil verlaten (j/n)?");
}

// The document must survive the question: the next code is taken, and STOP then prints it as
// usual.
TEST_F(TextEditorData, AnotherAnswerThanJGoesOnWithThePageRedrawn)
{
    code({}, Key::Escape);
    ui.answerKey(app::KeyPress(QChar(u'n')));
    code(QStringLiteral("STOP"));
    run("VDU,ADD");
    expectNoProblems();
    ASSERT_FALSE(header().eof());
    EXPECT_FALSE(header().isDeleted());
    EXPECT_EQ(output.prints.size(), 1);
}

// The lines of two documents alternate in the table, so stepping back by record would land on
// OTHER1 between C and A. The input goes from row 9 to C on 8, to A on 7, and past the first line
// back to 9.
TEST_F(TextEditorData, GoingBackReachesOnlyTheDocumentsOwnLines)
{
    addHeader(docNumber);
    addLine(docNumber, {"A", "1", "10"});
    addLine(20269999, {"OTHER1", "1", "10"});
    addLine(docNumber, {"C", "1", "10"});
    addLine(20269999, {"OTHER2", "1", "10"});
    header().go(1);
    code({}, Key::Up);
    code({}, Key::Up); // on C
    code({}, Key::Up); // on A, the first: going back ends
    code({}, Key::Escape);

    run("VDU,EDIT");

    expectNoProblems();
    EXPECT_EQ(fields(),
              (QStringList{QStringLiteral("9,0:"),
                           QStringLiteral("8,0:C"),
                           QStringLiteral("7,0:A"),
                           QStringLiteral("9,0:")}));
    EXPECT_EQ(linesOf(20269999),
              (QStringList{QStringLiteral("OTHER1 1.00 10.00"),
                           QStringLiteral("OTHER2 1.00 10.00")}));
}

TEST_F(TextEditorData, GoingBackOnANewDocumentPassesOverOtherDocumentsLines)
{
    // The one record in the table belongs to another document, so going back must find nothing and
    // stay on row 7.
    addLine(20269999, {"OTHER", "2", "10"});
    code({}, Key::Up); // no line of its own yet
    code({}, Key::Escape);
    // A capital J confirms as well as the small one.
    ui.answerKey(app::KeyPress(QChar(u'J')));

    run("VDU,ADD");

    expectNoProblems();
    EXPECT_EQ(fields(), (QStringList{QStringLiteral("7,0:"), QStringLiteral("7,0:")}));
    EXPECT_EQ(linesOf(20269999), QStringList{QStringLiteral("OTHER 2.00 10.00")});
}

TEST_F(TextEditorData, ALineLeftEmptyOnGoingBackIsDeletedAndItsStockReturns)
{
    stockOn();
    addArticle({"FILTER", "Oliefilter", "20", "8", true});
    addHeader(docNumber);
    // A description line: it has no code, and its quantity and price are 0.
    addLine(docNumber, {"", "0", "0", "Commissie"});
    // The stock of 8 already allows for these 2, since addLine() stores a line without booking it.
    addLine(docNumber, {"FILTER", "2", "20"});
    header().go(1);
    // The first Up reaches FILTER, the last line, and the second the description line above it.
    code({}, Key::Up);
    code({}, Key::Up);
    code({});              // the description line: emptied code deletes it
    code({}, Key::Escape); // left as stored

    run("VDU,EDIT");

    expectNoProblems();
    EXPECT_EQ(linesOf(docNumber), QStringList{QStringLiteral("FILTER 2.00 20.00")});
    EXPECT_EQ(stockOf("FILTER"), Decimal(8)) << "a line without a code books nothing";
    // What is left is 2 x 20 = 40, and 21 % makes it 48.40.
    EXPECT_EQ(header().number(u"fcexc"), Decimal(40)) << "the changed document keeps its totals";
    EXPECT_EQ(header().number(u"fcinc"), dec("48.40"));
}

struct CorrectionCase
{
    const char *name;
    bool stockbeh;
    // Whether the article itself is under stock management; the general setting alone is not
    // enough to book.
    bool managed;
    bool quotes;
    const char *type;
    const char *stockAfter;
};

class QuantityCorrection : public TextEditorData,
                           public ::testing::WithParamInterface<CorrectionCase>
{};

// Just the difference with the stored quantity is booked. From 2 to 5 is 3 more, so an invoice
// goes from 10 to 7 and a credit note to 13. Booking the full 5 again would leave 5 or 15.
TEST_P(QuantityCorrection, BooksStockOnlyAsAnArticleLineWould)
{
    const CorrectionCase &c = GetParam();
    configure([&c](config::FcVar &fc) { fc.stockbeh = c.stockbeh; });
    addArticle({"FILTER", "Oliefilter", "20", "10", c.managed});
    book(c.quotes);
    addHeader(docNumber, QString::fromLatin1(c.type));
    addLine(docNumber, {"FILTER", "2", "20"});
    header().go(1);
    code({}, Key::Up);
    code(QStringLiteral("FILTER"));
    keep();                     // description
    field(QStringLiteral("5")); // quantity
    keep();                     // the line's price
    keep();                     // discount
    code({}, Key::Escape);

    run(c.quotes ? "OFF,EDIT" : "VDU,EDIT");

    expectNoProblems();
    EXPECT_EQ(linesOf(docNumber), QStringList{QStringLiteral("FILTER 5.00 20.00")});
    EXPECT_EQ(stockOf("FILTER"), dec(c.stockAfter));
    const auto f = ui.log(Kind::Field);
    // Guards the index 4 used below. Entry 0 is the input row left with Up, followed by code,
    // description, quantity and price.
    ASSERT_GE(f.size(), 5);
    EXPECT_EQ(f.at(4).col, 79) << "the line's own price";
    EXPECT_EQ(f.at(4).title, QStringLiteral("9999.99"));
}

INSTANTIATE_TEST_SUITE_P(
        Documents,
        QuantityCorrection,
        ::testing::Values(CorrectionCase{"Invoice", true, true, false, "", "7"},
                          CorrectionCase{"CreditNote", true, true, false, "Credit", "13"},
                          CorrectionCase{"Quote", true, true, true, "Offerte", "10"},
                          CorrectionCase{"StockManagementOff", false, true, false, "", "10"},
                          CorrectionCase{"ArticleNotManaged", true, false, false, "", "10"}),
        [](const auto &info) { return std::string(info.param.name); });

// Two bookings instead of one difference: FILTER gets its 2 back (10 + 2 = 12) and LUCHT gives 3
// (10 - 3 = 7).
TEST_F(TextEditorData, ChangingALinesCodeMovesItsStockToTheNewArticle)
{
    stockOn();
    addArticle({"FILTER", "Oliefilter", "20", "10", true});
    addArticle({"LUCHT", "Luchtfilter", "15", "10", true});
    addHeader(docNumber);
    addLine(docNumber, {"FILTER", "2", "20"});
    header().go(1);
    code({}, Key::Up);
    code(QStringLiteral("LUCHT"));
    keep();
    field(QStringLiteral("3"));
    keep();
    keep();
    code({}, Key::Escape);

    run("VDU,EDIT");

    expectNoProblems();
    EXPECT_EQ(stockOf("FILTER"), Decimal(12)) << "the old article gets its quantity back";
    EXPECT_EQ(stockOf("LUCHT"), Decimal(7));
}

// Escape prints nothing on a stored document, but the totals must still follow the new line: 2 x
// 10 + 30 = 50, tax 10.50, together 60.50.
TEST_F(TextEditorData, LeavingAChangedDocumentStoresItsTotals)
{
    addHeader(docNumber);
    addLine(docNumber, {"A", "2", "10"});
    header().go(1);
    code(QStringLiteral("X"));
    field(QStringLiteral("Werk"));
    field(QStringLiteral("1"));
    field(QStringLiteral("30"));
    field(QStringLiteral("0"));
    code({}, Key::Escape);

    run("VDU,EDIT");

    expectNoProblems();
    EXPECT_EQ(header().number(u"fcexc"), Decimal(50));
    EXPECT_EQ(header().number(u"fcbtw"), dec("10.50"));
    EXPECT_EQ(header().number(u"fcinc"), dec("60.50"));
    EXPECT_TRUE(output.prints.isEmpty());
}

TEST_F(TextEditorData, LeavingAnUnchangedDocumentKeepsWhatItStored)
{
    addHeader(docNumber);
    addLine(docNumber, {"A", "2", "10"});
    // Deliberately not the 20 that the line adds up to, so that any recalculation on leaving would
    // show.
    ASSERT_TRUE(header().replace(u"fcexc", Decimal(999)).ok());
    header().go(1);
    code({}, Key::Escape);
    run("VDU,EDIT");
    expectNoProblems();
    EXPECT_EQ(header().number(u"fcexc"), Decimal(999));
}

TEST_F(TextEditorData, SavingANewDocumentWithoutPrintsStoresItsTotals)
{
    code(QStringLiteral("X"));
    field(QStringLiteral("Werk"));
    field(QStringLiteral("2"));
    field(QStringLiteral("50"));
    field(QStringLiteral("0"));
    // Ctrl-W opens the closing form, where opslaan saves the document without a print. The totals
    // must be stored on this way out too: 2 x 50 = 100, and 121 with tax.
    code({}, Key::CtrlW);
    host.form([](app::FormModel &f) { f.press(QStringLiteral("opslaan")); });

    run("VDU,ADD");

    expectNoProblems();
    EXPECT_EQ(ctx.vars.printnum, 0);
    EXPECT_TRUE(output.prints.isEmpty());
    EXPECT_EQ(header().number(u"fcexc"), Decimal(100));
    EXPECT_EQ(header().number(u"fcinc"), Decimal(121));
    EXPECT_EQ(host.shown, QStringList{QStringLiteral("fcopm")});
}

} // namespace
