#include "codes/codestable.h"

namespace codes {

store::TableDef codesTable()
{
    // The forms enter amounts up to 9999.99; the fields leave room for a stock that grows.
    // The description holds the 50 characters that the editor writes back from a line.
    using Form = store::KeyPart::Form;
    return {QStringLiteral("codes"),
            {
                    {"artikel", 'C', 16},
                    {"beschrijf", 'C', 50},
                    {"arteuros", 'N', 10, 2},
                    {"artinkoop", 'N', 10, 2},
                    {"artstock", 'N', 10, 2},
                    {"artmin", 'N', 10, 2},
                    {"artlast", 'D', 8},
                    {"voorraad", 'L', 1},
                    {"perc", 'N', 6, 2},
                    {"plaats", 'C', 20},
            },
            {
                    // Lookups seek the code in upper case, blank-padded to its width.
                    {"artikel", {{"artikel", Form::Upper}}},
                    // The article lists and the search show the highest stock first.
                    {"artstock", {{"artstock"}}, true},
            }};
}

} // namespace codes
