/*
 * Shows and stores the garage's order form on the current car. The base class handles most boxes:
 * it writes a value to the record when the box is left and then updates the prices. This class
 * steps in for the number of copies, the chassis, the deposit and the sale totals. Saving
 * therefore only completes a few derived fields, and cancelling does not take back what was
 * already stored.
 */
#include "newcarflows/orderform.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "customers/formboxes.h"
#include "customers/klantedit.h"
#include "customers/vincheck.h"
#include "newcarflows/gvdwagin.h"
#include "newcarflows/storeerror.h"
#include "store/workareas.h"
#include "usedcarflows/order/orderchassis.h"

namespace newcars {

namespace {

using app::Box;
using app::FormExit;

const QString fuelField = QStringLiteral("brandstof");
constexpr int cataloguePriceLength = 9;

} // namespace

// The record must already be positioned on the car, since the fuel choice and the prices are read
// from it here.
OrderForm::OrderForm(app::RunContext &ctx)
    : PricedRecordForm(ctx)
{
    m_fuel = customers::fuelOption(record().text(fuelField));
    openPricing();
    m_ctx.vars.printnum = config::currentFcVar(ctx).proposedCopies();
    // A deposit keeps the day it was received on; only an undated one is dated today.
    if (!record().date(u"voordat").isValid())
        write(QStringLiteral("voordat"), app::today(ctx));
}

QList<Box> OrderForm::boxes() const
{
    const app::TextBoxSpec vehicle[] = {
            {u"merk", 32, u"Merk+model", u""},
            {u"chassis", customers::vinLength, u"Chassisnummer", u""},
            {u"cilinder", 4, u"Cilinderinh. (cc)", u""},
            {u"kw", 3, u"Vermogen in kW", u""},
            {u"motornr", 12, u"Motor nummer", u""},
            {u"sleutelnr", 8, u"Sleutelnr", u""},
            {u"kleur", 20, u"Kleurcode", u""},
            {u"pvg", 10, u"PVG", u""},
            {u"co2", 3, u"CO2", u""},
    };
    // The box names are also the names of the record's fields, apart from `printnum` and the
    // computed totals; text and leave rely on this to find the value.
    QList<Box> out;
    app::appendTextBoxes(out, vehicle, false);
    for (Box &b : out) {
        if (b.name == u"co2")
            b.digitsOnly = true;
    }
    out << customers::fuelBox(false, customers::FuelCaptions::CustomerList);
    out << priceBoxes(false, cataloguePriceLength);
    out << app::memoBox(QStringLiteral("factopm"),
                        QStringLiteral("Opmerkingen ivm verkoop (komt op de bestelbon)"));
    out << app::checkBox(QStringLiteral("stock"),
                         QStringLiteral("Verkoop van stockwagen in de staat ....  "
                                        "Verkoopsvoorwaarden gekend  ..."));
    out << app::checkBox(QStringLiteral("garantie"), QStringLiteral("Garantie :"));
    Box years = app::textBox(QStringLiteral("jaargar"), 4, QString());
    years.sameRow = true;
    years.after = QStringLiteral("jaar");
    out << years;
    out << app::checkBox(QStringLiteral("documenten"),
                         QStringLiteral("Documenten en sleutels meegegeven bij het afhalen van "
                                        "de wagen"));
    out << app::textBox(
            QStringLiteral("voorschot"), 11, QStringLiteral("Voorschot ontvangen van €:"));
    Box day = app::dateBox(QStringLiteral("voordat"), QStringLiteral("op datum van "));
    day.sameRow = true;
    out << day;
    Box prints = app::textBox(QStringLiteral("printnum"), 3, QStringLiteral("Aantal prints"));
    prints.digitsOnly = true;
    out << prints;
    return out;
}

QList<app::FormButton> OrderForm::buttons() const
{
    return {{QStringLiteral("print"), QStringLiteral("Factuur Printen")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")},
            {QStringLiteral("klant"), QStringLiteral("Klantgegevens")}};
}

// These boxes are parsed as numbers when left, in addition to the price fields the base class
// knows; an empty one is stored as 0.
bool OrderForm::isNumberBox(const QString &box) const
{
    return box == u"co2" || box == u"jaargar" || box == u"voorschot";
}

QString OrderForm::text(const QString &box) const
{
    // The totals are asked for first because the base class would answer the same box names from
    // its own price calculation.
    if (const std::optional<QString> total = saleTotal(box))
        return *total;
    if (box == u"printnum")
        return QString::number(m_ctx.vars.printnum);
    // Display only: the record keeps the letters as typed until save writes them in upper case.
    if (box == u"chassis")
        return record().text(box).toUpper();
    if (box == u"voorschot")
        return record().number(box).toString(2);
    return PricedRecordForm::text(box);
}

bool OrderForm::leave(const QString &box, const QString &text)
{
    if (box == u"printnum") {
        // Text that is no whole number gives 0, and with 0 nothing is printed.
        m_ctx.vars.printnum = text.trimmed().toInt();
        return true;
    }
    // The old deposit has to be read before the base class stores the new one. Numbers are
    // compared, not text, so retyping 500.00 as 500 keeps the date.
    const store::Decimal deposit = record().number(u"voorschot");
    if (!PricedRecordForm::leave(box, text))
        return false;
    // A short chassis number only brings up a message; it is already stored and the box may be
    // left.
    if (box == u"chassis" && usedcars::chassisLeftShort(text))
        m_ctx.ui().message(shortChassis, app::Icon::Stop);
    // The deposit enters no total; a new amount was received today.
    if (box == u"voorschot" && record().number(box) != deposit)
        write(QStringLiteral("voordat"), app::today(m_ctx));
    return true;
}

void OrderForm::press(const QString &button)
{
    if (button == u"print") {
        save();
    } else if (button == u"cancel") {
        // The copies are set to 0 because the order flow carries on after Cancel and relies on
        // this to print nothing.
        m_ctx.vars.printnum = 0;
        close(FormExit::Cancel);
    } else if (button == u"klant") {
        editCustomer();
    }
}

// Copies the rate shown on the form from `btwnw` to `btw`, so a rate of 21 ends up in both fields.
// If a write fails, the form stays open and the writes before it remain.
void OrderForm::save()
{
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

void OrderForm::editCustomer()
{
    store::WorkAreas &areas = m_ctx.workAreas();
    areas.select(app::slot::klanten);
    customers::klantedit2(m_ctx);
    store::WorkArea &klanten = areas.area(app::slot::klanten);
    for (const char16_t *field : {u"klantnaam", u"klantext", u"straat", u"postcode", u"plaats"}) {
        // Only leading spaces are removed: "  Peeters" becomes "Peeters", while trailing ones
        // stay. A field without them is not written at all.
        QString value = klanten.text(field);
        while (value.startsWith(u' '))
            value.remove(0, 1);
        if (value != klanten.text(field))
            writeSucceeded(m_ctx, klanten.replace(field, klanten.fitted(field, value)));
    }
    // The customer form needed `klanten` selected; the order form goes on with the car.
    areas.select(app::slot::gvdwagen);
}

FormExit bestelwagenForm(app::RunContext &ctx, quint32 recno, const QString &)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::gvdwagen);
    // The record has to be current before the form is constructed, because the constructor reads
    // it and may date the deposit.
    areas.area(app::slot::gvdwagen).go(recno);
    OrderForm form(ctx);
    return ctx.ui().runForm(form);
}

} // namespace newcars
