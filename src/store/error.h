#pragma once

#include <QString>

namespace store {

// Outcome of a store call; there are no exceptions across the store's interface.
struct Error
{
    enum class Kind {
        None,
        Missing, // no such table on the search path or at the path
        Locked,  // another process holds it (exclusively, or at all for an exclusive open)
        Damaged, // the file contradicts itself; reason says how
        Io,      // the operating system refused a read or write
        Invalid, // the call itself is wrong: unknown field, value that does not fit, no record
    };
    // What is wrong with a damaged file, for a text in the user's language (damagetext.h);
    // reason stays the English one for the log.
    enum class Damage {
        None,
        HeaderInvalid,         // the table's header contradicts itself
        FileTruncated,         // the table file ends inside its header
        RecordCountMismatch,   // the header counts more records than the file holds, or fewer
        RecordUnreadable,      // a counted record cannot be read
        MemoMissing,           // the table has memo fields and no memo file
        MemoHeaderInvalid,     // the memo file's header is unusable
        MemoCut,               // the memo file ends before a memo or inside its header
        MemoPointerOutOfRange, // a record points past the memo file's end or into its header
        JournalInvalid,        // a unit of work's journal cannot be read back
        MemoBlockInvalid,      // a record points at a memo block that holds no memo
    };
    // Why a call of another kind was refused, for a text in the user's language; reason stays
    // the English one for the log.
    enum class Cause {
        None,
        SymbolicLink,    // Io: the name is a symbolic link, which the store does not follow
        ReadOnly,        // Io: the file can be read, not written
        InUse,           // Locked: an exclusive open while others have the table open
        HeldExclusively, // Locked: another program holds the table exclusively
        Busy,            // Locked: another program keeps its appends busy
        NotANumber,      // Invalid: value is no number for field
        NotADate,        // Invalid: value is no date for field
        NotALogical,     // Invalid: value is no logical for field
        DoesNotFit,      // Invalid: value does not fit field
        NoRecord,        // Invalid: the table's work area stands on no record
        NumberTaken,     // Invalid: a live record of the table has the number value already
    };

    Kind kind = Kind::None;
    QString reason;
    Damage damage = Damage::None;
    QString file;       // the damaged or refused file
    qint64 counted = 0; // RecordCountMismatch: the records the header counts
    qint64 held = 0;    // RecordCountMismatch: the records the file holds
    quint32 recno = 0;  // the record that leads to the damage; 0 when none does
    QString field;      // and its field
    Cause cause = Cause::None;
    QString value; // NotANumber, NotADate, NotALogical, DoesNotFit: the value refused

    bool ok() const { return kind == Kind::None; }
    explicit operator bool() const { return kind != Kind::None; } // true when it failed

    static Error none() { return {}; }
    static Error make(Kind k, const QString &why)
    {
        Error e;
        e.kind = k;
        e.reason = why;
        return e;
    }
    static Error refused(Kind k, Cause c, const QString &file, const QString &why)
    {
        Error e = make(k, why);
        e.cause = c;
        e.file = file;
        return e;
    }
    static Error damaged(Damage d, const QString &file, const QString &why)
    {
        Error e = make(Kind::Damaged, why);
        e.damage = d;
        e.file = file;
        return e;
    }
};

} // namespace store
