#include "codes/codeentries.h"

#include "codes/articlelist.h"
#include "codes/codereports.h"
#include "codes/codesxls.h"

namespace codes {

void codelijst1(app::RunContext &ctx)
{
    showArticleList(ctx);
}

void coderap1(app::RunContext &ctx)
{
    showCodeReport(ctx, CodeReport::StockValue, false);
}

void coderap2(app::RunContext &ctx)
{
    showCodeReport(ctx, CodeReport::Reorder, false);
}

void coderap3(app::RunContext &ctx)
{
    showCodeReport(ctx, CodeReport::AllCodes, false);
}

void codesxls(app::RunContext &ctx)
{
    codesxls(ctx, platform::spreadsheet::desktopOpener());
}

void stockwaarde(app::RunContext &ctx)
{
    showCodeReport(ctx, CodeReport::StockValue, false);
}

void bestel1(app::RunContext &ctx)
{
    showCodeReport(ctx, CodeReport::Reorder, false);
}

void codes(app::RunContext &ctx)
{
    showCodeReport(ctx, CodeReport::AllCodes, false);
}

void stockwaardef(app::RunContext &ctx)
{
    showCodeReport(ctx, CodeReport::StockValue, true);
}

void bestel1f(app::RunContext &ctx)
{
    showCodeReport(ctx, CodeReport::Reorder, true);
}

void codesf(app::RunContext &ctx)
{
    showCodeReport(ctx, CodeReport::AllCodes, true);
}

} // namespace codes
