#pragma once

#include "carpass/jsonchain.h"

#include <memory>

namespace app {
class RunContext;
}

// What the document editors and the driver ask of Car-Pass odometer reporting. Each works on
// the document header current in slot 1 and ends with slot 1 selected; the callers rely only
// on the header's `fccarpass` afterwards.
namespace carpass {

class CarPassServices
{
public:
    virtual ~CarPassServices() = default;
    // Sends the invoice's odometer reading over the JSON service; sets `fccarpass` once the
    // registry accepted it.
    virtual void carpasjson0(app::RunContext &ctx) = 0;
    // The same over the SOAP service.
    virtual void carpasweb0(app::RunContext &ctx) = 0;
    // The work activities of the invoice, recorded in `cp3`: Dutch and French form.
    virtual void carpassw3(app::RunContext &ctx) = 0;
    virtual void carpasst(app::RunContext &ctx) = 0;
    // Queues the reading for the old file transfer.
    virtual void carpass(app::RunContext &ctx) = 0;
    // The send window of the old file transfer.
    virtual void carpass2(app::RunContext &ctx) = 0;
};

// The program's own: the JSON and SOAP chains, the activity forms and the batch queue.
std::shared_ptr<CarPassServices> programCarPassServices(ChainHelpers helpers);

// The services of the run, the program's own (with the system's secret store and a real
// pause) unless the run's services hold others.
CarPassServices &carPassServices(app::RunContext &ctx);

} // namespace carpass
