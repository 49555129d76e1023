#pragma once

#include <QString>

namespace app {
class RunContext;
}
namespace print {
class Target;
}

namespace usedcars {

// One record, `recno` of the table in `slot`, through the report template `name` (a deleted
// record prints nothing), printed on the target. Says why when it cannot; true when the sheet
// was printed. The record pointer may have moved.
bool printRecordSheet(
        app::RunContext &ctx, int slot, quint32 recno, const QString &name, print::Target &target);

// The windscreen sheet of the car with record number `rn` of `okkazie` (slot 9), from the
// report template "okkazieblad", printed on the target. Says why when it cannot; true when
// the sheet was printed.
bool printWindscreenSheet(app::RunContext &ctx, int rn, print::Target &target);

} // namespace usedcars
