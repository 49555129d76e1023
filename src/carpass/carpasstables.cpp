#include "carpass/carpasstables.h"

namespace carpass {

store::TableDef carpassTable()
{
    // Text fields at the widths of the fixed batch line (78 characters), in line order.
    return {QStringLiteral("carpass"),
            {
                    {"recid", 'C', 1},
                    {"chassis", 'C', 17},
                    {"km", 'C', 7},
                    {"type", 'C', 3},
                    {"datum", 'C', 8},
                    {"ent1", 'C', 10},
                    {"ent2", 'C', 10},
                    {"ent3", 'C', 10},
                    {"eersteregi", 'C', 8},
                    {"volgnr", 'C', 4},
            },
            {}};
}

} // namespace carpass
