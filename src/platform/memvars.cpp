/*
 * Keeps named, typed values in a sorted map and moves them to and from a text file of
 * tab-separated lines. save passes each entry through encode and escaped, and load reverses this
 * with unescaped and decode, so the two directions must change together. Every access by name goes
 * through key, and the typed getters share valueOr.
 */
#include "platform/memvars.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

namespace {

// Tabs and line breaks would end a field or a line, so they travel escaped.
QString escaped(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        // The backslash itself must be doubled: C:\new is written as C:\\new. Left single, its \n
        // would be read back as a line break.
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Gives nothing for a backslash at the end or before an unknown letter, which makes load reject
// the whole line.
std::optional<QString> unescaped(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'\\') {
            out += s[i];
            continue;
        }
        // Steps onto the character after the backslash; the loop's own increment then passes over
        // it.
        if (++i == s.size())
            return std::nullopt;
        switch (s[i].unicode()) {
        case '\\':
            out += u'\\';
            break;
        case 't':
            out += u'\t';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

struct Encoded
{
    char type;
    QString value;
};

Encoded encode(const MemValue &v)
{
    if (auto s = std::get_if<QString>(&v))
        return {'C', escaped(*s)};
    if (auto d = std::get_if<store::Decimal>(&v))
        return {'N', d->toString()};
    if (auto date = std::get_if<QDate>(&v))
        return {'D', date->isValid() ? date->toString(QStringLiteral("yyyyMMdd")) : QString()};
    // bool is the one alternative left here. A type added to MemValue needs its own branch above,
    // or std::get throws, and a matching letter in decode.
    return {'L', std::get<bool>(v) ? QStringLiteral("T") : QStringLiteral("F")};
}

// Sets out only when it returns true.
bool decode(QStringView type, QStringView value, MemValue &out)
{
    if (type == u"C") {
        std::optional<QString> s = unescaped(value);
        if (s)
            out = *s;
        return s.has_value();
    }
    if (type == u"N") {
        std::optional<store::Decimal> d = store::Decimal::parse(value);
        if (d)
            out = *d;
        return d.has_value();
    }
    if (type == u"D") {
        const QDate d = QDate::fromString(value.toString(), QStringLiteral("yyyyMMdd"));
        // A blank value is a valid empty date, as encode writes one for an invalid QDate. Text
        // such as 20240230 is no date and is refused.
        if (!d.isValid() && !value.trimmed().isEmpty())
            return false;
        out = d;
        return true;
    }
    if (type == u"L" && (value == u"T" || value == u"F")) {
        out = value == u"T";
        return true;
    }
    return false;
}

// Outer blanks are dropped as well as case, so " Rate " and "RATE" are both stored as "rate".
QString key(const QString &name)
{
    return name.trimmed().toLower();
}

} // namespace

MemVars MemVars::load(const QString &path, QString *error)
{
    MemVars vars;
    // Cleared first because the loop below takes an empty *error to mean that no bad line has been
    // met yet.
    if (error)
        error->clear();
    QFile file(path);
    if (!file.exists())
        return vars;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return vars;
    }
    const QString content = QString::fromUtf8(file.readAll());
    int lineNo = 0;
    for (QStringView line : QStringView(content).split(u'\n')) {
        ++lineNo;
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The break after the last line leaves an empty piece at the end of the split. Empty lines
        // are skipped but still counted in lineNo.
        if (line.isEmpty())
            continue;
        const auto parts = line.split(u'\t');
        std::optional<QString> name;
        MemValue value;
        bool decoded = false;
        // Tabs inside names and texts are escaped, so a raw tab is always a separator. An empty
        // value still yields three parts, the last one empty.
        if (parts.size() == 3) {
            name = unescaped(parts[0]);
            decoded = decode(parts[1], parts[2], value);
        }
        // A blank name would be stored under no name at all, which no line can name again.
        if (!name || key(*name).isEmpty() || !decoded) {
            // Only the first bad line is reported; reading goes on after it.
            if (error && error->isEmpty())
                *error = QStringLiteral("%1: line %2 cannot be read").arg(path).arg(lineNo);
            continue;
        }
        // When two lines have names with the same key, the later one wins.
        vars.set(*name, value);
    }
    return vars;
}

bool MemVars::save(const QString &path, QString *error) const
{
    QByteArray out;
    for (auto it = m_vars.cbegin(); it != m_vars.cend(); ++it) {
        const Encoded e = encode(it.value());
        out += escaped(it.key()).toUtf8();
        out += '\t';
        out += e.type;
        out += '\t';
        out += e.value.toUtf8();
        out += '\n';
    }
    QSaveFile file(path);
    // The target is replaced only by commit. After a failed open or a short write commit is not
    // reached, and the old file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void MemVars::set(const QString &name, const MemValue &value)
{
    m_vars.insert(key(name), value);
}

void MemVars::remove(const QString &name)
{
    m_vars.remove(key(name));
}

bool MemVars::contains(const QString &name) const
{
    return m_vars.contains(key(name));
}

std::optional<MemValue> MemVars::value(const QString &name) const
{
    auto it = m_vars.constFind(key(name));
    if (it == m_vars.cend())
        return std::nullopt;
    return it.value();
}

QStringList MemVars::names() const
{
    return m_vars.keys();
}

namespace {
// T is taken from the fallback and must be one of MemValue's types. Nothing is converted: text()
// on a variable holding a number returns the fallback, not the digits.
template<typename T>
T valueOr(const QMap<QString, MemValue> &vars, const QString &name, const T &fallback)
{
    auto it = vars.constFind(key(name));
    if (it == vars.cend())
        return fallback;
    if (auto v = std::get_if<T>(&it.value()))
        return *v;
    return fallback;
}
} // namespace

QString MemVars::text(const QString &name, const QString &fallback) const
{
    return valueOr(m_vars, name, fallback);
}

store::Decimal MemVars::number(const QString &name, const store::Decimal &fallback) const
{
    return valueOr(m_vars, name, fallback);
}

QDate MemVars::date(const QString &name, const QDate &fallback) const
{
    return valueOr(m_vars, name, fallback);
}

bool MemVars::logical(const QString &name, bool fallback) const
{
    return valueOr(m_vars, name, fallback);
}

} // namespace platform
