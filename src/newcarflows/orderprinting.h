#pragma once

#include <QString>

#include <functional>

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}
namespace report {
class Variables;
}

namespace newcars {

using VariableSetter = std::function<void(report::Variables &)>;

// Renders the template `name` of `reports` once on the car current in slot 3, with the
// customer (`klanten`) and the garage (`fcvar`) as tables and the variables `set` gives. A
// missing or faulty template is said; the car stays current.
bool renderOnCar(app::RunContext &ctx,
                 print::PrintJob &job,
                 const QString &name,
                 const VariableSetter &set);

// The end of the offer and order flows: every table closed, `fcvar` and `gvdwagen` open again
// with the car of `recno` current, for the list shown anew.
void reopenOnCar(app::RunContext &ctx, quint32 recno);

} // namespace newcars
