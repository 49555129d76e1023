/*
 * Runs the editor's article lookup and its dialogs against a real article table and a scripted
 * interface. The fixture fills the table, then each test calls an adapter and checks both the
 * article returned and the state left behind: records, table order and shared search variables.
 * Answers are queued in the order the forms ask for them, before the dialog is called.
 */
#include "editor/articleadapters.h"

#include "codes_search_fixture.h"

namespace {

class Adapters : public codestest::SearchFixture
{
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        add({"REMA", "Remblok achter", "40", "1", true});
        add({"REMV", "Remblok voor", "45", "9", true});
        add({"OLIE", "Olie 5W30", "12"});
        // The deleted article keeps its place as record 4, so the table counts six records
        // although five articles can be found.
        const quint32 gone = add({"WEG", "Verwijderd", "1"});
        codes().go(gone);
        ASSERT_TRUE(codes().deleteRecord().ok());
        add({"KIT1", "Kit een", "3"});
        add({"KIT3", "Kit drie", "4"});
    }

    // Both adapters are built before SetUp adds the articles, so what they find comes from the
    // table at the time of the call.
    editor::TableArticleCodes articles{ctx};
    editor::FormEditorDialogs dialogs{ctx};
};

TEST_F(Adapters, FindsByTheCodesKeyButNeverADeletedArticle)
{
    // Case does not matter in the lookup, and the description comes back padded to 50 characters.
    const auto found = articles.find(QStringLiteral("remv"));
    ASSERT_TRUE(found);
    EXPECT_EQ(s(found->artikel), "REMV");
    EXPECT_EQ(s(found->beschrijf), s(QStringLiteral("Remblok voor").leftJustified(50)));
    EXPECT_EQ(found->arteuros, dec("45"));
    EXPECT_EQ(found->artstock, dec("9"));
    EXPECT_TRUE(found->voorraad);

    EXPECT_FALSE(articles.find(QStringLiteral("WEG")));
    // REM begins two codes but equals neither, so a partial code finds nothing.
    EXPECT_FALSE(articles.find(QStringLiteral("REM")));
}

TEST_F(Adapters, WritesBackOnlyToAnArticleThatIsFound)
{
    articles.setDescription(QStringLiteral("OLIE"), QStringLiteral("Olie 10W40"));
    articles.setPrice(QStringLiteral("olie"), dec("13.50"));
    const auto olie = articles.find(QStringLiteral("OLIE"));
    ASSERT_TRUE(olie);
    EXPECT_EQ(s(olie->beschrijf.trimmed()), "Olie 10W40");
    EXPECT_EQ(olie->arteuros, dec("13.50"));

    // Unknown codes write nothing, not even into the article that happened to be current.
    codes().go(1);
    articles.setDescription(QStringLiteral("ONBEKEND"), QStringLiteral("Fout"));
    articles.setPrice(QStringLiteral("ONBEKEND"), dec("99"));
    articles.setPrice(QStringLiteral("WEG"), dec("99"));
    // Visits the deleted record too, so a price written to WEG would also be noticed.
    for (quint32 r = 1; r <= records(); ++r) {
        codes().go(r);
        EXPECT_NE(s(codes().text(u"beschrijf")), "Fout");
        EXPECT_NE(codes().number(u"arteuros"), dec("99"));
    }
    EXPECT_EQ(records(), 6u);
}

TEST_F(Adapters, GroupMembersInTheOrderOfTheirNumbers)
{
    // KIT2 does not exist, and the gap must not end the group before KIT3.
    const QList<editor::Article> members = articles.groupMembers(QStringLiteral("KIT"));
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(s(members[0].artikel), "KIT1");
    EXPECT_EQ(s(members[1].artikel), "KIT3");
    EXPECT_EQ(members[1].arteuros, dec("4"));
    EXPECT_EQ(members[1].beschrijf.size(), 50);
    EXPECT_TRUE(articles.groupMembers(QStringLiteral("GEEN")).isEmpty());
}

TEST_F(Adapters, SearchByWordsPicksInTheSearchOrderAndSharesTheWords)
{
    configure(true);                  // highest stock first while the pick list is open
    ctx.vars.nieuwecodecancel = true; // left over from an earlier form
    ctx.vars.zoekcodecancel = true;
    ui.answerChoice(0);

    const auto picked = dialogs.searchWords(QStringLiteral("REM BLOK"),
                                            QStringLiteral("?REM BLOK"));

    ASSERT_TRUE(picked);
    // Both brake articles match the words. REMV comes first through its stock of 9 against 1; in
    // code order choice 0 would be REMA.
    EXPECT_EQ(s(picked->artikel), "REMV");
    EXPECT_EQ(s(ctx.vars.zoekbes), "REM BLOK");
    EXPECT_EQ(s(ctx.vars.zoekbes1), "REM");
    EXPECT_EQ(s(ctx.vars.zoekbes3), "BLOK");
    // The stock order must not outlast the pick list, so the table is back in code order.
    EXPECT_EQ(s(codes().order()), "artikel");
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
}

TEST_F(Adapters, CancelledFormsGiveNoArticle)
{
    // Choice -1 leaves the pick list without choosing.
    ui.answerChoice(-1);
    EXPECT_FALSE(dialogs.searchWords(QStringLiteral("REM"), QStringLiteral("?REM")));

    ui.answerCancel();
    EXPECT_FALSE(dialogs.searchAsking(QStringLiteral("?")));

    ui.answerCancel();
    EXPECT_FALSE(dialogs.newArticle(QStringLiteral("NIEUW")));
    // A cancelled new-article form must not leave a blank record behind.
    EXPECT_EQ(records(), 6u);
    EXPECT_EQ(s(codes().order()), "artikel");
}

TEST_F(Adapters, SearchAskingAndNewArticleGiveTheArticleLeftCurrent)
{
    // The words are asked for first and the pick from the list second.
    ui.answerText(QStringLiteral("olie"));
    ui.answerChoice(0);
    const auto found = dialogs.searchAsking(QStringLiteral("?"));
    ASSERT_TRUE(found);
    EXPECT_EQ(s(found->artikel), "OLIE");

    // The form takes code, description and price in this order; the code typed in small letters is
    // stored in capitals.
    ui.answerText(QStringLiteral("filter"));
    ui.answerText(QStringLiteral("Oliefilter"));
    ui.answerNumber(dec("8.20"));
    const auto created = dialogs.newArticle(QStringLiteral("FILTER"));
    ASSERT_TRUE(created);
    EXPECT_EQ(s(created->artikel), "FILTER");
    EXPECT_EQ(created->arteuros, dec("8.20"));
    EXPECT_EQ(records(), 7u);
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
}

TEST_F(Adapters, MessagesGoToTheProgramsMessageBox)
{
    dialogs.message(QStringLiteral("Lijn 160 is bezet"));
    EXPECT_EQ(ui.messages(), QStringList{"Lijn 160 is bezet"});
}

} // namespace
