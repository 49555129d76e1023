#pragma once

#include "config/fcvar.h"

#include <QString>
#include <QStringList>

namespace app {
class RunContext;
}

namespace store {
class WorkAreas;
}

// The program's start-up, step by step, and the main line that runs it.
namespace shell {

// Gives the work areas the program's definition of every table, so that tables opened by
// name get their index tags.
void defineAllTables(store::WorkAreas &areas);

// The configuration data/fcvar.dbf opened exclusively in slot 10 and left so: false, after a
// message, when it is missing or another instance has it open.
bool secondInstanceTest(app::RunContext &ctx);

// Deleted records hidden, tables opened shared unless asked otherwise, dates as dd/mm/yyyy.
void applyRunSettings(app::RunContext &ctx);

// The configuration opened shared in slot 10, where every module expects it: false, after a
// message, when it cannot be opened.
bool openConfiguration(app::RunContext &ctx);

// Where tables named without a directory are looked for: the install directory, data, the
// cloud data directory when it is in use (cloudDir not empty), then forms, prgs, reports and
// menus.
QStringList startupSearchPath(const QString &tarvdir, const QString &cloudDir);

// With a layout letter set, the configuration's article-code and VAT-per-line positions are
// switched off in the record.
void applyLayoutLetterRule(app::RunContext &ctx);

// A configured paper printer that the system does not have is cleared; without PDF output,
// view-first and mailing are switched off. Both are written into the record.
void testPrinters(app::RunContext &ctx);

enum class MenuBarChoice { French, Vehicle, General };
MenuBarChoice menuBarFor(const config::FcVar &fc);

// Start-up from the second-instance test to the printer tests; ownId is this workstation's
// id for the PC-in-use lock. False when the program is to end at once: a second instance, a
// missing configuration, Abort in the lock dialogue, or a missing cloud data directory.
bool startup(app::RunContext &ctx, const QString &ownId);

} // namespace shell
