/*
 * Shows the stock form for one car and writes what is entered to its record. `gvdwagin()` first
 * appends a car or moves to an existing one, then runs the form. Boxes are stored as they are
 * left, while the fuel and the computed prices are written by `save()`. Because an added car is in
 * the table before the form opens, Cancel and Escape have to remove it again.
 */
#include "newcarflows/gvdwagin.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "customers/formboxes.h"
#include "customers/vincheck.h"
#include "documents/amounts.h"
#include "newcarflows/storeerror.h"

namespace newcars {

namespace {

using app::Box;
using app::FormExit;
using app::TextBoxSpec;

const QString pasteBox = QStringLiteral("pastval");
const QString fuelField = QStringLiteral("brandstof");

constexpr int cataloguePriceLength = 9; // "999999.99"

// Blanks around the number do not count: 16 characters and a space is not a full chassis.
bool hasFullChassis(const QString &chassis)
{
    return chassis.trimmed().size() == customers::vinLength;
}

} // namespace

GvdwaginForm::GvdwaginForm(app::RunContext &ctx, bool added, const QString &mode)
    : PricedRecordForm(ctx)
    , m_french(config::currentFcVar(ctx).frans)
    , m_added(added)
    , m_mode(mode)
{
    // An added car starts without a fuel chosen; an existing one shows the fuel its text stands
    // for.
    m_fuel = added ? customers::Fuel::None : customers::fuelOption(record().text(fuelField));
    openPricing();
}

QList<Box> GvdwaginForm::boxes() const
{
    const bool fr = m_french;
    const TextBoxSpec vehicle[] = {
            {u"merk", 32, u"Merk+model", u"Marque et Modèle"},
            {u"chassis", customers::vinLength, u"Chassisnummer", u"N° Chassis"},
            {u"cilinder", 4, u"Cilinderinh. (cc)", u"Cilendrée"},
            {u"kw", 3, u"Vermogen in kW", u"Puissance en kW"},
            {u"motornr", 12, u"Motor nummer", u"Moteur n°"},
            {u"sleutelnr", 8, u"Sleutelnr", u"Cle n°"},
            {u"kleur", 20, u"Kleurcode", u"Kleurcode"},
            {u"co2", 3, u"CO2 uitstoot (g/km)", u"CO2 uitstoot (g/km)"},
            {u"euronorm", 10, u"Euro norm", u"Euro norm"},
            {u"verbruik", 10, u"Brandstofverbruik", u"Brandstofverbruik"},
            {u"gearbox", 12, u"Versnellingsbak", u"Versnellingsbak"},
            {u"nox", 10, u"NOx  (g/km)", u"NOx  (g/km)"},
            {u"daginschr", 10, u"Daginschrijving ", u"Daginschrijving "},
            {u"jaargar", 10, u"Garantieperiode ", u"Garantieperiode "},
    };
    QList<Box> out;
    app::appendTextBoxes(out, vehicle, fr);
    for (Box &b : out) {
        if (b.name == u"co2")
            b.digitsOnly = true;
        if (b.name == u"jaargar")
            b.after = QStringLiteral("jaar");
    }
    out << app::checkBox(QStringLiteral("stock"), QStringLiteral("Stockwagen"));
    out << customers::fuelBox(fr, customers::FuelCaptions::CustomerList);
    out << priceBoxes(fr, cataloguePriceLength);
    out << app::memoBox(pasteBox, {});
    return out;
}

QList<app::FormButton> GvdwaginForm::buttons() const
{
    // The French caption appears only when changing a car; in the other mode the button reads
    // "Opslaan" on French screens too.
    const bool sauver = m_french && m_mode == u"wijzig";
    return {{QStringLiteral("opslaan"),
             sauver ? QStringLiteral("Sauver") : QStringLiteral("Opslaan")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")},
            {QStringLiteral("plak"),
             QStringLiteral("Vul opties op met text hieronder, eerst CTRL+V voor op te vullen ")}};
}

bool GvdwaginForm::isNumberBox(const QString &box) const
{
    return box == u"co2" || box == u"jaargar";
}

QString GvdwaginForm::text(const QString &box) const
{
    if (box == pasteBox)
        return m_paste;
    return PricedRecordForm::text(box);
}

bool GvdwaginForm::leave(const QString &box, const QString &text)
{
    // The pasted text is kept in the form and not in the car; "plak" reads it from there.
    if (box == pasteBox) {
        m_paste = text;
        return true;
    }
    if (box == u"chassis") {
        // Upper-cased and cut to 17 characters, then stored before its length is judged. "wvw123"
        // is stored as "WVW123" and reported as too short, yet the box can be left; an empty
        // chassis passes without a message.
        const QString vin = text.toUpper().left(customers::vinLength);
        if (!write(box, vin))
            return false;
        const qsizetype length = vin.trimmed().size();
        if (length >= 1 && length < customers::vinLength)
            m_ctx.ui().message(shortChassis, app::Icon::Stop);
        return true;
    }
    return PricedRecordForm::leave(box, text);
}

// Follows the paste box outside `leave()` as well, so that `m_paste` holds the text when "plak" is
// pressed.
void GvdwaginForm::edited(const QString &box, const QString &text)
{
    if (box == pasteBox)
        m_paste = text;
}

void GvdwaginForm::press(const QString &button)
{
    if (button == u"opslaan") {
        save();
    } else if (button == u"cancel") {
        // An existing car is never removed here. For an added one the form closes only once the
        // removal succeeded.
        if (!m_added || removeAdded())
            close(FormExit::Cancel);
    } else if (button == u"plak") {
        pasteOptions(m_paste);
    }
}

// An added car with a full chassis is kept, with what its boxes stored. With a shorter one it is
// removed first, and a refused removal keeps the form open.
void GvdwaginForm::escape()
{
    if (m_added && !hasFullChassis(record().text(u"chassis")) && !removeAdded())
        return;
    close(FormExit::Escape);
}

bool GvdwaginForm::removeAdded()
{
    return writeSucceeded(m_ctx, record().deleteRecord());
}

void GvdwaginForm::save()
{
    // The rate box stored what it showed when it was left; the price is the one last computed.
    const CarPrice &p = price();
    // Amount to pay, VAT and price without VAT, each rounded to cents. The writes run in this
    // order and stop at the first refusal: the form stays open and the fields already written keep
    // their new values.
    const std::pair<QString, store::Value> writes[] = {
            {QStringLiteral("chassis"), record().text(u"chassis").toUpper()},
            {fuelField, fuelToStore()},
            {QStringLiteral("bestnw"), documents::round2(p.tebetalen)},
            {QStringLiteral("bestbtw"), documents::round2(p.btweuro)},
            {QStringLiteral("bestexcl"), documents::round2(p.subtot)},
    };
    for (const auto &[field, value] : writes) {
        if (!write(field, value))
            return;
    }
    close(FormExit::Ok);
}

FormExit gvdwagin(app::RunContext &ctx, quint32 recno, const QString &mode)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::gvdwagen);
    store::WorkArea &car = areas.area(app::slot::gvdwagen);
    if (recno == 0) {
        // When no car could be appended there is nothing to edit: the caller gets Escape without a
        // form having been shown.
        if (!appendNewCar(ctx, car, config::currentFcVar(ctx).btwvoet))
            return FormExit::Escape;
    } else {
        car.go(recno);
    }
    // `added` may be true only for the car appended above, since Cancel deletes the current record
    // on the strength of it.
    GvdwaginForm form(ctx, recno == 0, mode);
    return ctx.ui().runForm(form);
}

} // namespace newcars
