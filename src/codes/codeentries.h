#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The article-code entry points the menus run.
namespace codes {

// The article list.
void codelijst1(app::RunContext &ctx);
// The stock value report.
void coderap1(app::RunContext &ctx);
// The reorder report.
void coderap2(app::RunContext &ctx);
// The list of all codes.
void coderap3(app::RunContext &ctx);
// The stock export to a spreadsheet.
void codesxls(app::RunContext &ctx);
// On screen: the stock-managed codes that are not deleted, with their value.
void stockwaarde(app::RunContext &ctx);
// On screen: the stock-managed codes below their minimum (a minimum other than 0).
void bestel1(app::RunContext &ctx);
// On screen: all codes.
void codes(app::RunContext &ctx);
// French twin of stockwaarde.
void stockwaardef(app::RunContext &ctx);
// French twin of bestel1.
void bestel1f(app::RunContext &ctx);
// French twin of codes.
void codesf(app::RunContext &ctx);

} // namespace codes
