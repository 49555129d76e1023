/*
 * Reads and overwrites fields of a fixed-width flag string by 1-based position. The readers go
 * through slice, which pads to the asked width, and the writers go through with, which returns a
 * new string of exactly Length characters.
 */
#include "config/flagstring.h"

#include <algorithm>

namespace config::flagstring {

namespace {

bool isBlankChar(QChar c)
{
    // Older tools left NUL bytes where the field had never been written.
    return c == u' ' || c.isNull();
}

} // namespace

QString slice(const QString &flags, int position, int width)
{
    Q_ASSERT(position >= 1 && width >= 1);
    return flags.mid(position - 1, width).leftJustified(width, u' ');
}

bool isBlank(const QString &flags, int position, int width)
{
    const QString part = slice(flags, position, width);
    return std::all_of(part.cbegin(), part.cend(), isBlankChar);
}

bool isOn(const QString &flags, int position)
{
    return slice(flags, position) == u"1";
}

int number(const QString &flags, int position, int width)
{
    int value = 0;
    for (QChar c : slice(flags, position, width))
        value = value * 10 + (c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0);
    return value;
}

QString with(const QString &flags, int position, const QString &value)
{
    Q_ASSERT(position >= 1 && position <= Length);
    QString result = flags.leftJustified(Length, u' ', true);
    result.replace(position - 1, value.size(), value);
    // A value running past the end lengthens the string, as two characters at position 24 would
    // make 25, so the cut comes last.
    result.truncate(Length);
    return result;
}

QString withSwitch(const QString &flags, int position, bool on)
{
    return with(flags, position, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString withNumber(const QString &flags, int position, int width, int value)
{
    int limit = 1;
    for (int i = 0; i < width; ++i)
        limit *= 10;
    // Width 2 gives limit 100: 150 is written as 99, -3 as 00 and 7 as 07.
    value = std::clamp(value, 0, limit - 1);
    return with(flags, position, QString::number(value).rightJustified(width, u'0'));
}

} // namespace config::flagstring
