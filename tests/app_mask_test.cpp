/*
 * Checks how a mask formats, reads and filters text, and how a field editor applies it key by key.
 * The first tests call Mask directly with whole strings or single positions; the later ones feed
 * key presses to a FieldEditor and look at its text, cursor and exit key. An editor carries its
 * state from one press to the next, so the order of the presses within a test matters.
 */
#include "app/fieldeditor.h"
#include "app/mask.h"
#include "testutil.h"

#include <gtest/gtest.h>

using app::Field;
using app::FieldEditor;
using app::Key;
using app::KeyPress;
using app::Mask;
using store::Decimal;

namespace {

// Sends the text one character at a time, as a user would, so a refused character is dropped and
// the ones after it are still tried.
void type(FieldEditor &e, const QString &text)
{
    for (QChar c : text)
        e.press(KeyPress(c));
}

} // namespace

TEST(NumberMask, FormatsRightAlignedWithItsDecimalsAndSuffix)
{
    struct Case
    {
        const char *mask;
        const char *value;
        const char *shown;
    };
    // The result is as wide as the number part of the mask: 12.5 in 99999.99 fills eight places
    // with three leading spaces. A value that rounds to zero loses its minus sign, and one that
    // does not fit becomes a row of stars of that width.
    const Case cases[] = {
            {"99999.99", "12.5", "   12.50"},
            {"99999.99", "-0.004", "    0.00"},
            {"999.99", "999.995", "******"}, // rounds up past the mask
            {"999.99", "-99.99", "-99.99"},
            {"###.##", "1", "  1.00"},
            {"999%", "21", " 21"},
            {"9", "3", "3"},
            {"999999", "123456", "123456"},
            {"999999", "1234567", "******"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Mask(QString::fromUtf8(c.mask)).formatNumber(dec(c.value)),
                  QString::fromUtf8(c.shown))
                << c.mask << " " << c.value;
    // The percent sign is kept apart from the number: 21 is formatted above as three characters
    // without it, and the width of 9999.99 counts the point.
    EXPECT_EQ(Mask(QStringLiteral("999%")).suffix(), QStringLiteral("%"));
    EXPECT_EQ(Mask(QStringLiteral("9999.99")).numberWidth(), 7);
}

TEST(NumberMask, ReadsWhatFitsWithEitherSeparator)
{
    const Mask m(QStringLiteral("999.99"));
    EXPECT_EQ(m.parseNumber(u" 12,5 "), dec("12.50"));
    EXPECT_EQ(m.parseNumber(u"-99.99"), dec("-99.99"));
    // An empty text and a lone minus read as zero, not as a failure; a failure is the empty result
    // checked below.
    EXPECT_EQ(m.parseNumber(u""), Decimal(0));
    EXPECT_EQ(m.parseNumber(u"-"), Decimal(0));
    EXPECT_FALSE(m.parseNumber(u"1000"));
    // The sign takes up a place: -99.99 fills all six of 999.99, while -100.00 would need seven.
    EXPECT_FALSE(m.parseNumber(u"-100"));
    EXPECT_FALSE(m.parseNumber(u"12a"));
    EXPECT_EQ(Mask(QStringLiteral("999%")).parseNumber(u" 15%"), Decimal(15));

    // This check is for text still being typed, so an unfinished 12, passes, while a third
    // decimal, a fourth whole digit or a second point does not.
    EXPECT_TRUE(m.acceptsNumberText(u"-12.5"));
    EXPECT_TRUE(m.acceptsNumberText(u"12,"));
    EXPECT_FALSE(m.acceptsNumberText(u"12.345"));
    EXPECT_FALSE(m.acceptsNumberText(u"1234"));
    EXPECT_FALSE(m.acceptsNumberText(u"1.2.3"));
    EXPECT_FALSE(m.acceptsNumberText(u"1-"));
    EXPECT_FALSE(Mask(QStringLiteral("999999")).acceptsNumberText(u"1.5"));
}

TEST(TextMask, TakesCharactersByPosition)
{
    const Mask m(QStringLiteral("!!A9X-N"));
    EXPECT_EQ(m.width(), 7);
    EXPECT_EQ(m.accept(0, u'a'), QChar(u'A'));
    EXPECT_EQ(m.accept(2, u'b'), QChar(u'b'));
    EXPECT_FALSE(m.accept(2, u'1'));
    EXPECT_FALSE(m.accept(3, u'b'));
    EXPECT_EQ(m.accept(4, u'%'), QChar(u'%'));
    EXPECT_TRUE(m.isLiteral(5));
    EXPECT_FALSE(m.accept(5, u'-'));
    EXPECT_FALSE(m.accept(6, u'?'));
    EXPECT_FALSE(m.accept(7, u'a'));
    // Traced by position: a and b become capitals, 1 is no letter and leaves a space, 2 and z
    // stay, the second z gives way to the literal hyphen, and q stays.
    EXPECT_EQ(m.shape(QStringLiteral("ab12zzq")), QStringLiteral("AB 2z-q"));

    const Mask upper(QStringLiteral("@! XXXX"));
    EXPECT_TRUE(upper.allUpper());
    // The leading @! applies to the whole text and takes no position of its own, so only the four
    // X places count.
    EXPECT_EQ(upper.width(), 4);
    EXPECT_EQ(upper.accept(0, u'v'), QChar(u'V'));
    EXPECT_EQ(Mask(QStringLiteral("@!")).shape(QStringLiteral("stop")), QStringLiteral("STOP"));
}

TEST(FieldEditor, TextIsTypedOverAndAFullFieldWaitsForEnter)
{
    FieldEditor e(Field{QStringLiteral("OLIE"), {}, 9, false});
    EXPECT_EQ(e.display(), QStringLiteral("OLIE     "));
    // The first nine letters overwrite OLIE and fill the field; XYZ finds no room. A full field
    // does not end by itself, so Enter is still needed.
    type(e, QStringLiteral("VERWIJDERXYZ"));
    EXPECT_FALSE(e.finished());
    EXPECT_EQ(e.text(), QStringLiteral("VERWIJDER"));
    e.press(Key::Enter);
    EXPECT_TRUE(e.finished());
    EXPECT_EQ(e.exitKey(), Key::Enter);
    e.press(KeyPress(u'Q')); // nothing after the end
    EXPECT_EQ(e.text(), QStringLiteral("VERWIJDER"));
}

TEST(FieldEditor, EditingKeys)
{
    FieldEditor e(Field{QStringLiteral("ABCD"), {}, 6, false});
    e.press(Key::End);
    EXPECT_EQ(e.cursor(), 4);
    e.press(Key::Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("ABC"));
    e.press(Key::Home);
    e.press(Key::Delete);
    EXPECT_EQ(e.text(), QStringLiteral("BC"));
    // The editor starts by typing over. The first Insert makes X push BC along, giving XBC; the
    // second switches back, so Y replaces the C.
    e.press(Key::Insert);
    type(e, QStringLiteral("X"));
    EXPECT_EQ(e.text(), QStringLiteral("XBC"));
    e.press(Key::Right);
    e.press(Key::Insert);
    type(e, QStringLiteral("Y"));
    EXPECT_EQ(e.text(), QStringLiteral("XBY"));
    e.press(Key::Escape);
    EXPECT_EQ(e.exitKey(), Key::Escape);
}

TEST(FieldEditor, MaskedTextSkipsLiteralsAndRefusesWhatDoesNotFit)
{
    FieldEditor e(Field{{}, QStringLiteral("99/99/9999"), 0, false});
    EXPECT_EQ(e.width(), 10);
    EXPECT_EQ(e.display(), QStringLiteral("  /  /    "));
    // The slashes are stepped over without being typed, and the a and the x are refused without
    // moving the cursor, so the remaining eight digits fill the date.
    type(e, QStringLiteral("01a0320x24"));
    EXPECT_EQ(e.text(), QStringLiteral("01/03/2024"));

    FieldEditor upper(Field{{}, QStringLiteral("@!"), 5, false});
    type(upper, QStringLiteral("klant"));
    EXPECT_EQ(upper.text(), QStringLiteral("KLANT"));
}

TEST(FieldEditor, NumberIsTypedAfreshAndKeptToItsMask)
{
    FieldEditor e(Field{QStringLiteral("0.00"), QStringLiteral("99999.99"), 0, true});
    EXPECT_EQ(e.display(), QStringLiteral("    0.00"));
    // The first digit replaces the offered 0.00. The comma is kept as typed, x is refused, 6 is
    // the second decimal and 7 would be a third.
    type(e, QStringLiteral("12,5x67"));
    EXPECT_EQ(e.text(), QStringLiteral("12,56"));
    e.press(Key::Tab);
    EXPECT_EQ(e.exitKey(), Key::Tab);

    FieldEditor kept(Field{QStringLiteral("12.50"), QStringLiteral("999.99"), 0, true});
    kept.press(Key::Backspace); // editing the offered value goes on from its end
    EXPECT_EQ(kept.text(), QStringLiteral("12.5"));

    FieldEditor digit(Field{QStringLiteral("2"), QStringLiteral("9"), 0, true});
    // The 3 replaces the offered 2; the one-digit mask then has no room for the 4.
    type(digit, QStringLiteral("34"));
    EXPECT_EQ(digit.text(), QStringLiteral("3"));
}
