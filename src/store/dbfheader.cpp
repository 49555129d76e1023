/*
 * Translates between the header bytes of a table file and a TableLayout. Reading takes two steps
 * on the same layout: parseFixed checks the leading part and gives the lengths, then parseFields
 * uses them to read and cross-check the descriptors. build goes the other way, from field
 * definitions to a complete header and its layout, and stamp renews the date, record count and
 * index mark in the kept copy of the leading part. The parsing and building functions return false
 * with an English reason in why, and their layout is meant for use after true.
 */
#include "store/dbfheader.h"

#include <QSet>

namespace store {

namespace {

// The casts to uchar keep a byte of 0x80 or more from being sign-extended over the other byte: F0
// 01 must give 0x01F0, which is 496.
quint16 le16(const char *p)
{
    return quint16(uchar(p[0]) | uchar(p[1]) << 8);
}

quint32 le32(const char *p)
{
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16
           | quint32(uchar(p[3])) << 24;
}

void putLe16(char *p, quint32 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char((v >> 8) & 0xFF);
}

void putLe32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

FieldCodec codecFor(char type, bool vfp)
{
    switch (type) {
    case 'C':
        return FieldCodec::Text;
    case 'N':
    case 'F':
        return FieldCodec::Number;
    case 'D':
        return FieldCodec::Date;
    case 'L':
        return FieldCodec::Logical;
    case 'M':
        return FieldCodec::Memo;
    case 'I':
        return FieldCodec::Integer;
    case 'Y':
        return FieldCodec::Currency;
    case 'T':
        return FieldCodec::DateTime;
    case 'B':
        // dBase uses B for a binary memo; only Visual FoxPro stores a double
        return vfp ? FieldCodec::Double : FieldCodec::Raw;
    case 'V':
        return vfp ? FieldCodec::Varchar : FieldCodec::Raw;
    case 'Q':
        return vfp ? FieldCodec::VarBytes : FieldCodec::Raw;
    // An unknown type letter is not refused here: it becomes Raw, so a table with such a field can
    // still be laid out by the field's length.
    default:
        return FieldCodec::Raw;
    }
}

// The one width a fixed-size type can have; 0 when any width goes.
int requiredLength(FieldCodec codec, bool vfp)
{
    switch (codec) {
    case FieldCodec::Date:
    case FieldCodec::Currency:
    case FieldCodec::DateTime:
    case FieldCodec::Double:
        return 8;
    case FieldCodec::Logical:
        return 1;
    case FieldCodec::Integer:
        return 4;
    // Visual FoxPro keeps a memo's block number in 4 binary bytes, the older formats as 10
    // characters of text.
    case FieldCodec::Memo:
        return vfp ? 4 : 10;
    default:
        return 0;
    }
}

// Used for new tables; parseFields takes names as they come. Ten characters leave room for a zero
// byte in the descriptor's 11-byte name, and the ASCII-only set makes toLatin1 lossless.
bool validName(const QString &name)
{
    if (name.isEmpty() || name.size() > 10)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!(letter || (digit && i > 0)))
            return false;
    }
    return true;
}

// The bits of _NullFlags; a bit the field does not have room for is taken as clear.
void assignFlagBits(TableLayout *layout)
{
    int bits = 0;
    // With no _NullFlags field the offset matches no system field, bits stays 0 and every entry
    // below becomes -1.
    for (const Field &f : layout->systemFields) {
        if (f.offset == layout->nullFlagsOffset)
            bits = 8 * f.length;
    }
    layout->nullBits.clear();
    layout->lengthBits.clear();
    int next = 0;
    // Bits are dealt out in field order, a field's null bit before its length bit. With one byte
    // of flags, a nullable C followed by a nullable V gives the C null bit 0, and the V null bit 1
    // and length bit 2. Both lists get one entry per field, so they share its index.
    auto take = [&](bool has) { return has && next < bits ? next++ : -1; };
    for (qsizetype i = 0; i < layout->fields.size(); ++i) {
        const FieldCodec codec = layout->codecs[i];
        layout->nullBits.append(take(layout->fields[i].flags & fieldflag::Nullable));
        layout->lengthBits.append(
                take(codec == FieldCodec::Varchar || codec == FieldCodec::VarBytes));
    }
}

} // namespace

bool TableLayout::hasMemoFields() const
{
    return codecs.contains(FieldCodec::Memo);
}

MemoForm TableLayout::memoForm() const
{
    if (!hasMemoFields())
        return MemoForm::None;
    return version == 0x83 ? MemoForm::Dbt : MemoForm::Fpt;
}

namespace header {

bool knownVersion(quint8 version)
{
    switch (version) {
    case 0x03:
    case 0x83:
    case 0xF5:
    case 0x30:
    case 0x31:
    case 0x32:
        return true;
    default:
        return false;
    }
}

// Version bytes of xBase formats the store recognises but does not read.
const char *unsupportedFormat(quint8 version)
{
    switch (version) {
    case 0x43: // dBase IV SQL system files
    case 0x63:
    case 0x7B: // with memo
    case 0x8B:
    case 0x8E: // SQL table
    case 0xCB:
        return "dBase IV";
    case 0x04:
    case 0x8C: // with memo
        return "dBase 7";
    default:
        return nullptr;
    }
}

bool parseFixed(const QByteArray &fixed, TableLayout *layout, QString *why)
{
    if (fixed.size() < FixedSize) {
        *why = QStringLiteral("file is shorter than a table header");
        return false;
    }
    const char *p = fixed.constData();
    layout->version = quint8(p[0]);
    if (const char *format = unsupportedFormat(layout->version)) {
        *why = QStringLiteral("%1 tables are not supported").arg(QLatin1String(format));
        return false;
    }
    if (!knownVersion(layout->version)) {
        *why = QStringLiteral("unknown table version 0x%1")
                       .arg(layout->version, 2, 16, QLatin1Char('0'));
        return false;
    }
    layout->recordCount = le32(p + 4);
    layout->headerLength = le16(p + 8);
    layout->recordLength = le16(p + 10);
    layout->flags = quint8(p[28]);
    layout->codePageMark = quint8(p[29]);
    // Kept whole, so that stamp can change its few bytes and leave the rest as found.
    layout->fixed = fixed.left(FixedSize);
    if (layout->headerLength < FixedSize + DescriptorSize) {
        *why = QStringLiteral("header length %1 leaves no room for a field")
                       .arg(layout->headerLength);
        return false;
    }
    // Two is the least: the deleted flag takes byte 0, and a field needs at least one byte more.
    if (layout->recordLength < 2) {
        *why = QStringLiteral("record length %1 holds no field").arg(layout->recordLength);
        return false;
    }
    return true;
}

// Needs the layout as parseFixed left it, with version, headerLength and recordLength set. The
// field lists are cleared after the totals agree, so a bad field found in the last loop leaves
// them partly filled.
bool parseFields(const QByteArray &header, TableLayout *layout, QString *why)
{
    const bool vfp = layout->isVisualFoxPro();
    const int end = qMin<int>(layout->headerLength, header.size());
    struct Raw
    {
        Field field;
        int extendedLength;
    };
    QList<Raw> raws;
    int pos = FixedSize;
    while (pos < end && header[pos] != '\x0D') {
        if (pos + DescriptorSize > end) {
            *why = QStringLiteral("field descriptors run past the header length");
            return false;
        }
        const char *d = header.constData() + pos;
        int nameLen = 0;
        while (nameLen < 11 && d[nameLen] != '\0')
            ++nameLen;
        Raw raw;
        raw.field.name = QString::fromLatin1(d, nameLen).trimmed();
        raw.field.type = d[11];
        raw.field.length = uchar(d[16]);
        raw.field.decimals = uchar(d[17]);
        raw.field.flags = uchar(d[18]);
        // Clipper and FoxPro keep text fields over 255 long with the decimals byte as the
        // high byte of the length.
        raw.extendedLength = raw.field.length
                             + (raw.field.type == 'C' ? 256 * raw.field.decimals : 0);
        raws.append(raw);
        pos += DescriptorSize;
    }
    if (pos >= end) {
        *why = QStringLiteral("no end mark (0x0D) after the field descriptors");
        return false;
    }
    if (raws.isEmpty()) {
        *why = QStringLiteral("the header declares no fields");
        return false;
    }
    // After the end mark: nothing, a pad byte or two, or the 263-byte backlink (always there in
    // Visual FoxPro). Any other length puts the records somewhere else than the fields say.
    const int least = pos + 1 + (vfp ? BacklinkSize : 0);
    // With two fields pos is 96 at the end mark, so 97 to 361 is accepted, and 360 to 361 for
    // Visual FoxPro.
    const int most = pos + 1 + BacklinkSize + 1;
    if (layout->headerLength < least || layout->headerLength > most) {
        *why = QStringLiteral("header length %1 does not match %2 field descriptors (%3 to %4)")
                       .arg(layout->headerLength)
                       .arg(raws.size())
                       .arg(least)
                       .arg(most);
        return false;
    }
    qint64 plain = 1, extended = 1;
    for (const Raw &r : raws) {
        plain += r.field.length;
        extended += r.extendedLength;
    }
    // The plain lengths win when they fit, and a decimals byte on a text field is then not read as
    // length. A single C field with length byte 44 and decimals byte 1 counts 44 or 300: a record
    // length of 301 selects the extended reading, 45 the plain one.
    const bool useExtended = plain != layout->recordLength && extended == layout->recordLength;
    if (!useExtended && plain != layout->recordLength) {
        *why = QStringLiteral("record length %1 does not match the fields' total %2")
                       .arg(layout->recordLength)
                       .arg(plain);
        return false;
    }
    layout->fields.clear();
    layout->codecs.clear();
    layout->systemFields.clear();
    layout->nullFlagsOffset = -1;
    int offset = 1; // byte 0 of a record is the deleted flag
    for (Raw r : raws) {
        if (useExtended && r.field.type == 'C') {
            r.field.length = r.extendedLength;
            r.field.decimals = 0;
        }
        if (r.field.length == 0) {
            *why = QStringLiteral("field %1 has length 0").arg(r.field.name);
            return false;
        }
        const FieldCodec codec = codecFor(r.field.type, vfp);
        const int required = requiredLength(codec, vfp);
        // Memo fields of 4 and of 10 bytes are accepted in either format, beyond the one width
        // that requiredLength names.
        if (required != 0 && r.field.length != required
            && !(codec == FieldCodec::Memo && (r.field.length == 4 || r.field.length == 10))) {
            *why = QStringLiteral("field %1 of type %2 has length %3")
                           .arg(r.field.name)
                           .arg(QLatin1Char(r.field.type))
                           .arg(r.field.length);
            return false;
        }
        // Offsets are summed from the lengths; the offset stored in the descriptor is not used.
        // System fields take up their bytes too, so the sum runs before they are set aside.
        r.field.offset = offset;
        offset += r.field.length;
        // System fields go into their own list, without a codec, so that fields and codecs keep
        // the same index. Type '0' is the _NullFlags field, whose place assignFlagBits looks up.
        if (vfp && (r.field.flags & fieldflag::System)) {
            if (r.field.type == '0')
                layout->nullFlagsOffset = r.field.offset;
            layout->systemFields.append(r.field);
            continue;
        }
        layout->fields.append(r.field);
        layout->codecs.append(codec);
    }
    assignFlagBits(layout);
    return true;
}

// On failure bytes and layout stay untouched: the work is done on l and out, which are handed over
// at the end.
bool build(const QList<FieldDef> &defs,
           QDate today,
           QByteArray *bytes,
           TableLayout *layout,
           QString *why)
{
    if (defs.isEmpty() || defs.size() > 255) {
        *why = QStringLiteral("a table needs 1 to 255 fields");
        return false;
    }
    bool memo = false, visual = false;
    for (const FieldDef &f : defs) {
        memo = memo || f.type == 'M';
        visual = visual || f.type == 'I' || f.type == 'Y' || f.type == 'T' || f.type == 'B';
    }
    // The binary types exist only in the Visual FoxPro form; otherwise FoxPro 2.x when a memo
    // is needed, else plain dBase III, which every reader knows.
    TableLayout l;
    l.version = visual ? 0x30 : memo ? 0xF5 : 0x03;
    l.codePageMark = 0x03;
    l.flags = visual && memo ? 0x02 : 0x00;

    QSet<QString> names;
    int offset = 1;
    for (const FieldDef &def : defs) {
        Field f;
        f.name = def.name.toUpper();
        f.type = def.type;
        f.length = def.length;
        f.decimals = 0;
        if (!validName(def.name)) {
            *why = QStringLiteral("field name \"%1\" is not 1 to 10 letters, digits or _")
                           .arg(def.name);
            return false;
        }
        // Names were put in capitals first, so Naam and NAAM count as the same.
        if (names.contains(f.name)) {
            *why = QStringLiteral("field name %1 occurs twice").arg(f.name);
            return false;
        }
        names.insert(f.name);
        switch (def.type) {
        case 'C':
            if (def.length < 1 || def.length > 254) {
                *why = QStringLiteral("text field %1 needs a length of 1 to 254").arg(f.name);
                return false;
            }
            break;
        case 'N':
        case 'F':
            // Decimals need two more places, for the point and a digit before it: width 5 allows 3
            // decimals, and 4 is refused.
            if (def.length < 1 || def.length > 20 || def.decimals < 0
                || (def.decimals > 0 && def.decimals > def.length - 2)) {
                *why = QStringLiteral("numeric field %1 cannot be %2 wide with %3 decimals")
                               .arg(f.name)
                               .arg(def.length)
                               .arg(def.decimals);
                return false;
            }
            f.decimals = def.decimals;
            break;
        case 'B':
            f.decimals = qBound(0, def.decimals, 18);
            Q_FALLTHROUGH();
        case 'D':
        case 'L':
        case 'M':
        case 'I':
        case 'Y':
        case 'T':
            // The width given in the definition is ignored for these types. M becomes 4 wide when
            // another field forced version 0x30, and 10 otherwise.
            f.length = requiredLength(codecFor(def.type, l.isVisualFoxPro()), l.isVisualFoxPro());
            if (def.type == 'Y')
                f.decimals = 4;
            break;
        default:
            *why = QStringLiteral("field %1 has the unknown type %2")
                           .arg(f.name)
                           .arg(QLatin1Char(def.type));
            return false;
        }
        f.offset = offset;
        offset += f.length;
        if (offset > 65535) {
            *why = QStringLiteral("the record would exceed 65,535 bytes");
            return false;
        }
        l.fields.append(f);
        l.codecs.append(codecFor(f.type, l.isVisualFoxPro()));
    }
    assignFlagBits(&l);
    l.recordLength = offset;
    // Two fields give 32 + 64 + 1 = 97 bytes, or 360 with the backlink, which is the least that
    // parseFields accepts.
    l.headerLength = FixedSize + DescriptorSize * int(defs.size()) + 1
                     + (l.isVisualFoxPro() ? BacklinkSize : 0);

    // The zero filling supplies what is not set below: the rest of a short name, the field flags
    // and the backlink.
    QByteArray out(l.headerLength, '\0');
    char *p = out.data();
    p[0] = char(l.version);
    putLe16(p + 8, quint32(l.headerLength));
    putLe16(p + 10, quint32(l.recordLength));
    p[28] = char(l.flags);
    p[29] = char(l.codePageMark);
    for (qsizetype i = 0; i < l.fields.size(); ++i) {
        const Field &f = l.fields[i];
        char *d = p + FixedSize + DescriptorSize * i;
        const QByteArray name = f.name.toLatin1();
        memcpy(d, name.constData(), size_t(name.size()));
        d[11] = f.type;
        putLe32(d + 12, quint32(f.offset));
        d[16] = char(f.length);
        d[17] = char(f.decimals);
    }
    p[FixedSize + DescriptorSize * l.fields.size()] = '\x0D';
    l.fixed = out.left(FixedSize);
    stamp(&l, today);
    out.replace(0, FixedSize, l.fixed);
    *bytes = out;
    *layout = l;
    return true;
}

// The year 2024 becomes 24 in Visual FoxPro and 124 elsewhere. An invalid date gives three zero
// bytes, as its year, month and day are all 0.
static void dateBytes(const TableLayout &layout, QDate date, char out[3])
{
    const int year = date.year();
    // Visual FoxPro writes the year modulo 100, dBase and FoxPro 2 the years since 1900.
    const int yy = layout.isVisualFoxPro() ? year % 100 : qBound(0, year - 1900, 255);
    out[0] = char(yy);
    out[1] = char(date.month());
    out[2] = char(date.day());
}

// fixed must already hold the whole leading part, as parseFixed and build leave it. Unless
// keepIndexMark is set, bit 0 is cleared in flags as well as in the bytes, so that the two keep
// agreeing.
void stamp(TableLayout *layout, QDate date, bool keepIndexMark)
{
    char *p = layout->fixed.data();
    dateBytes(*layout, date, p + 1);
    putLe32(p + 4, layout->recordCount);
    if (!keepIndexMark)
        layout->flags &= quint8(~0x01);
    p[28] = char(layout->flags);
}

// Tells whether stamp with the same date and keepIndexMark would leave the date and index mark as
// they are. The record count is not compared, so true does not mean that the count in fixed is
// current.
bool stampedOn(const TableLayout &layout, QDate date, bool keepIndexMark)
{
    char expect[3];
    dateBytes(layout, date, expect);
    const char *p = layout.fixed.constData();
    return memcmp(p + 1, expect, 3) == 0 && (keepIndexMark || (quint8(p[28]) & 0x01) == 0);
}

} // namespace header
} // namespace store
