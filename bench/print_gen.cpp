// Writes a small install to time and check the printers on: print_gen OUT_DIR [TECHNOLOGY].
// The configuration prints directly (the default), through the report templates ("report") or
// through those with the VAT of every line ("reportvat"), with the bitmaps and templates of the
// source tree; the invoice book holds one-page Dutch invoices, one invoice of 160 lines,
// credit notes, French invoices, a used-car sale without its car (which print_bench lists
// as skipped) and new-car sales with their cars.
// The data is the same on every run; OUT_DIR must not hold an install yet.
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/flagslots.h"
#include "documents/payment.h"
#include "documents/typecode.h"
#include "platform/fileutil.h"
#include "shell/demoinstall.h"
#include "shell/startup.h"
#include "store/workareas.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

[[noreturn]] void die(const QString &why)
{
    std::fprintf(stderr, "print_gen: %s\n", qPrintable(why));
    std::exit(1);
}

// The text in what tells where it went wrong and comes before the store's own reason, as in
// "factuur: reason".
void check(const store::Error &e, const QString &what)
{
    if (!e.ok())
        die(what + QStringLiteral(": ") + e.reason);
}

// Writes into the area's current record, so appendBlank must come before the first set of a new
// record. A failure is reported as alias and field, which tells apart the many calls below.
void set(store::WorkArea &area, QStringView field, const store::Value &value)
{
    check(area.replace(field, value), area.alias() + u'.' + field.toString());
}

// What differs between the invoices of the book; writeInvoice derives the rest from the number.
// The count in lines includes the closing labour line, so 1 means labour alone.
struct Document
{
    QString type;
    bool french = false;
    int lines = 6;
};

// clang-format off
const char *const parts[] = {
        "Oliefilter", "Luchtfilter", "Remblokken vooraan", "Remschijven", "Distributieriem",
        "Waterpomp", "Bougie", "Ruitenwisserbladen", "Batterij 12V", "Motorolie 5W30 (liter)"};
// clang-format on

void writeInvoice(store::WorkAreas &areas, qint64 number, const Document &doc)
{
    // Both areas must be open already; main opens them before the first call.
    store::WorkArea &header = areas.area(app::slot::header);
    store::WorkArea &lines = areas.area(app::slot::lines);
    // Date and details hang on the last two digits of the number alone, which keeps the data the
    // same on every run: 20260001 gives 5 January plus 1 day, 6 January 2026. Numbers a hundred
    // apart would share date, plate and street.
    const QDate day = QDate(2026, 1, 5).addDays(number % 100);
    const int n = int(number % 100);
    store::Decimal excl;
    for (int l = 0; l < doc.lines; ++l) {
        check(lines.appendBlank(), QStringLiteral("verkoop"));
        // The last line is labour, 1.50 hours' worth of quantity at 55, and the ones before it are
        // parts.
        const bool labour = l == doc.lines - 1;
        // Parts cycle through the quantities 1, 2 and 3.
        const store::Decimal quantity = labour ? store::Decimal::fromUnits(150, 2)
                                               : store::Decimal(1 + l % 3);
        const store::Decimal price = labour ? store::Decimal(55)
                                            : store::Decimal::fromUnits(1250 + 731 * l % 9000, 2);
        // Added up here because the header, written after the lines, stores the sum in fcexc. An
        // invoice of 3 lines gives 1 x 12.50 + 2 x 19.81 + 1.50 x 55 = 134.62.
        excl += quantity * price;
        set(lines, u"factnr", store::Decimal::fromInt(number));
        set(lines,
            u"artikel",
            labour ? QStringLiteral("ARBEID")
                   : QStringLiteral("A%1").arg(l, 7, 10, QLatin1Char('0')));
        set(lines,
            u"beschrijf",
            labour ? QStringLiteral(u"Arbeid") : QString::fromUtf8(parts[l % 10]));
        set(lines, u"aantal", quantity);
        set(lines, u"arteuros", price);
        set(lines, u"artkort", store::Decimal(l % 7 == 3 ? 10 : 0));
        set(lines, u"artbtw", store::Decimal(21));
        set(lines, u"factdatum", day);
        set(lines, u"pagina", 1);
    }
    // Shares factnr with the lines above, which is what ties them together, and numcodes repeats
    // how many there are.
    check(header.appendBlank(), QStringLiteral("factuur"));
    set(header, u"factnr", store::Decimal::fromInt(number));
    set(header, u"factdatum", day);
    set(header, u"type", doc.type);
    set(header, u"nummerpl", QStringLiteral("1-ABC-%1").arg(n, 3, 10, QLatin1Char('0')));
    set(header,
        u"klantnaam",
        doc.french ? QStringLiteral("Dupont Pierre") : QStringLiteral("Peeters Jan"));
    set(header,
        u"straat",
        doc.french ? QStringLiteral("Rue de la Station 12")
                   : QStringLiteral("Kerkstraat %1").arg(n));
    set(header,
        u"plaats",
        doc.french ? QStringLiteral(u"4000 Liège") : QStringLiteral("2000 Antwerpen"));
    // Every third number gets a VAT number, so that the book holds customers with and without one;
    // for the others the field is left as appended.
    if (n % 3 == 0)
        set(header, u"klantbtw", QStringLiteral("BE0123456749"));
    set(header, u"merk", QStringLiteral("Opel Astra 1.4"));
    set(header, u"chassisnr", QStringLiteral("W0L000051T2%1").arg(n, 6, 10, QLatin1Char('0')));
    set(header, u"fckm", 40000 + 1000 * n);
    set(header, u"self", QStringLiteral("D"));
    set(header, u"numcodes", doc.lines);
    set(header,
        u"betaling",
        QString(n % 2 ? documents::payment::Transfer : documents::payment::Cash));
    set(header, u"frans", doc.french);
    set(header, u"btwvoet", store::Decimal(21));
    set(header, u"fcexc", excl);
}

// A new-car sale: the car with its options in `gvdwagen`, the header and its one sale line.
void writeNewCarSale(store::WorkAreas &areas, qint64 number, int kind)
{
    // All three areas must be open: main opens gvdwagen only just before these sales.
    store::WorkArea &car = areas.area(app::slot::gvdwagen);
    store::WorkArea &header = areas.area(app::slot::header);
    store::WorkArea &lines = areas.area(app::slot::lines);
    const QDate day = QDate(2026, 2, 2).addDays(kind);
    const bool french = kind == 3;
    // The cases by kind: 0 is 21 % with 3 options, 1 is 6 % with 4, 2 is 0 % with 5, 3 is French
    // at 21 % with 6, and 4 is 21 % with 16 options and a remark.
    const int rate = kind == 1 ? 6 : kind == 2 ? 0 : 21;
    const int options = kind == 4 ? 16 : 3 + kind;
    // The car is written first and stays the current record, because the header below reads merk,
    // chassis and factopm back from it. Its factnr is what print_bench looks it up by.
    check(car.appendBlank(), QStringLiteral("gvdwagen"));
    set(car, u"merk", QStringLiteral("Skoda Octavia Combi 2.0 TDI"));
    set(car,
        u"chassis",
        QStringLiteral("TMBZZZNX0P%1").arg(number % 10000000, 7, 10, QLatin1Char('0')));
    set(car, u"brandstof", QStringLiteral("D"));
    set(car, u"cilinder", QStringLiteral("1968"));
    set(car, u"kw", QStringLiteral("110"));
    set(car, u"co2", 128);
    set(car, u"kleur", QStringLiteral("Moon White"));
    set(car, u"catprijs", store::Decimal(32450));
    set(car, u"kortcat", QStringLiteral("5%"));
    // The field names are put together from the row and start at 1: op1 with its price in pop1, up
    // to op16. Prices rise by 45 a row, from 195 for the first to 870 for the sixteenth. A higher
    // option count would need fields of those names in the table.
    for (int row = 1; row <= options; ++row) {
        set(car, QStringLiteral("op%1").arg(row), QStringLiteral("Optie pakket %1").arg(row));
        set(car, QStringLiteral("pop%1").arg(row), store::Decimal(150 + 45 * row));
        // Only rows 3, 6, 9 and so on get a discount, stored as text with its percent sign.
        if (row % 3 == 0)
            set(car, QStringLiteral("kortop%1").arg(row), QStringLiteral("10%"));
    }
    set(car, u"stock", true);
    set(car, u"documenten", true);
    set(car, u"garantie", true);
    set(car, u"jaargar", 2);
    set(car, u"btwnw", rate);
    set(car, u"btw", rate);
    set(car, u"factnr", store::Decimal::fromInt(number));
    set(car, u"factdat", day);
    // The remark spans two lines. The header copies factopm for every kind, so for the others it
    // takes over the field as the car has it.
    if (kind == 4)
        set(car,
            u"factopm",
            QStringLiteral("Winterbanden meegeleverd.\r\nAfgehaald door de koper."));
    // The rate decides the type, btwvoet and the btw6 flag together, and they have to agree. The
    // two spaces in "wagen  6" and "wagen  0" are part of the code and make it as long as
    // "wagenbtw", eight characters.
    check(header.appendBlank(), QStringLiteral("factuur"));
    set(header, u"factnr", store::Decimal::fromInt(number));
    set(header, u"factdatum", day);
    set(header,
        u"type",
        rate == 6   ? QStringLiteral("wagen  6")
        : rate == 0 ? QStringLiteral("wagen  0")
                    : QStringLiteral("wagenbtw"));
    set(header, u"nummerpl", QStringLiteral("1-NEW-%1").arg(kind, 3, 10, QLatin1Char('0')));
    set(header,
        u"klantnaam",
        french ? QStringLiteral("Dupont Pierre") : QStringLiteral("Peeters Jan"));
    set(header, u"straat", QStringLiteral("Kerkstraat 7"));
    set(header, u"plaats", french ? QStringLiteral(u"4000 Liège") : QStringLiteral("9000 Gent"));
    set(header, u"merk", car.text(u"merk"));
    set(header, u"chassisnr", car.text(u"chassis"));
    set(header, u"self", QStringLiteral("D"));
    set(header, u"numcodes", 1);
    set(header, u"frans", french);
    set(header, u"btw6", rate == 6);
    set(header, u"btwvoet", rate);
    set(header, u"factopm", car.text(u"factopm"));
    // The single sale line carries only the number and a description with the date; the prices are
    // in the car record.
    check(lines.appendBlank(), QStringLiteral("verkoop"));
    set(lines, u"factnr", store::Decimal::fromInt(number));
    set(lines, u"beschrijf", QStringLiteral("nieuwe wagen  op ") + day.toString(u"dd/MM/yyyy"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // value falls back to "direct" when there is no second argument, so it may be read before the
    // argument count is checked.
    const QString technology = args.value(2, QStringLiteral("direct"));
    if (args.size() < 2 || args.size() > 3
        || !QStringList{QStringLiteral("direct"),
                        QStringLiteral("report"),
                        QStringLiteral("reportvat")}
                    .contains(technology)) {
        std::fprintf(stderr, "usage: print_gen OUT_DIR [direct|report|reportvat]\n");
        return 2;
    }
    const QString dir = QDir(args.at(1)).absolutePath();
    QString error;
    // Comes before the copying and the run context, which both work inside the folder it sets up.
    if (!shell::install::createInstall(dir, &error))
        die(error);
    // TARV_SOURCE_DIR is a string macro set by the build and joined to the slash at compile time,
    // so the program needs that source tree in place when it runs.
    for (const QString &folder : {QStringLiteral("bitmaps"), QStringLiteral("reports")}) {
        if (!platform::files::copyAllFiles(
                    QStringLiteral(TARV_SOURCE_DIR "/") + folder, dir + u'/' + folder, &error))
            die(error);
    }

    app::ScriptedUi ui;
    app::RunContext ctx(ui, dir);
    shell::defineAllTables(ctx.workAreas());
    shell::applyRunSettings(ctx);
    ctx.workAreas().setSearchPath(shell::startupSearchPath(dir, QString()));
    // Has to succeed before the flags are written, as they go into the record of the fcvar area.
    if (!shell::openConfiguration(ctx))
        die(QStringLiteral("cannot open the configuration"));
    store::WorkAreas &areas = ctx.workAreas();
    // Direct print from row 20 on: positions 1-2 of eserver other than 0; 0 prints through
    // the report templates, with the VAT of every line when position 14 is set.
    store::WorkArea &fcvar = areas.area(app::slot::fcvar);
    // Written for every technology: "reportvat" gets "00" here just as "report" does, and differs
    // only by the flag below.
    check(config::writeFlag(fcvar,
                            config::eserver::PrintFirstLine,
                            technology == u"direct" ? QStringLiteral("20") : QStringLiteral("00")),
          QStringLiteral("fcvar"));
    if (technology == u"reportvat")
        check(config::writeFlag(fcvar, config::eserver::VatPerLine, QStringLiteral("1")),
              QStringLiteral("fcvar"));
    check(areas.use(app::slot::header, QStringLiteral("factuur")), QStringLiteral("factuur"));
    check(areas.use(app::slot::lines, QStringLiteral("verkoop")), QStringLiteral("verkoop"));

    using namespace documents::typecode;
    // The order matters: a document's place in this list fixes its number, and the closing message
    // counts on the long invoice being at index 20. Insert new documents after it, or change that
    // message too.
    QList<Document> book;
    for (int i = 0; i < 20; ++i)
        book.append({Invoice, false, 4 + i % 6});
    book.append({Invoice, false, 160});
    for (const QString &type : {Credit, Credit, CredZepa, FactZepa})
        book.append({type, false, 3});
    // French documents of 4 to 9 lines, the last of them a credit note.
    for (int i = 0; i < 6; ++i)
        book.append({i == 5 ? Credit : Invoice, true, 4 + i});
    // No okkazie record is written for this sale, so the car lookup in print_bench finds nothing.
    book.append({OkkazBtw, false, 1});
    constexpr qint64 first = 20260001;
    for (int i = 0; i < book.size(); ++i)
        writeInvoice(areas, first + i, book.at(i));
    // New-car sales: Dutch at 21, 6 and 0 %, French, and one with 16 options and a remark.
    check(areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen")), QStringLiteral("gvdwagen"));
    // The numbers run on without a gap: 32 documents from 20260001 end at 20260032, so the new-car
    // sales take 20260033 to 20260037.
    const qint64 firstNewCar = first + book.size();
    constexpr int newCarSales = 5;
    for (int kind = 0; kind < newCarSales; ++kind)
        writeNewCarSale(areas, firstNewCar + kind, kind);
    areas.closeAll();
    std::printf("%s: documents %lld to %lld, the 160-line one %lld, new-car sales from %lld\n",
                qPrintable(dir),
                first,
                firstNewCar + newCarSales - 1,
                first + 20,
                firstNewCar);
    return 0;
}
