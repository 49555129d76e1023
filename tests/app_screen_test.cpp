/*
 * Exercises the text screen and the scripted user interface that stands in for a person at the
 * keyboard. A test queues answers first; each question, field, list or key wait then takes the
 * next one in order, whatever its kind, and the UI records what was shown. An answer that is
 * missing or does not fit gives a fallback result and an entry in `problems()`, so an empty list
 * there means the script matched the dialogue. The ScreenBuffer tests go below that and check
 * rows, wrapping and scrolling directly.
 */
#include "app/scriptedui.h"

#include <gtest/gtest.h>

using app::Answer;
using app::Buttons;
using app::Icon;
using app::Key;
using app::KeyPress;
using app::ScreenBuffer;
using app::ScriptedUi;
using Kind = app::ScriptedUi::Shown::Kind;
using store::Decimal;

TEST(ScreenBuffer, PrintedLinesFollowEachOtherWrapAndScroll)
{
    ScreenBuffer b(3, 10);
    b.print(QStringLiteral("one"));
    b.print({});
    // 13 characters on a width of 10 take two rows. With "one" and the empty line already there
    // that makes four rows on a screen of three, so "one" scrolls off.
    b.print(QStringLiteral("0123456789abc"));
    EXPECT_EQ(
            b.lines(),
            (QStringList{QStringLiteral(""), QStringLiteral("0123456789"), QStringLiteral("abc")}));
    // One more row pushes the empty line out as well.
    b.print(QStringLiteral("last"));
    EXPECT_EQ(b.lines(),
              (QStringList{QStringLiteral("0123456789"),
                           QStringLiteral("abc"),
                           QStringLiteral("last")}));
}

TEST(ScreenBuffer, SayPlacesTextAndPrintingGoesOnBelowIt)
{
    ScreenBuffer b(4, 12);
    // Columns 8 to 11 are left on a width of 12, so the fifth letter is cut off and does not wrap.
    b.say(1, 8, QStringLiteral("Datum"));
    // A tab takes one cell, as a blank.
    b.say(0, 2, QStringLiteral("x\ty"));
    EXPECT_EQ(b.row(1), QStringLiteral("        Datu"));
    EXPECT_EQ(b.row(0), QStringLiteral("  x y       "));
    // Printing goes on below the row of the latest `say`, which is row 0, and so lands on row 1
    // although that already holds text.
    b.print(QStringLiteral("next"));
    EXPECT_EQ(b.textAt(1, 0, 4), QStringLiteral("next"));
    b.say(9, 0, QStringLiteral("off the screen")); // ignored
    // Of the four rows two hold text; the blank ones at the end are not counted.
    EXPECT_EQ(b.lines().size(), 2);
}

TEST(Screen, SaveAndRestoreBringBackTheWholeContents)
{
    ScriptedUi ui;
    auto screen = ui.openScreen(25, 80, QStringLiteral("fconscr"));
    screen->say(0, 0, QStringLiteral("NR-plaat: 1ABC234"));
    screen->print(QStringLiteral("line"));
    screen->setMessage(QStringLiteral("code ; ^ ; Ctrl-W=EXIT ; X of X0BTW ; KM ; klant"));
    // The image holds the message line as well as the rows. All of it is changed below, so that a
    // part missed by `restore` would show.
    const app::ScreenImage saved = screen->save();
    screen->clear();
    screen->setMessage({});
    screen->print(QStringLiteral("Geef nieuwe km-stand"));
    screen->restore(saved);
    EXPECT_EQ(screen->save(), saved);
    EXPECT_EQ(screen->buffer().lines(),
              (QStringList{QStringLiteral("NR-plaat: 1ABC234"), QStringLiteral("line")}));
    EXPECT_EQ(screen->buffer().message(),
              QStringLiteral("code ; ^ ; Ctrl-W=EXIT ; X of X0BTW ; KM ; klant"));
}

TEST(Screen, FieldsShowTheirValueAndEscapeKeepsTheOfferedOne)
{
    ScriptedUi ui;
    // The five answers are used in this order by the two `get` and three `getNumber` calls below.
    // The key given with each one decides whether the typed text counts.
    ui.answerField(QStringLiteral("dieselfilter"), Key::Enter);
    ui.answerField(QStringLiteral("anything"), Key::Escape);
    ui.answerField(QStringLiteral("2,5"), Key::Tab);
    ui.answerField(QStringLiteral("12"), Key::Escape);
    ui.answerField(QStringLiteral("no number"), Key::Enter);
    auto screen = ui.openScreen(25, 100);

    auto r = screen->get(7, 17, app::Field{{}, {}, 20, false});
    EXPECT_EQ(r.text, QStringLiteral("dieselfilter"));
    EXPECT_EQ(r.key, Key::Enter);
    // Escape discards the typed "anything" and gives back the offered OLIE.
    r = screen->get(8, 17, app::Field{QStringLiteral("OLIE"), {}, 10, false});
    EXPECT_EQ(r.text, QStringLiteral("OLIE"));
    EXPECT_EQ(r.key, Key::Escape);

    // A decimal comma is read like a point, so "2,5" becomes 2.5.
    auto n = screen->getNumber(7, 70, QStringLiteral("###.##"), Decimal(1));
    EXPECT_EQ(n.value, *Decimal::parse(u"2.5"));
    EXPECT_EQ(n.key, Key::Tab);
    n = screen->getNumber(7, 88, QStringLiteral("999%"), Decimal(0));
    EXPECT_EQ(n.value, Decimal(0));
    EXPECT_EQ(n.key, Key::Escape);
    // Text that is no number leaves the offered value in place, even with Enter, and is not noted
    // as a problem.
    n = screen->getNumber(8, 70, QStringLiteral("999999"), Decimal(120500));
    EXPECT_EQ(n.value, Decimal(120500));

    EXPECT_EQ(screen->buffer().textAt(7, 17, 20), QStringLiteral("dieselfilter        "));
    // The field is redrawn through its mask after the input: two decimals, right-aligned in six
    // positions.
    EXPECT_EQ(screen->buffer().textAt(7, 70, 6), QStringLiteral("  2.50"));
    // The % of the mask is a literal, while the digits before it are padded with blanks.
    EXPECT_EQ(screen->buffer().textAt(7, 88, 4), QStringLiteral("  0%"));
    EXPECT_EQ(screen->buffer().textAt(8, 70, 6), QStringLiteral("120500"));
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join(u'\n').toStdString();
}

// A fixed entry is shown but is no choice: the list is asked again.
TEST(Screen, PopupAsksAgainWhenAFixedEntryIsChosen)
{
    app::ScriptedUi ui;
    auto screen = ui.openScreen(25, 80);
    const app::Popup list{1, 1, 23, 80, {"Nr Merk", "-- ----", "1 Opel", "2 Fiat"}, 2, {0, 1}, {}};
    // Entries 0 and 1 are the heading rows, so both answers are used up without ending the list; 3
    // is the first one accepted.
    ui.answerChoice(0);
    ui.answerChoice(1);
    ui.answerChoice(3);
    EXPECT_EQ(screen->popup(list), 3);
    ui.answerChoice(1);
    // Cancelling with -1 is no entry, so it ends the list instead of asking again.
    ui.answerChoice(-1);
    EXPECT_EQ(screen->popup(list), -1);
    EXPECT_EQ(ui.pendingAnswers(), 0);
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST(ScriptedUi, AnswersQuestionsFromItsQueueAndRecordsThem)
{
    ScriptedUi ui;
    // Three answers serve five boxes, because the two plain messages come first and leave the
    // queue alone.
    ui.answer(Answer::Retry);
    ui.answer(Answer::Ignore);
    ui.answer(Answer::No);

    // A message with only OK takes no answer from the queue.
    EXPECT_EQ(ui.message(QStringLiteral("Cloud versie is actief"), Icon::Question, {}, 1000),
              Answer::TimedOut);
    EXPECT_EQ(ui.message(QStringLiteral("codes database is hersteld")), Answer::Ok);
    EXPECT_EQ(ui.askAbortRetryIgnore(QStringLiteral("in gebruik"),
                                     Answer::Retry,
                                     Icon::Stop,
                                     QStringLiteral("Cloud in gebruik")),
              Answer::Retry);
    EXPECT_EQ(ui.askAbortRetryIgnore(QStringLiteral("in gebruik")), Answer::Ignore);
    EXPECT_FALSE(ui.askYesNo(QStringLiteral("Verwijderen?")));
    EXPECT_EQ(ui.pendingAnswers(), 0);
    EXPECT_TRUE(ui.problems().isEmpty());

    EXPECT_EQ(ui.messages(),
              (QStringList{QStringLiteral("Cloud versie is actief"),
                           QStringLiteral("codes database is hersteld"),
                           QStringLiteral("in gebruik"),
                           QStringLiteral("in gebruik"),
                           QStringLiteral("Verwijderen?")}));
    // Questions are logged as messages too: index 0 is the timed box, 2 the first
    // abort/retry/ignore question and 4 the yes/no question.
    const auto boxes = ui.log(Kind::Message);
    EXPECT_EQ(boxes[0].icon, Icon::Question);
    EXPECT_EQ(boxes[0].timeoutMs, 1000);
    EXPECT_EQ(boxes[2].title, QStringLiteral("Cloud in gebruik"));
    EXPECT_EQ(boxes[2].buttons, Buttons::AbortRetryIgnore);
    EXPECT_EQ(boxes[2].preselected, Answer::Retry);
    EXPECT_EQ(boxes[4].answer, QStringLiteral("No"));
}

// Each of the five calls below adds one problem: three find the queue empty, two find an answer of
// the wrong kind.
TEST(ScriptedUi, AMissingOrMismatchedAnswerFallsBackAndIsNoted)
{
    ScriptedUi ui;
    EXPECT_EQ(ui.askAbortRetryIgnore(QStringLiteral("q")), Answer::Retry); // the preselected one
    ui.answer(Answer::Yes); // no such button on this box
    EXPECT_EQ(ui.askAbortRetryIgnore(QStringLiteral("q"), Answer::Abort), Answer::Abort);
    ui.answerChoice(2);
    EXPECT_FALSE(ui.inputText(QStringLiteral("naam")).has_value()); // a choice is no text
    EXPECT_EQ(ui.pickList(QStringLiteral("list"), {QStringLiteral("a")}), -1); // the 2 was taken
    auto screen = ui.openScreen(25, 80);
    // With nothing queued, a key wait falls back to Escape, so a script that runs out still comes
    // to an end.
    EXPECT_EQ(screen->waitKey(QStringLiteral("druk op toets om verder te gaan")).key, Key::Escape);
    EXPECT_EQ(ui.problems().size(), 5);
}

TEST(ScriptedUi, InputsAndListsTakeTheirAnswers)
{
    ScriptedUi ui;
    ui.answerText(QStringLiteral("PEETERS"));
    // A cancel is a valid answer: the input returns no value and no problem is noted.
    ui.answerCancel();
    ui.answerNumber(*Decimal::parse(u"75.5"));
    ui.answerNumber(Decimal(1000)); // does not fit the mask
    ui.answerChoice(1);
    ui.answerKey(KeyPress(u'j'));
    ui.answerChoice(0);

    EXPECT_EQ(ui.inputText(QStringLiteral("naam")), QStringLiteral("PEETERS"));
    EXPECT_FALSE(ui.inputText(QStringLiteral("naam")).has_value());
    EXPECT_EQ(ui.inputNumber(QStringLiteral("marge"), Decimal(0), QStringLiteral("999.99")),
              *Decimal::parse(u"75.5"));
    // 1000 needs four digits before the point and the mask has three. The input returns nothing,
    // and this is the one problem counted below.
    EXPECT_FALSE(ui.inputNumber(QStringLiteral("marge"), Decimal(0), QStringLiteral("999.99")));
    EXPECT_EQ(ui.pickList(QStringLiteral("herstelpunten"),
                          {QStringLiteral("a"), QStringLiteral("b")}),
              1);
    {
        // The inner block destroys the screen at its end, which is what fills `closedScreens()`
        // and logs the closing.
        auto screen = ui.openScreen(25, 80);
        screen->print(QStringLiteral("database factuur is verwijderd"));
        screen->say(3, 0, QStringLiteral("Bent u zeker dat u de factuur wil verlaten (j/n)?"));
        EXPECT_EQ(screen->waitKey().ch, QChar(u'j'));
        EXPECT_EQ(screen->popup({1,
                                 3,
                                 23,
                                 68,
                                 {QStringLiteral("========>   Nieuwe fiche   <=======")},
                                 0,
                                 {},
                                 {}}),
                  0);
        // The queue is empty by now, so asking would have raised the problem count to 2.
        EXPECT_EQ(screen->popup({1, 3, 23, 68, {}, 0, {}, {}}), -1); // nothing to choose: not asked
    }
    EXPECT_EQ(ui.problems().size(), 1);
    // Text placed with `say` is not part of the printed lines; it has its own log entries with the
    // row.
    EXPECT_EQ(ui.printed(), QStringList{QStringLiteral("database factuur is verwijderd")});
    ASSERT_EQ(ui.closedScreens().size(), 1);
    // Trimmed because a stored row is padded with blanks to the width of the screen.
    EXPECT_EQ(ui.closedScreens().first().rows.at(0).trimmed(),
              QStringLiteral("database factuur is verwijderd"));
    EXPECT_EQ(ui.log(Kind::Say).first().row, 3);
    EXPECT_EQ(ui.log(Kind::ScreenClosed).size(), 1);
}
