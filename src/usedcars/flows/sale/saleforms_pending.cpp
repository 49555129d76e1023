/*
 * Both forms report their own name through notYetAvailable and return Escape; the host is not
 * used, so a caller must be ready for that exit.
 */
#include "usedcars/flows/sale/garantieform.h"
#include "usedcars/flows/sale/okkverk.h"

#include "app/notyet.h"
#include "customers/formmodel.h"

namespace usedcars {

customers::FormExit okkverk(app::RunContext &ctx, customers::FormHost &)
{
    app::notYetAvailable(ctx, QStringLiteral("okkverk"));
    return customers::FormExit::Escape;
}

customers::FormExit garantie(app::RunContext &ctx, customers::FormHost &)
{
    app::notYetAvailable(ctx, QStringLiteral("garantie"));
    return customers::FormExit::Escape;
}

} // namespace usedcars
