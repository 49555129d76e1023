/*
 * Describes the workshop's two transfer tables with field definitions borrowed from the program's
 * own tables, and opens their files from the transfer directory. Opening starts by closing both
 * slots, then registers the definitions, then opens each file and checks that it has the fields.
 * The import can therefore read any field of the definitions without testing for it.
 */
#include "workshop/transfertables.h"

#include "app/runcontext.h"
#include "customers/klantentable.h"
#include "documents/doctables.h"
#include "platform/fileutil.h"
#include "store/workareas.h"

#include <QDir>
#include <QFileInfo>

namespace lists {

namespace {

// The fields of `from` with the given names, as that table defines them.
QList<store::FieldDef> fieldsOf(const store::TableDef &from, const QStringList &names)
{
    // The result follows the order of `names`. A name the source table lacks is dropped without an
    // error, and `openOne` will then not ask for it either.
    QList<store::FieldDef> result;
    for (const QString &name : names) {
        for (const store::FieldDef &f : from.fields) {
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                result << f;
        }
    }
    return result;
}

// The empty last part declares no indexes of our own, since the files belong to the workshop
// module.
store::TableDef foreign(const QString &name, QList<store::FieldDef> fields)
{
    store::TableDef def{name, std::move(fields), {}};
    def.foreignIndexSurvivesDeleteMarks = true;
    return def;
}

store::Error openOne(app::RunContext &ctx,
                     int slot,
                     const QString &directory,
                     const store::TableDef &def)
{
    const QString file = def.name + QStringLiteral(".dbf");
    const QString path = platform::files::findFile(directory, file);
    if (path.isEmpty())
        return store::Error::make(store::Error::Kind::Missing,
                                  QStringLiteral("%1 is niet gevonden in %2")
                                          .arg(file, QDir::toNativeSeparators(directory)));
    store::WorkAreas &areas = ctx.workAreas();
    if (store::Error e = areas.use(slot, path, store::OpenMode::Shared)) {
        // The path goes in front of the reason, because the user has two files to tell apart.
        e.reason = QStringLiteral("%1: %2").arg(path, e.reason);
        return e;
    }
    const store::Table &table = *areas[slot].table();
    // Only the names are compared, not types or widths. At the first missing field the slot is
    // closed again, so no table that fails the check stays open in it.
    for (const store::FieldDef &f : def.fields) {
        if (table.fieldIndex(f.name) < 0) {
            areas.close(slot);
            return store::Error::make(store::Error::Kind::Invalid,
                                      QStringLiteral("%1 heeft geen veld %2").arg(path, f.name));
        }
    }
    return {};
}

} // namespace

store::TableDef tranklTable()
{
    // Every field listed here is required: a file without it is refused as Invalid. The list
    // covers what `writeCustomer` copies, and the two added below are for the invoice header.
    QList<store::FieldDef> fields = fieldsOf(
            customers::klantenTable(),
            {"nummerpl",  "klantnaam", "straat",   "postcode",   "plaats", "telefoon",
             "chassisnr", "frans",     "merk",     "cilinder",   "kw",     "brandstof",
             "motornr",   "sleutelnr", "kleur",    "bandenmaat", "diesel", "benzine",
             "hibride",   "electr",    "fax",      "gsm",        "email",  "btw6",
             "ingebruik", "handelaar", "klantopm", "klantbtw"});
    fields << fieldsOf(documents::factuurTable(), {"fckm", "fccarpass"});
    return foreign(QStringLiteral("trankl"), fields);
}

store::TableDef trandbTable()
{
    // The plate is what ties a line to its job; no job number is asked for.
    QList<store::FieldDef> fields = fieldsOf(customers::klantenTable(), {"nummerpl"});
    fields << fieldsOf(documents::verkoopTable(),
                       {"artikel", "aantal", "arteuros", "beschrijf", "artkort"});
    return foreign(QStringLiteral("trandb"), fields);
}

QString transferDirectory(const QString &eaccount)
{
    // The directory may be written the Windows way.
    const QString dir = eaccount.trimmed().replace(u'\\', u'/');
    // Unset and not found give the same empty result, so callers need a single test. " D:\in "
    // becomes "D:/in" before the check.
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QString();
}

store::Error openTransferTables(app::RunContext &ctx, const QString &directory)
{
    store::WorkAreas &areas = ctx.workAreas();
    // A table opened before without its definition is opened again with it.
    areas.close(app::slot::transferLines);
    areas.close(app::slot::transferJobs);
    // The definitions must be known before the files are opened below.
    areas.define(trandbTable());
    areas.define(tranklTable());
    // If the jobs table then fails to open, this one stays open in its slot until the next call
    // closes it.
    if (store::Error e = openOne(ctx, app::slot::transferLines, directory, trandbTable()))
        return e;
    return openOne(ctx, app::slot::transferJobs, directory, tranklTable());
}

} // namespace lists
