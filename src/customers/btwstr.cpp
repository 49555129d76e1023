#include "customers/btwstr.h"

#include <algorithm>

namespace customers {

namespace {

constexpr int fieldWidth = 15;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool allDigits(QStringView s)
{
    return std::all_of(s.begin(), s.end(), isAsciiDigit);
}

// "BE " and ten digits written 4.3.3.
QString belgian(const QString &tenDigits)
{
    return QStringLiteral("BE %1.%2.%3")
            .arg(tenDigits.mid(0, 4), tenDigits.mid(4, 3), tenDigits.mid(7, 3));
}

// How many digits the number formed by the leading digits has, leading zeros not counted.
int significantLeadingDigits(QStringView s)
{
    int end = 0;
    while (end < s.size() && isAsciiDigit(s[end]))
        ++end;
    int start = 0;
    while (start < end && s[start] == u'0')
        ++start;
    return end - start;
}

} // namespace

QString btwstr(const QString &typed)
{
    const QString asTyped = typed.toUpper().left(fieldWidth);

    QString k;
    for (QChar c : typed) {
        if (isAsciiDigit(c) || isAsciiLetter(c))
            k += c.toUpper();
    }

    if (k.size() >= 2 && isAsciiLetter(k[0]) && isAsciiLetter(k[1])) {
        if (!k.startsWith(u"BE"))
            return asTyped; // a foreign VAT number
        const QString rest = k.mid(2);
        // Ten characters after "BE" are the enterprise number only when they are digits;
        // otherwise the number is judged by its leading digits like any other.
        if (rest.size() == 10 && allDigits(rest))
            return belgian(rest);
        const int digits = significantLeadingDigits(rest);
        if (digits == 9)
            return belgian(QStringLiteral("0") + rest.mid(0, 9));
        if (digits >= 10)
            return belgian(rest.mid(0, 10));
        return asTyped;
    }
    // Without a country prefix only plain digits make a Belgian number.
    if (k.size() == 10 && allDigits(k))
        return belgian(k);
    if (k.size() == 9 && allDigits(k))
        return belgian(QStringLiteral("0") + k);
    return asTyped;
}

} // namespace customers
