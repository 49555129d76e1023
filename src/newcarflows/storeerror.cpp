#include "newcarflows/storeerror.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "store/damagetext.h"
#include "store/workareas.h"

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

bool appendNewCar(app::RunContext &ctx, store::WorkArea &cars, const store::Decimal &rate)
{
    const std::pair<const char16_t *, store::Value> preset[] = {
            {u"btwnw", rate},
            {u"stock", false},
            {u"documenten", false},
            {u"garantie", false},
            {u"jaargar", 5},
    };
    if (!writeSucceeded(ctx, cars.appendBlank()))
        return false;
    store::Error e;
    for (const auto &[field, value] : preset) {
        if (!e)
            e = cars.replace(field, value);
    }
    if (!writeSucceeded(ctx, e)) {
        cars.deleteRecord();
        return false;
    }
    return true;
}

} // namespace newcars
