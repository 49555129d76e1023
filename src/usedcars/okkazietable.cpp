/*
 * Describes two tables as store::TableDef values: a name, the fields in order, and the indexes. A
 * field has a name, an xBase type letter (C text, N number, D date, L logical, M memo), a width
 * and, for amounts, the decimals. Other code reaches the fields by these names, so a rename here
 * has to be made there too, and the names keep to the ten characters that xBase tables allow.
 */
#include "usedcars/okkazietable.h"

namespace usedcars {

// The width of a number includes the decimal point: 11 with 2 decimals is 8 + 1 + 2, so the
// largest amount is 99999999.99. Fields that hold the same kind of data keep the same width, so a
// value fits both: `merk` and `aankmerk` 32, `chassis` and `aankchass` 17, `kleur` and `aankkleur`
// 20, `bestelid` and `overvan` 40. Widen them in pairs. `cilinder` is text while `aankcil` is a
// number, so a copy between those two needs a conversion. `btw` holds a whole rate such as 21,
// `okkbtw` an amount.
store::TableDef okkazieTable()
{
    // Amounts get eight integer digits and two decimals; a buyer's postcode-and-town line
    // takes a trimmed postcode, a blank and a 25-character town.
    return {QStringLiteral("okkazie"),
            {
                    // intake and vehicle
                    {"indatum", 'D', 8},
                    {"merk", 'C', 32},
                    {"pvg", 'C', 10},
                    {"chassis", 'C', 17},
                    {"cilinder", 'C', 4},
                    {"kw", 'C', 3},
                    {"motornr", 'C', 12},
                    {"sleutelnr", 'C', 8},
                    {"kleur", 'C', 20},
                    {"bandenmaat", 'C', 12},
                    {"ingebruik", 'D', 8},
                    {"bivlaatst", 'D', 8},
                    {"kmstand", 'N', 6},
                    {"brandstof", 'C', 1},
                    {"diesel", 'L', 1},
                    {"benzine", 'L', 1},
                    {"hibride", 'L', 1},
                    {"electr", 'L', 1},
                    {"co2", 'N', 4},
                    {"nox", 'C', 4},
                    {"verbruik", 'C', 4},
                    {"euronorm", 'C', 4},
                    {"gearbox", 'C', 12},
                    {"factopm", 'M', 4},
                    // prices and VAT
                    {"aankoopeur", 'N', 11, 2},
                    {"catprijs", 'N', 11, 2},
                    {"btwwagen", 'L', 1},
                    {"btw", 'N', 2},
                    {"okkbtw", 'N', 11, 2},
                    // sale
                    {"factnr", 'N', 8},
                    {"factdat", 'D', 8},
                    {"klantnaam", 'C', 32},
                    {"klantext", 'C', 32},
                    {"levdatum", 'D', 8},
                    {"okkdoc", 'L', 1},
                    {"okkcarp", 'L', 1},
                    {"sel", 'C', 2},
                    {"okkgar", 'L', 1},
                    {"okkexp", 'L', 1},
                    {"okkgarkm", 'L', 1},
                    {"okkgarkma", 'N', 6},
                    {"verkocht", 'L', 1},
                    {"aankbtww", 'L', 1},
                    {"aankaank", 'N', 11, 2},
                    {"aankexcl", 'N', 11, 2},
                    {"okkverkdat", 'D', 8},
                    {"automerk", 'C', 32},
                    // order and deposit
                    {"klantstraa", 'C', 32},
                    {"klantplaat", 'C', 40},
                    {"klantland", 'C', 25},
                    {"voorschot", 'N', 11, 2},
                    {"voordat", 'D', 8},
                    {"bestkred", 'L', 1},
                    {"bestverz", 'L', 1},
                    {"bestonde", 'L', 1},
                    {"bestbedr", 'L', 1},
                    {"bestafge", 'C', 40},
                    {"besthisc", 'L', 1},
                    {"bestgarc", 'L', 1},
                    {"okkgarc", 'L', 1},
                    {"okkkeur", 'L', 1},
                    {"okkonderh", 'L', 1},
                    {"okkgelatt", 'L', 1},
                    {"bestopm", 'M', 4},
                    // which order this record belongs to: on an ordered car the key of its
                    // order, on a trade-in the key of the order that brought it in
                    {"bestelid", 'C', 40},
                    {"overvan", 'C', 40},
                    // trade-in car of an order
                    {"aankmerk", 'C', 32},
                    {"aankchass", 'C', 17},
                    {"aankbrand", 'C', 1},
                    {"aankingeb", 'D', 8},
                    {"aankkleur", 'C', 20},
                    {"aankcil", 'N', 4},
                    {"aankkm", 'N', 6},
                    {"aankbtw", 'N', 11, 2},
            },
            {
                    {"indatum", {{"indatum"}}},
                    {"factdat", {{"factdat"}}},
            }};
}

// `factnr` has the same type and width as in `okkazie`, so a number that fits one table fits the
// other. The odometer fields hold at most 999999.
store::TableDef garantieTable()
{
    // `opmsl3` is wider than the other remarks because its last position is taken by the mark: the
    // remark itself has 131 characters at most, and a narrower field would cut the mark off. The
    // empty list at the end means no index, so the table has no key order to search by.
    return {QStringLiteral("garantie"),
            {
                    {"factnr", 'N', 8},
                    {"datond1", 'D', 8},
                    {"datond2", 'D', 8},
                    {"kmond1", 'N', 6},
                    {"kmond2", 'N', 6},
                    {"kmdriem1", 'N', 6},
                    {"kmdriem2", 'N', 6},
                    {"opmond1", 'C', 50},
                    {"opmond2", 'C', 50},
                    {"opmond3", 'C', 50},
                    {"opmsl1", 'C', 50},
                    {"opmsl2", 'C', 50},
                    {"opmsl3", 'C', 132}, // the remark, then the print mark at character 132
            },
            {}};
}

} // namespace usedcars
