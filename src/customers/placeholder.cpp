/*
 * Makes and recognises placeholder plates. newPlaceholderPlate collects the plates of the live
 * records, draws digits from randstr until a plate is free, and after maxDraws collisions counts
 * upward instead. Clock and random numbers come in through PlaceholderSource, so a caller can
 * supply fixed ones. Nothing is reserved: a plate is free only as of the scan.
 */
#include "customers/placeholder.h"

#include "customers/platecheck.h"
#include "store/table.h"

#include <QRandomGenerator>
#include <QSet>

namespace customers {

namespace {

constexpr qint64 hundredthsPerDay = 8'640'000;
constexpr int maxDraws = 20;

qint64 powerOfTen(int digits)
{
    qint64 p = 1;
    for (int i = 0; i < digits; ++i)
        p *= 10;
    return p;
}

QString padded(qint64 n, int digits)
{
    return QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
}

} // namespace

bool isPlaceholderPlate(const QString &plate)
{
    return plate.startsWith(placeholderPrefix);
}

PlaceholderSource systemPlaceholderSource()
{
    return {[] { return QTime::currentTime(); },
            [] { return QRandomGenerator::global()->generate(); }};
}

QString randstr(int digits, const PlaceholderSource &source)
{
    const QTime now = source.clock();
    const qint64 elapsed = now.isValid() ? now.msecsSinceStartOfDay() / 10 : 0;
    const quint32 r = source.draw();
    const qint64 scale = powerOfTen(digits);
    // n = elapsed / day × r / 2^32 × scale, rounded half up, in integers: the product needs
    // about 82 bits for eight digits.
    using Wide = unsigned __int128;
    // At noon elapsed is 4320000, half of hundredthsPerDay; with r = 2^31 and six digits the
    // result is 0.5 × 0.5 × 1000000 = 250000.
    const Wide numerator = Wide(elapsed) * r * Wide(scale);
    const Wide denominator = Wide(hundredthsPerDay) << 32;
    const qint64 n = qint64((2 * numerator + denominator) / (2 * denominator));
    // Just before midnight a high draw can round up to scale itself, 1000000 for six digits, which
    // would be one digit too long.
    return padded(std::min(n, scale - 1), digits);
}

QString newPlaceholderPlate(const store::Table &klanten,
                            int digits,
                            const PlaceholderSource &source)
{
    QSet<QString> taken;
    const int field = klanten.fieldIndex(u"nummerpl");
    for (quint32 r = 1; field >= 0 && r <= klanten.recordCount(); ++r) {
        // Stored plates go in as plateKey gives them, so trailing blanks cannot hide a collision.
        if (!klanten.isDeleted(r))
            taken.insert(plateKey(klanten.value(r, field).toText()));
    }

    QString plate;
    for (int i = 0; i < maxDraws; ++i) {
        plate = placeholderPrefix + randstr(digits, source);
        if (!taken.contains(plate))
            return plate;
    }
    // Early in the day few values can be drawn at all; count on from the last draw.
    const qint64 scale = powerOfTen(digits);
    const qint64 last = plate.mid(placeholderPrefix.size()).toLongLong();
    for (qint64 step = 1; step < scale; ++step) {
        // The count wraps at the top: with six digits 999999 is followed by 000000.
        const QString next = placeholderPrefix + padded((last + step) % scale, digits);
        if (!taken.contains(next))
            return next;
    }
    return plate;
}

} // namespace customers
