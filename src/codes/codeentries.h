#pragma once

#include "app/language.h"

#include <QString>

namespace app {
class RunContext;
}

// The article-code entry points the menus run.
namespace codes {

using Language = app::Language;

// The article list.
void codelijst1(app::RunContext &ctx);
// The code menu's reports, on screen from their templates (stockwaarde, bestel1, codes; the
// French twins end in "f").
// The stock value report: the stock-managed codes that are not deleted, with their value.
void coderap1(app::RunContext &ctx, Language language);
// The reorder report: the stock-managed codes below their minimum (a minimum other than 0).
void coderap2(app::RunContext &ctx, Language language);
// The list of all codes.
void coderap3(app::RunContext &ctx, Language language);
// The stock export to a spreadsheet.
void codesxls(app::RunContext &ctx);

} // namespace codes
