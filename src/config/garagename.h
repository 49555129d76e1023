#pragma once

#include <QString>

// The configured garage name `fcnaam` also carries, after a "#", the code of a second
// letterhead, and tokens in it switch on the variants that individual garages asked for.
namespace config {

// The name as printed: the part before the first "#", or the whole name when it has no "#" or
// begins with one. Trailing blanks are dropped.
QString printedGarageName(const QString &fcnaam);

// The second-letterhead document type: up to eight characters after the first "#", upper case,
// without surrounding blanks. Empty when the name has no "#" or nothing follows it.
QString letterheadCode(const QString &fcnaam);

enum class GarageVariant {
    Zepa,         // "zepa": letterheads ZEPA and NERU
    Vesk,         // "vesk": second firm BVBA
    Zorvek,       // "zorvek": welding work
    Q9,           // "q9": used parts
    Tosvelk,      // "tosvelk": second letterhead in print
    Bremvolt,     // "bremvolt": order number, alternative plate, quantity 1 on an empty code
    Ostenbrak,    // "ostenbrak": plain payment reference
    Rumolt,       // "rumolt": blank letterhead and footer
    Quelo,        // "quelo": payable within 14 days
    VanBrok,      // "van brok" at the start of the name: conditions and latest payment date
    Vinterholm,   // "vinterholm": no warranty form, own conditions of sale for new cars
    Quendorp,     // "quendorp": timing-belt box on the used-car sale form
    Brimo,        // "brimo": cash and bank parts, reverse-charge note
    Morvel,       // "morvel": consumer or company on the used-car sale form
    KenD,         // "k&d": as Morvel, plus the French warranty contract and an order clause
    PfWagens,     // "pf wagens": "Stock nr" label
    GarageKervel, // "garage kervel": second letterhead and footer on used-car documents
    PWielen,      // "p-wielen" at the start of the trimmed name: odometer forced in the text editor
};

// Whether the garage name selects the variant; tokens are matched in the lower-case name.
bool isGarageVariant(const QString &fcnaam, GarageVariant variant);

} // namespace config
