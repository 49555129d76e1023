#include "config/fcvartable.h"

namespace config {

store::TableDef fcvarTable()
{
    // Directory fields take the longest text a character field holds: a full Windows path.
    return {QStringLiteral("fcvar"),
            {
                    // identity, Car-Pass account, VAT rate and printer
                    {"fcnaam", 'C', 64}, // printed name, "#" letterhead code, variant tokens
                    {"btwnummer", 'C', 10},
                    {"cpsenderid", 'C', 10},
                    {"cppass", 'C', 24},
                    {"btwvoet", 'N', 5, 2},
                    {"printnaam", 'C', 30},
                    // directories
                    {"backupdir", 'C', 254},
                    {"datadir", 'C', 254},
                    {"eaccount", 'C', 254},
                    // feature switches
                    {"fcimport", 'L', 1},
                    {"autobeh", 'L', 1},
                    {"nw", 'L', 1},
                    {"stockbeh", 'L', 1},
                    {"betwijze", 'L', 1},
                    {"fcdepannag", 'L', 1},
                    {"frans", 'L', 1},
                    {"fconscrfrm", 'L', 1},
                    // general remark, letterhead width, flag strings (see flagslots.h)
                    {"boodschap", 'M', 4},
                    {"logow", 'N', 3},
                    {"eserver", 'C', 24},
                    {"eadres", 'C', 24},
            },
            {}};
}

} // namespace config
