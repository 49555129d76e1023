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

// The general-remark screen: modeless under the program's own Ui, so it returns at once and
// the screen stores the remark as it is left and when "Terug" closes it. Under any other Ui it
// asks for the remark as a text and stores the answer unless cancelled.
void fcboodschap(app::RunContext &ctx);

} // namespace config
