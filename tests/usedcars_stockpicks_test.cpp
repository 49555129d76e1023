// The two text-mode pick lists of used cars: which cars they offer, the make filter, the bars'
// columns, and what a choice, the last bar and Escape leave in the table.

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/screen.h"
#include "app/scriptedui.h"
#include "documents_testutil.h"
#include "testutil.h"
#include "usedcars/okkazietable.h"
#include "usedcars/stockpicks.h"

#include <vector>

namespace {

using store::Decimal;
using usedcars::StockPick;
using Kind = usedcars::TodayPick::Kind;

// The fixed day of these tests: FixedDay reports it as the clock's day, Car uses it as the default
// intake date, and the bars show it as 09/03/2026.
const QDate today(2026, 3, 9);

class FixedDay : public app::Clock
{
public:
    // The :: is needed because plain today would name this method instead of the constant.
    QDate today() const override { return ::today; }
};

// One row for add(). The defaults describe an unsold car taken in today, so a test spells out just
// the fields it depends on.
struct Car
{
    const char *merk;
    const char *chassis = "";
    QDate indatum = today;
    bool sold = false;
    const char *aankoopeur = "5000";
    const char *catprijs = "7500";
};

class StockPicks : public ::testing::Test
{
protected:
    // The clock is replaced before a pick list runs, so which cars count as today's does not
    // depend on the day of the test run.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        ctx->services.clock = std::make_shared<FixedDay>();
        doctest::openNew(dir, ctx->workAreas(), app::slot::okkazie, usedcars::okkazieTable());
        screen = ui.openScreen(25, 80);
    }

    // An empty table in place of the one before.
    void fresh()
    {
        // The table is closed before its files are deleted, as some platforms refuse to remove an
        // open file. The removal of the .fpt is not asserted, so its absence does not stop the
        // test.
        ctx->workAreas().close(app::slot::okkazie);
        ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("okkazie.dbf"))));
        QFile::remove(dir.filePath(QStringLiteral("okkazie.fpt")));
        doctest::openNew(dir, ctx->workAreas(), app::slot::okkazie, usedcars::okkazieTable());
    }

    store::WorkArea &cars() const { return ctx->workAreas()[app::slot::okkazie]; }

    // Appends a record and fills it through the work area, which leaves the new record current. A
    // failing ASSERT ends this helper but not the calling test.
    void add(const Car &c)
    {
        store::WorkArea &a = cars();
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(a.replace(u"merk", QString::fromUtf8(c.merk)).ok());
        ASSERT_TRUE(a.replace(u"chassis", QString::fromUtf8(c.chassis)).ok());
        ASSERT_TRUE(a.replace(u"indatum", c.indatum).ok());
        ASSERT_TRUE(a.replace(u"ingebruik", QDate(2019, 5, 2)).ok());
        ASSERT_TRUE(a.replace(u"aankoopeur", dec(c.aankoopeur)).ok());
        ASSERT_TRUE(a.replace(u"catprijs", dec(c.catprijs)).ok());
        // A sale is written as both an invoice date and an invoice number. For an unsold car both
        // stay as appendBlank left them.
        if (c.sold) {
            ASSERT_TRUE(a.replace(u"factdat", today.addDays(-1)).ok());
            ASSERT_TRUE(a.replace(u"factnr", Decimal::fromInt(20260001)).ok());
        }
    }
    void addUnsold(int n)
    {
        // Odd numbers become Peugeots and even ones Corsas, so n = 11 gives 6 Peugeots and 5
        // Corsas. The filter test counts on that 5.
        for (int i = 1; i <= n; ++i)
            add({i % 2 ? "Peugeot 208" : "Opel Corsa", "VF3AAAAA00000000"});
    }

    // The entries of the last pop-up list shown.
    QStringList lastList() const
    {
        // The log holds a list as one text with a line per bar, headings and last bar included, so
        // an index in the result is also the answer that picks that bar.
        const QList<app::ScriptedUi::Shown> lists = ui.log(app::ScriptedUi::Shown::Kind::Popup);
        return lists.isEmpty() ? QStringList() : lists.last().text.split(u'\n');
    }
    // Counts from the start of the test, so a loop over cases has to compare the number before and
    // after a call.
    qsizetype fieldsAsked() const { return ui.log(app::ScriptedUi::Shown::Kind::Field).size(); }

    // Members are destroyed in reverse order: the context goes before the ui and the directory it
    // was built on.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
    std::unique_ptr<app::Screen> screen;
};

TEST_F(StockPicks, BarColumnsAndOverflow)
{
    struct Case
    {
        const char *name;
        QDate ingebruik;
        const char *aankoopeur;
        const char *catprijs;
        const char *merk;
        QString bar;
    };
    // Amounts are rounded to whole numbers (7499.50 gives 7500) and get five positions: 99999
    // fits, while 100000 and -99999, with its sign, turn into asterisks. A make is cut at 17
    // characters in a column of 18, so a blank stays before the chassis. Without a first-use date
    // the year is 0.
    const std::vector<Case> cases{
            {"plain",
             QDate(2019, 5, 2),
             "5000.40",
             "7499.50",
             "Peugeot 208",
             " 7 2019   5000    7500 Peugeot 208        VF3AAAAA000000007 09/03/2026"},
            {"no first use, long make",
             QDate(),
             "0",
             "99999",
             "Mercedes-Benz C 220 CDI Avantgarde",
             " 7    0      0   99999 Mercedes-Benz C 2  VF3AAAAA000000007 09/03/2026"},
            {"too wide",
             QDate(2019, 5, 2),
             "100000",
             "-99999",
             "Opel",
             " 7 2019  *****   ***** Opel               VF3AAAAA000000007 09/03/2026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString bar = usedcars::stockPickBar(7,
                                                   c.ingebruik,
                                                   dec(c.aankoopeur),
                                                   dec(c.catprijs),
                                                   QString::fromUtf8(c.merk),
                                                   QStringLiteral("VF3AAAAA000000007"),
                                                   today);
        EXPECT_EQ(bar, c.bar);
        // The columns are 2, 4, 6, 7, 18, 17 and 10 wide, 64 together, and six separating blanks
        // make 70.
        EXPECT_EQ(bar.size(), 70);
    }
}

// More than 10 unsold cars ask for a make filter; sold cars do not count and are not offered.
TEST_F(StockPicks, ZoekokkAsksAFilterOnlyForMoreThanTenUnsold)
{
    struct Case
    {
        int unsold;
        const char *filter; // nullptr: none asked
        int listed;
    };
    // 10 and 11 lie on either side of the limit. An empty filter keeps all 11 cars, "  corsa "
    // matches in spite of its blanks and lower case, and a make that is not there still shows a
    // list, without cars.
    const std::vector<Case> cases{
            {10, nullptr, 10}, {11, "", 11}, {11, "  corsa ", 5}, {11, "Fiat", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.unsold) + " " + (c.filter ? c.filter : "-"));
        fresh();
        // The sold car is a Corsa on purpose. With 10 unsold cars there are 11 records, yet no
        // filter may be asked, and the corsa filter must find 5 cars and not 6.
        add({"Opel Corsa", "SOLD", today, true});
        addUnsold(c.unsold);
        const qsizetype before = fieldsAsked();
        // Answers are queued before the call, because zoekokk runs its whole dialogue before it
        // returns.
        if (c.filter)
            ui.answerField(QString::fromUtf8(c.filter));
        ui.answerChoice(-1);
        EXPECT_EQ(usedcars::zoekokk(*ctx, *screen), StockPick::None);
        EXPECT_EQ(fieldsAsked() - before, c.filter ? 1 : 0);
        const QStringList list = lastList();
        // The 3 extra lines are the two headings and the last bar. The ASSERT also protects the
        // fixed indexes below.
        ASSERT_EQ(list.size(), c.listed + 3);
        EXPECT_EQ(list.first(),
                  QStringLiteral("Nr Jaar Inkoop Verkoop Merk               Chassis"));
        EXPECT_EQ(list.at(1),
                  QStringLiteral("-- ---- ------ ------- ------------------ -----------------"));
        EXPECT_EQ(list.last(), QStringLiteral("=======>   Okkazie inbrengen   <======="));
        for (int i = 2; i < list.size() - 1; ++i) {
            // Bars are numbered by their place in the list, not by record: the sold car is record
            // 1, so bar number 1 shows record 2.
            EXPECT_EQ(list.at(i).left(2), QString::number(i - 1).rightJustified(2));
            EXPECT_FALSE(list.at(i).contains(QStringLiteral("SOLD")));
        }
        EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u", "));
    }
}

TEST_F(StockPicks, ZoekokkChoiceLastBarAndEscape)
{
    add({"Peugeot 208", "VF3AAAAA000000001"});
    add({"Opel Corsa", "W0L00000000000002", today, true});
    add({"Opel Corsa", "W0L00000000000003"});
    add({"Opel Corsa", "W0L00000000000003"}); // the same car twice
    struct Case
    {
        const char *name;
        std::vector<int> answers;
        StockPick result;
        quint32 records;
        quint32 current;
    };
    // Bars: 0-1 headings, 2 = record 1, 3 = record 3, 4 = record 4, 5 = the last bar.
    const std::vector<Case> cases{
            {"a car", {2}, StockPick::Positioned, 4, 1},
            {"the twin goes to the first", {4}, StockPick::Positioned, 4, 3},
            {"a heading is no choice", {0, 1, 3}, StockPick::Positioned, 4, 3},
            {"the last bar", {5}, StockPick::Appended, 5, 5},
            {"Escape", {-1}, StockPick::None, 5, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Record 2 is sold and so never offered. Starting there shows whether a call moved the
        // pointer, and Escape must leave it there.
        cars().go(2);
        for (int answer : c.answers)
            ui.answerChoice(answer);
        EXPECT_EQ(usedcars::zoekokk(*ctx, *screen), c.result);
        EXPECT_EQ(cars().count(), c.records);
        EXPECT_EQ(cars().recno(), c.current);
        if (c.result == StockPick::Appended) {
            EXPECT_EQ(cars().text(u"merk"), QString());
            EXPECT_FALSE(cars().date(u"indatum").isValid()) << "a blank record";
        }
        // Nothing may be left over: in the heading case this shows that answers 0 and 1 were used
        // up and the list went on to take 3.
        EXPECT_EQ(ui.pendingAnswers(), 0);
        EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u", "));
    }
}

TEST_F(StockPicks, Zoekokk2OffersTodaysUnsoldCarsAndHandsBackTheChoice)
{
    add({"Peugeot 208", "VF3AAAAA000000001"});
    add({"Opel Corsa", "W0L00000000000002", today.addDays(-1)});
    add({"Opel Corsa", "W0L00000000000003", today, true});
    add({"Citroen C3 Aircross Shine", "VF700000000000004", today, false, "100000"});
    struct Case
    {
        const char *name;
        int answer;
        Kind kind;
        quint32 recno;
    };
    // Records 2 (yesterday's) and 3 (sold) are not offered, so bar 2 is record 1, bar 3 is record
    // 4 and bar 4 is the new sale. That choice and Escape both give recno 0, so kind has to tell
    // them apart.
    const std::vector<Case> cases{
            {"first car", 2, Kind::Car, 1},
            {"second car", 3, Kind::Car, 4},
            {"new sale", 4, Kind::NewSale, 0},
            {"Escape", -1, Kind::None, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cars().go(2);
        ui.answerChoice(c.answer);
        const usedcars::TodayPick pick = usedcars::zoekokk2(*ctx, *screen);
        EXPECT_EQ(pick.kind, c.kind);
        EXPECT_EQ(pick.recno, c.recno);
        EXPECT_EQ(cars().recno(), 2u) << "the pointer stays";
        EXPECT_EQ(cars().count(), 4u) << "nothing appended";
        const QStringList list = lastList();
        ASSERT_EQ(list.size(), 5);
        EXPECT_EQ(list.first(),
                  QStringLiteral("Nr Jaar Inkoop Verkoop Merk+model         Chassis"));
        // The bar is cut at 62 characters, which leaves only the day of the intake date. The price
        // of 100000 shows as asterisks here too.
        EXPECT_EQ(list.at(3),
                  QStringLiteral(" 2 2019  *****    7500 Citroen C3 Aircro  VF700000000000004 09"));
        EXPECT_EQ(list.last(), QStringLiteral("=======>   Nieuwe verkoop   <======="));
        for (const QString &bar : list)
            EXPECT_LE(bar.size(), 62);
        // The chosen bar comes back as it was shown, the new-sale bar included. Escape gives an
        // empty text.
        EXPECT_EQ(pick.bar, c.answer >= 0 ? list.at(c.answer) : QString());
    }
}

} // namespace
