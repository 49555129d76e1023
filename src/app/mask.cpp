/*
 * Turns a picture string into rules for text and numbers. The constructor splits it into functions
 * and a template and counts the digit places; text then goes through accept() one position at a
 * time, while numbers use only the counts and the suffix. An m_intDigits below zero means the
 * picture has no number form, and numbers then pass without a width check.
 */
#include "app/mask.h"

namespace app {

namespace {

bool isDigitCode(QChar c)
{
    return c == u'9' || c == u'#';
}

bool isTemplateCode(QChar c)
{
    switch (c.unicode()) {
    case 'X':
    case 'x':
    case '9':
    case '#':
    case 'A':
    case 'N':
    case '!':
    case 'L':
    case 'Y':
        return true;
    default:
        return false;
    }
}

bool isSign(QChar c)
{
    return c == u'-' || c == u'+';
}

} // namespace

Mask::Mask(const QString &picture)
    : m_picture(picture)
{
    QString t = picture;
    if (t.startsWith(u'@')) {
        const qsizetype blank = t.indexOf(u' ');
        // "@! XX99" gives the functions "!" and the template "XX99"; "@!" alone turns on
        // upper-casing and leaves the template empty, so text of any length passes.
        const QString functions = t.mid(1, blank < 0 ? -1 : blank - 1);
        m_upper = functions.contains(u'!');
        t = blank < 0 ? QString() : t.mid(blank + 1);
    }
    m_template = t;

    int lastNumberPos = -1;
    int point = -1;
    int before = 0;
    int after = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (isDigitCode(t[i])) {
            (point < 0 ? before : after) += 1;
            lastNumberPos = i;
        } else if (t[i] == u'.' && point < 0) {
            point = i;
            lastNumberPos = i;
        }
    }
    // "999.99 %" gives 3 whole digits, 2 decimals and the suffix " %". Only digit codes count, so
    // the comma in "9,999" adds no place.
    if (before + after > 0) {
        m_intDigits = before;
        m_decimals = after;
        m_suffix = t.mid(lastNumberPos + 1);
    }
}

bool Mask::isLiteral(int pos) const
{
    return pos >= 0 && pos < m_template.size() && !isTemplateCode(m_template[pos]);
}

QChar Mask::literal(int pos) const
{
    return isLiteral(pos) ? m_template[pos] : QChar(u' ');
}

// A literal position accepts no character, not even its own, so callers ask isLiteral() first.
std::optional<QChar> Mask::accept(int pos, QChar c) const
{
    std::optional<QChar> out;
    if (m_template.isEmpty()) {
        out = c;
    } else if (pos < 0 || pos >= m_template.size()) {
        return std::nullopt;
    } else {
        switch (m_template[pos].unicode()) {
        case 'X':
        case 'x':
            out = c;
            break;
        case '9':
            if (c.isDigit())
                out = c;
            break;
        case '#':
            if (c.isDigit() || c == u' ' || isSign(c) || c == u'.')
                out = c;
            break;
        case 'A':
            if (c.isLetter())
                out = c;
            break;
        case 'N':
            if (c.isLetterOrNumber())
                out = c;
            break;
        case '!':
            out = c.toUpper();
            break;
        case 'L':
            if (QStringLiteral("TtFfYyNn").contains(c))
                out = c.toUpper();
            break;
        case 'Y':
            if (QStringLiteral("YyNn").contains(c))
                out = c.toUpper();
            break;
        default:
            break;
        }
    }
    if (out && m_upper)
        out = out->toUpper();
    return out;
}

// The result has the template's length, with a space for what is refused or not there: on "99-99"
// the text "1a-4" becomes "1 -4 ". Text is matched by position, so it has to carry the literals
// itself.
QString Mask::shape(const QString &text) const
{
    if (m_template.isEmpty())
        return m_upper ? text.toUpper() : text;
    QString out(m_template.size(), u' ');
    for (int i = 0; i < m_template.size(); ++i) {
        if (isLiteral(i))
            out[i] = m_template[i];
        else if (i < text.size())
            out[i] = accept(i, text[i]).value_or(u' ');
    }
    return out;
}

int Mask::numberWidth() const
{
    if (m_intDigits < 0)
        return 0;
    // The point takes a place only when there are decimals: 3 and 2 give 6, 3 and 0 give 3.
    return m_intDigits + (m_decimals > 0 ? m_decimals + 1 : 0);
}

QString Mask::formatNumber(const store::Decimal &value) const
{
    if (m_intDigits < 0)
        return value.toString();
    const QString text = value.rounded(m_decimals).toString(m_decimals);
    const int width = numberWidth();
    // At width 6, 12.34 is padded to " 12.34", while 1234.56 needs 7 places and shows as six stars
    // instead of a cut number.
    if (text.size() > width)
        return QString(width, u'*');
    return text.rightJustified(width, u' ');
}

std::optional<store::Decimal> Mask::parseNumber(QStringView text) const
{
    QString t = text.trimmed().toString();
    // With the picture "999.99 %", the text "12,34 %" loses its percent sign here and is read as
    // 12.34.
    if (!m_suffix.trimmed().isEmpty() && t.endsWith(m_suffix.trimmed()))
        t.chop(m_suffix.trimmed().size());
    t = t.trimmed().replace(u',', u'.');
    // An empty text or a lone sign or point, as left by a half-typed number, is zero and not a
    // failure.
    if (t.isEmpty() || t == u"-" || t == u"+" || t == u"." || t == u"-." || t == u"+.")
        return store::Decimal(0);
    std::optional<store::Decimal> d = store::Decimal::parse(t);
    if (!d || m_intDigits < 0)
        return d;
    store::Decimal r = d->rounded(m_decimals);
    // Measured after rounding and with sign and point included, as formatNumber() does, so a
    // number that passes can also be shown.
    if (r.toString(m_decimals).size() > numberWidth())
        return std::nullopt;
    return r;
}

// Counts places without parsing, so that half-typed numbers pass too. With "999.99", "-12,3"
// counts 3 and 1 and is accepted, while "-123" counts 4 whole digits and is refused. Empty text
// passes.
bool Mask::acceptsNumberText(QStringView text) const
{
    int intDigits = 0;
    int decimals = 0;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isSign(c) && i == 0) {
            ++intDigits; // the sign takes a digit's place
        } else if (c.isDigit() && c.unicode() < 128) {
            ++(point ? decimals : intDigits);
        } else if ((c == u'.' || c == u',') && !point && m_decimals != 0) {
            point = true;
        } else {
            return false;
        }
    }
    if (m_intDigits < 0)
        return true;
    return intDigits <= m_intDigits && decimals <= m_decimals;
}

} // namespace app
