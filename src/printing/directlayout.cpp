/*
 * Derives the page plan of the direct text prints from the configuration. Both languages share the
 * configured header and footer rows; the Dutch plan also reads its left margin there, while the
 * French one fixes it at 2.
 */
#include "printing/directlayout.h"

#include "config/fcvar.h"

namespace printing {

namespace {

DirectLayout rowsOf(const config::FcVar &fcvar)
{
    DirectLayout layout;
    layout.regel1 = fcvar.directPrintFirstLine();
    layout.regel2 = fcvar.directPrintLastLine();
    return layout;
}

} // namespace

DirectLayout dutchLayout(const config::FcVar &fcvar)
{
    DirectLayout layout = rowsOf(fcvar);
    layout.q = fcvar.directPrintLeftMargin();
    layout.font = {QStringLiteral("aSwIt Mono 437"), 11};
    return layout;
}

DirectLayout frenchLayout(const config::FcVar &fcvar)
{
    DirectLayout layout = rowsOf(fcvar);
    layout.q = 2;
    layout.font = {QStringLiteral("dejavu sans mono"), 11};
    return layout;
}

int letterheadWidth(const config::FcVar &fcvar)
{
    return fcvar.logow == 0 ? 40 : fcvar.logow;
}

} // namespace printing
