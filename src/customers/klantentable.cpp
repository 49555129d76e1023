#include "customers/klantentable.h"

namespace customers {

store::TableDef klantenTable()
{
    using Form = store::KeyPart::Form;
    return {QStringLiteral("klanten"),
            {
                    {"nummerpl", 'C', 10},
                    {"klantnaam", 'C', 32},
                    {"klantext", 'C', 32},
                    {"straat", 'C', 32},
                    {"postcode", 'C', 12}, // what the identity-card reader offers
                    {"plaats", 'C', 25},
                    {"land", 'C', 25},
                    {"klantbtw", 'C', 15},
                    {"telefoon", 'C', 15},
                    {"fax", 'C', 15},
                    {"gsm", 'C', 15},
                    {"email", 'C', 50},
                    {"frans", 'L', 1},
                    {"btw6", 'L', 1},
                    {"model", 'C', 20},
                    {"klantopm", 'M', 4},
                    {"sel", 'L', 1},
                    {"handelaar", 'L', 1},
                    {"merk", 'C', 32},
                    {"chassisnr", 'C', 17},
                    {"ingebruik", 'D', 8},
                    {"bivlaatst", 'D', 8},
                    {"bouwjaar", 'C', 4},
                    {"cilinder", 'C', 4},
                    {"kw", 'C', 3},
                    {"motornr", 'C', 12},
                    {"sleutelnr", 'C', 8},
                    {"kleur", 'C', 20},
                    {"bandenmaat", 'C', 16},
                    {"brandstof", 'C', 10}, // one letter; older records hold a fuel word
                    {"diesel", 'L', 1},
                    {"benzine", 'L', 1},
                    {"hibride", 'L', 1},
                    {"electr", 'L', 1},
                    {"bc", 'C', 10},
                    {"automerk", 'C', 32}, // first word of a make, which may fill the make
                    {"okkverkdat", 'D', 8},
                    {"segment", 'C', 10},
                    {"type", 'C', 10},
                    {"landmaak", 'C', 12}, // country of make, beside the statistics above
                    // Carried along by the copy to a new vehicle only; no screen shows them.
                    {"huurprijs", 'N', 9, 2},
                    {"huur", 'L', 1},
                    {"co2", 'N', 4},
            },
            {
                    {"nummerpl", {{"nummerpl", Form::Upper}}},
                    {"klantnaam", {{"klantnaam", Form::Upper}}},
            }};
}

} // namespace customers
