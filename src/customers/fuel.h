#pragma once

#include <QString>

namespace customers {

// The six fuel options of the customer and vehicle forms, in their order on the forms.
enum class Fuel { None, Diesel, Benzine, Hybride, Lpg, Elektr, Cng };

enum class FuelCaptions {
    CustomerList, // the customer list's edit form: "CNG"
    Documents,    // the document flows' customer form and the vehicle form: "CNG Aardgas"
};

// The letter stored in `brandstof` for an option; empty for none.
QString fuelLetter(Fuel fuel);
// The option a stored value selects: by its first character, blanks removed, in upper case.
// A fuel word such as "Benzine" thus selects its option; an empty or unknown value none.
Fuel fuelOption(const QString &brandstof);
// What a save writes into `brandstof`: the option's letter, or the stored value when no option
// is selected.
QString fuelOnSave(Fuel selected, const QString &stored);
// The word the printed documents give the fuel letter `brandstof` (its first character, any
// case): Diesel, Benzine or Essence, Hybride, LPG, Elektrisch or Electr., CNG; empty for another.
QString fuelWord(const QString &brandstof, bool french);
QString fuelCaption(Fuel fuel, bool french, FuelCaptions form = FuelCaptions::CustomerList);

} // namespace customers
