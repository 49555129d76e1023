/*
 * Turns store errors into a message and a plain yes or no, so a caller can stop on false without
 * reporting anything itself.
 */
#include "newcarflows/storeerror.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "store/workareas.h"

namespace newcars {

bool writeSucceeded(app::RunContext &ctx, const store::Error &error)
{
    if (!error)
        return true;
    ctx.ui().message(app::storeReason(ctx.ui(), error), app::Icon::Stop);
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
    // Keeps the first error: once a preset is refused the rest are skipped, and that error is the
    // one shown.
    store::Error e;
    for (const auto &[field, value] : preset) {
        if (!e)
            e = cars.replace(field, value);
    }
    if (!writeSucceeded(ctx, e)) {
        // The blank record was already appended, so it has to go again.
        cars.deleteRecord();
        return false;
    }
    return true;
}

} // namespace newcars
