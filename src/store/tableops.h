#pragma once

// Operations on whole tables: making them, filling one from another, and rewriting.

#include "store/table.h"
#include "store/tabledef.h"
#include "store/workareas.h"

#include <QList>
#include <QString>

namespace store {

// A value that did not fit its field in the target: text cut to the field's width, or a
// number too wide (or a value of another kind that does not convert) left empty.
struct CutValue
{
    QString table;      // the target's name
    quint32 record = 0; // in the target
    QString field;      // as the target names it
    quint32 sourceRecord = 0;
};

struct AppendReport
{
    QString source; // the path the records came from
    quint32 appended = 0;
    quint32 skippedDeleted = 0;
    QList<CutValue> cut;
};

// Appends every record of the table at sourcePath that is not deleted to target, field by
// field by name: fields the target lacks are dropped, fields the source lacks stay empty,
// text is cut or padded to the target's width, memos are carried. Every cut value is in the
// report. Stops at the first failure; what was appended until then stays.
Error appendFrom(Table &target, const QString &sourcePath, AppendReport *report = nullptr);

// A new, empty table (with its memo file when a field is a memo). With replaceExisting a
// table of that name is removed first, with its memo and index files; else an existing one
// is refused.
Error createTable(const QString &path, const QList<FieldDef> &fields, bool replaceExisting = false);
// The fields of an open table as a new table would be made with them.
QList<FieldDef> fieldDefs(const Table &table);
// A new, empty table with the fields of source.
Error copyStructure(const Table &source, const QString &targetPath, bool replaceExisting = false);

// Need the table open exclusively. Pack removes the deleted records and compacts the memo
// file, zap removes every record; both write the table anew beside the old one and rename it
// over it (tablerewrite.h), so that a crash leaves the old table or the new one.
Error pack(Table &table);
Error zap(Table &table);
Error reindex(Table &table);

// The repair of a table whose header counts fewer records than its file holds whole: the
// count is set to the records held (any partial one at the end stays out). The table must be
// closed everywhere (Locked otherwise). counted and held say what the header said and holds
// now; a count that was right is left as it is.
Error countRecordsIn(const QString &dbfPath, qint64 *counted = nullptr, qint64 *held = nullptr);

// A single-field index for this run on the area's table, under name (a tag of the same name
// is replaced), made the area's order. It is kept up to date like the table's own tags and
// lasts while the table is open.
Error indexOn(WorkArea &area, const QString &field, const QString &name);

} // namespace store
