/*
 * Defines the record layouts of the rental fleet and of the rental contracts, each as a table
 * name, a field list and an index list. Both functions only build and return a definition; they
 * open and write nothing. A contract holds its own copy of the car's data, so the copied fields
 * have the same widths in both lists. Widen a field in one and the other has to follow, or the
 * copy no longer fits.
 */
#include "rental/rentaltables.h"

namespace rental {

namespace {

// Copies of customer and car fields take the width of their source; texts no source fixes
// (insurance, fuel as a word, licence category) get room for a short phrase.
constexpr int InsuranceWidth = 40;
// Shared by `brandstof` and `autobrand`, so a fuel word that fits the car also fits the contract.
// The car form limits its `brandstof` box with a literal 15, which doesn't follow a change made
// here.
constexpr int FuelWordWidth = 15;

} // namespace

// Rows give name, type letter, width and, for amounts, the number of decimals. The letters are the
// xBase ones: C text, N number, D date, L logical, M memo. The last, empty list holds the indexes,
// so finding a car by chassis means walking the records.
store::TableDef huurautoTable()
{
    return {QStringLiteral("huurauto"),
            {
                    {"huurnplt", 'C', 10},
                    {"merk", 'C', 32},
                    {"chassis", 'C', 17},
                    {"kilometer", 'N', 7},
                    {"brandstof", 'C', FuelWordWidth},
                    {"tankperc", 'N', 3},
                    {"huurdag", 'N', 8, 2},
                    {"huurweek", 'N', 8, 2},
                    {"dathuur1", 'D', 8},
                    {"dathuur2", 'D', 8},
                    {"boorddoc", 'L', 1},
                    {"tool", 'L', 1},
                    {"reservew", 'L', 1},
                    {"water", 'L', 1},
                    {"olie", 'L', 1},
                    {"gps", 'L', 1},
                    {"lichten", 'L', 1},
                    {"verznaam", 'C', InsuranceWidth},
                    {"verzpech", 'C', InsuranceWidth},
                    {"verzvrij", 'C', InsuranceWidth},
                    {"schadeint", 'M', 4},
                    {"schadeext", 'M', 4},
                    {"opmerking", 'M', 4},
            },
            {}};
}

store::TableDef huurcontTable()
{
    // Some widths are sums. `bstrnaam` is 65 because it holds two names of 32 and a blank between
    // them; the 31 of `huurtel` leaves 30 characters for two telephone numbers once their blank is
    // counted. `conttotaal` is one position wider than `contdag` and `contweek`, as a total
    // outgrows a single rate. `autokm` and `autokmback` both match the width of the fleet's
    // `kilometer`, and `autotank` that of `tankperc`.
    return {QStringLiteral("huurcont"),
            {
                    {"huurnr", 'N', 8},
                    {"huurdatum", 'D', 8},
                    {"afgesloten", 'L', 1},
                    // renter, from the customer record
                    {"huurnplt", 'C', 10},
                    {"huurnaam", 'C', 32},
                    {"huurnaamex", 'C', 32},
                    {"huuradres", 'C', 32},
                    {"huurpost", 'C', 12},
                    {"huurplaats", 'C', 25},
                    {"huurbtw", 'C', 15},
                    {"huurtel", 'C', 31}, // mobile, a blank, telephone
                    // driver; the identity card gives surname and first names of 32 each
                    {"bstrnaam", 'C', 65},
                    {"bstradres", 'C', 32},
                    {"bstrpost", 'C', 12},
                    {"bstrplaats", 'C', 25},
                    {"bstrtel", 'C', 31},
                    {"bstrrijbew", 'C', 10},
                    {"bstrgebdat", 'C', 12},
                    {"bstrrijks", 'C', 11},
                    // car, copied from the fleet
                    {"automerk", 'C', 32},
                    {"autonplt", 'C', 10},
                    {"autochass", 'C', 17},
                    {"autokm", 'N', 7},
                    {"autokmback", 'N', 7},
                    {"autobrand", 'C', FuelWordWidth},
                    {"autotank", 'N', 3},
                    {"autodoc", 'L', 1},
                    {"autotool", 'L', 1},
                    {"autowiel", 'L', 1},
                    {"autowater", 'L', 1},
                    {"autoolie", 'L', 1},
                    {"autogps", 'L', 1},
                    {"autolicht", 'L', 1},
                    {"autoopm", 'M', 4},
                    {"opminter", 'M', 4},
                    {"opmexter", 'M', 4},
                    {"verznaam", 'C', InsuranceWidth},
                    {"verzvrij", 'C', InsuranceWidth},
                    {"verzpech", 'C', InsuranceWidth},
                    // period and price
                    {"autodatu", 'D', 8},
                    {"autodati", 'D', 8},
                    {"contduur", 'N', 4},
                    {"contdag", 'N', 8, 2},
                    {"contweek", 'N', 8, 2},
                    {"contkort", 'N', 5, 2},
                    {"conttotaal", 'N', 9, 2},
                    {"voorschot", 'N', 8, 2},
                    {"voorschotd", 'D', 8},
                    {"contmemo", 'M', 4},
            },
            {
                    {"huurnr", {{"huurnr"}}},
            }};
}

} // namespace rental
