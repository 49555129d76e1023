#pragma once

#include <QString>

namespace app {
class RunContext;
}

namespace maintenance {

// What the typed confirmation word asks for.
enum class CleanScope {
    Nothing,
    Everything,    // "VERWIJDER": every table and the leftover files
    DocumentsOnly, // "FACTUREN...": as Everything, but the customers and the codes stay
};

// Capitals as typed: only the whole word "VERWIJDER", or an answer that begins with
// "FACTUREN", asks for anything.
CleanScope cleanScope(const QString &typed);

// Empties the data after a typed confirmation. A restore point is made first; nothing is
// emptied when it could not be made. Ends with all tables closed and the configuration open in
// its slot again.
void cleandb(app::RunContext &ctx);

} // namespace maintenance
