/*
 * Translates between the fuel options of the forms, the stored letter and the words shown. One
 * table holds letter and captions for the forms; fuelWord has its own words for printed documents.
 */
#include "customers/fuel.h"

#include <array>

namespace customers {

namespace {

struct FuelOption
{
    Fuel fuel;
    QChar letter;
    const char16_t *caption;
    const char16_t *french;
};

constexpr std::array<FuelOption, 6> options{{
        {Fuel::Diesel, u'D', u"Diesel", u"Diesel"},
        {Fuel::Benzine, u'B', u"Benzine", u"Essence"},
        {Fuel::Hybride, u'H', u"Hybride", u"Hybride"},
        {Fuel::Lpg, u'L', u"LPG", u"LPG"},
        {Fuel::Elektr, u'E', u"Elektr.", u"Elektr."},
        {Fuel::Cng, u'C', u"CNG", u"CNG"},
}};

// Fuel::None has no entry and gives null, which callers turn into an empty text.
const FuelOption *find(Fuel fuel)
{
    for (const FuelOption &o : options) {
        if (o.fuel == fuel)
            return &o;
    }
    return nullptr;
}

} // namespace

QString fuelLetter(Fuel fuel)
{
    const FuelOption *o = find(fuel);
    return o ? QString(o->letter) : QString();
}

// Only the first non-blank character counts: " benzine" gives 'B' and so Benzine, "X" gives None.
Fuel fuelOption(const QString &brandstof)
{
    QString value = brandstof;
    value.remove(u' ');
    if (value.isEmpty())
        return Fuel::None;
    const QChar first = value[0].toUpper();
    for (const FuelOption &o : options) {
        if (o.letter == first)
            return o.fuel;
    }
    return Fuel::None;
}

// With None selected an unknown stored "X" survives the save; with Benzine selected a stored
// "Benzine" becomes "B".
QString fuelOnSave(Fuel selected, const QString &stored)
{
    return selected == Fuel::None ? stored : fuelLetter(selected);
}

QString fuelCaption(Fuel fuel, bool french, FuelCaptions form)
{
    // This caption differs from the table's and is the same in both languages.
    if (fuel == Fuel::Cng && form == FuelCaptions::Documents)
        return QStringLiteral("CNG Aardgas");
    const FuelOption *o = find(fuel);
    if (!o)
        return {};
    return QString::fromUtf16(french ? o->french : o->caption);
}

QString fuelWord(const QString &brandstof, bool french)
{
    // An empty text is read as a blank, which matches no case; at(0) on it would be out of range.
    switch (brandstof.isEmpty() ? u' ' : brandstof.at(0).toUpper().unicode()) {
    case u'D':
        return QStringLiteral("Diesel");
    case u'B':
        return french ? QStringLiteral("Essence") : QStringLiteral("Benzine");
    case u'H':
        return QStringLiteral("Hybride");
    case u'E':
        return french ? QStringLiteral("Electr.") : QStringLiteral("Elektrisch");
    case u'C':
        return QStringLiteral("CNG");
    case u'L':
        return QStringLiteral("LPG");
    }
    return {};
}

} // namespace customers
