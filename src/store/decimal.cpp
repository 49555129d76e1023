/*
 * Does exact decimal arithmetic on a signed 128-bit mantissa and a count of decimals. Addition and
 * multiplication first try plain 128-bit integers and, when the result would not fit, switch to
 * unsigned 256-bit magnitudes with the sign kept apart. Those wide results, and the quotients of
 * divided(), pass through normalise(), which brings them back to a mantissa and scale that fit.
 * The operators report no overflow: decimals are given up first, then the value saturates.
 * Trailing zeros are kept, so 1.5 and 1.50 are stored differently yet compare equal.
 */
#include "store/decimal.h"

#include <limits>

namespace store {

namespace {

using u128 = unsigned __int128;
using i128 = __int128;

constexpr int kMaxScale = 18;
// parse() relies on this: 10^30 is far below 2^127, so its running mantissa needs no overflow
// check.
constexpr int kMaxDigits = 30;
// The mantissa stays within ±(2^127 - 1) so that negation never overflows.
constexpr u128 kMaxUnits = (u128(1) << 127) - 1;

// Exact up to n = 38, the last power of ten below 2^128. The largest exponent asked for here is
// 36, from two scales of 18.
u128 pow10(int n)
{
    u128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

u128 magnitude(i128 v)
{
    return v < 0 ? u128(-v) : u128(v);
}

// Exact intermediate results: a product of two mantissas and a power of ten always fits.
struct U256
{
    u128 hi = 0;
    u128 lo = 0;
};

bool less(const U256 &a, const U256 &b)
{
    return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}

U256 add(const U256 &a, const U256 &b)
{
    U256 r;
    r.lo = a.lo + b.lo;
    // Unsigned addition wraps, so a low word smaller than its operand means a carry.
    r.hi = a.hi + b.hi + (r.lo < a.lo ? 1 : 0);
    return r;
}

// Needs a >= b, since a magnitude cannot go below zero; callers compare with less() first.
U256 sub(const U256 &a, const U256 &b)
{
    U256 r;
    r.lo = a.lo - b.lo;
    r.hi = a.hi - b.hi - (a.lo < b.lo ? 1 : 0);
    return r;
}

U256 shl1(const U256 &a)
{
    return {(a.hi << 1) | (a.lo >> 127), a.lo << 1};
}

U256 mul(u128 a, u128 b)
{
    const quint64 a0 = quint64(a), a1 = quint64(a >> 64);
    const quint64 b0 = quint64(b), b1 = quint64(b >> 64);
    const u128 p00 = u128(a0) * b0, p01 = u128(a0) * b1;
    const u128 p10 = u128(a1) * b0, p11 = u128(a1) * b1;
    // Three values below 2^64 cannot overflow 128 bits. The low half becomes the upper half of
    // r.lo, the high half is the carry into r.hi.
    const u128 mid = (p00 >> 64) + quint64(p01) + quint64(p10);
    U256 r;
    r.lo = (mid << 64) | quint64(p00);
    r.hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
    return r;
}

// Shift-and-subtract long division; only amounts of extreme size or scale come here.
void divmod(const U256 &n, const U256 &d, U256 *q, U256 *r)
{
    U256 quot, rem;
    for (int i = 255; i >= 0; --i) {
        // Brings down the next bit of n, highest first. rem is below d before each round, so one
        // subtraction at most is due. d must not be zero: divided() returns early for that, and
        // powers of ten are at least 1.
        rem = shl1(rem);
        const u128 word = i >= 128 ? n.hi : n.lo;
        rem.lo |= (word >> (i % 128)) & 1;
        if (!less(rem, d)) {
            rem = sub(rem, d);
            if (i >= 128)
                quot.hi |= u128(1) << (i % 128);
            else
                quot.lo |= u128(1) << i;
        }
    }
    *q = quot;
    *r = rem;
}

// n / d rounded half away from zero (n and d are magnitudes).
U256 roundDiv(const U256 &n, const U256 &d)
{
    U256 q, r;
    divmod(n, d, &q, &r);
    // A doubled remainder that reaches d means a half or more: 25 / 10 gives q = 2 and r = 5, and
    // 10 >= 10 makes it 3.
    if (!less(shl1(r), d))
        q = add(q, U256{0, 1});
    return q;
}

bool fits(const U256 &v)
{
    return v.hi == 0 && v.lo <= kMaxUnits;
}

} // namespace

// Builds a value from an exact magnitude at any scale: rounds to at most 18 decimals and
// gives up decimals while the mantissa would not fit; saturates only beyond 10^38.
static void normalise(bool negative, const U256 &mag, int scale, i128 *units, int *outScale)
{
    int target = scale < kMaxScale ? scale : kMaxScale;
    U256 q = mag;
    for (;;) {
        // Each try divides the original magnitude, not the last quotient, so rounding happens
        // once: 1.45 goes to 1 without decimals, while a detour over 1.5 would give 2.
        q = target == scale ? mag : roundDiv(mag, U256{0, pow10(scale - target)});
        if (fits(q) || target == 0)
            break;
        --target;
    }
    const u128 m = fits(q) ? q.lo : kMaxUnits;
    *units = negative ? -i128(m) : i128(m);
    *outScale = target;
}

Decimal::Decimal(int value)
    : m_units(value)
{}

Decimal Decimal::fromInt(qint64 value)
{
    Decimal d;
    d.m_units = value;
    return d;
}

Decimal Decimal::fromUnits(qint64 mantissa, int scale)
{
    Decimal d;
    d.m_units = mantissa;
    // Clamping leaves the mantissa alone, so a scale outside 0..18 changes the value meant.
    d.m_scale = scale < 0 ? 0 : scale > kMaxScale ? kMaxScale : scale;
    return d;
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    u128 units = 0;
    int digits = 0;   // significant digits seen
    int decimals = 0; // digits after the point
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' || c == u',') {
            // A second separator is refused, so "1.234,5" fails, while "1,234" reads as 1.234.
            if (point)
                return std::nullopt;
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        anyDigit = true;
        if (point && ++decimals > kMaxScale)
            return std::nullopt;
        // Leading zeros before the point do not count as digits, but zeros after it do: "007"
        // counts one, "0.001" three.
        if (units != 0 || c != u'0' || point) {
            if (++digits > kMaxDigits)
                return std::nullopt;
        }
        units = units * 10 + u128(c.unicode() - u'0');
    }
    if (!anyDigit)
        return std::nullopt;
    Decimal d;
    d.m_units = negative ? -i128(units) : i128(units);
    d.m_scale = decimals;
    return d;
}

Decimal Decimal::rounded(int decimals) const
{
    decimals = decimals < 0 ? 0 : decimals > kMaxScale ? kMaxScale : decimals;
    if (decimals == m_scale)
        return *this;
    Decimal r;
    if (decimals > m_scale) {
        // The scaled-up mantissa may not fit, in which case the result has fewer decimals than
        // asked for.
        normalise(m_units < 0,
                  mul(magnitude(m_units), pow10(decimals - m_scale)),
                  decimals,
                  &r.m_units,
                  &r.m_scale);
        return r;
    }
    const i128 div = i128(pow10(m_scale - decimals));
    i128 q = m_units / div;
    const i128 rem = m_units % div;
    const i128 absRem = rem < 0 ? -rem : rem;
    // True when the remainder is at least half of div. -1.25 to one decimal: -125 / 10 gives q =
    // -12, rem = -5, and 5 >= 5 moves q to -13, which is -1.3.
    if (absRem >= div - absRem)
        q += m_units < 0 ? -1 : 1;
    r.m_units = q;
    r.m_scale = decimals;
    return r;
}

QString Decimal::toString(int decimals) const
{
    const Decimal v = decimals >= 0 ? rounded(decimals) : *this;
    u128 mag = magnitude(v.m_units);
    char buf[64];
    int n = 0;
    do {
        buf[n++] = char('0' + int(mag % 10));
        mag /= 10;
    } while (mag != 0);
    // The digits stand in reverse, so these zeros lead the number and guarantee one before the
    // point: 5 at scale 2 becomes "500", printed as 0.05.
    while (n <= v.m_scale)
        buf[n++] = '0';
    QString out;
    out.reserve(n + 2);
    // The sign is taken after rounding, so -0.004 at two decimals prints as 0.00.
    if (v.m_units < 0)
        out += u'-';
    for (int i = n - 1; i >= 0; --i) {
        out += QLatin1Char(buf[i]);
        if (i == v.m_scale && i != 0)
            out += u'.';
    }
    return out;
}

qint64 Decimal::toInt() const
{
    // Integer division drops the decimals toward zero; values beyond 64 bits saturate at the
    // nearer limit.
    const i128 whole = m_units / i128(pow10(m_scale));
    if (whole > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (whole < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return qint64(whole);
}

double Decimal::toDouble() const
{
    return toString().toDouble();
}

Decimal Decimal::operator-() const
{
    Decimal r = *this;
    r.m_units = -m_units;
    return r;
}

// Both magnitudes brought to the larger scale, exactly.
static void aligned(i128 a, int sa, i128 b, int sb, U256 *ma, U256 *mb, int *scale)
{
    *scale = sa > sb ? sa : sb;
    *ma = mul(magnitude(a), pow10(*scale - sa));
    *mb = mul(magnitude(b), pow10(*scale - sb));
}

Decimal Decimal::operator+(const Decimal &o) const
{
    Decimal r;
    // Usual amounts: the operand with fewer decimals scales up without overflow.
    i128 a1 = m_units, b1 = o.m_units;
    const int scale1 = m_scale > o.m_scale ? m_scale : o.m_scale;
    if (!__builtin_mul_overflow(a1, i128(pow10(scale1 - m_scale)), &a1)
        && !__builtin_mul_overflow(b1, i128(pow10(scale1 - o.m_scale)), &b1)
        && !__builtin_add_overflow(a1, b1, &r.m_units) && magnitude(r.m_units) <= kMaxUnits) {
        r.m_scale = scale1;
        return r;
    }
    // Takes sums that do not fit at the larger scale. 10^30 + 10^-18 would need 49 digits, so
    // normalise() returns 10^30 with 8 decimals.
    U256 a, b;
    int scale;
    aligned(m_units, m_scale, o.m_units, o.m_scale, &a, &b, &scale);
    const bool na = m_units < 0, nb = o.m_units < 0;
    if (na == nb)
        normalise(na, add(a, b), scale, &r.m_units, &r.m_scale);
    else if (less(a, b))
        normalise(nb, sub(b, a), scale, &r.m_units, &r.m_scale);
    else
        normalise(na, sub(a, b), scale, &r.m_units, &r.m_scale);
    return r;
}

Decimal Decimal::operator-(const Decimal &o) const
{
    return *this + (-o);
}

Decimal Decimal::operator*(const Decimal &o) const
{
    Decimal r;
    const int scale = m_scale + o.m_scale;
    // The scales add up: 1.5 * 0.25 is 15 * 25 = 375 at scale 3, or 0.375. Past 18 decimals the
    // product is rounded below.
    if (scale <= kMaxScale && !__builtin_mul_overflow(m_units, o.m_units, &r.m_units)
        && magnitude(r.m_units) <= kMaxUnits) {
        r.m_scale = scale;
        return r;
    }
    normalise((m_units < 0) != (o.m_units < 0),
              mul(magnitude(m_units), magnitude(o.m_units)),
              scale,
              &r.m_units,
              &r.m_scale);
    return r;
}

Decimal Decimal::divided(const Decimal &by, int decimals) const
{
    decimals = decimals < 0 ? 0 : decimals > kMaxScale ? kMaxScale : decimals;
    Decimal r;
    r.m_scale = decimals;
    if (by.m_units == 0 || m_units == 0)
        return r;
    // quotient units = a * 10^(sb - sa + decimals) / b
    const int e = by.m_scale - m_scale + decimals;
    // A negative e goes to the divisor instead, so nothing is cut before the one rounding. 1 / 3
    // to two decimals: e = 2, 100 / 3 gives 33, or 0.33.
    const U256 num = mul(magnitude(m_units), pow10(e > 0 ? e : 0));
    const U256 den = mul(magnitude(by.m_units), pow10(e < 0 ? -e : 0));
    normalise((m_units < 0) != (by.m_units < 0),
              roundDiv(num, den),
              decimals,
              &r.m_units,
              &r.m_scale);
    return r;
}

Decimal Decimal::scaledDown(int places) const
{
    places = places < 0 ? 0 : places > kMaxScale ? kMaxScale : places;
    // Moving the point would pass 18 decimals, so this divides and rounds. 10^18 still fits the
    // qint64 of fromUnits().
    if (m_scale + places > kMaxScale)
        return divided(fromUnits(qint64(pow10(places)), 0), kMaxScale);
    Decimal r = *this;
    r.m_scale += places;
    return r;
}

bool Decimal::operator==(const Decimal &o) const
{
    return (*this <=> o) == 0;
}

std::strong_ordering Decimal::operator<=>(const Decimal &o) const
{
    if (m_scale == o.m_scale)
        return m_units <=> o.m_units;
    const bool na = m_units < 0, nb = o.m_units < 0;
    if (na != nb)
        return na ? std::strong_ordering::less : std::strong_ordering::greater;
    U256 a, b;
    int scale;
    aligned(m_units, m_scale, o.m_units, o.m_scale, &a, &b, &scale);
    std::strong_ordering mag = less(a, b)   ? std::strong_ordering::less
                               : less(b, a) ? std::strong_ordering::greater
                                            : std::strong_ordering::equal;
    // Of two negatives the larger magnitude is the smaller number, so the order is reversed: -1.50
    // against -1.25 compares 150 with 125 and gives less.
    if (na)
        return 0 <=> mag;
    return mag;
}

} // namespace store
