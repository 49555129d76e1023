/*
 * Carries customer and vehicle fields from one klanten record to another in two steps.
 * noteVehicleCopy reads the values while the source record is current; applyVehicleCopy writes
 * them once the target is current. Values are matched to vehicleCopyFields by position alone, so
 * both steps must use the same list.
 */
#include "customers/vehiclecopy.h"

#include "store/workareas.h"

namespace customers {

const QStringList &vehicleCopyFields()
{
    // The plate is absent because applyVehicleCopy receives the new one separately. A field added
    // here is copied to the new vehicle as it stands unless forNewVehicle blanks it.
    static const QStringList fields{
            QStringLiteral("klantnaam"), QStringLiteral("klantext"),  QStringLiteral("straat"),
            QStringLiteral("postcode"),  QStringLiteral("plaats"),    QStringLiteral("klantbtw"),
            QStringLiteral("telefoon"),  QStringLiteral("fax"),       QStringLiteral("gsm"),
            QStringLiteral("email"),     QStringLiteral("frans"),     QStringLiteral("btw6"),
            QStringLiteral("model"),     QStringLiteral("klantopm"),  QStringLiteral("sel"),
            QStringLiteral("handelaar"), QStringLiteral("merk"),      QStringLiteral("chassisnr"),
            QStringLiteral("ingebruik"), QStringLiteral("bivlaatst"), QStringLiteral("bouwjaar"),
            QStringLiteral("cilinder"),  QStringLiteral("kw"),        QStringLiteral("motornr"),
            QStringLiteral("sleutelnr"), QStringLiteral("kleur"),     QStringLiteral("bandenmaat"),
            QStringLiteral("brandstof"), QStringLiteral("diesel"),    QStringLiteral("benzine"),
            QStringLiteral("hibride"),   QStringLiteral("electr"),    QStringLiteral("huurprijs"),
            QStringLiteral("huur"),      QStringLiteral("co2"),
    };
    return fields;
}

VehicleCopy noteVehicleCopy(const store::WorkArea &klanten)
{
    VehicleCopy copy;
    for (const QString &field : vehicleCopyFields())
        copy.values.append(klanten.value(field));
    return copy;
}

store::Error applyVehicleCopy(store::WorkArea &klanten,
                              const QString &plate,
                              const VehicleCopy &copy)
{
    // The plate goes first, so when the store refuses it no other field is written.
    if (store::Error e = klanten.replace(u"nummerpl", plate.toUpper()))
        return e;
    const QStringList &fields = vehicleCopyFields();
    // Bounded by both sizes, so a copy with fewer values fills just the leading fields.
    for (int i = 0; i < fields.size() && i < copy.values.size(); ++i) {
        if (store::Error e = klanten.replace(fields[i], copy.values[i]))
            return e;
    }
    return {};
}

} // namespace customers
