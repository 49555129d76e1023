/*
 * Tests moving invoice PDFs from the flat facturen folder into a folder per year, with the year
 * typed through a scripted Ui. The fixture prepares invoice records, PDFs in the flat folder and
 * one PDF already in its year folder. A test queues its answers first, runs movefactuur, then
 * checks the printed lines, the files on disk and, in places, the screens and the open table. The
 * year dialog and the period parsing are also tested by themselves, without an install.
 */
#include "maintenance/movefactuur.h"
#include "maintenance_install.h"

using namespace maintenancetest;
using Kind = app::ScriptedUi::Shown::Kind;

namespace {

class MoveFactuur : public Install
{
protected:
    void SetUp() override
    {
        // A fatal assertion in the base only returns from the base's SetUp, so the failure has to
        // be checked here before ctx, which may still be null, is used.
        Install::SetUp();
        if (HasFatalFailure())
            return;
        // The 2023 numbers are stored as 1, 3, 2, so neither record order nor its reverse gives
        // the 3, 2, 1 that the tests expect.
        const std::pair<int, QDate> invoices[] = {
                {20230001, QDate(2023, 3, 1)},
                {20230003, QDate(2023, 7, 1)},
                {20220005, QDate(2022, 12, 30)},
                {20230002, QDate(2023, 5, 1)},
                {20240001, QDate(2024, 1, 2)},
                {19990001, QDate(1999, 6, 1)},
        };
        for (const auto &[nr, date] : invoices)
            add("factuur", {{"factnr", nr}, {"factdatum", date}});
        // With all areas closed, a table found open after a run was opened by movefactuur itself.
        ctx->workAreas().closeAll();
        // Each PDF contains its own name, so its content shows which file ended up where. 20230002
        // has a record but no PDF here, which produces its "niet gevonden" line.
        for (const char *name : {"factuur20230001",
                                 "factuur20230003",
                                 "factuur20220005",
                                 "factuur20240001",
                                 "factuur19990001"})
            writeFile(flat(name), QByteArray(name));
        // Moved by an earlier run.
        writeFile(inYear("2023", "factuur20230002"), "earlier");
    }

    QString flat(const char *name) const
    {
        return path(QStringLiteral("facturen/%1.pdf").arg(QLatin1String(name)));
    }
    QString inYear(const char *year, const char *name) const
    {
        return path(
                QStringLiteral("facturen/%1/%2.pdf").arg(QLatin1String(year), QLatin1String(name)));
    }

    void run(const QString &year)
    {
        // Both answers must be queued before the call, because movefactuur asks for them while it
        // runs: first the year, then a key.
        ui.answerText(year);
        ui.answerKey(app::Key::Enter);
        maintenance::movefactuur(*ctx);
    }
};

TEST_F(MoveFactuur, MovesTheYearsPdfsHighestNumberFirst)
{
    run("2023");
    // 20230002 is reported as not found although its PDF is in the year folder: only the flat
    // folder counts as a source.
    EXPECT_EQ(ui.printed(),
              QStringList({"factuur20230003", "factuur20230002 niet gevonden", "factuur20230001"}));
    EXPECT_EQ(readFile(inYear("2023", "factuur20230001"), "<missing>"), "factuur20230001");
    EXPECT_EQ(readFile(inYear("2023", "factuur20230003"), "<missing>"), "factuur20230003");
    EXPECT_FALSE(QFileInfo::exists(flat("factuur20230001")));
    EXPECT_EQ(readFile(inYear("2023", "factuur20230002"), "<missing>"), "earlier");
    // Other years stay where they are.
    EXPECT_TRUE(QFileInfo::exists(flat("factuur20220005")));
    EXPECT_TRUE(QFileInfo::exists(flat("factuur20240001")));
    EXPECT_EQ(ui.log(Kind::Key).size(), 1);
    EXPECT_EQ(ui.log(Kind::ScreenClosed).size(), 1);
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join('\n'));

    // The invoice table is still open in the header slot when movefactuur returns.
    const store::WorkArea &invoices = ctx->workAreas().area(app::slot::header);
    EXPECT_TRUE(invoices.isOpen());
    EXPECT_EQ(invoices.alias(), "factuur");
}

// A scripted Ui that also keeps the value the text input offered.
struct OfferingUi : app::ScriptedUi
{
    QString offered;
    std::optional<QString> askText(const app::TextInput &input) override
    {
        // Kept before delegating, since the base returns the scripted answer and not the value
        // that was offered.
        offered = input.value;
        return ScriptedUi::askText(input);
    }
};

TEST_F(MoveFactuur, ProposesTheCurrentYear)
{
    OfferingUi offering;
    // The fixture's ctx is tied to its own ui, so a second context over the same directory is
    // needed. Its work areas are its own, hence the search path is set again.
    app::RunContext run(offering, tarvdir);
    run.workAreas().setSearchPath({path("data")});
    offering.answerText("2022");
    offering.answerKey(app::Key::Enter);
    maintenance::movefactuur(run);
    EXPECT_EQ(offering.offered, QString::number(QDate::currentDate().year()));
    EXPECT_EQ(readFile(inYear("2022", "factuur20220005"), "<missing>"), "factuur20220005");
}

TEST(YearDialog, GivesBackTheYearTypedOrBlankWhenCancelled)
{
    OfferingUi ui;
    ui.answerText(" 2021 ");
    EXPECT_EQ(maintenance::yearDialog(ui, "1999"), "2021");
    EXPECT_EQ(ui.offered, "1999");
    // Cancelling gives an empty string, not the offered 1999.
    ui.answerCancel();
    EXPECT_EQ(maintenance::yearDialog(ui, "1999"), "");
}

TEST_F(MoveFactuur, AllMovesEveryYearFrom2000To2050)
{
    run("all");
    // One line per record in the period: three for 2023, including the one not found, and one each
    // for 2022 and 2024. The 1999 invoice falls outside it and gets no line.
    EXPECT_EQ(ui.printed().size(), 5);
    EXPECT_TRUE(QFileInfo::exists(inYear("2022", "factuur20220005")));
    EXPECT_TRUE(QFileInfo::exists(inYear("2024", "factuur20240001")));
    EXPECT_TRUE(QFileInfo::exists(inYear("2023", "factuur20230001")));
    EXPECT_TRUE(QFileInfo::exists(flat("factuur19990001")));
}

TEST_F(MoveFactuur, NeverWritesOverAPdfInTheYearFolder)
{
    // The content differs from that of the flat PDF, so an overwrite would show.
    writeFile(inYear("2023", "factuur20230001"), "archived");
    run("2023");
    EXPECT_EQ(ui.printed(),
              QStringList({"factuur20230003",
                           "factuur20230002 niet gevonden",
                           "factuur20230001 staat al in de jaarmap 2023 en werd niet verplaatst"}));
    EXPECT_EQ(readFile(inYear("2023", "factuur20230001"), "<missing>"), "archived");
    // The source must stay too: a refused move may not lose either copy.
    EXPECT_EQ(readFile(flat("factuur20230001"), "<missing>"), "factuur20230001");
}

TEST_F(MoveFactuur, CancelMovesNothing)
{
    // No key is queued, because a cancelled run ends without waiting for one. The screen is still
    // closed once.
    ui.answerCancel();
    maintenance::movefactuur(*ctx);
    EXPECT_TRUE(ui.printed().isEmpty());
    EXPECT_TRUE(ui.log(Kind::Key).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(flat("factuur20230001")));
    EXPECT_EQ(ui.log(Kind::ScreenClosed).size(), 1);
}

TEST(InvoicePeriod, YearOrAll)
{
    using maintenance::invoicePeriod;
    // Surrounding spaces and the case of "all" do not matter, and both end dates belong to the
    // period. "-203" is four characters long and reads as a number, so it checks that neither of
    // those is enough to make a year.
    const std::pair<const char *, std::optional<std::pair<QDate, QDate>>> cases[] = {
            {"2023", std::pair{QDate(2023, 1, 1), QDate(2023, 12, 31)}},
            {" 2023 ", std::pair{QDate(2023, 1, 1), QDate(2023, 12, 31)}},
            {"ALL", std::pair{QDate(2000, 1, 1), QDate(2050, 12, 31)}},
            {"aLl", std::pair{QDate(2000, 1, 1), QDate(2050, 12, 31)}},
            {"", std::nullopt},
            {"20x3", std::nullopt},
            {"203", std::nullopt},
            {"-203", std::nullopt},
    };
    for (const auto &[typed, expected] : cases) {
        const auto period = invoicePeriod(QString::fromLatin1(typed));
        // Fatal on a mismatch, so that expected is known to hold a value wherever period does and
        // can be dereferenced below.
        ASSERT_EQ(period.has_value(), expected.has_value()) << typed;
        if (period) {
            EXPECT_EQ(period->from, expected->first) << typed;
            EXPECT_EQ(period->to, expected->second) << typed;
        }
    }
}

} // namespace
