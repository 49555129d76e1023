// txtprint on the tables: what it prints is what it stores, and what `fcincbtw` stores.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "documents/doctables.h"
#include "documents_testutil.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "printing/directprint.h"

using store::Decimal;

namespace {

// Each test gets its own temporary directory with an empty header table, an empty lines table and
// a configuration table holding one record of defaults, each opened in the work area the program
// expects.
class DutchStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store::WorkAreas &areas = ctx.workAreas();
        doctest::openNew(dir, areas, app::slot::header, documents::factuurTable());
        doctest::openNew(dir, areas, app::slot::lines, documents::verkoopTable());
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        ASSERT_TRUE(config::writeFcVar(areas[app::slot::fcvar], config::defaultFcVar()).ok());
    }
    store::WorkArea &area(int slot) { return ctx.workAreas()[slot]; }
    struct Stored
    {
        Decimal fcexc, fcbtw, fcinc;
    };
    // Reads the current record of area 1, so the answer depends on where the last call left the
    // record pointer.
    Stored stored()
    {
        return {area(1).number(u"fcexc"), area(1).number(u"fcbtw"), area(1).number(u"fcinc")};
    }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    // Declared last because it is built from `ui` and `dir`; on teardown it goes first, before the
    // directory with the tables is removed.
    app::RunContext ctx{ui, dir.path()};
};

TEST_F(DutchStore, StoredTotalsEqualThePageAndFcincbtw)
{
    // In the first case rounding per line would give 0.03 twice, so 0.06 instead of 0.05. A line
    // at 12 is taxed at the standard 21 (100 gives 21), B0BTW carries no VAT despite its 21, and
    // the mixed case gives 6 + 21.042, stored as 27.04.
    const struct
    {
        const char *type;
        QList<doctest::Line> lines;
        const char *fcexc;
        const char *fcbtw;
        const char *fcinc;
    } cases[] = {
            // VAT on the bucket's sum 0.24, rounded once.
            {"",
             {{"A", "1", "0.12", "0", "21"}, {"B", "1", "0.12", "0", "21"}},
             "0.24",
             "0.05",
             "0.29"},
            {"Credit", {{"A", "2", "50", "0", "21"}}, "-100", "-21", "-121"},
            {"credZEPA", {{"A", "2", "50", "0", "21"}}, "-100", "-21", "-121"},
            {"",
             {{"A", "1", "100", "0", "12"}, {"B0BTW", "1", "50", "0", "21"}},
             "150",
             "21",
             "171"},
            {"",
             {{"A", "1", "100", "0", "6"}, {"B", "1", "100.20", "0", "21"}},
             "200.2",
             "27.04",
             "227.24"},
            {"wagen  6", {{"A", "1", "1000", "0", "21"}}, "1000", "60", "1060"},
            {"", {}, "0", "0", "0"},
    };
    qint64 number = 20240001;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.fcinc);
        // The tables are not emptied between cases; a new number for each keeps the lines of
        // earlier documents out of the sums.
        ++number;
        doctest::addHeader(area(app::slot::header), number, QString::fromLatin1(c.type));
        for (const doctest::Line &l : c.lines)
            doctest::addLine(area(app::slot::lines), number, l);
        ctx.vars.zoekfc = number;
        // Starts from another area than the header, so the check after the print shows that
        // txtprint selects the header itself.
        ctx.workAreas().select(app::slot::lines);

        print::Recorder recorder;
        print::PrintJob job(recorder);
        ASSERT_TRUE(printing::txtprint(ctx, job));
        EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
        const Stored printed = stored();
        EXPECT_EQ(printed.fcexc, dec(c.fcexc));
        EXPECT_EQ(printed.fcbtw, dec(c.fcbtw));
        EXPECT_EQ(printed.fcinc, dec(c.fcinc));

        // The page's VAT total and amount to pay.
        const print::TextItem *vat = nullptr;
        // The label gives the row, wherever the footer landed; the columns are the recorder's own,
        // with the margin of 2 included (68, 73 and 70 become 70, 75 and 72).
        const print::TextItem *pay = nullptr;
        for (const print::TextItem &t : recorder.texts) {
            if (t.text == u"BTW" && t.col == 70)
                vat = recorder.textAt(t.page, t.row, 75);
            if (t.text == u"Te betalen EUR")
                pay = recorder.textAt(t.page, t.row, 72);
        }
        ASSERT_TRUE(vat && pay);
        EXPECT_EQ(Decimal::parse(vat->text), printed.fcbtw);
        EXPECT_EQ(Decimal::parse(pay->text), printed.fcinc);

        // A 7 that no case expects: the comparison of fcinc below can only hold if fcincbtw really
        // writes it again.
        ASSERT_TRUE(area(app::slot::header).replace(u"fcinc", Decimal(7)).ok());
        ASSERT_TRUE(documents::fcincbtw(ctx).ok());
        const Stored recomputed = stored();
        EXPECT_EQ(recomputed.fcexc, printed.fcexc);
        EXPECT_EQ(recomputed.fcbtw, printed.fcbtw);
        EXPECT_EQ(recomputed.fcinc, printed.fcinc);
    }
}

TEST_F(DutchStore, LeavesTheBasesAndPrintsNothingWithoutADocument)
{
    doctest::addHeader(area(app::slot::header), 20240002);
    doctest::addLine(area(app::slot::lines), 20240002, {"A", "1", "10", "0", "6"});
    doctest::addLine(area(app::slot::lines), 20240002, {"B0BTW", "1", "5", "0", "21"});
    print::Recorder recorder;
    print::PrintJob job(recorder);
    ASSERT_TRUE(printing::txtprint(ctx, job));
    // After a print the 6 % and zero-rate bases stay in the shared variables; B0BTW's 5 counts as
    // zero-rate although its line says 21.
    EXPECT_EQ(ctx.vars.zesbtw, dec("10"));
    EXPECT_EQ(ctx.vars.nulbtw, dec("5"));

    // One skip beyond the last record puts the header area at end of file, which is how txtprint
    // finds that there is no document.
    area(app::slot::header).goBottom();
    area(app::slot::header).skip();
    ASSERT_TRUE(area(app::slot::header).eof());
    print::Recorder empty;
    print::PrintJob nothing(empty);
    EXPECT_FALSE(printing::txtprint(ctx, nothing));
    EXPECT_TRUE(empty.texts.isEmpty());
}

} // namespace
