#pragma once

#include "store/table.h"
#include "store/tabledef.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace store {

// How the store turns a field's bytes into a Value and back.
enum class FieldCodec {
    Text,     // C
    Number,   // N, F: right-aligned ASCII
    Date,     // D: YYYYMMDD
    Logical,  // L
    Memo,     // M: block pointer, 10 ASCII digits or 4 bytes little-endian
    Integer,  // I: int32
    Currency, // Y: int64 / 10,000
    DateTime, // T: Julian day and milliseconds
    Double,   // B in Visual FoxPro
    Varchar,  // V in Visual FoxPro: text, shorter than the width when its length bit says so
    VarBytes, // Q in Visual FoxPro: the same as bytes
    Raw,      // anything else, kept as bytes
};

// Byte 18 of a field descriptor (Visual FoxPro).
namespace fieldflag {
constexpr quint8 System = 0x01; // hidden, kept by the program itself (_NullFlags)
constexpr quint8 Nullable = 0x02;
} // namespace fieldflag

enum class MemoForm { None, Fpt, Dbt };

// The decoded header of a .dbf: what every read and write of a record goes by.
struct TableLayout
{
    quint8 version = 0x03;
    quint32 recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    quint8 flags = 0; // byte 28
    quint8 codePageMark = 0;
    QList<Field> fields;
    QList<FieldCodec> codecs; // one per field
    QByteArray fixed;         // bytes 0-31 as in the file; rewritten by stamp()
    // Visual FoxPro's system fields are not in fields: nobody reads or writes them by name, and
    // their bytes stay as they are. One of them, _NullFlags, holds a bit per nullable field
    // (set: the field is null) and per V or Q field (set: the value is shorter than the width
    // and its length is in the field's last byte), given out in field order, for each field
    // its null bit first.
    QList<Field> systemFields;
    int nullFlagsOffset = -1; // of _NullFlags in the record; -1 when there is none
    QList<int> nullBits;      // per field, -1 when it has none
    QList<int> lengthBits;    // per field, -1 when it has none

    bool isVisualFoxPro() const { return version >= 0x30 && version <= 0x32; }
    bool isNull(int field, const char *record) const { return flagBit(record, nullBits[field]); }
    bool isShort(int field, const char *record) const { return flagBit(record, lengthBits[field]); }
    bool flagBit(const char *record, int bit) const
    {
        return bit >= 0 && (uchar(record[nullFlagsOffset + bit / 8]) >> (bit % 8)) & 1;
    }
    bool hasMemoFields() const;
    MemoForm memoForm() const;
};

namespace header {

constexpr int FixedSize = 32;
constexpr int DescriptorSize = 32;
constexpr int BacklinkSize = 263;

bool knownVersion(quint8 version);
// From the first 32 bytes: version, count, lengths, flags, code page.
bool parseFixed(const QByteArray &fixed, TableLayout *layout, QString *why);
// From the whole header (headerLength bytes): the field descriptors, checked against the
// record length.
bool parseFields(const QByteArray &header, TableLayout *layout, QString *why);
// The complete header of a new, empty table; the layout is filled as parse would.
bool build(const QList<FieldDef> &defs,
           QDate today,
           QByteArray *bytes,
           TableLayout *layout,
           QString *why);
// Puts count, date and flags into layout.fixed (the structural-index flag is cleared, as no
// index file is kept by the store, unless keepIndexMark: the change leaves that index right).
void stamp(TableLayout *layout, QDate date, bool keepIndexMark = false);
bool stampedOn(const TableLayout &layout, QDate date, bool keepIndexMark = false);

} // namespace header
} // namespace store
