#pragma once

#include "config/fcvar.h"
#include "store/damagetext.h"
#include "store/error.h"

namespace store {
class WorkArea;
}

namespace config {

// The configuration from the current record of the work area holding `fcvar` (slot 10). The
// table's first record is the one in use; a second one left by an import is never read.
FcVar readFcVar(const store::WorkArea &area);

// The language of the screens by the configuration in the work area; Dutch when it is not
// open.
store::TextLanguage screenLanguage(const store::WorkArea &area);

// Writes every field into the current record; stops at the first refusal. `cppass` is always
// written blank (see carpasspassword.h).
store::Error writeFcVar(store::WorkArea &area, const FcVar &fc);

// Changes one flag setting in the current record: the stored string is read afresh, rebuilt
// around the slot and written back whole, so every other position keeps its value.
store::Error writeFlag(store::WorkArea &area, FlagSlot slot, const QString &value);
store::Error writeSwitch(store::WorkArea &area, FlagSlot slot, bool on);

} // namespace config
