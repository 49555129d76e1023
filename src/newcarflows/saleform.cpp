#include "newcarflows/saleform.h"

#include "app/formmodel.h"
#include "app/notyet.h"

namespace newcars {

app::FormExit gvdwagen(app::RunContext &ctx, quint32, const QString &)
{
    app::notYetAvailable(ctx, QStringLiteral("gvdwagen"));
    return app::FormExit::Escape;
}

} // namespace newcars
