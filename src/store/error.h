#pragma once

#include <QString>

namespace store {

// Outcome of a store call; there are no exceptions across the store's interface.
struct Error
{
    enum class Kind {
        None,
        Missing, // no such table on the search path or at the path
        Locked, // another process holds it (exclusively, or at all for an exclusive open)
        Damaged, // the file contradicts itself; reason says how
        Io, // the operating system refused a read or write
        Invalid, // the call itself is wrong: unknown field, value that does not fit, no record
    };
    Kind kind = Kind::None;
    QString reason;

    bool ok() const { return kind == Kind::None; }
    explicit operator bool() const { return kind != Kind::None; } // true when it failed

    static Error none() { return {}; }
    static Error make(Kind k, const QString &why) { return Error{k, why}; }
};

} // namespace store
