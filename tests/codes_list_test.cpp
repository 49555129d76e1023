/*
 * Runs the article list and the article form against a small codes table, with a scripted user
 * interface that collects messages and gives answers. The list does not open a form itself: it
 * hands a record number, 0 for a new article, to the callback it was built with, and refreshes
 * when that returns. Record numbers follow the order of insertion while rows follow the list's
 * order, so the two differ.
 */
#include "codes/articleform.h"
#include "codes/articlelist.h"
#include "codes_testfixture.h"

using codes::ArticleForm;
using codes::ArticleList;
using Field = ArticleList::SearchField;
using namespace codestest;

namespace {

const char *const notFound = "Er werden geen codes/artikels gevonden met deze zoekcriteria";

// Gives the code of each row read so far, from column 0 in display order; rows the list has not
// fetched yet are missing from it.
QStringList shown(const ArticleList &list)
{
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r)
        out << list.cell(r, 0);
    return out;
}

class ArticleListTest : public CodesFixture
{
protected:
    // The order of these calls fixes the record numbers that tests use directly: REM01 is 1, OLIE
    // 2, BAND17 3, FILT 4 and ZREM 5. In code order BAND17 and FILT lead, so row 1 holds record 4.
    void SetUp() override
    {
        CodesFixture::SetUp();
        add({.code = "REM01", .description = "Remblokken voor", .stock = "2", .managed = true});
        add({.code = "OLIE", .description = "Motorolie 5W30", .stock = "9", .managed = true});
        add({.code = "BAND17", .description = "Band 17\" zomer"});
        add({.code = "FILT", .description = "Filter (lucht) [rem]"});
        add({.code = "ZREM", .description = "Schijf REM achter", .stock = "5", .managed = true});
    }
};

struct SearchCase
{
    const char *name;
    Field field;
    const char *text;
    QStringList expected; // empty: nothing found
};

TEST_F(ArticleListTest, SearchRestrictsLiterallyAndInAnyCase)
{
    // The expected codes stand in row order, here by code. The in-stock search leaves out BAND17
    // and FILT, which are not stock managed.
    const SearchCase cases[] = {
            {"description any case", Field::Description, "rem", {"FILT", "REM01", "ZREM"}},
            {"trimmed text", Field::Description, "  ZOMER ", {"BAND17"}},
            {"quote mark", Field::Description, "17\"", {"BAND17"}},
            {"brackets", Field::Description, "(lucht) [", {"FILT"}},
            {"code", Field::Code, "Rem", {"REM01", "ZREM"}},
            {"in stock ignores text", Field::InStock, "xyz", {"OLIE", "REM01", "ZREM"}},
            {"no match", Field::Code, "xyz", {}},
            {"empty text", Field::Description, "   ", {}},
    };
    for (const SearchCase &c : cases) {
        SCOPED_TRACE(c.name);
        ArticleList list(ctx, [](quint32) {});
        const int before = int(ui.messages().size());
        const bool found = list.search(QString::fromUtf8(c.text), c.field);
        EXPECT_EQ(found, !c.expected.isEmpty());
        if (c.expected.isEmpty()) {
            EXPECT_EQ(ui.messages().size(), before + 1);
            EXPECT_EQ(ui.messages().last(), notFound);
            EXPECT_EQ(list.rowCount(), 5); // the whole list stays
        } else {
            EXPECT_EQ(ui.messages().size(), before);
            EXPECT_EQ(shown(list), c.expected);
        }
        EXPECT_EQ(list.currentRow(), 0);
        list.clear();
        EXPECT_EQ(list.rowCount(), 5);
    }
}

TEST_F(ArticleListTest, OnlyInStockWithNoneManagedFindsNothing)
{
    // With the flag off in all five records nothing counts as in stock, although OLIE, REM01 and
    // ZREM still hold a quantity.
    for (quint32 r = 1; r <= 5; ++r) {
        codes().go(r);
        ASSERT_TRUE(codes().replace(u"voorraad", false).ok());
    }
    ArticleList list(ctx, [](quint32) {});
    EXPECT_FALSE(list.search({}, Field::InStock));
    EXPECT_EQ(ui.messages(), QStringList{notFound});
    EXPECT_EQ(list.rowCount(), 5);
}

// The list opens in code order and the first search switches it to stock order: for "rem" that is
// ZREM with 5, REM01 with 2, then FILT without stock. Clearing drops the restriction but not the
// order, so OLIE with 9 leads.
TEST_F(ArticleListTest, StockOrderFromTheFirstSearchUntilTheListCloses)
{
    stockManagement(true);
    ArticleList list(ctx, [](quint32) {});
    EXPECT_EQ(shown(list), (QStringList{"BAND17", "FILT", "OLIE", "REM01", "ZREM"}));
    EXPECT_TRUE(list.columns().at(3).shown);
    list.search(QStringLiteral("rem"), Field::Description);
    EXPECT_EQ(shown(list), (QStringList{"ZREM", "REM01", "FILT"}));
    list.clear();
    EXPECT_EQ(shown(list).first(), "OLIE"); // highest stock first, the order stays
}

TEST_F(ArticleListTest, StockColumnsOnlyWithStockManagement)
{
    for (bool on : {false, true}) {
        stockManagement(on);
        ArticleList list(ctx, [](quint32) {});
        const QList<ArticleList::Column> columns = list.columns();
        // Hidden columns stay in the list with their flag off, so the count is 10 with and without
        // stock management.
        ASSERT_EQ(columns.size(), 10);
        QStringList visible;
        for (const ArticleList::Column &c : columns) {
            if (c.shown)
                visible << c.field;
        }
        EXPECT_EQ(visible,
                  on ? QStringList(
                          {"artikel", "beschrijf", "arteuros", "artinkoop", "artstock", "plaats"})
                     : QStringList({"artikel", "beschrijf", "arteuros", "plaats"}));
    }
}

TEST_F(ArticleListTest, DeleteAsksAndMovesToTheNextOrTheLast)
{
    ArticleList list(ctx, [](quint32) {});
    ui.answer(app::Answer::No);
    list.remove(1);
    EXPECT_EQ(list.rowCount(), 5);
    ui.answer(app::Answer::Yes);
    list.remove(1); // FILT
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).last().text,
              "artikel FILT verwijderen?");
    EXPECT_EQ(shown(list), (QStringList{"BAND17", "OLIE", "REM01", "ZREM"}));
    EXPECT_EQ(list.cell(list.currentRow(), 0), "OLIE");
    ui.answer(app::Answer::Yes);
    // Row 3 is now ZREM, the last one. No row follows it, so the current row falls back to REM01;
    // after FILT it was OLIE, which had moved up.
    list.remove(3);
    EXPECT_EQ(list.cell(list.currentRow(), 0), "REM01");
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(ArticleListTest, NewAndEditRunTheFormAndRefresh)
{
    QList<quint32> opened;
    // The callback stands in for the form: for record 0 it stores AAA, which the list can only
    // show by refreshing afterwards.
    ArticleList list(ctx, [&](quint32 recno) {
        opened << recno;
        if (recno == 0) {
            ArticleForm form(ctx, 0);
            form.leaveCode(QStringLiteral("aaa"));
            form.ok();
        }
    });
    list.newArticle();
    list.edit(2);
    list.edit(7);                              // no such row: nothing
    EXPECT_EQ(opened, (QList<quint32>{0, 4})); // row 2 is FILT once AAA leads
    EXPECT_EQ(shown(list).first(), "AAA");
}

using ArticleFormTest = ArticleListTest;

// A code of blanks counts as empty, so either way of closing discards the new article, even though
// its description was already accepted.
TEST_F(ArticleFormTest, AnEmptyNewCodeLeavesNoRecord)
{
    for (bool viaOk : {false, true}) {
        ArticleForm form(ctx, 0);
        ASSERT_TRUE(form.isNew());
        EXPECT_TRUE(form.leave(QStringLiteral("beschrijf"), QStringLiteral("iets")));
        form.leaveCode(QStringLiteral("   "));
        viaOk ? form.ok() : form.cancel();
        EXPECT_EQ(liveCodes().size(), 5);
    }
}

TEST_F(ArticleFormTest, RunsThroughTheUiAsAFormWithOkAndCancel)
{
    ArticleForm form(ctx, 1);
    QStringList buttons;
    for (const app::FormButton &b : form.buttons())
        buttons << b.name;
    EXPECT_EQ(buttons, (QStringList{"ok", "cancel"}));
    EXPECT_EQ(ctx.ui().runForm(form), app::FormExit::Escape); // no script: Escape at once
    EXPECT_TRUE(form.isClosed());

    codes::codeedit(ctx, 0); // a new article left with Escape leaves nothing
    EXPECT_EQ(liveCodes().size(), 5);
}

TEST_F(ArticleFormTest, ARefusedTickIsSaid)
{
    ArticleForm form(ctx, 2);
    // A box whose write the table refuses (here: a field this table does not have).
    form.setChecked(QStringLiteral("geenveld"), true);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().constFirst().startsWith(u"De wijziging werd niet opgeslagen: "))
            << s(ui.messages().constFirst());
    form.setChecked(QStringLiteral("voorraad"), true);
    EXPECT_TRUE(form.isChecked(QStringLiteral("voorraad")));
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(ArticleFormTest, AnExistingCodeSwitchesToThatArticle)
{
    ArticleForm form(ctx, 0);
    // Blanks and lower case do not matter to the lookup, so this finds OLIE, record 2, and the
    // form takes over that record instead of making a second one.
    form.leaveCode(QStringLiteral(" olie "));
    EXPECT_EQ(ui.messages(), QStringList{"De Code bestaat reeds, u kan ze wijzigen"});
    EXPECT_FALSE(form.isNew());
    EXPECT_EQ(form.recno(), 2u);
    EXPECT_EQ(form.text(QStringLiteral("beschrijf")), "Motorolie 5W30");
    // From then on it is the existing article: its code cannot be changed.
    form.leaveCode(QStringLiteral("NIEUW"));
    EXPECT_EQ(form.code(), "OLIE");
    // Cancelling must not remove the existing article the form switched to. The codes below come
    // in record order.
    form.cancel();
    EXPECT_EQ(liveCodes(), (QStringList{"REM01", "OLIE", "BAND17", "FILT", "ZREM"}));
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(ArticleFormTest, ANewCodeIsStoredInUpperCaseAndTheBoxesAtOnce)
{
    ArticleForm form(ctx, 0);
    form.leaveCode(QStringLiteral("bougie"));
    form.leaveCode(QStringLiteral("bougie")); // its own code is no duplicate
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(form.leave(QStringLiteral("arteuros"), QStringLiteral("12.5")));
    // A refused entry must leave the record alone, so the price read back below is still 12.5.
    EXPECT_FALSE(form.leave(QStringLiteral("arteuros"), QStringLiteral("10000")));
    EXPECT_FALSE(form.leave(QStringLiteral("artstock"), QStringLiteral("veel")));
    form.setChecked(QStringLiteral("voorraad"), true);
    form.cancel(); // an accepted code stays
    codes().go(form.recno());
    EXPECT_EQ(codes().text(u"artikel"), "BOUGIE");
    EXPECT_EQ(codes().number(u"arteuros"), dec("12.5"));
    EXPECT_TRUE(codes().logical(u"voorraad"));
    EXPECT_EQ(liveCodes().size(), 6);
}

TEST_F(ArticleFormTest, StockBoxesOnlyWithStockManagement)
{
    for (bool on : {false, true}) {
        stockManagement(on);
        ArticleForm form(ctx, 1);
        int visible = 0;
        for (const ArticleForm::Box &b : form.boxes())
            visible += b.visible;
        EXPECT_EQ(visible, on ? 8 : 3);
        EXPECT_EQ(form.code(), "REM01");
        form.cancel();
    }
}

} // namespace

// A list over many codes reads a page at a time; whatever was read stays listed, and the
// article being worked on stays current however far down it lies.
TEST_F(ArticleListTest, ManyCodesComeAPageAtATime)
{
    // The codes P1000 to P1119 all have four digits, so text order equals number order. They sort
    // between OLIE and REM01 and make 125 rows with the fixture's five.
    for (int i = 0; i < 120; ++i) {
        const QByteArray code = QByteArray("P") + QByteArray::number(1000 + i);
        add({.code = code.constData(), .description = "Onderdeel"});
    }
    quint32 edited = 0;
    ArticleList list(ctx, [&](quint32 recno) { edited = recno; });
    // The checks below hold only for a page of 42 to 62 rows: a full second page must remain after
    // the first, and two fetches must then reach 125.
    const int page = app::RowPager::PageRows;
    EXPECT_EQ(list.rowCount(), page);
    EXPECT_EQ(list.moreRows(), page);
    list.fetchMore();
    list.fetchMore();
    EXPECT_EQ(list.rowCount(), 125);
    EXPECT_EQ(list.moreRows(), 0);
    EXPECT_EQ(list.currentRow(), 0);

    // The same order as one pass over the tag.
    QStringList all;
    for (codes().goTop(); !codes().eof(); codes().skip())
        all << codes().text(u"artikel");
    EXPECT_EQ(shown(list), all);

    // Row 110 is P1107, since P1000 is row 3. It lies beyond the first page, so the refresh after
    // the edit has to read that far for the row to stay current.
    list.edit(110);
    EXPECT_EQ(list.currentRow(), 110);
    EXPECT_EQ(list.cell(110, 0), all[110]);
    EXPECT_EQ(codes().recno(), edited);
}
