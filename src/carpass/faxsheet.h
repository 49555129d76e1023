#pragma once

#include <QDate>

namespace app {
class RunContext;
}
namespace print {
class Target;
}
namespace report {
class Variables;
}
namespace store {
class WorkArea;
}

// The fax sheet of queued readings (`carpassfax`): up to fifteen readings on the template
// `carpassfax2`; they leave the queue unless the user says the sheet did not print well.
// No screen opens it.
namespace carpass {

constexpr int faxRows = 15;

// Takes up to fifteen live readings off the queue (soft deletion) and fills the sheet's
// variables; gives the record numbers taken.
QList<quint32> takeFaxReadings(store::WorkArea &queue, const QDate &day, report::Variables &vars);

// Prints the sheet of the queue in slot 7 on the target, asks whether it printed well and, on
// No, puts this sheet's readings back. Changes no invoice's mark.
void carpassfax(app::RunContext &ctx, print::Target &target);
// The same on the run's direct printer.
void carpassfax(app::RunContext &ctx);

} // namespace carpass
