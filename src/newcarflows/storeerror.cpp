#include "newcarflows/storeerror.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "store/damagetext.h"

namespace newcars {

bool writeSucceeded(app::RunContext &ctx, const store::Error &error)
{
    if (!error)
        return true;
    const store::TextLanguage language = ctx.ui().language() == app::Language::French
                                                 ? store::TextLanguage::French
                                                 : store::TextLanguage::Dutch;
    ctx.ui().message(store::damageText(error, language), app::Icon::Stop);
    return false;
}

} // namespace newcars
