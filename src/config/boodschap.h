#pragma once

#include "store/error.h"

#include <QString>

namespace app {
class RunContext;
}

namespace config {

// The general remark `boodschap` of the configuration in slot 10, which the editor copies into
// every new document.
QString generalRemark(app::RunContext &ctx);
// Stores the remark as typed; a refusal of the store is shown and returned.
store::Error setGeneralRemark(app::RunContext &ctx, const QString &remark);

// Opens the modeless general-remark screen and returns at once; the screen stores the remark as
// it is left and when "Terug" closes it.
class GeneralRemarkWindow
{
public:
    virtual ~GeneralRemarkWindow() = default;
    virtual void open(app::RunContext &ctx, const QString &title, const QString &explanation) = 0;
};

// The general-remark screen: the window in the run's services, which the program fills. Without
// one (the tests) it asks for the remark as a text and stores the answer unless cancelled.
void fcboodschap(app::RunContext &ctx);

} // namespace config
