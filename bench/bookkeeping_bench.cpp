// The data passes of the VAT declaration and the yearly listing on a grown book: 40,000
// customers and 150,000 invoices over eight years, about four lines each, with mixed-rate
// invoices, credit notes and trade sales. The book is laid out once in a temporary folder;
// each pass is timed five times on one year and the best is printed. Target: under 300 ms.

#include "customers/klantentable.h"
#include "documents/amounts.h"
#include "documents/doctables.h"
#include "documents/totals.h"
#include "documents/typecode.h"
#include "bookkeeping/vatdeclaration.h"
#include "bookkeeping/vatlisting.h"
#include "store/table.h"
#include "store/tableops.h"
#include "store/unitofwork.h"
#include "usedcars/okkazietable.h"
#include "store/workareas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Together these give 18,750 invoices in an average year, which is what one timed pass has to pick
// out of the 150,000.
constexpr int customerCount = 40000;
constexpr int invoiceCount = 150000;
constexpr int years = 8;
constexpr int firstYear = 2018;

// An error tests true when something failed. Every store call goes through here, so a half-made
// book stops the program with status 1 before anything is timed.
void check(const store::Error &e)
{
    if (e) {
        std::fprintf(stderr, "bookkeeping_bench: %s\n", qPrintable(e.reason));
        std::exit(1);
    }
}

// Creates the table and opens it exclusively. The caller owns the handle, and the table stays open
// until that pointer goes.
std::unique_ptr<store::Table> make(const QString &dir, const store::TableDef &def)
{
    const QString path = dir + u'/' + def.name + QStringLiteral(".dbf");
    check(store::createTable(path, def.fields, true));
    store::Error e;
    std::unique_ptr<store::Table> t = store::Table::open(path, store::OpenMode::Exclusive, &e);
    check(e);
    return t;
}

// A record by field name, appended whole.
class Row
{
public:
    // The blank value of each field is fetched once and kept, so that starting a new record is a
    // copy of a list and not a round of calls to the table.
    explicit Row(store::Table &t)
        : m_table(t)
    {
        for (int i = 0; i < t.fields().size(); ++i)
            m_blank << t.blank(i);
        m_row = m_blank;
    }
    // Fills one field of the record in hand and returns the row so that calls can be chained. The
    // name must be a field of this table, because its index goes straight into m_row. Fields that
    // are not set stay blank.
    Row &set(QStringView field, const store::Value &v)
    {
        m_row[m_table.fieldIndex(field)] = v;
        return *this;
    }
    // Goes back to the blank record after the append, so no value of one record can leak into the
    // next.
    void append()
    {
        check(m_table.append(m_row));
        m_row = m_blank;
    }

private:
    // Held by reference: the table has to outlive the row.
    store::Table &m_table;
    QList<store::Value> m_blank, m_row;
};

// Depends on the customer number alone, so the customer record and all invoices of that customer
// carry the same text. The product stays below the modulus for 40,000 customers, which keeps the
// numbers distinct and nine digits long.
QString vatNumberOf(int customer)
{
    // Every third customer a company; its number written in one of three spellings.
    const QString nine = QString::number(100000000 + customer * 7919 % 899999999);
    // Customer 0 gets BE 0100.000.000, customer 3 gets 0100023757 and customer 6 gets be
    // 100047514. The other six of every nine get an empty number, so a listing has to bring the
    // spellings together and pass over the private customers.
    switch (customer % 9) {
    case 0:
        return QStringLiteral("BE 0%1.%2.%3").arg(nine.left(3), nine.mid(3, 3), nine.right(3));
    case 3:
        return QStringLiteral("0") + nine;
    case 6:
        return QStringLiteral("be ") + nine;
    default:
        return {};
    }
}

// Writes customers, invoice headers and lines in one unit of work that is committed once at the
// end. The three tables close when the function returns, which lets main open them again in
// another mode.
void layOut(const QString &dir)
{
    // Seeded with a constant, so customers, line counts and prices come out the same on each run
    // of a build.
    std::mt19937 rng(33);
    std::unique_ptr<store::Table> klanten = make(dir, customers::klantenTable());
    std::unique_ptr<store::Table> factuur = make(dir, documents::factuurTable());
    std::unique_ptr<store::Table> verkoop = make(dir, documents::verkoopTable());
    store::UnitOfWork unit;
    check(unit.join(*klanten));
    check(unit.join(*factuur));
    check(unit.join(*verkoop));

    Row customer(*klanten);
    for (int c = 0; c < customerCount; ++c) {
        customer.set(u"klantnaam", QStringLiteral("Klant %1").arg(c))
                .set(u"klantbtw", vatNumberOf(c))
                .append();
    }
    Row header(*factuur);
    Row line(*verkoop);
    const store::Decimal rate(21);
    // From 1 January 2018 to 1 January 2026: 2922 days, two leap days included.
    const int days = QDate(firstYear, 1, 1).daysTo(QDate(firstYear + years, 1, 1));
    for (int i = 0; i < invoiceCount; ++i) {
        // Spreads the invoices evenly in date order, about 51 a day. Invoice 75,000 falls on day
        // 1461, which is 1 January 2022, and the last one on 31 December 2025, so none lies
        // outside the eight years.
        const QDate day = QDate(firstYear, 1, 1).addDays(qint64(i) * days / invoiceCount);
        // More invoices a year than YYYYnnnn holds: a running number keeps them apart.
        const qint64 number = 10000000LL + i;
        const int who = std::uniform_int_distribution<int>(0, customerCount - 1)(rng);
        // In every 50 invoices there is one of each of the four special types; the other 46 keep
        // an empty type.
        const int kind = i % 50;
        QString type;
        if (kind == 7)
            type = documents::typecode::Credit;
        else if (kind == 13)
            type = documents::typecode::Okkaz0;
        else if (kind == 29)
            type = documents::typecode::OkkazBtw;
        else if (kind == 41)
            type = documents::typecode::WagenBtw;
        QList<documents::DocumentLine> lines;
        if (!documents::isTradeSale(type)) {
            // At least two lines, so an empty list further down can only mean a trade sale.
            const int count = std::uniform_int_distribution<int>(2, 6)(rng);
            for (int l = 0; l < count; ++l) {
                documents::DocumentLine dl;
                dl.artikel = QStringLiteral("ART%1").arg(l * 37 + i % 400);
                // One line in five free of VAT, one in ten at 6 %: many invoices are mixed.
                const int r = std::uniform_int_distribution<int>(0, 9)(rng);
                // Draws 0 and 1 mark the article code and leave the rate field at 21; draw 2 gives
                // 6 %; the seven others are ordinary lines at 21 %.
                if (r < 2)
                    dl.artikel += QStringLiteral("0BTW");
                dl.artbtw = r == 2 ? store::Decimal(6) : rate;
                dl.aantal = store::Decimal(std::uniform_int_distribution<int>(1, 4)(rng));
                dl.arteuros = store::Decimal::fromUnits(
                        std::uniform_int_distribution<int>(500, 25000)(rng), 2);
                lines << dl;
                line.set(u"factnr", store::Decimal::fromInt(number))
                        .set(u"artikel", dl.artikel)
                        .set(u"aantal", dl.aantal)
                        .set(u"arteuros", dl.arteuros)
                        .set(u"artbtw", dl.artbtw)
                        .set(u"factdatum", day)
                        .append();
            }
        }
        documents::DocumentTotals t;
        if (lines.isEmpty()) {
            // A trade sale has no lines to add up, so its totals come from a price of 5000 to
            // 24,999. Invoice 29 gets 5029 with 1056.09 VAT, 6085.09 in all; invoice 13, an
            // Okkaz0, gets 5013 and no VAT.
            const store::Decimal price = store::Decimal::fromInt(5000 + i % 20000);
            const store::Decimal vat = type == documents::typecode::Okkaz0
                                               ? store::Decimal()
                                               : documents::round2(
                                                       documents::percentOf(price, rate));
            t = {price, vat, price + vat};
        } else {
            // Computed from the very lines just appended, with the same rate, so that header and
            // lines belong together when the declaration reads both.
            t = documents::documentTotals(lines, rate, type);
        }
        header.set(u"factnr", store::Decimal::fromInt(number))
                .set(u"factdatum", day)
                .set(u"type", type)
                .set(u"klantnaam", QStringLiteral("Klant %1").arg(who))
                .set(u"klantbtw", vatNumberOf(who))
                .set(u"betaling", i % 3 ? QStringLiteral("B") : QStringLiteral("C"))
                .set(u"fcexc", documents::round2(t.excluding))
                .set(u"fcbtw", documents::round2(t.vat))
                .set(u"fcinc", documents::round2(t.including))
                .append();
    }
    check(unit.commit());
}

// Times five runs and returns the fastest in milliseconds. The pass returns nothing; it hands its
// results out through the variables it captures.
template<typename Pass>
double best(Pass pass)
{
    double fastest = 1e12;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        pass();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

} // namespace

// Lays out the book, opens it the way each pass needs it and times the two passes. Opening the
// tables is left out of both figures.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QElapsedTimer made;
    made.start();
    layOut(dir.path());
    std::printf("laid out %d customers and %d invoices over %d years in %.1f s\n",
                customerCount,
                invoiceCount,
                years,
                made.elapsed() / 1000.0);

    store::Error e;
    const auto factuur = store::Table::open(
            dir.filePath(QStringLiteral("factuur.dbf")), store::OpenMode::Shared, &e);
    check(e);
    // The lines as the program opens them: with their number tag.
    store::WorkAreas areas;
    areas.define(documents::verkoopTable());
    areas.setSearchPath({dir.path()});
    check(areas.use(1, QStringLiteral("verkoop")));
    // The declaration takes the lines as a work area and the two other tables bare, hence the
    // different ways of opening them.
    const store::WorkArea &verkoop = areas[1];
    // No used car: the declaration reads the table all the same.
    const std::unique_ptr<store::Table> okkazie = make(dir.path(), usedcars::okkazieTable());
    // The last year but one, 2024: a full year with other years on both sides, so the passes have
    // to leave out records before and after it.
    const int year = firstYear + years - 2;
    int documents = 0, mismatches = 0, numbers = 0;
    // The counts are carried out of the pass and printed, which shows that the timed work found
    // something.
    const double declaration = best([&] {
        const printing::VatDeclaration d = printing::vatDeclaration(
                *factuur,
                verkoop,
                *okkazie,
                {QDate(year, 1, 1), QDate(year, 12, 31)},
                store::Decimal(21));
        documents = int(d.documents.size());
        mismatches = d.mismatches;
    });
    const double listing = best(
            [&] { numbers = int(printing::vatListing(*factuur, year).customers.size()); });
    std::printf("declaration, year %d (%d documents, %d marked): best %.1f ms\n",
                year,
                documents,
                mismatches,
                declaration);
    std::printf("listing, year %d (%d VAT numbers): best %.1f ms\n", year, numbers, listing);
    return 0;
}
