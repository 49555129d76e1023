/*
 * Translates between the bytes of one table field and a Value, in both directions. Reading a
 * record enters at decodeInRecord(), which settles null and short fields from the layout's flag
 * bits and leaves the rest to decode(); bytes that make no sense for their codec mostly come back
 * as a null Value, not as an error. Writing goes through encode(), which checks the value against
 * the field and hands empty values to blank(). Memo fields carry only a block pointer here, which
 * memoBlock() and putMemoBlock() convert. The functions keep no state, and the caller supplies
 * buffers as wide as the field.
 */
#include "store/fieldcodec.h"

#include <QTime>

#include <cmath>
#include <cstring>
#include <limits>

namespace store::codec {

namespace {

qint64 le(const char *p, int n)
{
    quint64 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | uchar(p[i]);
    // Copies the sign bit of a shorter number upward, so FE FF FF FF reads as -2. With n = 8 there
    // is nothing to extend, and the shift by 64 would be undefined.
    if (n < 8 && (v >> (8 * n - 1)) & 1)
        v |= ~quint64(0) << (8 * n); // sign-extend
    return qint64(v);
}

// Writes the low n bytes, lowest first. Negative numbers arrive as two's complement, so le() reads
// them back unchanged.
void putLe(char *p, quint64 v, int n)
{
    for (int i = 0; i < n; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

Error invalid(const Field &f, const QString &why)
{
    return Error::make(Error::Kind::Invalid, QStringLiteral("%1: %2").arg(f.name, why));
}

// A value refused for the field, with its cause for a text in the user's language.
Error refused(const Field &f, Error::Cause cause, const QString &value, const QString &why)
{
    Error e = invalid(f, why);
    e.cause = cause;
    e.field = f.name;
    e.value = value;
    return e;
}

// Most numbers are at most 18 digits and parse straight from the bytes.
std::optional<Decimal> parseNumber(const char *p, int n)
{
    int i = 0, end = n;
    // Blanks and NULs at either end are padding. A field with nothing else holds no number, which
    // decode() turns into null rather than 0.
    while (i < end && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    while (end > i && (p[end - 1] == ' ' || p[end - 1] == '\0'))
        --end;
    if (i == end)
        return std::nullopt;
    bool negative = false;
    int j = i;
    if (p[j] == '-' || p[j] == '+')
        negative = p[j++] == '-';
    qint64 units = 0;
    int digits = 0, scale = 0;
    bool point = false, fast = true;
    for (; j < end; ++j) {
        const char c = p[j];
        if (c >= '0' && c <= '9') {
            // 18 digits fit a qint64 and keep the scale within 18 as well. A 19th digit, leading
            // zeros included, sends the whole text to Decimal::parse() below.
            if (++digits > 18) {
                fast = false;
                break;
            }
            units = units * 10 + (c - '0');
            scale += point ? 1 : 0;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            fast = false;
            break;
        }
    }
    // Requiring a digit keeps a lone sign or point from being read as zero.
    if (fast && digits > 0)
        return Decimal::fromUnits(negative ? -units : units, scale);
    char16_t buf[256];
    const int len = end - i;
    if (len > 256)
        return std::nullopt;
    // Going through uchar maps bytes above 127 to 128..255; a signed char would be extended to
    // some other character.
    for (int k = 0; k < len; ++k)
        buf[k] = char16_t(uchar(p[i + k]));
    const QStringView text(buf, len);
    if (auto d = Decimal::parse(text))
        return d;
    // Some writers put F fields in exponent form.
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v))
        return Value::real(v).toDecimal();
    return std::nullopt;
}

// Rounds to the field's decimals, then drops the zero before the point only if the text is too
// long: -0.5 in N(4,2) goes from "-0.50" to "-.50". The result can still be too long, so the
// caller checks its size.
QString numberText(const Field &f, const Decimal &value)
{
    QString text = value.toString(f.decimals);
    if (text.size() > f.length) {
        // dBase writes 0.5 in N(3,2) as ".50"
        if (text.startsWith(QLatin1String("0.")))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1String("-0.")))
            text.remove(1, 1);
    }
    return text;
}

} // namespace

// p must point at the field's own bytes. The binary codecs read their fixed 4 or 8 bytes whatever
// f.length says.
Value decode(const Field &f, FieldCodec codec, const char *p, const CodePage &cp)
{
    const int n = f.length;
    switch (codec) {
    case FieldCodec::Text: {
        // Only the end is trimmed; leading blanks belong to the text.
        int end = n;
        while (end > 0 && (p[end - 1] == ' ' || p[end - 1] == '\0'))
            --end;
        return Value(cp.decode(p, end));
    }
    case FieldCodec::Number: {
        auto d = parseNumber(p, n);
        if (!d)
            return {};
        // Missing decimals are filled up but surplus ones are kept: in N(6,2), "1.5" reads as 1.50
        // and "1.234" stays 1.234.
        return Value(d->scale() < f.decimals ? d->rounded(f.decimals) : *d);
    }
    case FieldCodec::Date: {
        if (n != 8)
            return {};
        int v[8];
        for (int i = 0; i < 8; ++i) {
            // An empty date is eight blanks, so it fails here and reads as null.
            if (p[i] < '0' || p[i] > '9')
                return {};
            v[i] = p[i] - '0';
        }
        const QDate d(
                v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3], v[4] * 10 + v[5], v[6] * 10 + v[7]);
        return d.isValid() ? Value(d) : Value();
    }
    case FieldCodec::Logical:
        switch (p[0]) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return Value(true);
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return Value(false);
        // Blank and '?' both mean that no answer is stored.
        default:
            return {};
        }
    case FieldCodec::Integer:
        return Value::integer(le(p, 4));
    case FieldCodec::Currency:
        return Value(Decimal::fromUnits(le(p, 8), 4));
    case FieldCodec::DateTime: {
        const quint32 day = quint32(le(p, 4));
        const quint32 ms = quint32(le(p + 4, 4));
        // Day 0 is what blank() writes for an empty field.
        if (day == 0 || ms > 86400000u)
            return {};
        // Stored times are often a millisecond short of the second meant.
        qint64 seconds = (qint64(ms) + 500) / 1000;
        QDate date = QDate::fromJulianDay(day);
        // Rounding can reach midnight: 86,399,999 ms becomes 86,400 seconds, which QTime cannot
        // hold, so it turns into 00:00:00 of the next day.
        if (seconds >= 86400) {
            seconds -= 86400;
            date = date.addDays(1);
        }
        if (!date.isValid())
            return {};
        // UTC keeps the clock time as stored; in local time, an hour skipped by daylight saving
        // could not be represented.
        return Value(QDateTime(date, QTime(0, 0).addSecs(int(seconds)), Qt::UTC));
    }
    case FieldCodec::Double: {
        double v;
        // Copied because the field can start at any offset in the record, not just where a double
        // may be aligned.
        std::memcpy(&v, p, sizeof v);
        return Value::real(v);
    }
    case FieldCodec::Varchar:
        // a varchar keeps its trailing blanks: they are part of its stored length
        return Value(cp.decode(p, n));
    case FieldCodec::VarBytes:
    // Gives the raw pointer bytes, not the memo's text; memoBlock() reads the block number from
    // them.
    case FieldCodec::Memo:
    case FieldCodec::Raw:
        break;
    }
    return Value::bytes(QByteArray(p, n));
}

Value decodeInRecord(const TableLayout &layout, int field, const char *record, const CodePage &cp)
{
    const Field &f = layout.fields[field];
    const FieldCodec codec = layout.codecs[field];
    const char *p = record + f.offset;
    // The null bit comes first, since a null field's bytes mean nothing. Fields without such a bit
    // have -1 in the layout and never count as null or short.
    if (layout.isNull(field, record))
        return {};
    if (!layout.isShort(field, record))
        return decode(f, codec, p, cp);
    // The last byte holds the length, so at most f.length - 1 bytes are data. In a field 10 wide,
    // a last byte of 3 gives three bytes, and one of 200 is cut to 9.
    const int n = qMin(int(uchar(p[f.length - 1])), f.length - 1);
    if (codec == FieldCodec::Varchar)
        return Value(cp.decode(p, n));
    return Value::bytes(QByteArray(p, n));
}

void blank(const Field &f, FieldCodec codec, char *out)
{
    switch (codec) {
    case FieldCodec::Integer:
    case FieldCodec::Currency:
    case FieldCodec::DateTime:
    case FieldCodec::Double:
    case FieldCodec::Varchar: // with its length bit set: the last byte, 0, is its length
    case FieldCodec::VarBytes:
        std::memset(out, 0, size_t(f.length));
        return;
    case FieldCodec::Memo:
        // A 4-byte pointer is binary, the wider form is digits; memoBlock() reads either blank as
        // block 0.
        std::memset(out, f.length == 4 ? 0 : ' ', size_t(f.length));
        return;
    case FieldCodec::Raw:
        // the null flags of Visual FoxPro are bits
        std::memset(out, f.type == '0' ? 0 : ' ', size_t(f.length));
        return;
    // Text, numbers, dates and logicals are stored as characters, so their empty state is blanks.
    default:
        std::memset(out, ' ', size_t(f.length));
        return;
    }
}

// The Value that stands for an empty field. Integer, Currency and Double give 0, as their zero
// bytes cannot be told from a real zero, while numbers in digits, dates and logicals give null.
Value blankValue(FieldCodec codec)
{
    switch (codec) {
    case FieldCodec::Text:
    case FieldCodec::Memo:
        return Value(QString());
    case FieldCodec::Integer:
        return Value::integer(0);
    case FieldCodec::Currency:
        return Value(Decimal::fromUnits(0, 4));
    case FieldCodec::Double:
        return Value::real(0);
    case FieldCodec::Varchar:
        return Value(QString());
    case FieldCodec::VarBytes:
        return Value::bytes(QByteArray());
    default:
        return {};
    }
}

void blankSystemFields(const TableLayout &layout, char *record)
{
    // Clearing must come before the bits are set, because _NullFlags is itself one of the system
    // fields and would lose them.
    for (const Field &f : layout.systemFields)
        std::memset(record + f.offset, 0, size_t(f.length));
    for (const int bit : layout.lengthBits) {
        // Marks the field as short, so that the zero blank() leaves in its last byte counts as
        // length 0. Bit 10, for example, is mask 4 in the second byte.
        if (bit >= 0)
            record[layout.nullFlagsOffset + bit / 8] |= char(1 << (bit % 8));
    }
}

// Checks come before the first write, so a refused value leaves out as it was.
Error encode(const Field &f, FieldCodec codec, const Value &v, const CodePage &cp, char *out)
{
    // Their length lives in _NullFlags, which the store does not write.
    if (codec == FieldCodec::Varchar || codec == FieldCodec::VarBytes)
        return invalid(f, QStringLiteral("writing Visual FoxPro varchar fields is not supported"));
    const int n = f.length;
    const auto *text = std::get_if<QString>(&v.data());
    // Blank text empties a field of another type instead of failing as a bad number or date; in an
    // Integer field it therefore stores 0.
    const bool blankText = text && text->trimmed().isEmpty();
    if (v.isNull() || (blankText && codec != FieldCodec::Text)) {
        blank(f, codec, out);
        return {};
    }
    // A number given as text must be a number.
    auto numeric = [&](Decimal *d) -> bool {
        if (text) {
            auto parsed = Decimal::parse(*text);
            if (!parsed)
                return false;
            *d = *parsed;
            return true;
        }
        // Dates and raw bytes are refused here rather than left to toDecimal().
        if (std::holds_alternative<QDate>(v.data()) || std::holds_alternative<QDateTime>(v.data())
            || std::holds_alternative<QByteArray>(v.data()))
            return false;
        // Infinity and NaN have no decimal form.
        if (const auto *dbl = std::get_if<double>(&v.data()); dbl && !std::isfinite(*dbl))
            return false;
        *d = v.toDecimal();
        return true;
    };

    switch (codec) {
    case FieldCodec::Text: {
        QByteArray bytes;
        // Raw bytes bypass the code page and are stored as given.
        if (const auto *raw = std::get_if<QByteArray>(&v.data()))
            bytes = *raw;
        else
            bytes = cp.encode(v.toText());
        // Longer text is cut to the field, as every xBase program does.
        const int len = qMin<int>(n, int(bytes.size()));
        std::memcpy(out, bytes.constData(), size_t(len));
        std::memset(out + len, ' ', size_t(n - len));
        return {};
    }
    case FieldCodec::Number: {
        Decimal d;
        if (!numeric(&d))
            return refused(f,
                           Error::Cause::NotANumber,
                           v.toText(),
                           QStringLiteral("\"%1\" is not a number").arg(v.toText()));
        // The value is rounded before its width is checked, so excess decimals never cause a
        // refusal. In N(4,2), 1.005 is stored as "1.01", but 123.4 becomes "123.40" and does not
        // fit.
        const QString t = numberText(f, d);
        if (t.size() > n)
            return refused(f,
                           Error::Cause::DoesNotFit,
                           d.toString(),
                           QStringLiteral("%1 does not fit %2 positions with %3 decimals")
                                   .arg(d.toString())
                                   .arg(n)
                                   .arg(f.decimals));
        // Numbers are right-aligned: the blanks fill the front and the digits end at the last
        // position.
        std::memset(out, ' ', size_t(n - t.size()));
        const QByteArray a = t.toLatin1();
        std::memcpy(out + (n - t.size()), a.constData(), size_t(a.size()));
        return {};
    }
    case FieldCodec::Date: {
        QDate d;
        // Numbers, logicals and raw bytes leave d invalid, so they are refused below instead of
        // being converted.
        if (text || std::holds_alternative<QDate>(v.data())
            || std::holds_alternative<QDateTime>(v.data()))
            d = v.toDate();
        if (!d.isValid()) {
            if (std::holds_alternative<QDate>(v.data())) { // QDate() is the empty date
                blank(f, codec, out);
                return {};
            }
            return refused(f,
                           Error::Cause::NotADate,
                           v.toText(),
                           QStringLiteral("\"%1\" is not a date").arg(v.toText()));
        }
        // The stored form has exactly four digits for the year and fills eight bytes.
        if (d.year() < 1 || d.year() > 9999 || n != 8)
            return invalid(f,
                           QStringLiteral("%1 is outside the years 1 to 9999")
                                   .arg(d.toString(Qt::ISODate)));
        const QByteArray a = d.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        std::memcpy(out, a.constData(), 8);
        return {};
    }
    case FieldCodec::Logical: {
        if (text) {
            // Only the first letter counts, so "yes" stores T and "no" stores F. at(0) has a
            // character to read because blank text has already returned above.
            const QChar c = text->trimmed().at(0).toUpper();
            if (c == u'T' || c == u'Y' || c == u'F' || c == u'N' || c == u'?') {
                out[0] = char(c.unicode() == u'Y' ? 'T' : c.unicode() == u'N' ? 'F' : c.unicode());
                return {};
            }
            return refused(f,
                           Error::Cause::NotALogical,
                           *text,
                           QStringLiteral("\"%1\" is not a logical").arg(*text));
        }
        out[0] = v.toBool() ? 'T' : 'F';
        return {};
    }
    case FieldCodec::Integer: {
        Decimal d;
        if (!numeric(&d))
            return refused(f,
                           Error::Cause::NotANumber,
                           v.toText(),
                           QStringLiteral("\"%1\" is not a number").arg(v.toText()));
        const Decimal r = d.rounded(0);
        // The range is tested as Decimal, after rounding and before narrowing: 2147483647.4 is
        // stored as 2147483647, while 2147483647.5 rounds up and is refused.
        if (r < Decimal::fromInt(std::numeric_limits<qint32>::min())
            || r > Decimal::fromInt(std::numeric_limits<qint32>::max()))
            return refused(f,
                           Error::Cause::DoesNotFit,
                           d.toString(),
                           QStringLiteral("%1 does not fit a 32-bit integer").arg(d.toString()));
        putLe(out, quint64(r.toInt()), 4);
        return {};
    }
    case FieldCodec::Currency: {
        Decimal d;
        if (!numeric(&d))
            return refused(f,
                           Error::Cause::NotANumber,
                           v.toText(),
                           QStringLiteral("\"%1\" is not a number").arg(v.toText()));
        const Decimal r = d.rounded(4);
        if (r < Decimal::fromUnits(std::numeric_limits<qint64>::min(), 4)
            || r > Decimal::fromUnits(std::numeric_limits<qint64>::max(), 4))
            return refused(f,
                           Error::Cause::DoesNotFit,
                           d.toString(),
                           QStringLiteral("%1 does not fit a currency field").arg(d.toString()));
        // Turns the amount into whole ten-thousandths, so 1.2345 is stored as 12345.
        putLe(out, quint64((r * Decimal(10000)).toInt()), 8);
        return {};
    }
    case FieldCodec::DateTime: {
        QDateTime dt;
        if (const auto *x = std::get_if<QDateTime>(&v.data()))
            dt = *x;
        else if (text || std::holds_alternative<QDate>(v.data()))
            dt = v.toDateTime();
        if (!dt.isValid()) {
            // An invalid date or date-time object stands for the empty value and blanks the field;
            // unreadable text or a value of another type is an error.
            if (std::holds_alternative<QDateTime>(v.data())
                || std::holds_alternative<QDate>(v.data())) {
                blank(f, codec, out);
                return {};
            }
            return refused(f,
                           Error::Cause::NotADate,
                           v.toText(),
                           QStringLiteral("\"%1\" is not a date and time").arg(v.toText()));
        }
        const qint64 day = dt.date().toJulianDay();
        // Day 0 is excluded because decode() takes it for an empty field.
        if (day <= 0 || day > std::numeric_limits<qint32>::max())
            return invalid(f, QStringLiteral("the date is out of range"));
        putLe(out, quint64(day), 4);
        // Milliseconds are stored in full though decode() rounds to seconds, so 12:00:00.600 reads
        // back as 12:00:01.
        putLe(out + 4, quint64(dt.time().msecsSinceStartOfDay()), 4);
        return {};
    }
    case FieldCodec::Double: {
        double d;
        // A double is copied directly, since the way through Decimal would limit it to 18
        // decimals.
        if (const auto *x = std::get_if<double>(&v.data())) {
            d = *x;
        } else {
            Decimal dec;
            if (!numeric(&dec))
                return refused(f,
                               Error::Cause::NotANumber,
                               v.toText(),
                               QStringLiteral("\"%1\" is not a number").arg(v.toText()));
            d = dec.toDouble();
        }
        std::memcpy(out, &d, sizeof d);
        return {};
    }
    case FieldCodec::Varchar:
    case FieldCodec::VarBytes:
    case FieldCodec::Memo:
    case FieldCodec::Raw:
        break;
    }
    // Memo and raw fields have no conversion or padding, so only bytes of the exact width are
    // taken. For a memo these are the pointer, as putMemoBlock() writes it.
    const auto *raw = std::get_if<QByteArray>(&v.data());
    if (!raw || raw->size() != n)
        return invalid(f, QStringLiteral("needs exactly %1 bytes").arg(n));
    std::memcpy(out, raw->constData(), size_t(n));
    return {};
}

// Returns 0 for no memo, which covers an empty pointer as well as one with stray characters or a
// number beyond 32 bits.
quint32 memoBlock(const Field &f, const char *p)
{
    if (f.length == 4)
        return quint32(le(p, 4));
    quint64 block = 0;
    bool any = false;
    for (int i = 0; i < f.length; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            block = block * 10 + quint64(c - '0');
            any = true;
            // Tested after each digit, so block is below 2^32 before the next multiplication and
            // cannot overflow its 64 bits however wide the field is.
            if (block > std::numeric_limits<quint32>::max())
                return 0;
        } else if (c != ' ' && c != '\0') {
            return 0;
        }
    }
    return any ? quint32(block) : 0;
}

void putMemoBlock(const Field &f, quint32 block, char *out)
{
    if (f.length == 4) {
        putLe(out, block, 4);
        return;
    }
    std::memset(out, ' ', size_t(f.length));
    // Block 0 leaves the digits form all blanks, which memoBlock() reads back as 0.
    if (block == 0)
        return;
    const QByteArray digits = QByteArray::number(block);
    const int len = qMin<int>(f.length, int(digits.size()));
    // Right-aligned like a number; a 32-bit block has at most 10 digits, the width of this pointer
    // form.
    std::memcpy(out + f.length - len, digits.constData(), size_t(len));
}

} // namespace store::codec
