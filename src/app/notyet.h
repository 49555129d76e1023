#pragma once

#include <QString>

namespace app {

class RunContext;

// What an entry point shows until it is built: a short message, nothing else happens.
void notYetAvailable(RunContext &ctx, const QString &entryName);

} // namespace app
