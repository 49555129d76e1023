#include "workorders/werktable.h"

namespace lists {

store::TableDef werkTable()
{
    // The summary for the list joins five trimmed lines, so it takes the longest text field;
    // the five lines of the text-mode screen are kept beside the memo.
    return {QStringLiteral("werk"),
            {
                    {"wdatum", 'D', 8},
                    {"nummerpl", 'C', 10},
                    {"klantnaam", 'C', 32},
                    {"merkmodel", 'C', 32},
                    {"werk", 'M', 4},
                    {"wwerk", 'C', 254},
                    {"werk1", 'C', 60},
                    {"werk2", 'C', 60},
                    {"werk3", 'C', 60},
                    {"werk4", 'C', 60},
                    {"werk5", 'C', 60},
            },
            {
                    {"wdatum", {{"wdatum"}}},
            }};
}

} // namespace lists
