/*
 * Converts a stored field value into whichever type the caller asks for. The conversions report no
 * error: what cannot be read as the wanted type becomes that type's blank, such as zero, false or
 * an invalid date. Number requests mostly meet in toDecimal(), byte requests in toText(), and
 * date-time requests try toDate() first, so a change in one of these reaches the others.
 */
#include "store/value.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace store {

namespace {

// Joins several lambdas into one visitor for std::visit. An alternative without its own lambda may
// convert silently to another one's parameter, as bool would to qint64, so give each type in
// Value::Data an exact match.
template<class... Ts>
struct Overload : Ts...
{
    using Ts::operator()...;
};
template<class... Ts>
Overload(Ts...) -> Overload<Ts...>;

Decimal decimalFromDouble(double v)
{
    // Infinity and NaN have no decimal form and become zero.
    if (!std::isfinite(v))
        return {};
    // The shortest text that reads back as the same double is what the writer meant.
    const QString text = QString::number(v, 'f', QLocale::FloatingPointShortest);
    if (auto d = Decimal::parse(text))
        return *d;
    // Reached when parse() refuses the shortest text; 18 decimals are tried next, and zero is the
    // last resort.
    return Decimal::parse(QString::number(v, 'f', 18)).value_or(Decimal());
}

// Reads 20240131 first, then 2024-01-31, ignoring blanks around it. Text in neither form gives an
// invalid date.
QDate dateFromText(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    return d;
}

} // namespace

QString Value::toText() const
{
    return std::visit(Overload{
                              [](std::monostate) { return QString(); },
                              [](const QString &v) { return v; },
                              [](const Decimal &v) { return v.toString(); },
                              [](const QDate &v) { return v.toString(Qt::ISODate); },
                              [](bool v) { return QString(v ? u'T' : u'F'); },
                              [](qint64 v) { return QString::number(v); },
                              [](double v) {
                                  // Format g may give an exponent, as in 1e+20, whereas
                                  // decimalFromDouble() uses f to get plain digits.
                                  return QString::number(v, 'g', QLocale::FloatingPointShortest);
                              },
                              [](const QDateTime &v) { return v.toString(Qt::ISODate); },
                              [](const QByteArray &v) { return QString::fromLatin1(v); },
                      },
                      m_data);
}

// Text that does not parse counts as zero, the same result as for dates and bytes.
Decimal Value::toDecimal() const
{
    return std::visit(
            Overload{
                    [](std::monostate) { return Decimal(); },
                    [](const QString &v) { return Decimal::parse(v).value_or(Decimal()); },
                    [](const Decimal &v) { return v; },
                    [](const QDate &) { return Decimal(); },
                    [](bool v) { return Decimal(v ? 1 : 0); },
                    [](qint64 v) { return Decimal::fromInt(v); },
                    [](double v) { return decimalFromDouble(v); },
                    [](const QDateTime &) { return Decimal(); },
                    [](const QByteArray &) { return Decimal(); },
            },
            m_data);
}

QDate Value::toDate() const
{
    if (const auto *d = std::get_if<QDate>(&m_data))
        return *d;
    if (const auto *dt = std::get_if<QDateTime>(&m_data))
        return dt->date();
    if (const auto *s = std::get_if<QString>(&m_data))
        return dateFromText(*s);
    return {};
}

bool Value::toBool() const
{
    return std::visit(Overload{
                              [](std::monostate) { return false; },
                              [](const QString &v) {
                                  const QString t = v.trimmed();
                                  // The first character after leading blanks decides: " yes" is
                                  // true, while "1" and "no" are false.
                                  return !t.isEmpty() && QStringLiteral("TtYy").contains(t[0]);
                              },
                              [](const Decimal &v) { return !v.isZero(); },
                              [](const QDate &) { return false; },
                              [](bool v) { return v; },
                              [](qint64 v) { return v != 0; },
                              [](double v) { return v != 0; },
                              [](const QDateTime &) { return false; },
                              [](const QByteArray &) { return false; },
                      },
                      m_data);
}

qint64 Value::toInt() const
{
    // Returned directly, so a 64-bit integer does not take the way through Decimal; a double does.
    if (const auto *i = std::get_if<qint64>(&m_data))
        return *i;
    if (const auto *b = std::get_if<bool>(&m_data))
        return *b ? 1 : 0;
    return toDecimal().toInt();
}

double Value::toDouble() const
{
    if (const auto *d = std::get_if<double>(&m_data))
        return *d;
    if (const auto *i = std::get_if<qint64>(&m_data))
        return double(*i);
    return toDecimal().toDouble();
}

QDateTime Value::toDateTime() const
{
    if (const auto *dt = std::get_if<QDateTime>(&m_data))
        return *dt;
    const QDate d = toDate();
    // A plain date becomes midnight UTC, not local time.
    if (d.isValid())
        return QDateTime(d, QTime(0, 0), Qt::UTC);
    if (const auto *s = std::get_if<QString>(&m_data))
        return QDateTime::fromString(s->trimmed(), Qt::ISODate);
    return {};
}

QByteArray Value::toBytes() const
{
    if (const auto *b = std::get_if<QByteArray>(&m_data))
        return *b;
    // Other types give the UTF-8 of their text form: true becomes the single byte T, and null an
    // empty array.
    return toText().toUtf8();
}

} // namespace store
