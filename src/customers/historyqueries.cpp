/*
 * Joins invoice headers (`factuur`) with their lines (`verkoop`) in memory, for the customer
 * history and for the file klantq5.dbf. The overloads taking tables build a Selection and a column
 * list and pass both to join(), which does the work for all three queries. The overloads taking a
 * RunContext get the tables from InvoiceTables, read the search values from ctx.vars and call the
 * table overloads. klantq5 stores its rows in a table whose fields come from the same column list,
 * so rows and fields line up by position.
 */
#include "customers/historyqueries.h"

#include "app/runcontext.h"
#include "customers/blanks.h"
#include "documents/doctables.h"
#include "store/table.h"
#include "store/tableops.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace customers {

namespace {

enum class Side { Header, Line };

// One result column: its name in the result, the table it comes from and the field there. The
// names differ, for instance, where both tables have the field, as with factnr_a and factnr_b.
struct ColumnSpec
{
    const char *name;
    Side side;
    const char *field;
};

// clang-format off
const ColumnSpec klantq1Columns[] = {
        {"factnr_a", Side::Header, "factnr"},     {"factdatum_a", Side::Header, "factdatum"},
        {"nummerpl", Side::Header, "nummerpl"},   {"self", Side::Header, "self"},
        {"numcodes", Side::Header, "numcodes"},   {"fckm", Side::Header, "fckm"},
        {"type", Side::Header, "type"},           {"klantnaam", Side::Header, "klantnaam"},
        {"fcopm1", Side::Header, "fcopm1"},       {"fcopm2", Side::Header, "fcopm2"},
        {"fcopm3", Side::Header, "fcopm3"},       {"fccarpass", Side::Header, "fccarpass"},
        {"fcexc", Side::Header, "fcexc"},         {"fcinc", Side::Header, "fcinc"},
        {"fcbtw", Side::Header, "fcbtw"},         {"betaling", Side::Header, "betaling"},
        {"chassisnr_a", Side::Header, "chassisnr"}, {"merk_a", Side::Header, "merk"},
        {"bouwjaar", Side::Header, "bouwjaar"},   {"betaald", Side::Header, "betaald"},
        {"straat", Side::Header, "straat"},       {"plaats", Side::Header, "plaats"},
        {"klantbtw", Side::Header, "klantbtw"},   {"ingebruik", Side::Header, "ingebruik"},
        {"veld1", Side::Header, "veld1"},         {"frans", Side::Header, "frans"},
        {"bettype", Side::Header, "bettype"},     {"betveld", Side::Header, "betveld"},
        {"chassisnr_b", Side::Header, "chassisnr"}, {"merk_b", Side::Header, "merk"},
        {"factnr_b", Side::Line, "factnr"},       {"artikel", Side::Line, "artikel"},
        {"aantal", Side::Line, "aantal"},         {"beschrijf", Side::Line, "beschrijf"},
        {"arteuros", Side::Line, "arteuros"},     {"artkort", Side::Line, "artkort"},
        {"factdatum_b", Side::Line, "factdatum"},
};

// The order is also the field order of klantq5.dbf, as writeKlantq5 appends the values by
// position.
const ColumnSpec klantq5Columns[] = {
        {"factnr_a", Side::Header, "factnr"},     {"factdatum_a", Side::Header, "factdatum"},
        {"nummerpl", Side::Header, "nummerpl"},   {"self", Side::Header, "self"},
        {"numcodes", Side::Header, "numcodes"},   {"fckm", Side::Header, "fckm"},
        {"type", Side::Header, "type"},           {"klantnaam", Side::Header, "klantnaam"},
        {"klantext", Side::Header, "klantext"},   {"fcopm1", Side::Header, "fcopm1"},
        {"fcopm2", Side::Header, "fcopm2"},       {"fcopm3", Side::Header, "fcopm3"},
        {"fccarpass", Side::Header, "fccarpass"}, {"fcexc", Side::Header, "fcexc"},
        {"fcinc", Side::Header, "fcinc"},         {"fcbtw", Side::Header, "fcbtw"},
        {"betaling", Side::Header, "betaling"},   {"chassisnr", Side::Header, "chassisnr"},
        {"merk", Side::Header, "merk"},           {"bouwjaar", Side::Header, "bouwjaar"},
        {"betaald", Side::Header, "betaald"},     {"straat", Side::Header, "straat"},
        {"plaats", Side::Header, "plaats"},       {"klantbtw", Side::Header, "klantbtw"},
        {"ingebruik", Side::Header, "ingebruik"}, {"veld1", Side::Header, "veld1"},
        {"frans", Side::Header, "frans"},         {"bettype", Side::Header, "bettype"},
        {"betveld", Side::Header, "betveld"},     {"factopm", Side::Header, "factopm"},
        {"btw6", Side::Header, "btw6"},           {"btwvoet", Side::Header, "btwvoet"},
        {"land", Side::Header, "land"},
        {"factnr_b", Side::Line, "factnr"},       {"artikel", Side::Line, "artikel"},
        {"aantal", Side::Line, "aantal"},         {"beschrijf", Side::Line, "beschrijf"},
        {"arteuros", Side::Line, "arteuros"},     {"artkort", Side::Line, "artkort"},
        {"factdatum_b", Side::Line, "factdatum"}, {"pagina", Side::Line, "pagina"},
        {"artbtw", Side::Line, "artbtw"},
};
// clang-format on

template<size_t N>
QList<ColumnSpec> specs(const ColumnSpec (&columns)[N])
{
    return QList<ColumnSpec>(std::begin(columns), std::end(columns));
}

// The header record and the field test of a selection.
using Selection = std::function<bool(const store::Table &, quint32)>;

// Builds a test for one field equal to `wanted`, trailing blanks aside; case and leading blanks
// count. The field is looked up once, not per record, and the lambda holds its own copy of index
// and key, so it may outlive the arguments. The index is that of `factuur`, so the test fits only
// that table. A table without the field selects nothing.
Selection fieldIs(const store::Table &factuur, const char16_t *field, const QString &wanted)
{
    const int index = factuur.fieldIndex(field);
    const QString key = withoutTrailingBlanks(wanted);
    return [index, key](const store::Table &t, quint32 r) {
        return index >= 0 && withoutTrailingBlanks(t.value(r, index).toText()) == key;
    };
}

// Indexes the lines by invoice number, picks and sorts the headers, then emits one row per header
// and line. With invoice 15 without lines and invoice 12 with two, the result is 12, 12, or 15,
// 12, 12 when keepWithoutLines is set.
ResultSet join(const store::Table &factuur,
               const store::Table &verkoop,
               const Selection &selected,
               const QList<ColumnSpec> &columns,
               bool keepWithoutLines)
{
    ResultSet out;
    QList<int> indexes;
    for (const ColumnSpec &c : columns) {
        out.columns << QString::fromLatin1(c.name);
        const store::Table &side = c.side == Side::Header ? factuur : verkoop;
        indexes << side.fieldIndex(QString::fromLatin1(c.field));
    }

    const int lineNumber = verkoop.fieldIndex(u"factnr");
    // Reading the lines once into a hash saves a pass over `verkoop` for each header; within a
    // number they keep their record order.
    QHash<qint64, QList<quint32>> lines;
    for (quint32 r = 1; lineNumber >= 0 && r <= verkoop.recordCount(); ++r) {
        if (!verkoop.isDeleted(r))
            lines[verkoop.value(r, lineNumber).toInt()].append(r);
    }

    const int headerNumber = factuur.fieldIndex(u"factnr");
    QList<std::pair<qint64, quint32>> headers;
    for (quint32 r = 1; headerNumber >= 0 && r <= factuur.recordCount(); ++r) {
        if (!factuur.isDeleted(r) && selected(factuur, r))
            headers.append({factuur.value(r, headerNumber).toInt(), r});
    }
    // Highest number first; headers with equal numbers stay in record order.
    std::stable_sort(headers.begin(), headers.end(), [](const auto &a, const auto &b) {
        return a.first > b.first;
    });

    auto row = [&](quint32 header, quint32 line) {
        QList<store::Value> values;
        for (int i = 0; i < columns.size(); ++i) {
            const bool fromHeader = columns[i].side == Side::Header;
            const store::Table &side = fromHeader ? factuur : verkoop;
            if (indexes[i] < 0)
                values << store::Value();
            else if (!fromHeader && line == 0)
                values << side.blank(indexes[i]);
            else
                values << side.value(fromHeader ? header : line, indexes[i]);
        }
        out.rows << values;
    };
    for (const auto &[number, header] : headers) {
        const QList<quint32> own = lines.value(number);
        if (own.isEmpty() && keepWithoutLines)
            row(header, 0);
        for (quint32 line : own)
            row(header, line);
    }
    return out;
}

// Shortens a column name to ten characters, the limit for a dBASE field name, and keeps the ending
// that tells the sides apart: factdatum_a becomes factdatu_a, factdatum_b becomes factdatu_b.
QString fieldName(const QString &column)
{
    constexpr int maxName = 10;
    if (column.size() <= maxName)
        return column;
    const qsizetype cut = column.lastIndexOf(u'_');
    const QString ending = cut > 0 ? column.mid(cut) : QString();
    return column.left(maxName - ending.size()) + ending;
}

// The invoice tables of the run: where a slot has them open, else opened in a free slot for
// as long as this lives.
class InvoiceTables
{
public:
    // After a failure the second table is not tried; check error() before factuur() or verkoop(),
    // whose pointers may then be null.
    explicit InvoiceTables(app::RunContext &ctx)
        : m_areas(ctx.workAreas())
    {
        m_factuur = take(QStringLiteral("factuur"));
        if (!m_error)
            m_verkoop = take(QStringLiteral("verkoop"));
    }
    // Closes only the slots opened here, also when the second table failed; areas the caller had
    // open stay open.
    ~InvoiceTables()
    {
        for (int slot : m_opened)
            m_areas.close(slot);
    }
    InvoiceTables(const InvoiceTables &) = delete;
    InvoiceTables &operator=(const InvoiceTables &) = delete;

    const store::Error &error() const { return m_error; }
    const store::Table &factuur() const { return *m_factuur; }
    const store::Table &verkoop() const { return *m_verkoop; }

private:
    store::Table *take(const QString &name)
    {
        int slot = m_areas.slotOf(name);
        if (slot == 0) {
            slot = freeSlot();
            if (slot == 0) {
                m_error = store::Error::make(store::Error::Kind::Invalid,
                                             QStringLiteral("no free work area for ") + name);
                return nullptr;
            }
            // The selected slot is remembered and put back after use(), on failure too, so the
            // caller's current area stays the same.
            const int selected = m_areas.selected();
            m_error = m_areas.use(slot, name);
            m_areas.select(selected);
            if (m_error)
                return nullptr;
            m_opened << slot;
        }
        store::Table *table = m_areas.area(slot).table();
        table->refresh(); // what other workstations stored counts too
        return table;
    }
    // Searches from the highest slot down; 0 means that all are taken.
    int freeSlot() const
    {
        for (int slot = store::WorkAreas::SlotCount; slot > 0; --slot) {
            if (!m_areas.area(slot).isOpen())
                return slot;
        }
        return 0;
    }

    store::WorkAreas &m_areas;
    store::Error m_error;
    store::Table *m_factuur = nullptr;
    store::Table *m_verkoop = nullptr;
    QList<int> m_opened;
};

} // namespace

// Ignores case; the first match wins and -1 means no such column.
int ResultSet::column(QStringView name) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// An unknown column, a row out of range and a row too short all give a default Value, so an absent
// value reads as an empty one.
store::Value ResultSet::value(int row, QStringView name) const
{
    const int c = column(name);
    if (c < 0 || row < 0 || row >= rows.size())
        return {};
    return rows[row].value(c);
}

ResultSet klantq1(const store::Table &factuur, const store::Table &verkoop, const QString &plate)
{
    return join(
            factuur, verkoop, fieldIs(factuur, u"nummerpl", plate), specs(klantq1Columns), false);
}

ResultSet klantq3(const store::Table &factuur, const store::Table &verkoop, const QString &name)
{
    return join(
            factuur, verkoop, fieldIs(factuur, u"klantnaam", name), specs(klantq1Columns), false);
}

// Plate and chassis number must both match. A header without lines is kept here, with blank line
// columns.
ResultSet klantq5(const store::Table &factuur,
                  const store::Table &verkoop,
                  const QString &plate,
                  const QString &vin)
{
    const Selection byPlate = fieldIs(factuur, u"nummerpl", plate);
    const Selection byVin = fieldIs(factuur, u"chassisnr", vin);
    const Selection both = [byPlate, byVin](const store::Table &t, quint32 r) {
        return byPlate(t, r) && byVin(t, r);
    };
    return join(factuur, verkoop, both, specs(klantq5Columns), true);
}

// Takes type and size of each field from the invoice table definitions and changes only the name.
QList<store::FieldDef> klantq5Fields()
{
    const store::TableDef header = documents::factuurTable();
    const store::TableDef line = documents::verkoopTable();
    auto find = [](const store::TableDef &def, const QString &name) {
        for (const store::FieldDef &f : def.fields) {
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return f;
        }
        // A field missing from the definition still gets a place, one character wide, so later
        // columns do not shift.
        return store::FieldDef{name, 'C', 1};
    };
    QList<store::FieldDef> fields;
    for (const ColumnSpec &c : klantq5Columns) {
        store::FieldDef f = find(c.side == Side::Header ? header : line,
                                 QString::fromLatin1(c.field));
        f.name = fieldName(QString::fromLatin1(c.name));
        fields << f;
    }
    return fields;
}

// Creates the table, opens it exclusively and appends the rows. Each step's error ends the work at
// once; the flush at the end can fail too and its result is returned.
store::Error writeKlantq5(const QString &path, const ResultSet &rows)
{
    if (store::Error e = store::createTable(path, klantq5Fields(), true))
        return e;
    store::Error error;
    std::unique_ptr<store::Table> table = store::Table::open(
            path, store::OpenMode::Exclusive, &error);
    if (!table)
        return error;
    for (const QList<store::Value> &values : rows.rows) {
        if (store::Error e = table->append(values))
            return e;
    }
    return table->flush();
}

// With a null `error` a failure cannot be told from an empty result; otherwise it is set on
// success as well.
ResultSet klantq1(app::RunContext &ctx, store::Error *error)
{
    const InvoiceTables tables(ctx);
    if (error)
        *error = tables.error();
    // The arguments select the overload on tables. The rows are complete before `tables` goes out
    // of scope and closes the slots it opened.
    return tables.error() ? ResultSet{}
                          : klantq1(tables.factuur(), tables.verkoop(), ctx.vars.code1);
}

ResultSet klantq3(app::RunContext &ctx, store::Error *error)
{
    const InvoiceTables tables(ctx);
    if (error)
        *error = tables.error();
    return tables.error() ? ResultSet{}
                          : klantq3(tables.factuur(), tables.verkoop(), ctx.vars.code1);
}

store::Error klantq5(app::RunContext &ctx)
{
    ResultSet rows;
    {
        const InvoiceTables tables(ctx);
        if (tables.error())
            return tables.error();
        rows = klantq5(tables.factuur(), tables.verkoop(), ctx.vars.code1, ctx.vars.code2);
    }
    // A report may still have the previous result open.
    store::WorkAreas &areas = ctx.workAreas();
    // writeKlantq5 recreates the file and opens it exclusively, so the area has to let go of it
    // first.
    if (const int open = areas.slotOf(QStringLiteral("klantq5")); open != 0)
        areas.close(open);
    return writeKlantq5(ctx.path(QStringLiteral("klantq5.dbf")), rows);
}

} // namespace customers
