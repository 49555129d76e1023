/*
 * Runs the two customer pick lists of the lookup and the small form that copies a customer to a
 * new plate. A list's press, click, enter and trigger hand over to helpers; both new-customer
 * buttons go through appendNew, which settles plate, language and VIN, and end in finishNew. The
 * menu's copy runs copyToNewPlate, which notes the current record, lets KlantenCopyForm append a
 * blank one and then writes the noted fields into it. These steps work on the klanten work area,
 * so it matters which record is current, and outcomes travel through the shared variables
 * stopfactuur, nnplt and nieuweklant.
 */
#include "customers/lookuplists.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/blanks.h"
#include "customers/eid.h"
#include "customers/formconfig.h"
#include "customers/platecheck.h"
#include "customers/recordkinds.h"
#include "customers/vehiclecopy.h"
#include "customers/vincheck.h"

namespace customers {

namespace {

// Keys that leave, press and trigger compare against. The captions are separate literals, so a
// caption can be reworded or translated without touching the dispatch.
const QString plateBox = QStringLiteral("plaat");
const QString nextButton = QStringLiteral("volgende");
const QString backButton = QStringLiteral("terug");
const QString manualButton = QStringLiteral("manueel");
const QString idCardButton = QStringLiteral("idcard");
const QString cancelButton = QStringLiteral("cancel");
const QString deleteAction = QStringLiteral("verwijder");
const QString copyAction = QStringLiteral("copieer");

// Longest name that newCustomer writes into klantnaam; longer search text is cut.
constexpr int nameLength = 32;

// Headings and cells of the list both work from this array, so an entry moved or added here shifts
// the two together.
const RowColumn vehicleColumns[] = {
        {u"nummerpl", u"NrPlaat", u"Plaque", false},
        {u"klantnaam", u"Naam Klant", u"Nom Client", false},
        {u"straat", u"Straat", u"Adresse", false},
        {u"postcode", u"postcode", nullptr, true},
        {u"plaats", u"Plaats", u"Place", false},
        {u"klantbtw", u"BTW nummer", u"N° TVA", false},
        {u"telefoon", u"Telefoon", nullptr, true},
        {u"merk", u"Automerk", u"Voiture", false},
        {u"chassisnr", u"Chassisnr", nullptr, false},
};

const RowColumn customerColumns[] = {
        {u"klantnaam", u"Naam Klant", u"Nom Client", false},
        {u"straat", u"Straat", u"Adresse", false},
        {u"postcode", u"postcode", nullptr, false},
        {u"plaats", u"Plaats", u"Place", true},
        {u"klantbtw", u"BTW nummer", u"N° TVA", false},
        {u"telefoon", u"Telefoon", nullptr, false},
        {u"gsm", u"Gsm", nullptr, false},
};

void showError(app::RunContext &ctx, const store::Error &e)
{
    ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

// Another car has another VIN, and a second record under a dealer's name is one of its
// vehicles, never a second master: neither the VIN nor the dealer marks go along.
void forNewVehicle(const store::Table &klanten, VehicleCopy &copy)
{
    const QStringList &fields = vehicleCopyFields();
    for (int i = 0; i < fields.size() && i < copy.values.size(); ++i) {
        const QString &name = fields[i];
        // The flag and the VIN are blanked whatever they hold, the make only when it begins with
        // the dealer mark; an ordinary make goes along to the new record.
        const bool dealerMake = name == u"merk" && makeMarksDealer(copy.values[i].toText());
        if (name == u"chassisnr" || name == u"handelaar" || dealerMake)
            copy.values[i] = klanten.blank(klanten.fieldIndex(name));
    }
}

} // namespace

// -------------------------------------------------------------------------- klantencopy

KlantenCopyForm::KlantenCopyForm(app::RunContext &ctx)
    : app::FormModel()
    , m_ctx(ctx)
{}

QList<app::Box> KlantenCopyForm::boxes() const
{
    return {app::textBox(
            plateBox, plateLength, QStringLiteral("Geef de nieuwe nummerplaat van de klant :"))};
}

QList<app::FormButton> KlantenCopyForm::buttons() const
{
    return {{nextButton, QStringLiteral("Volgende"), !m_plate.isEmpty()},
            {backButton, QStringLiteral("Terug")}};
}

QString KlantenCopyForm::text(const QString &box) const
{
    // Shows the typed text rather than m_plate, so a refused plate stays in the box to be
    // corrected.
    return box == plateBox ? m_typed : QString();
}

bool KlantenCopyForm::leave(const QString &box, const QString &text)
{
    if (box != plateBox)
        return true;
    // Kept even when the check below refuses it. As an example, 1abc234 becomes 1ABC234, and
    // whatever follows the tenth character is dropped.
    m_typed = text.toUpper().left(plateLength);
    const store::WorkArea &klanten = m_ctx.workAreas().area(app::slot::klanten);
    // An empty m_plate means that no plate is accepted. A refusal clears a plate accepted earlier,
    // which withdraws "Volgende" and stops press from appending.
    m_plate = checkNewPlate(m_ctx.ui(), klanten, m_typed) ? m_typed : QString();
    return !m_plate.isEmpty();
}

void KlantenCopyForm::press(const QString &button)
{
    if (button == backButton) {
        m_ctx.vars.stopfactuur = true;
        close(app::FormExit::Terug);
    } else if (button == nextButton && !m_plate.isEmpty()) {
        // copyToNewPlate reads the plate from nnplt after the form has closed with Ok. When the
        // append fails the form stays open, so the user can try again or go back.
        m_ctx.vars.nnplt = m_plate;
        if (store::Error e = m_ctx.workAreas().area(app::slot::klanten).appendBlank()) {
            showError(m_ctx, e);
            return;
        }
        close(app::FormExit::Ok);
    }
}

bool copyToNewPlate(app::RunContext &ctx)
{
    store::WorkArea &klanten = ctx.workAreas().area(app::slot::klanten);
    if (klanten.eof())
        return false;
    // Has to come before the form: "Volgende" appends a record and makes it current, and the old
    // customer's values can then no longer be read through the work area.
    VehicleCopy copy = noteVehicleCopy(klanten);
    forNewVehicle(*klanten.table(), copy);
    // "Terug" sets this to true and nothing in the form clears it, so a value left from earlier
    // would look like "Terug" to the caller.
    ctx.vars.stopfactuur = false;
    KlantenCopyForm form(ctx);
    ctx.ui().runForm(form);
    // Only "Volgende" appended a record; any other way out leaves the copied one current.
    if (form.exit() != app::FormExit::Ok)
        return false;
    if (store::Error e = applyVehicleCopy(klanten, ctx.vars.nnplt, copy)) {
        showError(ctx, e);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------- klantenzoek(3)

KlantenzoekBase::KlantenzoekBase(app::RunContext &ctx,
                                 IdCardReader &reader,
                                 const LookupRequest &request)
    : KlantenRows(ctx)
    , m_vehicleMode(formConfig(ctx).vehicleMode)
    , m_request(request)
    , m_reader(reader)
    , m_idCardShown(formConfig(ctx).idCardShown)
{}

QList<app::FormButton> KlantenzoekBase::buttons() const
{
    QList<app::FormButton> out;
    out.append({manualButton,
                m_french ? QStringLiteral("Nouveau client")
                         : QStringLiteral("Nieuwe klant manueel inbrengen")});
    // Left out rather than hidden: the list dialog shows every button it is given.
    if (m_idCardShown)
        out.append({idCardButton, QStringLiteral("Nieuwe klant via ID-kaart inbrengen ")});
    out.append({cancelButton, QStringLiteral("Cancel")});
    return out;
}

void KlantenzoekBase::press(const QString &button)
{
    if (button == manualButton) {
        newCustomer();
    } else if (button == idCardButton && m_idCardShown) {
        newCustomerFromCard();
    } else if (button == cancelButton) {
        cancel();
    }
}

void KlantenzoekBase::click(int row)
{
    // A click and Enter pick the row in the same way; the exit value alone tells the caller which
    // of them it was.
    pick(row, app::FormExit::Picked);
}

void KlantenzoekBase::enter(int row)
{
    pick(row, app::FormExit::Enter);
}

bool KlantenzoekBase::appendNew()
{
    const app::SharedVars &v = m_ctx.vars;
    store::WorkArea &k = klanten();
    // A typed plate that another customer holds would be stored twice under the table's key;
    // the new customer gets the placeholder instead, which its form lets the user change.
    QString plate = withoutLeadingBlanks(m_request.plate).toUpper().left(plateLength);
    // nnplt must already hold a placeholder when the list runs, as it serves both a blank request
    // and a plate that is already taken.
    if (plate.trimmed().isEmpty()) {
        plate = v.nnplt;
    } else {
        // Records that other workstations added since the table was last read must count in the
        // check.
        k.table()->refresh();
        if (plateTaken(*k.table(), plate)) {
            m_ctx.ui().message(m_french ? plateExistsMessageFrench : plateExistsMessage,
                               app::Icon::Stop);
            plate = v.nnplt;
        }
    }
    // The append comes first and fill runs only when it succeeded; otherwise the new customer's
    // data could land in the record that was current before.
    return appendRecord()
           && fill({
                   {u"nummerpl", plate},
                   {u"frans", m_french},
                   {u"chassisnr", withoutLeadingBlanks(m_request.vin).left(vinLength)},
           });
}

void KlantenzoekBase::finishNew()
{
    // Common end of both new-customer buttons. The appended record must still be current here,
    // because its number is what the list hands back as the choice.
    m_madeNew = true;
    m_ctx.vars.nieuweklant = true;
    choose(klanten().recno(), app::FormExit::New);
}

void KlantenzoekBase::newCustomer()
{
    if (!appendNew())
        return;
    const QString name = withoutLeadingBlanks(m_request.name).left(nameLength);
    // A refused name is reported but does not stop the flow: the record already exists with its
    // plate and VIN, so the list still ends on it.
    if (store::Error e = klanten().replace(u"klantnaam", name))
        showError(m_ctx, e);
    finishNew();
}

void KlantenzoekBase::newCustomerFromCard()
{
    // The card is read and its surname checked before anything is appended, so an unreadable card
    // leaves no empty customer behind.
    const std::optional<QString> dump = m_reader.readDump();
    const std::optional<QString> surname = EidDump(dump.value_or(QString())).value(eid::Surname);
    if (!surname || surname->trimmed().isEmpty()) {
        m_ctx.ui().message(idCardUnreadable);
        return;
    }
    if (!appendNew())
        return;
    // The dump just read fills the record; the card is not read a second time.
    FakeIdCardReader replay(dump);
    eidlees(m_ctx, replay);
    finishNew();
}

QList<app::ListAction> KlantenzoekBase::menu(int row) const
{
    // An index that is not a row gets no actions. trigger repeats this test and the one on
    // offersCopy, so an action that no longer applies does nothing.
    if (!validRow(row))
        return {};
    QList<app::ListAction> out{
            {deleteAction,
             m_french ? QStringLiteral("Suprimer client") : QStringLiteral("Verwijder klant")}};
    if (offersCopy())
        out.append({copyAction,
                    m_french ? QStringLiteral("Nouvelle plaque pour client")
                             : QStringLiteral("Copieer gegevens naar nieuwe nummerplaat")});
    return out;
}

void KlantenzoekBase::trigger(int row, const QString &action)
{
    if (!validRow(row))
        return;
    if (action == deleteAction)
        deleteRow(row);
    else if (action == copyAction && offersCopy())
        copyRow(row);
}

void KlantenzoekBase::deleteRow(int row)
{
    const QString question = QStringLiteral("Klant ") + field(row, u"klantnaam").trimmed()
                             + QStringLiteral(" verwijderen ?");
    select(row);
    if (!m_ctx.ui().askYesNo(
                question, true, app::Icon::Question, QStringLiteral("Verwijder klant")))
        return;
    // The rows are rebuilt only after a deletion that succeeded; a "no" or a failure leaves the
    // list as it was.
    if (deleteRecord(row))
        refresh();
}

void KlantenzoekBase::copyRow(int row)
{
    // copyToNewPlate copies whichever record is current in klanten, so the clicked row has to be
    // selected first.
    select(row);
    // The copy reports through the lookup's own variables; this list still needs them.
    const bool stop = m_ctx.vars.stopfactuur;
    // If the list kept the copy's plate, say 1ABC234, in place of a placeholder such as @@250000,
    // appendNew would give the next new customer a plate that is already in use.
    const QString placeholder = m_ctx.vars.nnplt;
    copyToNewPlate(m_ctx);
    m_ctx.vars.stopfactuur = stop;
    m_ctx.vars.nnplt = placeholder;
    // Runs whatever the copy returned: the current record is the new one after a copy, and the
    // copied one when the form was left.
    refreshShowing(klanten().recno());
}

QList<app::ListColumn> KlantenzoekList::columns() const
{
    return headings(vehicleColumns);
}

QString KlantenzoekList::cell(int row, int column) const
{
    return columnCell(vehicleColumns, row, column);
}

QList<app::ListColumn> Klantenzoek3List::columns() const
{
    return headings(customerColumns);
}

QString Klantenzoek3List::cell(int row, int column) const
{
    return columnCell(customerColumns, row, column);
}

} // namespace customers
