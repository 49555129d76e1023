/*
 * Edits one customer with its vehicle from the customer list, on an existing record or on one
 * appended for the purpose. klantedit() makes the record current, runs the form and afterwards
 * sees to it that a remaining record has a plate. The form shares the list's filter with its
 * caller and clears it when another plate is entered. Leaving by "terug" or Escape first passes
 * through dropUntouched(), whose outcome klantedit() reads from removed() before it touches the
 * record again.
 */
#include "customers/klanteditform.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/dealercars.h"
#include "customers/eid.h"
#include "customers/formboxes.h"
#include "customers/listfilter.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/recordkinds.h"

namespace customers {

KlantEditForm::KlantEditForm(app::RunContext &ctx, bool made, ListFilter *listFilter)
    : CustomerVehicleForm(ctx, made)
    , m_listFilter(listFilter)
    , m_made(made)
{}

QList<app::Box> KlantEditForm::boxes() const
{
    const bool fr = m_config.french;
    QList<app::Box> boxes;
    boxes << app::textBox({u"nummerpl", plateLength, u"Nummerplaat", u"Nr de plaque"}, fr);
    boxes.last().enabled = m_plateEditable;
    appendCustomerBoxes(boxes, klanten(), fr);
    appendVehicleBoxes(boxes,
                       m_config,
                       {fr ? QStringLiteral("1ere mise en circulation")
                           : QStringLiteral("BIV Inschrijving        Eerste"),
                        u"Sleutelnr",
                        FuelCaptions::CustomerList});
    boxes << app::memoBox(QStringLiteral("klantopm"),
                          fr ? QStringLiteral("Remarques client")
                             : QStringLiteral("Opmerkingen klant (komt niet op factuur) :"));
    boxes << app::checkBox(QStringLiteral("frans"),
                           fr ? QStringLiteral("Francophone") : QStringLiteral("Franstalig"));
    boxes << app::checkBox(QStringLiteral("btw6"),
                           fr ? QStringLiteral("6% TVA (handicapé)")
                              : QStringLiteral("6% BTW (mindervalide)"));
    boxes << app::checkBox(QStringLiteral("vrijgesteld"),
                           fr ? QStringLiteral("0% TVA")
                              : QStringLiteral("0% BTW (vrijgesteld van BTW, factuur buitenland)"));
    boxes << app::checkBox(QStringLiteral("handelaar"),
                           fr ? QStringLiteral("Commerçant") : QStringLiteral("Auto-handelaar"));
    // Matches dealerTickable(), which is false for this form.
    boxes.last().enabled = false;

    // Asked anew on each call, so the boxes shown follow the record's present state.
    const bool dealer = isDealerMaster(klanten());
    hideUnusedBoxes(boxes, m_config.motorbikes, dealer);
    // A dealer master has no plate of its own to show either.
    if (dealer)
        boxes.first().visible = false;
    return boxes;
}

QList<app::FormButton> KlantEditForm::buttons() const
{
    const bool fr = m_config.french;
    return {{QStringLiteral("ok"), fr ? QStringLiteral("Suivant") : QStringLiteral("OK")},
            {QStringLiteral("terug"), fr ? QStringLiteral("Retour") : QStringLiteral("Terug")},
            // This form offers the card reader whatever the configuration says.
            {QStringLiteral("idcard"),
             fr ? QStringLiteral("Lire Carte-Id") : QStringLiteral("ID Card lezen")}};
}

bool KlantEditForm::leavePlate(const QString &text)
{
    // The typed plate is upper-cased and cut before the keys are compared, so a mere difference in
    // letter case does not count as a new plate and keeps the filter.
    if (plateKey(text.toUpper().left(plateLength)) != plateKey(klanten().text(u"nummerpl"))) {
        // The list shows every customer afterwards.
        if (m_listFilter)
            m_listFilter->clear();
        else
            klanten().clearFilter();
    }
    // The filter has been cleared by this point, so it stays cleared even when the check turns the
    // plate down.
    return checkTypedPlate(text, PlateCheck{true, m_config.french});
}

void KlantEditForm::dropUntouched()
{
    // The plate box has a working copy, so an entry not yet taken over shows up as a difference
    // between copy and record. A new record is dropped only if that difference is absent and the
    // name is blank; with a name typed in, it stays.
    const bool plateAsStored = plateKey(m_plateCopy) == plateKey(klanten().text(u"nummerpl"));
    if (!m_made || !klanten().text(u"klantnaam").trimmed().isEmpty() || !plateAsStored)
        return;
    if (store::Error e = klanten().deleteRecord()) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        // m_removed stays false, so klantedit() goes on treating the record as present.
        return;
    }
    m_removed = true;
}

void KlantEditForm::press(const QString &button)
{
    if (button == u"idcard") {
        eidlees(m_ctx);
    } else if (button == u"terug") {
        dropUntouched();
        close(app::FormExit::Terug);
    } else if (button == u"ok" && save()) {
        // Runs after save() and before close(), so the dealer's cars are handled while this form
        // is still open.
        if (isDealerMaster(klanten()))
            showDealerCars(m_ctx, m_listFilter);
        close(app::FormExit::Ok);
    }
}

void KlantEditForm::escape()
{
    // An untouched new customer would stay behind as an empty record with a placeholder.
    dropUntouched();
    app::RecordForm::escape();
}

app::FormExit klantedit(app::RunContext &ctx, quint32 recno, ListFilter *listFilter)
{
    store::WorkArea &k = ctx.workAreas().area(app::slot::klanten);
    if (!k.isOpen())
        return app::FormExit::Escape;
    const bool made = recno == 0;
    if (made) {
        // Picked before the blank record is appended, so that record is not yet in the table when
        // the plate is chosen.
        const QString plate = newPlaceholderPlate(*k.table());
        store::Error e = k.appendBlank();
        // Each step runs only if the ones before it succeeded, so the message below gives the
        // first error.
        if (!e)
            e = k.replace(u"nummerpl", plate);
        if (!e && formConfig(ctx).french)
            e = k.replace(u"frans", true);
        if (e) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return app::FormExit::Escape;
        }
    } else {
        k.go(recno);
        // A record number that leads to the end of the table has nothing to edit, so no form is
        // opened.
        if (k.eof())
            return app::FormExit::Escape;
    }
    KlantEditForm form(ctx, made, listFilter);
    ctx.ui().runForm(form);
    // If runForm() returns with the form still open it counts as Escape, so an untouched new
    // record is dropped in this case too.
    if (!form.isClosed())
        form.escape();
    // removed() is tested first: after a deletion there is no customer left to give a plate. A
    // plate of blanks counts as empty.
    if (!form.removed() && k.text(u"nummerpl").trimmed().isEmpty()) {
        if (store::Error e = k.replace(u"nummerpl", newPlaceholderPlate(*k.table())))
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    }
    return form.exit();
}

} // namespace customers
