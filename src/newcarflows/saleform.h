#pragma once

#include <QString>

namespace app {
class RunContext;
enum class FormExit;
} // namespace app

namespace newcars {

// `gvdwagen`: the sale form on the car with record number `recno` of `gvdwagen` (slot 3; 0
// appends a car), in mode "factuur", "offerte" or "wijzig". Its boxes store what is typed at
// once; `printnum` says the copies asked for ("Cancel" sets 0).
app::FormExit gvdwagen(app::RunContext &ctx, quint32 recno, const QString &mode);

} // namespace newcars
