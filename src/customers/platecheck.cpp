/*
 * Keeps plates unique in klanten. plateTaken scans the records and compares through plateKey;
 * checkPlate uses it for an existing record and stores the plate itself, while checkNewPlate only
 * answers, as its record is yet to be appended.
 */
#include "customers/platecheck.h"

#include "app/ui.h"
#include "store/workareas.h"

namespace customers {

namespace {

void refuse(app::Ui &ui, bool french)
{
    ui.message(french ? plateExistsMessageFrench : plateExistsMessage, app::Icon::Stop);
}

} // namespace

QString plateKey(const QString &plate)
{
    qsizetype end = plate.size();
    // Only trailing spaces go: a leading one stays and makes a different plate.
    while (end > 0 && plate[end - 1] == u' ')
        --end;
    return plate.left(end).toUpper();
}

bool plateTaken(const store::Table &klanten, const QString &plate, quint32 exceptRecno)
{
    const int field = klanten.fieldIndex(u"nummerpl");
    if (field < 0)
        return false;
    const QString key = plateKey(plate);
    for (quint32 r = 1; r <= klanten.recordCount(); ++r) {
        // Records count from 1, so the default exceptRecno of 0 leaves none out.
        if (r != exceptRecno && !klanten.isDeleted(r)
            && plateKey(klanten.value(r, field).toText()) == key)
            return true;
    }
    return false;
}

PlateVerdict checkPlate(app::Ui &ui,
                        store::WorkArea &klanten,
                        const QString &typed,
                        const PlateCheck &rules)
{
    const QString plate = typed.toUpper().left(plateLength);
    // Comes first so that leaving an untouched box, even an empty one over an empty plate, is
    // neither refused nor written.
    if (plateKey(plate) == plateKey(klanten.text(u"nummerpl")))
        return PlateVerdict::Unchanged;
    klanten.table()->refresh(); // plates that other workstations stored count too
    const bool empty = plate.trimmed().isEmpty();
    if ((empty && !rules.emptyAccepted)
        || (!empty && plateTaken(*klanten.table(), plate, klanten.recno()))) {
        refuse(ui, rules.french);
        return PlateVerdict::Refused;
    }
    if (klanten.replace(u"nummerpl", plate).ok())
        return PlateVerdict::Accepted;
    refuse(ui, rules.french);
    return PlateVerdict::Refused;
}

bool checkNewPlate(app::Ui &ui, const store::WorkArea &klanten, const QString &typed)
{
    klanten.table()->refresh();
    const QString plate = typed.toUpper().left(plateLength);
    // No record is excepted here, so retyping the plate of the customer being copied is refused
    // too.
    if (plate.trimmed().isEmpty() || plateTaken(*klanten.table(), plate)) {
        refuse(ui, false);
        return false;
    }
    return true;
}

} // namespace customers
