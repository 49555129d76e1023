/*
 * Drives the line grid through real key and mouse events and checks what the focus, the boxes and
 * the grid's rows then hold. The fixture loads a LineGrid over fake codes and dialogs, shows a
 * LineGridWidget on it and starts at the cell that load() returned. Tests send keys to the focused
 * box, so every step depends on where the last one left the focus. Results are read from the box
 * text, from the name of the focused box and from the row stored in the grid, since a box and its
 * row can differ in blanks.
 */
#include "editor/forms/linegridwidget.h"

#include "editor_linegrid_fixture.h"
#include "qtapp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QValidator>

#include <memory>

using editor::CellRef;
using editor::forms::LineGridWidget;
using gridtest::article;

namespace {

// The fallback text makes a lost focus show up as a readable mismatch instead of a null
// dereference.
std::string focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string("(none)");
}

// Members are destroyed in reverse order of declaration, so the widget goes before the grid it was
// built on, and the grid before the codes, dialogs and document handed to it. Keep that order when
// adding members.
class GridWidget : public ::testing::Test
{
protected:
    // Qt needs its application object before the first QWidget is constructed, and this hook runs
    // ahead of the suite's first SetUp.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    void SetUp() override
    {
        codes.add(article("OLIE", "Olie 5W30", "12"));
        codes.add(article("REMBLOKVOOR", "Remblok voor", "45"));
        // Begins with the whole of OLIE, so a test can enter one valid code and later extend it
        // into another.
        codes.add(article("OLIE5W30", "Olie 5W30 synthetisch", "15"));
        codes.add(article("BOUGIE", "Bougie", "4"));
        document.btwvoet = dec("21");
        fcvar.btwvoet = dec("21");
        grid = std::make_unique<editor::LineGrid>(codes, dialogs, fcvar, document);
        const CellRef first = grid->load({});
        // The time covers constructing, sizing and showing the widget; loading the grid and
        // start() fall outside it.
        QElapsedTimer timer;
        timer.start();
        widget = std::make_unique<LineGridWidget>(*grid, false);
        widget->resize(900, 600);
        widget->show();
        buildMs = timer.elapsed();
        // Without an active window QApplication::focusWidget() can be null, and the key helpers
        // below take their target from it.
        QApplication::setActiveWindow(widget.get());
        widget->start(first);
    }

    // The target is looked up once per call, so all the characters go to the box that had the
    // focus at the start.
    void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // A failed ASSERT here returns from this helper only; the calling test carries on.
    void focusCell(int r, int c)
    {
        QTest::mouseClick(widget->box(r, c), Qt::LeftButton);
        ASSERT_EQ(widget->current(), (CellRef{r, c}));
    }

    gridtest::FakeCodes codes;
    gridtest::FakeDialogs dialogs{codes};
    config::FcVar fcvar;
    editor::GridDocument document;
    std::unique_ptr<editor::LineGrid> grid;
    std::unique_ptr<LineGridWidget> widget;
    qint64 buildMs = 0;
};

// 160 rows of 7 boxes make 1120, and an insert and a delete button per row make 320. A box name is
// "n", the row, then the cell as one digit, so n1607 is row 160, cell 7.
TEST_F(GridWidget, BuildsTheRowsAndNamesEveryBoxByRowAndCell)
{
    std::cout << "1,120 cells and 320 buttons built and shown in " << buildMs << " ms\n";
    EXPECT_LT(buildMs, 2000);
    EXPECT_EQ(widget->findChildren<QLineEdit *>().size(), 1120);
    EXPECT_EQ(widget->findChildren<QToolButton *>().size(), 320);
    EXPECT_EQ(widget->box(10, 1)->objectName(), QStringLiteral("n101"));
    EXPECT_EQ(widget->box(160, 7)->objectName(), QStringLiteral("n1607"));
    // Only the last digit is the cell: n1011 is row 101, cell 1, not row 10, cell 11.
    EXPECT_EQ(editor::forms::rowOfBoxName(QStringLiteral("n1011")), 101);
    EXPECT_EQ(widget->insertButton(160)->text(), QStringLiteral("160"));
    EXPECT_EQ(focusName(), "n11");
}

// Cells 6 and 7 are not stops: Tab goes from n15 straight to n21.
TEST_F(GridWidget, TabRunsThroughCellsOneToFiveOfEveryRow)
{
    const std::vector<std::string> expected{"n12", "n13", "n14", "n15", "n21", "n22"};
    for (const std::string &name : expected) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), name);
    }
    // The loop ended on n22, so two steps back pass n21 and cross the row edge to n15.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "n15");
    key(Qt::Key_Return); // a scanner's Enter moves on as Tab does
    EXPECT_EQ(focusName(), "n21");

    // The last stop of the last row wraps round to the first box.
    focusCell(160, 5);
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "n11");
}

TEST_F(GridWidget, TheCodeBoxTypesOverAndALongCodeShowsNarrow)
{
    type(QStringLiteral("remblokvoor"));
    EXPECT_EQ(widget->box(1, 1)->text(), QStringLiteral("remblokvoor")) << "typed over the blanks";
    key(Qt::Key_Tab);
    EXPECT_EQ(widget->box(1, 2)->text().trimmed(), QStringLiteral("Remblok voor"));
    // QFont::family() gives the family asked for, so the check does not depend on which fonts are
    // installed.
    EXPECT_EQ(widget->box(1, 1)->font().family(), QStringLiteral("Arial Narrow"));
    EXPECT_EQ(widget->box(2, 1)->font().family(), QStringLiteral("Arial"));
}

// A click on a button first makes the focused box run its leave. When the search behind "?" is
// cancelled the leave is refused, and the button's own action must not follow.
TEST_F(GridWidget, ARefusedLeaveKeepsTheFocusAndSwallowsAButtonClick)
{
    focusCell(3, 1);
    // A marker for the delete: had row 4 been removed, this text would have moved up from row 5 to
    // row 4.
    grid->setCellText(5, 2, QStringLiteral("kept"));
    dialogs.answers = {QString(), QString()}; // both searches cancelled

    type(QStringLiteral("?"));
    QTest::mouseClick(widget->deleteButton(4), Qt::LeftButton);
    EXPECT_EQ(dialogs.calls.size(), 1) << "the leave ran first";
    EXPECT_EQ(grid->row(5).description, QStringLiteral("kept")) << "the delete did not run";
    EXPECT_EQ(focusName(), "n31");

    type(QStringLiteral("?"));
    key(Qt::Key_Tab);
    EXPECT_EQ(dialogs.calls.size(), 2);
    EXPECT_EQ(focusName(), "n31");
    EXPECT_EQ(widget->current(), (CellRef{3, 1}));

    QTest::mouseClick(widget->box(7, 3), Qt::LeftButton); // an empty code may be left
    EXPECT_EQ(focusName(), "n73");
}

TEST_F(GridWidget, AFractionalDiscountKeepsTheCell)
{
    focusCell(1, 5);
    type(QStringLiteral("7,5"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "n15");
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("De korting is een geheel percentage van 0 tot 100")});
    // Empties the box directly, so the 8 does not join whatever the refused entry left there.
    widget->box(1, 5)->clear();
    type(QStringLiteral("8"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "n21");
    EXPECT_EQ(grid->row(1).discount, dec("8"));
}

struct ClickCase
{
    const char *filledWith; // the code the cell holds before the click; empty for none
    bool farLeft;           // the click lands on the box's first pixels, else its middle
    const char *typed;
    const char *shown; // the box after typing
    const char *found; // the article the row holds once left with Enter
};

class ClickIntoCode : public GridWidget, public ::testing::WithParamInterface<ClickCase>
{};

// Takes row 4 through one case: fill it if asked, leave it, click back in, type and press Enter.
// With "olie" the row first holds OLIE; a click at the far left still puts the cursor at position
// 4, so 5W30 gives OLIE5W30 and not 5W30OLIE.
TEST_P(ClickIntoCode, TheCursorLandsAfterTheTextAndTheTypedCodeIsKept)
{
    const ClickCase c = GetParam();
    constexpr int r = 4;
    QLineEdit *code = widget->box(r, 1);
    if (*c.filledWith) {
        focusCell(r, 1);
        type(QString::fromLatin1(c.filledWith));
        key(Qt::Key_Return);
        ASSERT_EQ(grid->row(r).code.trimmed(), QString::fromLatin1(c.filledWith).toUpper());
        EXPECT_EQ(code->text(), QString::fromLatin1(c.filledWith).toUpper())
                << "shown without the field's blanks";
    }
    // Gives every case the same starting focus, whether or not the row was filled first.
    focusCell(7, 1);

    const QPoint at = c.farLeft ? QPoint(1, code->height() / 2) : code->rect().center();
    QTest::mouseClick(code, Qt::LeftButton, {}, at);
    ASSERT_EQ(focusName(), "n41");
    EXPECT_EQ(code->cursorPosition(), code->text().size());
    // Selecting everything shows that the box holds no trailing blanks behind the visible text.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(code->selectedText(), QString::fromLatin1(c.filledWith).toUpper());
    // Drops the selection and returns to the end; otherwise the typed text would replace OLIE.
    code->end(false);

    type(QString::fromLatin1(c.typed));
    EXPECT_EQ(code->text(), QString::fromLatin1(c.shown));
    key(Qt::Key_Return);
    const editor::Article &expected = codes.articles.value(QString::fromLatin1(c.found));
    EXPECT_EQ(grid->row(r).code, expected.artikel);
    EXPECT_EQ(code->text(), QString::fromLatin1(c.found));
    EXPECT_EQ(widget->box(r, 2)->text(), expected.beschrijf.trimmed());
}

// The lower-case entries show that a box keeps the typing as it is until Enter: OLIE5w30 becomes
// OLIE5W30 only when the article is found.
INSTANTIATE_TEST_SUITE_P(Cells,
                         ClickIntoCode,
                         ::testing::Values(ClickCase{"", false, "BOUGIE", "BOUGIE", "BOUGIE"},
                                           ClickCase{"", true, "bougie", "bougie", "BOUGIE"},
                                           ClickCase{"olie", true, "5W30", "OLIE5W30", "OLIE5W30"},
                                           ClickCase{
                                                   "olie", false, "5w30", "OLIE5w30", "OLIE5W30"}));

// The box shows the description without its padding. Passing through must not write that shortened
// text back, while a real edit is padded again to the field's width.
TEST_F(GridWidget, ATextPassedThroughKeepsTheFieldsBlanks)
{
    type(QStringLiteral("olie"));
    key(Qt::Key_Tab);
    const editor::Article &olie = codes.articles.value(QStringLiteral("OLIE"));
    ASSERT_EQ(focusName(), "n12");
    EXPECT_EQ(widget->box(1, 2)->text(), QStringLiteral("Olie 5W30"));
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->row(1).description, olie.beschrijf) << "left unchanged, stored as it was";

    focusCell(1, 2);
    type(QStringLiteral(" extra"));
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->row(1).description,
              QStringLiteral("Olie 5W30 extra").leftJustified(olie.beschrijf.size()));
}

struct EntryCase
{
    int cell;
    const char *text;
    bool acceptable;
};

// Only Acceptable counts as a yes, so a text rated Intermediate is expected as false, just like an
// invalid one.
TEST_F(GridWidget, NumberBoxesTakeASignAndEitherSeparator)
{
    const EntryCase cases[] = {{3, "-1,5", true},
                               {3, "+12.25", true},
                               {3, "1234", false},
                               {3, "1.234", false},
                               {3, "abc", false},
                               {4, "99999,99", true},
                               {7, "21", true}};
    for (const EntryCase &c : cases) {
        const QValidator *validator = widget->box(1, c.cell)->validator();
        ASSERT_NE(validator, nullptr);
        QString text = QString::fromLatin1(c.text);
        // validate() takes the text and the position by non-const reference, so both must be
        // variables.
        int pos = 0;
        EXPECT_EQ(validator->validate(text, pos) == QValidator::Acceptable, c.acceptable) << c.text;
    }
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "n13");
    type(QStringLiteral("2,5"));
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->row(1).quantity, dec("2.5"));
}

struct ButtonCase
{
    int row;       // the row whose code box has the focus
    int deleteRow; // the row button clicked
    int filledRow; // where the line of the left box is afterwards
};

class RowButton : public GridWidget, public ::testing::WithParamInterface<ButtonCase>
{};

// The typed code must be looked up and its row filled before the delete moves rows. With the focus
// in row 10 and row 1 deleted, the completed line ends up in row 9.
TEST_P(RowButton, TheLeftBoxsHandlerRunsBeforeTheClick)
{
    const ButtonCase c = GetParam();
    focusCell(c.row, 1);
    type(QStringLiteral("olie"));
    QTest::mouseClick(widget->deleteButton(c.deleteRow), Qt::LeftButton);
    EXPECT_EQ(grid->row(c.filledRow).code.trimmed(), QStringLiteral("OLIE"));
    EXPECT_EQ(widget->box(c.filledRow, 2)->text().trimmed(), QStringLiteral("Olie 5W30"));
    EXPECT_EQ(widget->box(c.filledRow, 4)->text(), QStringLiteral("12.00"));
}

// Covers row numbers of one, two and three digits and the last row; in the first case the deleted
// row lies below, so the line stays put.
INSTANTIATE_TEST_SUITE_P(Rows,
                         RowButton,
                         ::testing::Values(ButtonCase{1, 2, 1},
                                           ButtonCase{10, 1, 9},
                                           ButtonCase{100, 1, 99},
                                           ButtonCase{160, 1, 159}));

} // namespace
