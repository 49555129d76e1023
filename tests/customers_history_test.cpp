// The invoice history of a customer: the queries over the invoice tables, the listing
// `print.txt` and `klantq5.dbf`.

#include "customers/history.h"
#include "customers/historyqueries.h"
#include "customers_fixture.h"
#include "documents/doctables.h"

#include <QFile>

namespace {

using namespace app;
using namespace customers;

// The defaults let a test spell out only what it checks; km, merk and type are still written to
// the record.
struct Invoice
{
    qint64 number;
    QDate date;
    const char *plate;
    const char *name;
    const char *vin;
    int km = 0;
    const char *merk = "Opel Astra";
    const char *type = "Factuur";
};

// Quantity and price are text that dec() converts, so values such as 4.5 are written as decimals
// in the test data.
struct Line
{
    qint64 number;
    const char *artikel;
    const char *aantal;
    const char *beschrijf;
    const char *arteuros;
};

// Adds the invoice headers (factuur) and their lines (verkoop) to the customer run. The two are
// linked by factnr alone, so a test can leave a header without lines or a line without a living
// header.
class History : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        CustomersFixture::SetUp();
        store::WorkAreas &areas = ctx->workAreas();
        for (const store::TableDef &def : {documents::factuurTable(), documents::verkoopTable()}) {
            store::Error error;
            ASSERT_TRUE(store::Table::create(dir.filePath(def.name + ".dbf"), def.fields, &error))
                    << s(error.reason);
            areas.define(def);
        }
        // The tables are opened by bare name from here on, here and by the queries themselves, so
        // the directory must be known first.
        areas.setSearchPath({dir.path()});
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("factuur")).ok());
        ASSERT_TRUE(areas.use(app::slot::lines, QStringLiteral("verkoop")).ok());
        // klanten stays the selected area, and the last test checks that a query gives that
        // selection back.
        areas.select(app::slot::klanten);
    }

    store::WorkArea &factuur() const { return ctx->workAreas().area(app::slot::header); }
    store::WorkArea &verkoop() const { return ctx->workAreas().area(app::slot::lines); }

    // Returns the record number so that a test can come back to the invoice, for instance to
    // delete it.
    quint32 invoice(const Invoice &i)
    {
        store::WorkArea &h = factuur();
        EXPECT_TRUE(h.appendBlank().ok());
        const std::pair<const char16_t *, store::Value> fields[] = {
                {u"factnr", store::Decimal::fromInt(i.number)},
                {u"factdatum", i.date},
                {u"nummerpl", i.plate},
                {u"klantnaam", i.name},
                {u"chassisnr", i.vin},
                {u"fckm", i.km},
                {u"merk", i.merk},
                {u"type", i.type},
        };
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(h.replace(name, value).ok()) << s(QString::fromUtf16(name));
        return h.recno();
    }

    // Leaves the new line current, so a deleteRecord() right after it removes that line.
    void line(const Line &l)
    {
        store::WorkArea &v = verkoop();
        EXPECT_TRUE(v.appendBlank().ok());
        EXPECT_TRUE(v.replace(u"factnr", store::Decimal::fromInt(l.number)).ok());
        EXPECT_TRUE(v.replace(u"artikel", l.artikel).ok());
        EXPECT_TRUE(v.replace(u"aantal", dec(l.aantal)).ok());
        EXPECT_TRUE(v.replace(u"beschrijf", QString::fromUtf8(l.beschrijf)).ok());
        EXPECT_TRUE(v.replace(u"arteuros", dec(l.arteuros)).ok());
    }

    // Three invoices of the car with four lines, and what the history must leave out.
    void fillHistory()
    {
        const char *vin = "W0L000051T2123456";
        // The invoices are entered out of date order, so a newest-first result can only come from
        // sorting.
        invoice({20260001, QDate(2026, 1, 5), "1ABC123", "Peeters Jan", vin, 98765});
        // Same customer, other car: a search by name finds it, a search by this plate must not.
        invoice({20260006, QDate(2026, 6, 1), "2XYZ999", "Peeters Jan", "OTHERVIN", 5});
        invoice({20260002, QDate(2026, 3, 14), "1ABC123", "Peeters Jan", vin, 123456});
        // Gets no lines. The inner queries and the listing leave it out, while klantq5 keeps it.
        invoice({20260004, QDate(2026, 5, 20), "1ABC123", "Peeters Jan", vin, 131000});
        // Deleted below while its line WEG stays, so a query that looked at the lines alone would
        // still show it.
        const quint32 gone = invoice({20260005, QDate(2026, 5, 21), "1ABC123", "Peeters Jan", vin});
        // The car changed owner: the newest invoice carries the new name.
        invoice({20260003,
                 QDate(2026, 5, 2),
                 "1ABC123",
                 "Nieuwe Eigenaar",
                 vin,
                 130000,
                 "Opel Astra",
                 "Credit"});
        // deleteRecord() works on the current record, and the invoice added since then has moved
        // the area on.
        factuur().go(gone);
        ASSERT_TRUE(factuur().deleteRecord().ok());
        line({20260002, "OLIE5W30", "4.5", "Motorolie 5W30", "12.5"});
        line({20260001, "BAND", "2", "Winterband 205/55R16 extra sterk", "95"});
        line({20260005, "WEG", "1", "Van een verwijderde factuur", "1"});
        line({20260006, "ANDER", "1", "Andere wagen", "1"});
        // The line break and the length of this text make the listing deal with a description that
        // does not fit on one row.
        line({20260002,
              "WERK",
              "1.25",
              "Arbeid:\r\nolie verversen en filter vervangen, controle remmen en banden",
              "1234.5"});
        line({20260003, "RETOUR", "-1", "Retour filter", "8"});
        // A line the editor's save replaced: deleted under an invoice that lives on.
        line({20260002, "VERVALLEN", "1", "Vervangen bij het opslaan", "1"});
        ASSERT_TRUE(verkoop().deleteRecord().ok());
    }

    QString printTxt() const { return dir.filePath(QStringLiteral("print.txt")); }
};

TEST_F(History, TheListingOfAPlateIsTheGoldenOneInBothLanguages)
{
    fillHistory();
    for (bool french : {false, true}) {
        configure([french](config::FcVar &fc) { fc.frans = french; });
        add("1ABC123", {{"klantnaam", "Peeters Jan"}, {"merk", "Opel Astra"}});
        // Answers are queued before the call, because the viewer asks for its keys while
        // facturenvanklanten runs: one page down, then out.
        ui.answerKey(app::Key::PageDown);
        ui.answerKey(app::Key::Escape);
        facturenvanklanten(*ctx);
        const QString golden = QStringLiteral(TARV_TEST_DATA "/customers_history_%1.txt")
                                       .arg(french ? "fr" : "nl");
        const QByteArray expected = readFile(golden);
        ASSERT_FALSE(expected.isEmpty()) << s(golden);
        EXPECT_EQ(readFile(printTxt()).toStdString(), expected.toStdString()) << french;
        EXPECT_EQ(ctx->vars.code1, "1ABC123");
        ASSERT_FALSE(ui.closedScreens().isEmpty());
        // The screen as it stood when it closed. The heading takes the name from the newest listed
        // invoice, 20260003, and not from the klanten record, which still says Peeters Jan.
        const QStringList shown = ui.closedScreens().last().rows;
        EXPECT_TRUE(shown[2].startsWith(french ? "Factures precedente de Nieuwe Eigenaar"
                                               : "Eerder uitgevoerde werken voor Nieuwe Eigenaar"));
        // Removes this round's customer, since the next language adds the same plate again.
        ASSERT_TRUE(klanten().deleteRecord().ok());
    }
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(", "));
    // Both keys were used in both rounds; one left over would mean that the viewer closed early.
    EXPECT_EQ(ui.pendingAnswers(), 0);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(History, ADealerMasterFindsEveryCarByName)
{
    invoice({20250010, QDate(2025, 2, 1), "1CAR001", "Garage Noord", "VIN1"});
    invoice({20250011, QDate(2025, 2, 2), "@@123456", "Garage Noord", "Handelaar"});
    // A longer name that begins with the dealer's: it must be left out, because the name is
    // compared whole.
    invoice({20250012, QDate(2025, 2, 3), "1CAR001", "Garage Noordzee", "VIN1"});
    for (qint64 n : {20250010, 20250011, 20250012})
        line({n, "X", "1", "werk", "10"});
    // For a dealer's own record the search goes by name instead of plate, so invoices under
    // different plates come together.
    add("@@123456", {{"klantnaam", "Garage Noord"}, {"merk", "Handelaar"}, {"handelaar", true}});
    ui.answerKey(app::Key::Escape);
    facturenvanklanten(*ctx);
    EXPECT_EQ(ctx->vars.code1, "Garage Noord");
    const QStringList lines = QString::fromLatin1(readFile(printTxt())).split("\r\n");
    // Splitting after the final CRLF gives one empty string at the end, hence 6 + 2 + 1 = 9.
    ASSERT_EQ(lines.size(), 9); // six fixed rows, two invoices, the last break
    EXPECT_TRUE(lines[6].startsWith("20250011"));
    EXPECT_TRUE(lines[7].startsWith("20250010"));
}

TEST_F(History, AnEmptyHistorySaysSoAndWritesNothing)
{
    invoice({20260001, QDate(2026, 1, 5), "1ABC123", "Peeters Jan", "VIN"}); // no lines
    // The only invoice is thus ruled out twice: it has no lines, and its plate is longer than this
    // one.
    add("1ABC12", {{"klantnaam", "Peeters Jan"}}); // a plate that only begins the other
    facturenvanklanten(*ctx);
    EXPECT_EQ(ui.messages(), QStringList({noInvoicesFound}));
    EXPECT_FALSE(QFile::exists(printTxt()));
    EXPECT_TRUE(ui.closedScreens().isEmpty());
}

TEST_F(History, Klantq1TakesInvoicesWithLinesNewestFirst)
{
    fillHistory();
    const ResultSet rows = klantq1(*factuur().table(), *verkoop().table(), "1ABC123");
    // One row per line, not per invoice: 20260002 gives two, 20260003 and 20260001 one each.
    ASSERT_EQ(rows.size(), 4);
    ASSERT_EQ(rows.columns.size(), 37);
    // A column that occurs in both tables gets "_a" for the header and "_b" for the line; one that
    // occurs once, such as artikel, keeps its name.
    EXPECT_EQ(rows.columns[16], "chassisnr_a");
    EXPECT_EQ(rows.columns[29], "merk_b");
    EXPECT_EQ(rows.columns.last(), "factdatum_b");
    QList<qint64> numbers;
    for (int r = 0; r < rows.size(); ++r) {
        numbers << rows.value(r, u"factnr_a").toInt();
        EXPECT_EQ(rows.value(r, u"factnr_a").toInt(), rows.value(r, u"factnr_b").toInt());
    }
    EXPECT_EQ(numbers, QList<qint64>({20260003, 20260002, 20260002, 20260001}));
    EXPECT_EQ(rows.value(1, u"artikel").toText(), "OLIE5W30"); // lines in record order
    EXPECT_EQ(rows.value(2, u"artikel").toText(), "WERK");
    EXPECT_EQ(rows.value(0, u"type").toText(), "Credit");
    // The text looked for is a value compared whole: neither a part nor a pattern matches.
    EXPECT_TRUE(klantq1(*factuur().table(), *verkoop().table(), "1ABC12").isEmpty());
    EXPECT_TRUE(klantq1(*factuur().table(), *verkoop().table(), "1ABC%").isEmpty());
    // By name: two lines of 20260002 and one each of 20260001 and 20260006. Invoice 20260003 bears
    // the new owner's name and drops out.
    EXPECT_EQ(klantq3(*factuur().table(), *verkoop().table(), "Peeters Jan").size(), 4);
}

TEST_F(History, Klantq5KeepsAHeaderWithoutLinesAsOneRow)
{
    fillHistory();
    // klantq5 takes its search values from the run's variables: the plate in code1 and the VIN in
    // code2.
    ctx->vars.code1 = QStringLiteral("1ABC123");
    ctx->vars.code2 = QStringLiteral("W0L000051T2123456");
    ASSERT_TRUE(klantq5(*ctx).ok());
    const QString path = dir.filePath(QStringLiteral("klantq5.dbf"));
    store::Error error;
    std::unique_ptr<store::Table> table = store::Table::open(path, store::OpenMode::Shared, &error);
    ASSERT_TRUE(table) << s(error.reason);
    ASSERT_EQ(table->fields().size(), 42);
    // DBF field names hold at most ten characters, so factdatum_a loses its "m" to make room for
    // the suffix.
    EXPECT_EQ(table->fields()[1].name.toLower(), "factdatu_a");
    EXPECT_EQ(table->fields()[39].name.toLower(), "factdatu_b");
    const int number = table->fieldIndex(u"factnr_a");
    const int code = table->fieldIndex(u"artikel");
    const int description = table->fieldIndex(u"beschrijf");
    // The four rows with lines plus one for 20260004, which has none.
    ASSERT_EQ(table->recordCount(), 5u);
    QStringList got;
    for (quint32 r = 1; r <= table->recordCount(); ++r)
        got << table->value(r, number).toText() + u' ' + table->value(r, code).toText();
    EXPECT_EQ(got,
              QStringList({"20260004 ", // without lines: one row, its line columns empty
                           "20260003 RETOUR",
                           "20260002 OLIE5W30",
                           "20260002 WERK",
                           "20260001 BAND"}));
    EXPECT_EQ(table->value(4, description).toText().left(7), "Arbeid:");
    // The line's date is empty in the row without lines, not a copy of the header's date.
    EXPECT_TRUE(table->value(1, table->fieldIndex(u"factdatu_b")).toDate().isNull());
    // Closes the file before the next run replaces it.
    table.reset();

    // Replaced at the next run; a VIN of another car finds nothing.
    ctx->vars.code2 = QStringLiteral("OTHERVIN");
    ASSERT_TRUE(klantq5(*ctx).ok());
    table = store::Table::open(path, store::OpenMode::Shared, &error);
    ASSERT_TRUE(table) << s(error.reason);
    // The plate still matches, so plate and VIN must both fit; the file is written even without
    // rows.
    EXPECT_EQ(table->recordCount(), 0u);
    // The invoice tables the run had open stay open.
    EXPECT_TRUE(factuur().isOpen());
    EXPECT_TRUE(verkoop().isOpen());
}

TEST_F(History, TheQueriesOpenTheInvoiceTablesOnlyForThemselves)
{
    fillHistory();
    // With both slots closed, the query has to open the tables itself, through the search path set
    // in SetUp.
    ctx->workAreas().close(app::slot::header);
    ctx->workAreas().close(app::slot::lines);
    ctx->vars.code1 = QStringLiteral("2XYZ999");
    store::Error error;
    const ResultSet rows = klantq1(*ctx, &error);
    ASSERT_TRUE(error.ok()) << s(error.reason);
    EXPECT_EQ(rows.size(), 1);
    // Slot 0 means that the table is open nowhere: the query closed what it had opened.
    EXPECT_EQ(ctx->workAreas().slotOf(QStringLiteral("factuur")), 0);
    EXPECT_EQ(ctx->workAreas().slotOf(QStringLiteral("verkoop")), 0);
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::klanten);
}

} // namespace
