// The reading of a card dump, apart from running the tool and filling the record: it needs
// nothing but Qt Core, so its fuzz target builds without the rest of the program.

#include "customers/eid.h"

namespace customers {

namespace {

constexpr int nameLength = 32;

// Columns count characters, so an accented letter is one, whatever its UTF-8 bytes.
QString characters(const QString &line, int from, int count)
{
    const QList<uint> all = line.toUcs4();
    if (from >= all.size())
        return {};
    const QList<uint> part = all.mid(from, count);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(part.constData()), part.size());
}

} // namespace

EidDump::EidDump(const QString &text)
{
    m_lines = text.split(u'\n');
    for (QString &line : m_lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // A closing line break does not start another line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

std::optional<QString> EidDump::value(const EidItem &item) const
{
    if (item.line < 1 || item.line > m_lines.size())
        return std::nullopt;
    const QString &line = m_lines[item.line - 1];
    const QString key = QString::fromLatin1(item.key) + u':';
    if (!line.startsWith(key))
        return std::nullopt;
    return characters(line, item.column - 1, item.width);
}

QString eidCustomerName(const QString &surname, const QString &firstNames)
{
    return (surname.trimmed() + u' ' + firstNames).left(nameLength);
}

} // namespace customers
