/*
 * Checks the warranty form without widgets, mostly through the opmsl3 field, which holds a
 * 50-character remark, other text after it and a print mark at character 132. Opening the form
 * clears the mark, and the nietprint button sets it again. Some tests build the form and drive it
 * directly; others give the host a script and then call usedcars::garantie, which runs the form to
 * its exit. The outcome is read back from the warranty record.
 */
#include "usedcarflows/sale/garantieform.h"
#include "usedcars_sale_test_fixture.h"

using app::FormExit;
using app::FormModel;
using usedcars::GarantieForm;

namespace {

QString padded(const QString &text, int width)
{
    // The last argument also cuts text that is too long, so the result has exactly the given
    // width.
    return text.leftJustified(width, u' ', true);
}

// The third wear remark, then blanks up to character 131, then the mark.
QString opmsl3(const QString &remark, const QString &middle, QChar mark)
{
    // With "Krassen achterbumper" (20 characters) and "noot", blanks fill up to 50, noot takes 51
    // to 54, blanks run on to 131 and the mark is character 132.
    return padded(padded(remark, usedcars::wearRemarkLength) + middle, 131) + mark;
}

class Garantie : public saletest::SaleFixture
{
protected:
    void SetUp() override
    {
        SaleFixture::SetUp();
        // The record starts with a capital X, while the form writes a small x, so a mark left over
        // from here cannot pass for a new one.
        ASSERT_TRUE(warranty().appendBlank().ok());
        set({{"factnr", 2024001}, {"opmsl3", opmsl3("Krassen achterbumper", "noot", u'X')}});
        ctx->workAreas().select(app::slot::garantie);
    }

    // Hides the setter of the base fixture and writes to the warranty record only; it stops at the
    // first field that is refused.
    void set(const QList<std::pair<QString, store::Value>> &fields)
    {
        for (const auto &[name, value] : fields)
            ASSERT_TRUE(warranty().replace(name, value).ok()) << s(name);
    }
    QString stored() const { return warranty().value(u"opmsl3").toText(); }
};

TEST_F(Garantie, OpeningClearsTheMarkAndKeepsTheFirst131Characters)
{
    GarantieForm form(*ctx);
    // Merely building the form has cleared the mark. With nothing left at the end, the text reads
    // back without its trailing blanks: 54 characters, ending in noot.
    EXPECT_EQ(stored(), padded(padded("Krassen achterbumper", 50) + "noot", 131).trimmed());
    EXPECT_FALSE(usedcars::isMarkedNotToPrint(stored()));
    EXPECT_EQ(form.title(), "Form1");
    EXPECT_EQ(form.heading(), "Inbrengen van de onderhoudsgegevens :");
}

TEST_F(Garantie, NietUitprintenMarksWithAnXAtCharacter132)
{
    // The script must be given to the host before garantie is called, because it runs while that
    // call has the form open. The box shows only the remark, without noot.
    host.form([](FormModel &f) {
        EXPECT_EQ(f.text("opmsl3"), "Krassen achterbumper");
        f.press("nietprint");
    });
    EXPECT_EQ(usedcars::garantie(*ctx), FormExit::Ok);
    EXPECT_EQ(stored(), opmsl3("Krassen achterbumper", "noot", u'x'));
    EXPECT_EQ(stored().size(), 132);
    EXPECT_TRUE(usedcars::isMarkedNotToPrint(stored()));
}

TEST_F(Garantie, UitprintenAndEscapeLeaveTheMarkBlank)
{
    // The empty string stands for Escape. The mark is set anew on each pass, so both ways out
    // start from a marked record.
    for (const char *button : {"print", ""}) {
        set({{"opmsl3", opmsl3("", "", u'x')}});
        host.form([button](FormModel &f) {
            if (*button)
                f.press(QString::fromLatin1(button));
            else
                f.escape();
        });
        EXPECT_EQ(usedcars::garantie(*ctx), *button ? FormExit::Ok : FormExit::Escape);
        EXPECT_FALSE(usedcars::isMarkedNotToPrint(stored())) << button;
    }
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));
}

TEST_F(Garantie, TheThirdWearRemarkIsEditedWithoutTouchingTheRest)
{
    GarantieForm form(*ctx);
    form.press("nietprint");
    GarantieForm again(*ctx); // opening clears the mark: set it again after the edit
    EXPECT_EQ(again.box("opmsl3")->maxLength, 50);
    // Sixty characters are typed and 50 kept; the extra ten must not run into noot, which starts
    // at character 51.
    EXPECT_TRUE(again.leave("opmsl3", QString(60, u'r')));
    again.press("nietprint");
    EXPECT_EQ(stored(), opmsl3(QString(50, u'r'), "noot", u'x'));
}

TEST_F(Garantie, TheBoxesEditTheRecordAtOnce)
{
    GarantieForm form(*ctx);
    form.leaveDate("datond1", QDate(2024, 6, 1));
    form.leaveDate("datond2", QDate(2025, 6, 1));
    EXPECT_TRUE(form.leave("kmond1", "85000"));
    EXPECT_TRUE(form.leave("kmond2", "100000"));
    EXPECT_TRUE(form.leave("kmdriem1", "60000"));
    // An emptied number box is stored as 0.
    EXPECT_TRUE(form.leave("kmdriem2", ""));
    EXPECT_TRUE(form.leave("opmond2", "Olie ververst"));
    EXPECT_TRUE(form.leave("opmsl1", QString(55, u'a')));
    // Escape does not undo anything: each box was written to the record when it was left, as the
    // checks below show.
    form.escape();
    EXPECT_EQ(warranty().date(u"datond1"), QDate(2024, 6, 1));
    EXPECT_EQ(warranty().date(u"datond2"), QDate(2025, 6, 1));
    EXPECT_EQ(warranty().number(u"kmond1"), 85000);
    EXPECT_EQ(warranty().number(u"kmond2"), 100000);
    EXPECT_EQ(warranty().number(u"kmdriem1"), 60000);
    EXPECT_EQ(warranty().number(u"kmdriem2"), 0);
    EXPECT_EQ(warranty().text(u"opmond2"), "Olie ververst");
    EXPECT_EQ(warranty().text(u"opmsl1"), QString(50, u'a'));
    for (const char *box : {"kmond1", "kmond2", "kmdriem1", "kmdriem2"})
        EXPECT_TRUE(form.box(QString::fromLatin1(box))->digitsOnly) << box;
}

TEST_F(Garantie, TheMarkIsReadAtCharacter132InEitherCase)
{
    // Only the character at position 132 counts. In the third case the x stands at 51 with a blank
    // at 132, so it is no mark; text shorter than 132 characters, or none, is unmarked too.
    const std::pair<QString, bool> cases[] = {{opmsl3("a", "", u'x'), true},
                                              {opmsl3("a", "", u'X'), true},
                                              {opmsl3("a", "x", u' '), false},
                                              {opmsl3("a", "", u'y'), false},
                                              {QStringLiteral("x"), false},
                                              {QString(), false}};
    for (const auto &[text, marked] : cases)
        EXPECT_EQ(usedcars::isMarkedNotToPrint(text), marked) << s(text);
}

TEST_F(Garantie, WithoutARecordTheFormIsNotShown)
{
    // With the table closed there is no record to edit, so garantie returns Escape and the host
    // shows no form.
    ctx->workAreas().close(app::slot::garantie);
    EXPECT_EQ(usedcars::garantie(*ctx), FormExit::Escape);
    EXPECT_TRUE(host.shown.isEmpty());
}

} // namespace
