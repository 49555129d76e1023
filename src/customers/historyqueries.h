#pragma once

#include "store/error.h"
#include "store/tabledef.h"
#include "store/value.h"

#include <QList>
#include <QStringList>

namespace app {
class RunContext;
}
namespace store {
class Table;
}

// The invoice history queries: the invoice headers `factuur` joined with their lines
// `verkoop` on `factnr`, newest invoice first. Deleted documents are left out; the lines of
// one invoice keep their record order. What is looked for is compared with the whole field,
// trailing blanks aside, and is only ever a value.
namespace customers {

// A query's rows under its column names. A column that both sides, or one side twice, give
// carries "_a" on its first and "_b" on its second occurrence.
struct ResultSet
{
    QStringList columns;
    QList<QList<store::Value>> rows;

    int size() const { return int(rows.size()); }
    bool isEmpty() const { return rows.isEmpty(); }
    int column(QStringView name) const;                    // -1 when there is none
    store::Value value(int row, QStringView column) const; // null for an unknown column
};

// `Klantq1` of the invoices of one plate (`klantq1`) or one customer name (`klantq3`): only
// invoices with lines, one row per line.
ResultSet klantq1(const store::Table &factuur, const store::Table &verkoop, const QString &plate);
ResultSet klantq3(const store::Table &factuur, const store::Table &verkoop, const QString &name);
// `klantq5` of the invoices of one plate and VIN: an invoice without lines gives one row with
// empty line columns.
ResultSet klantq5(const store::Table &factuur,
                  const store::Table &verkoop,
                  const QString &plate,
                  const QString &vin);

// The structure of the table `klantq5.dbf`: the fields of the two tables under the result's
// column names, cut to the ten characters a field name can have while keeping the ending
// ("factdatum_a" is "factdatu_a").
QList<store::FieldDef> klantq5Fields();
// Writes the rows of klantq5 as a new table at the path, replacing one that is there.
store::Error writeKlantq5(const QString &path, const ResultSet &rows);

// With the run's tables and parameters: `code1` (the plate, or the name), and `code2` (the
// VIN) for klantq5. The invoice tables are taken where the run has them open, else opened
// for the query and closed again.
ResultSet klantq1(app::RunContext &ctx, store::Error *error = nullptr);
ResultSet klantq3(app::RunContext &ctx, store::Error *error = nullptr);
// Writes `klantq5.dbf` in the install directory.
store::Error klantq5(app::RunContext &ctx);

} // namespace customers
