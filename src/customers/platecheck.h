#pragma once

#include <QString>

namespace app {
class Ui;
}
namespace store {
class Table;
class WorkArea;
} // namespace store

namespace customers {

inline const QString plateExistsMessage = QStringLiteral(
        "De nummerplaat bestaat reeds en moet uniek zijn");
// The customer list's edit form says it in French when the program runs in French.
inline const QString plateExistsMessageFrench = QStringLiteral(
        "La plaque exist déja et doit être unique");

constexpr int plateLength = 10;

// A plate as plates are compared: upper case, trailing blanks dropped.
QString plateKey(const QString &plate);

// Whether a record of `klanten` other than `exceptRecno` holds the plate, whole plates only.
// Deleted records do not count; the filters and the position of the work areas play no part.
bool plateTaken(const store::Table &klanten, const QString &plate, quint32 exceptRecno = 0);

struct PlateCheck
{
    bool emptyAccepted = false; // the customer list's edit form; it later draws a placeholder
    bool french = false;        // the message in French
};

enum class PlateVerdict {
    Unchanged, // the typed text is the stored plate
    Accepted,  // the record holds the typed plate now
    Refused,   // the message was shown; the record keeps its plate
};

// The check a plate box runs when it is left, for the record current in the work area: the
// typed text in upper case is taken as its plate unless another record holds it. The record
// pointer does not move.
PlateVerdict checkPlate(app::Ui &ui,
                        store::WorkArea &klanten,
                        const QString &typed,
                        const PlateCheck &rules = {});

// The check of the copy to a new vehicle, before its record exists: true when no record holds
// the typed plate; an empty plate is refused as well, with the same message.
bool checkNewPlate(app::Ui &ui, const store::WorkArea &klanten, const QString &typed);

} // namespace customers
