/*
 * Compiles a tag definition into a list of per-field steps and runs them on raw records, giving
 * keys that memcmp puts in key order. make() looks up each field, picks its step and width, and
 * fills the two byte tables; build() runs the steps into adjoining slots and inverts the result
 * for a descending tag. probe() brings a seek value into the same byte form, so scaling, blank
 * padding and inversion must change there and in the build path together.
 */
#include "store/keyexpr.h"

#include "store/fieldcodec.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace store {

namespace {

using Int128 = __int128;

// Eighteen decimals leave room for 20 whole digits: 10^20 times 10^18 is 10^38, and a signed
// 128-bit value ends near 1.7 * 10^38.
constexpr int NumberScale = 18;
constexpr int IntegerTextWidth = 11;  // -2147483648
constexpr int CurrencyTextWidth = 21; // -922337203685477.5807

// A key is built for every record when a tag is made: the powers come from a table.
constexpr auto Powers = [] {
    // Ends at 10^38, the highest power of ten an Int128 holds. pow10() does no range check, so its
    // n must lie in 0 to 38.
    std::array<Int128, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

Int128 pow10(int n)
{
    return Powers[size_t(n)];
}

qint64 le(const char *p, int n)
{
    quint64 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | uchar(p[i]);
    // Extends the sign of a shorter number: FF FF FF FF with n = 4 reads as 0xFFFFFFFF, bit 31 is
    // set, and the OR makes it -1. With n = 8 the shift by 64 would be undefined, hence the test.
    if (n < 8 && (v >> (8 * n - 1)) & 1)
        v |= ~quint64(0) << (8 * n);
    return qint64(v);
}

// A number in ASCII (as N fields and Decimal::toString write it) scaled to 18 decimals;
// false for anything else. Blank reads as 0, as empty numbers do in every xBase index.
bool parseScaled(const char *p, int n, Int128 *out)
{
    int i = 0;
    // A field of nothing but blanks and NULs ends with i equal to n, so the digit loop does not
    // run and the value stays 0.
    while (i < n && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    while (n > i && (p[n - 1] == ' ' || p[n - 1] == '\0'))
        --n;
    bool negative = false;
    if (i < n && (p[i] == '-' || p[i] == '+'))
        negative = p[i++] == '-';
    Int128 whole = 0, fraction = 0;
    int wholeDigits = 0, fractionDigits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            if (!point) {
                // Leading zeros do not count, so a zero-padded number is not taken for one beyond
                // 20 digits. Digits after the twentieth are counted but not added, which keeps
                // whole from overflowing.
                if (wholeDigits > 0 || c != '0')
                    ++wholeDigits;
                if (wholeDigits <= 20)
                    whole = whole * 10 + (c - '0');
            } else if (fractionDigits < NumberScale) {
                // Decimals past the eighteenth are dropped, not rounded.
                fraction = fraction * 10 + (c - '0');
                ++fractionDigits;
            }
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (wholeDigits > 20)
        whole = pow10(20); // beyond any field: all such numbers sort last
    // The fraction is scaled by the digits it lacks: "1.5" has whole 1, fraction 5 and one
    // fraction digit, giving 1 * 10^18 + 5 * 10^17.
    Int128 v = whole * pow10(NumberScale) + fraction * pow10(NumberScale - fractionDigits);
    *out = negative ? -v : v;
    return true;
}

// Goes through text so that a Decimal is scaled by the same rules as the digits of an N field.
bool scaledFromDecimal(const Decimal &d, Int128 *out)
{
    const QByteArray text = d.toString(NumberScale).toLatin1();
    return parseScaled(text.constData(), int(text.size()), out);
}

// Order-preserving: the sign bit flipped, big-endian.
void putNumber(Int128 v, char *out)
{
    auto u = static_cast<unsigned __int128>(v);
    // With the sign bit flipped, -1 becomes 7F FF ... FF and 0 becomes 80 00 ... 00, so memcmp
    // puts -1 first.
    u ^= static_cast<unsigned __int128>(1) << 127;
    for (int i = 15; i >= 0; --i) {
        out[i] = char(u & 0xFF);
        u >>= 8;
    }
}

// Writes exactly width bytes and no terminating NUL; longer text loses its end. The blanks in
// front let "  9" sort before " 10".
void rightAligned(const char *text, int width, char *out)
{
    const int len = qMin<int>(int(std::strlen(text)), width);
    std::memset(out, ' ', size_t(width - len));
    std::memcpy(out + width - len, text, size_t(len));
}

// Ignores case and the blanks around name; the first match wins.
int findField(const TableLayout &layout, const QString &name)
{
    for (qsizetype i = 0; i < layout.fields.size(); ++i) {
        if (layout.fields[i].name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace

// Keeps the address of codePage, which must outlive the builder because buildPart() and probe()
// use it later.
std::optional<KeyBuilder> KeyBuilder::make(const TagDef &tag,
                                           const TableLayout &layout,
                                           const CodePage &codePage,
                                           QString *why)
{
    using Form = KeyPart::Form;
    KeyBuilder b;
    b.m_descending = tag.descending;
    b.m_codePage = &codePage;
    if (tag.parts.isEmpty()) {
        *why = QStringLiteral("tag %1 has no key").arg(tag.name);
        return std::nullopt;
    }
    // Only a key of one field can have a binary number form or a kind other than Text. In a joined
    // key each part leaves the kind at Text and adds its width.
    const bool single = tag.parts.size() == 1;
    for (const KeyPart &kp : tag.parts) {
        const int index = findField(layout, kp.field);
        if (index < 0) {
            *why = QStringLiteral("tag %1: the table has no field %2").arg(tag.name, kp.field);
            return std::nullopt;
        }
        const Field &f = layout.fields[index];
        // The default step copies the field's bytes at the field's width; the cases below change
        // what differs.
        Part p{Op::Text, index, f.offset, f.length, f.length, f.decimals};
        Kind kind = Kind::Text;
        switch (layout.codecs[index]) {
        case FieldCodec::Text:
            p.op = kp.form == Form::Upper ? Op::Upper : Op::Text;
            break;
        case FieldCodec::Number:
            if (single && (kp.form == Form::AsIs || kp.form == Form::Upper)) {
                p.op = Op::Number;
                p.width = 16;
                kind = Kind::Number;
            }
            break; // else the right-aligned digits as they stand
        case FieldCodec::Integer:
        case FieldCodec::Currency: {
            const bool integer = layout.codecs[index] == FieldCodec::Integer;
            if (single && (kp.form == Form::AsIs || kp.form == Form::Upper)) {
                p.op = integer ? Op::Integer : Op::Currency;
                p.width = 16;
                kind = Kind::Number;
            } else {
                p.op = integer ? Op::IntegerText : Op::CurrencyText;
                p.width = integer ? IntegerTextWidth : CurrencyTextWidth;
            }
            break;
        }
        case FieldCodec::Date:
            // The DateYmd form has the same bytes but stays a text key, so probe() accepts a
            // prefix such as "2024" for a whole year.
            if (single && kp.form != Form::DateYmd)
                kind = Kind::Date;
            break; // the stored yyyymmdd, blanks when empty
        case FieldCodec::Logical:
            p.op = Op::Logical;
            p.width = 1;
            if (single)
                kind = Kind::Logical;
            break;
        default:
            *why = QStringLiteral("tag %1: field %2 of type %3 cannot be a key")
                           .arg(tag.name, f.name)
                           .arg(QLatin1Char(f.type));
            return std::nullopt;
        }
        b.m_kind = kind;
        b.m_width += p.width;
        b.m_parts.append(p);
    }

    for (int c = 0; c < 256; ++c) {
        const char byte = char(c);
        b.m_asIs[c] = c == 0 ? ' ' : byte;
        b.m_upper[c] = b.m_asIs[c];
        const QString s = codePage.decode(&byte, 1);
        const QString u = s.toUpper();
        // A byte keeps its own value when its upper case is not a single character (ß becomes SS)
        // or does not encode to a single byte, since a key part must keep its width.
        if (c == 0 || u == s || u.size() != 1)
            continue;
        const QByteArray e = codePage.encode(u);
        if (e.size() == 1 && e[0] != '?')
            b.m_upper[c] = e[0];
    }
    return b;
}

bool KeyBuilder::usesField(int field) const
{
    for (const Part &p : m_parts) {
        if (p.field == field)
            return true;
    }
    return false;
}

// Each case fills exactly p.width bytes; build() relies on that to place the next part.
void KeyBuilder::buildPart(const Part &p, const char *record, char *out) const
{
    const char *src = record + p.offset;
    switch (p.op) {
    case Op::Text:
        for (int i = 0; i < p.length; ++i)
            out[i] = m_asIs[uchar(src[i])];
        return;
    case Op::Upper:
        for (int i = 0; i < p.length; ++i)
            out[i] = m_upper[uchar(src[i])];
        return;
    case Op::Logical:
        // Whatever is not T or Y, a blank included, becomes F, so an unset logical sorts with the
        // false ones.
        out[0] = (src[0] == 'T' || src[0] == 't' || src[0] == 'Y' || src[0] == 'y') ? 'T' : 'F';
        return;
    case Op::Number: {
        Int128 v = 0;
        if (!parseScaled(src, p.length, &v)) {
            // exponent forms and the like: the field's own reading decides
            Field f;
            f.type = 'N';
            f.length = p.length;
            f.decimals = p.decimals;
            const Value value = codec::decode(f, FieldCodec::Number, src, *m_codePage);
            // A field that cannot be scaled gets the key of 0, the same as a blank one.
            if (!scaledFromDecimal(value.toDecimal(), &v))
                v = 0;
        }
        putNumber(v, out);
        return;
    }
    case Op::Integer:
        // Same scale as Op::Number: integer 2 and an N field "2.00" give the same 16 bytes, so
        // probe() need not know the field type.
        putNumber(Int128(le(src, 4)) * pow10(NumberScale), out);
        return;
    case Op::Currency:
        // The stored integer counts ten-thousandths, so 15000 times 10^14 is 1.5 * 10^18, the key
        // of 1.5.
        putNumber(Int128(le(src, 8)) * pow10(NumberScale - 4), out);
        return;
    case Op::IntegerText: {
        char text[24];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(le(src, 4)));
        rightAligned(text, p.width, out);
        return;
    }
    case Op::CurrencyText: {
        const qint64 v = le(src, 8);
        // Unsigned negation also works for the lowest qint64, whose negative does not fit the
        // signed type. The sign is printed apart because -5000 / 10000 is 0 and would lose it;
        // this way the text is "-0.5000".
        const quint64 magnitude = v < 0 ? 0 - quint64(v) : quint64(v);
        char text[32];
        std::snprintf(text,
                      sizeof text,
                      "%s%llu.%04llu",
                      v < 0 ? "-" : "",
                      static_cast<unsigned long long>(magnitude / 10000),
                      static_cast<unsigned long long>(magnitude % 10000));
        rightAligned(text, p.width, out);
        return;
    }
    }
}

void KeyBuilder::build(const char *record, char *out) const
{
    char *at = out;
    for (const Part &p : m_parts) {
        buildPart(p, record, at);
        at += p.width;
    }
    // Inverting every byte reverses memcmp order: A (41 hex) becomes BE and B (42 hex) becomes BD,
    // so B comes first.
    if (m_descending) {
        for (int i = 0; i < m_width; ++i)
            out[i] = char(~uchar(out[i]));
    }
}

// When this returns false, neither output has been written. exact matters for text keys only.
bool KeyBuilder::probe(const Value &value, bool exact, QByteArray *bytes, int *length) const
{
    const Value::Data &data = value.data();
    const auto *text = std::get_if<QString>(&data);
    QByteArray key;
    switch (m_kind) {
    case Kind::Number: {
        Decimal d;
        if (text) {
            const auto parsed = Decimal::parse(*text);
            if (!parsed)
                return false;
            d = *parsed;
        } else if (std::holds_alternative<QDate>(data) || std::holds_alternative<QDateTime>(data)
                   || std::holds_alternative<QByteArray>(data)) {
            return false;
        } else {
            d = value.toDecimal();
        }
        Int128 v = 0;
        if (!scaledFromDecimal(d, &v))
            return false;
        key.resize(16);
        putNumber(v, key.data());
        break;
    }
    case Kind::Date: {
        QDate d;
        // Blank text and a null date seek the empty dates, stored as eight blanks. Other text that
        // gives no valid date must return false, or it would find those records.
        if (text && text->trimmed().isEmpty()) {
            d = QDate();
        } else if (text || std::holds_alternative<QDate>(data)
                   || std::holds_alternative<QDateTime>(data)) {
            d = value.toDate();
            if (!d.isValid() && !std::holds_alternative<QDate>(data))
                return false;
        } else {
            return false;
        }
        key = d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray(8, ' ');
        break;
    }
    case Kind::Logical:
        if (text) {
            // Just the first letter counts: "yes" gives Y and so T, "no" gives N and so F.
            const QString t = text->trimmed().toUpper();
            if (t.isEmpty() || !QStringLiteral("TYFN").contains(t.at(0)))
                return false;
            key = QByteArray(1, t.at(0) == u'T' || t.at(0) == u'Y' ? 'T' : 'F');
        } else {
            key = QByteArray(1, value.toBool() ? 'T' : 'F');
        }
        break;
    case Kind::Text: {
        if (const auto *date = std::get_if<QDate>(&data))
            key = date->isValid() ? date->toString(QStringLiteral("yyyyMMdd")).toLatin1()
                                  : QByteArray(8, ' ');
        else if (const auto *raw = std::get_if<QByteArray>(&data))
            key = *raw;
        else
            key = m_codePage->encode(value.toText());
        // Stored keys hold blanks in place of NULs, so the probe must too.
        for (char &c : key)
            c = m_asIs[uchar(c)];
        // Trailing blanks mean nothing in an exact seek: at width 5, "AB " is cut to "AB", padded
        // again below, and all 5 bytes count. A prefix seek keeps them, so "AB " compares 3 bytes.
        if (exact) {
            qsizetype end = key.size();
            while (end > 0 && key[end - 1] == ' ')
                --end;
            key.truncate(end);
        }
        // Blanks beyond the width can go, but another byte there means no stored key is equal:
        // "ABCDEF" at width 5 fails on the F.
        if (key.size() > m_width) {
            for (qsizetype i = m_width; i < key.size(); ++i) {
                if (key[i] != ' ')
                    return false;
            }
            key.truncate(m_width);
        }
        if (!exact) {
            *length = int(key.size());
            break;
        }
        key.append(QByteArray(m_width - key.size(), ' '));
        break;
    }
    }
    if (m_kind != Kind::Text || exact)
        *length = m_width;
    if (m_descending) {
        for (int i = 0; i < *length; ++i)
            key[i] = char(~uchar(key[i]));
    }
    *bytes = key;
    return true;
}

} // namespace store
