#pragma once

#include <QDate>
#include <QtGlobal>

namespace store {
class Table;
}

namespace rental {

// The number of a new contract: the highest `huurnr`, deleted contracts counted, + 1; the
// year of `today` × 10000 + 1 for a table without any record. No yearly restart.
qint64 nextContractNumber(const store::Table &contracts, const QDate &today);

} // namespace rental
