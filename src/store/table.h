#pragma once

#include "store/error.h"
#include "store/storelog.h"
#include "store/tabledef.h"
#include "store/value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace store {

enum class OpenMode { Shared, Exclusive };

// A field as the file declares it.
struct Field
{
    QString name; // as stored, upper case in most files; matched without regard to case
    char type = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0; // within the record; byte 0 is the deleted flag, so the first field is at 1
    quint8 flags = 0;
};

// One open .dbf file (with its memo file). Record numbers start at 1. Every change is
// written through at once: the record's bytes first, then the header's count.
class Table
{
public:
    // What the open and later changes repair on their own goes to the sink.
    static std::unique_ptr<Table> open(const QString &dbfPath,
                                       OpenMode mode,
                                       Error *error,
                                       LogSink logSink = {});
    // Creates (replacing nothing: fails when the file exists) and opens exclusively.
    static std::unique_ptr<Table> create(const QString &dbfPath,
                                         const QList<FieldDef> &fields,
                                         Error *error);
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    QString path() const;
    QString name() const; // lower-case base name: FACTUUR.DBF gives "factuur"
    OpenMode mode() const;
    quint8 version() const; // header byte 0

    const QList<Field> &fields() const;
    int fieldIndex(QStringView name) const; // -1 when absent; case-insensitive

    quint32 recordCount() const; // physical, deleted records included
    bool isDeleted(quint32 recno) const;
    Value value(quint32 recno, int field) const; // text without its trailing blanks
    // Whether the field holds the whole number n: value() compared, without decoding the
    // usual right-aligned digits of an N field (a search through a big table).
    bool holdsNumber(quint32 recno, int field, qint64 n) const;
    // What an empty field of this type reads as.
    Value blank(int field) const;
    // Refuses a value that does not fit the field (Error::Kind::Invalid), never stores '*'.
    Error setValue(quint32 recno, int field, const Value &value);
    Error appendBlank(quint32 *recno = nullptr);
    // Appends one record with the values of the first values.size() fields, the rest blank;
    // nothing is appended when a value does not fit.
    Error append(const QList<Value> &values, quint32 *recno = nullptr);
    Error setDeleted(quint32 recno, bool deleted);
    Error flush(); // end of a user action: make everything written durable
    // Tells the unit of work the table takes part in which records it is about to change, so
    // that what they were is made durable in one go; nothing without a unit. Name only those:
    // a rollback puts the named ones back as they were. Any other record may still change, at
    // the cost of one more sync.
    void willChange(const QList<quint32> &records);
    // Shared mode: takes up records other processes appended, and forgets cached records.
    Error refresh();
    // Shared mode: holds the append lock until unlockAppends(), so that what is chosen from the
    // records meanwhile (the next free number) is still free when it is appended; other
    // processes' appends wait. Nothing to do alone or in a unit of work, which holds it to its
    // end: a unit must not begin while this is held.
    Error lockAppends();
    void unlockAppends();
    // Turns the open lock into the other kind; Locked when another process holds the table.
    Error changeMode(OpenMode mode);

    // What the open found wrong but could carry on with (a last record cut off by a crash);
    // each line went to the store's log as well.
    QStringList openWarnings() const;
    // Reads every record and checks each memo pointer against the memo file: Damaged naming
    // the first record and field whose memo lies (partly) outside it. The open does not check
    // memos, as that reads the whole table; reading a bad memo gives what is there and logs it.
    Error verify() const;
    // As verify(), but a table whose files are as they were when it last passed, in this or
    // another run, is not read again: keptDir is a folder of this workstation where passes are
    // noted (checkmark.h); empty, verify() itself.
    Error verify(const QString &keptDir) const;
    // Runs pass, a check or clean-up of the whole table named name, unless it passed on the
    // table's files as they are now; a pass that finds nothing to change is noted in keptDir.
    Error unlessPassed(const QString &keptDir,
                       const QString &name,
                       const std::function<Error()> &pass) const;

private:
    friend struct TableAccess; // the store's own source files reach the inside through it
    Table();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace store
