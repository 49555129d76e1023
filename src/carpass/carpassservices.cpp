/*
 * Joins the separate Car-Pass chains behind one interface, kept in the run's services. The first
 * request for the services builds the program's own set, with helpers for the password and the
 * pause; later requests get the same object unless another was put in its place.
 */
#include "carpass/carpassservices.h"

#include "app/runcontext.h"
#include "carpass/activityforms.h"
#include "carpass/batchqueue.h"
#include "carpass/batchtransfer.h"
#include "carpass/jsonchain.h"
#include "carpass/soapchain.h"
#include "config/carpasspassword.h"
#include "platform/secrets.h"

#include <QDeadlineTimer>
#include <QString>
#include <QThread>

namespace carpass {

namespace {

class ProgramServices : public CarPassServices
{
public:
    explicit ProgramServices(ChainHelpers helpers)
        : m_helpers(std::move(helpers))
    {}
    // The namespace prefix is needed: the bare name would find this one-argument method and not
    // compile.
    void carpasjson0(app::RunContext &ctx) override { carpass::carpasjson0(ctx, m_helpers); }
    void carpasweb0(app::RunContext &ctx) override { carpass::carpasweb0(ctx, m_helpers); }
    void carpassw3(app::RunContext &ctx) override { carpass::carpassw3(ctx); }
    void carpasst(app::RunContext &ctx) override { carpass::carpasst(ctx); }
    void carpass(app::RunContext &ctx) override { queueReading(ctx); }
    void carpass2(app::RunContext &ctx) override { carpass::carpass2(ctx, m_helpers); }

private:
    ChainHelpers m_helpers;
};

ChainHelpers systemHelpers()
{
    return {[](app::RunContext &ctx) {
                platform::SystemSecretStore secrets;
                return config::carPassPassword(ctx, secrets);
            },
            [](int ms, const platform::CancelFlag &cancelled) {
                QDeadlineTimer until(ms);
                // Sleeps in short steps so that a cancel ends the pause after about 20 ms, not
                // after the full time.
                while (!cancelled && !until.hasExpired())
                    QThread::msleep(20);
            }};
}

} // namespace

std::shared_ptr<CarPassServices> programCarPassServices(ChainHelpers helpers)
{
    return std::make_shared<ProgramServices>(std::move(helpers));
}

CarPassServices &carPassServices(app::RunContext &ctx)
{
    // A reference, so that the assignment below fills the run's own pointer and the returned
    // object outlives this call.
    std::shared_ptr<CarPassServices> &services = ctx.services.carPass;
    if (!services)
        services = programCarPassServices(systemHelpers());
    return *services;
}

} // namespace carpass
