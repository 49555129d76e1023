/*
 * Builds the main screen's button list from the configuration and does the work behind a pressed
 * button. A press other than Exit first reopens and rereads the configuration table, so the route
 * taken follows the settings of that moment. Invoices, quotes and rentals open their tables in
 * fixed slots before their list screen starts, and a failed open ends the press after its message.
 * The returned value tells the caller whether the menu bar is to come on.
 */
#include "shell/mainscreen.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "lists/listentries.h"
#include "quotes/quoteentries.h"
#include "newcarflows/newcarflows.h"
#include "platform/fileutil.h"
#include "rentalflows/rentalentries.h"
#include "shell/shutdown.h"
#include "usedcarflows/usedcarflows.h"
#include "usedcars/usedcarentries.h"

#include <QFileInfo>

namespace shell {

namespace {

// Opens a table the button needs; a failure is shown and stops the button's work.
bool openTable(app::RunContext &ctx, int slot, const QString &name)
{
    const store::Error error = ctx.workAreas().use(slot, name);
    if (error)
        ctx.ui().message(app::storeReason(ctx.ui(), error), app::Icon::Stop);
    return error.ok();
}

// Two routes: with the import on and a job waiting, factuurbeh runs and the function returns
// before exclusive mode is set. Otherwise, also after the message that no job was found, the
// ordinary invoice list follows.
AfterButton invoices(app::RunContext &ctx, const config::FcVar &fc)
{
    // The order of the two tests matters: workshopJobWaiting opens a table and shows messages, so
    // it may run only when the import is on.
    if (fc.fcimport && workshopJobWaiting(ctx, fc)) {
        lists::factuurbeh(ctx);
        return AfterButton::Nothing;
    }
    // From here on every table of the run opens exclusively.
    ctx.setExclusive(true);
    if (!openTable(ctx, app::slot::header, QStringLiteral("factuur")))
        return AfterButton::Nothing;
    if (fc.autobeh)
        lists::factlijst1(ctx);
    else
        lists::factlijst2(ctx);
    return AfterButton::MenuBarOn;
}

// Does not set exclusive mode itself, unlike invoices and rentals; offerte opens in the mode the
// context already has.
AfterButton quotes(app::RunContext &ctx, const config::FcVar &fc)
{
    if (!openTable(ctx, app::slot::header, QStringLiteral("offerte")))
        return AfterButton::Nothing;
    if (fc.autobeh)
        lists::offlijst1(ctx);
    else
        lists::offlijst2(ctx);
    return AfterButton::Nothing;
}

AfterButton rentals(app::RunContext &ctx)
{
    ctx.setExclusive(true);
    // When huurauto fails, huurcont is not tried, so the user gets one message and not two.
    if (!openTable(ctx, app::slot::huurauto, QStringLiteral("huurauto"))
        || !openTable(ctx, app::slot::huurcont, QStringLiteral("huurcont")))
        return AfterButton::Nothing;
    // The contract list starts with huurcont as the selected area, whichever area the two opens
    // left selected.
    ctx.workAreas().select(app::slot::huurcont);
    rental::huurclijst1(ctx);
    return AfterButton::MenuBarOn;
}

} // namespace

// The order of the appends is the order on screen. With autobeh, nw and rental all off the result
// is Invoices, Quotes, Exit; with all on, Rental still comes after Exit.
QList<MainButtonSpec> mainButtons(const config::FcVar &fc)
{
    const bool fr = fc.frans;
    QList<MainButtonSpec> buttons;
    buttons.append({MainButton::Invoices,
                    fr ? QStringLiteral("Factures") : QStringLiteral("Factuur Beheer")});
    if (fc.autobeh)
        buttons.append({MainButton::UsedCars,
                        fr ? QStringLiteral("Occasions") : QStringLiteral("Occassies")});
    // The delivery-note wording holds in French too.
    buttons.append({MainButton::Quotes,
                    fc.deliveryNoteInsteadOfEstimate() ? QStringLiteral("Leveringsbon / Offerte")
                    : fr                               ? QStringLiteral("Devis/Offre")
                                                       : QStringLiteral("Bestek/Offerte")});
    if (fc.nw)
        buttons.append(
                {MainButton::NewCars,
                 fr ? QStringLiteral("Nouvelles Voitures") : QStringLiteral("Nieuwe wagens")});
    buttons.append({MainButton::Exit, QStringLiteral("Exit   (Alt+X)")});
    if (fc.rental())
        buttons.append({MainButton::Rental, QStringLiteral("Verhuur autos")});
    return buttons;
}

std::optional<config::FcVar> reopenFcvar(app::RunContext &ctx)
{
    if (!openTable(ctx, app::slot::fcvar, QStringLiteral("fcvar")))
        return std::nullopt;
    return config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
}

bool workshopJobWaiting(app::RunContext &ctx, const config::FcVar &fc)
{
    const QString dir = fc.eaccount.trimmed();
    // The directory may be written the Windows way.
    const QString localDir = QString(dir).replace(u'\\', u'/');
    // A blank setting, a directory that does not exist and a missing file all give an empty path,
    // and so the same message below.
    const QString path = dir.isEmpty() || !QFileInfo(localDir).isDir()
                                 ? QString()
                                 : platform::files::findFile(localDir,
                                                             QStringLiteral("trankl.dbf"));
    if (path.isEmpty()) {
        // The message shows the directory as it was configured, not the converted localDir, so the
        // user can recognise the setting.
        ctx.ui().message(QStringLiteral("De transfer database ") + dir
                         + QStringLiteral("\\trankl.dbf is niet gevonden"));
        return false;
    }
    if (!openTable(ctx, app::slot::transferJobs, path))
        return false;
    store::WorkArea &jobs = ctx.workAreas().area(app::slot::transferJobs);
    // Stops at the first record not marked as deleted; a table holding only deleted records counts
    // as having no job.
    if (jobs.locate([](const store::WorkArea &job) { return !job.isDeleted(); }))
        return true;
    ctx.ui().message(
            QStringLiteral("Er zijn geen afgewerkte nummerplaten gevonden in de werkplaats"),
            app::Icon::Information,
            {},
            1000);
    return false;
}

AfterButton pressMainButton(app::RunContext &ctx, MainButton button)
{
    // Handled before fcvar is opened, so leaving does not depend on that table being readable.
    if (button == MainButton::Exit) {
        exittarv(ctx);
        return AfterButton::Nothing;
    }
    const std::optional<config::FcVar> fc = reopenFcvar(ctx);
    if (!fc)
        return AfterButton::Nothing;
    switch (button) {
    case MainButton::Invoices:
        return invoices(ctx, *fc);
    case MainButton::UsedCars:
        // Vehicle mode may have been switched off since the screen opened.
        if (fc->autobeh)
            usedcars::okkscherm(ctx);
        else
            usedcars::fcokk(ctx, usedcars::SaleMode::New);
        return AfterButton::Nothing;
    case MainButton::Quotes:
        return quotes(ctx, *fc);
    case MainButton::NewCars:
        newcars::nieuwewagenbeheer(ctx);
        return AfterButton::Nothing;
    case MainButton::Rental:
        return rentals(ctx);
    // Exit has already returned above; naming it keeps the switch complete for compilers that warn
    // about a missing enumerator.
    case MainButton::Exit:
        break;
    }
    return AfterButton::Nothing;
}

} // namespace shell
