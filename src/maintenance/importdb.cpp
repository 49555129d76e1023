/*
 * Imports the tables of the previous program into the current data, all of them or none. After the
 * user's confirmation and the checks that can refuse, the current tables are copied to a staging
 * folder, the old records are appended and converted there, and the result is checked and then
 * copied over the data. The steps share one Import object, whose first recorded failure makes the
 * later steps return at once. The order is fixed: the customers must be converted before their
 * remarks are added, and the used cars are completed from the invoices only after the commit.
 */
#include "maintenance/importdb.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/btwstr.h"
#include "customers/klantentable.h"
#include "maintenance/cloud.h"
#include "maintenance/cutreport.h"
#include "platform/fileutil.h"
#include "platform/memvars.h"
#include "platform/textfile.h"
#include "store/tableops.h"
#include "usedcars/importokk1.h"
#include "usedcars/okkazietable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace maintenance {

namespace {

const QString waitPrompt = QStringLiteral("druk op toets om verder te gaan");

// The tables the import writes. They are converted in a staging folder, checked there, and
// copied over the data only when every one succeeded.
const QStringList importedTables = {QStringLiteral("factuur"),
                                    QStringLiteral("verkoop"),
                                    QStringLiteral("codes"),
                                    QStringLiteral("gvdwagen"),
                                    QStringLiteral("offerte"),
                                    QStringLiteral("offverk"),
                                    QStringLiteral("carpass"),
                                    QStringLiteral("fcvar"),
                                    QStringLiteral("werk"),
                                    QStringLiteral("okkazie"),
                                    QStringLiteral("klanten")};
// commit() rebuilds the indexes of these once they are in the data folder. The list has to agree
// with the conversion: factuur, codes and offerte are passed to copydb() as indexed, and klanten
// is reindexed by importdb2().
const QStringList indexedTables = {QStringLiteral("factuur"),
                                   QStringLiteral("codes"),
                                   QStringLiteral("offerte"),
                                   QStringLiteral("klanten")};

// The state shared by the steps of one import. Each step works in slot 1 (importopm() also in slot
// 2) and begins by closing all areas, so a step that returned early with a table open does not
// disturb what follows.
struct Import
{
    app::RunContext &ctx;
    app::Screen &screen;
    QString source;  // the checked copy of the previous version's tables
    QString staging; // the converted tables wait here
    QString failure; // the first table that failed, with its reason; nothing is imported then
    QMap<QString, quint32> counts; // records each converted table must hold
    QStringList notPutBack;        // tables whose current files stayed under their aside name

    store::WorkAreas &areas() const { return ctx.workAreas(); }
    QString local(const QString &name) const
    {
        return QDir(staging).filePath(name + QStringLiteral(".dbf"));
    }
    QString old(const QString &name) const
    {
        return QDir(source).filePath(name + QStringLiteral(".dbf"));
    }
    store::TextLanguage language() const { return ctx.ui().language(); }
    // The first failure is kept: its table and the reason in the screen's language; the
    // technical detail goes to the event log.
    void fail(const QString &name,
              const QString &reason,
              const QString &detail,
              const QString &what = QStringLiteral("kon niet geconverteerd worden"))
    {
        // Each failure is printed and logged, but only the first one is kept, so a later failure,
        // for instance while putting tables back, does not replace the cause that the closing
        // message gives.
        screen.print(QStringLiteral("database ") + name + u' ' + what + QStringLiteral(": ")
                     + reason);
        app::tolog(ctx, QStringLiteral("import: database ") + name + QStringLiteral(": ") + detail);
        if (failure.isEmpty())
            failure = QStringLiteral("database ") + name + QStringLiteral(": ") + reason;
    }
    // Returns true when there was an error, so calls can be chained in a condition: with || or &&
    // the first failure keeps the remaining steps from running.
    bool failed(const QString &name, const store::Error &e)
    {
        if (e)
            fail(name, app::storeReason(e, language()), e.reason);
        return bool(e);
    }
    // A file of the table that could not be copied or renamed in the folder.
    void fileFailed(const QString &name,
                    const QString &folder,
                    const QString &detail,
                    const QString &what = QStringLiteral("kon niet geconverteerd worden"))
    {
        // The detail is wrapped as an Io error only to get its text in the user's language; the
        // log receives the detail itself.
        fail(name,
             store::damageText(store::Error::make(store::Error::Kind::Io, detail), language())
                     + QStringLiteral(" (") + QDir::toNativeSeparators(folder) + u')',
             detail,
             what);
    }
    bool stopped() const { return !failure.isEmpty(); }
    // The old records appended, every value cut to fit reported.
    bool append(const QString &name, store::WorkArea &area, const QString &from)
    {
        store::AppendReport report;
        const store::Error e = store::appendFrom(*area.table(), from, &report);
        // Reported before the result is tested, so values cut in the records that did come over
        // are shown even when the append then fails.
        reportCuts(ctx, screen, name, report);
        return !failed(name, e);
    }
    void counted(const QString &name, store::WorkArea &area)
    {
        // Take the count after the last append or pack of a table: check() compares it with the
        // file as reopened, and a count taken earlier would make a good table fail.
        counts[name] = area.table()->recordCount();
    }

    bool stage();
    bool check();
    bool commit();
    void copydb(const QString &name, bool indexed);
    void writeListing();
    void importdb3();
    void importdb2();
    void importopm();
};

// The current tables copied into the staging folder, where the import appends to them.
bool Import::stage()
{
    // Every table of the list is staged, not only those found in the old program, because commit()
    // later copies the whole list back from staging.
    const QString data = ctx.path(QStringLiteral("data"));
    for (const QString &name : importedTables) {
        QString error;
        QStringList links;
        if (!platform::files::copyTable(data, name, staging, {}, {}, &error, &links)) {
            fileFailed(name, staging, error);
            return false;
        }
        // A copy can succeed and still name links. One linked file is enough to end the import
        // here, before anything is converted.
        if (!links.isEmpty()) {
            const QString linked = links.join(u' ');
            fail(name,
                 linked
                         + (language() == store::TextLanguage::French
                                    ? QStringLiteral(" est un lien")
                                    : QStringLiteral(" is een link")),
                 linked + QStringLiteral(": symbolic link"));
            return false;
        }
    }
    return true;
}

// Every converted table opens, with sound memos, and holds what its conversion left.
bool Import::check()
{
    // Closes the converted tables first, so that what is opened below is the file as it was left
    // on disk.
    areas().closeAll();
    // Only tables that were counted are looked at. One that the old program did not have was not
    // converted and has no entry here.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        store::Error e;
        const auto table = store::Table::open(
                local(it.key()), store::OpenMode::Shared, &e, areas().logSink());
        // The number of records is compared before verify() runs, so a table that lost records is
        // reported with both numbers: 98 found where 100 were counted gives "98 records in plaats
        // van 100".
        if (table && table->recordCount() != it.value()) {
            fail(it.key(),
                 (language() == store::TextLanguage::French
                          ? QStringLiteral("%1 enregistrements au lieu de %2")
                          : QStringLiteral("%1 records in plaats van %2"))
                         .arg(table->recordCount())
                         .arg(it.value()),
                 QStringLiteral("%1 records instead of %2")
                         .arg(table->recordCount())
                         .arg(it.value()));
            return false;
        }
        if (table && !e)
            e = table->verify();
        if (failed(it.key(), e))
            return false;
    }
    return true;
}

// The name under which a current table waits in `data` while the checked one takes its place.
QString asideName(const QString &name)
{
    // For klanten this gives "klanten.voorimport". The name must differ from every table of the
    // import, as both sets of files lie in the same folder.
    return name + QStringLiteral(".voorimport");
}

void removeTable(const QString &dir, const QString &name)
{
    for (const QString &file : platform::files::tableFiles(dir, name, {}))
        QFile::remove(file);
}

// The checked tables take the place of the current ones, all of them or none: a copy of each
// current table waits beside it until every checked table is in and indexed, and is put back
// on any failure.
bool Import::commit()
{
    areas().closeAll();
    const QString data = ctx.path(QStringLiteral("data"));
    const QString what = QStringLiteral("kon niet overgezet worden");
    QStringList aside;
    // Deletes the copies still listed in aside. putBack() takes a name off that list when its
    // rename fails, since that copy is then what the user needs to restore the table.
    const auto dropAside = [&] {
        for (const QString &name : aside)
            removeTable(data, asideName(name));
    };
    for (const QString &name : importedTables) {
        QString error;
        // Listed before the copy is tried, so that the files of a copy that broke off halfway are
        // removed as well.
        aside.append(name);
        if (!platform::files::copyTable(data, name, data, asideName(name), {}, &error)) {
            fileFailed(name, data, error, what);
            dropAside();
            return false;
        }
    }

    // The tables whose files in data may have been touched. A name is added before its copy
    // starts, so a table that was only partly overwritten is put back too; those not yet reached
    // keep their files.
    QStringList placed;
    const auto putBack = [&] {
        // The reindexing may have left a table open, and its files have to be closed before they
        // are removed or replaced.
        areas().closeAll();
        for (const QString &name : placed) {
            // What the import brought that the current table did not have goes; the rest is
            // replaced by the copy.
            const QStringList before = platform::files::tableFiles(data, asideName(name), {});
            for (const QString &file : platform::files::tableFiles(data, name, {})) {
                // suffix() takes what follows the last dot, so the dot within the aside name does
                // not matter. With only a .dbf set aside and a .dbf and .fpt in place now, the
                // .fpt is removed and the .dbf is left for the rename to replace.
                const QString suffix = QFileInfo(file).suffix();
                if (std::none_of(before.begin(), before.end(), [&](const QString &old) {
                        return QFileInfo(old).suffix() == suffix;
                    }))
                    QFile::remove(file);
            }
            QString error;
            if (!platform::files::renameTable(data, asideName(name), name, {}, &error)) {
                // The copy stays where it is, for the user to put back by hand.
                fileFailed(name, data, error, QStringLiteral("kon niet teruggezet worden"));
                // Without this, dropAside() below would delete the copy that could not be renamed.
                // The name also goes to notPutBack, from which runImport() tells the user where
                // the former data is.
                aside.removeAll(name);
                notPutBack.append(name);
            }
        }
        dropAside();
    };
    for (const QString &name : importedTables) {
        QString error;
        placed.append(name);
        if (!platform::files::copyTable(staging, name, data, {}, {}, &error)) {
            fileFailed(name, data, error, what);
            putBack();
            return false;
        }
    }
    // The indexes are rebuilt on the tables in their final place, while the copies aside still
    // exist: a failure here undoes all the tables, also those reindexed before it.
    for (const QString &name : indexedTables) {
        store::Error e = areas().use(
                1,
                ctx.path(QStringLiteral("data/") + name + QStringLiteral(".dbf")),
                store::OpenMode::Exclusive);
        if (!e)
            e = areas().area(1).reindex();
        // Done before the error is looked at: putBack() must find no table open, and the next
        // round uses slot 1 again.
        areas().closeAll();
        if (e) {
            fail(name, app::storeReason(e, language()), e.reason, what);
            putBack();
            return false;
        }
    }
    // From here on the import cannot be undone: the copies of the former tables are deleted.
    dropAside();
    return true;
}

// Appends the old records of one table to its staged copy, for tables that need no change of
// fields. The count for check() is taken last, after packing and flushing. Any failure is recorded
// and ends the method, and the calls after it then do nothing.
void Import::copydb(const QString &name, bool indexed)
{
    if (stopped())
        return;
    areas().closeAll();
    // An old table that does not exist is no failure: the user is told, the staged copy stays as
    // it is, and the import goes on with the next table.
    if (!QFileInfo::exists(old(name))) {
        screen.print(QStringLiteral("database ") + name
                     + QStringLiteral(" is niet gevonden in het oude programma, data niet "
                                      "geconverteerd"));
        screen.waitKey(waitPrompt);
        return;
    }
    if (failed(name, areas().use(1, local(name), store::OpenMode::Exclusive)))
        return;
    store::WorkArea &area = areas().area(1);
    // Taken before the append to know where the new lines begin: with 3 records before and 5
    // brought in, the loop below handles records 4 to 8. That holds because verkoop and offverk
    // are not packed, which could renumber the records.
    const quint32 before = area.table()->recordCount();
    if (!append(name, area, old(name)))
        return;
    if (indexed) {
        // Packing comes first, since it removes the records marked as deleted and can move the
        // others to new numbers; an index built earlier would not match.
        if (failed(name, area.pack()) || failed(name, area.reindex()))
            return;
        screen.print(QStringLiteral("database ") + name
                     + QStringLiteral(" is gecopieerd en ge-reindexed"));
    } else {
        screen.print(QStringLiteral("database ") + name + QStringLiteral(" is gecopieerd"));
    }
    if (name == QLatin1String("verkoop") || name == QLatin1String("offverk")) {
        // Only the lines just brought in: lines already here keep their own rate.
        for (quint32 r = before + 1; r <= area.table()->recordCount(); ++r) {
            area.go(r);
            // Whatever rate the old line had is overwritten with 21.
            area.replace(u"artbtw", store::Value(21));
        }
        screen.print(QStringLiteral("de btw van elk artikel van ") + name
                     + QStringLiteral(" wordt op 21% gezet"));
    }
    // Flushed before counting, so that a table that could not be written out gets no entry in
    // counts.
    if (failed(name, area.table()->flush()))
        return;
    counted(name, area);
    // writeListing() reads the table that is open in slot 1, so it has to be called before the
    // areas are closed.
    if (name == QLatin1String("fcvar"))
        writeListing();
    areas().closeAll();
    screen.waitKey(waitPrompt);
}

// Writes the last record of fcvar as two lines, field names above values. It expects the staged
// fcvar open in slot 1, and writes to the program's own folder and not to staging.
void Import::writeListing()
{
    store::WorkArea &area = areas().area(1);
    area.goBottom();
    const QStringList fields{
            QStringLiteral("fcnaam"), QStringLiteral("cpsenderid"), QStringLiteral("btwnummer")};
    QString heading = QStringLiteral("Record#");
    QString line = QString::number(area.recno()).rightJustified(7);
    for (const QString &field : fields) {
        const QString value = area.value(field).toText();
        // Each column is as wide as the longer of name and value, so both lines stay aligned: a
        // value of 12 characters under btwnummer, which has 9, makes the column 12 wide. The
        // number is set to 7 to match "Record#".
        const int width = std::max(int(value.size()), int(field.size()));
        heading += u' ' + field.leftJustified(width);
        line += u' ' + value.leftJustified(width);
    }
    platform::textfile::write(importListingPath(ctx), {heading.trimmed(), line});
}

// The make and model of the previous version go together in `merk`, the fuel letter into the
// logical fuel fields.
void convertVehicle(store::WorkArea &area)
{
    // Only the make is trimmed: "ABC   " and "X1" become "ABC X1". The model is read here, so it
    // must still hold its old value when this function is called.
    area.replace(u"merk", area.text(u"merk").trimmed() + u' ' + area.text(u"model"));
    const QString fuel = area.text(u"brandstof").trimmed();
    // Both flags are written each time, so any letter other than D or B leaves both false.
    area.replace(u"diesel", fuel == QLatin1String("D"));
    area.replace(u"benzine", fuel == QLatin1String("B"));
}

// Converts the used cars by way of a work table. The old records go into okkazieedit, which has
// the additional model field, are converted there, and are then appended to the staged okkazie.
// The work table's name is not in importedTables, so commit() does not bring it to the data.
void Import::importdb3()
{
    if (stopped())
        return;
    std::unique_ptr<app::Screen> window = ctx.ui().openScreen(25, 80, QStringLiteral("importdb3"));
    window->print(
            QStringLiteral("de okkazie database wordt geconverteerd naar de nieuwe structuur"));
    window->waitKey(waitPrompt);
    areas().closeAll();
    const QString edit = local(QStringLiteral("okkazieedit"));
    if (!QFileInfo::exists(edit)) {
        // The work table holds the old model besides this version's used-car fields.
        QList<store::FieldDef> fields = usedcars::okkazieTable().fields;
        fields.append({"model", 'C', 20});
        if (failed(QStringLiteral("okkazieedit"), store::createTable(edit, fields)))
            return;
    }
    if (failed(QStringLiteral("okkazieedit"), areas().use(1, edit, store::OpenMode::Exclusive)))
        return;
    store::WorkArea &area = areas().area(1);
    if (failed(QStringLiteral("okkazieedit"), area.zap()))
        return;
    // Without an old okkazie the work table stays empty, and the steps below still run and count
    // the staged table as it is.
    if (QFileInfo::exists(old(QStringLiteral("okkazie")))
        && !append(QStringLiteral("okkazie"), area, old(QStringLiteral("okkazie"))))
        return;
    for (area.goTop(); !area.eof(); area.skip())
        convertVehicle(area);
    // The converted values have to be on disk before the areas are closed, because the next append
    // reads the work table again by its path.
    if (failed(QStringLiteral("okkazieedit"), area.table()->flush()))
        return;
    areas().closeAll();
    // Each step runs only when the one before it succeeded, so the count is taken of a table that
    // was opened, filled and flushed.
    if (!failed(QStringLiteral("okkazie"),
                areas().use(1, local(QStringLiteral("okkazie")), store::OpenMode::Exclusive))
        && append(QStringLiteral("okkazie"), areas().area(1), edit)
        && !failed(QStringLiteral("okkazie"), areas().area(1).table()->flush()))
        counted(QStringLiteral("okkazie"), areas().area(1));
    areas().closeAll();
}

// Converts the customers in the same two stages as importdb3(), through klantenedit, and also
// rewrites the VAT numbers. The staged klanten is reindexed at the end, and importopm() relies on
// its records being there.
void Import::importdb2()
{
    if (stopped())
        return;
    std::unique_ptr<app::Screen> window = ctx.ui().openScreen(25, 80, QStringLiteral("importdb2"));
    window->print(
            QStringLiteral("de klantendatabase wordt geconverteerd naar de nieuwe structuur"));
    window->waitKey(waitPrompt);
    areas().closeAll();
    const QString name = QStringLiteral("klantenedit");
    const QString edit = local(name);
    if (failed(name, store::createTable(edit, customers::klantenTable().fields, true))
        || failed(name, areas().use(1, edit, store::OpenMode::Exclusive)))
        return;
    store::WorkArea &area = areas().area(1);
    if (QFileInfo::exists(old(QStringLiteral("klanten")))
        && !append(QStringLiteral("klanten"), area, old(QStringLiteral("klanten"))))
        return;
    for (area.goTop(); !area.eof(); area.skip()) {
        // Customers without a VAT number keep the empty field; btwstr() is called only for a
        // number that has something in it.
        const QString vat = area.text(u"klantbtw").trimmed();
        if (!vat.isEmpty())
            area.replace(u"klantbtw", customers::btwstr(vat));
        // Must come before the model is emptied, as it is what saves the model, by adding it to
        // `merk`.
        convertVehicle(area);
        // A model beginning with "1" would read as the VAT exemption.
        area.replace(u"model", QString());
    }
    if (failed(name, area.table()->flush()))
        return;
    areas().closeAll();
    if (!failed(QStringLiteral("klanten"),
                areas().use(1, local(QStringLiteral("klanten")), store::OpenMode::Exclusive))
        && append(QStringLiteral("klanten"), areas().area(1), edit)
        && !failed(QStringLiteral("klanten"), areas().area(1).reindex())
        && !failed(QStringLiteral("klanten"), areas().area(1).table()->flush()))
        counted(QStringLiteral("klanten"), areas().area(1));
    areas().closeAll();
}

// Brings the four remark fields of each old customer together in klantopm of the staged customer
// with the same plate. It has to run after importdb2(), which puts those customers there and is
// then finished with the klantenedit name used again here. Only a field of existing records is
// replaced, so the count that importdb2() took still holds.
void Import::importopm()
{
    if (stopped())
        return;
    std::unique_ptr<app::Screen> window = ctx.ui().openScreen(25, 80, QStringLiteral("importopm"));
    window->print(QStringLiteral("de opmerkingen van de oude klantendatabase worden naar de "
                                 "nieuwe software gecopieerd"));
    window->waitKey(waitPrompt);
    areas().closeAll();
    const QString name = QStringLiteral("klantenedit");
    const QString edit = local(name);
    const QString oldCustomers = old(QStringLiteral("klanten"));
    if (!QFileInfo::exists(oldCustomers))
        return;
    {
        // Opened only to take over its structure, which has the separate remark fields. The block
        // ends the life of this table before appendFrom() reads the same file below.
        store::Error e;
        const auto oldTable = store::Table::open(
                oldCustomers, store::OpenMode::Shared, &e, areas().logSink());
        if (!oldTable) {
            failed(name, e);
            return;
        }
        if (failed(name, store::copyStructure(*oldTable, edit, true)))
            return;
    }
    if (failed(name, areas().use(1, edit, store::OpenMode::Exclusive))
        || failed(name, store::appendFrom(*areas().area(1).table(), oldCustomers))
        || failed(QStringLiteral("klanten"),
                  areas().use(2, local(QStringLiteral("klanten")), store::OpenMode::Exclusive))) {
        areas().closeAll();
        return;
    }
    store::WorkArea &oldArea = areas().area(1);
    store::WorkArea &customers = areas().area(2);
    // The width of the plate field in the old table, used to bring both sides to the same form
    // before they are compared.
    const int width = [&] {
        for (const store::FieldDef &f : store::fieldDefs(*oldArea.table()))
            if (f.name.compare(QLatin1String("nummerpl"), Qt::CaseInsensitive) == 0)
                return int(f.length);
        return 0;
    }();
    const auto widthOf = [width](const QString &plate) {
        // Pads with spaces and, through the last argument, also cuts: at a width of 10, "ABC123"
        // with or without trailing spaces gives the same 10 characters, and a longer plate is
        // compared on its first 10.
        return plate.leftJustified(width, u' ', true);
    };
    for (oldArea.goTop(); !oldArea.eof(); oldArea.skip()) {
        const QString plate = widthOf(oldArea.text(u"nummerpl"));
        // An old customer whose plate is not found among the staged ones is passed over without a
        // message; his remarks are not imported.
        if (!customers.locate([&](const store::WorkArea &c) {
                return widthOf(c.text(u"nummerpl")) == plate;
            }))
            continue;
        const QStringList remarks{oldArea.text(u"opm1"),
                                  oldArea.text(u"opm2"),
                                  oldArea.text(u"opm3"),
                                  oldArea.text(u"opm4")};
        // Empty remarks are joined too, so there are always three separators and each remark keeps
        // its line: "a", "", "b" and "" become a, an empty line, b and an empty line.
        const QString joined = remarks.join(u'\r');
        // Leaves the loop and not the method, so that the flush and the closing of both areas
        // below still take place.
        if (failed(QStringLiteral("klanten"), customers.replace(u"klantopm", joined)))
            break;
        window->print(plate + u' ' + joined);
    }
    failed(QStringLiteral("klanten"), customers.table()->flush());
    areas().closeAll();
}

// A second import would double every document, customer and used car.
QString dataAlreadyPresent(app::RunContext &ctx)
{
    // Returns the first of these four that has a record, and an empty string when none is found to
    // have one; runImport() names the table in its refusal.
    for (const char *name : {"factuur", "verkoop", "klanten", "okkazie"}) {
        store::Error e;
        const auto t = store::Table::open(
                ctx.path(QStringLiteral("data/%1.dbf").arg(QLatin1String(name))),
                store::OpenMode::Shared,
                &e,
                ctx.workAreas().logSink());
        if (t && t->recordCount() > 0)
            return QString::fromLatin1(name);
    }
    return {};
}

// The screen is 80 columns wide and the folder is typed from column 0, so this is the widest field
// that leaves the last column free.
constexpr int folderWidth = 79;

QString settingPath(const app::RunContext &ctx)
{
    return ctx.path(QStringLiteral("importdir.mem"));
}

void rememberPreviousDir(const app::RunContext &ctx, const QString &folder)
{
    platform::MemVars vars = platform::MemVars::load(settingPath(ctx));
    vars.set(QStringLiteral("importdir"), folder);
    vars.save(settingPath(ctx));
}

} // namespace

QString rememberedPreviousDir(const app::RunContext &ctx)
{
    // A stored folder of nothing but spaces counts as none, and the default is offered instead.
    const QString folder
            = platform::MemVars::load(settingPath(ctx)).text(QStringLiteral("importdir")).trimmed();
    return folder.isEmpty() ? previousVersionDataDir : folder;
}

QString importListingPath(const app::RunContext &ctx)
{
    return ctx.path(QStringLiteral("fcvar.txt"));
}

// Runs the whole import in the user's presence. NotConfirmed means the user did not answer IMPORT
// or gave no folder; Refused covers every check or step that stopped it; Done is returned only
// after the commit. Given a previousDir, it neither asks for the folder nor remembers it.
ImportOutcome runImport(app::RunContext &ctx, const std::optional<QString> &previousDir)
{
    std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(25, 80, QStringLiteral("importdb"));
    screen->print(QStringLiteral(">>>>>>>>>>>>>>>> OPGELET !! <<<<<<<<<<<<<<<<<"));
    screen->print(QStringLiteral(
            "U staat op het punt gegevens van het oude ZE4 programma te importeren,"));
    screen->print(QStringLiteral("facturen, klanten, okkazies..."));
    screen->print(QStringLiteral("Neem eerst een backup van het programma, vooraleer u dit doet"));
    screen->print(QStringLiteral("Alle klantgegevens staan in de map: ")
                  + QDir::toNativeSeparators(ctx.tarvdir()));
    screen->print(QStringLiteral("Indien u een backup hebt "));
    screen->say(7, 0, QStringLiteral("antwoord dan IMPORT in hoofdletters:"));
    // The prompt takes columns 0 to 35, so the field starts at 37 after one blank. The comparison
    // is exact: "import" in small letters ends the import without action.
    const app::FieldResult answer = screen->get(7, 37, {QString(6, u' '), {}, 6});
    if (answer.text.trimmed() != QLatin1String("IMPORT")) {
        screen->print(QStringLiteral("geen actie ondernomen"));
        screen->waitKey(waitPrompt);
        return ImportOutcome::NotConfirmed;
    }
    if (!requireCloudLock(ctx))
        return ImportOutcome::Refused;
    const auto refuse = [&](const QString &why) {
        screen->print(why);
        screen->waitKey(waitPrompt);
        return ImportOutcome::Refused;
    };
    // The shared tables would then be elsewhere than where the import writes.
    if (ctx.cloudInUse())
        return refuse(QStringLiteral("de import kan niet met een cloud data directory, er werd "
                                     "niets geïmporteerd"));
    if (const QString full = dataAlreadyPresent(ctx); !full.isEmpty())
        return refuse(QStringLiteral("database ") + full
                      + QStringLiteral(" bevat al gegevens, er werd niets geïmporteerd; "
                                       "\"Ledigen\" maakt de data eerst leeg"));

    QString folder;
    if (previousDir) {
        folder = *previousDir;
    } else {
        screen->say(9, 0, QStringLiteral("map van het oude programma:"));
        const QString offered = rememberedPreviousDir(ctx);
        const app::FieldResult typed = screen->get(
                10, 0, {offered.leftJustified(folderWidth), {}, folderWidth});
        if (typed.key == app::Key::Escape || typed.text.trimmed().isEmpty()) {
            screen->print(QStringLiteral("geen actie ondernomen"));
            screen->waitKey(waitPrompt);
            return ImportOutcome::NotConfirmed;
        }
        folder = typed.text.trimmed();
        // Remembered before the folder is examined, so a folder that dbdiag() turns down is still
        // offered the next time.
        rememberPreviousDir(ctx, folder);
    }
    const QString source = dbdiag(ctx, *screen, folder);
    if (source.isEmpty())
        return ImportOutcome::Refused;
    // Lies within the program's folder and is deleted with its contents when this function
    // returns, on every path; the work tables go with it.
    const QTemporaryDir staging(ctx.path(QStringLiteral("importXXXXXX")));
    // Filled in the order of the members, so a field added to Import or moved there has to be
    // followed here.
    Import run{ctx, *screen, source, staging.path(), {}, {}, {}};
    if (!staging.isValid())
        run.failure = QStringLiteral("de werkmap: ") + staging.errorString();
    else
        run.stage();
    // These calls need no test in between, as copydb() returns at once after a failure, one of the
    // staging folder included. okkazie and klanten are not among them: their fields change, and
    // importdb3() and importdb2() handle them.
    run.copydb(QStringLiteral("factuur"), true);
    run.copydb(QStringLiteral("verkoop"), false);
    run.copydb(QStringLiteral("codes"), true);
    run.copydb(QStringLiteral("gvdwagen"), false);
    run.copydb(QStringLiteral("offerte"), true);
    run.copydb(QStringLiteral("offverk"), false);
    run.copydb(QStringLiteral("carpass"), false);
    run.copydb(QStringLiteral("fcvar"), false);
    run.copydb(QStringLiteral("werk"), false);

    const auto step = [&](const QString &text) {
        screen->print(text);
        screen->waitKey(waitPrompt);
    };
    if (!run.stopped()) {
        step(QStringLiteral("okkazie database aanpassen"));
        run.importdb3();
    }
    if (!run.stopped()) {
        step(QStringLiteral("importeren en bewerken van klanten-database"));
        run.importdb2();
    }
    if (!run.stopped()) {
        step(QStringLiteral("opmerkingen van de klanten importeren"));
        run.importopm();
    }
    // Nothing reaches the data unless every table converted and checked, and then all of them.
    if (run.stopped() || !run.check() || !run.commit()) {
        ctx.workAreas().closeAll();
        // The listing was written when fcvar was converted, outside the staging folder, so it does
        // not disappear with that folder and has to be removed here.
        QFile::remove(importListingPath(ctx));
        // Filled only when putting back failed. The message then gives the names the former tables
        // wait under, such as klanten.voorimport, in place of saying that nothing was imported.
        if (!run.notPutBack.isEmpty()) {
            QStringList kept;
            for (const QString &name : std::as_const(run.notPutBack))
                kept << asideName(name);
            return refuse(QStringLiteral("de import werd gestopt bij ") + run.failure
                          + QStringLiteral(", de vorige gegevens staan in ")
                          + QDir::toNativeSeparators(ctx.path(QStringLiteral("data")))
                          + QStringLiteral(" als ") + kept.join(QStringLiteral(", ")));
        }
        return refuse(QStringLiteral("de import werd gestopt bij ") + run.failure
                      + QStringLiteral(", er werd niets geïmporteerd"));
    }
    step(QStringLiteral("de okkaziedatabase wordt aangevuld met de factuurgegevens (nummers en "
                        "klantnaam)"));
    // Works on the tables now in the data folder, so it can only follow a successful commit; the
    // copies of the former tables are gone by then.
    usedcars::importokk1(ctx);
    step(QStringLiteral("gedaan, het programma wordt afgesloten"));
    // Closes the import window before the closing action takes over. run, step and refuse all
    // refer to this screen and must not be used after this line.
    screen.reset();
    // What ends the program is the shell's: it shows the listing and shuts down the normal
    // way, so that a cloud lock is released.
    if (const app::Services::ImportEndAction &end = ctx.services.importEndAction)
        end(ctx, importListingPath(ctx));
    else
        app::serviceMissing(ctx, QStringLiteral("importdb"));
    return ImportOutcome::Done;
}

} // namespace maintenance
