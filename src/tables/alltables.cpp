/*
 * Gathers the table definitions of the separate modules into one list, which is built anew on each
 * call by asking one function per table.
 */
#include "tables/alltables.h"

#include "carpass/carpasstables.h"
#include "codes/codestable.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/doctables.h"
#include "workorders/werktable.h"
#include "newcars/gvdwagentable.h"
#include "rental/rentaltables.h"
#include "usedcars/okkazietable.h"

namespace tables {

QList<store::TableDef> allTables()
{
    // Callers see just the tables named here, so a new table needs its own entry. Add it after the
    // configuration table, which has to keep the first place.
    return {
            config::fcvarTable(),
            documents::factuurTable(),
            documents::verkoopTable(),
            documents::offerteTable(),
            documents::offverkTable(),
            customers::klantenTable(),
            codes::codesTable(),
            usedcars::okkazieTable(),
            usedcars::garantieTable(),
            newcars::gvdwagenTable(),
            carpass::carpassTable(),
            carpass::cp1Table(),
            carpass::cp2Table(),
            carpass::cp3Table(),
            carpass::cpRequestTable(),
            rental::huurautoTable(),
            rental::huurcontTable(),
            lists::werkTable(),
    };
}

} // namespace tables
