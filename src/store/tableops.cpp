/*
 * Carries out work on whole tables: removing and creating their files, filling one from another,
 * and handing packs, zaps and index work to the code that does them. An empty Error means success,
 * so a step is tested by its Error and a failure goes straight back to the caller. appendFrom
 * matches fields by name once, then passes the values through convert, which decides what the
 * target is given and whether it counts as cut. Earlier steps are not undone when a later one
 * fails.
 */
#include "store/tableops.h"

#include "store/fieldcodec.h"
#include "store/filenames.h"
#include "store/tablerewrite.h"
#include "store/tagindex.h"

#include <QFile>
#include <QFileInfo>

namespace store {

namespace {

Error needsExclusive(const Table &table, const char *what)
{
    if (table.mode() == OpenMode::Exclusive)
        return {};
    return Error::make(Error::Kind::Invalid,
                       QStringLiteral("%1: %2 needs the table open exclusively")
                               .arg(table.path(), QLatin1String(what)));
}

// completeBaseName drops only the last suffix, so a.b.dbf leads to a.b.fpt and a.b.cdx. A file
// that is not found is skipped; a failure ends the loop with the files before it already gone.
Error removeTableFiles(const QString &dbfPath)
{
    const QFileInfo info(dbfPath);
    for (const char *ext : {".dbf", ".fpt", ".dbt", ".cdx"}) {
        const QString p = findFileNoCase(info.path(), info.completeBaseName() + QLatin1String(ext));
        if (!p.isEmpty() && !QFile::remove(p))
            return Error::refused(Error::Kind::Io,
                                  Error::Cause::None,
                                  p,
                                  QStringLiteral("%1: cannot remove it").arg(p));
    }
    return {};
}

// The value as the target field takes it; false when it does not fit whole.
bool convert(const TableAccess::Impl &target, int field, const Value &value, Value *out)
{
    const Field &f = target.layout.fields[field];
    const FieldCodec codec = target.layout.codecs[field];
    if (codec == FieldCodec::Memo) {
        *out = value.isNull() ? Value() : Value(value.toText());
        return true;
    }
    if (codec == FieldCodec::Text) {
        const QString text = value.toText();
        QByteArray bytes = target.codePage->encode(text);
        // The width is counted in encoded bytes without trailing blanks: "AB  " fits a field of 2,
        // "ABC" leaves end at 3 and returns false. The whole text is handed out either way.
        qsizetype end = bytes.size();
        while (end > 0 && bytes[end - 1] == ' ')
            --end;
        *out = Value(text);
        return end <= f.length;
    }
    // A trial run: only whether encode succeeds matters, and the bytes are dropped. On failure the
    // value becomes empty instead of a part of a number.
    QByteArray scratch(f.length, ' ');
    if (codec::encode(f, codec, value, *target.codePage, scratch.data())) {
        *out = Value();
        return false;
    }
    *out = value;
    return true;
}

} // namespace

Error appendFrom(Table &target, const QString &sourcePath, AppendReport *report)
{
    AppendReport local;
    AppendReport &r = report ? *report : local;
    r = AppendReport();
    r.source = sourcePath;
    Error e;
    const TableAccess::Impl &impl = TableAccess::impl(target);
    const std::unique_ptr<Table> source = Table::open(
            sourcePath, OpenMode::Shared, &e, impl.logSink);
    if (!source)
        return e;
    const QList<Field> &fields = target.fields();
    // Looked up once, not per record. A target with NAME and AGE and a source with only AGE gives
    // -1, 0.
    QList<int> from; // per target field, the source field or -1
    for (const Field &f : fields)
        from.append(source->fieldIndex(f.name));

    QList<Value> values(fields.size());
    QList<int> cut;
    for (quint32 rec = 1; rec <= source->recordCount(); ++rec) {
        if (source->isDeleted(rec)) {
            ++r.skippedDeleted;
            continue;
        }
        cut.clear();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            values[i] = Value();
            if (from[i] < 0)
                continue;
            if (!convert(impl, int(i), source->value(rec, from[i]), &values[i]))
                cut.append(int(i));
        }
        // Cuts are noted after the append because the target's record number is known only then,
        // and so that a failed append leaves no entry for it.
        quint32 added = 0;
        if (Error e = target.append(values, &added))
            return e;
        ++r.appended;
        for (int i : cut)
            r.cut.append({target.name(), added, fields[i].name, rec});
    }
    return {};
}

Error createTable(const QString &path, const QList<FieldDef> &fields, bool replaceExisting)
{
    if (replaceExisting) {
        if (Error e = removeTableFiles(path))
            return e;
    }
    Error e;
    const std::unique_ptr<Table> t = Table::create(path, fields, &e);
    return e;
}

QList<FieldDef> fieldDefs(const Table &table)
{
    QList<FieldDef> out;
    for (const Field &f : table.fields())
        out.append({f.name, f.type, f.length, f.decimals});
    return out;
}

Error copyStructure(const Table &source, const QString &targetPath, bool replaceExisting)
{
    return createTable(targetPath, fieldDefs(source), replaceExisting);
}

Error pack(Table &table)
{
    return rewrite::run(TableAccess::impl(table), rewrite::Keep::Live);
}

Error zap(Table &table)
{
    return rewrite::run(TableAccess::impl(table), rewrite::Keep::None);
}

Error reindex(Table &table)
{
    // pack and zap leave this check to rewrite::run; reindex does not pass through there.
    if (Error e = needsExclusive(table, "reindex"))
        return e;
    return TableIndexes::of(table).rebuildAll();
}

Error indexOn(WorkArea &area, const QString &field, const QString &name)
{
    if (!area.isOpen())
        return Error::make(Error::Kind::Invalid,
                           QStringLiteral("no table is open in this work area"));
    // The tag has to be there first, since setOrder is given only its name.
    TableIndexes::of(*area.table()).addTemporary({name, {{field}}, false});
    return area.setOrder(name);
}

} // namespace store
