/*
 * Checks article search and creation from the word rule up to the full-screen entry, with scripted
 * answers in place of a user. Search text is split into words, the words restrict the article
 * area, and the pick list either moves that area to the chosen article or leads on to the
 * new-article form. Outcomes are read from the current record, the physical record count and the
 * flags in the context's variables. Answers are consumed in the order they were queued, so each
 * test queues them before the call that asks for them.
 */
#include "codes_search_fixture.h"

#include "codes/articlesearch.h"
#include "codes/artlogp.h"
#include "codes/newarticle.h"
#include "codes/newcode.h"

using namespace codes;
using namespace codestest;
using app::Key;
using Kind = app::ScriptedUi::Shown::Kind;
using store::Decimal;

namespace {

// The codes a pick list offered, from the first 16 characters of its entries; the last entry,
// "Nieuwe code", left off.
QStringList pickedCodes(const app::ScriptedUi &ui)
{
    const auto picks = ui.log(Kind::Pick);
    // The marker keeps a search that never opened a list apart from one that opened an empty list,
    // which some filter cases expect.
    if (picks.isEmpty())
        return {QStringLiteral("<no pick list>")};
    QStringList entries = picks.last().text.split(u'\n');
    // takeLast also removes the caption from the entries, so the loop below sees article lines
    // only.
    EXPECT_EQ(s(entries.takeLast()), "Nieuwe code");
    QStringList codes;
    for (const QString &e : entries)
        codes.append(e.left(16).trimmed());
    return codes;
}

// ---------------------------------------------------------------------------- word rule

struct SplitCase
{
    const char *text;
    SearchWords words; // zoekbes1, zoekbes2, zoekbes3, zoekbes4
};

class WordSplit : public ::testing::TestWithParam<SplitCase>
{};

// The text is cut at its first space into the first word and the rest, and the rest is cut the
// same way into the third and fourth parts. "rem blok voor links" gives "rem" and "blok voor
// links", then "blok" and "voor links".
TEST_P(WordSplit, GivesThreeWordsAndTheRest)
{
    const SplitCase &c = GetParam();
    const SearchWords w = splitSearchText(QString::fromLatin1(c.text));
    EXPECT_EQ(s(w.zoekbes1), s(c.words.zoekbes1));
    EXPECT_EQ(s(w.zoekbes2), s(c.words.zoekbes2));
    EXPECT_EQ(s(w.zoekbes3), s(c.words.zoekbes3));
    EXPECT_EQ(s(w.zoekbes4), s(c.words.zoekbes4));
}

// A part that has nothing left to take repeats an earlier one: "rem blok" has "blok" three times,
// and "rem" alone fills the third and fourth parts with itself. Each single space cuts, so the
// double space in "a  b" leaves an empty third part, and a leading space leaves an empty first
// part. Trailing spaces add no part.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        WordSplit,
        ::testing::Values(SplitCase{"rem", {"rem", "", "rem", "rem"}},
                          SplitCase{"rem blok voor links",
                                    {"rem", "blok voor links", "blok", "voor links"}},
                          SplitCase{" rem", {"", "rem", "rem", "rem"}},
                          SplitCase{"a  b", {"a", " b", "", "b"}},
                          SplitCase{"a b c d", {"a", "b c d", "b", "c d"}},
                          SplitCase{"rem blok", {"rem", "blok", "blok", "blok"}},
                          SplitCase{"rem blok   ", {"rem", "blok", "blok", "blok"}},
                          SplitCase{"   ", {"", "", "", ""}}));

// Words may stand anywhere in the description, inside longer words too: "blok" and "rem" are both
// found in "REMBLOK".
TEST(WordMatch, EveryWordInAnyCaseAndNoEmptyWord)
{
    const QString d = QStringLiteral("REMBLOK voor Links");
    EXPECT_TRUE(descriptionMatches(d, splitSearchText(QStringLiteral("blok rem"))));
    // The words are given directly here, with the padding a fixed-width field would leave; it must
    // not spoil the match. The second part is empty and the match still succeeds, since only the
    // first, third and fourth parts are tested.
    EXPECT_TRUE(descriptionMatches(
            d, {QStringLiteral("rem  "), {}, QStringLiteral("voor"), QStringLiteral("links ")}));
    // The fourth part is "links voor", one phrase, while the description has the two words the
    // other way round.
    EXPECT_FALSE(descriptionMatches(d, splitSearchText(QStringLiteral("rem blok links voor"))));
    EXPECT_FALSE(
            descriptionMatches(d, {QStringLiteral("rem"), {}, QString(), QStringLiteral("links")}));
    // The editor blanks the words before the search dialog opens.
    EXPECT_FALSE(descriptionMatches(
            d, {QStringLiteral(" "), {}, QStringLiteral(" "), QStringLiteral(" ")}));
}

// ------------------------------------------------------------------- search and pick list

class Search : public SearchFixture
{
protected:
    void SetUp() override
    {
        // The records are added out of code order, so a list in record order would show up as
        // wrong. In code order they are ARBEID, OLIE, REMA, REMV, SCHIJF; by falling stock OLIE
        // comes first with 40 and REMA last with -1.
        SearchFixture::SetUp();
        add({"SCHIJF", "Remschijf voor links", "80", "2", true});
        add({"REMV", "Remblok voor links", "45", "9", true});
        add({"OLIE", "Olie 5W30", "12", "40", true});
        add({"REMA", "REMBLOK ACHTER links voor", "50", "-1", true});
        add({"ARBEID", "Arbeid", "60"});
        codes().goTop();
    }
};

struct FilterCase
{
    const char *text;
    QStringList codes; // in code order
};

class SearchFilter : public Search, public ::testing::WithParamInterface<FilterCase>
{};

// Runs the whole path: the dialog takes the typed text, the words restrict the articles, and the
// pick list is closed with -1. Only the list's contents matter here, so nothing is chosen.
// Afterwards the text and its words must still be in the variables, while the restriction must be
// gone from the article area.
TEST_P(SearchFilter, ListsTheArticlesHoldingAllThreeWords)
{
    ctx.vars.zoekbes = QStringLiteral(" ");
    ui.answerText(QString::fromLatin1(GetParam().text));
    ui.answerChoice(-1);

    zoekcode(ctx, QStringLiteral("?"));

    EXPECT_EQ(s(pickedCodes(ui).join(u',')), s(GetParam().codes.join(u',')));
    EXPECT_EQ(s(ctx.vars.zoekbes), GetParam().text);
    EXPECT_EQ(searchWords(ctx.vars), splitSearchText(QString::fromLatin1(GetParam().text)));
    EXPECT_EQ(codes().count(), 5u) << "the restriction is lifted";
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
}

// "rem voor links" finds REMA because "voor" and "links" are separate words there. With "blok"
// added, "voor links" becomes one phrase, which REMA's "links voor" lacks. " rem" and "rem  blok"
// each produce an empty word, and an empty word matches nothing, so the list opens without
// articles.
INSTANTIATE_TEST_SUITE_P(Cases,
                         SearchFilter,
                         ::testing::Values(FilterCase{"rem", {"REMA", "REMV", "SCHIJF"}},
                                           FilterCase{"REM", {"REMA", "REMV", "SCHIJF"}},
                                           FilterCase{"rem blok", {"REMA", "REMV"}},
                                           FilterCase{"blok rem", {"REMA", "REMV"}},
                                           FilterCase{"rem voor links", {"REMA", "REMV", "SCHIJF"}},
                                           FilterCase{"schijf voor links", {"SCHIJF"}},
                                           // four words: the last two are one phrase
                                           FilterCase{"rem blok voor links", {"REMV"}},
                                           FilterCase{"rem blok links voor", {"REMA"}},
                                           FilterCase{" rem", {}},
                                           FilterCase{"rem  blok", {}},
                                           FilterCase{"remblok olie", {}}));

TEST_F(Search, StockOrderListsHighestStockFirstAndCodeOrderComesBack)
{
    configure(true);
    // The words are set directly, which skips the text dialog. "r" occurs in four of the five
    // descriptions; only "Olie 5W30" lacks it.
    ctx.vars.zoekbes1 = ctx.vars.zoekbes3 = ctx.vars.zoekbes4 = QStringLiteral("r");
    ui.answerChoice(1);
    {
        // The stock order holds for the life of this object, hence the inner block. When it ends,
        // the code order returns but the chosen article stays current.
        SearchOrder order(ctx);
        EXPECT_EQ(s(codes().order()), "artstock");
        pickByWords(ctx, QStringLiteral("?r"));
    }
    // The stocks behind this order are 9, 2, none given and -1. Choice 1 counts from zero, so it
    // takes SCHIJF.
    EXPECT_EQ(s(pickedCodes(ui).join(u',')), "REMV,SCHIJF,ARBEID,REMA");
    const QString first = ui.log(Kind::Pick).last().text.section(u'\n', 0, 0);
    // Price and stock are two right-aligned columns of eight characters with a space between them.
    EXPECT_TRUE(first.endsWith(QStringLiteral("   45.00     9.00"))) << s(first);
    EXPECT_EQ(s(codes().order()), "artikel");
    EXPECT_EQ(s(codes().text(u"artikel")), "SCHIJF");
    EXPECT_FALSE(ctx.vars.zoekcodecancel);
}

TEST_F(Search, WithoutStockManagementCodeOrderAndNoStockColumn)
{
    configure(false);
    {
        SearchOrder order(ctx);
        CodePickList list(ctx, QStringLiteral("?"));
        EXPECT_EQ(list.captions(), (QStringList{"Artikel", "Beschrijf", "Arteuros"}));
        ASSERT_EQ(list.rows().size(), 5);
        EXPECT_EQ(s(list.rows().first().artikel), "ARBEID");
        // The line is 76 characters wide: code 16, description 50 and price 8, with one space
        // between columns. No stock column follows, as the captions above show.
        EXPECT_EQ(s(list.line(0)).size(), 16u + 1 + 50 + 1 + 8);
    }
    // Stock management adds the fourth caption, and the second argument turns the captions French.
    configure(true, true);
    CodePickList french(ctx, QStringLiteral("?"));
    EXPECT_EQ(french.captions(),
              (QStringList{"Article", "Description", "Prix de vente", "En stock"}));
    EXPECT_EQ(s(french.newCodeCaption()), "Nouvelle code");
    EXPECT_EQ(s(french.cancelCaption()), "Retour");
}

// The flag is reset by hand between the steps, so each expectation shows what that step alone did.
TEST_F(Search, CancelAndEscapeOfThePickListSetTheCancelFlag)
{
    // The plain pick list answers -1 for both.
    ui.answerChoice(-1);
    codezoek(ctx, QStringLiteral("?"));
    EXPECT_TRUE(ctx.vars.zoekcodecancel);

    ctx.vars.zoekcodecancel = false;
    CodePickList list(ctx, QStringLiteral("?"));
    list.cancel();
    EXPECT_TRUE(ctx.vars.zoekcodecancel);

    ctx.vars.zoekcodecancel = false;
    // Rows count from zero in code order, so row 2 is REMA, after ARBEID and OLIE.
    list.choose(2);
    EXPECT_FALSE(ctx.vars.zoekcodecancel);
    EXPECT_EQ(s(codes().text(u"artikel")), "REMA");
}

TEST_F(Search, AnEmptyListClosedWithEnterCountsAsACancel)
{
    codes().setFilter([](const store::WorkArea &) { return false; });
    codes().goTop();
    CodePickList list(ctx, QStringLiteral("?"));
    EXPECT_TRUE(list.rows().isEmpty());
    // Row 0 does not exist in an empty list. Choosing it must raise the flag, or the caller would
    // go on with an article nobody picked.
    list.choose(0);
    EXPECT_TRUE(ctx.vars.zoekcodecancel);
}

struct DialogCase
{
    const char *name;
    bool cancelled; // a text input cancelled (Escape)
    const char *typed;
};

class SearchDialog : public Search, public ::testing::WithParamInterface<DialogCase>
{};

// A box left empty or holding only spaces has the same result as Escape: the flag is set and the
// pick list never opens. Exactly one text question is expected, so the search must not ask again
// after a blank answer.
TEST_P(SearchDialog, EscapeOrAnEmptyBoxCancelsWithoutAPickList)
{
    ctx.vars.zoekbes = QStringLiteral(" ");
    if (GetParam().cancelled)
        ui.answerCancel();
    else
        ui.answerText(QString::fromLatin1(GetParam().typed));

    zoekcode(ctx, QStringLiteral("?"));

    EXPECT_TRUE(ctx.vars.zoekcodecancel);
    EXPECT_TRUE(ui.log(Kind::Pick).isEmpty());
    const auto asked = ui.log(Kind::Text);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(s(asked.first().text), "Zoeken op beschrijving van het artikel :");
}

// The last argument names each instance after its case. GoogleTest accepts only letters, digits
// and underscores there, so the names must stay single words.
INSTANTIATE_TEST_SUITE_P(Cases,
                         SearchDialog,
                         ::testing::Values(DialogCase{"Escape", true, ""},
                                           DialogCase{"Empty", false, ""},
                                           DialogCase{"Blank", false, "   "}),
                         [](const auto &info) { return std::string(info.param.name); });

// ----------------------------------------------------------------------- new article form

class NewArticle : public SearchFixture
{
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        // With this one article stored, the creation tests expect one physical record when nothing
        // is saved and two after a save.
        add({"OLIE", "Olie 5W30", "12", "40", true});
    }
};

// The form starts from the code on the line. A leading "?" marks a search, so the code stays empty
// and has the focus; a typed code is trimmed, put in capitals and taken over, and the focus starts
// on the description.
TEST_F(NewArticle, OpensOnTheLineCode)
{
    configure(true);
    NewArticleForm searched(ctx, QStringLiteral("?rem"));
    EXPECT_TRUE(searched.code().isEmpty());
    EXPECT_EQ(searched.initialFocus(), NewArticleForm::Focus::Code);
    EXPECT_TRUE(searched.stockShown());
    EXPECT_FALSE(searched.stockManaged());

    NewArticleForm typed(ctx, QStringLiteral(" filter9 "));
    EXPECT_EQ(s(typed.code()), "FILTER9");
    EXPECT_EQ(typed.initialFocus(), NewArticleForm::Focus::Description);
    EXPECT_TRUE(typed.description().isEmpty());
    EXPECT_TRUE(typed.price().isZero());

    // The return value says where the focus goes next: to the stock quantity after a tick, to OK
    // after unticking. Without stock management a tick is ignored and the focus also goes to OK.
    EXPECT_EQ(typed.setStockManaged(true), NewArticleForm::Focus::Stock);
    EXPECT_EQ(typed.setStockManaged(false), NewArticleForm::Focus::Ok);
    configure(false);
    NewArticleForm plain(ctx, QStringLiteral("X"));
    EXPECT_FALSE(plain.stockShown());
    EXPECT_EQ(plain.setStockManaged(true), NewArticleForm::Focus::Ok);
    EXPECT_FALSE(plain.stockManaged());
}

struct MarginCase
{
    const char *price;
    const char *margin;
    const char *typedPurchase;
    const char *purchase;
};

class Margin : public NewArticle, public ::testing::WithParamInterface<MarginCase>
{};

// The purchase price is the sale price less the margin percentage, rounded to cents when the
// margin is left. For 19.99 and 10% that is 17.991, stored as 17.99; for 10.00 and 33.33% it is
// 6.667, stored as 6.67.
TEST_P(Margin, IsTakenOffTheSalePrice)
{
    NewArticleForm form(ctx, QStringLiteral("NEW"));
    form.setPrice(dec(GetParam().price));
    form.setPurchase(dec(GetParam().typedPurchase));
    form.setMargin(dec(GetParam().margin));
    form.leaveMargin();
    EXPECT_EQ(form.purchase(), dec(GetParam().purchase)) << s(form.purchase().toString());
}

// A margin of zero or below leaves the purchase price as typed: 40 and 12 survive in the second
// and last cases.
INSTANTIATE_TEST_SUITE_P(Cases,
                         Margin,
                         ::testing::Values(MarginCase{"100.00", "25", "0", "75.00"},
                                           MarginCase{"100.00", "0", "40", "40"},
                                           MarginCase{"19.99", "10", "0", "17.99"},
                                           MarginCase{"10.00", "33.33", "0", "6.67"},
                                           MarginCase{"80", "-5", "12", "12"}));

TEST_F(NewArticle, OkStoresTheStockPartOnlyUnderStockManagement)
{
    configure(true);
    NewArticleForm form(ctx, QStringLiteral("?"));
    form.setCode(QStringLiteral(" remblok1 "));
    // Sixty characters are given on purpose: only 49 are stored.
    form.setDescription(QString(60, u'x'));
    form.setPrice(dec("100"));
    form.setStockManaged(true);
    form.setMargin(dec("25"));
    // Leaving the margin is what computes the purchase price, 100 less 25% being 75, so it has to
    // come before OK.
    form.leaveMargin();
    form.setStock(dec("6"));
    form.setMinimum(dec("2"));
    ASSERT_EQ(form.ok(), NewArticleForm::Outcome::Stored);

    EXPECT_EQ(records(), 2u);
    // The new record is also the current one, which is how the caller gets at the article just
    // made.
    EXPECT_EQ(codes().recno(), 2u);
    EXPECT_EQ(s(codes().text(u"artikel")), "REMBLOK1");
    EXPECT_EQ(codes().text(u"beschrijf").size(), 49);
    EXPECT_EQ(codes().number(u"arteuros"), dec("100"));
    EXPECT_EQ(codes().number(u"artinkoop"), dec("75"));
    EXPECT_EQ(codes().number(u"perc"), dec("25"));
    EXPECT_EQ(codes().number(u"artstock"), dec("6"));
    EXPECT_EQ(codes().number(u"artmin"), dec("2"));
    EXPECT_TRUE(codes().logical(u"voorraad"));
    EXPECT_FALSE(ctx.vars.nieuwecodecancel);
}

// A write refused half way stores no article at all: the line is never filled from a blank one.
TEST_F(NewArticle, AFieldRefusedHalfWayStoresNothingAndSaysSo)
{
    // Both languages can use the same code because the refused article of the first pass leaves no
    // record behind.
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french);
        configure(true, french);
        // Messages pile up over the two passes, so the count is compared with the one before this
        // pass.
        const int shown = int(ui.messages().size());
        NewArticleForm form(ctx, QStringLiteral("REMBLOK1"));
        form.setDescription(QStringLiteral("Remblok"));
        form.setPrice(dec("123456789.00")); // wider than the price field
        EXPECT_EQ(form.ok(), NewArticleForm::Outcome::Refused);
        EXPECT_EQ(records(), 1u);
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_TRUE(ui.messages().constLast().startsWith(
                french ? u"L'article n'a pas été enregistré : "
                       : u"Het artikel werd niet opgeslagen: "))
                << s(ui.messages().constLast());
        // The user must get a message in their own language, without this English wording in it.
        EXPECT_FALSE(ui.messages().constLast().contains(u"does not fit"));
    }
}

TEST_F(NewArticle, WithoutStockManagementTheStockPartIsStoredEmpty)
{
    // Stock management is off, so only code, description and price are asked and three answers are
    // enough.
    configure(false);
    ui.answerText(QStringLiteral("bout8"));
    ui.answerText(QStringLiteral("Bout M8"));
    ui.answerNumber(dec("0.35"));
    nieuwecode(ctx, QStringLiteral("?"));

    ASSERT_EQ(records(), 2u);
    EXPECT_EQ(s(codes().text(u"artikel")), "BOUT8");
    EXPECT_EQ(s(codes().text(u"beschrijf")), "Bout M8");
    EXPECT_EQ(codes().number(u"arteuros"), dec("0.35"));
    for (const char16_t *field : {u"artinkoop", u"artstock", u"artmin", u"perc"})
        EXPECT_TRUE(codes().number(field).isZero());
    EXPECT_FALSE(codes().logical(u"voorraad"));
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
}

// A Yes to the stock question opens four more number boxes, in this order: margin, purchase price,
// current stock, minimum. The margin of 25 turns 100 into 75.00, but the purchase price is asked
// after it, so the typed 74.50 is what gets stored.
TEST_F(NewArticle, StockPartAskedAfterTheTick)
{
    configure(true);
    ui.answerText(QStringLiteral("REM2"));
    ui.answerText(QStringLiteral("Remblok"));
    ui.answerNumber(dec("100"));
    ui.answer(app::Answer::Yes);
    ui.answerNumber(dec("25"));    // margin
    ui.answerNumber(dec("74.50")); // the purchase price, changed after the margin
    ui.answerNumber(dec("3"));
    ui.answerNumber(dec("1"));
    nieuwecode(ctx, QStringLiteral("REM2"));

    const auto numbers = ui.log(Kind::Number);
    // The first of the five is the sale price, so the stock part starts at index 1.
    ASSERT_EQ(numbers.size(), 5);
    EXPECT_EQ(s(numbers[1].text), "Winstmarge %");
    EXPECT_EQ(s(numbers[2].text), "Inkoopprijs");
    EXPECT_EQ(s(numbers[3].text), "Artikels momenteel in voorraad :");
    EXPECT_EQ(s(numbers[4].text), "Minimum artikels in voorraad");
    ASSERT_EQ(records(), 2u);
    EXPECT_EQ(codes().number(u"artinkoop"), dec("74.50"));
    EXPECT_EQ(codes().number(u"artstock"), dec("3"));
    EXPECT_TRUE(codes().logical(u"voorraad"));
}

class NewArticleCancel : public NewArticle, public ::testing::WithParamInterface<int>
{};

// The parameter sets how far the user gets: 0 cancels at the code, 1 at the description, and 3 at
// the margin, the first box after the Yes to stock management. At each point the flag must be set
// and the record count must stay at one.
TEST_P(NewArticleCancel, LeavesNoRecord)
{
    configure(true);
    const int answered = GetParam(); // boxes answered before the cancel
    const QStringList texts{QStringLiteral("NEW"), QStringLiteral("Nieuw")};
    for (int i = 0; i < answered && i < 2; ++i)
        ui.answerText(texts[i]);
    if (answered > 2) {
        ui.answerNumber(dec("10"));
        ui.answer(app::Answer::Yes);
    }
    ui.answerCancel();

    nieuwecode(ctx, QStringLiteral("NEW"));

    EXPECT_TRUE(ctx.vars.nieuwecodecancel);
    EXPECT_EQ(records(), 1u);
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Boxes, NewArticleCancel, ::testing::Values(0, 1, 3));

TEST_F(NewArticle, AnEmptyCodeIsRefusedAndAskedAgain)
{
    // The empty code is refused only after the whole round has been answered. The form then starts
    // again at the code, so two rounds of two texts make the four text boxes counted below.
    ui.answerText(QStringLiteral("  "));
    ui.answerText(QStringLiteral("Iets"));
    ui.answerNumber(dec("1"));
    ui.answerText(QStringLiteral("IETS"));
    ui.answerText(QStringLiteral("Iets"));
    ui.answerNumber(dec("1"));
    nieuwecode(ctx, QStringLiteral("?"));
    EXPECT_EQ(records(), 2u);
    EXPECT_EQ(s(codes().text(u"artikel")), "IETS");
    EXPECT_EQ(ui.log(Kind::Text).size(), 4);
}

// The code check must look past the filter, or a second OLIE would be stored. The typed code is
// trimmed and put in capitals before it is compared. The existing article becomes current and
// keeps its price of 12; the 99 typed into the form is not written.
TEST_F(NewArticle, AnExistingCodeSwitchesToThatArticleEvenOutsideTheSearch)
{
    add({"FILTER", "Filter", "9"});
    // Made from the pick list: the search's restriction hides the existing article.
    codes().setFilter([](const store::WorkArea &a) { return a.text(u"artikel") == u"FILTER"; });
    NewArticleForm form(ctx, QStringLiteral("?"));
    form.setCode(QStringLiteral(" olie "));
    form.setPrice(dec("99"));

    EXPECT_EQ(form.ok(), NewArticleForm::Outcome::Existing);

    EXPECT_EQ(ui.messages(), QStringList{"De Code bestaat reeds, u kan ze wijzigen"});
    EXPECT_EQ(records(), 2u);
    EXPECT_EQ(s(codes().text(u"artikel")), "OLIE");
    EXPECT_EQ(codes().number(u"arteuros"), dec("12"));
    EXPECT_FALSE(ctx.vars.nieuwecodecancel);
}

TEST_F(NewArticle, NewCodeFromThePickListIsCurrentAfterTheSearch)
{
    ctx.vars.zoekbes1 = ctx.vars.zoekbes3 = ctx.vars.zoekbes4 = QStringLiteral("rem");
    // The caption follows the article lines, so with no match it has index 0.
    ui.answerChoice(0); // only "Nieuwe code": nothing matches
    ui.answerText(QStringLiteral("rem9"));
    ui.answerText(QStringLiteral("Remblok"));
    ui.answerNumber(dec("5"));

    pickByWords(ctx, QStringLiteral("?rem"));

    const auto texts = ui.log(Kind::Text);
    ASSERT_FALSE(texts.isEmpty());
    // The first text asked is the new code itself: the words were set beforehand, so no search box
    // came before it.
    EXPECT_EQ(s(texts.first().answer), "rem9");
    EXPECT_EQ(s(codes().text(u"artikel")), "REM9");
    EXPECT_EQ(codes().count(), 2u) << "the restriction is lifted";
    EXPECT_FALSE(ctx.vars.zoekcodecancel);
    EXPECT_FALSE(ctx.vars.nieuwecodecancel);
}

// -------------------------------------------------------------------- the article screen

class ArticleScreen : public NewArticle
{
protected:
    // The base fixture, and with it the Ui, is built before this member and destroyed after it, so
    // the screen never outlives the Ui that opened it.
    std::unique_ptr<app::Screen> screen = ui.openScreen(50, 180);
};

// In this mode the entries run code, description, price, purchase price, minimum and stock change.
// The first five end up in the record, while the change is only handed back in artvar1. The stock
// therefore stays at 40 until artlogp adds the 5, which gives 45.
TEST_F(ArticleScreen, TopUpLeavesTheChangeToTheCaller)
{
    configure(true);
    codes().go(1);
    // The old value must be replaced by the change entered below, not added to it.
    ctx.vars.artvar1 = dec("7");
    ui.answerField(QString(), Key::Escape); // the code: Escape ends only this entry
    ui.answerField(QStringLiteral("Olie 5W40"));
    ui.answerField(QStringLiteral("13.50"));
    ui.answerField(QStringLiteral("8"));
    ui.answerField(QStringLiteral("2"));
    ui.answerField(QStringLiteral("5"));

    const NewcodeResult r = newcode(ctx, *screen, QStringLiteral("VULAAN"));

    EXPECT_FALSE(r.escaped);
    EXPECT_FALSE(r.deleted);
    EXPECT_EQ(ctx.vars.artvar1, dec("5"));
    EXPECT_EQ(s(ctx.vars.artvar1o), std::string(20, ' '));
    EXPECT_EQ(s(codes().text(u"artikel")), "OLIE");
    EXPECT_EQ(s(codes().text(u"beschrijf")), "Olie 5W40");
    EXPECT_EQ(codes().number(u"arteuros"), dec("13.50"));
    EXPECT_EQ(codes().number(u"artinkoop"), dec("8"));
    EXPECT_EQ(codes().number(u"artmin"), dec("2"));
    EXPECT_EQ(codes().number(u"artstock"), dec("40"));
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
    const QString shown = screen->buffer().lines().join(u'\n');
    for (const char *text : {"Beheer voorraad",
                             "Inkoopprijs :",
                             "Artikels in stock",
                             "Min artikels in stock",
                             "Aanpassen stock"})
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text;
    // This is the upper left corner of a double-line box.
    EXPECT_TRUE(shown.contains(QChar(0x2554))) << "a double frame";

    // The caller books the change.
    EXPECT_TRUE(artlogp(ctx.workAreas(),
                        QStringLiteral("OLIE"),
                        QStringLiteral("ADD"),
                        ctx.vars.artvar1,
                        ctx.vars.artvar1o));
    EXPECT_EQ(codes().number(u"artstock"), dec("45"));
}

// Emptying the code does not end the screen, so Enter is queued for the entries after it. The
// record is the only one in the table, so after its deletion the top of the table is also its end.
TEST_F(ArticleScreen, AnEmptiedCodeDeletesTheRecord)
{
    codes().go(1);
    ui.answerField(QString());
    for (int i = 0; i < 5; ++i)
        ui.answerField(QString(), Key::Enter);

    const NewcodeResult r = newcode(ctx, *screen, QStringLiteral("VULAAN"));

    EXPECT_TRUE(r.deleted);
    EXPECT_FALSE(r.escaped);
    codes().goTop();
    EXPECT_TRUE(codes().eof());
}

struct EscapeCase
{
    const char *name;
    bool stockbeh;
    int entries; // description, price and, with stock management, the flag
};

class NewCodeEscape : public ArticleScreen, public ::testing::WithParamInterface<EscapeCase>
{};

// Escape has two meanings here: on an earlier entry it ends just that entry, on the last one it
// gives up the new article. Which entry is last depends on stock management: the flag with it, the
// price without it.
TEST_P(NewCodeEscape, OnTheLastEntryDeletesTheNewRecord)
{
    configure(GetParam().stockbeh);
    // In this mode the caller has already added the record and filled in its code; the screen
    // completes it or deletes it.
    ASSERT_TRUE(codes().appendBlank().ok());
    ASSERT_TRUE(codes().replace(u"artikel", QStringLiteral("NIEUW")).ok());
    ui.answerField(QStringLiteral("Nieuw"), Key::Escape); // an earlier entry: only it ends
    // This fills the entries between the first and the last: one pass for three entries, none for
    // two.
    for (int i = 1; i < GetParam().entries - 1; ++i)
        ui.answerField(QStringLiteral("3"));
    ui.answerField(QString(), Key::Escape);

    const NewcodeResult r = newcode(ctx, *screen, QStringLiteral("FCONSCR"));

    EXPECT_TRUE(r.escaped);
    EXPECT_TRUE(r.deleted);
    EXPECT_EQ(ui.log(Kind::Field).size(), GetParam().entries);
    EXPECT_EQ(ui.pendingAnswers(), 0);
    // Deletion only marks the record, which remains current; count leaves it out and sees just
    // OLIE.
    EXPECT_TRUE(codes().isDeleted());
    EXPECT_EQ(codes().count(), 1u);
    EXPECT_TRUE(ctx.vars.artvar1.isZero());
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         NewCodeEscape,
                         ::testing::Values(EscapeCase{"Flag", true, 3},
                                           EscapeCase{"Price", false, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

// After the flag is answered with "t", the screen goes on to margin, purchase price, minimum and
// stock. The margin has already put 75 in the purchase price, and Escape there keeps it and ends
// only that entry. The stock of 4 goes into artvar1 instead of the record, because booking it is
// left to the caller.
TEST_F(ArticleScreen, NewStockManagedCodeAsksItsStockPart)
{
    configure(true);
    ASSERT_TRUE(codes().appendBlank().ok());
    ASSERT_TRUE(codes().replace(u"artikel", QStringLiteral("filter2")).ok());
    ui.answerField(QStringLiteral("Filter"));
    ui.answerField(QStringLiteral("100"));
    ui.answerField(QStringLiteral("t"));
    ui.answerField(QStringLiteral("25"));   // margin
    ui.answerField(QString(), Key::Escape); // the purchase price as the margin left it
    ui.answerField(QStringLiteral("1"));
    ui.answerField(QStringLiteral("4"));

    const NewcodeResult r = newcode(ctx, *screen, QStringLiteral("FCONSCR"));

    EXPECT_FALSE(r.escaped);
    EXPECT_FALSE(r.deleted);
    EXPECT_EQ(s(codes().text(u"artikel")), "FILTER2");
    EXPECT_TRUE(codes().logical(u"voorraad"));
    EXPECT_EQ(codes().number(u"perc"), dec("25"));
    EXPECT_EQ(codes().number(u"artinkoop"), dec("75"));
    EXPECT_EQ(codes().number(u"artmin"), dec("1"));
    EXPECT_TRUE(codes().number(u"artstock").isZero()) << "the caller books the stock";
    EXPECT_EQ(ctx.vars.artvar1, dec("4"));
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
    const QString shown = screen->buffer().lines().join(u'\n');
    for (const char *text : {"De code bestaat niet, u kan de nieuwe code inbrengen.",
                             "Druk ESC om terug naar het vorige scherm te gaan.",
                             "Stock?",
                             "(True/False)",
                             "Winstmarge van de productcode:",
                             "of inkoopprijs:"})
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text;
}

} // namespace
