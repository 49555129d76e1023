/*
 * Checks which invoice number newmonth proposes for a given set of records. Each case builds a
 * fresh factuur table in a temporary folder, fills it through the work area and calls newmonth
 * twice on the same run context. Besides the number, the test checks that the current record and
 * the selected area are left as they were.
 */
#include "app/newmonth.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "documents/doctables.h"
#include "store/table.h"
#include "store/workareas.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

struct Invoice
{
    qint64 factnr;
    bool deleted = false;
};

struct NewmonthCase
{
    const char *name;
    QList<Invoice> invoices; // in record order
    qint64 expected;         // 0: the first number of this year
};

class Newmonth : public testing::TestWithParam<NewmonthCase>
{};

TEST_P(Newmonth, ProposesTheNextNumber)
{
    const NewmonthCase &c = GetParam();
    QTemporaryDir tmp;
    app::ScriptedUi ui;
    app::RunContext ctx(ui, tmp.path());
    store::WorkAreas &areas = ctx.workAreas();
    areas.define(documents::factuurTable());
    store::Error e;
    ASSERT_TRUE(
            store::Table::create(tmp.filePath("factuur.dbf"), documents::factuurTable().fields, &e))
            << e.reason.toStdString();
    areas.setSearchPath({tmp.path()});
    // The table is opened by name, so the file must exist and the search path be set before this.
    ASSERT_TRUE(areas.use(1, QStringLiteral("factuur")).ok());
    store::WorkArea &invoices = areas.area(1);
    for (const Invoice &i : c.invoices) {
        ASSERT_TRUE(invoices.appendBlank().ok());
        ASSERT_TRUE(invoices.replace(u"factnr", store::Decimal::fromInt(i.factnr)).ok());
        ASSERT_TRUE(invoices.replace(u"nummerpl", QStringLiteral("1ABC123")).ok());
        if (i.deleted) {
            ASSERT_TRUE(invoices.deleteRecord().ok());
        }
    }

    ASSERT_TRUE(invoices.setOrder(QStringLiteral("factnr")).ok());
    // Puts the record pointer on a known place in factnr order, so that a move left behind by
    // newmonth shows up in recno() afterwards.
    invoices.goBottom();
    const quint32 where = invoices.recno();
    // The first number of a year is the year followed by 0001: for 2026 that is 2026 * 10000 + 1 =
    // 20260001.
    const qint64 expected = c.expected ? c.expected
                                       : qint64(QDate::currentDate().year()) * 10000 + 1;
    EXPECT_EQ(app::newmonth(ctx), expected);
    EXPECT_EQ(ctx.vars.zoekfc, expected);
    // A second call without a new record proposes the same, and nothing has moved.
    EXPECT_EQ(app::newmonth(ctx), expected);
    EXPECT_EQ(invoices.recno(), where);
    EXPECT_EQ(areas.selected(), 1);
}

// The proposal is the highest number not deleted, plus one, whatever the record order: 20240002
// before 20240001 gives 20240003. A deleted 20240003 is given out again, and 20190057 goes on to
// 20190058 without a jump to the current year. With no live record left, the current year's first
// number is proposed.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        Newmonth,
        testing::Values(
                NewmonthCase{"EmptyTable", {}, 0},
                NewmonthCase{"HighestNumberNotTheLastRecord", {{20240002}, {20240001}}, 20240003},
                NewmonthCase{"LastFromAnEarlierYear", {{20190056}, {20190057}}, 20190058},
                NewmonthCase{"DeletedLastInvoiceIsProposedAgain",
                             {{20240001}, {20240002}, {20240003, true}},
                             20240003},
                NewmonthCase{"AllRecordsDeleted", {{20240001, true}, {20240002, true}}, 0}),
        [](const testing::TestParamInfo<NewmonthCase> &info) { return info.param.name; });

} // namespace
