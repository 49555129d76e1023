#pragma once

#include "store/error.h"

#include <QDate>
#include <QString>

#include <optional>

namespace app {
class RunContext;
}

// The request ids of readings the registry took but has not finally answered (`cpreq`, next to
// the invoice book): the next send of such an invoice asks that request's status instead of
// registering the reading again. Only a final answer ends one.
namespace carpass {

enum class Service { Json, Soap };

struct PendingRequest
{
    QString requestId;
    QDate day;      // of the first call, for the names of the call files
    int number = 0; // the first call's sequence number
};

// The invoice's request still open with the service; nullopt when there is none or the table
// cannot be read (the reading is then registered as new).
std::optional<PendingRequest> pendingRequest(app::RunContext &ctx, qint64 factnr, Service service);
// Keeps the request until its final answer, in place of one kept before.
store::Error keepPendingRequest(app::RunContext &ctx,
                                qint64 factnr,
                                Service service,
                                const PendingRequest &request);
// Forgets the invoice's request: the registry has given its final answer.
store::Error endPendingRequest(app::RunContext &ctx, qint64 factnr, Service service);

} // namespace carpass
