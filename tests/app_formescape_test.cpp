// The generic form dialog on Escape: a form that stays open (its held edits could not be
// written) keeps its window; one that closes takes the window with it.

#include "app/formmodel.h"
#include "app/forms/boundformdialog.h"
#include "qtapp.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stays open on the first Escape and closes on the second, which lets one form show both outcomes.
// The other forms in these tests derive from it and override just what they need.
class StubbornForm : public app::FormModel
{
public:
    QString title() const override { return QStringLiteral("vast"); }
    QList<app::Box> boxes() const override
    {
        return {app::textBox(QStringLiteral("b"), 10, QStringLiteral("B"))};
    }
    QList<app::FormButton> buttons() const override { return {}; }
    QString text(const QString &) const override { return {}; }
    bool leave(const QString &, const QString &) override { return true; }
    void press(const QString &) override {}
    void escape() override
    {
        // The count goes up before the comparison: the first call gives 1 and leaves the form
        // open, the second gives 2 and closes it.
        if (++escapes > 1)
            close(app::FormExit::Escape);
    }
    int escapes = 0;
};

TEST(FormEscape, AFormThatStaysOpenKeepsItsWindow)
{
    testutil::ensureQtApplication();
    StubbornForm form;
    forms::BoundFormDialog dialog(form, nullptr, app::Language::Dutch);
    dialog.show();
    // Calls reject() directly, so this test covers the way from the dialog to the form's escape()
    // without depending on focus or key delivery.
    dialog.reject();
    EXPECT_EQ(form.escapes, 1);
    EXPECT_FALSE(form.isClosed());
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
    EXPECT_TRUE(form.isClosed());
    EXPECT_FALSE(dialog.isVisible());
}

// A form on which the Escape key has no function; its window's close box still escapes.
class EscapeKeyIgnored : public StubbornForm
{
public:
    // Concerns the key alone. escape() is inherited unchanged, so a call that does arrive is still
    // counted.
    bool escapeKeyCloses() const override { return false; }
};

TEST(FormEscape, TheEscapeKeyOnlyClosesAFormThatTakesIt)
{
    testutil::ensureQtApplication();
    {
        // The inner block destroys this dialog and its form before the second pair is made, so the
        // two windows are never up together.
        EscapeKeyIgnored form;
        forms::BoundFormDialog dialog(form, nullptr, app::Language::Dutch);
        dialog.show();
        auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("b"));
        ASSERT_TRUE(box);
        box->setFocus();
        // Sent once to the line edit and once to the dialog itself, because a key press can reach
        // the dialog directly or by way of the focused child. Neither may count as an escape.
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(form.escapes, 0);
        EXPECT_TRUE(dialog.isVisible());
        dialog.close(); // the close box
        EXPECT_EQ(form.escapes, 1);
    }
    // The counterpart with the key left at its default: the same key press on the dialog now
    // reaches escape() once.
    StubbornForm taken;
    forms::BoundFormDialog dialog(taken, nullptr, app::Language::Dutch);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(taken.escapes, 1);
}

} // namespace

namespace {

class LogoForm : public StubbornForm
{
public:
    explicit LogoForm(QString file)
        : m_file(std::move(file))
    {}
    QString picture() const override { return m_file; }

private:
    QString m_file;
};

TEST(FormPicture, ALogoThatCanBeReadStandsAboveTheBoxesAMissingOneIsLeftOut)
{
    testutil::ensureQtApplication();
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("traxio.bmp"));
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The picture has to be on disk before the dialog is built, since the label is looked for
    // straight after construction.
    ASSERT_TRUE(image.save(logo, "BMP"));
    // The second path lies in the same folder but is never written, so the two rounds differ only
    // in whether the file exists.
    for (const auto &[file, shown] :
         {std::pair{logo, true}, std::pair{dir.filePath(QStringLiteral("geen.bmp")), false}}) {
        SCOPED_TRACE(file.toStdString());
        LogoForm form(file);
        forms::BoundFormDialog dialog(form, nullptr, app::Language::Dutch);
        // The label must be absent altogether for a missing file; an empty label under that name
        // would fail the second round.
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("picture")) != nullptr, shown);
    }
}

// Enter on a check box or a drop-down list goes on to the next box, as on a text box.
class BoxesInARow : public StubbornForm
{
public:
    // The order of this list is the order Enter has to follow: check box, drop-down list, text
    // box.
    QList<app::Box> boxes() const override
    {
        app::Box list = app::choiceBox(QStringLiteral("keuze"),
                                       QStringLiteral("Keuze"),
                                       {QStringLiteral("een"), QStringLiteral("twee")});
        list.dropDown = true;
        return {app::checkBox(QStringLiteral("vink"), QStringLiteral("Vink")),
                list,
                app::textBox(QStringLiteral("tekst"), 10, QStringLiteral("Tekst"))};
    }
    bool isChecked(const QString &) const override { return false; }
};

TEST(FormKeys, EnterOnACheckBoxOrAListGoesOnToTheNextBox)
{
    testutil::ensureQtApplication();
    BoxesInARow form;
    forms::BoundFormDialog dialog(form, nullptr, app::Language::Dutch);
    dialog.show();
    // QApplication::focusWidget() gives the widget with the focus in the active window, so without
    // an active dialog there would be nothing to send the keys to.
    QApplication::setActiveWindow(&dialog);
    auto *check = dialog.findChild<QWidget *>(QStringLiteral("vink"));
    ASSERT_TRUE(check);
    check->setFocus();
    // Each round sends Enter to whatever has the focus at that moment: first from vink to keuze,
    // then from keuze to tekst. A box that keeps the focus therefore fails its own round.
    for (const char *next : {"keuze", "tekst"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

} // namespace
