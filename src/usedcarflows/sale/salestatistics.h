#pragma once

#include <QString>
#include <QStringList>

namespace usedcars {

// The fixed values of the sales statistics that the firms `morvel` and `k&d` keep on the
// buyer's record, next to the sale date and the make.
inline const QString countryOfMakeField = QStringLiteral("landmaak");
inline const QStringList countriesOfMake = {QStringLiteral("Duitsland"),
                                            QStringLiteral("Frankrijk"),
                                            QStringLiteral("Italie"),
                                            QStringLiteral("GB"),
                                            QStringLiteral("USA"),
                                            QStringLiteral("Japan"),
                                            QStringLiteral("Zuid-Korea"),
                                            QStringLiteral("Azie"),
                                            QStringLiteral("Europa")};
inline const QStringList carTypes = {QStringLiteral("Familie"),
                                     QStringLiteral("Stad"),
                                     QStringLiteral("Bestel"),
                                     QStringLiteral("4x4"),
                                     QStringLiteral("SUV"),
                                     QStringLiteral("Luxe"),
                                     QStringLiteral("Sport")};
inline const QStringList carSegments = {
        QStringLiteral("Hoog"), QStringLiteral("Midden"), QStringLiteral("Laag")};

} // namespace usedcars
