#pragma once

#include <QString>
#include <QStringList>

namespace app {
class RunContext;
}

namespace customers {

struct ResultSet;

inline const QString noInvoicesFound = QStringLiteral(
        "Er werden geen facturen gevonden voor deze klant");
inline const QString noInvoicesFoundFrench = QStringLiteral(
        "Aucune facture trouvée pour ce client");

// The lines of `print.txt` for a `Klantq1` result: two empty rows, the title with the name of
// the first row, the column headings and one positioned row per result row.
QStringList historyListing(const ResultSet &rows, bool french);

// `facturenvanklanten`: the invoice history of the current customer of `klanten` (slot 2):
// by name for a dealer master (its make begins with "Handelaar"), else by plate. The listing
// goes to `print.txt` in the install directory and is shown read-only until the user closes
// it; an empty history is said in a message.
void facturenvanklanten(app::RunContext &ctx);

} // namespace customers
