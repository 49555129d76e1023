// The generic form dialog on Escape: a form that stays open (its held edits could not be
// written) keeps its window; one that closes takes the window with it.

#include "app/formmodel.h"
#include "app/forms/boundformdialog.h"
#include "qtapp.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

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
    ASSERT_TRUE(image.save(logo, "BMP"));
    for (const auto &[file, shown] :
         {std::pair{logo, true}, std::pair{dir.filePath(QStringLiteral("geen.bmp")), false}}) {
        SCOPED_TRACE(file.toStdString());
        LogoForm form(file);
        forms::BoundFormDialog dialog(form, nullptr, app::Language::Dutch);
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("picture")) != nullptr, shown);
    }
}

} // namespace
