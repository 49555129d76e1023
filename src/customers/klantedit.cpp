/*
 * Builds and runs two customer forms of the document flow, one with the vehicle and one for the
 * customer alone. Both work on the current record of `klanten`, so that record must be in place
 * before either entry point is called. Going on saves first and closes the form only when that
 * succeeds; going back sets `stopfactuur` and closes without that step. In the first form a ticked
 * dealer box adds a detour through choosing and editing a vehicle before the form closes.
 */
#include "customers/klantedit.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/btwstr.h"
#include "customers/dealers.h"
#include "customers/eid.h"
#include "customers/formboxes.h"
#include "customers/platecheck.h"
#include "customers/vincheck.h"

namespace customers {

namespace {

app::FormButton idCardButton(const FormConfig &config)
{
    return {QStringLiteral("idcard"),
            config.french ? QStringLiteral("Lire ID card") : QStringLiteral("ID Card lezen"),
            config.idCardShown};
}

app::FormButton backButton(const FormConfig &config)
{
    return {QStringLiteral("terug"),
            config.french ? QStringLiteral("Retour") : QStringLiteral("Terug")};
}

// Rewrites both fields of the current record in upper case, cut to their lengths. The first
// failure is returned at once, so the VIN is left alone when the plate could not be written.
store::Error upperPlateAndVin(store::WorkArea &klanten)
{
    // Upper-casing comes before the cut because it can lengthen text ("ß" becomes "SS"); the other
    // way round the result could exceed plateLength.
    if (store::Error e = klanten.replace(u"nummerpl",
                                         klanten.text(u"nummerpl").toUpper().left(plateLength)))
        return e;
    return klanten.replace(u"chassisnr", klanten.text(u"chassisnr").toUpper().left(vinLength));
}

} // namespace

// -------------------------------------------------------------------------- klantedit2

CustomerMode parseCustomerMode(const QString &words)
{
    // The search is case-sensitive and finds the word anywhere in the text, so "x nieuweklant"
    // gives JustMade and "NieuweKlant" gives Known.
    return words.contains(u"nieuweklant") ? CustomerMode::JustMade : CustomerMode::Known;
}

KlantEdit2Form::KlantEdit2Form(app::RunContext &ctx, CustomerMode mode)
    : CustomerVehicleForm(ctx, mode == CustomerMode::JustMade)
{}

QList<app::Box> KlantEdit2Form::boxes() const
{
    const bool fr = m_config.french;
    QList<app::Box> boxes;
    boxes << app::textBox({u"nummerpl", plateLength, u"Nummerplaat", u"N° de plaque"}, fr);
    // last() is the box just appended, so this has to stay directly behind the plate box.
    boxes.last().enabled = m_plateEditable;
    appendCustomerBoxes(boxes, klanten(), fr);
    boxes << app::memoBox(QStringLiteral("klantopm"),
                          fr ? QStringLiteral("Remarques client")
                             : QStringLiteral("Opmerkingen klant, komt niet op factuur :"));
    boxes << app::checkBox(QStringLiteral("btw6"),
                           fr ? QStringLiteral("6% TVA handicapé")
                              : QStringLiteral("6% BTW (mindervalide)"));
    boxes << app::checkBox(QStringLiteral("frans"),
                           fr ? QStringLiteral("Francophone") : QStringLiteral("Franstalig"));
    boxes << app::checkBox(QStringLiteral("vrijgesteld"),
                           fr ? QStringLiteral("0% TVA")
                              : QStringLiteral("0% BTW (niet BTW plichtig, factuur buitenland)"));
    boxes << app::checkBox(QStringLiteral("handelaar"), QStringLiteral("Auto-handelaar"));
    // Goes by the same flag as dealerTickable(), so the box is enabled exactly when the form
    // allows the tick.
    boxes.last().enabled = m_plateEditable;
    appendVehicleBoxes(boxes,
                       m_config,
                       {fr ? QStringLiteral("1ere mis en circulation")
                           : QStringLiteral("Inschrijving (BIV)     Eerste"),
                        u"sleutelnr",
                        FuelCaptions::Documents});
    // Comes last because it works on the finished list. The dealer flag is read from the record on
    // each call, so the boxes follow its present state.
    hideUnusedBoxes(boxes, m_config.motorbikes, klanten().logical(u"handelaar"));
    return boxes;
}

QList<app::FormButton> KlantEdit2Form::buttons() const
{
    return {{QStringLiteral("volgende"),
             m_config.french ? QStringLiteral("Suivant") : QStringLiteral("Volgende")},
            backButton(m_config),
            idCardButton(m_config)};
}

bool KlantEdit2Form::leavePlate(const QString &text)
{
    return checkTypedPlate(text, {});
}

// Takes the dealer's data over, lets the user pick a vehicle and then edits it. The result is the
// exit of the last step reached, which press() turns into the exit of this form.
app::FormExit KlantEdit2Form::dealerPath()
{
    copyDealerData(m_ctx);
    const app::FormExit picked = fczoekkw(m_ctx);
    // Without a vehicle chosen or made, the vehicle form would open on the dealer master.
    if (picked == app::FormExit::Cancel || picked == app::FormExit::Escape)
        return picked;
    return autoedit(m_ctx);
}

void KlantEdit2Form::press(const QString &button)
{
    if (button == u"idcard") {
        eidlees(m_ctx);
    } else if (button == u"terug") {
        // The flag is set before the form closes, so it is already there when runForm() returns to
        // the caller. save() is not called on this way out, so the derived values are not added.
        m_ctx.vars.stopfactuur = true;
        close(app::FormExit::Terug);
    } else if (button == u"volgende" && save()) {
        // Read only after save() has succeeded; a failed save() ends the branch and leaves the
        // form open.
        const bool dealer = klanten().logical(u"handelaar");
        const app::FormExit last = dealer ? dealerPath() : app::FormExit::Ok;
        // Only Escape is passed on from the dealer path. Cancelling the vehicle choice gives
        // Cancel, which closes this form with Ok, as the customer itself has been saved by then.
        close(last == app::FormExit::Escape ? app::FormExit::Escape : app::FormExit::Ok);
    }
}

// -------------------------------------------------------------------------- klantedit3

KlantEdit3Form::KlantEdit3Form(app::RunContext &ctx)
    : app::RecordForm(ctx)
    , m_config(formConfig(ctx))
{}

QList<app::Box> KlantEdit3Form::boxes() const
{
    const bool fr = m_config.french;
    // The postcode box is as wide as the field in the open table, while the other boxes have fixed
    // widths. It is needed before the array below, which uses it.
    const int postcode = fieldWidth(klanten(), u"postcode");
    const app::TextBoxSpec customer[] = {
            {u"klantnaam", 32, u"Naam", u"Nom"},
            {u"klantext", 32, u"Naamext (bvb tav)", u"Ext.nom"},
            {u"straat", 32, u"Adres", u"Addresse"},
            {u"postcode", postcode, u"Postcode", u"Code Post."},
            {u"plaats", 25, u"Plaats", u"Ville"},
            {u"land", 25, u"Land", u"Pays"},
            {u"klantbtw", 15, u"BTW nr", u"TVA n°"},
            {u"telefoon", 15, u"Telefoon", u"Telephone"},
            {u"fax", 15, u"Fax", u"Fax"},
            {u"gsm", 15, u"GSM", u"GSM"},
            {u"email", 50, u"Email", u"Email"},
    };
    QList<app::Box> boxes;
    boxes << app::textBox(QStringLiteral("nummerpl"), plateLength, QString());
    boxes.last().enabled = false;
    boxes.last().visible = m_config.vehicleMode;
    app::appendTextBoxes(boxes, customer, fr);
    boxes << app::memoBox(QStringLiteral("klantopm"),
                          fr ? QStringLiteral("Remarques client")
                             : QStringLiteral("Opmerkingen klant"));
    boxes << app::checkBox(QStringLiteral("btw6"), QStringLiteral("6% BTW"));
    boxes << app::checkBox(QStringLiteral("frans"),
                           fr ? QStringLiteral("Francophone") : QStringLiteral("Franstalig"));
    return boxes;
}

QList<app::FormButton> KlantEdit3Form::buttons() const
{
    return {{QStringLiteral("verder"),
             m_config.french ? QStringLiteral("Suivant") : QStringLiteral("Verder")},
            backButton(m_config),
            idCardButton(m_config)};
}

// Decides what a box writes to the record when it is left: nothing for the plate, a converted text
// for the VAT number, and the base class's handling for the rest.
bool KlantEdit3Form::leave(const QString &box, const QString &text)
{
    // The plate is display only here, so leaving it succeeds without a write.
    if (box == u"nummerpl")
        return true;
    if (box == u"klantbtw")
        return store(box, btwstr(text));
    return app::RecordForm::leave(box, text);
}

// Shared by "verder" and Ctrl+W, which differ only in the exit they pass. The plate and VIN are
// normalised even though this form edits neither. If a write fails the reason is shown and the
// form stays open.
void KlantEdit3Form::save(app::FormExit exit)
{
    if (store::Error e = upperPlateAndVin(klanten())) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return;
    }
    close(exit);
}

void KlantEdit3Form::press(const QString &button)
{
    if (button == u"idcard") {
        eidlees(m_ctx);
    } else if (button == u"terug") {
        m_ctx.vars.stopfactuur = true;
        close(app::FormExit::Terug);
    } else if (button == u"verder") {
        save(app::FormExit::Ok);
    }
}

void KlantEdit3Form::ctrlW()
{
    // A separate exit value lets the caller tell Ctrl+W from the button.
    save(app::FormExit::CtrlW);
}

// ------------------------------------------------------------------------ entry points

app::FormExit klantedit2(app::RunContext &ctx, CustomerMode mode)
{
    KlantEdit2Form form(ctx, mode);
    return ctx.ui().runForm(form);
}

app::FormExit klantedit3(app::RunContext &ctx)
{
    KlantEdit3Form form(ctx);
    return ctx.ui().runForm(form);
}

} // namespace customers
