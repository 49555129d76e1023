// Lays out an install directory and fills it with twenty years of a garage's records, for the
// benchmarks: garage_gen OUT_DIR [SCALE]. Scale 1 holds 40,000 customers, 20,000 article
// codes, 150,000 invoices and about 1,200,000 invoice lines; scale 2 twice as many.
//
// The records go in through the store, table by table and without units of work, so that a
// scale-1 garage takes seconds, not hours. The data is the same on every run (a fixed seed and
// fixed dates). A finished garage of the same scale in OUT_DIR is kept as it is.
#include "documents/amounts.h"
#include "documents/payment.h"
#include "shell/demoinstall.h"
#include "store/table.h"
#include "store/unitofwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <random>
#include <vector>

namespace {

// Written last: its presence and contents say that the garage is complete, at what scale and
// by which version of this generator (raise it when the records change).
const QString markerName = QStringLiteral("garage-scale.txt");
constexpr int generatorVersion = 2;

// Both the test in main and the final write use this text. Scale 1 at version 2 gives "1 2" and a
// newline. The comparison is byte for byte, so raising generatorVersion to 3 makes every existing
// garage count as outdated and be built again.
QByteArray markerText(int scale)
{
    return QByteArray::number(scale) + ' ' + QByteArray::number(generatorVersion) + '\n';
}

// clang-format off
const char *const surnames[] = {
        "Peeters", "Janssens", "Maes", "Jacobs", "Mertens", "Willems", "Claes", "Goossens",
        "Wouters", "De Smet", "Dubois", "Lambert", "Dupont", "Martin", "Hermans", "Aerts",
        "Van den Broeck", "De Backer", "Vermeulen", "Pauwels", "Desmet", "Michiels", "Leclercq",
        "Renard", "Simon", "Lemaire", "Verstraeten", "Smets", "Coppens", "De Clercq"};
const char *const firstNames[] = {
        "Jan", "Marie", "Luc", "Anne", "Peter", "Sofie", "Marc", "Els", "Pierre", "Claire",
        "Koen", "Ilse", "Philippe", "Nathalie", "Dirk", "Veerle", "Bart", "Chantal"};
// Names with accents are stored here as UTF-8, so the code reads these lists with fromUtf8. The
// postcodes and chassis prefixes are plain ASCII and go through fromLatin1.
const char *const streets[] = {
        "Kerkstraat", "Stationsstraat", "Nieuwstraat", "Dorpstraat", "Molenstraat",
        "Schoolstraat", "Rue de la Station", "Rue de l'Église", "Grote Markt", "Industrieweg",
        "Steenweg op Brussel", "Kapelstraat", "Chaussée de Namur", "Heirbaan"};
// The french flag chooses the country name in the customer record and fills the "frans" field of
// both the customer and their invoices.
struct Town { const char *postcode, *name; bool french; };
const Town towns[] = {
        {"2000", "Antwerpen", false}, {"9000", "Gent", false}, {"8000", "Brugge", false},
        {"3000", "Leuven", false}, {"2800", "Mechelen", false}, {"9300", "Aalst", false},
        {"3500", "Hasselt", false}, {"1300", "Wavre", true}, {"5000", "Namur", true},
        {"4000", "Liège", true}, {"1000", "Bruxelles", true}, {"2300", "Turnhout", false}};
// The first word of name also becomes the "automerk" field, so the brand must come first and hold
// no space, as in "Mercedes-Benz A 180".
struct Make { const char *name; const char *vinPrefix; };
const Make makes[] = {
        {"Volkswagen Golf 1.6 TDI", "WVWZZZ1KZ"}, {"Renault Clio 1.2", "VF1BR0B0H"},
        {"Ford Transit 2.0 EcoBlue", "WF0XXXTTG"}, {"Peugeot 208 1.2 PureTech", "VF3CCHMZ6"},
        {"Opel Astra 1.4", "W0L0AHL48"}, {"BMW 318d", "WBA8E1103"}, {"Toyota Yaris Hybrid",
        "VNKKD3D30"}, {"Citroën C3 1.2", "VF7SXHMZ6"}, {"Škoda Octavia 2.0 TDI", "TMBJG7NE4"},
        {"Mercedes-Benz A 180", "WDD1760421"}};
// Repeated entries act as weights: D and B each come up in two draws out of six, H and E in one.
const char *const fuels[] = {"D", "B", "D", "B", "H", "E"};
const char *const articleWords[] = {
        "Oliefilter", "Luchtfilter", "Brandstoffilter", "Interieurfilter", "Remblokken vooraan",
        "Remblokken achteraan", "Remschijven", "Distributieriem", "Waterpomp", "Bougie",
        "Ruitenwisserbladen", "Batterij 12V", "Uitlaat achterdemper", "Schokbreker",
        "Koppelingsset", "Lamp H7", "Band 205/55 R16", "Antivries (liter)", "Motorolie 5W30 (liter)",
        "Remvloeistof"};
// These texts serve as customer notes, as the free text of invoice lines and as invoice remarks.
// Changing the number of entries changes which text a draw selects.
const char *const remarks[] = {
        "Klant meldt een tikkend geluid bij koude start; volgende beurt nakijken.",
        "Banden bijna op de limiet, offerte voor nieuwe banden meegegeven.",
        "Client souhaite être prévenu par téléphone avant toute réparation.",
        "Remvloeistof vervangen, volgende keuring in maart.",
        "Wagen opgehaald door de echtgenote, factuur per post."};
// clang-format on

template<typename T, std::size_t N>
const T &pick(const T (&list)[N], std::mt19937 &rng)
{
    // The upper bound is inclusive, hence N - 1. The reference returned points into the list
    // itself, so the list must outlive its use. Each call advances rng, so adding, dropping or
    // moving a draw changes the records made after it.
    return list[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

// Both ends are included, and low must not exceed high: between(rng, 1, 4) can give 1, 2, 3 or 4.
int between(std::mt19937 &rng, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(rng);
}

struct Sizes
{
    int customers, codes, invoices, years;
};

// Scale multiplies the record counts but not the years, so a larger garage has busier years rather
// than a longer history.
Sizes sizesOf(int scale)
{
    return {40000 * scale, 20000 * scale, 150000 * scale, 20};
}

// std::exit does not unwind the stack, so local objects such as an open Filler are not destroyed.
// The marker is not written on this path, so the next run does not take what is left for a
// finished garage.
[[noreturn]] void die(const QString &why)
{
    std::fprintf(stderr, "garage_gen: %s\n", qPrintable(why));
    std::exit(1);
}

// An error that tests false means success, and the program goes on. Any other ends the run, as a
// partly filled table is of no use to a benchmark.
void check(const store::Error &e, const QString &what)
{
    if (e)
        die(what + QStringLiteral(": ") + e.reason);
}

// One open table filled a record at a time, the values set by field name.
class Filler
{
public:
    // The table is opened for exclusive use and joined to the unit before any record is added. The
    // blank value of each field is then collected once, to serve as the starting point for every
    // record.
    explicit Filler(const QString &path)
    {
        store::Error e;
        m_table = store::Table::open(path, store::OpenMode::Exclusive, &e);
        if (!m_table)
            die(path + QStringLiteral(": ") + e.reason);
        // One unit for the whole fill: outside a unit every memo written is synced on its own.
        check(m_unit.join(*m_table), m_table->name());
        for (int i = 0; i < m_table->fields().size(); ++i)
            m_blank.append(m_table->blank(i));
        m_row = m_blank;
    }

    // The value stays in the pending record until append. A field name the table lacks ends the
    // run, so a typing error cannot quietly leave a column blank.
    void set(QStringView field, const store::Value &value)
    {
        const int i = m_table->fieldIndex(field);
        if (i < 0)
            die(QStringLiteral("%1 has no field %2").arg(m_table->name(), field));
        m_row[i] = value;
    }

    // The row goes back to blanks after each record, so optional fields do not leak into the next
    // one. Customer 0 gets an e-mail address, for instance, and customer 1, for whom none is set,
    // must not inherit it.
    void append()
    {
        check(m_table->append(m_row), m_table->name());
        m_row = m_blank;
    }

    // Call it once, after the last append: it commits the single unit joined in the constructor,
    // and nothing here joins the table to another one.
    void finish() { check(m_unit.commit(), m_table->name()); }

private:
    // Members are destroyed in reverse order, so the unit goes before the table it has joined.
    // Keep m_table declared ahead of m_unit.
    std::unique_ptr<store::Table> m_table;
    store::UnitOfWork m_unit;
    QList<store::Value> m_blank, m_row;
};

// The part of a customer that writeInvoices copies into each invoice header, kept in memory so
// that the customer table need not be read back.
struct Customer
{
    QString plate, name, street, place, vin, make, year, vat;
    QDate inUse;
    bool french = false;
};

// What an invoice line needs from an article code: its key, the text and the selling price.
struct Article
{
    QString code, description;
    store::Decimal price;
};

// Splits i into three final digits, three letters read as a base-26 number, and a leading digit
// from 1 to 9. For 280006 the digits are 006 and the letters value is 280, which is 0, 10, 20 in
// base 26, so the plate is 1AKU006.
QString plateOf(int i)
{
    // 1ABC123 style, unique for every i below 26^3 * 1000 * 9.
    const int digits = i % 1000;
    int letters = i / 1000;
    QString plate = QString::number(1 + letters / (26 * 26 * 26) % 9);
    // Drops the part already expressed by the leading digit, leaving 0 to 17575 for the three
    // letters.
    letters %= 26 * 26 * 26;
    for (int div : {26 * 26, 26, 1})
        plate += QChar(u'A' + letters / div % 26);
    return plate + QStringLiteral("%1").arg(digits, 3, 10, QLatin1Char('0'));
}

// Writes the customer table and returns the same customers in table order, for the invoices to
// draw from.
std::vector<Customer> writeCustomers(const QString &data, int count, std::mt19937 &rng)
{
    std::vector<Customer> all;
    all.reserve(std::size_t(count));
    Filler t(data + QStringLiteral("/klanten.dbf"));
    for (int i = 0; i < count; ++i) {
        Customer c;
        const Town &town = pick(towns, rng);
        const Make &make = pick(makes, rng);
        // Customers 0, 9, 18 and so on are companies. Only they get a VAT number; for the others
        // c.vat stays empty, here and on their invoices.
        const bool company = i % 9 == 0;
        // The step of 7 spreads the plates while keeping them distinct: customer 0 gets 1AAA013,
        // customer 1 gets 1AAA020 and customer 1000 gets 1AAH013. This holds while i * 7 + 13
        // stays within the range of plateOf.
        c.plate = plateOf(i * 7 + 13);
        c.name = company ? QStringLiteral("Transport %1 BV")
                                   .arg(QString::fromUtf8(pick(surnames, rng)))
                         : QStringLiteral("%1 %2").arg(QString::fromUtf8(pick(surnames, rng)),
                                                       QString::fromUtf8(pick(firstNames, rng)));
        c.street = QStringLiteral("%1 %2")
                           .arg(QString::fromUtf8(pick(streets, rng)))
                           .arg(between(rng, 1, 240));
        // Invoices carry postcode and town together in one field, as in "9000 Gent", while the
        // customer table below keeps them apart.
        c.place = QString::fromLatin1(town.postcode) + u' ' + QString::fromUtf8(town.name);
        c.make = QString::fromUtf8(make.name);
        c.vin = QString::fromLatin1(make.vinPrefix).leftJustified(9, u'Z')
                + QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        const int year = between(rng, 1998, 2025);
        c.year = QString::number(year);
        // Stopping at day 28 makes the date valid in every month, February included.
        c.inUse = QDate(year, between(rng, 1, 12), between(rng, 1, 28));
        c.french = town.french;
        if (company)
            c.vat = QStringLiteral("BE 0%1.%2.%3")
                            .arg(between(rng, 200, 999))
                            .arg(between(rng, 100, 999))
                            .arg(between(rng, 100, 999));
        t.set(u"nummerpl", c.plate);
        t.set(u"klantnaam", c.name);
        t.set(u"straat", c.street);
        t.set(u"postcode", QString::fromLatin1(town.postcode));
        t.set(u"plaats", QString::fromUtf8(town.name));
        t.set(u"land", town.french ? "Belgique" : "België");
        t.set(u"klantbtw", c.vat);
        t.set(u"telefoon",
              QStringLiteral("0%1 %2 %3 %4")
                      .arg(between(rng, 2, 99))
                      .arg(between(rng, 100, 999))
                      .arg(between(rng, 10, 99))
                      .arg(between(rng, 10, 99)));
        t.set(u"gsm",
              QStringLiteral("04%1 %2 %3 %4")
                      .arg(between(rng, 70, 99))
                      .arg(between(rng, 10, 99))
                      .arg(between(rng, 10, 99))
                      .arg(between(rng, 10, 99)));
        if (i % 3 == 0)
            t.set(u"email", QStringLiteral("klant%1@example.be").arg(i));
        t.set(u"frans", c.french);
        t.set(u"merk", c.make);
        t.set(u"automerk", c.make.section(u' ', 0, 0));
        t.set(u"chassisnr", c.vin);
        t.set(u"ingebruik", c.inUse);
        t.set(u"bouwjaar", c.year);
        t.set(u"brandstof", pick(fuels, rng));
        t.set(u"kleur", i % 2 ? "Grijs" : "Zwart");
        if (i % 5 == 0)
            t.set(u"klantopm", QString::fromUtf8(pick(remarks, rng)));
        t.append();
        // The move comes last because it empties c; the record has been appended by then.
        all.push_back(std::move(c));
    }
    t.finish();
    return all;
}

// Writes the article table and returns the articles in the same order. Dates count back from last
// instead of from today, which keeps them equal from run to run.
std::vector<Article> writeCodes(const QString &data,
                                int count,
                                const QDate &last,
                                std::mt19937 &rng)
{
    std::vector<Article> all;
    all.reserve(std::size_t(count));
    Filler t(data + QStringLiteral("/codes.dbf"));
    for (int i = 0; i < count; ++i) {
        Article a;
        a.code = QStringLiteral("A%1").arg(i, 7, 10, QLatin1Char('0'));
        a.description = QStringLiteral("%1 %2")
                                .arg(QString::fromUtf8(pick(articleWords, rng)))
                                .arg(i % 997);
        // The draw is in hundredths, so prices run from 1.50 to 450.00.
        a.price = store::Decimal::fromUnits(between(rng, 150, 45000), 2);
        // Three articles in four are stocked. The others get a default Decimal for stock and
        // minimum, and use one random draw fewer.
        const bool stocked = i % 4 != 0;
        t.set(u"artikel", a.code);
        t.set(u"beschrijf", a.description);
        t.set(u"arteuros", a.price);
        // The purchase price is 55 percent of the selling price, rounded to cents: 100.00 gives
        // 55.00.
        t.set(u"artinkoop", documents::round2(documents::percentOf(a.price, store::Decimal(55))));
        t.set(u"artstock", stocked ? store::Decimal(between(rng, 0, 60)) : store::Decimal());
        t.set(u"artmin", stocked ? store::Decimal(2) : store::Decimal());
        // With 31 December 2025 as last, the furthest this goes back is 3 January 2016.
        t.set(u"artlast", last.addDays(-between(rng, 0, 3650)));
        t.set(u"voorraad", stocked);
        t.append();
        all.push_back(std::move(a));
    }
    t.finish();
    return all;
}

// The invoices from the first day of the first year to the last of the last, numbered
// YYYYnnnn per year, each with 1 to 15 lines (8 on average).
qint64 writeInvoices(const QString &data,
                     const Sizes &sizes,
                     int lastYear,
                     const std::vector<Customer> &customers,
                     const std::vector<Article> &articles,
                     std::mt19937 &rng)
{
    // Headers and lines are filled side by side, each table in its own unit. Both lists passed in
    // must hold at least one entry, or the draws below have no valid range.
    Filler headers(data + QStringLiteral("/factuur.dbf"));
    Filler lines(data + QStringLiteral("/verkoop.dbf"));
    // Listing 21 twice makes about two invoices in three use that rate. One rate is drawn per
    // invoice and applies to all its lines.
    const store::Decimal rates[] = {store::Decimal(21), store::Decimal(21), store::Decimal(6)};
    const QString labour = QStringLiteral("ARBEID");
    const int perYear = sizes.invoices / sizes.years;
    qint64 lineCount = 0;
    for (int y = 0; y < sizes.years; ++y) {
        // With lastYear 2025 and 20 years, y runs from 0 for 2006 to 19 for 2025.
        const int year = lastYear - sizes.years + 1 + y;
        const QDate first(year, 1, 1);
        const int days = first.daysInYear();
        for (int n = 1; n <= perYear; ++n) {
            const qint64 number = qint64(year) * 10000 + n;
            // Spreads the invoices evenly and in date order. With 7500 a year, n = 1 falls on 1
            // January, and n = 7500 gives 7499 * 365 / 7500 = 364 days later, 31 December.
            // Multiplying before dividing matters: the other way round, every invoice would land
            // on the first day.
            const QDate day = first.addDays(qint64(n - 1) * days / perYear);
            const Customer &c = customers[std::size_t(between(rng, 0, int(customers.size()) - 1))];
            const store::Decimal rate = pick(rates, rng);
            const int count = between(rng, 1, 15);
            store::Decimal excl;
            for (int l = 0; l < count; ++l) {
                // The last line is labour if the invoice has three lines or more; shorter invoices
                // hold articles only.
                const bool work = l == count - 1 && count > 2;
                // An article is drawn for a labour line too, although its code and price are then
                // not used. Skipping that draw would shift all later random values.
                const Article &a = articles[std::size_t(between(rng, 0, int(articles.size()) - 1))];
                // Labour goes in quarters of a unit, from 2 * 25 = 50 hundredths (0.50) to 16 * 25
                // = 400 (4.00). Articles are sold in whole pieces.
                const store::Decimal quantity = work ? store::Decimal::fromUnits(
                                                        between(rng, 2, 16) * 25, 2)
                                                     : store::Decimal(between(rng, 1, 4));
                const store::Decimal price = work ? store::Decimal(55) : a.price;
                excl += documents::lineAmount(quantity, price, {});
                lines.set(u"factnr", store::Decimal::fromInt(number));
                lines.set(u"artikel", work ? labour : a.code);
                lines.set(u"aantal", quantity);
                // Article lines show the code's own description; a line of free text (one in
                // twenty) keeps its words in the memo.
                if (!work && (n + l) % 20 == 0)
                    lines.set(u"beschrijf",
                              a.description + QStringLiteral(" - ")
                                      + QString::fromUtf8(pick(remarks, rng)));
                lines.set(u"arteuros", price);
                lines.set(u"factdatum", day);
                lines.set(u"pagina", 1);
                lines.set(u"artbtw", rate);
                lines.append();
            }
            lineCount += count;
            // The sum is rounded before the VAT is taken from it, and the total is the sum of
            // these two rounded amounts, so the three header figures always add up. 100.00 at 21
            // percent gives 21.00 and 121.00.
            excl = documents::round2(excl);
            const store::Decimal vat = documents::round2(documents::percentOf(excl, rate));
            const bool transfer = n % 7 == 0;
            headers.set(u"factnr", store::Decimal::fromInt(number));
            headers.set(u"factdatum", day);
            headers.set(u"nummerpl", c.plate);
            headers.set(u"self", "D");
            headers.set(u"numcodes", count);
            headers.set(u"fckm", between(rng, 1000, 320000));
            headers.set(u"klantnaam", c.name);
            headers.set(u"fcexc", excl);
            headers.set(u"fcbtw", vat);
            headers.set(u"fcinc", excl + vat);
            headers.set(
                    u"betaling",
                    QString(transfer ? documents::payment::Transfer : documents::payment::Cash));
            // Cash invoices are always paid. Transfers, every seventh invoice, are open only in
            // the last year, which leaves 7500 / 7 = 1071 unpaid invoices at scale 1.
            headers.set(u"betaald", !transfer || y < sizes.years - 1);
            headers.set(u"chassisnr", c.vin);
            headers.set(u"merk", c.make);
            headers.set(u"bouwjaar", c.year);
            headers.set(u"straat", c.street);
            headers.set(u"plaats", c.place);
            headers.set(u"klantbtw", c.vat);
            headers.set(u"ingebruik", c.inUse);
            headers.set(u"frans", c.french);
            headers.set(u"btwvoet", rate);
            if (n % 10 == 0) {
                const QString remark = QString::fromUtf8(pick(remarks, rng));
                headers.set(u"factopm", remark);
                // left(105) returns the whole text when it is shorter, as the present remarks are.
                headers.set(u"fcopm1", remark.left(105));
            }
            headers.append();
        }
    }
    headers.finish();
    lines.finish();
    return lineCount;
}

// Counts the files directly in dir and does not descend into subfolders.
qint64 folderBytes(const QString &dir)
{
    qint64 total = 0;
    for (const QFileInfo &f : QDir(dir).entryInfoList(QDir::Files))
        total += f.size();
    return total;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program name counts as an argument, so two means OUT_DIR alone and scale 1. With three,
    // toInt sets scaleOk, and a scale such as "x" leads to the usage text.
    bool scaleOk = args.size() == 2;
    const int scale = args.size() == 3 ? args.at(2).toInt(&scaleOk) : 1;
    if (args.size() < 2 || args.size() > 3 || !scaleOk || scale < 1) {
        std::fprintf(stderr, "usage: garage_gen OUT_DIR [SCALE]\n");
        return 2;
    }
    const QString dir = QDir(args.at(1)).absolutePath();
    const QString marker = QDir(dir).filePath(markerName);
    {
        // The inner block closes the marker before the directory that holds it may be removed. A
        // marker that is absent or differs falls through to a rebuild.
        QFile f(marker);
        if (f.open(QIODevice::ReadOnly) && f.readAll() == markerText(scale)) {
            std::printf("%s: scale %d garage is there already\n", qPrintable(dir), scale);
            return 0;
        }
    }
    // A half-made garage (or one of another scale) is made again; anything else is refused.
    if (QFileInfo::exists(dir)) {
        const bool ours = QFileInfo::exists(QDir(dir).filePath(QStringLiteral("data/fcvar.dbf")))
                          || QDir(dir).isEmpty();
        if (!ours)
            die(dir + QStringLiteral(" exists and is not a garage install"));
        if (!QDir(dir).removeRecursively())
            die(QStringLiteral("cannot remove %1").arg(dir));
    }

    // Started after the old garage is removed, so the time reported covers the building only.
    QElapsedTimer clock;
    clock.start();
    QString error;
    if (!shell::install::createInstall(dir, &error))
        die(error);
    const QString data = QDir(dir).filePath(QStringLiteral("data"));
    const Sizes sizes = sizesOf(scale);
    constexpr int lastYear = 2025;
    // The scale is part of the seed, so the garage of scale 2 is a different one, not that of
    // scale 1 with more added.
    std::mt19937 rng(20060101u + unsigned(scale));
    // One generator runs through all three steps, so their order is part of the data. The invoices
    // must come last, as they draw on both lists.
    const auto customers = writeCustomers(data, sizes.customers, rng);
    const auto articles = writeCodes(data, sizes.codes, QDate(lastYear, 12, 31), rng);
    const qint64 lines = writeInvoices(data, sizes, lastYear, customers, articles, rng);

    QFile f(marker);
    if (!f.open(QIODevice::WriteOnly) || f.write(markerText(scale)) < 0)
        die(QStringLiteral("cannot write %1").arg(marker));
    std::printf("%s: scale %d, %d customers, %d codes, %d invoices, %lld lines, %.1f MB in "
                "data, %.1f s\n",
                qPrintable(dir),
                scale,
                sizes.customers,
                sizes.codes,
                sizes.invoices,
                lines,
                double(folderBytes(data)) / 1e6,
                double(clock.elapsed()) / 1000.0);
    return 0;
}
