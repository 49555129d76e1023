#include "qtapp.h"
#include "shell/forms/mainscreenform.h"
#include "shell/forms/menubarwidget.h"
#include "shell/forms/padmenubar.h"
#include "shell/menubar.h"
#include "shell_testutil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using shell::MenuBarDef;

namespace {

using Installer = void (*)(QMainWindow &, app::RunContext &);

struct BarCase
{
    const char *name;
    Installer install;
    MenuBarDef (*def)();
    QStringList pads; // as Qt shows them, '&' before the access letter
    // The bars of each list, by pad.
    QList<std::pair<QString, QStringList>> lists;
};

const QStringList klantenBars{"Beheer", "Exporteer klantenlijst naar Excel", "Etiketten op A4"};
const QStringList boekhoudingBars{"BTW &Aangifte",
                                  "BTW &Listing",
                                  "Kasregister",
                                  "Verbruikte artikels in periode",
                                  "Jaarbalans Okkazieverkoop"};
const QStringList onderhoudFirstNine{"Diagnose database",
                                     "BTW nr -> Ond nr",
                                     "Ledigen/Verwijder alle gegevens",
                                     "Import Database",
                                     "Backup Database",
                                     "Recover Database",
                                     "Upgrade Structuur Database",
                                     "View Database",
                                     "Move Data to Cloud"};

const BarCase barCases[] = {
        {"vehicle",
         shell::mainmenu,
         shell::mainmenuDef,
         {"E&xit",
          "&Facturen",
          "&Klanten",
          "&Codes",
          "&Werkfiches",
          "&Boekhouding",
          "Carpass",
          "&Administratie",
          "&Onderhoud"},
         {{"&Klanten", klantenBars},
          {"&Codes",
           {"&Beheer",
            "&Voorraad op dit moment",
            "Bestelling uitprinten",
            "Codes uitprinten",
            "Exporteer voorraad naar Excel"}},
          {"&Boekhouding", boekhoudingBars},
          {"&Onderhoud",
           onderhoudFirstNine
                   + QStringList{"Brandstof conversie", "Move facturen naar jaarmappen"}}}},
        {"general",
         shell::mainmena,
         shell::mainmenaDef,
         {"E&xit",
          "&Facturen",
          "&Klanten",
          "&Codes",
          "&Boekhouding",
          "&Administratie",
          "&Onderhoud"},
         {{"&Klanten", klantenBars},
          {"&Codes",
           {"&Beheer", "&Voorraad op dit moment", "Bestelling uitprinten", "Codes uitprinten"}},
          {"&Boekhouding", boekhoudingBars},
          {"&Onderhoud", onderhoudFirstNine}}},
        {"french",
         shell::mainmenuf,
         shell::mainmenufDef,
         {"E&xit",
          "&Factures",
          "Clients",
          "Codes",
          "Fiche de travail",
          "Carpass",
          "Comptabilité",
          "Configuration",
          "Maintenance"},
         {{"Clients", {"Gestion", "Exporter liste de client vers excel"}},
          {"Codes", {"Gestion", "Stock maintenant", "Ordre", "Imprimer codes"}},
          {"Comptabilité", {"TVA Intervat", "TVA listing 1 avril"}},
          {"Maintenance",
           {"Diagnose database",
            "TVA n° -> Entreprise n°",
            "Effacer databases",
            "Backup databases",
            "Recover databases",
            "Upgrade structure database"}}}},
};

void PrintTo(const BarCase &c, std::ostream *os)
{
    *os << c.name;
}

QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions)
        out << a->text();
    return out;
}

QAction *padNamed(QMenuBar *bar, const QString &text)
{
    for (QAction *a : bar->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QAction *barNamed(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

class MenuBarTest : public ::testing::TestWithParam<BarCase>
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }
    void SetUp() override { install.writeConfig(config::defaultFcVar()); }

    shell::PadMenuBar *installBar(Installer installer)
    {
        installer(window, *install.ctx);
        return qobject_cast<shell::PadMenuBar *>(window.menuBar());
    }

    shelltest::Install install;
    QMainWindow window;
};

} // namespace

TEST_P(MenuBarTest, ShowsItsPadsAndListsWithTheirAccessLetters)
{
    const BarCase &c = GetParam();
    shell::PadMenuBar *bar = installBar(c.install);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(texts(bar->actions()), c.pads);
    int lists = 0;
    for (QAction *pad : bar->actions()) {
        if (pad->menu())
            ++lists;
    }
    EXPECT_EQ(lists, c.lists.size());
    for (const auto &[padText, bars] : c.lists) {
        QAction *pad = padNamed(bar, padText);
        ASSERT_TRUE(pad && pad->menu()) << padText.toStdString();
        EXPECT_EQ(texts(pad->menu()->actions()), bars) << padText.toStdString();
    }
}

TEST_P(MenuBarTest, ReplacesTheWholeBarAndShowsStatusTextsWhileAPadIsHighlighted)
{
    window.menuBar()->addAction(QStringLiteral("left over"));
    shell::PadMenuBar *bar = installBar(GetParam().install);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(padNamed(bar, QStringLiteral("left over")), nullptr);
    const MenuBarDef def = GetParam().def();
    ASSERT_EQ(bar->actions().size(), def.pads.size());
    window.show();
    for (int i = 0; i < def.pads.size(); ++i) {
        QAction *pad = bar->actions().at(i);
        EXPECT_EQ(pad->statusTip(), def.pads.at(i).statusText);
        bar->setActiveAction(pad);
        EXPECT_EQ(window.statusBar()->currentMessage(), def.pads.at(i).statusText)
                << def.pads.at(i).caption.toStdString();
        bar->setActiveAction(nullptr);
    }
}

// Every bar that names an entry not built yet reaches exactly that entry, which says so.
TEST_P(MenuBarTest, EveryEntryNotBuiltYetSaysSoByName)
{
    const QStringList builtElsewhere{
            "cleanup",       "mainprg",     "main",        "fcbackup(\"1\")", "fcrecover",
            "config2",       "cleandb",     "fcviewdb",    "brandstof",       "movefactuur",
            "fccloud(\"\")", "codelijst1",  "coderap1",    "coderap2",        "coderap3",
            "codesxls",      "klantenxls",  "klanteneti1", "dbdiag2",         "dbreorg2",
            "dbreorg",       "stockwaarde", "bestel1",     "codes",           "stockwaardef",
            "bestel1f",      "codesf",      "importdb",    "factlijst1",      "factlijst2",
            "klantenlijst1", "autorap",     "carpasrap",   "boekh1",          "boekh2",
            "boekk1",        "boekcp",      "btwtoond",    "werkfm1"};
    const MenuBarDef def = GetParam().def();
    shell::PadMenuBar *bar = installBar(GetParam().install);
    ASSERT_NE(bar, nullptr);
    config::FcVar fc = config::defaultFcVar();
    fc.stockbeh = true;
    install.writeConfig(fc);
    for (int i = 0; i < def.pads.size(); ++i) {
        const shell::MenuPad &pad = def.pads.at(i);
        QList<std::pair<QString, QAction *>> entries;
        if (pad.bars.isEmpty()) {
            entries.append({pad.runs, bar->actions().at(i)});
        } else {
            QMenu *menu = bar->actions().at(i)->menu();
            emit menu->aboutToShow();
            for (int j = 0; j < pad.bars.size(); ++j)
                entries.append({pad.bars.at(j).runs, menu->actions().at(j)});
        }
        for (const auto &[runs, action] : entries) {
            if (builtElsewhere.contains(runs))
                continue;
            const QString name = runs.section(u'(', 0, 0);
            const qsizetype before = install.ui.messages().size();
            action->trigger();
            ASSERT_EQ(install.ui.messages().size(), before + 1) << runs.toStdString();
            EXPECT_EQ(install.ui.messages().last(), name + QStringLiteral(": not available"));
        }
    }
}

TEST_P(MenuBarTest, StockBarsAreGreyedWhileStockManagementIsOff)
{
    const QStringList stockBars = GetParam().def == shell::mainmenufDef
                                          ? QStringList{"Stock maintenant", "Ordre"}
                                          : QStringList{"&Voorraad op dit moment",
                                                        "Bestelling uitprinten"};
    const QString codesPad = GetParam().def == shell::mainmenufDef ? QStringLiteral("Codes")
                                                                   : QStringLiteral("&Codes");
    config::FcVar fc = config::defaultFcVar();
    fc.stockbeh = true;
    install.writeConfig(fc);
    shell::PadMenuBar *bar = installBar(GetParam().install);
    ASSERT_NE(bar, nullptr);
    QAction *pad = padNamed(bar, codesPad);
    ASSERT_TRUE(pad && pad->menu());
    QMenu *menu = pad->menu();
    window.show();

    // The configuration screen writes the record; the list reads it again as it drops down.
    for (const bool stock : {false, true, false}) {
        fc.stockbeh = stock;
        install.writeConfig(fc);
        bar->setActiveAction(pad);
        ASSERT_TRUE(menu->isVisible());
        for (QAction *a : menu->actions())
            EXPECT_EQ(a->isEnabled(), stock || !stockBars.contains(a->text()))
                    << a->text().toStdString() << " stock " << stock;
        bar->setActiveAction(nullptr);
        EXPECT_FALSE(menu->isVisible());
    }

    // A greyed bar cannot be chosen.
    const qsizetype before = install.ui.messages().size();
    barNamed(menu, stockBars.first())->trigger();
    EXPECT_EQ(install.ui.messages().size(), before);
}

INSTANTIATE_TEST_SUITE_P(Bars, MenuBarTest, ::testing::ValuesIn(barCases), [](const auto &info) {
    return std::string(info.param.name);
});

// Pads sharing a shortcut are reached in turn; a pad that runs one entry is highlighted first.
TEST(SharedShortcut, ReachesThePadsInTurnFromLeftToRight)
{
    testutil::ensureQtApplication();
    shelltest::Install install;
    install.writeConfig(config::defaultFcVar());

    struct Case
    {
        Installer installer;
        const char *key;
        QStringList reached; // pads reached by successive presses
    } cases[] = {
            {shell::mainmenu, "Alt+C", {"&Codes", "Carpass", "&Codes"}},
            {shell::mainmenuf,
             "Alt+C",
             {"Clients", "Codes", "Carpass", "Comptabilité", "Configuration", "Clients"}},
            {shell::mainmenuf, "Alt+F", {"&Factures", "Fiche de travail", "&Factures"}},
            {shell::mainmenuf, "Alt+M", {"Maintenance", "Maintenance"}},
    };
    for (const Case &c : cases) {
        QMainWindow window;
        c.installer(window, *install.ctx);
        auto *bar = qobject_cast<shell::PadMenuBar *>(window.menuBar());
        ASSERT_NE(bar, nullptr);
        window.show();
        for (const QString &expected : c.reached) {
            ASSERT_TRUE(bar->reach(QKeySequence(QString::fromLatin1(c.key))));
            QAction *active = bar->activeAction();
            ASSERT_NE(active, nullptr) << c.key;
            EXPECT_EQ(active->text(), expected) << c.key;
            if (active->menu()) {
                EXPECT_TRUE(active->menu()->isVisible()) << expected.toStdString();
            }
        }
        bar->setActiveAction(nullptr);
    }
    // Only highlighting: nothing ran.
    EXPECT_TRUE(install.ui.messages().isEmpty()) << install.ui.messages().join(u'|').toStdString();
}

TEST(SharedShortcut, EnterRunsTheHighlightedPadAndEscapeLeavesIt)
{
    testutil::ensureQtApplication();
    shelltest::Install install;
    install.writeConfig(config::defaultFcVar());
    QMainWindow window;
    shell::mainmenu(window, *install.ctx);
    auto *bar = qobject_cast<shell::PadMenuBar *>(window.menuBar());
    ASSERT_NE(bar, nullptr);
    window.show();
    const QKeySequence altC(QStringLiteral("Alt+C"));

    bar->reach(altC);
    bar->reach(altC);
    ASSERT_EQ(bar->activeAction()->text(), QStringLiteral("Carpass"));
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_TRUE(install.ui.messages().isEmpty());

    bar->reach(altC);
    bar->reach(altC);
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_EQ(install.ui.messages(),
              QStringList{"Er zijn nog geen kilometerstanden verstuurd naar Car-pass"});
    EXPECT_EQ(bar->activeAction(), nullptr);

    // No pad has it.
    EXPECT_FALSE(bar->reach(QKeySequence(QStringLiteral("Alt+Q"))));
}

TEST(MenuCaption, MarksTheAccessLetterAndKeepsOtherAmpersands)
{
    EXPECT_EQ(shell::markedCaption(QStringLiteral("Exit"), u'x'), QStringLiteral("E&xit"));
    EXPECT_EQ(shell::markedCaption(QStringLiteral("BTW Aangifte"), u'A'),
              QStringLiteral("BTW &Aangifte"));
    EXPECT_EQ(shell::markedCaption(QStringLiteral("BTW Listing"), u'L'),
              QStringLiteral("BTW &Listing"));
    EXPECT_EQ(shell::markedCaption(QStringLiteral("Carpass"), QChar()), QStringLiteral("Carpass"));
    EXPECT_EQ(shell::markedCaption(QStringLiteral("K&D"), u'd'), QStringLiteral("K&&&D"));
}

TEST(MenuDescription, GivesTheShortcutsOfEveryPad)
{
    auto shortcuts = [](const MenuBarDef &def) {
        QStringList out;
        for (const shell::MenuPad &pad : def.pads)
            out << pad.shortcut;
        return out;
    };
    EXPECT_EQ(shortcuts(shell::mainmenuDef()),
              QStringList({"Alt+X",
                           "Alt+F",
                           "Alt+K",
                           "Alt+C",
                           "Alt+W",
                           "Alt+B",
                           "Alt+C",
                           "Alt+A",
                           "Alt+O"}));
    EXPECT_EQ(shortcuts(shell::mainmenaDef()),
              QStringList({"Alt+X", "Alt+F", "Alt+K", "Alt+C", "Alt+B", "Alt+A", "Alt+O"}));
    EXPECT_EQ(shortcuts(shell::mainmenufDef()),
              QStringList({"Alt+X",
                           "Alt+F",
                           "Alt+C",
                           "Alt+C",
                           "Alt+F",
                           "Alt+C",
                           "Alt+C",
                           "Alt+C",
                           "Alt+M"}));
}

// The keys themselves, through Qt's shortcut dispatch: a shared one is not left ambiguous.
TEST(SharedShortcut, KeyPressesReachThePads)
{
    testutil::ensureQtApplication();
    shelltest::Install install;
    install.writeConfig(config::defaultFcVar());
    QMainWindow window;
    shell::mainmenuf(window, *install.ctx);
    auto *bar = qobject_cast<shell::PadMenuBar *>(window.menuBar());
    ASSERT_NE(bar, nullptr);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Clients"));
    // The open list passes the key on to the bar.
    QTest::keyClick(bar->activeAction()->menu(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Codes"));
    QTest::keyClick(bar->activeAction()->menu(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Carpass"));
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr);

    // A key only one pad has, without an access letter.
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Maintenance"));
    EXPECT_TRUE(bar->activeAction()->menu()->isVisible());
    QTest::keyClick(bar->activeAction()->menu(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_TRUE(install.ui.messages().isEmpty());
}

TEST(SharedShortcut, KeyPressesHighlightAPadThatRunsOneEntryAndEnterRunsIt)
{
    testutil::ensureQtApplication();
    shelltest::Install install;
    install.writeConfig(config::defaultFcVar());
    QMainWindow window;
    shell::mainmenu(window, *install.ctx);
    auto *bar = qobject_cast<shell::PadMenuBar *>(window.menuBar());
    ASSERT_NE(bar, nullptr);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto pressAltC = [&] {
        QWidget *to = QApplication::activePopupWidget();
        QTest::keyClick(to ? to : &window, Qt::Key_C, Qt::AltModifier);
        return bar->activeAction() ? bar->activeAction()->text() : QString();
    };

    EXPECT_EQ(pressAltC(), QStringLiteral("&Codes"));
    EXPECT_TRUE(bar->activeAction()->menu()->isVisible());
    EXPECT_EQ(pressAltC(), QStringLiteral("Carpass"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(pressAltC(), QStringLiteral("&Codes"));
    EXPECT_EQ(pressAltC(), QStringLiteral("Carpass"));
    EXPECT_TRUE(install.ui.messages().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(install.ui.messages(),
              QStringList{"Er zijn nog geen kilometerstanden verstuurd naar Car-pass"});

    // A pad's own letter, shared with none, still opens it the way Qt does.
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("&Klanten"));
}

TEST_P(MenuBarTest, TheInvoicePadPressedTwiceLeavesOneMainScreenInFront)
{
    QMenuBar *bar = installBar(GetParam().install);
    QAction *pad = nullptr;
    for (const QString &caption : {QStringLiteral("&Facturen"), QStringLiteral("&Factures")})
        pad = pad ? pad : padNamed(bar, caption);
    ASSERT_NE(pad, nullptr);
    window.show();
    pad->trigger();
    const auto screens = window.findChildren<shell::forms::MainScreenForm *>();
    ASSERT_EQ(screens.size(), 1);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    pad->trigger();
    EXPECT_EQ(window.findChildren<shell::forms::MainScreenForm *>(), screens);
    EXPECT_TRUE(QTest::qWaitForWindowActive(screens.first()));
    EXPECT_TRUE(install.ui.messages().isEmpty());
}

// A screen opened from the menu bar closes and the window system hands the keyboard to the
// main window's frame: the main screen takes it back at its first button, as after the
// invoice list, so Enter works at once.
TEST(MenuBarScreens, GiveTheKeyboardBackToTheMainScreensFirstButton)
{
    struct Case
    {
        const char *pad;
        const char *bar; // empty: the pad runs its routine itself
    };
    const Case cases[] = {{"&Administratie", ""},
                          {"&Werkfiches", ""},
                          {"&Boekhouding", "BTW &Aangifte"},
                          {"&Boekhouding", "Kasregister"}};
    testutil::ensureQtApplication();
    shelltest::Install install;
    install.writeConfig(config::defaultFcVar());
    QMainWindow window;
    shell::mainmenu(window, *install.ctx);
    QMenuBar *bar = window.menuBar();
    window.show();
    padNamed(bar, QStringLiteral("&Facturen"))->trigger();
    const auto screens = window.findChildren<shell::forms::MainScreenForm *>();
    ASSERT_EQ(screens.size(), 1);
    auto *first = screens.first()->findChild<QPushButton *>(QStringLiteral("invoices"));
    ASSERT_NE(first, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.pad) + " " + c.bar);
        QAction *pad = padNamed(bar, QString::fromUtf8(c.pad));
        ASSERT_NE(pad, nullptr);
        QAction *entry = *c.bar ? barNamed(pad->menu(), QString::fromUtf8(c.bar)) : pad;
        ASSERT_NE(entry, nullptr);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        entry->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == first; }, 500));
    }
}
