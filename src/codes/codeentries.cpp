/*
 * Forwards each menu entry to the function that does the work, turning the language into a French
 * flag for the reports.
 */
#include "codes/codeentries.h"

#include "codes/articlelist.h"
#include "codes/codereports.h"
#include "codes/codesxls.h"

namespace codes {

void codelijst1(app::RunContext &ctx)
{
    showArticleList(ctx);
}

void coderap1(app::RunContext &ctx, Language language)
{
    showCodeReport(ctx, CodeReport::StockValue, language == Language::French);
}

void coderap2(app::RunContext &ctx, Language language)
{
    showCodeReport(ctx, CodeReport::Reorder, language == Language::French);
}

void coderap3(app::RunContext &ctx, Language language)
{
    showCodeReport(ctx, CodeReport::AllCodes, language == Language::French);
}

void codesxls(app::RunContext &ctx)
{
    // The second argument selects the overload that does the export; with ctx alone this function
    // would call itself.
    codesxls(ctx, platform::spreadsheet::desktopOpener());
}

} // namespace codes
