/*
 * Drives the Qt user interface through real dialogs and windows: messages, questions, input boxes,
 * the character screen with its popup list, and the progress window. Most calls under test block
 * in an event loop of their own, so a test first queues the user's action with soon() and then
 * makes the call, during which that action runs. The results are checked after the call has
 * returned.
 */
#include "app/forms/charwindow.h"
#include "app/forms/inputdialog.h"
#include "app/forms/qttranslation.h"
#include "app/forms/qtui.h"
#include "platform/print/fonts.h"
#include "qtapp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

using app::Answer;
using app::Icon;
using app::Key;

namespace {

class QtUiTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    // Runs `what` once the next nested event loop has started.
    static void soon(std::function<void()> what, int ms = 0)
    {
        // The timer fires only when an event loop runs, so the blocking call must follow in the
        // same test. The queued functions often hold references to the test's locals and must have
        // run before it ends.
        QTimer::singleShot(ms, qApp, std::move(what));
    }

    forms::QtUi ui;
};

} // namespace

TEST_F(QtUiTest, MessageWithATimeOutClosesByItself)
{
    QElapsedTimer clock;
    clock.start();
    const Answer a = ui.message(QStringLiteral("Cloud versie is actief"), Icon::Question, {}, 1000);
    EXPECT_EQ(a, Answer::TimedOut);
    // A little under the 1000 ms asked for, to allow for timer inaccuracy; the upper limit catches
    // a box that waits for a user.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtUiTest, QuestionBoxOffersItsButtonsWithThePreselectedOneAsDefault)
{
    QString text;
    QString title;
    QStringList buttons;
    QString preselected;
    soon([&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failing ASSERT inside the lambda leaves only the lambda, not the test, and the box
        // then stays up without its key press.
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        for (QAbstractButton *b : box->buttons())
            buttons.append(b->text());
        preselected = box->defaultButton()->text();
        // Return presses the default button, so the answer Retry also proves that the preselection
        // works and is not just displayed.
        QTest::keyClick(box, Qt::Key_Return);
    });
    const Answer a = ui.askAbortRetryIgnore(
            QStringLiteral("+++WARNING+++ De cloud database is door PC2 # jan in gebruik"),
            Answer::Retry,
            Icon::Stop,
            QStringLiteral("Cloud in gebruik"));
    EXPECT_EQ(a, Answer::Retry);
    EXPECT_EQ(text, QStringLiteral("+++WARNING+++ De cloud database is door PC2 # jan in gebruik"));
    EXPECT_EQ(title, QStringLiteral("Cloud in gebruik"));
    EXPECT_EQ(buttons.size(), 3);
    EXPECT_EQ(preselected, QStringLiteral("Retry"));
}

// A holder name read from a shared folder's lock file: markup in it stays characters.
TEST_F(QtUiTest, MessagesAndPromptsShowMarkupAsItsCharacters)
{
    const QString name = QStringLiteral("<b>PC2</b> <img src=x> &amp; jan");
    // Starts as a value the test does not expect, so it fails if the queued function never gets to
    // read the box.
    Qt::TextFormat messageFormat = Qt::AutoText;
    soon([&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        messageFormat = box->textFormat();
        QTest::keyClick(box, Qt::Key_Return);
    });
    ui.message(name);
    EXPECT_EQ(messageFormat, Qt::PlainText);

    QStringList prompts;
    soon([&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            // Only labels set to plain text are collected. A prompt shown as rich or auto-detected
            // text would therefore be missing from the list, even if its string were right.
            if (label->textFormat() == Qt::PlainText)
                prompts.append(label->text());
        }
        // Escape ends the input box without an answer; this test looks only at the prompt.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ui.inputText(name);
    EXPECT_TRUE(prompts.contains(name)) << prompts.join(u'|').toStdString();
}

TEST_F(QtUiTest, CharacterWindowShowsPrintedLinesAndReturnsATypedAnswer)
{
    auto screen = ui.openScreen(25, 90, QStringLiteral("cleandb"));
    // The screen is used through its general interface; the window behind it is needed to send
    // keys to and to look at the painting.
    auto *window = dynamic_cast<forms::CharWindow *>(screen.get());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    screen->print(QStringLiteral(">>>>>>>>>>>>>>>> OPGELET !! <<<<<<<<<<<<<<<<<"));
    screen->print(QStringLiteral("antwoord dan VERWIJDER in hoofdletters:"));

    // The ten letters are one more than the field holds, so the X is dropped. Return follows in a
    // separate timer of 10 ms, so that it comes after the typing.
    soon([window] { QTest::keyClicks(window, QStringLiteral("VERWIJDERX")); });
    soon([window] { QTest::keyClick(window, Qt::Key_Return); }, 10);
    // The two printed lines take rows 0 and 1, so the field on row 2 becomes the third line of the
    // buffer checked below.
    const app::FieldResult r = screen->get(2, 0, app::Field{{}, {}, 9, false});
    EXPECT_EQ(r.text, QStringLiteral("VERWIJDER"));
    EXPECT_EQ(r.key, Key::Enter);
    EXPECT_EQ(screen->buffer().lines(),
              (QStringList{QStringLiteral(">>>>>>>>>>>>>>>> OPGELET !! <<<<<<<<<<<<<<<<<"),
                           QStringLiteral("antwoord dan VERWIJDER in hoofdletters:"),
                           QStringLiteral("VERWIJDER")}));

    // A row drawn as one text keeps its characters in their cells, where fields are drawn.
    const qreal row = QFontMetricsF(window->gridFont()).horizontalAdvance(QString(90, u'M'));
    // One pixel of tolerance over the whole row: a difference of only 0.1 pixel per character
    // would already add up to 9 over 90 cells.
    EXPECT_NEAR(row, 90.0 * window->cellSize().width(), 1.0);

    // What the window paints is what it holds: a grab is not blank where the text is.
    const QImage shot = window->grab().toImage();
    // Spans ten cells of the first printed line, all of them > signs, so there is ink to be found.
    // The pixel at 0,0 lies outside it and serves as the background colour.
    const QRect firstCell(4, 4, window->cellSize().width() * 10, window->cellSize().height());
    bool inked = false;
    // Both loops stop at the first pixel that differs from the background; what the characters
    // look like is not checked.
    for (int y = firstCell.top(); y < firstCell.bottom() && !inked; ++y)
        for (int x = firstCell.left(); x < firstCell.right() && !inked; ++x)
            inked = shot.pixelColor(x, y) != shot.pixelColor(0, 0);
    EXPECT_TRUE(inked);
}

TEST_F(QtUiTest, CharacterWindowWaitsForOneKeyAndNumbersKeepToTheirMask)
{
    auto screen = ui.openScreen(25, 80);
    auto *window = dynamic_cast<forms::CharWindow *>(screen.get());
    soon([window] { QTest::keyClick(window, Qt::Key_J); });
    const app::KeyPress k = screen->waitKey(QStringLiteral("druk op toets om verder te gaan"));
    EXPECT_EQ(k.key, Key::Char);
    EXPECT_EQ(k.ch, QChar(u'j'));
    EXPECT_EQ(screen->buffer().lines().first(), QStringLiteral("druk op toets om verder te gaan"));

    // Seven digits go into a mask of six, so the last is refused and 123456 remains. Ctrl+W ends
    // the field as Enter would, but is reported as its own key.
    soon([window] {
        QTest::keyClicks(window, QStringLiteral("1234567"));
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    });
    const app::NumberResult n = screen->getNumber(
            3, 10, QStringLiteral("999999"), store::Decimal(0));
    EXPECT_EQ(n.value, store::Decimal(123456));
    EXPECT_EQ(n.key, Key::CtrlW);
}

TEST_F(QtUiTest, PopupListReturnsTheChosenEntry)
{
    auto screen = ui.openScreen(25, 80);
    auto *window = dynamic_cast<forms::CharWindow *>(screen.get());
    soon([window] {
        // The list exists only while popup() is waiting, so it has to be fetched inside the queued
        // function and not before the call.
        ASSERT_NE(window->popupList(), nullptr);
        QTest::keyClick(window->popupList(), Qt::Key_Down);
        QTest::keyClick(window->popupList(), Qt::Key_Return);
    });
    // The answer is an index counted from 0: one Down from a leads to b, which is 1.
    EXPECT_EQ(screen->popup({1,
                             3,
                             23,
                             68,
                             {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                             0,
                             {},
                             {}}),
              1);
    // Escape gives -1, which cannot be mistaken for the first entry, whose index is 0.
    soon([window] { QTest::keyClick(window->popupList(), Qt::Key_Escape); });
    EXPECT_EQ(screen->popup({1, 3, 23, 68, {QStringLiteral("a")}, 0, {}, {}}), -1);
    EXPECT_EQ(window->popupList(), nullptr);
}

// Headings are shown but not selectable; each entry has its own face.
TEST_F(QtUiTest, PopupListShowsFacesAndKeepsHeadingsUnselectable)
{
    auto screen = ui.openScreen(25, 80);
    auto *window = dynamic_cast<forms::CharWindow *>(screen.get());
    const print::Font courier{QStringLiteral("courier new"), 12};
    soon([window] {
        QListWidget *list = window->popupList();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsSelectable);
        EXPECT_TRUE(list->item(1)->flags() & Qt::ItemIsSelectable);
        // Compared with the family that print::fonts::family returns for this name, not with the
        // name itself, so the test also holds where another face stands in for it.
        EXPECT_EQ(list->item(1)->font().family(),
                  print::fonts::family(QStringLiteral("courier new")));
        QTest::keyClick(list, Qt::Key_Return);
    });
    // Entry 0 is listed as a heading and entry 1 is the one preselected, so Return alone gives 1.
    // The last list holds one font for each entry, headings included.
    EXPECT_EQ(screen->popup({1,
                             3,
                             23,
                             68,
                             {QStringLiteral("Nr Merk"), QStringLiteral("1 Opel")},
                             1,
                             {0},
                             {courier, courier}}),
              1);
}

TEST_F(QtUiTest, TextInputTakesOnlyWhatItsMaskAllows)
{
    soon([] {
        auto *dialog = qobject_cast<forms::InputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->edit()->clear();
        // The mask takes a and b as capitals and 1 as it is; c is refused in the digit place,
        // which leaves it free for the 2.
        QTest::keyClicks(dialog->edit(), QStringLiteral("ab1c2"));
        QTest::keyClick(dialog->edit(), Qt::Key_Return);
    });
    EXPECT_EQ(ui.inputText(QStringLiteral("Code"), {}, QStringLiteral("!!!9")),
              QStringLiteral("AB12"));

    soon([] {
        auto *dialog = qobject_cast<forms::InputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The comma counts as the decimal separator, and the 5 is refused as a third decimal, so
        // 12.34 comes back.
        QTest::keyClicks(dialog->edit(), QStringLiteral("12,345"));
        QTest::keyClick(dialog->edit(), Qt::Key_Return);
    });
    EXPECT_EQ(ui.inputNumber(QStringLiteral("Marge"), store::Decimal(0), QStringLiteral("999.99")),
              *store::Decimal::parse(u"12.34"));

    // Giving up is told apart from an empty answer: the result then has no value at all.
    soon([] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_FALSE(ui.inputText(QStringLiteral("Code")).has_value());
}

namespace {

struct TranslationCase
{
    QLocale::Language language;
    const char *file;
    // In alphabetical order, as the test sorts what it finds before comparing.
    QStringList buttons;
};

class QtUiLanguage : public QtUiTest, public ::testing::WithParamInterface<TranslationCase>
{
protected:
    // The translation holds for the whole application, so it is put back to English after each
    // case, also a skipped one. Other tests here compare English button texts such as Retry.
    void TearDown() override { forms::useQtTranslation(QLocale::English); }
};

} // namespace

TEST_P(QtUiLanguage, AQuestionsButtonsFollowTheLanguage)
{
    const TranslationCase &c = GetParam();
    // The translation files belong to the Qt installation and not to the program, so a machine
    // without them skips the case instead of failing it.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + c.file))
        GTEST_SKIP() << c.file << " is not installed";
    ASSERT_TRUE(forms::useQtTranslation(c.language));
    QStringList buttons;
    soon([&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The ampersand marks a button's shortcut key and may sit at another letter in each
        // language, so it is taken out before comparing.
        for (QAbstractButton *b : box->buttons())
            buttons.append(b->text().remove(u'&'));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // Yes is the preselected answer, so a false result shows that Escape counts as No and does not
    // fall back on the default.
    EXPECT_FALSE(ui.askYesNo(QStringLiteral("Factuur afdrukken?"), true));
    // The order of the buttons in a message box depends on the platform's style, so only the set
    // of texts is compared.
    buttons.sort();
    EXPECT_EQ(buttons, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
        Languages,
        QtUiLanguage,
        ::testing::Values(TranslationCase{QLocale::Dutch, "qtbase_nl.qm", {"Ja", "Nee"}},
                          TranslationCase{QLocale::French, "qtbase_fr.qm", {"Non", "Oui"}},
                          TranslationCase{QLocale::English, "", {"No", "Yes"}}),
        [](const auto &info) {
            return QLocale::languageToCode(info.param.language).toStdString();
        });

TEST_F(QtUiTest, ClosingTheFormsKeepsTheMainScreen)
{
    QWidget form;
    QWidget mainScreen;
    // This property is all that sets the two widgets apart; both are visible top-level windows
    // when closeWindows() is called.
    mainScreen.setProperty(forms::StaysOnCloseWindows, true);
    form.show();
    mainScreen.show();
    ui.closeWindows();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(mainScreen.isVisible());
}

namespace {

// The progress window of a long exchange: the program's windows keep their event loop, and its
// Cancel reaches the work at once.
TEST_F(QtUiTest, TheProgressWindowKeepsTheLoopRunningAndItsCancelStopsTheWork)
{
    // Counts how often the program's own timer gets its turn while the work is busy.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    QString shown;
    soon(
            [&] {
                auto *dialog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                shown = dialog->labelText();
                auto *cancel = dialog->findChild<QPushButton *>();
                ASSERT_NE(cancel, nullptr);
                // Clicked after about half a second, when the ticker has had time for some 25
                // ticks; the check for more than 10 leaves room for a slow machine.
                cancel->click();
            },
            500);
    QElapsedTimer took;
    took.start();
    bool sawCancel = false;
    // The work sleeps and never handles events itself. The ticks and the click can therefore only
    // get through if it does not hold up the thread of the windows.
    ui.runWithProgress(QStringLiteral("Kilometerstand versturen…"),
                       [&](const platform::CancelFlag &cancelled) {
                           QElapsedTimer up;
                           up.start();
                           // The limit of ten seconds ends the work even if the cancel never
                           // arrives; sawCancel then stays false and the test fails instead of
                           // hanging.
                           while (!cancelled && up.elapsed() < 10000)
                               QThread::msleep(5);
                           sawCancel = cancelled;
                       });
    // Read without a lock, which relies on runWithProgress() returning only after the work has
    // ended.
    EXPECT_TRUE(sawCancel);
    // Far below the ten seconds the work would take by itself, so the click must have ended it.
    EXPECT_LT(took.elapsed(), 3000);
    EXPECT_GT(ticks, 10);
    EXPECT_EQ(shown, QStringLiteral("Kilometerstand versturen…"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtUiTest, WorkThatEndsAtOnceClosesTheProgressWindow)
{
    int runs = 0;
    // The work is over almost before the window can appear. The call must still return by itself,
    // run the work exactly once and leave no modal window behind.
    ui.runWithProgress(QStringLiteral("Status opvragen…"),
                       [&](const platform::CancelFlag &) { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
