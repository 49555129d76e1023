/*
 * Reduces a stored number to upper-case ASCII letters and digits, looks for nine digits behind the
 * optional prefixes, and formats them or falls back to the stored text.
 */
#include "documents/vatnumber.h"

namespace documents {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The nine digits when `b` holds, from `at`, a run of exactly nine digits not beginning with 0.
QString nineDigitsAt(const QString &b, qsizetype at)
{
    qsizetype end = at;
    while (end < b.size() && isAsciiDigit(b[end]))
        ++end;
    // The length is tested first, so b[at] is read only when nine digits are there. A run of ten
    // fails too.
    if (end - at != 9 || b[at] == u'0')
        return {};
    return b.mid(at, 9);
}

QString grouped(const QString &nine)
{
    return QStringLiteral("BE 0%1.%2.%3").arg(nine.mid(0, 3), nine.mid(3, 3), nine.mid(6, 3));
}

} // namespace

QString enterpriseVatNumber(const QString &stored)
{
    QString b;
    for (QChar c : stored) {
        if (isAsciiDigit(c) || isAsciiLetter(c))
            b += c.toUpper();
    }
    QString nine;
    if (b.size() >= 2 && isAsciiLetter(b[0]) && isAsciiLetter(b[1])) {
        if (b.startsWith(u"BE")) {
            // "BE0123456789" is read from position 3 and gives "BE 0123.456.789"; "BE123456789"
            // has no 0 and is read from position 2.
            if (b.size() > 2 && b[2] == u'0')
                nine = nineDigitsAt(b, 3);
            if (nine.isEmpty())
                nine = nineDigitsAt(b, 2);
        }
    } else {
        if (b.startsWith(u'0'))
            nine = nineDigitsAt(b, 1);
        if (nine.isEmpty() && !b.isEmpty())
            nine = nineDigitsAt(b, 0);
    }
    return nine.isEmpty() ? stored.toUpper() : grouped(nine);
}

} // namespace documents
