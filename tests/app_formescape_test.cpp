// The generic form dialog on Escape: a form that stays open (its held edits could not be
// written) keeps its window; one that closes takes the window with it.

#include "app/formmodel.h"
#include "app/forms/boundformdialog.h"
#include "qtapp.h"

#include <gtest/gtest.h>

namespace {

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
    dialog.reject();
    EXPECT_EQ(form.escapes, 1);
    EXPECT_FALSE(form.isClosed());
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
    EXPECT_TRUE(form.isClosed());
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
