#include "maintenance/upgrade.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/fuel.h"
#include "maintenance/carpassinifile.h"
#include "maintenance/cloud.h"
#include "maintenance/cutreport.h"
#include "maintenance/diagnosis.h"
#include "maintenance/fuelconversion.h"
#include "maintenance/maintenanceentries.h"
#include "platform/fileutil.h"
#include "store/tableops.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <functional>

namespace maintenance {

namespace {

namespace files = platform::files;

constexpr int windowRows = 25;
constexpr int windowCols = 80;
constexpr int wideCols = 120;
constexpr int templateSlot = 4;

QString dbfName(const QString &name)
{
    return name + QStringLiteral(".dbf");
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Copies the files of a table, each extension kept, over the files of toDir that bear the
// same name in any letter case. Stops at the first that fails.
bool copyTableFiles(const QString &fromDir,
                    const QString &name,
                    const QString &toDir,
                    const QString &toName,
                    const QStringList &extensions,
                    QString *error)
{
    for (const QString &file : files::tableFiles(fromDir, name, extensions)) {
        const QString fileName = toName + u'.' + QFileInfo(file).suffix();
        const QString existing = files::findFile(toDir, fileName);
        if (!files::copyOver(
                    file, existing.isEmpty() ? QDir(toDir).filePath(fileName) : existing, error))
            return false;
    }
    return true;
}

QString uniqueDir(const QString &base)
{
    QDateTime when = QDateTime::currentDateTime();
    QString dir;
    while (QFileInfo::exists(dir = base + files::timeStamp14(when)))
        when = when.addSecs(1);
    return dir;
}

UpgradeDirs chooseTarget(const app::RunContext &ctx)
{
    UpgradeDirs dirs;
    dirs.templates = ctx.path(QStringLiteral("datanew"));
    const QString cloud = ctx.cloudDir();
    dirs.cloud = !cloud.isEmpty();
    dirs.target = dirs.cloud ? QDir::cleanPath(cloud) : ctx.path(QStringLiteral("data"));
    return dirs;
}

// An older install learns the Car-Pass settings' keys with its upgrade.
void writeCarPassIni(app::RunContext &ctx)
{
    QString error;
    if (!writeCarPassIniTemplate(ctx.tarvdir(), &error))
        app::tolog(ctx, QStringLiteral("carpass.ini kon niet geschreven worden: ") + error);
}

void finish(app::RunContext &ctx)
{
    ctx.workAreas().closeAll();
    ctx.workAreas().use(app::slot::fcvar, QStringLiteral("fcvar"));
}

void stop(app::RunContext &ctx, const QString &text)
{
    ctx.ui().message(text + QStringLiteral(", er werd niets geconverteerd"), app::Icon::Stop);
}

// The names in the work list of the local data directory; false after a message when it
// cannot be read.
bool readWorklist(app::RunContext &ctx, QStringList *names)
{
    const QString path = files::findFile(ctx.path(QStringLiteral("data")),
                                         dbfName(QStringLiteral("fcdb")));
    if (path.isEmpty()) {
        stop(ctx,
             QStringLiteral("de lijst fcdb van de te converteren databases werd niet gevonden"));
        return false;
    }
    store::Error e;
    const std::unique_ptr<store::Table> list = store::Table::open(
            path, store::OpenMode::Shared, &e, ctx.workAreas().logSink());
    const int field = list ? list->fieldIndex(u"olddbf") : -1;
    if (field < 0) {
        stop(ctx,
             QStringLiteral("de lijst fcdb kan niet gelezen worden")
                     + (e ? QStringLiteral(" (") + app::storeReason(ctx.ui(), e) + u')'
                          : QString()));
        return false;
    }
    for (quint32 r = 1; r <= list->recordCount(); ++r) {
        const QString name = list->value(r, field).toText().trimmed();
        if (!list->isDeleted(r) && !name.isEmpty())
            names->append(name);
    }
    return true;
}

// Before anything changes: the template folder, the work list and every template that will
// be used (those listed and the others given) must be there and open exclusively. False after
// a message.
bool templatesReady(app::RunContext &ctx,
                    const QString &templates,
                    const QStringList &others,
                    QStringList *listed)
{
    if (!QFileInfo(templates).isDir()) {
        ctx.ui().message(
                QStringLiteral("de nieuwe database-structuur-map datanew werd niet gevonden"),
                app::Icon::Stop);
        return false;
    }
    if (!readWorklist(ctx, listed))
        return false;
    for (const QString &name : others + *listed) {
        const QString path = files::findFile(templates, dbfName(name));
        if (path.isEmpty()) {
            stop(ctx,
                 QStringLiteral("database ") + name
                         + QStringLiteral(" werd niet gevonden in de map datanew"));
            return false;
        }
        store::Error e;
        if (!store::Table::open(path, store::OpenMode::Exclusive, &e, ctx.workAreas().logSink())) {
            stop(ctx,
                 QStringLiteral("database ") + name
                         + QStringLiteral(" in de map datanew kan niet geopend worden (")
                         + app::storeReason(ctx.ui(), e) + u')');
            return false;
        }
    }
    return true;
}

void invoiceCheck(app::RunContext &ctx, app::Screen &screen, const QString &targetDir)
{
    const QString path = files::findFile(targetDir, dbfName(QStringLiteral("factuur")));
    store::WorkAreas &areas = ctx.workAreas();
    if (path.isEmpty())
        return;
    if (const store::Error e = areas.use(app::slot::header, path, store::OpenMode::Shared)) {
        screen.print(QStringLiteral("database factuur kon niet nagekeken worden: ")
                     + app::storeReason(ctx.ui(), e));
        return;
    }
    store::WorkArea &invoices = areas.area(app::slot::header);
    if (!invoices.eof()) {
        const InvoiceCheck check = checkInvoiceNumbers(invoices, screen);
        if (check.error)
            screen.print(QStringLiteral("database factuur kon niet nagekeken worden: ")
                         + app::storeReason(ctx.ui(), check.error));
        screen.print();
        screen.print();
        screen.waitKey(QStringLiteral("druk op toets om verder te gaan met de conversie"));
    }
    areas.close(app::slot::header);
}

struct FuelWord
{
    const char *prefix;
    customers::Fuel fuel;
};

constexpr std::array<FuelWord, 5> fuelWords{{
        {"diesel", customers::Fuel::Diesel},
        {"benzine", customers::Fuel::Benzine},
        {"hybride", customers::Fuel::Hybride},
        {"electr", customers::Fuel::Elektr},
        {"lpg", customers::Fuel::Lpg},
}};

// Older versions wrote the fuel as a word.
QString letterOfWord(const store::WorkArea &car)
{
    const QString stored = car.text(u"brandstof");
    for (const FuelWord &w : fuelWords) {
        if (stored.startsWith(QLatin1String(w.prefix), Qt::CaseInsensitive))
            return customers::fuelLetter(w.fuel);
    }
    return {};
}

// Older versions kept the fuel in logical fields.
QString letterOfFlags(const store::WorkArea &vehicle)
{
    return fuelFromFlags(vehicle.logical(u"diesel"),
                         vehicle.logical(u"benzine"),
                         vehicle.logical(u"hibride"),
                         vehicle.logical(u"electr"));
}

void convertFuelOf(app::RunContext &ctx,
                   app::Screen &screen,
                   int slot,
                   const QString &name,
                   const std::function<QString(const store::WorkArea &)> &letterOf,
                   const QString &caption)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (areas.resolve(name).isEmpty())
        return;
    store::Error e = areas.use(slot, name);
    store::WorkArea &area = areas.area(slot);
    for (area.goTop(); !e && !area.eof(); area.skip()) {
        const QString letter = letterOf(area);
        if (!letter.isEmpty() && letter != area.text(u"brandstof"))
            e = area.replace(u"brandstof", store::Value(letter));
    }
    if (!e && area.isOpen())
        e = area.table()->flush();
    if (e)
        screen.print(QStringLiteral("brandstof kon niet aangepast worden voor ") + caption
                     + QStringLiteral(" database: ") + app::storeReason(ctx.ui(), e));
    else
        screen.print(QStringLiteral("brandstof is aangepast voor ") + caption
                     + QStringLiteral(" database"));
}

void convertFuel(app::RunContext &ctx, app::Screen &screen)
{
    convertFuelOf(
            ctx, screen, 1, QStringLiteral("okkazie"), letterOfWord, QStringLiteral("okkazie"));
    convertFuelOf(
            ctx, screen, 2, QStringLiteral("klanten"), letterOfFlags, QStringLiteral("klanten"));
    convertFuelOf(ctx,
                  screen,
                  3,
                  QStringLiteral("gvdwagen"),
                  letterOfFlags,
                  QStringLiteral("nieuwe wagen"));
}

// The staging folder of one conversion, removed with everything in it afterwards.
std::unique_ptr<QTemporaryDir> makeStaging(app::RunContext &ctx, app::Screen &screen)
{
    auto staging = std::make_unique<QTemporaryDir>(ctx.path(QStringLiteral("upgradeXXXXXX")));
    if (staging->isValid())
        return staging;
    screen.print(QStringLiteral("De werkmap voor de conversie kon niet gemaakt worden: ")
                 + staging->errorString());
    return nullptr;
}

// The conversion of the listed tables, in three passes with a wait after each: converted into
// the staging folder, copied over the target when every table converted, templates emptied.
void convertTables(app::RunContext &ctx,
                   app::Screen &screen,
                   UpgradeDirs dirs,
                   const QStringList &names)
{
    const QString safety = uniqueDir(ctx.path(QStringLiteral("data")));
    QString error;
    if (!files::copyAllFiles(dirs.target, safety, &error)) {
        screen.print(QStringLiteral("De backup van de data map is mislukt, er werd niets "
                                    "geconverteerd: ")
                     + error);
        screen.waitKey();
        return;
    }
    screen.print(QStringLiteral("Er werd een backup van de data map genomen in ") + native(safety)
                 + u'.');
    const std::unique_ptr<QTemporaryDir> staging = makeStaging(ctx, screen);
    if (!staging) {
        screen.waitKey();
        return;
    }
    dirs.staging = staging->path();

    bool converted = true;
    for (const QString &name : names)
        converted = reordbf(ctx, screen, dirs, name) && converted;
    if (!converted)
        screen.print(QStringLiteral("De upgrade werd gestopt, er werd niets gecopieerd: de data "
                                    "staat nog zoals voordien"));
    screen.waitKey();
    ctx.workAreas().closeAll();
    if (!converted)
        return;

    for (const QString &name : names) {
        if (!copydbf(screen, dirs.staging, dirs, name)) {
            screen.print(QStringLiteral("De upgrade werd onderbroken, de data van voor de upgrade "
                                        "staat in ")
                         + native(safety));
            screen.waitKey();
            return;
        }
    }
    screen.waitKey();

    for (const QString &name : names)
        cleandbf(ctx, screen, dirs, name);
    writeCarPassIni(ctx);
    screen.waitKey();
}

// The configuration table alone, into the local data directory, before the rest: the
// converted table tells where the rest lies.
bool convertConfiguration(app::RunContext &ctx, app::Screen &screen)
{
    const QString name = QStringLiteral("fcvar");
    UpgradeDirs dirs;
    dirs.templates = ctx.path(QStringLiteral("datanew"));
    dirs.target = ctx.path(QStringLiteral("data"));
    const std::unique_ptr<QTemporaryDir> staging = makeStaging(ctx, screen);
    if (!staging)
        return false;
    dirs.staging = staging->path();
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    bool ok = reordbf(ctx, screen, dirs, name);
    areas.closeAll();
    ok = ok && copydbf(screen, dirs.staging, dirs, name);
    areas.closeAll();
    ok = ok && cleandbf(ctx, screen, dirs, name);
    areas.closeAll();
    return ok;
}

} // namespace

store::TableDef fcdbTable()
{
    return {QStringLiteral("fcdb"), {{QStringLiteral("olddbf"), 'C', 20}}, {}};
}

bool reordbf(app::RunContext &ctx,
             app::Screen &screen,
             const UpgradeDirs &dirs,
             const QString &name)
{
    store::WorkAreas &areas = ctx.workAreas();
    const auto failed = [&](const QString &why) {
        areas.close(templateSlot);
        screen.print(QStringLiteral("database ") + name
                     + QStringLiteral(" kon niet getransfereerd worden: ") + why);
        return false;
    };
    QString error;
    if (!copyTableFiles(dirs.templates, name, dirs.staging, name, {}, &error))
        return failed(error);
    const QString staged = files::findFile(dirs.staging, dbfName(name));
    if (staged.isEmpty())
        return failed(QStringLiteral("de nieuwe structuur ontbreekt in datanew"));
    if (store::Error e = areas.use(templateSlot, staged, store::OpenMode::Exclusive))
        return failed(app::storeReason(ctx.ui(), e));
    store::WorkArea &area = areas.area(templateSlot);
    if (store::Error e = area.zap())
        return failed(app::storeReason(ctx.ui(), e));
    const QString current = files::findFile(dirs.target, dbfName(name));
    if (!current.isEmpty()) {
        store::AppendReport report;
        const store::Error e = store::appendFrom(*area.table(), current, &report);
        reportCuts(ctx, screen, name, report);
        if (e)
            return failed(app::storeReason(ctx.ui(), e));
    }
    if (store::Error e = area.table()->flush())
        return failed(app::storeReason(ctx.ui(), e));
    areas.close(templateSlot);
    screen.print(QStringLiteral("database ") + name
                 + QStringLiteral(" is getransfereerd naar datanew"));
    return true;
}

bool copydbf(app::Screen &screen,
             const QString &fromDir,
             const UpgradeDirs &dirs,
             const QString &name)
{
    QString error;
    if (files::tableFiles(fromDir, name, {}).isEmpty())
        error = native(QDir(fromDir).filePath(dbfName(name))) + QStringLiteral(" bestaat niet");
    else
        copyTableFiles(fromDir, name, dirs.target, name, {}, &error);
    if (!error.isEmpty()) {
        screen.print(QStringLiteral("database ") + name
                     + QStringLiteral(" kon niet gecopieerd worden: ") + error);
        return false;
    }
    screen.print(QStringLiteral("database ") + name
                 + (dirs.cloud ? QStringLiteral(" is gecopieerd naar de cloud")
                               : QStringLiteral(" is gecopieerd naar local")));
    return true;
}

bool cleandbf(app::RunContext &ctx,
              app::Screen &screen,
              const UpgradeDirs &dirs,
              const QString &name)
{
    store::WorkAreas &areas = ctx.workAreas();
    const QString path = files::findFile(dirs.templates, dbfName(name));
    store::Error e = path.isEmpty() ? store::Error::make(store::Error::Kind::Missing,
                                                         QStringLiteral("niet gevonden in datanew"))
                                    : areas.use(templateSlot, path, store::OpenMode::Exclusive);
    if (!e)
        e = areas.area(templateSlot).zap();
    areas.close(templateSlot);
    if (e) {
        screen.print(QStringLiteral("database ") + name
                     + QStringLiteral(" kon niet opgeschoond worden in de datanew map: ")
                     + app::storeReason(ctx.ui(), e));
        return false;
    }
    screen.print(
            QStringLiteral("database ") + name
            + QStringLiteral(" is succesvol ge-upgrade-d en is opgeschoond in de datanew map"));
    return true;
}

void dbreorg2(app::RunContext &ctx)
{
    // The shared data of a cloud directory is changed only while this PC holds its lock.
    if (!requireCloudLock(ctx))
        return;
    store::WorkAreas &areas = ctx.workAreas();
    {
        const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, windowCols);
        areas.use(app::slot::fcvar, ctx.path(QStringLiteral("data/fcvar.dbf")));
        const UpgradeDirs dirs = chooseTarget(ctx);
        QStringList names;
        if (templatesReady(ctx, dirs.templates, {}, &names)) {
            invoiceCheck(ctx, *screen, dirs.target);
            areas.closeAll();
            convertFuel(ctx, *screen);
            areas.closeAll();
            convertTables(ctx, *screen, dirs, names);
        }
    }
    finish(ctx);
}

void dbreorg(app::RunContext &ctx)
{
    // The shared data of a cloud directory is changed only while this PC holds its lock.
    if (!requireCloudLock(ctx))
        return;
    const QString local = ctx.path(QStringLiteral("data"));
    const QString templates = ctx.path(QStringLiteral("datanew"));
    ctx.ui().message(QStringLiteral("dbreorg programma wordt opgestart in ")
                     + native(ctx.tarvdir()));

    // The activities chosen per invoice are the garage's own; the catalogues come new.
    QStringList catalogues{QStringLiteral("cp1"), QStringLiteral("cp2")};
    if (files::findFile(local, dbfName(QStringLiteral("cp3"))).isEmpty())
        catalogues.append(QStringLiteral("cp3"));
    QStringList names;
    if (!templatesReady(
                ctx, templates, catalogues + QStringList{QStringLiteral("fcvar")}, &names)) {
        finish(ctx);
        return;
    }

    store::WorkAreas &areas = ctx.workAreas();
    UpgradeDirs dirs;
    {
        const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, windowCols);
        UpgradeDirs localDirs;
        localDirs.templates = templates;
        localDirs.target = local;
        for (const QString &name : catalogues)
            copydbf(*screen, templates, localDirs, name);
        ctx.ui().message(QStringLiteral("FCVAR database in ") + native(local)
                         + QStringLiteral(" converteren en variabele datadir toevoegen"));
        if (!convertConfiguration(ctx, *screen)) {
            screen->print(QStringLiteral("De upgrade werd gestopt, de andere databases werden niet "
                                         "geconverteerd"));
            screen->waitKey();
            finish(ctx);
            return;
        }

        areas.use(app::slot::fcvar, QDir(local).filePath(QStringLiteral("fcvar.dbf")));
        dirs = chooseTarget(ctx);
        screen->print(dirs.cloud
                              ? QStringLiteral("de data staat in de cloud directory ")
                                        + native(dirs.target)
                              : QStringLiteral("de data is lokaal in directory ") + native(local));
        invoiceCheck(ctx, *screen, dirs.target);
    }
    areas.closeAll();
    {
        const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, wideCols);
        convertTables(ctx, *screen, dirs, names);
    }
    finish(ctx);
}

void upgrade(app::RunContext &ctx)
{
    {
        const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, windowCols);
        screen->waitKey(QStringLiteral("de factuurdatabases wordt aangepast"));
    }
    editdb(ctx);
}

void editdb(app::RunContext &ctx)
{
    const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, windowCols);
    screen->print(
            QStringLiteral("Dit programma wordt gebruikt om de bestaande database bestanden"));
    screen->print(QStringLiteral("terug op te bouwen vanaf de new databases in de root directory"));
    screen->print(QStringLiteral("om de nieuwe structuur in de database te zetten"));
    screen->print();
    screen->waitKey(QStringLiteral("druk op enter om verder te gaan"));

    store::WorkAreas &areas = ctx.workAreas();
    const QString templatePath = files::findFile(ctx.tarvdir(), QStringLiteral("newklanten.dbf"));
    if (templatePath.isEmpty()) {
        screen->print(QStringLiteral("newklanten is niet gevonden"));
        areas.closeAll();
        return;
    }
    const QString local = ctx.path(QStringLiteral("data"));
    store::Error e = areas.use(templateSlot, templatePath, store::OpenMode::Exclusive);
    store::WorkArea &area = areas.area(templateSlot);
    if (!e)
        e = area.zap();
    const QString current = files::findFile(local, QStringLiteral("klanten.dbf"));
    if (!e && !current.isEmpty()) {
        store::AppendReport report;
        e = store::appendFrom(*area.table(), current, &report);
        reportCuts(ctx, *screen, QStringLiteral("klanten"), report);
    }
    if (!e)
        e = area.table()->flush();
    areas.closeAll();
    QString error;
    if (e)
        error = app::storeReason(ctx.ui(), e);
    else
        copyTableFiles(ctx.tarvdir(),
                       QStringLiteral("newklanten"),
                       local,
                       QStringLiteral("klanten"),
                       files::tableExtensions,
                       &error);
    // The current table stays as it was when the new one could not be filled.
    if (!error.isEmpty())
        screen->print(QStringLiteral("de klanten database kon niet aangepast worden: ") + error);
}

} // namespace maintenance
