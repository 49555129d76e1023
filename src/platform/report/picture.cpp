/*
 * Fits a value into a picture by type: numbers are laid into the mask position by position, dates
 * and texts go through Qt's own formatting, and an empty picture falls back to display().
 * applyPicture() chooses the way and formatNumber() does the numeric work. A number comes back
 * exactly as wide as its picture, less any "@Z" prefix, so columns stay aligned.
 */
#include "platform/report/picture.h"

namespace report {

namespace {

bool isDigitPosition(QChar c)
{
    return c == u'9' || c == u'#' || c == u'0';
}

} // namespace

// With "99,999.99", -1234.5 is rounded to -1234.50, its digits fill the mask and the sign lands in
// the blank first place: "-1,234.50". With "9,999.99" no place is left for the sign, so eight '*'
// come back.
QString formatNumber(const store::Decimal &value, const QString &picture, bool decimalComma)
{
    QString pic = picture;
    bool blankZero = false;
    if (pic.startsWith(QLatin1String("@Z"), Qt::CaseInsensitive)) {
        blankZero = true;
        pic = pic.mid(2);
        if (pic.startsWith(u' '))
            pic = pic.mid(1);
    }
    const qsizetype point = pic.indexOf(u'.');
    const qsizetype intEnd = point < 0 ? pic.size() : point;
    int decimals = 0;
    for (qsizetype i = intEnd + 1; i < pic.size(); ++i) {
        if (isDigitPosition(pic[i]))
            ++decimals;
    }
    const store::Decimal r = value.rounded(decimals);
    // Tested after rounding, so 0.004 under "@Z 9.99" also prints as blanks.
    if (blankZero && r.isZero())
        return QString(pic.size(), u' ');

    // The sign is taken off here and put back once the leftmost digit's place is known.
    const QString digits = (r.isNegative() ? -r : r).toString(decimals);
    const qsizetype dot = digits.indexOf(u'.');
    QString intPart = dot < 0 ? digits : digits.left(dot);
    bool intPositions = false;
    for (qsizetype i = 0; i < intEnd; ++i)
        intPositions = intPositions || isDigitPosition(pic[i]);
    if (intPart == QLatin1String("0") && !intPositions)
        intPart.clear(); // ".99" prints 0.5 as ".50"
    const QString fracPart = dot < 0 ? QString() : digits.mid(dot + 1);

    QString out = pic;
    // Digits are dealt from the units leftwards; di is the next one to place, and any left over at
    // the end mean overflow.
    qsizetype di = intPart.size() - 1;
    qsizetype leftmost = -1;
    for (qsizetype i = intEnd - 1; i >= 0; --i) {
        const QChar c = pic[i];
        if (isDigitPosition(c)) {
            if (di >= 0) {
                out[i] = intPart[di--];
                leftmost = i;
            } else if (c == u'0') {
                out[i] = u'0';
                leftmost = i;
            } else {
                out[i] = u' ';
            }
        } else if (c == u',') {
            out[i] = di >= 0 ? QChar(decimalComma ? u'.' : u',') : QChar(u' ');
        }
    }
    bool overflow = di >= 0;
    if (!overflow && r.isNegative()) {
        // Without integer positions the sign goes just before the point: " .99" prints -0.5 as
        // "-.50".
        const qsizetype at = (leftmost >= 0 ? leftmost : intEnd) - 1;
        if (at < 0 || out[at] != u' ')
            overflow = true;
        else
            out[at] = u'-';
    }
    if (point >= 0) {
        out[point] = decimalComma ? u',' : u'.';
        qsizetype fi = 0;
        for (qsizetype i = point + 1; i < pic.size(); ++i) {
            if (isDigitPosition(pic[i]))
                out[i] = fi < fracPart.size() ? fracPart[fi++] : QChar(u'0');
            else if (pic[i] == u',')
                out[i] = decimalComma ? u'.' : u',';
        }
    }
    if (overflow)
        return QString(pic.size(), u'*');
    return out;
}

QString applyPicture(const Value &value, const QString &picture, bool decimalComma)
{
    if (picture.isEmpty())
        return display(value, decimalComma);
    switch (typeOf(value)) {
    case Type::Number:
        return formatNumber(value.toDecimal(), picture, decimalComma);
    case Type::Date: {
        const QDate d = value.toDate();
        return d.isValid() ? d.toString(picture) : QString(picture.size(), u' ');
    }
    case Type::Text: {
        const QString text = value.toText();
        if (picture == QLatin1String("@!"))
            return text.toUpper();
        // The picture is not empty here, so equal counts mean it holds nothing but X's.
        if (picture.count(u'X') + picture.count(u'x') == picture.size())
            return text.leftJustified(picture.size(), u' ', true);
        return text;
    }
    case Type::Null:
    case Type::Logical:
        break;
    }
    return display(value, decimalComma);
}

} // namespace report
