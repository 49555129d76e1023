// The payments overview: the day rule, the list's filter, the paid mark stored at once without
// moving the list, and the text listing byte for byte.

#include "app/clock.h"
#include "payments/paymentsoverview.h"
#include "lists_invoicelist_fixture.h"
#include "platform/print/recorder.h"
#include "platform/textviewer.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

namespace {

using liststest::InvoiceBookFixture;

class FixedClock : public app::Clock
{
public:
    explicit FixedClock(QDate d)
        : day(d)
    {}
    QDate today() const override { return day; }
    QDate day;
};

class RecordingViewer : public platform::TextViewer
{
public:
    void show(const QString &path) override { shown << path; }
    QStringList shown;
};

TEST(PaymentsDayRule, FifteenDaysOnTheTwentiethAndZeroDays)
{
    const QDate today(2026, 3, 20);
    struct Case
    {
        const char *what;
        bool betaald;
        QDate date;
        int days;
        bool overdue;
    };
    const std::vector<Case> cases{
            {"the 5th is in", false, QDate(2026, 3, 5), 15, true},
            {"the 6th is out", false, QDate(2026, 3, 6), 15, false},
            {"0 days: today is in", false, today, 0, true},
            {"0 days: tomorrow is out", false, today.addDays(1), 0, false},
            {"paid is never in", true, QDate(2025, 1, 1), 0, false},
            {"no date is never in", false, QDate(), 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lists::isOverdue(c.betaald, c.date, today, c.days), c.overdue);
    }
}

class Payments : public InvoiceBookFixture
{
protected:
    void SetUp() override
    {
        InvoiceBookFixture::SetUp();
        // Dated 1 March plus the number modulo 28: the 14th to the 17th.
        addBook();
        ctx->services.clock = std::make_shared<FixedClock>(QDate(2026, 4, 1));
        ctx->services.textViewer = std::make_shared<RecordingViewer>();
    }
};

// Through the list's filter, on a slot of its own: the list's pointer and order stay; a
// tick is stored at once; a cleared cash invoice is unpaid although its code stays "C".
TEST_F(Payments, TheOverviewFollowsTheListWithoutMovingIt)
{
    bool shown = false;
    actions.betaald = [this, &shown](app::RunContext &c) {
        store::WorkAreas &areas = c.workAreas();
        ASSERT_TRUE(areas.use(lists::PaymentsSlot, QStringLiteral("factuur")).ok());
        areas[lists::PaymentsSlot].setFilter(book().filter());
        lists::PaymentsOverview overview(c);
        ASSERT_EQ(overview.rowCount(), 2);
        EXPECT_EQ(overview.cell(0, 2), QStringLiteral("20260004"));
        EXPECT_EQ(overview.cell(0, 1), QStringLiteral("Overschrijving"));
        EXPECT_EQ(overview.cell(1, 1), QString());
        // 20260003 is dated 16 March, 20260004 the 17th: both 15 days old or more.
        EXPECT_EQ(overview.overdue(), (QList<qint64>{20260004, 20260003}));
        overview.editBox(QStringLiteral("odagen"), QStringLiteral("1000"));
        EXPECT_EQ(overview.days(), 15);
        overview.editBox(QStringLiteral("odagen"), QStringLiteral("16"));
        EXPECT_EQ(overview.overdue(), QList<qint64>{20260003});
        overview.tick(1, 0);
        EXPECT_TRUE(overview.isChecked(1, 0));
        EXPECT_TRUE(overview.overdue().isEmpty());
        areas.close(lists::PaymentsSlot);
        shown = true;
    };
    auto list = open(); // takes the actions as they are now

    list->setChoice(4); // "Nog niet Betaald": the text plays no part
    list->setSearchText(QStringLiteral("Volvo"));
    list->search();
    ASSERT_EQ(numbers(*list), (QList<qint64>{20260004, 20260003}));
    const quint32 at = book().recno();
    const QString order = book().order();

    list->paymentsOverview();
    ASSERT_TRUE(shown);
    EXPECT_EQ(book().recno(), at);
    EXPECT_EQ(book().order(), order);
    // The tick is in the book the list shows: paid now, 20260003 leaves its "unpaid" view.
    QList<qint64> unpaid;
    for (book().goTop(); !book().eof(); book().skip())
        unpaid << book().number(u"factnr").toInt();
    EXPECT_EQ(unpaid, QList<qint64>{20260004});
}

TEST_F(Payments, AClearedCashInvoiceIsUnpaid)
{
    store::WorkAreas &areas = ctx->workAreas();
    ASSERT_TRUE(areas.use(lists::PaymentsSlot, QStringLiteral("factuur")).ok());
    lists::PaymentsOverview overview(*ctx);
    ASSERT_EQ(overview.cell(3, 2), QStringLiteral("20260001"));
    EXPECT_EQ(overview.cell(3, 1), QStringLiteral("Cash"));
    EXPECT_FALSE(overview.overdue().contains(20260001));
    overview.tick(3, 0);
    EXPECT_TRUE(overview.overdue().contains(20260001));
    EXPECT_EQ(overview.cell(3, 1), QStringLiteral("Cash"));
}

// Only the paid box changes the mark: a click elsewhere on the row, Enter, or a tick on
// another column select and store nothing.
TEST_F(Payments, OnlyThePaidBoxStoresTheMark)
{
    store::WorkAreas &areas = ctx->workAreas();
    ASSERT_TRUE(areas.use(lists::PaymentsSlot, QStringLiteral("factuur")).ok());
    lists::PaymentsOverview overview(*ctx);
    ASSERT_EQ(overview.cell(1, 2), QStringLiteral("20260003"));
    auto storedPaid = [this] {
        store::WorkArea &b = book();
        EXPECT_TRUE(b.locate(
                [](const store::WorkArea &a) { return a.number(u"factnr").toInt() == 20260003; }));
        return b.logical(u"betaald");
    };
    struct Case
    {
        const char *what;
        std::function<void()> act;
        bool paid;
    };
    const Case cases[] = {
            {"a click on the row", [&] { overview.click(1); }, false},
            {"Enter on the row", [&] { overview.enter(1); }, false},
            {"a tick on the name column", [&] { overview.tick(1, 5); }, false},
            {"a tick on the paid box", [&] { overview.tick(1, 0); }, true},
            {"a click after it", [&] { overview.click(1); }, true},
            {"a second tick clears it", [&] { overview.tick(1, 0); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(overview.isChecked(1, 0), c.paid);
        EXPECT_EQ(storedPaid(), c.paid);
        EXPECT_EQ(overview.currentRow(), 1);
    }
    EXPECT_TRUE(overview.columns().at(0).tickable);
    for (int column = 1; column < overview.columns().size(); ++column)
        EXPECT_FALSE(overview.columns().at(column).tickable) << column;
}

// The real overview, opened from the list: it shows what the list's search lets through, and
// its report prints of those only the unpaid ones at least the chosen days old.
TEST_F(Payments, TheListsSearchReachesTheOverviewAndTheReportTakesOnlyTheOverdue)
{
    const QString reports = dir.filePath(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(reports));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARV_TEST_SCRIPTS "/../reports/betaald.rpt"),
                            reports + QStringLiteral("/betaald.rpt")));
    struct Script : app::FormScript
    {
        void run(app::FormModel &form) override { form.escape(); }
        void run(app::ListModel &list) override
        {
            for (int row = 0; row < list.rowCount(); ++row)
                shown << list.cell(row, 2);
            list.editBox(QStringLiteral("odagen"), days);
            list.press(QStringLiteral("printen"));
        }
        QString days;
        QStringList shown;
    } script;
    ui.setFormScript(&script);
    actions.betaald = [](app::RunContext &c) { lists::betaald(c); };
    auto list = open();
    list->setChoice(2); // "Automerk"
    list->setSearchText(QStringLiteral("Volvo"));
    list->search();
    QStringList searched;
    for (qint64 n : numbers(*list))
        searched << QString::number(n);
    ASSERT_EQ(searched, (QStringList{"20260004", "20260003"}));

    // 20260003 is dated 16 March, 20260004 the 17th; today is 1 April.
    struct Case
    {
        const char *days;
        QStringList printed;
    };
    for (const Case &c :
         {Case{"15", {"20260004", "20260003"}}, Case{"16", {"20260003"}}, Case{"17", {}}}) {
        SCOPED_TRACE(c.days);
        script.shown.clear();
        script.days = QString::fromLatin1(c.days);
        const qsizetype before = ui.previews().size();
        list->paymentsOverview();
        EXPECT_EQ(script.shown, searched);
        ASSERT_EQ(ui.previews().size(), before + 1);
        QStringList printed;
        for (const print::TextItem &t : ui.previews().last().pages->textsOn(1)) {
            const QString text = t.text.trimmed();
            if (text.startsWith(u"2026000"))
                printed << text;
        }
        EXPECT_EQ(printed, c.printed);
        EXPECT_FALSE(ctx->workAreas()[lists::PaymentsSlot].isOpen());
    }
}

TEST_F(Payments, TheTextListingByteForByte)
{
    store::WorkArea &b = book();
    ASSERT_TRUE(b.locate(
            [](const store::WorkArea &a) { return a.number(u"factnr").toInt() == 20260003; }));
    ASSERT_TRUE(b.replace(u"klantbtw", QStringLiteral("BE 0123.456.749")).ok());
    ASSERT_TRUE(lists::betalingen(*ctx, b));
    QFile f(dir.filePath(QStringLiteral("betalingen.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray expected
            = "  factnr factdatum  nummerpl   klantnaam                        merk          "
              "                   klantbtw               fcinc betaald betaling\r\n"
              "20260004 17/03/2026 1-QAB-777  De Smet                          Volvo         "
              "                                         121.00 .F.     B       \r\n"
              "20260003 16/03/2026 1-ABC-123  Jan O'Brien                      Volvo 50% "
              "korting                BE 0123.456.749       121.00 .F.     W       \r\n";
    EXPECT_EQ(f.readAll().toStdString(), expected.toStdString()); // byte for byte
    auto *viewer = static_cast<RecordingViewer *>(ctx->services.textViewer.get());
    EXPECT_EQ(viewer->shown, QStringList{f.fileName()});
}

// Newest number first whatever the order in the file; of two live records with one number the
// later first; deleted ones left out.
TEST_F(Payments, NewestNumberFirstWhateverTheFileOrder)
{
    store::WorkArea &b = book();
    const auto append = [&b](qint64 number, const char *name, bool deleted) {
        ASSERT_TRUE(b.appendBlank().ok());
        ASSERT_TRUE(b.replace(u"factnr", store::Decimal::fromInt(number)).ok());
        ASSERT_TRUE(b.replace(u"klantnaam", QString::fromLatin1(name)).ok());
        if (deleted) {
            ASSERT_TRUE(b.deleteRecord().ok());
        }
    };
    append(20260009, "Nieuwste", false);
    append(20260002, "Tweede keer", false);
    append(20260012, "Gewist", true);
    store::WorkAreas &areas = ctx->workAreas();
    ASSERT_TRUE(areas.use(lists::PaymentsSlot, QStringLiteral("factuur")).ok());
    const lists::PaymentsOverview overview(*ctx);
    QStringList rows;
    for (int r = 0; r < overview.rowCount(); ++r)
        rows << overview.cell(r, 2) + u' ' + overview.cell(r, 5);
    ASSERT_EQ(rows.size(), 6) << rows.join(u'|').toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("20260009 Nieuwste"));
    EXPECT_TRUE(rows[1].startsWith(u"20260004"));
    EXPECT_TRUE(rows[2].startsWith(u"20260003"));
    EXPECT_EQ(rows[3], QStringLiteral("20260002 Tweede keer"));
    EXPECT_TRUE(rows[4].startsWith(u"20260002") && rows[4] != rows[3]);
    EXPECT_TRUE(rows[5].startsWith(u"20260001"));
}

} // namespace
