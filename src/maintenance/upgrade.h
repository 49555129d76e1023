#pragma once

#include "store/tabledef.h"

#include <QString>
#include <QStringList>

namespace app {
class RunContext;
class Screen;
} // namespace app

// The structure upgrade: a new version brings empty tables in the new structure in `datanew`
// under the install directory, and the list of tables to convert in `fcdb`. The current data
// is poured into copies of these templates and the filled copies replace the current tables.
namespace maintenance {

// The work list: one record per table to convert, its name in `olddbf`, read in record order.
store::TableDef fcdbTable();

// Where one conversion reads and writes.
struct UpgradeDirs
{
    QString templates;  // datanew
    QString target;     // the tables converted, and replaced afterwards
    bool cloud = false; // the target is the cloud data directory
    QString staging;    // the converted copies wait here until every table succeeded
};

// The three table procedures. Each prints its line and reports a failure on the screen;
// false when it failed.
// Copies the template into the staging folder, empties it, and appends every record of the
// target's table that is not deleted, field by field by name; every value cut to fit the new
// structure is reported. A table the target lacks stays empty.
bool reordbf(app::RunContext &ctx,
             app::Screen &screen,
             const UpgradeDirs &dirs,
             const QString &name);
// Copies every file of the table (its name with any extension) from fromDir over the files of
// the same name in the target.
bool copydbf(app::Screen &screen,
             const QString &fromDir,
             const UpgradeDirs &dirs,
             const QString &name);
// Empties the template in datanew for the next upgrade.
bool cleandbf(app::RunContext &ctx,
              app::Screen &screen,
              const UpgradeDirs &dirs,
              const QString &name);

// The upgrade of the vehicle-mode menu: invoice check, fuel letters from the older fuel
// fields, then the conversion of every listed table.
void dbreorg2(app::RunContext &ctx);
// The upgrade of the general-mode and French menus: the Car-Pass catalogues refreshed, the
// configuration converted, invoice check, then the conversion of every listed table.
void dbreorg(app::RunContext &ctx);

// The older customer-table upgrade from `newklanten` in the install directory; nothing in
// the program runs it.
void upgrade(app::RunContext &ctx);
void editdb(app::RunContext &ctx);

} // namespace maintenance
