#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

namespace store {

// A single-byte code page of the table files: bytes to UTF-16 and back.
class CodePage
{
public:
    // The header's code page mark (byte 29). 0 and unknown marks read as Windows-1252.
    static const CodePage &forMark(quint8 mark);
    static bool knownMark(quint8 mark); // false where forMark falls back on Windows-1252
    static const CodePage &windows1252();
    static const CodePage &cp850();
    static const CodePage &cp437();

    quint8 mark() const { return m_mark; }
    const char *name() const { return m_name; }

    QString decode(const char *data, qsizetype size) const;
    // Characters the code page lacks become '?', one per character.
    QByteArray encode(QStringView text) const;

    CodePage(quint8 mark, const char *name, const char16_t *upper, int upperStart);

private:
    quint8 m_mark;
    const char *m_name;
    std::array<char16_t, 256> m_toUnicode;
    // Filled on first encode: every BMP code point to its byte, 0 when absent.
    mutable std::array<quint8, 65536> m_fromUnicode{};
    mutable bool m_reverseReady = false;
};

} // namespace store
