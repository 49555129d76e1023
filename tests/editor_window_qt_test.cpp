// The document editor's window, offscreen: its frame, the boxes bound to the header, the
// buttons acting on what was typed last, and the modal run through the program's host.

#include "editor_window_fixture.h"

#include "app/forms/qtui.h"
#include "editor/forms/editorwindow.h"
#include "editor/forms/linegridwidget.h"
#include "editor/forms/qteditorhost.h"
#include "qtapp.h"
#include "shell/forms/widgetservices.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using editor::Button;
using editor::forms::EditorWindow;
using editortest::Document;

namespace {

// Each test stores a document through the base fixture, opens an editor on it and wraps that
// editor in a real window, which it drives with synthetic mouse and key events. Results are read
// from the widgets, the editor, the stored header and lines, and ctx.vars. Configuration and flow
// flags are set before the editor is opened, since the tests expect the opening to act on them.
class EditorWindowTest : public editortest::EditorFixture
{
protected:
    static void SetUpTestSuite()
    {
        // A platform named in the environment wins. Qt reads this variable when the application
        // object is constructed, so it has to be set before the call that ensures one exists.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        testutil::ensureQtApplication();
    }

    // The editor stays the caller's and the window works on it by reference. Tests therefore
    // declare the editor first and the window second, so that at the end of the scope the window
    // is destroyed before the editor.
    std::unique_ptr<EditorWindow> show(editor::DocumentEditor &editor)
    {
        auto window = std::make_unique<EditorWindow>(editor);
        // The chassis width test measures a box in the layout this size gives, so a smaller window
        // could change its outcome.
        window->resize(1200, 900);
        window->show();
        // QApplication::focusWidget() answers for the active window only, so the window is
        // activated before begin(); the tests then send their keys to whatever has the focus.
        QApplication::setActiveWindow(window.get());
        window->begin();
        return window;
    }

    static void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(EditorWindowTest, AModalFrameWithoutCloseControlsThatOnlyItsButtonsLeave)
{
    addDocument({});
    const auto editor = open();
    const auto window = show(*editor);
    EXPECT_EQ(s(window->windowTitle()), "fconscr");
    EXPECT_TRUE(window->isModal());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    // QWidget::close() returns false when the close event is ignored, which is the result wanted
    // here.
    EXPECT_FALSE(window->close()); // the window manager's close
    EXPECT_TRUE(window->isVisible());
    // QDialog by default turns Escape into reject(), so the window has to stop the key itself. It
    // is sent to the focused widget, the way a typed key arrives.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(editor->isClosed());

    click(window->button(Button::Cancel));
    EXPECT_TRUE(editor->isClosed());
    EXPECT_FALSE(window->isVisible());
    // The dialog result is Accepted even after Cancel, so it cannot tell the buttons apart. The
    // outcome is in printnum, where -1 stands for Cancel.
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(ctx.vars.printnum, -1);
}

TEST_F(EditorWindowTest, WidgetsFollowTheEditorsControls)
{
    Document d;
    d.type = QStringLiteral("Credit");
    addDocument(d);
    // This flag is what hides Cancel below; the credit note type is what hides the Car-Pass check
    // box and send button.
    ctx.vars.typeadd = true;
    const auto editor = open();
    const auto window = show(*editor);
    const auto *title = window->findChild<QLabel *>(QStringLiteral("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(s(title->text()), "Kredietnota");
    EXPECT_EQ(title->font().pointSize(), 14);
    EXPECT_FALSE(window->button(Button::Cancel)->isVisible());
    EXPECT_FALSE(window->button(Button::CarPassSend)->isVisible());
    EXPECT_FALSE(window->button(Button::SaveMail)->isVisible());
    EXPECT_TRUE(window->button(Button::Save)->isVisible());
    EXPECT_FALSE(window->carPassCheck()->isVisible());
    EXPECT_TRUE(window->headerBox(QStringLiteral("factnr"))->isVisible());
    EXPECT_TRUE(window->headerBox(QStringLiteral("factnr"))->isReadOnly());
    EXPECT_EQ(s(window->headerBox(QStringLiteral("klantnaam"))->text()), "Janssens");
    EXPECT_FALSE(window->findChild<QWidget *>(QStringLiteral("betaling"))->isVisible());
    // The first focus is the code cell of the first empty row.
    EXPECT_EQ(QApplication::focusWidget(), window->gridWidget()->box(1, editor::cell::code));
}

TEST_F(EditorWindowTest, ASaveButtonTakesWhatWasTypedLast)
{
    configure([](config::FcVar &fc) { fc.betwijze = true; });
    addDocument({});
    const auto editor = open();
    const auto window = show(*editor);
    // Nothing was typed in the code cell, so Tab simply moves on to the description of the same
    // row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->gridWidget()->box(1, editor::cell::description));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Werkuren"));
    auto *transfer = window->findChild<QRadioButton *>(QStringLiteral("option3"));
    ASSERT_TRUE(transfer && transfer->isVisible());
    // The description still has the focus and has not been left when the payment choice is
    // clicked. Its text must nevertheless be in the saved line.
    QTest::mouseClick(transfer, Qt::LeftButton);
    EXPECT_EQ(editor->paymentOption(), 3);
    click(window->button(Button::Save));
    ASSERT_TRUE(editor->isClosed());
    const QList<documents::DocumentLine> saved = storedLines();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(s(saved[0].beschrijf), "Werkuren");
    // Option 3 is stored as the letter B, the same pair that the payment table in the widgetless
    // tests reads back on opening.
    EXPECT_EQ(s(stored(u"betaling").toText()), "B");
    EXPECT_EQ(ctx.vars.printnum, 0);
}

TEST_F(EditorWindowTest, TheFlowsStatusTextShowsUnderTheWindow)
{
    addDocument({});
    {
        const auto editor = open();
        const auto window = show(*editor);
        // Without a status text there is no label at all, not an empty one. The block ends this
        // window and editor before the same document is opened again.
        EXPECT_FALSE(window->findChild<QLabel *>(QStringLiteral("status")));
    }
    // Character 24 is a control code with no printable form in Unicode; the window has to show it
    // as the upwards arrow U+2191.
    ctx.vars.status = QStringLiteral("codeveld/WERK/XXX/") + QChar(24) + QStringLiteral("/CTRL-W");
    const auto editor = open();
    const auto window = show(*editor);
    const auto *status = window->findChild<QLabel *>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), QStringLiteral("codeveld/WERK/XXX/\u2191/CTRL-W"));
}

TEST_F(EditorWindowTest, AClickIntoTheHeaderLeavesTheLineFirst)
{
    addDocument({});
    addArticle("OLIE", "5", false, "12.50");
    const auto editor = open();
    const auto window = show(*editor);
    QLineEdit *code = window->gridWidget()->box(1, editor::cell::code);
    ASSERT_EQ(QApplication::focusWidget(), code);
    QTest::keyClicks(code, QStringLiteral("OLIE"));
    QTest::mouseClick(window->headerBox(QStringLiteral("klantnaam")), Qt::LeftButton);
    // The code's leave filled the line from the article before the header box took the focus.
    EXPECT_EQ(s(editor->grid().row(1).description.trimmed()), "line OLIE");
    // The price is the last value given to addArticle, so it can only have reached the box through
    // the article lookup.
    EXPECT_EQ(s(window->gridWidget()->box(1, editor::cell::price)->text()), "12.50");
    // Filling the line must not pull the focus back into the grid.
    EXPECT_TRUE(window->headerBox(QStringLiteral("klantnaam"))->hasFocus());
}

TEST_F(EditorWindowTest, HeaderBoxesStoreWhenLeftAndTheChassisBoxTakesAScan)
{
    addDocument({});
    const auto editor = open();
    const auto window = show(*editor);
    QLineEdit *name = window->headerBox(QStringLiteral("klantnaam"));
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_TRUE(name->hasFocus());
    // Selecting everything makes the typed name replace the old one instead of being added to it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Peeters"));
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_FALSE(name->hasFocus());
    // The record already holds the name while the window is still open; no button was needed.
    EXPECT_EQ(s(stored(u"klantnaam").toText()), "Peeters");

    QLineEdit *chassis = window->headerBox(QStringLiteral("chassisnr"));
    chassis->setFocus(Qt::TabFocusReason);
    chassis->selectAll();
    // The leading percent sign is swallowed and makes room for a longer code, so all 21 characters
    // after it stay in the box. On leaving, they are put in capitals and cut to the first 17,
    // which ends the stored value at 123456.
    QTest::keyClicks(chassis, QStringLiteral("%vf1abcdefgh12345678xy"));
    EXPECT_EQ(s(chassis->text()), "vf1abcdefgh12345678xy");
    // Ctrl+W leaves the box, saves and closes.
    QTest::keyClick(chassis, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(editor->isClosed());
    EXPECT_EQ(s(stored(u"chassisnr").toText()), "VF1ABCDEFGH123456");
    EXPECT_EQ(ctx.vars.printnum, 0); // empty document
}

TEST_F(EditorWindowTest, TheChassisBoxShowsSeventeenCharactersWhole)
{
    addDocument({});
    const auto editor = open();
    const auto window = show(*editor);
    QLineEdit *chassis = window->headerBox(QStringLiteral("chassisnr"));
    ASSERT_TRUE(chassis);
    // W is among the widest letters of a proportional font, so the second value comes close to the
    // widest content the box can get.
    for (const char *vin : {"WVWZZZ1KZAW000999", "WMWWWWWWWWWWWWWWW"})
        EXPECT_TRUE(testutil::showsWhole(chassis, QString::fromLatin1(vin))) << vin;
}

TEST_F(EditorWindowTest, TheOdometerBoxRetestsTheSendButton)
{
    configure([](config::FcVar &fc) {
        fc.setFlag(config::eadres::CarPassJson, QStringLiteral("1"));
    });
    Document d;
    d.km = 0;
    addDocument(d);
    const auto editor = open();
    const auto window = show(*editor);
    EXPECT_FALSE(window->button(Button::CarPassSend)->isEnabled());
    QLineEdit *km = window->headerBox(QStringLiteral("fckm"));
    QTest::mouseClick(km, Qt::LeftButton);
    km->selectAll();
    // The x is refused while typing, so 12x345 leaves 12345 in the box.
    QTest::keyClicks(km, QStringLiteral("12x345"));
    EXPECT_EQ(s(km->text()), "12345");
    QTest::keyClick(km, Qt::Key_Tab);
    // The button is tested again when the box is left, and the reading is no longer 0. Unticking
    // the check box below disables it again although the reading stays.
    EXPECT_TRUE(window->button(Button::CarPassSend)->isEnabled());
    QTest::mouseClick(window->carPassCheck(), Qt::LeftButton);
    EXPECT_FALSE(window->carPassCheck()->isChecked());
    EXPECT_FALSE(window->button(Button::CarPassSend)->isEnabled());
}

TEST_F(EditorWindowTest, TheProgramsHostRunsTheWindowUntilAButton)
{
    addDocument({});
    addLine("A", "1", "10");
    const auto editor = open();
    // run() blocks in the modal loop, so the clicks are queued beforehand and execute once that
    // loop handles events. The window is not known here and is found as the active modal widget.
    // The click on Save is what lets run() return.
    QTimer::singleShot(0, [] {
        auto *window = qobject_cast<EditorWindow *>(QApplication::activeModalWidget());
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
        window->close(); // refused
        QTest::mouseClick(window->button(Button::Save), Qt::LeftButton);
    });
    editor::forms::QtEditorHost host;
    host.run(*editor);
    EXPECT_TRUE(editor->isClosed());
    EXPECT_EQ(ctx.vars.printnum, 0);
    EXPECT_EQ(storedLines().size(), 1);
}

} // namespace

namespace {

// The host comes from the services of the run, not from a global choice: installing the widget
// services gives the first run the Qt host, while the second run has no such installation.
TEST(EditorHostChoice, TheProgramGetsTheWindowAndATestItsOwnHost)
{
    forms::QtUi qt;
    app::RunContext program(qt);
    shell::forms::installWidgetServices(program);
    EXPECT_TRUE(dynamic_cast<editor::forms::QtEditorHost *>(editor::editorHost(program)));
    app::ScriptedUi scripted;
    app::RunContext test(scripted);
    // A dynamic_cast of a null pointer is null too, so this holds both for no host and for a host
    // of another kind.
    EXPECT_FALSE(dynamic_cast<editor::forms::QtEditorHost *>(editor::editorHost(test)));
    editor::forms::QtEditorHost mine;
    // The host lives on the stack, so the services get a handle that must not delete it. The
    // pointer comparison proves that this very object is handed back.
    test.services.editorHost = servicestest::borrowed<editor::EditorHost>(mine);
    EXPECT_EQ(editor::editorHost(test), &mine);
}

} // namespace
