/*
 * Runs the order screen with price and deposit, with French or Dutch labels, on the car in
 * `okkazie`. Price, deposit, dates and conditions are read from and written to the caller's
 * OrderTerms, and the car's own boxes go down to the base forms. The terms change as soon as a box
 * is left, not at closing, so a cancelled screen does not restore them. Copies, the chassis rule
 * and closing come from CarPaperForm.
 */
#include "usedcarflows/order/okkvoorschot.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "customers/formboxes.h"

namespace usedcars {

namespace {

using app::Box;
using app::FormExit;

const QString fuelBox = QStringLiteral("brandstof");

QString amountText(const store::Decimal &d)
{
    return d.toString(2);
}

// The typed amount, 0 when empty; none for anything else.
std::optional<store::Decimal> typedAmount(const QString &text)
{
    // Trimming first makes a box with only spaces count as empty, and so as 0.
    const QString typed = text.trimmed();
    return typed.isEmpty() ? std::optional<store::Decimal>(store::Decimal())
                           : store::Decimal::parse(typed);
}

Box check(const char16_t *name, const char16_t *label)
{
    return app::checkBox(QString::fromUtf16(name), QString::fromUtf16(label));
}

} // namespace

// The fuel is read through ctx and not record(), because it is an argument to the base constructor
// and the base does not exist yet at that point.
OkkvoorschotForm::OkkvoorschotForm(app::RunContext &ctx, OrderTerms &terms)
    : CarPaperForm(
            ctx, customers::fuelOption(ctx.workAreas().area(app::slot::okkazie).text(u"brandstof")))
    , m_terms(terms)
{}

QList<Box> OkkvoorschotForm::boxes() const
{
    const bool fr = m_french;
    QList<Box> out = vehicleBoxes(QStringLiteral("chassis"));
    // Takes the intake date off this screen only; the CarPaperForm constructor has still given the
    // car one if it had none.
    out.removeIf([](const Box &b) { return b.name == u"indatum"; });
    out << app::textBox({u"bandenmaat", 12, u"Bandenmaat", u"Taille pneus"}, fr);
    out << dateBox(u"ingebruik", u"1ste ingeschreven ", u"1° mise-en-circul");
    out << numberBox({u"kmstand", 6, u"KM-stand ", u"Kilometrage"}, fr);
    out << numberBox({u"co2", 3, u"CO2", u"CO2"}, fr);
    // Only the labels change with the language. The options must keep their order, as choose()
    // turns the position into a fuel.
    Box fuel = app::choiceBox(fuelBox,
                              QString(),
                              {QStringLiteral("Diesel"),
                               fr ? QStringLiteral("Essence") : QStringLiteral("Benzine"),
                               QStringLiteral("Hybride"),
                               QStringLiteral("LPG"),
                               QStringLiteral("Electr."),
                               QStringLiteral("CNG")});
    out << fuel;
    out << check(u"btwwagen", u" BTWwagen (prijs incl BTW)");
    out << app::memoBox(QStringLiteral("factopm"),
                        fr ? QStringLiteral("Remarques") : QStringLiteral("opmerkingen:"));
    out << app::textBox({u"besteur", 11, u"Totale verkoopprijs ", u"Prix de vente"}, fr);
    out << app::textBox({u"bestvoor", 11, u"Voorschot ontvangen", u"Preconte"}, fr);
    out << dateBox(u"zdatum", u"ontvangen op datum ", u"Reçu sur date");
    out << dateBox(u"bestdat", u"Uiterste afhalingsdatum :", u"Période de retrait jusque le");
    out << check(u"bestdoc",
                 fr ? u"Contrôle technique fait avant le vente"
                    : u"De wagen wordt gekeurd voor de verkoop");
    Box carPass = check(u"bestcarp",
                        fr ? u"documents car-pass enclus" : u"Car-pass documenten meegeleverd");
    // The box is hidden but `bestcarp` is still in use: the terms keep the value the caller gave,
    // and the French page prints its car-pass line from it.
    carPass.visible = false;
    out << carPass;
    out << check(u"bestgar", fr ? u"Garantie 12 mois" : u"1 jaar garantie");
    out << check(u"bestexp",
                 fr ? u"Pas de garantie, la voiture est pour l'exportation"
                    : u"Geen garantie, wagen is voor export ");
    Box prints = app::textBox({u"printnum", 3, u"Aantal prints", u"Fois Imprimer"}, fr);
    prints.digitsOnly = true;
    out << prints;
    return out;
}

QList<app::FormButton> OkkvoorschotForm::buttons() const
{
    return {{QStringLiteral("print"),
             m_french ? QStringLiteral("Imprimé Bon de commande")
                      : QStringLiteral("Print Bestelbon")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

QString OkkvoorschotForm::text(const QString &box) const
{
    if (box == u"besteur")
        return amountText(m_terms.besteur);
    if (box == u"bestvoor")
        return amountText(m_terms.bestvoor);
    return CarPaperForm::text(box);
}

bool OkkvoorschotForm::leave(const QString &box, const QString &text)
{
    if (box == u"besteur" || box == u"bestvoor") {
        const std::optional<store::Decimal> amount = typedAmount(text);
        // Refused text returns before the assignment, so the earlier amount stands.
        if (!amount)
            return false;
        (box == u"besteur" ? m_terms.besteur : m_terms.bestvoor) = *amount;
        return true;
    }
    // Goes to CarPaperForm and not past it, or the copies box and the chassis warning would be
    // lost.
    return CarPaperForm::leave(box, text);
}

bool OkkvoorschotForm::isChecked(const QString &box) const
{
    if (box == u"bestdoc")
        return m_terms.bestdoc;
    if (box == u"bestcarp")
        return m_terms.bestcarp;
    if (box == u"bestgar")
        return m_terms.bestgar;
    if (box == u"bestexp")
        return m_terms.bestexp;
    // CarPaperForm has no check box rules of its own, so the boxes that are not conditions of the
    // order, such as `btwwagen`, go straight to the car's form.
    return CarRecordForm::isChecked(box);
}

void OkkvoorschotForm::setChecked(const QString &box, bool on)
{
    if (box == u"bestdoc")
        m_terms.bestdoc = on;
    else if (box == u"bestcarp")
        m_terms.bestcarp = on;
    else if (box == u"bestgar")
        m_terms.bestgar = on;
    else if (box == u"bestexp")
        m_terms.bestexp = on;
    else
        CarRecordForm::setChecked(box, on);
}

QDate OkkvoorschotForm::date(const QString &box) const
{
    // This date is the terms' own and not the shared m_ctx.vars.zdatum; the French page prints it
    // both as the order date and as the day the deposit was received.
    if (box == u"zdatum")
        return m_terms.zdatum;
    if (box == u"bestdat")
        return m_terms.bestdat;
    return CarRecordForm::date(box);
}

void OkkvoorschotForm::leaveDate(const QString &box, const QDate &date)
{
    if (box == u"zdatum")
        m_terms.zdatum = date;
    else if (box == u"bestdat")
        m_terms.bestdat = date;
    else
        CarRecordForm::leaveDate(box, date);
}

// The fuel chosen is the car's from then on, and the print shows it.
void OkkvoorschotForm::choose(const QString &box, int option)
{
    // The base handles the choice first, for any box. Only a real fuel is then stored: an option
    // that maps to None leaves the letter on the car as it was.
    CarRecordForm::choose(box, option);
    const customers::Fuel fuel = customers::fuelOfChoice(option);
    if (box == fuelBox && fuel != customers::Fuel::None)
        store(fuelBox, customers::fuelLetter(fuel));
}

FormExit okkvoorschot(app::RunContext &ctx, OrderTerms &terms)
{
    // The car is made current before the form is built, because the base constructor may already
    // store an intake date.
    ctx.workAreas().select(app::slot::okkazie);
    OkkvoorschotForm form(ctx, terms);
    return ctx.ui().runForm(form);
}

} // namespace usedcars
