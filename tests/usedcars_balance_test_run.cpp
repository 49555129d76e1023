// The yearly used-car balance as a run: the period dialog, the end date held to today, the
// file in the install directory, the viewer, and what a cancel or a failure leaves.

#include "platform/textfile.h"
#include "platform/textviewer.h"
#include "services_fixture.h"
#include "store/codepage.h"
#include "usedcarflows/balance/autorapform.h"
#include "usedcarflows/balance/yearlybalance.h"
#include "usedcarflows/usedcarflows.h"
#include "usedcars_stock_testfixture.h"

namespace {

using app::FormModel;

// Stands in for the real viewer and records the paths it is asked to show, so a test can tell
// which file was opened and that none was after a cancel or a failure.
class FakeViewer : public platform::TextViewer
{
public:
    void show(const QString &path) override { shown << path; }
    QStringList shown;
};

class BalanceRun : public stocktest::StockFixture
{
protected:
    void SetUp() override
    {
        // This SetUp overrides the one of the base class, which therefore has to be called by
        // hand. It comes first because the next line already uses ctx.
        StockFixture::SetUp();
        // The viewer stays a member of the fixture, so its record can still be read after the run.
        ctx->services.textViewer = servicestest::borrowed<platform::TextViewer>(viewer);
    }

    QString printTxt() const { return dir.filePath(QStringLiteral("print.txt")); }

    // The lines of the file without the leading break and the form feed.
    QStringList reportLines() const
    {
        const QByteArray bytes = readFile(printTxt());
        // The file is in Windows-1252; decoding it first lets the tests compare with ordinary
        // strings, accents included.
        QString text = store::CodePage::windows1252().decode(bytes.constData(), bytes.size());
        // The order matters: the form feed sits at the end of the last line and would stay
        // attached to it after the split. For "\r\na\r\nb\f" the split gives "", "a" and "b", and
        // the empty first piece is then removed.
        text.chop(1);
        QStringList lines = text.split(QStringLiteral("\r\n"));
        lines.removeFirst();
        return lines;
    }
    // Tells the dialog to go on with the dates typed into it (an invalid date leaves a box).
    void goOn(const QDate &start = {}, const QDate &end = {})
    {
        // The step is queued here and runs later, when the dialog opens, so the dates are captured
        // by value. A box that is not typed into keeps the date the dialog offered.
        host.form([start, end](FormModel &form) {
            if (start.isValid())
                form.leaveDate(QStringLiteral("datum1"), start);
            if (end.isValid())
                form.leaveDate(QStringLiteral("datum2"), end);
            form.press(QStringLiteral("verder"));
        });
    }
    void expectTablesClosedButTheConfiguration() const
    {
        const store::WorkAreas &areas = ctx->workAreas();
        // Slot 0 means the table is open nowhere. A finished or failed run closes the car table,
        // while the configuration table must stay in its own slot.
        EXPECT_EQ(areas.slotOf(QStringLiteral("okkazie")), 0);
        EXPECT_EQ(areas.slotOf(QStringLiteral("fcvar")), app::slot::fcvar);
    }

    FakeViewer viewer;
};

TEST_F(BalanceRun, OffersTheCalendarYearAndEndsOnToday)
{
    // Sold on 20 June, five days after the day the run takes as today, so the sale falls outside
    // the shortened period.
    add({{"chassis", "SOLDLATER"},
         {"indatum", QDate(2024, 2, 1)},
         {"factdat", QDate(2024, 6, 20)}});
    host.form([](FormModel &form) {
        EXPECT_EQ(form.date(QStringLiteral("datum1")), QDate(2024, 1, 1));
        EXPECT_EQ(form.date(QStringLiteral("datum2")), QDate(2024, 12, 31));
        EXPECT_EQ(form.heading(), QStringLiteral("Balans van de okkazieverkoop gedurende periode"));
        EXPECT_EQ(form.box(QStringLiteral("datum1"))->label,
                  QStringLiteral("Geef de start-datum in : "));
        EXPECT_EQ(form.box(QStringLiteral("datum2"))->label,
                  QStringLiteral("Geef de eind-datum in : "));
        // Guards the two indexed checks below. A failed ASSERT leaves just this lambda, so the
        // button is then not pressed.
        ASSERT_EQ(form.buttons().size(), 2);
        EXPECT_EQ(form.buttons()[0].caption, QStringLiteral("Verder"));
        EXPECT_EQ(form.buttons()[1].caption, QStringLiteral("Terug"));
        form.press(QStringLiteral("verder"));
    });
    // Today is passed in as an argument, which keeps the expected dates independent of the clock.
    usedcars::yearlyBalance(*ctx, QDate(2024, 6, 15));

    EXPECT_TRUE(host.problems.isEmpty()) << host.problems.join(u'\n').toStdString();
    const QStringList lines = reportLines();
    // The dialog offered 31 December, but the report ends on 15 June: the end date is cut back
    // after the dialog closes.
    EXPECT_TRUE(lines.contains(
            QStringLiteral(" Verkochte auto's in de periode:01/01/2024-15/06/2024")));
    EXPECT_EQ(lines.last(), QString(112, u'='));
    // Sold after today: bought in the period, not sold in it, in stock at its end.
    EXPECT_EQ(lines.filter(QStringLiteral("SOLDLATER")).size(), 2);
    EXPECT_EQ(viewer.shown, QStringList{printTxt()});
    expectTablesClosedButTheConfiguration();
}

struct EndCase
{
    QDate typed;
    const char *title;
};

void PrintTo(const EndCase &c, std::ostream *os)
{
    *os << c.typed.toString(Qt::ISODate).toStdString();
}

// The fixture already derives from the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class BalanceEnd : public BalanceRun, public ::testing::WithParamInterface<EndCase>
{};

TEST_P(BalanceEnd, HoldsTheEndDateToToday)
{
    goOn(QDate(2024, 3, 1), GetParam().typed);
    usedcars::yearlyBalance(*ctx, QDate(2024, 6, 15));
    EXPECT_TRUE(reportLines().contains(QString::fromUtf8(GetParam().title)));
}

// An end before today or equal to it is kept, and a later one becomes today. The last case shows
// that an end before the start is neither refused nor swapped: the title runs from 1 March to 1
// February.
INSTANTIATE_TEST_SUITE_P(
        Balance,
        BalanceEnd,
        ::testing::Values(EndCase{QDate(2024, 4, 30), " Stock van de auto's op datum:30/04/2024"},
                          EndCase{QDate(2024, 6, 15), " Stock van de auto's op datum:15/06/2024"},
                          EndCase{QDate(2025, 1, 31), " Stock van de auto's op datum:15/06/2024"},
                          EndCase{QDate(2024, 2, 1),
                                  " Aangekochte auto's in de periode:01/03/2024-01/02/2024"}),
        [](const auto &info) { return std::to_string(info.index); });

struct CloseCase
{
    const char *how;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*step)(FormModel &);
};

void PrintTo(const CloseCase &c, std::ostream *os)
{
    *os << c.how;
}

class BalanceCancel : public BalanceRun, public ::testing::WithParamInterface<CloseCase>
{};

// "Terug", Escape, or a window closed otherwise: nothing written, nothing shown, the tables
// as they were.
TEST_P(BalanceCancel, LeavesAnEarlierFileUntouched)
{
    // The file must exist beforehand, so that the test can tell an untouched file from one that
    // was emptied or rewritten.
    ASSERT_TRUE(platform::textfile::writeBytes(printTxt(), "earlier"));
    host.form([](FormModel &form) { GetParam().step(form); });
    usedcars::yearlyBalance(*ctx, QDate(2024, 6, 15));
    EXPECT_EQ(readFile(printTxt()), QByteArray("earlier"));
    EXPECT_TRUE(viewer.shown.isEmpty());
    // After a cancel the car table is still in its slot, unlike after a finished run, where it is
    // closed.
    EXPECT_EQ(ctx->workAreas().slotOf(QStringLiteral("okkazie")), app::slot::okkazie);
}

INSTANTIATE_TEST_SUITE_P(
        Balance,
        BalanceCancel,
        ::testing::Values(CloseCase{"Terug",
                                    [](FormModel &form) { form.press(QStringLiteral("terug")); }},
                          CloseCase{"Escape", [](FormModel &form) { form.escape(); }},
                          // typed dates do not make a window closed otherwise go on
                          CloseCase{"window closed",
                                    [](FormModel &form) {
                                        form.leaveDate(QStringLiteral("datum1"), QDate(2024, 2, 1));
                                    }}),
        [](const auto &info) { return std::to_string(info.index); });

TEST_F(BalanceRun, AsksInFrenchOnFrenchScreens)
{
    french();
    host.form([](FormModel &form) {
        EXPECT_EQ(form.heading(), QStringLiteral("Codes/articles utilisée pendant la period"));
        EXPECT_EQ(form.box(QStringLiteral("datum1"))->label, QStringLiteral("Start Date"));
        EXPECT_EQ(form.box(QStringLiteral("datum2"))->label, QStringLiteral("Jusque "));
        form.press(QStringLiteral("terug"));
    });
    usedcars::yearlyBalance(*ctx, QDate(2024, 6, 15));
    // The dialog was opened once and nothing came after it.
    EXPECT_EQ(host.shown, QStringList{QStringLiteral("autorap")});
}

TEST_F(BalanceRun, PassesOverDeletedCars)
{
    add({{"chassis", "KEPT"}, {"indatum", QDate(2024, 2, 1)}});
    add({{"chassis", "GONE"}, {"indatum", QDate(2024, 2, 1)}});
    // Deletes the record added last, GONE; the deleted record is only marked and can still be met
    // when reading.
    ASSERT_TRUE(cars().deleteRecord().ok());
    // Makes deleted records visible again, so the run has to pass over them itself and cannot lean
    // on this setting.
    ctx->setHideDeleted(false);
    goOn();
    usedcars::yearlyBalance(*ctx, QDate(2024, 6, 15));
    const QStringList lines = reportLines();
    // Taken in during the period and not sold, the car is listed under the purchases and in the
    // closing stock.
    EXPECT_EQ(lines.filter(QStringLiteral("KEPT")).size(), 2);
    EXPECT_TRUE(lines.filter(QStringLiteral("GONE")).isEmpty());
}

TEST_F(BalanceRun, WritesWindowsTextWithABreakBeforeEachLine)
{
    add({{"chassis", "VF1ABC"}, {"merk", "Citroën C3"}, {"indatum", QDate(2024, 2, 1)}});
    goOn();
    usedcars::yearlyBalance(*ctx, QDate(2024, 6, 15));
    const QByteArray bytes = readFile(printTxt());
    EXPECT_TRUE(bytes.startsWith("\r\n="));
    EXPECT_TRUE(bytes.endsWith("=\f"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains("Citro\xEBn C3"));
}

// A file that cannot be written is said, and no viewer opens on an old one.
TEST_F(BalanceRun, SaysWhenTheFileCannotBeWritten)
{
    // A directory with the name of the file makes opening it for writing fail on any platform.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("print.txt")));
    goOn();
    usedcars::yearlyBalance(*ctx, QDate(2024, 6, 15));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains(QStringLiteral("print.txt")));
    EXPECT_TRUE(viewer.shown.isEmpty());
    expectTablesClosedButTheConfiguration();
}

TEST_F(BalanceRun, EntryPointRunsToTodayOfTheCalendar)
{
    // No dates are typed, so the offered period of the whole current year is used and its end is
    // cut back to today.
    goOn();
    usedcars::autorap(*ctx);
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(reportLines().contains(QStringLiteral(" Stock van de auto's op datum:")
                                       + today.toString(QStringLiteral("dd/MM/yyyy"))));
    // The opening stock is dated 1 January of the current year, which shows that the start follows
    // the calendar too.
    EXPECT_TRUE(reportLines().contains(QStringLiteral(" Stock van de auto's op datum:01/01/")
                                       + QString::number(today.year())));
}

} // namespace
