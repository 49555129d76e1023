/*
 * Edits the current article record through a fixed sequence of prompts on a character screen.
 * newcode() clears the screen, resets the two stock-change variables and picks topUp() or
 * newArticle() by type; both work through ArticleScreen, which takes a value from the record, lets
 * it be edited and writes it straight back. As each entry is written when it is left, there is no
 * rollback: giving up a record means deleting it, as storeCode() and the Escape branch of
 * newArticle() do. The stock change is kept out of the record and left in `artvar1`.
 */
#include "codes/newcode.h"

#include "app/runcontext.h"
#include "app/screen.h"
#include "codes/newarticle.h"
#include "config/fcvarrecord.h"
#include "store/workareas.h"

#include <QStringList>

namespace codes {

namespace {

const QString amountMask = QStringLiteral("9999.99");
constexpr int descriptionWidth = 50; // the stored width

// Columns of the article line and of the values below it.
constexpr int codeCol = 1;
// The code, 16 wide from column 1, ends at 16 and the description, 50 wide from 18, at 67, so
// neither runs into the next column. A wider field needs these columns moved.
constexpr int descriptionCol = 18;
constexpr int priceCol = 70;
constexpr int flagCol = 80;
constexpr int valueCol = 24;

// The lines in a double frame from the top left corner.
void framed(app::Screen &screen, int top, int left, const QStringList &lines)
{
    // The longest line sets the width and shorter ones are padded to it, which keeps the right
    // edge straight. "Beheer voorraad" has 15 characters: the bar is 17, for a blank on both
    // sides, and the frame 19 with its corners.
    qsizetype width = 0;
    for (const QString &l : lines)
        width = std::max(width, l.size());
    const QString bar(width + 2, QChar(0x2550));
    screen.say(top, left, QChar(0x2554) + bar + QChar(0x2557));
    for (int i = 0; i < lines.size(); ++i)
        screen.say(top + 1 + i,
                   left,
                   QChar(0x2551) + u' ' + lines.at(i).leftJustified(width) + u' ' + QChar(0x2551));
    // One line fills rows 0 to 2 and two lines rows 0 to 3, so the headings at rows 4 and 5 stay
    // below the frame.
    screen.say(top + 1 + int(lines.size()), left, QChar(0x255A) + bar + QChar(0x255D));
}

// Uses the mask of the entries, so a value drawn beforehand lines up with the entry that opens
// over it.
QString amountText(const store::Decimal &value)
{
    return app::Mask(amountMask).formatNumber(value);
}

// Holds references only, so the screen and the work area must outlive it. Each entry acts on
// whichever record is current, which therefore must not change between the calls.
class ArticleScreen
{
public:
    ArticleScreen(app::Screen &screen, store::WorkArea &codes)
        : m_screen(screen)
        , m_codes(codes)
    {}

    void headings(int row, bool withStock)
    {
        m_screen.say(row, codeCol, QStringLiteral("Artikel"));
        m_screen.say(row, descriptionCol, QStringLiteral("Beschrijving"));
        m_screen.say(row, priceCol, QStringLiteral("Verkoop"));
        if (withStock)
            m_screen.say(row, flagCol, QStringLiteral("Stock?"));
    }

    // The entry gets exactly `width` characters: a short value is padded with blanks, a longer one
    // cut. The result is written back whatever key ended the entry, so what Escape keeps is
    // decided by get().
    app::Key text(int row, int col, QStringView field, int width)
    {
        app::Field f;
        f.text = m_codes.text(field).leftJustified(width, u' ', true);
        const app::FieldResult r = m_screen.get(row, col, f);
        m_codes.replace(field, r.text);
        return r.key;
    }

    app::Key amount(int row, int col, QStringView field)
    {
        const app::NumberResult r = m_screen.getNumber(row, col, amountMask, m_codes.number(field));
        m_codes.replace(field, r.value);
        return r.key;
    }

    // The logical is edited as one letter. T or Y in either case is true and anything else false:
    // "y" gives true, "n" or a blank false.
    app::Key flag(int row, int col, QStringView field)
    {
        app::Field f;
        f.text = m_codes.logical(field) ? QStringLiteral("T") : QStringLiteral("F");
        f.mask = QStringLiteral("L");
        const app::FieldResult r = m_screen.get(row, col, f);
        const QString answer = r.text.trimmed().toUpper();
        m_codes.replace(field, answer == u"T" || answer == u"Y");
        return r.key;
    }

    // Upper case; an empty code deletes the record. True when it was deleted.
    bool storeCode()
    {
        // The trim serves the test only; what is stored is the code as read, in upper case. After
        // true the record is gone, so a caller must write nothing more to it.
        const QString code = m_codes.text(u"artikel");
        if (code.trimmed().isEmpty()) {
            m_codes.deleteRecord();
            return true;
        }
        m_codes.replace(u"artikel", code.toUpper());
        return false;
    }

    void say(int row, int col, const QString &text) { m_screen.say(row, col, text); }
    app::Screen &screen() { return m_screen; }
    store::WorkArea &codes() { return m_codes; }

private:
    app::Screen &m_screen;
    store::WorkArea &m_codes;
};

// Everything is drawn before the first entry opens, so the whole article is in view while editing.
// `artstock` is display only: the change is typed apart from it, into `artvar1`.
NewcodeResult topUp(app::RunContext &ctx, ArticleScreen &s)
{
    store::WorkArea &codes = s.codes();
    framed(s.screen(), 0, 20, {QStringLiteral("Beheer voorraad")});
    s.headings(4, false);
    s.say(5, codeCol, codes.text(u"artikel"));
    s.say(5, descriptionCol, codes.text(u"beschrijf"));
    s.say(5, priceCol, amountText(codes.number(u"arteuros")));
    s.say(7, codeCol, QStringLiteral("Inkoopprijs :"));
    s.say(7, valueCol, amountText(codes.number(u"artinkoop")));
    s.say(8, codeCol, QStringLiteral("Artikels in stock"));
    s.say(8, valueCol, amountText(codes.number(u"artstock")));
    s.say(9, codeCol, QStringLiteral("Min artikels in stock"));
    s.say(9, valueCol, amountText(codes.number(u"artmin")));
    s.say(10, codeCol, QStringLiteral("Aanpassen stock"));
    s.say(10, valueCol, amountText(ctx.vars.artvar1));

    // Escape keeps the value of its own entry and goes on with the next.
    s.text(5, codeCol, u"artikel", NewArticleForm::codeLength);
    s.text(5, descriptionCol, u"beschrijf", descriptionWidth);
    s.amount(5, priceCol, u"arteuros");
    s.amount(7, valueCol, u"artinkoop");
    s.amount(9, valueCol, u"artmin");
    ctx.vars.artvar1 = s.screen().getNumber(10, valueCol, amountMask, ctx.vars.artvar1).value;
    // The code is judged last: emptied in the first entry, it still lets the other five run before
    // the record is deleted.
    return {false, s.storeCode()};
}

NewcodeResult newArticle(app::RunContext &ctx, ArticleScreen &s)
{
    store::WorkArea &codes = s.codes();
    const bool stockbeh = config::readFcVar(ctx.workAreas().area(app::slot::fcvar)).stockbeh;
    framed(s.screen(),
           0,
           0,
           {QStringLiteral("De code bestaat niet, u kan de nieuwe code inbrengen."),
            QStringLiteral("Druk ESC om terug naar het vorige scherm te gaan.")});
    s.headings(5, stockbeh);
    s.say(6, codeCol, codes.text(u"artikel"));
    s.say(6, descriptionCol, codes.text(u"beschrijf"));
    s.say(6, priceCol, amountText(codes.number(u"arteuros")));
    if (stockbeh)
        s.say(6, flagCol + 2, QStringLiteral("(True/False)"));

    s.text(6, descriptionCol, u"beschrijf", descriptionWidth);
    app::Key last = s.amount(6, priceCol, u"arteuros");
    if (stockbeh)
        last = s.flag(6, flagCol, u"voorraad");
    // `last` is the key of the flag entry under stock management and of the price entry otherwise.
    // Escape in an earlier entry is not looked at.
    if (last == app::Key::Escape) {
        codes.deleteRecord();
        return {true, true};
    }
    if (s.storeCode())
        return {false, true};
    if (!codes.logical(u"voorraad"))
        return {};

    s.say(8, codeCol, QStringLiteral("Winstmarge van de productcode:"));
    s.say(8, 34, QStringLiteral("%"));
    s.say(8, 36, QStringLiteral("of inkoopprijs:"));
    s.say(8, 52, amountText(codes.number(u"artinkoop")));
    // Two digits, so at most 99, in columns 32 and 33 between the label and the % sign.
    const store::Decimal margin
            = s.screen().getNumber(8, 32, QStringLiteral("99"), codes.number(u"perc")).value;
    codes.replace(u"perc", margin);
    // A margin of 0 keeps the purchase price as it is. Otherwise a price of 100.00 with margin 20
    // gives 80.00, stored before the next entry opens so that it can still be corrected there.
    if (!margin.isZero())
        codes.replace(u"artinkoop", purchaseFromMargin(codes.number(u"arteuros"), margin));
    s.amount(8, 52, u"artinkoop");
    s.say(10, codeCol, QStringLiteral("Artikels in stock"));
    s.say(10, valueCol, amountText(codes.number(u"artstock")));
    s.say(11, codeCol, QStringLiteral("Min artikels in stock"));
    s.amount(11, valueCol, u"artmin");
    s.say(12, codeCol, QStringLiteral("Aanpassen stock"));
    ctx.vars.artvar1 = s.screen().getNumber(12, valueCol, amountMask, ctx.vars.artvar1).value;
    return {};
}

} // namespace

// The variables are reset before the type is looked at, so no change from an earlier article is
// left to be booked. An unknown type leaves a cleared screen and a result with both flags false.
NewcodeResult newcode(app::RunContext &ctx, app::Screen &screen, const QString &type)
{
    screen.clear();
    ctx.vars.artvar1 = store::Decimal(0);
    ctx.vars.artvar1o = QString(20, u' ');
    ArticleScreen s(screen, ctx.workAreas().area(app::slot::codes));
    const QString t = type.trimmed().toUpper();
    if (t == u"VULAAN")
        return topUp(ctx, s);
    if (t == u"FCONSCR")
        return newArticle(ctx, s);
    return {};
}

} // namespace codes
