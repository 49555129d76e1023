#pragma once

#include "carpass/jsonchain.h"

#include <QStringList>

namespace app {
class RunContext;
class Screen;
} // namespace app
namespace store {
class WorkArea;
}

// The send window of the old file transfer (`carpass2`): the queue becomes today's batch file,
// an outside program may prepare it, it goes to the registry's FTP server over TLS, and the
// outcome, logged in ftpout.txt, decides whether the queue is emptied (`carpass3`).
namespace carpass {

void carpass2(app::RunContext &ctx, const ChainHelpers &helpers);

enum class FtpOutcome { UnknownHost, NotLoggedIn, Complete, None };

// The first line of the output that holds one of the three phrases after its first character.
FtpOutcome readFtpOutcome(const QStringList &lines);

// Acts on ftpout.txt in the install directory with the closed batch in `queue`: after
// "Transfer complete" the report (when asked), then the invoices marked and the queue emptied;
// else the trailer goes and the readings stay queued. True when the queue was emptied.
bool carpass3(app::RunContext &ctx, app::Screen &screen, store::WorkArea &queue, bool printReport);

} // namespace carpass
