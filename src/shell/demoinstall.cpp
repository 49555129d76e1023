/*
 * Builds an installation folder and, on request, fills it with a small demo garage. layOutInstall
 * drives it: createInstall makes the folders, the tables and the one configuration record,
 * addDemoData adds customers, articles and an invoice, and the bitmaps and reports are copied
 * last. The order matters, since the demo step opens tables and reads a configuration record that
 * createInstall has made. Failures stop the run at once and travel up as false with a reason in
 * the caller's string; what was made before them stays on disk.
 */
#include "shell/demoinstall.h"

#include "carpass/carpasstables.h"
#include "config/fcvarrecord.h"
#include "documents/amounts.h"
#include "documents/payment.h"
#include "maintenance/carpassinifile.h"
#include "platform/fileutil.h"
#include "store/table.h"
#include "store/workareas.h"
#include "tables/alltables.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace shell::install {

namespace {

using Fields = QList<std::pair<QString, store::Value>>;

// Returns false in all cases, so a caller can report and leave in one statement. The error pointer
// may be null.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

bool createTables(const QString &dir, QString *error)
{
    if (!QDir().mkpath(dir))
        return fail(error, QStringLiteral("cannot create %1").arg(dir));
    for (const store::TableDef &def : tables::allTables()) {
        const QString path = QDir(dir).filePath(def.name + QStringLiteral(".dbf"));
        // An existing table is kept with its records, so a repeated run fills in the missing ones.
        if (QFileInfo::exists(path))
            continue;
        store::Error e;
        if (!store::Table::create(path, def.fields, &e))
            return fail(error, QStringLiteral("%1: %2").arg(path, e.reason));
    }
    return true;
}

// Appends one record; the fields not named stay blank.
store::Error append(store::WorkArea &area, const Fields &fields)
{
    // The new record becomes the one that the replaces below write to. When one of them fails, the
    // record stays with the fields filled so far.
    if (store::Error e = area.appendBlank())
        return e;
    for (const auto &[name, value] : fields) {
        if (store::Error e = area.replace(name, value))
            return e;
    }
    return store::Error::none();
}

// The parse result is dereferenced unchecked, so this is meant for the number literals in this
// source, written with a decimal point.
store::Decimal amount(const char *text)
{
    return *store::Decimal::parse(QString::fromLatin1(text));
}

// Texts for one customer record. The year must be a plain number, because it is also turned into a
// date.
struct Customer
{
    const char *plate, *name, *street, *postcode, *town, *phone, *make, *vin, *fuel, *year;
    const char *vat;
};

// clang-format off
const Customer customers[] = {
        {"1ABC123", "Peeters Jan", "Kerkstraat 12", "2000", "Antwerpen", "03 123 45 67",
         "Volkswagen Golf 1.6 TDI", "WVWZZZ1KZAW000001", "D", "2016", ""},
        {"2DEF456", "Janssens Marie", "Stationsplein 3", "9000", "Gent", "09 234 56 78",
         "Renault Clio 1.2", "VF1BR0B0H12345678", "B", "2019", ""},
        {"1GHJ789", "Transport Maes BV", "Industrieweg 45", "3500", "Hasselt", "011 98 76 54",
         "Ford Transit 2.0 EcoBlue", "WF0XXXTTGXKA12345", "D", "2021", "BE 0412.345.614"},
        {"1KLM012", "Dubois Luc", "Rue de la Station 8", "1300", "Wavre", "010 22 33 44",
         "Peugeot 208 1.2 PureTech", "VF3CCHMZ6KT123456", "B", "2020", ""},
};

// Amounts are held as text and parsed by amount(), so 14.95 reaches the decimal type without
// passing through a binary fraction.
struct Article
{
    const char *code, *description, *price, *purchase, *stock;
};

const Article articles[] = {
        {"OLIE5W30", "Motorolie 5W30 (per liter)", "12.50", "6.80", "40"},
        {"OLIEFILTER", "Oliefilter", "14.95", "7.20", "12"},
        {"LUCHTFILTER", "Luchtfilter", "19.90", "9.50", "8"},
        {"REMBLOK-V", "Remblokken vooraan (set)", "64.00", "31.00", "4"},
        {"RUITENWISSER", "Ruitenwisserbladen (paar)", "24.50", "11.00", "10"},
        {"ARBEID", "Arbeidsloon per uur", "55.00", "0.00", "0"},
};

// One sold article of the demo invoice; description and price are looked up by the code.
struct Line
{
    const char *code, *quantity;
};

// The codes must be spelled as in the articles table above.
const Line invoiceLines[] = {{"OLIE5W30", "4.5"}, {"OLIEFILTER", "1"}, {"ARBEID", "1.5"}};
// clang-format on

const Article &article(const char *code)
{
    // qstrcmp compares the characters; == would compare the two pointers.
    for (const Article &a : articles) {
        if (qstrcmp(a.code, code) == 0)
            return a;
    }
    // Fallback for a code that is not in the table, so that a reference can be returned.
    return articles[0];
}

store::Error addCustomers(store::WorkArea &klanten)
{
    for (const Customer &c : customers) {
        // Kept in a variable because it also decides the `frans` flag, which is true for Wavre
        // alone.
        const QString town = QString::fromUtf8(c.town);
        if (store::Error e = append(
                    klanten,
                    {{"nummerpl", c.plate},
                     {"klantnaam", c.name},
                     {"straat", c.street},
                     {"postcode", c.postcode},
                     {"plaats", town},
                     {"land", "België"},
                     {"telefoon", c.phone},
                     {"klantbtw", c.vat},
                     {"merk", c.make},
                     {"chassisnr", c.vin},
                     {"brandstof", c.fuel},
                     {"bouwjaar", c.year},
                     {"ingebruik", QDate(QString::fromLatin1(c.year).toInt(), 3, 1)},
                     {"frans", town == QLatin1String("Wavre")}}))
            return e;
    }
    return store::Error::none();
}

store::Error addArticles(store::WorkArea &codes, const QDate &day)
{
    for (const Article &a : articles) {
        // Labour is the one article without stock: its `voorraad` is false and its minimum zero,
        // while the goods get a minimum of 2.
        const bool stocked = qstrcmp(a.code, "ARBEID") != 0;
        if (store::Error e = append(codes,
                                    {{"artikel", a.code},
                                     {"beschrijf", a.description},
                                     {"arteuros", amount(a.price)},
                                     {"artinkoop", amount(a.purchase)},
                                     {"artstock", amount(a.stock)},
                                     {"artmin", stocked ? store::Decimal(2) : store::Decimal()},
                                     {"artlast", day},
                                     {"voorraad", stocked}}))
            return e;
    }
    return store::Error::none();
}

// The first customer's car serviced on `day`, paid cash.
store::Error addInvoice(store::WorkArea &factuur, store::WorkArea &verkoop, const QDate &day)
{
    // The year followed by a four-digit sequence number: a day in 2024 gives 20240001.
    const qint64 number = qint64(day.year()) * 10000 + 1;
    const store::Decimal rate(21);
    store::Decimal excl;
    // The lines are stored first because the header needs their sum: 4.5 × 12.50 + 14.95 + 1.5 ×
    // 55.00 = 153.70.
    for (const Line &l : invoiceLines) {
        const Article &a = article(l.code);
        const store::Decimal price = amount(a.price);
        excl += documents::lineAmount(amount(l.quantity), price, {});
        if (store::Error e = append(verkoop,
                                    {{"factnr", store::Decimal::fromInt(number)},
                                     {"artikel", a.code},
                                     {"aantal", amount(l.quantity)},
                                     {"beschrijf", a.description},
                                     {"arteuros", price},
                                     {"factdatum", day},
                                     {"artbtw", rate}}))
            return e;
    }
    excl = documents::round2(excl);
    // Calculated on the rounded sum: 21 % of 153.70 is 32.277, stored as 32.28, which makes the
    // total 185.98.
    const store::Decimal vat = documents::round2(documents::percentOf(excl, rate));
    const Customer &c = customers[0];
    // The customer's details are copied into the header. `numcodes` comes from the size of the
    // line table, so it follows when lines are added there.
    return append(factuur,
                  {{"factnr", store::Decimal::fromInt(number)},
                   {"factdatum", day},
                   {"nummerpl", c.plate},
                   {"self", c.fuel},
                   {"numcodes", int(std::size(invoiceLines))},
                   {"fckm", 86400},
                   {"klantnaam", c.name},
                   {"fcexc", excl},
                   {"fcbtw", vat},
                   {"fcinc", excl + vat},
                   {"betaling", QString(documents::payment::Cash)},
                   {"chassisnr", c.vin},
                   {"merk", c.make},
                   {"bouwjaar", c.year},
                   {"betaald", true},
                   {"straat", c.street},
                   {"plaats", QString::fromLatin1(c.postcode) + u' ' + QString::fromUtf8(c.town)},
                   {"ingebruik", QDate(QString::fromLatin1(c.year).toInt(), 3, 1)},
                   {"btwvoet", rate}});
}

} // namespace

bool createInstall(const QString &dir, QString *error)
{
    const QDir install(dir);
    const QString data = install.filePath(QStringLiteral("data"));
    const QString config = QDir(data).filePath(QStringLiteral("fcvar.dbf"));
    // The configuration table marks a finished or started installation; with it present nothing is
    // touched, so existing data cannot be overwritten.
    if (QFileInfo::exists(config))
        return fail(error,
                    QStringLiteral("%1 exists: the installation is there already").arg(config));
    // `datanew` comes before `data`: a failure here has not yet created the configuration table
    // tested above, so the call can be repeated.
    if (!createTables(install.filePath(QStringLiteral("datanew")), error))
        return false;
    for (const char *folder : {"bitmaps", "reports"}) {
        if (!install.mkpath(QString::fromLatin1(folder)))
            return fail(error, QStringLiteral("cannot create %1").arg(install.filePath(folder)));
    }
    if (!createTables(data, error))
        return false;
    // Both sets of tables receive the catalogue, the empty one in `datanew` as well as the working
    // one in `data`.
    for (const QString &tables : {install.filePath(QStringLiteral("datanew")), data}) {
        if (store::Error e = carpass::shipCatalogue(tables))
            return fail(error, QStringLiteral("%1: %2").arg(tables, e.reason));
    }
    if (!maintenance::writeCarPassIniTemplate(dir, error))
        return false;

    store::WorkAreas areas;
    store::Error e = areas.use(
            1, QDir(data).filePath(QStringLiteral("fcvar.dbf")), store::OpenMode::Exclusive);
    // The table starts without records, and writeFcVar needs one to write the defaults into.
    if (!e)
        e = areas.area(1).appendBlank();
    if (!e)
        e = config::writeFcVar(areas.area(1), config::defaultFcVar());
    // On success the left side is true and fail() is not called; otherwise fail() sets the reason
    // and supplies the false.
    return !e || fail(error, QStringLiteral("fcvar: %1").arg(e.reason));
}

bool addDemoData(const QString &dir, const QDate &day, QString *error)
{
    const QString data = QDir(dir).filePath(QStringLiteral("data"));
    store::WorkAreas areas;
    const char *names[] = {"klanten", "codes", "factuur", "verkoop"};
    for (int slot = 1; slot <= 4; ++slot) {
        const QString path = QDir(data).filePath(QString::fromLatin1(names[slot - 1]) + ".dbf");
        if (store::Error e = areas.use(slot, path, store::OpenMode::Exclusive))
            return fail(error, QStringLiteral("%1: %2").arg(path, e.reason));
        // All four tables are tested before the first record is added, so a refusal leaves the
        // data as it was.
        if (areas.area(slot).table()->recordCount() != 0)
            return fail(error, QStringLiteral("%1 is not empty").arg(path));
    }
    store::Error e = addCustomers(areas.area(1));
    if (!e)
        e = addArticles(areas.area(2), day);
    if (!e)
        e = addInvoice(areas.area(3), areas.area(4), day);
    if (!e)
        e = areas.use(
                5, QDir(data).filePath(QStringLiteral("fcvar.dbf")), store::OpenMode::Exclusive);
    if (!e) {
        // The demo articles are kept in stock, and its invoices show how they were paid.
        config::FcVar fc = config::readFcVar(areas.area(5));
        // The record is read, changed and written back whole, so the other settings keep their
        // values.
        fc.stockbeh = true;
        fc.betwijze = true;
        e = config::writeFcVar(areas.area(5), fc);
    }
    return !e || fail(error, e.reason);
}

bool layOutInstall(const QString &dir, bool demo, const QString &sourceDir, QString *error)
{
    // The demo step is reached only when createInstall succeeded, and it dates its records today.
    if (!createInstall(dir, error) || (demo && !addDemoData(dir, QDate::currentDate(), error)))
        return false;
    // createInstall has already made both target folders. A failed copy leaves the tables in
    // place, and createInstall will then refuse the same directory.
    for (const QString &folder : {QStringLiteral("bitmaps"), QStringLiteral("reports")}) {
        if (!platform::files::copyAllFiles(
                    QDir(sourceDir).filePath(folder), QDir(dir).filePath(folder), error))
            return false;
    }
    return true;
}

} // namespace shell::install
