/*
 * Types a new article into the form's dialog with simulated key presses, Enter after each box, and
 * then reads the stored record back. The test never sets the focus again after the first box, so a
 * wrong box order or a lost value makes it fail.
 */
#include "app/forms/boundformdialog.h"
#include "codes/articleform.h"
#include "codes_search_fixture.h"
#include "qtapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace codestest;

namespace {

class NewCodeForm : public SearchFixture
{
protected:
    // Widgets need a QApplication, so it has to exist before the first dialog is built.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }
};

// The article list's "Nieuwe Code" form, typed with Enter after each box: each value lands in
// its own field of the new record.
TEST_F(NewCodeForm, EnterMovesThroughTheArticleListsNewCodeForm)
{
    configure(false);
    codes::ArticleForm form(ctx, 0);
    ::forms::BoundFormDialog dialog(form);
    auto *first = testutil::child<QLineEdit>(dialog, "artikel");
    ASSERT_TRUE(first);
    testutil::showAndFocus(dialog, first);
    const std::pair<const char *, const char *> steps[] = {
            {"artikel", "bougie"}, {"beschrijf", "Bougie NGK"}, {"arteuros", "8.50"}};
    for (const auto &[field, typed] : steps) {
        ASSERT_TRUE(QApplication::focusWidget());
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(field)) << typed;
        // Typing then replaces whatever the box already shows. The name check above must come
        // first, as the cast is unchecked.
        static_cast<QLineEdit *>(QApplication::focusWidget())->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_TRUE(dialog.isVisible());
    codes().go(form.recno());
    EXPECT_EQ(codes().text(u"artikel").trimmed(), QStringLiteral("BOUGIE"));
    EXPECT_EQ(codes().text(u"beschrijf").trimmed(), QStringLiteral("Bougie NGK"));
    EXPECT_EQ(codes().value(u"arteuros").toDecimal(), dec("8.50"));
}

} // namespace
