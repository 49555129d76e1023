#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace store {

// Decimal fixed-point number for amounts, quantities and numeric fields: an integer mantissa
// and a count of decimals. No binary floating point anywhere in the arithmetic.
class Decimal
{
public:
    Decimal() = default;
    Decimal(int value);
    static Decimal fromInt(qint64 value);
    // mantissa / 10^scale, scale 0..18
    static Decimal fromUnits(qint64 mantissa, int scale);
    // "-12.50", "12", ".5", "+3.", surrounding blanks allowed; a comma counts as the decimal
    // point too. Anything else, or more than 18 decimals or 30 digits, gives nullopt.
    static std::optional<Decimal> parse(QStringView text);

    int scale() const { return m_scale; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }

    // Rounded half away from zero to the given number of decimals.
    Decimal rounded(int decimals) const;
    // Fixed decimals with '.' as separator; decimals < 0 keeps the own scale.
    QString toString(int decimals = -1) const;
    qint64 toInt() const; // truncated toward zero
    double toDouble() const; // only for display or export to formats that want binary numbers

    Decimal operator-() const;
    Decimal operator+(const Decimal &o) const;
    Decimal operator-(const Decimal &o) const;
    Decimal operator*(const Decimal &o) const;
    Decimal &operator+=(const Decimal &o) { return *this = *this + o; }
    Decimal &operator-=(const Decimal &o) { return *this = *this - o; }
    // Quotient rounded half away from zero to the given decimals; division by zero gives 0.
    Decimal divided(const Decimal &by, int decimals) const;
    // The value divided by 10^places (0..18): the decimal point moved, exact while the scale
    // stays within 18 decimals, rounded to 18 beyond.
    Decimal scaledDown(int places) const;

    bool operator==(const Decimal &o) const;
    std::strong_ordering operator<=>(const Decimal &o) const;

private:
    __int128 m_units = 0;
    int m_scale = 0;
};

} // namespace store
