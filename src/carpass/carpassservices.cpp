#include "carpass/carpassservices.h"

#include "app/notyet.h"
#include "app/runcontext.h"

#include <QString>

namespace carpass {

namespace {

class PendingServices : public CarPassServices
{
public:
    void carpasjson0(app::RunContext &ctx) override { pending(ctx, u"carpasjson0"); }
    void carpasweb0(app::RunContext &ctx) override { pending(ctx, u"carpasweb0"); }
    void carpassw3(app::RunContext &ctx) override { pending(ctx, u"carpassw3"); }
    void carpasst(app::RunContext &ctx) override { pending(ctx, u"carpasst"); }
    void carpass(app::RunContext &ctx) override { pending(ctx, u"carpass"); }

private:
    static void pending(app::RunContext &ctx, const char16_t *name)
    {
        app::notYetAvailable(ctx, QString::fromUtf16(name));
    }
};

} // namespace

CarPassServices &carPassServices(app::RunContext &ctx)
{
    std::shared_ptr<CarPassServices> &services = ctx.services.carPass;
    if (!services)
        services = std::make_shared<PendingServices>();
    return *services;
}

} // namespace carpass
