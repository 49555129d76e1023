#include "config/fcvarrecord.h"
#include "documents/doctables.h"
#include "invoicelist_script.h"
#include "lists/invoicelist.h"
#include "quotes/quotebook.h"
#include "qtapp.h"
#include "rental/rentaltables.h"
#include "services_fixture.h"
#include "shell/forms/mainscreenform.h"
#include "shell/mainscreen.h"
#include "shell_testutil.h"
#include "store/table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using app::ScriptedUi;
using shell::AfterButton;
using shell::MainButton;

namespace {

const QString notYet = QStringLiteral(": not available");

// The fields the transfer table of the workshop module is read by.
store::TableDef tranklTable(const QString &name = QStringLiteral("trankl"))
{
    return {name,
            {{"nummerpl", 'C', 10},
             {"merk", 'C', 20},
             {"klantnaam", 'C', 32},
             {"straat", 'C', 32},
             {"plaats", 'C', 32},
             {"chassisnr", 'C', 17}},
            {}};
}

// Notes which invoice list was shown on which table, and closes it at once.
class ListsSeen : public InvoiceListScript
{
public:
    explicit ListsSeen(const app::RunContext &ctx)
        : m_ctx(ctx)
    {}

protected:
    void play(lists::InvoiceList &list) override
    {
        const store::WorkArea &header = m_ctx.workAreas().area(app::slot::header);
        titles << list.title();
        onExclusiveFactuur << (header.alias() == QStringLiteral("factuur")
                               && header.table()->mode() == store::OpenMode::Exclusive);
        list.close();
    }

public:
    using InvoiceListScript::run;
    // A quote list: its columns and the book under it while it is open; closed at once.
    void run(app::ListModel &list) override
    {
        if (list.title() == u"huurclijst1") {
            store::WorkAreas &areas = m_ctx.workAreas();
            rentalLists << QStringLiteral("%1 on %2 %3, slot %4 selected")
                                   .arg(list.title(),
                                        areas.area(15).alias(),
                                        areas.area(16).alias())
                                   .arg(areas.selected());
            list.escape();
            return;
        }
        if (!dynamic_cast<lists::QuoteList *>(&list)) {
            InvoiceListScript::run(list);
            return;
        }
        const store::WorkArea &header = m_ctx.workAreas().area(app::slot::header);
        quoteLists << QStringLiteral("%1 %2 columns on %3 %4")
                              .arg(list.title())
                              .arg(list.columns().size())
                              .arg(header.alias(),
                                   header.table()->mode() == store::OpenMode::Exclusive
                                           ? "exclusive"
                                           : "shared");
        list.escape();
    }

    QStringList titles;
    QList<bool> onExclusiveFactuur;
    QStringList quoteLists;
    QStringList rentalLists;

private:
    const app::RunContext &m_ctx;
};

class MainScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        install.ui.setFormScript(&lists);
        install.createTable(documents::factuurTable());
        install.createTable(documents::offerteTable());
        install.createTable(rental::huurautoTable());
        install.createTable(rental::huurcontTable());
        workshop = install.tmp.filePath(QStringLiteral("werkplaats"));
        ASSERT_TRUE(QDir().mkpath(workshop));
    }

    // A transfer table in the workshop directory with one job per entry, true for deleted.
    void writeJobs(const QList<bool> &deleted, const QString &fileName = QStringLiteral("trankl"))
    {
        store::Error error;
        auto table = store::Table::create(workshop + u'/' + fileName + QStringLiteral(".dbf"),
                                          tranklTable(fileName).fields,
                                          &error);
        ASSERT_TRUE(table) << error.reason.toStdString();
        for (const bool d : deleted) {
            quint32 recno = 0;
            ASSERT_TRUE(table->append({store::Value("1-ABC-123")}, &recno).ok());
            ASSERT_TRUE(table->setDeleted(recno, d).ok());
        }
        ASSERT_TRUE(table->flush().ok());
    }

    config::FcVar withImport(const QString &eaccount, bool autobeh = true)
    {
        config::FcVar fc = shelltest::configWith(autobeh);
        fc.fcimport = true;
        fc.eaccount = eaccount;
        return fc;
    }

    AfterButton press(MainButton button) { return shell::pressMainButton(*install.ctx, button); }
    QString tableIn(int slot) const { return install.ctx->workAreas().area(slot).alias(); }
    bool exclusive() const { return install.ctx->settings().exclusive; }

    shelltest::Install install;
    QString workshop;
    ListsSeen lists{*install.ctx};
};

} // namespace

TEST_F(MainScreen, InvoicesWithoutWorkshopImportOpenTheListOfTheMode)
{
    for (const bool autobeh : {true, false}) {
        install.writeConfig(shelltest::configWith(autobeh));
        EXPECT_EQ(press(MainButton::Invoices), AfterButton::MenuBarOn);
        // The list closed all tables when it went, and opened the configuration again.
        EXPECT_FALSE(install.ctx->workAreas().area(app::slot::header).isOpen());
        EXPECT_EQ(tableIn(app::slot::fcvar), QStringLiteral("fcvar"));
        EXPECT_TRUE(exclusive());
    }
    EXPECT_EQ(lists.titles, QStringList({"factlijst1", "factlijst2"}));
    EXPECT_EQ(lists.onExclusiveFactuur, QList<bool>({true, true}));
    EXPECT_TRUE(install.ui.messages().isEmpty());
}

// The three outcomes of the workshop check, each with what follows it.
TEST_F(MainScreen, InvoicesLookForAWaitingWorkshopJobFirst)
{
    struct Case
    {
        const char *name;
        QList<bool> jobs; // none: no transfer table
        QString eaccount; // the workshop directory when empty
        QStringList messages;
        bool launcher; // the workshop-import launcher instead of the list
    };
    const QString dir = workshop;
    const QString notFound = QStringLiteral("De transfer database %1\\trankl.dbf is niet gevonden");
    const QString noJobs = QStringLiteral(
            "Er zijn geen afgewerkte nummerplaten gevonden in de werkplaats");
    const Case cases[] = {
            {"transfer table missing", {}, {}, {notFound.arg(dir)}, false},
            {"directory blank", {}, QStringLiteral("   "), {notFound.arg("")}, false},
            {"directory missing",
             {},
             dir + QStringLiteral("/weg"),
             {notFound.arg(dir + QStringLiteral("/weg"))},
             false},
            {"only deleted records", {true, true}, {}, {noJobs}, false},
            {"a waiting job", {true, false}, {}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::Install run; // a fresh run: exclusive opening still off
        ListsSeen shown{*run.ctx};
        run.ui.setFormScript(&shown);
        run.createTable(documents::factuurTable());
        QDir(workshop).removeRecursively();
        QDir().mkpath(workshop);
        if (!c.jobs.isEmpty())
            writeJobs(c.jobs);
        run.writeConfig(withImport(c.eaccount.isEmpty() ? QStringLiteral("  ") + dir : c.eaccount));

        const AfterButton after = shell::pressMainButton(*run.ctx, MainButton::Invoices);
        EXPECT_EQ(run.ui.messages(), c.messages);
        EXPECT_EQ(after, c.launcher ? AfterButton::Nothing : AfterButton::MenuBarOn);
        EXPECT_EQ(run.ctx->settings().exclusive, !c.launcher);
        if (c.launcher) {
            EXPECT_EQ(run.ctx->workAreas().area(app::slot::transferJobs).alias(), "trankl");
            EXPECT_FALSE(run.ctx->workAreas().area(app::slot::header).isOpen());
        } else {
            EXPECT_EQ(shown.titles, QStringList{"factlijst1"});
            EXPECT_EQ(shown.onExclusiveFactuur, QList<bool>{true});
        }
        const QList<ScriptedUi::Shown> boxes = run.ui.log(ScriptedUi::Shown::Kind::Message);
        if (!c.messages.isEmpty() && c.messages.first() == noJobs) {
            EXPECT_EQ(boxes.first().icon, app::Icon::Information);
            EXPECT_EQ(boxes.first().title, QString());
            EXPECT_EQ(boxes.first().timeoutMs, 1000);
        }
        EXPECT_TRUE(run.ui.problems().isEmpty());
    }
}

TEST_F(MainScreen, TransferTableIsFoundInAnyLetterCase)
{
    writeJobs({false}, QStringLiteral("TRANKL"));
    install.writeConfig(withImport(workshop));
    EXPECT_EQ(press(MainButton::Invoices), AfterButton::Nothing);
    EXPECT_EQ(install.ui.messages(), QStringList());
}

TEST_F(MainScreen, OtherButtonsRunTheirEntryWithTheirTables)
{
    struct Case
    {
        MainButton button;
        bool autobeh;
        QString entry;
        AfterButton after;
        bool exclusiveAfter;
    } cases[] = {
            {MainButton::Quotes, true, "", AfterButton::Nothing, false},
            {MainButton::Quotes, false, "", AfterButton::Nothing, false},
            // The launcher: under a test's Ui it closes at once and says nothing.
            {MainButton::UsedCars, true, "", AfterButton::Nothing, false},
            // Vehicle mode switched off after the screen opened.
            {MainButton::UsedCars, false, "fcokk", AfterButton::Nothing, false},
            {MainButton::NewCars, true, "", AfterButton::Nothing, false},
            {MainButton::Rental, true, "", AfterButton::MenuBarOn, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        install.ctx->setExclusive(false);
        install.ctx->workAreas().closeAll();
        install.writeConfig(shelltest::configWith(c.autobeh));
        const qsizetype shown = install.ui.messages().size();
        EXPECT_EQ(press(c.button), c.after);
        if (c.entry.isEmpty()) {
            EXPECT_EQ(install.ui.messages().size(), shown);
        } else {
            EXPECT_EQ(install.ui.messages().last(), c.entry + notYet);
        }
        EXPECT_EQ(exclusive(), c.exclusiveAfter);
        EXPECT_EQ(tableIn(app::slot::fcvar), QStringLiteral("fcvar"));
        if (c.button == MainButton::Quotes) {
            // The vehicle list has five columns, the general one three; closing it ends the
            // quote book.
            EXPECT_EQ(lists.quoteLists.last(),
                      QStringLiteral("offlijst1 %1 columns on offerte shared")
                              .arg(c.autobeh ? 5 : 3));
            EXPECT_FALSE(install.ctx->workAreas().area(app::slot::header).isOpen());
        }
        if (c.button == MainButton::Rental) {
            // The contract list runs on both rental tables and closes them as it ends.
            EXPECT_EQ(lists.rentalLists,
                      QStringList{"huurclijst1 on huurcont huurauto, slot 15 selected"});
            EXPECT_FALSE(install.ctx->workAreas().area(15).isOpen());
            EXPECT_FALSE(install.ctx->workAreas().area(16).isOpen());
        }
    }
}

TEST_F(MainScreen, QuotesOpenExclusivelyOnceTheInvoicesWereOpened)
{
    install.writeConfig(shelltest::configWith(true));
    press(MainButton::Invoices);
    press(MainButton::Quotes);
    EXPECT_EQ(lists.quoteLists, QStringList{"offlijst1 5 columns on offerte exclusive"});
}

TEST_F(MainScreen, AButtonReopensTheConfiguration)
{
    install.writeConfig(shelltest::configWith(true));
    install.ctx->workAreas().closeAll();
    press(MainButton::NewCars);
    EXPECT_EQ(tableIn(app::slot::fcvar), QStringLiteral("fcvar"));
}

TEST_F(MainScreen, AMissingTableIsShownAndStopsTheButton)
{
    install.writeConfig(shelltest::configWith(true));
    QFile::remove(install.dataDir() + QStringLiteral("/offerte.dbf"));
    EXPECT_EQ(press(MainButton::Quotes), AfterButton::Nothing);
    ASSERT_EQ(install.ui.messages().size(), 1);
    EXPECT_TRUE(install.ui.messages().first().contains(QStringLiteral("offerte")));
}

namespace {

class MainScreenForm : public MainScreen
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    QStringList captions(QWidget *form)
    {
        QStringList out;
        for (const QPushButton *b : form->findChildren<QPushButton *>())
            out << b->text();
        return out;
    }

    QMainWindow window;
};

} // namespace

// Every combination of vehicle mode, new cars, rental and delivery note, in both languages.
TEST_F(MainScreenForm, ShowsTheButtonsTheConfigurationSwitchesOn)
{
    for (int bits = 0; bits < 32; ++bits) {
        const bool autobeh = bits & 1, nw = bits & 2, rental = bits & 4, note = bits & 8,
                   fr = bits & 16;
        SCOPED_TRACE(::testing::Message() << "autobeh " << autobeh << " nw " << nw << " rental "
                                          << rental << " note " << note << " fr " << fr);
        install.writeConfig(shelltest::configWith(autobeh, nw, rental, note, fr));
        QStringList expected{fr ? "Factures" : "Factuur Beheer"};
        if (autobeh)
            expected << (fr ? "Occasions" : "Occassies");
        expected << (note ? "Leveringsbon / Offerte" : fr ? "Devis/Offre" : "Bestek/Offerte");
        if (nw)
            expected << (fr ? "Nouvelles Voitures" : "Nieuwe wagens");
        expected << "Exit   (Alt+X)";
        if (rental)
            expected << "Verhuur autos";

        QWidget *form = shell::openMain(window, *install.ctx);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Main"));
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(captions(form), expected);
        delete form;
    }
}

TEST_F(MainScreenForm, EachOpeningMakesAFurtherScreenWhoseButtonsStayAsTheyWere)
{
    install.writeConfig(shelltest::configWith(false));
    QWidget *first = shell::openMain(window, *install.ctx);
    install.writeConfig(shelltest::configWith(true, true));
    QWidget *second = shell::openMain(window, *install.ctx);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_EQ(captions(first), QStringList({"Factuur Beheer", "Bestek/Offerte", "Exit   (Alt+X)"}));
    EXPECT_EQ(captions(second).size(), 5);
    EXPECT_EQ(window.findChildren<shell::forms::MainScreenForm *>().size(), 2);
}

TEST_F(MainScreenForm, TheMenuBarIsOnAgainAfterTheInvoiceList)
{
    install.writeConfig(shelltest::configWith(true));
    QWidget *form = shell::openMain(window, *install.ctx);
    window.menuBar()->setEnabled(false);
    auto *quotes = form->findChild<QPushButton *>(QStringLiteral("quotes"));
    ASSERT_NE(quotes, nullptr);
    quotes->click();
    EXPECT_FALSE(window.menuBar()->isEnabled());
    form->findChild<QPushButton *>(QStringLiteral("invoices"))->click();
    EXPECT_TRUE(window.menuBar()->isEnabled());
    EXPECT_EQ(install.ui.messages(), QStringList());
    EXPECT_EQ(lists.quoteLists.size(), 1);
    EXPECT_EQ(lists.titles, QStringList{"factlijst1"});
}

TEST_F(MainScreenForm, TheFirstButtonHasTheKeyboardAtStartAndAfterAScreenOverItCloses)
{
    install.writeConfig(shelltest::configWith(true));
    window.show();
    QWidget *form = shell::openMain(window, *install.ctx);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto *invoices = form->findChild<QPushButton *>(QStringLiteral("invoices"));
    auto *quotes = form->findChild<QPushButton *>(QStringLiteral("quotes"));
    ASSERT_TRUE(invoices && quotes);
    EXPECT_EQ(QApplication::focusWidget(), invoices);

    // A screen over it, opened after the keyboard had moved on.
    quotes->setFocus();
    QDialog over(form);
    QTimer::singleShot(0, &over, &QDialog::reject);
    over.exec();
    // The window system gives the window back (offscreen Qt leaves that to the caller).
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == invoices; }));

    // Opened by a button: the list closes and the keyboard is back at the first button.
    quotes->setFocus();
    QTest::keyClick(quotes, Qt::Key_Return);
    EXPECT_EQ(install.ui.messages(), QStringList());
    EXPECT_EQ(lists.quoteLists.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == invoices; }));
}

TEST_F(MainScreenForm, EnterPressesTheFocusedButton)
{
    install.writeConfig(shelltest::configWith(true));
    QWidget *form = shell::openMain(window, *install.ctx);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        lists.titles.clear();
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(lists.titles, QStringList{"factlijst1"});
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("usedcars"));
}
