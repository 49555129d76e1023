/*
 * Maps three button names to two flows and a report. The strings buttons() hands out are the ones
 * press() compares, so both must change together; a name press() does not know does nothing.
 */
#include "usedcarflows/stock/launcher.h"

#include "app/uipreviewer.h"
#include "config/currentfcvar.h"
#include "usedcarflows/stock/stockreport.h"
#include "usedcarflows/usedcarflows.h"

namespace usedcars {

// The language is read once, so the captions and the report's template stay in the language the
// launcher opened with.
Launcher::Launcher(app::RunContext &ctx)
    : m_ctx(ctx)
    , m_french(config::currentFcVar(ctx).frans)
{}

QList<app::FormButton> Launcher::buttons() const
{
    const bool fr = m_french;
    return {{QStringLiteral("beheer"),
             fr ? QStringLiteral("Gestion d'occasions")
                : QStringLiteral("Beheer okkazies (aankoop+verkoop)")},
            {QStringLiteral("aankoop"),
             fr ? QStringLiteral("Acheter une occasion d'un particulier")
                : QStringLiteral("Okkazie aankopen van particulier")},
            {QStringLiteral("lijst"),
             fr ? QStringLiteral("Liste des occasions")
                : QStringLiteral("Print  lijst okkazies in stock + waarde")}};
}

void Launcher::press(const QString &button)
{
    if (isClosed())
        return;
    if (button == u"beheer") {
        okklijst1(m_ctx);
    } else if (button == u"aankoop") {
        okkaank(m_ctx);
    } else if (button == u"lijst") {
        // The previewer lives on the stack for this one report, so it must outlast the call below.
        app::UiPreviewer previewer(m_ctx.ui());
        previewStockReport(m_ctx, m_french, previewer);
    }
}

} // namespace usedcars
