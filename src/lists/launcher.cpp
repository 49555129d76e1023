/*
 * Offers the invoice list and the import as two buttons and prepares the tables for them. The
 * actions are held as functions in LauncherActions; press picks one by button name and, for the
 * list, first opens fcvar and factuur, because the list action reads both slots.
 */
#include "lists/launcher.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "workshop/fcimp.h"
#include "lists/listentries.h"
#include "store/workareas.h"

namespace lists {

namespace {

config::FcVar openFcvar(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (const store::Error e = areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    return config::readFcVar(areas[app::slot::fcvar]);
}

} // namespace

LauncherActions defaultLauncherActions()
{
    LauncherActions a;
    a.invoiceList = [](app::RunContext &ctx) {
        // Read when the button is pressed, not when the form is made, so the choice of list
        // follows the current record.
        const config::FcVar fc = config::readFcVar(ctx.workAreas()[app::slot::fcvar]);
        if (fc.autobeh)
            factlijst1(ctx);
        else
            factlijst2(ctx);
    };
    a.import = [](app::RunContext &ctx) { fcimp(ctx); };
    return a;
}

FactuurbehForm::FactuurbehForm(app::RunContext &ctx, LauncherActions actions)
    : m_ctx(ctx)
    , m_actions(std::move(actions))
{
    const config::FcVar fc = openFcvar(ctx);
    // Kept for the life of the form; a later change in fcvar does not alter its buttons.
    m_import = fc.fcimport;
    m_french = fc.frans;
}

QList<app::FormButton> FactuurbehForm::buttons() const
{
    // With the import off its button stays visible but disabled.
    return {{QStringLiteral("beheer"),
             m_french ? QStringLiteral("Gestion factures") : QStringLiteral("Beheer facturen")},
            {QStringLiteral("import"), QStringLiteral("Import facturen van garage"), m_import}};
}

void FactuurbehForm::press(const QString &button)
{
    if (button == QStringLiteral("import")) {
        m_actions.import(m_ctx);
        return;
    }
    if (button != QStringLiteral("beheer"))
        return;
    openFcvar(m_ctx);
    // From here on every table of the run opens exclusively, as from the main screen.
    m_ctx.setExclusive(true);
    store::WorkAreas &areas = m_ctx.workAreas();
    // Without the book the list is not started, though exclusive opening stays switched on.
    if (const store::Error e = areas.use(app::slot::header, QStringLiteral("factuur"))) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return;
    }
    areas.select(app::slot::header);
    m_actions.invoiceList(m_ctx);
}

} // namespace lists
