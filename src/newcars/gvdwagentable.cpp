#include "newcars/gvdwagentable.h"

namespace newcars {

namespace {

constexpr int OptionRows = 16;

// Amounts take the 99999999.99 that the sale form accepts for the catalogue price.
constexpr int AmountWidth = 11;

store::FieldDef amount(const char *name)
{
    return {name, 'N', AmountWidth, 2};
}

} // namespace

store::TableDef gvdwagenTable()
{
    QList<store::FieldDef> fields{
            // sale state
            {"factnr", 'N', 8},
            {"factdat", 'D', 8},
            // vehicle
            {"merk", 'C', 32},
            {"chassis", 'C', 17},
            {"brandstof", 'C', 1},
            {"diesel", 'L', 1},
            {"benzine", 'L', 1},
            {"hibride", 'L', 1},
            {"electr", 'L', 1},
            {"cilinder", 'C', 4},
            {"kw", 'C', 3},
            {"motornr", 'C', 12},
            {"sleutelnr", 'C', 8},
            {"kleur", 'C', 20},
            {"pvg", 'C', 10},
            {"euronorm", 'C', 10},
            {"co2", 'N', 4},
            {"nox", 'C', 10},
            {"verbruik", 'C', 10},
            {"gearbox", 'C', 12},
            {"daginschr", 'C', 10},
            {"bandenmaat", 'C', 16}, // as wide as the customer's vehicle that receives it
            {"kmstand", 'N', 6},
            {"ingebruik", 'D', 8},
            // price
            amount("catprijs"),
            {"kortcat", 'C', 10},
    };
    // One option per row: its text (one printed line), its price and its discount text.
    for (int row = 1; row <= OptionRows; ++row)
        fields.append({QStringLiteral("op%1").arg(row), 'C', 60});
    for (int row = 1; row <= OptionRows; ++row)
        fields.append({QStringLiteral("pop%1").arg(row), 'N', AmountWidth, 2});
    for (int row = 1; row <= OptionRows; ++row)
        fields.append({QStringLiteral("kortop%1").arg(row), 'C', row == 1 ? 10 : 8});
    fields += QList<store::FieldDef>{
            {"korting", 'C', 10}, // bound to a hidden field only; kept as a discount text
            {"btwnw", 'N', 5, 2},
            {"btw", 'N', 5, 2},
            amount("bestnw"),
            amount("bestbtw"),
            amount("bestexcl"),
            amount("bestsaldo"),
            // sale conditions
            {"stock", 'L', 1},
            {"documenten", 'L', 1},
            {"garantie", 'L', 1},
            {"jaargar", 'N', 4, 1},
            {"factopm", 'M', 4},
            // order
            {"klantnaam", 'C', 32},
            {"klantstraa", 'C', 32},
            {"klantplaat", 'C', 40}, // a trimmed postcode, a blank and a 25-character town
            {"klantland", 'C', 25},
            {"klantmail", 'C', 50},
            {"klantgsm", 'C', 15},
            {"klantbtw", 'C', 15},
            amount("voorschot"),
            {"voordat", 'D', 8},
            {"levdatum", 'D', 8},
            {"bestkred", 'L', 1},
            {"bestverz", 'L', 1},
            {"bestonde", 'L', 1},
            {"bestgarc", 'L', 1},
            {"bestcarp", 'L', 1},
            {"okkkeur", 'L', 1},
            {"okkonderh", 'L', 1},
            {"okkgelatt", 'L', 1},
            {"okkgarc", 'L', 1},
            {"bestopm", 'M', 4},
            // the key of the car's order, which the trade-in it brought in keeps in `overvan`
            {"bestelid", 'C', 40},
            // trade-in vehicle of an order
            {"aankmerk", 'C', 32},
            {"aankchass", 'C', 17},
            {"aankbrand", 'C', 1},
            {"aankingeb", 'D', 8},
            amount("aankaank"),
            {"aankbtww", 'L', 1},
            {"aankkleur", 'C', 20},
            {"aankcil", 'N', 4},
            {"aankkm", 'N', 6},
            amount("aankbtw"),
            amount("aankexcl"),
    };
    return {QStringLiteral("gvdwagen"), fields, {}};
}

} // namespace newcars
