/*
 * Runs the sale form on one car of slot 3: `gvdwagen` makes the record current or appends one,
 * builds the form on it and hands it to the ui. Box texts go through `leave`, which stores them in
 * the record or refuses them, so the main button has only the chassis, the rate and the fuel left
 * to write. The mode picks the main button's caption and decides whether the copies box is there.
 * The number of copies lives in the run's `printnum`, not in the record.
 */
#include "newcarflows/saleform.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "customers/formboxes.h"
#include "customers/klantedit.h"
#include "customers/vincheck.h"
#include "newcarflows/gvdwagin.h"
#include "newcarflows/storeerror.h"

namespace newcars {

namespace {

using app::Box;
using app::FormExit;
using app::TextBoxSpec;

const QString fuelField = QStringLiteral("brandstof");
const QString countBox = QStringLiteral("printnum");

constexpr int cataloguePriceLength = 11; // "99999999.99"

} // namespace

// The car must be current before this runs, because the fuel and the prices are read from its
// record here. An added car gets the mode "nieuw" whatever was passed; any other mode is
// normalised, so " Wijzig" compares equal to "wijzig".
SaleForm::SaleForm(app::RunContext &ctx, bool added, const QString &mode)
    : PricedRecordForm(ctx)
    , m_french(config::currentFcVar(ctx).frans)
    , m_added(added)
    , m_mode(added ? QStringLiteral("nieuw") : mode.trimmed().toLower())
{
    m_fuel = customers::fuelOption(record().text(fuelField));
    openPricing();
    // Starts from the configured proposal, so a count left by an earlier form does not carry over.
    ctx.vars.printnum = config::currentFcVar(ctx).proposedCopies();
}

// Anything that is not one of these three modes counts as an invoice, an empty mode included.
bool SaleForm::invoiceMode() const
{
    return m_mode != u"wijzig" && m_mode != u"offerte" && m_mode != u"nieuw";
}

NewCarSale SaleForm::sale() const
{
    return newCarSale(price(), record().number(u"btwnw"));
}

QList<Box> SaleForm::boxes() const
{
    const bool fr = m_french;
    const TextBoxSpec vehicle[] = {
            {u"merk", 32, u"Merk+model", u"Marque et Modèle"},
            {u"chassis", customers::vinLength, u"Chassisnummer", u"N° Chassis"},
            {u"cilinder", 4, u"Cilinderinh. (cc)", u"Cilendrée"},
            {u"kw", 3, u"Vermogen in kW", u"Puissance en kW"},
            {u"motornr", 12, u"Motor nummer", u"Moteur n°"},
            {u"sleutelnr", 8, u"Sleutelnr", u"Cle n°"},
            {u"kleur", 20, u"Kleurcode", u"Couleur"},
            {u"pvg", 10, u"Euro norm", u"Euro norm"},
            {u"co2", 3, u"CO2", u"CO2"},
            {u"daginschr", 10, u"Daginschrijving ", u"Daginschrijving "},
    };
    QList<Box> out;
    app::appendTextBoxes(out, vehicle, fr);
    // The specs carry no digits-only flag, so it is set on the finished box.
    for (Box &b : out) {
        if (b.name == u"co2")
            b.digitsOnly = true;
    }
    out << customers::fuelBox(fr, customers::FuelCaptions::CustomerList);
    out << priceBoxes(fr, cataloguePriceLength);
    out << app::memoBox(QStringLiteral("factopm"),
                        fr ? QStringLiteral("Remarques sur le vente (sur facture)")
                           : QStringLiteral("Opmerkingen ivm verkoop (komt op factuur)"));
    out << app::checkBox(QStringLiteral("stock"),
                         fr ? QStringLiteral("Vente d'une voiture de stock ....  les conditions "
                                             "connue")
                            : QStringLiteral("Verkoop van stockwagen in de staat ....  "
                                             "Verkoopsvoorwaarden gekend  ..."));
    out << app::checkBox(QStringLiteral("documenten"),
                         fr ? QStringLiteral("Les documents et les cles sont donnees avec le "
                                             "livraison de la voiture")
                            : QStringLiteral("Documenten en sleutels meegegeven bij het afhalen "
                                             "van de wagen"));
    out << app::checkBox(QStringLiteral("garantie"),
                         fr ? QStringLiteral("Garantie") : QStringLiteral("Garantie :"));
    // Continues the row of the warranty check box, so it has to be added directly after it.
    Box years = app::textBox(QStringLiteral("jaargar"), 4, QString());
    years.sameRow = true;
    years.after = fr ? QStringLiteral("Ans") : QStringLiteral("jaar");
    out << years;
    // In the other modes `printnum` keeps the constructor's proposal unless the form is cancelled.
    if (invoiceMode())
        out << app::textBox(
                countBox, 3, fr ? QStringLiteral("# Prints") : QStringLiteral("Aantal prints"));
    return out;
}

QList<app::FormButton> SaleForm::buttons() const
{
    QString main;
    if (m_mode == u"nieuw")
        main = QStringLiteral("Opslaan");
    else if (m_mode == u"wijzig")
        main = m_french ? QStringLiteral("Sauver") : QStringLiteral("Opslaan");
    else if (m_mode == u"offerte")
        main = m_french ? QStringLiteral("Imprimer Offre") : QStringLiteral("Offerte printen");
    else
        main = m_french ? QStringLiteral("Imprimer facture") : QStringLiteral("Factuur Printen");
    return {{QStringLiteral("opslaan"), main},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")},
            {QStringLiteral("klant"),
             m_french ? QStringLiteral("Modif client") : QStringLiteral("Klantgegevens")}};
}

// Both are numeric columns of the table. `cilinder` and `kw` are text columns, so they are left
// out although they usually hold digits.
bool SaleForm::isNumberBox(const QString &box) const
{
    return box == u"co2" || box == u"jaargar";
}

QString SaleForm::text(const QString &box) const
{
    // The totals are the sale's: VAT in cents, as the invoice prints and books them.
    if (const std::optional<QString> total = saleTotal(box))
        return *total;
    if (box == countBox)
        return QString::number(m_ctx.vars.printnum);
    return PricedRecordForm::text(box);
}

// Handles the boxes with a rule of their own and leaves the rest to the base class. False means
// the text was refused.
bool SaleForm::leave(const QString &box, const QString &text)
{
    if (box == countBox) {
        bool ok = false;
        const QString typed = text.trimmed();
        // An empty box means 0 copies and leaves `ok` false, hence the second test on `typed`
        // below. "abc" and "2.5" fail to parse and "-1" is below zero, so all three are refused.
        const int count = typed.isEmpty() ? 0 : typed.toInt(&ok);
        if ((!ok && !typed.isEmpty()) || count < 0) {
            m_ctx.ui().message(m_french ? QStringLiteral("Le nombre de prints ne peut pas être "
                                                         "négatif.")
                                        : QStringLiteral("Het aantal prints kan niet negatief "
                                                         "zijn."),
                               app::Icon::Stop);
            return false;
        }
        m_ctx.vars.printnum = count;
        return true;
    }
    if (box == u"factopm")
        return write(box, text); // a memo: no width to cut it to
    if (box == u"chassis") {
        const QString vin = text.toUpper().left(customers::vinLength);
        if (!write(box, vin))
            return false;
        // Blanks at the ends do not count. A chassis of 1 to 16 characters only brings a message:
        // it is already stored and the box is left all the same. An empty one passes silently.
        const qsizetype length = vin.trimmed().size();
        if (length >= 1 && length < customers::vinLength)
            m_ctx.ui().message(shortChassis, app::Icon::Stop);
        return true;
    }
    return PricedRecordForm::leave(box, text);
}

void SaleForm::press(const QString &button)
{
    if (button == u"opslaan") {
        save();
    } else if (button == u"cancel") {
        // The caller reads 0 as no copies wanted. If the store refuses to delete an added car, the
        // form stays open.
        m_ctx.vars.printnum = 0;
        if (!m_added || removeAdded())
            close(FormExit::Cancel);
    } else if (button == u"klant") {
        customer();
    }
}

// An added car with a complete chassis of 17 characters is kept; with a shorter one it is deleted,
// and a refused deletion keeps the form open. A car that existed before is never deleted here.
void SaleForm::escape()
{
    if (m_added && record().text(u"chassis").trimmed().size() != customers::vinLength
        && !removeAdded())
        return;
    close(FormExit::Escape);
}

bool SaleForm::removeAdded()
{
    return writeSucceeded(m_ctx, record().deleteRecord());
}

// Stops at the first refused write and leaves the form open; the writes before it stand, and
// pressing again repeats them with the current values.
void SaleForm::save()
{
    // The chassis is raised again because the record may hold one that was never typed in this
    // form.
    const std::pair<QString, store::Value> writes[] = {
            {QStringLiteral("chassis"), record().text(u"chassis").toUpper()},
            {QStringLiteral("btw"), record().number(u"btwnw")},
            {fuelField, fuelToStore()},
    };
    for (const auto &[field, value] : writes) {
        if (!write(field, value))
            return;
    }
    close(FormExit::Ok);
}

// Slot 2 is selected for the customer dialog, and slot 3 must be selected again on every path out,
// since the form works on the car there.
void SaleForm::customer()
{
    store::WorkAreas &areas = m_ctx.workAreas();
    areas.select(app::slot::klanten);
    store::WorkArea &klanten = areas.area(app::slot::klanten);
    if (klanten.isOpen() && !klanten.eof()) {
        customers::klantedit2(m_ctx);
        for (const char16_t *field :
             {u"klantnaam", u"klantext", u"straat", u"postcode", u"plaats"}) {
            QString value = klanten.text(field);
            // Strips leading blanks only; blanks inside or at the end stay.
            while (value.startsWith(u' '))
                value.remove(0, 1);
            // Leaves the loop and not the method, so that the car's slot is still selected below.
            if (!writeSucceeded(m_ctx, klanten.replace(field, klanten.fitted(field, value))))
                break;
        }
    }
    areas.select(app::slot::gvdwagen);
}

app::FormExit gvdwagen(app::RunContext &ctx, quint32 recno, const QString &mode)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::gvdwagen);
    store::WorkArea &car = areas.area(app::slot::gvdwagen);
    if (recno == 0) {
        // The store's message has been shown by then, so the caller just sees a form that was
        // left. The rate of 21 puts a new car in the `excbtw` bucket of the sale.
        if (!appendNewCar(ctx, car, store::Decimal(21)))
            return FormExit::Escape;
    } else {
        car.go(recno);
    }
    // The second argument tells the form that the record is its own to delete on cancel.
    SaleForm form(ctx, recno == 0, mode);
    return ctx.ui().runForm(form);
}

} // namespace newcars
