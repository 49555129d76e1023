#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The customer entry points the menus run.
// Those not built yet only say so: nothing else happens.
namespace customers {

// The customer list.
void klantenlijst1(app::RunContext &ctx);
// The customer export to a spreadsheet.
void klantenxls(app::RunContext &ctx);
// Address labels on A4.
void klanteneti1(app::RunContext &ctx);

} // namespace customers
