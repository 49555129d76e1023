#pragma once

#include <QString>
#include <QTime>

#include <functional>

namespace store {
class Table;
}

namespace customers {

// A placeholder plate is "@@" and the digits of `randstr`; it stands for a customer or
// vehicle without a known plate.
inline const QString placeholderPrefix = QStringLiteral("@@");
// The one anonymous customer of quotes made with neither plate nor name.
inline const QString anonymousPlate = QStringLiteral("@@NIHIL");

bool isPlaceholderPlate(const QString &plate);

// Where `randstr` takes the time of day and its random numbers from.
struct PlaceholderSource
{
    std::function<QTime()> clock;  // time of day; hundredths of a second count
    std::function<quint32()> draw; // uniform over all 32-bit values: R = draw / 2^32
};
// The wall clock and the system's random generator.
PlaceholderSource systemPlaceholderSource();

// The digits of a placeholder plate: the part of the day elapsed times a random number in
// [0, 1) times 10^digits, rounded, never more than `digits` digits, zero-padded. Six digits
// for customers, eight for the vehicles made in the document flows' vehicle pick list.
QString randstr(int digits = 6, const PlaceholderSource &source = systemPlaceholderSource());

// A placeholder plate that no record of `klanten` holds (deleted records aside). The digits are
// drawn again while the plate exists; should every draw collide, the next free number after
// the last draw is taken.
QString newPlaceholderPlate(const store::Table &klanten,
                            int digits = 6,
                            const PlaceholderSource &source = systemPlaceholderSource());

} // namespace customers
