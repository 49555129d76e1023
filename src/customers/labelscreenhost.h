#pragma once

#include <QString>

namespace app {
class RunContext;
}
namespace report {
class Previewer;
}

namespace customers {

class LabelScreen;

// Shows the address-label screen modally and returns when it has closed; its label sheets go
// to the previewer.
class LabelScreenHost
{
public:
    virtual ~LabelScreenHost() = default;
    virtual void run(LabelScreen &screen, report::Previewer &previewer) = 0;
};

// The host in the run's services, which the program fills at start with its dialog; null,
// after telling the user that the routine is not available, when there is none.
LabelScreenHost *labelScreenHost(app::RunContext &ctx, const QString &routine);

} // namespace customers
