/*
 * Reports start dialogs as not yet available, sets stopfactuur and returns Cancel, whichever
 * dialog is asked for.
 */
#include "documents/flow/startdialogs.h"

#include "app/notyet.h"
#include "app/runcontext.h"

namespace documents {

customers::FormExit startDialog(app::RunContext &ctx, StartDialog)
{
    app::notYetAvailable(ctx, QStringLiteral("start dialog"));
    ctx.vars.stopfactuur = true;
    return customers::FormExit::Cancel;
}

} // namespace documents
