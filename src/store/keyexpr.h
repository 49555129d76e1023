#pragma once

#include "store/codepage.h"
#include "store/dbfheader.h"
#include "store/tabledef.h"
#include "store/value.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>

namespace store {

// Turns a tag's key definition into bytes that sort as the key does, straight from a
// record's bytes: text as the code page's bytes (blank-padded to the field), upper case
// through a byte table, dates as yyyymmdd, numbers as a 16-byte signed value with 18
// decimals, logicals as F or T. Several parts are joined as text. A descending tag
// complements every byte, so that its entries sort the other way round.
class KeyBuilder
{
public:
    enum class Kind { Text, Number, Date, Logical };

    // nullopt, with why, when a part names a field the table lacks or one that cannot be
    // a key (memo, binary).
    static std::optional<KeyBuilder> make(const TagDef &tag,
                                          const TableLayout &layout,
                                          const CodePage &codePage,
                                          QString *why);

    Kind kind() const { return m_kind; }
    int width() const { return m_width; }
    bool usesField(int field) const;
    bool usesAnyField() const { return !m_parts.isEmpty(); }

    // width() bytes from a whole record (deleted flag first).
    void build(const char *record, char *out) const;

    // What a seek for value compares: the bytes and how many of them count (a text prefix
    // counts its own length, everything else the whole width). false when no key can match.
    // Text is taken as given: an upper-case key is sought with upper-case text.
    bool probe(const Value &value, bool exact, QByteArray *bytes, int *length) const;

private:
    enum class Op { Text, Upper, Logical, Number, Integer, Currency, IntegerText, CurrencyText };
    struct Part
    {
        Op op;
        int field;
        int offset; // in the record
        int length; // of the field
        int width;  // in the key
        int decimals;
    };

    KeyBuilder() = default;
    void buildPart(const Part &p, const char *record, char *out) const;

    Kind m_kind = Kind::Text;
    bool m_descending = false;
    int m_width = 0;
    QList<Part> m_parts;
    const CodePage *m_codePage = nullptr;
    std::array<char, 256> m_asIs{};  // blanks for NUL padding
    std::array<char, 256> m_upper{}; // the same, upper case
};

} // namespace store
