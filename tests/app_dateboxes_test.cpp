// Date boxes of the generic form dialog: an impossible date is refused where it was typed, and
// the box shows the date the record keeps again.

#include "app/formmodel.h"
#include "app/forms/boundformdialog.h"
#include "qtapp.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A form with one date box and a plain text box after it. It keeps what leaveDate hands over and
// the buttons pressed, so the test can compare what reached the model with what the window shows.
class DateForm : public app::FormModel
{
public:
    QString title() const override { return QStringLiteral("datum"); }
    QList<app::Box> boxes() const override
    {
        return {app::dateBox(QStringLiteral("fcdat"), QStringLiteral("Factuurdatum")),
                app::textBox(QStringLiteral("b"), 10, QStringLiteral("B"))};
    }
    QList<app::FormButton> buttons() const override
    {
        return {{QStringLiteral("ok"), QStringLiteral("OK")}};
    }
    QString text(const QString &) const override { return {}; }
    bool leave(const QString &, const QString &) override { return true; }
    QDate date(const QString &) const override { return held; }
    // Takes whatever it is given without checking, so a refusal has to happen in the dialog before
    // this call; otherwise held changes and the test sees it.
    void leaveDate(const QString &, const QDate &date) override { held = date; }
    void press(const QString &button) override { pressed << button; }

    QDate held{2026, 12, 29};
    QStringList pressed;
};

struct DateCase
{
    const char *typed;
    // Both ways out are tried because a click on OK also has to hold back the button's own press,
    // while Enter has only the focus to move.
    bool viaButton; // left by clicking OK rather than by Enter
    app::Language language;
    const char *message; // empty: accepted
    QDate stored;
};

class DateBoxes : public ::testing::TestWithParam<DateCase>
{
protected:
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }
};

TEST_P(DateBoxes, RefuseAnImpossibleDateShowingTheEarlierOneSelected)
{
    const DateCase c = GetParam();
    DateForm form;
    forms::BoundFormDialog dialog(form, nullptr, c.language);
    auto *box = testutil::child<QLineEdit>(dialog, "fcdat");
    auto *ok = testutil::child<QPushButton>(dialog, "ok");
    ASSERT_TRUE(box && ok);
    testutil::showAndFocus(dialog, box);
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(c.typed));

    // Declared before the timer whose handler appends to it by reference, so the timer is
    // destroyed first.
    QStringList messages;
    // Answers every message the refusal shows, for as long as the test runs.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&messages] {
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messages << m->text();
            m->accept();
        }
    });
    answer.start(10);
    if (c.viaButton)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key_Return);
    // Keeps the event loop turning for about ten ticks of the timer, so a message shown only after
    // the key or click has returned is still answered and counted.
    QTest::qWait(100);

    EXPECT_EQ(form.held, c.stored);
    if (*c.message) {
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(box->text(), QStringLiteral("29/12/2026"));
        // The whole text must be selected, or the keys typed further down would be added to
        // 29/12/2026 instead of replacing it.
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(dialog.focusWidget(), box);
        // Holds for the OK case too: the click that led to the refusal must not also press the
        // button.
        EXPECT_TRUE(form.pressed.isEmpty());

        // What is typed next replaces it, and moving on is no second refusal. (The window
        // system gives the window back after the message; offscreen Qt leaves that to us.)
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(box, QStringLiteral("30/12/2026"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(50);
        // The timer is still running, so a second refusal would have been answered and added here,
        // making the size 2.
        EXPECT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_EQ(form.held, QDate(2026, 12, 30));
        EXPECT_EQ(dialog.focusWidget()->objectName(), QStringLiteral("b"));
    } else {
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        // With the date accepted, the same click goes through as exactly one press; Enter instead
        // moves the focus to the text box.
        if (c.viaButton)
            EXPECT_EQ(form.pressed, QStringList{QStringLiteral("ok")});
        else
            EXPECT_EQ(dialog.focusWidget()->objectName(), QStringLiteral("b"));
    }
}

constexpr auto NL = app::Language::Dutch;
constexpr auto FR = app::Language::French;
// Must stay equal to the first value of DateForm::held and to the text 29/12/2026 in the test,
// since a refused date leaves that value in place.
const QDate today{2026, 12, 29};

// 2025 is no leap year and 2024 is, so 29/02 is refused in the one and stored in the other. 31/02
// exists in no year.
INSTANTIATE_TEST_SUITE_P(
        Dates,
        DateBoxes,
        ::testing::Values(DateCase{"31/02/2026", false, NL, "Ongeldige datum", today},
                          DateCase{"31/02/2026", true, NL, "Ongeldige datum", today},
                          DateCase{"29/02/2025", false, FR, "Date non valable", today},
                          DateCase{"29/02/2025", true, FR, "Date non valable", today},
                          DateCase{"29/02/2024", false, NL, "", QDate(2024, 2, 29)},
                          DateCase{"29/02/2024", true, FR, "", QDate(2024, 2, 29)}));

} // namespace
