#pragma once

#include "store/decimal.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace platform {

// A memory variable: text, number, date or logical.
using MemValue = std::variant<QString, store::Decimal, QDate, bool>;

// A set of named memory variables saved to and restored from a small file. The file holds one
// line per variable, "name<TAB>type<TAB>value" in UTF-8 (type C, N, D or L; dates as yyyymmdd,
// blank when empty; logicals T or F), so every PC that shares a directory reads what another
// wrote. Names are matched without regard to case.
class MemVars
{
public:
    // A missing file gives an empty set and no error; an unreadable file or a line that does not
    // parse sets *error (the lines that parse are still taken).
    static MemVars load(const QString &path, QString *error = nullptr);
    // Writes a temporary file beside path and renames it over path.
    bool save(const QString &path, QString *error = nullptr) const;

    void set(const QString &name, const MemValue &value);
    void remove(const QString &name);
    bool contains(const QString &name) const;
    std::optional<MemValue> value(const QString &name) const;
    QStringList names() const; // lower case, sorted

    // The variable's value, or fallback when it is absent or of another type.
    QString text(const QString &name, const QString &fallback = {}) const;
    store::Decimal number(const QString &name, const store::Decimal &fallback = {}) const;
    QDate date(const QString &name, const QDate &fallback = {}) const;
    bool logical(const QString &name, bool fallback = false) const;

    bool operator==(const MemVars &o) const = default;

private:
    QMap<QString, MemValue> m_vars;
};

} // namespace platform
