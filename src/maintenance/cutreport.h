#pragma once

#include <QString>

namespace app {
class RunContext;
class Screen;
} // namespace app
namespace store {
struct AppendReport;
}

namespace maintenance {

// Every value an append cut to fit (or left empty), one line each on the screen and in the
// event log, so that a conversion never loses data without a trace.
void reportCuts(const app::RunContext &ctx,
                app::Screen &screen,
                const QString &name,
                const store::AppendReport &report);

} // namespace maintenance
