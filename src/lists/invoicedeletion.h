#pragma once

#include "store/error.h"

#include <QString>

namespace app {
class RunContext;
class Screen;
} // namespace app

// Deleting a stored invoice: its lines with their stock given back, the car it sold put back
// on sale or out of stock, its Car-Pass activities and warranty record, then the header; all
// soft deletes. The questions come first; then everything is one unit of work, so that a
// failure half way leaves every table as it was.
namespace lists {

enum class DeletionMode {
    Vehicle, // asks about the used or new car sold
    General, // deletes the used car sold without asking; new cars stay
};

// The question before the deletion, the number right-aligned in ten characters.
QString deletionQuestion(qint64 factnr, bool french);

inline const QString UsedCarBackQuestion = QStringLiteral(
        "Wenst u de okkazie terug in de verkoop te plaatsen druk dan ja, wilt u de okkazie "
        "verwijderen uit de stock druk dan nee?");
inline const QString NewCarBackQuestion = QStringLiteral(
        "Wenst u de nieuwe wagen terug in de verkoop te plaatsen druk dan ja, wilt u de wagen "
        "verwijderen uit de stock druk dan nee?");
inline const QString UsedCarMissingMessage = QStringLiteral("okkazie niet gevonden");
inline const QString NewCarMissingMessage = QStringLiteral(
        "de wagen is niet gevonden in de database");

// `verwijderfact`: deletes the invoice current in slot 1 after the questions; true when it
// was deleted. Ends with slot 1 selected.
bool verwijderfact(app::RunContext &ctx, DeletionMode mode);

// `fcdel`: what hangs on the number (used car, lines with their stock, Car-Pass activities,
// warranty) goes, without a question; the header is left to the caller. Each article booked
// back is named on the screen given, when there is one.
store::Error fcdel(app::RunContext &ctx, qint64 factnr, app::Screen *screen = nullptr);

// The archive copy of a deleted invoice, facturen/<yyyy>/factuur<nr>.pdf, is renamed
// factuur<nr>-verwijderd.pdf so that a later invoice of the number neither replaces nor
// inherits it. Never over another file; false when a copy is there and could not be renamed.
bool retireArchiveCopy(app::RunContext &ctx, const QString &relative, const QString &suffix);

} // namespace lists
