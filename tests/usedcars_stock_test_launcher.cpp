// The launcher `okkscherm` without its window, and the stock report it previews.

#include "platform/report/preview.h"
#include "usedcarflows/stock/launcher.h"
#include "usedcarflows/stock/stockreport.h"
#include "usedcarflows/usedcarflows.h"
#include "usedcars_stock_testfixture.h"

namespace {

using namespace usedcars;

// Keeps the order of launcher.buttons(), so a comparison with a list checks the order and number
// of the buttons as well as their wording.
QStringList captions(const Launcher &launcher)
{
    QStringList out;
    for (const app::FormButton &b : launcher.buttons())
        out << b.caption;
    return out;
}

// Drives a Launcher without a window, by button name. A screen that a button opens is played by a
// handler given to `host` before the press; afterwards `host.shown` holds the names of the screens
// and `ui.messages()` what the user was told.
class LauncherTest : public stocktest::StockFixture
{
protected:
    // What the report printed, page by page run together, outer blanks removed.
    QStringList printed(bool french)
    {
        // The previewer only records what it is handed, so the text items of the report can be
        // read back.
        report::RecordingPreviewer previewer;
        EXPECT_TRUE(previewStockReport(*ctx, french, previewer)) << s(ui.messages().join('\n'));
        QStringList out;
        // Without exactly one preview there is nothing to compare: the empty list makes the
        // callers' checks fail, and first() does not run on an empty list.
        if (previewer.shown.size() != 1)
            return out;
        title = previewer.shown.first().title;
        for (const print::TextItem &t : previewer.shown.first().pages->texts)
            out << t.text.trimmed();
        return out;
    }
    // Set by printed() as a side effect, so it means something only after that call.
    QString title;
};

TEST_F(LauncherTest, ButtonsInEitherLanguage)
{
    const Launcher dutch(*ctx);
    EXPECT_EQ(dutch.title(), "okkscherm");
    EXPECT_EQ(captions(dutch),
              (QStringList{"Beheer okkazies (aankoop+verkoop)",
                           "Okkazie aankopen van particulier",
                           "Print  lijst okkazies in stock + waarde"}));
    french();
    // A new launcher is made here, after french() has rewritten the configuration record.
    EXPECT_EQ(captions(Launcher(*ctx)),
              (QStringList{"Gestion d'occasions",
                           "Acheter une occasion d'un particulier",
                           "Liste des occasions"}));
}

TEST_F(LauncherTest, StockButtonRunsTheListProgramPurchaseButtonThePurchase)
{
    add({{"merk", "Opel Astra"}});
    // The handler has to be in place before the press below. It leaves the list with escape() so
    // that the button's run can end.
    host.list([](app::ListModel &list) {
        EXPECT_EQ(list.rowCount(), 1);
        list.escape();
    });
    Launcher launcher(*ctx);
    launcher.press("beheer");
    EXPECT_EQ(host.shown, QStringList{"okklijst1"});
    // The fixture had `okkazie` open, yet it is closed after the list program has run, while the
    // configuration stays open.
    EXPECT_FALSE(cars().isOpen());
    EXPECT_EQ(ctx->workAreas().area(app::slot::fcvar).alias(), "fcvar");

    // The purchase asks for the seller first; cancelled there, it ends without a car.
    host.form([](app::FormModel &form) { form.press("Cancel"); });
    launcher.press("aankoop");
    // `host.shown` keeps growing, so the list of the first press is still in front.
    EXPECT_EQ(host.shown, QStringList({"okklijst1", "fcadd3"}));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(launcher.isClosed());
    launcher.escape();
    EXPECT_EQ(launcher.exit(), app::FormExit::Escape);
}

TEST_F(LauncherTest, ReportButtonLeavesTheConfigurationSelected)
{
    add({{"merk", "Opel Astra"}});
    // With the table closed beforehand the report has to open it itself; the last check then shows
    // that it is closed again.
    ctx->workAreas().close(app::slot::okkazie);
    Launcher(*ctx).press("lijst");
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::fcvar);
    EXPECT_FALSE(cars().isOpen());
}

TEST_F(LauncherTest, ReportListsTheCarsInStockNumberedWithTheirTotalValue)
{
    add({{"merk", "Opel Astra"}, {"aankoopeur", dec("5000")}, {"catprijs", dec("6950")}});
    addSold("BMW 320d", 240001);
    add({{"merk", "Weg"}, {"aankoopeur", dec("999")}});
    // add() leaves the new record current, so this deletes the car "Weg".
    ASSERT_TRUE(cars().deleteRecord().ok());
    add({{"merk", "VW Golf"}, {"aankoopeur", dec("2500.50")}, {"catprijs", dec("-1")}});
    const QStringList texts = printed(false);
    EXPECT_EQ(title, "Okkazies in stock");
    EXPECT_TRUE(texts.contains("Opel Astra"));
    EXPECT_TRUE(texts.contains("VW Golf"));
    EXPECT_FALSE(texts.contains("BMW 320d"));
    EXPECT_FALSE(texts.contains("Weg"));
    EXPECT_TRUE(texts.contains("1"));
    EXPECT_TRUE(texts.contains("2"));
    // The sum of `aankoopeur`: 5000 + 2500.50 = 7500.50. The sold car, the deleted 999 and the
    // `catprijs` amounts stay out of it.
    EXPECT_TRUE(texts.contains("7500.50")); // the total value
    EXPECT_TRUE(texts.contains("Aantal okkazies in stock: 2"));
    EXPECT_TRUE(texts.contains("-1.00"));
    // The table the report opened for its run is closed again.
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::fcvar);
    EXPECT_TRUE(cars().isOpen()); // it was open before
}

TEST_F(LauncherTest, FrenchScreensUseTheFrenchTemplate)
{
    EXPECT_EQ(stockReportTemplate(true), "okkazielijstf");
    EXPECT_EQ(stockReportTemplate(false), "okkazielijst");
    add({{"merk", "Opel Astra"}});
    // french() is not called here: the configuration stays Dutch, so the template and the title
    // follow from the argument alone.
    const QStringList texts = printed(true);
    EXPECT_EQ(title, "Occasions en stock");
    EXPECT_TRUE(texts.contains("Valeur totale"));
}

TEST_F(LauncherTest, MissingTemplateSaysSoAndShowsNothing)
{
    // This removes the copy the fixture made in the temporary directory, not the template in the
    // source tree.
    QFile::remove(dir.filePath(QStringLiteral("reports/okkazielijst.rpt")));
    report::RecordingPreviewer previewer;
    EXPECT_FALSE(previewStockReport(*ctx, false, previewer));
    EXPECT_TRUE(previewer.shown.isEmpty());
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(LauncherTest, UnderATestUiTheLauncherClosesAtOnce)
{
    // The fixture sets no `launcherWindows` service, and the call returns without having shown a
    // message, form or list.
    okkscherm(*ctx);
    EXPECT_TRUE(ui.log().isEmpty());
    EXPECT_TRUE(host.shown.isEmpty());
}

} // namespace
