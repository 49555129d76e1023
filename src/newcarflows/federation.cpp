/*
 * Runs the order form on the car current in slot 3 and keeps the amounts of the order beside it.
 * `nwbestel` selects the slot and runs a `FederationForm`, whose constructor fills in defaults and
 * computes the amounts from the car's price. Most boxes write to the car as they are left; the
 * yes/no choices, the fuel and the trade-in details wait in members until `confirm()`. A new
 * total, trade-in or deposit goes through `recompute()`, so net and balance follow. The amounts
 * belong to the caller and are changed through a reference.
 */
#include "newcarflows/federation.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/formboxes.h"
#include "newcars/optionpricing.h"
#include "store/workareas.h"
#include "usedcarflows/order/orderchassis.h"
#include "usedcarflows/tradein/ordervat.h"
#include "usedcarflows/tradein/tradeinform.h"

namespace newcars {

namespace {

using app::Box;
using app::FormExit;

// "Ja" must stay first: `choice()` and `choose()` take option 0 as yes and 1 as no.
const QStringList yesNo = {QStringLiteral("Ja"), QStringLiteral("Neen")};
const QString fuelBox = QStringLiteral("brandstof");

// One yes/no question. Its position in `choices` is also its index in `m_yes`, so a new question
// needs the same place in the enum, and `m_yes` and the loops up to `MakerWarranty` have to grow
// with it.
struct ChoiceSpec
{
    const char16_t *name; // the box, also the field confirming stores
    const char16_t *label;
};

// In the order of FederationForm::Choice.
const ChoiceSpec choices[] = {
        {u"bestkred", u"Krediet"},
        {u"bestverz", u"Verzekering"},
        {u"bestonde", u"Onderhoudscontract"},
        {u"garantie", u"Commerciële garantie "},
        {u"okkgarc", u"Commerciële garantie van de constructeur :"},
};

// The index in `choices` and `m_yes`, or -1 for a box that is no yes/no question; callers test for
// that before indexing.
int choiceIndex(const QString &box)
{
    for (int i = 0; i < int(std::size(choices)); ++i) {
        if (box == QString::fromUtf16(choices[i].name))
            return i;
    }
    return -1;
}

// Boxes shown from `m_amounts` instead of the record. Of these only `ordnw` can be typed in.
bool isOrderAmount(const QString &box)
{
    return customers::isOneOf(box, {u"ordexcl", u"ordbtw", u"ordnw", u"ordnet", u"bestsaldo"});
}

// Numbers read from and written to the car itself. `jaargar` is a number of years, but takes the
// same path as the two money fields.
bool isStoredAmount(const QString &box)
{
    return customers::isOneOf(box, {u"aankaank", u"voorschot", u"jaargar"});
}

// An emptied box counts as 0, so clearing the deposit removes it. Text that is no number gives
// nullopt, which `leave()` turns into a refusal.
std::optional<store::Decimal> typedNumber(const QString &text)
{
    const QString typed = text.trimmed();
    return typed.isEmpty() ? std::optional(store::Decimal()) : store::Decimal::parse(typed);
}

} // namespace

// The price is rounded before the VAT is taken, so the amounts shown add up to the cent. With a
// price of 10000.00, a trade-in of 3000.00 and a deposit of 500.00: VAT 2100.00, total 12100.00,
// net 9100.00, balance 8600.00.
FederationAmounts federationAmounts(const store::WorkArea &car)
{
    FederationAmounts a;
    a.excl = priceOf(car).subtot.rounded(2);
    a.vat = (a.excl * usedcars::orderVatRate).divided(store::Decimal::fromInt(100), 2);
    a.total = a.excl + a.vat;
    a.net = a.total - car.number(u"aankaank");
    a.saldo = a.net - car.number(u"voorschot");
    return a;
}

// `m_openingDeposit` is read before any box can change the deposit, because `confirm()` compares
// with it: opened at 500 and confirmed at 500 keeps a valid order date, confirmed at 750 takes the
// new one.
FederationForm::FederationForm(app::RunContext &ctx, FederationAmounts &amounts)
    : RecordForm(ctx, app::slot::gvdwagen)
    , m_amounts(amounts)
    , m_tradeIn(usedcars::tradeInOf(record()))
    , m_fuel(customers::fuelOption(record().text(u"brandstof")))
    , m_openingDeposit(record().number(u"voorschot"))
{
    store::WorkArea &car = record();
    // No deposit and no order date means that no order was confirmed on this car yet, so the usual
    // ticks are set. They are stored right away and stay when the form is cancelled; opening such
    // a car again sets them anew, also those unticked in between.
    if (car.number(u"voorschot").isZero() && !car.date(u"voordat").isValid()) {
        for (const char16_t *flag : {u"bestgarc",
                                     u"okkkeur",
                                     u"documenten",
                                     u"garantie",
                                     u"okkgarc",
                                     u"okkgelatt",
                                     u"okkonderh"})
            store(QString::fromUtf16(flag), true);
        // Delivery is proposed 15 days after the order date, 1 March giving 16 March. Without a
        // valid order date the delivery date is emptied.
        const QDate zdatum = m_ctx.vars.zdatum;
        store(QStringLiteral("levdatum"), zdatum.isValid() ? zdatum.addDays(15) : QDate());
    }
    // Computed afresh at each opening: a total typed over on an earlier run is not kept, while the
    // trade-in and the deposit come back from the car.
    m_amounts = federationAmounts(car);
    store(QStringLiteral("bestsaldo"), m_amounts.saldo);
    // Has to follow the defaults above, which may just have set `garantie` and `okkgarc`; read
    // earlier, the old answers would be written back by `confirm()`.
    for (int i = Credit; i <= MakerWarranty; ++i)
        m_yes[i] = car.logical(choices[i].name);
}

QString FederationForm::picture() const
{
    return m_ctx.path(QStringLiteral("bitmaps/traxio.bmp"));
}

QList<Box> FederationForm::boxes() const
{
    QList<Box> out;
    const app::TextBoxSpec texts[] = {
            {u"merk", 32, u"Merk en model", u""},
            {u"chassis", 17, u"Chassisnummer", u""},
            {u"cilinder", 4, u"Cilinderinhoud", u""},
            {u"kleur", 20, u"Kleur ", u""},
            {u"daginschr", 10, u"Daginschrijving ", u""},
    };
    app::appendTextBoxes(out, texts, false);
    Box registered = app::dateBox(QStringLiteral("ingebruik"),
                                  QStringLiteral("1ste ingeschreven "));
    // Registration date and mileage are part of the form but not shown.
    registered.visible = false;
    out << registered;
    Box km = app::textBox(QStringLiteral("kmstand"), 6, QStringLiteral("KM-stand "));
    km.visible = false;
    out << km;
    out << app::dateBox(QStringLiteral("zdatum"), QStringLiteral("Datum Bestelbon"));
    out << app::dateBox(QStringLiteral("levdatum"), QStringLiteral("Levering ten laatste op "));
    const app::TextBoxSpec amounts[] = {
            {u"ordexcl", 11, u"Bedrag excl. belasting", u""},
            {u"ordbtw", 11, u"Bedrag btw (21%)", u""},
            {u"ordnw", 11, u"totaal btw inbegrepen", u""},
            {u"aankaank", 11, u"Overname", u""},
            {u"ordnet", 11, u"Totaal nettobedrag", u""},
            {u"voorschot", 11, u"Voorschot", u""},
            {u"bestsaldo", 11, u"Saldo te betalen bij levering", u""},
    };
    app::appendTextBoxes(out, amounts, false);
    // Reaches only the boxes added so far. It locks the computed amounts and leaves the total, the
    // trade-in and the deposit open for typing.
    for (Box &b : out)
        b.enabled = !isOrderAmount(b.name) || b.name == u"ordnw";
    for (const ChoiceSpec &c : choices) {
        Box b = app::choiceBox(QString::fromUtf16(c.name), QString::fromUtf16(c.label), yesNo);
        // The maker's warranty is not shown, yet its answer is still loaded at opening and stored
        // on confirming.
        b.visible = QStringView(c.name) != u"okkgarc";
        out << b;
    }
    Box years = app::textBox(QStringLiteral("jaargar"), 4, QStringLiteral("Garantieduur"));
    years.after = QStringLiteral("jaar");
    out << years;
    Box signing = app::checkBox(QStringLiteral("bestgarc"),
                                QStringLiteral("Voorwaarden van de commerciële garantie"));
    signing.above = QStringLiteral(
            "Overgemaakte documenten bij het ondertekenen van de verkoopovereenkomst");
    out << signing;
    Box delivery = app::checkBox(QStringLiteral("okkkeur"), QStringLiteral("Tweedehandskeuring"));
    delivery.above = QStringLiteral("Overgemaakte documenten bij de levering");
    out << delivery;
    out << app::checkBox(QStringLiteral("okkonderh"), QStringLiteral("Onderhoudsboekje"));
    out << app::checkBox(QStringLiteral("okkgelatt"), QStringLiteral("Gelijkvormigheidsattest"));
    out << app::checkBox(QStringLiteral("documenten"), QStringLiteral("Inschrijvingsbewijs"));
    out << app::checkBox(QStringLiteral("bestcarp"), QStringLiteral("Car-Pas"));
    out << app::checkBox(QStringLiteral("stock"), QStringLiteral("Stockwagen "));
    // The captions follow the numbering of `customers::Fuel`, which starts one higher: `choice()`
    // shows the fuel with value 1 as option 0, "Diesel". Moving a caption would show another fuel
    // than the one held.
    out << app::choiceBox(fuelBox,
                          QString(),
                          {QStringLiteral("Diesel"),
                           QStringLiteral("Benzine"),
                           QStringLiteral("Hybride"),
                           QStringLiteral("LPG"),
                           QStringLiteral("Elektr."),
                           QStringLiteral("CNG")});
    out << app::memoBox(QStringLiteral("bestopm"), QString());
    Box prints = app::textBox(QStringLiteral("printnum"), 3, QStringLiteral("Aantal prints"));
    prints.digitsOnly = true;
    out << prints;
    return out;
}

QList<app::FormButton> FederationForm::buttons() const
{
    return {{QStringLiteral("overname"), QStringLiteral("Overname voertuig koper")},
            {QStringLiteral("print"), QStringLiteral("Print Bestelbon")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

// The order amounts come from the form's own figures and the print count from the run's variables;
// what is left is read from the car, the years of warranty with one decimal and the money with
// two.
QString FederationForm::text(const QString &box) const
{
    if (box == u"ordexcl")
        return m_amounts.excl.toString(2);
    if (box == u"ordbtw")
        return m_amounts.vat.toString(2);
    if (box == u"ordnw")
        return m_amounts.total.toString(2);
    if (box == u"ordnet")
        return m_amounts.net.toString(2);
    if (box == u"bestsaldo")
        return m_amounts.saldo.toString(2);
    if (box == u"printnum")
        return QString::number(m_ctx.vars.printnum);
    if (isStoredAmount(box))
        return record().number(box).toString(box == u"jaargar" ? 1 : 2);
    return RecordForm::text(box);
}

// Returns false when the text is no number or the store refuses it. The tests go from special to
// general: whatever falls through is bound to a field and handled by `RecordForm`.
bool FederationForm::leave(const QString &box, const QString &text)
{
    if (box == u"printnum") {
        // Empty text or text that is no whole number becomes 0, which is what `toInt()` gives on
        // failure.
        m_ctx.vars.printnum = text.trimmed().toInt();
        return true;
    }
    if (box == u"ordnw") {
        const std::optional<store::Decimal> total = typedNumber(text);
        if (!total)
            return false;
        // Only the figures below the total follow it; `excl` and `vat` keep the values from the
        // opening.
        m_amounts.total = *total;
        recompute();
        return true;
    }
    // The other order amounts are computed, so leaving their boxes writes nothing.
    if (isOrderAmount(box))
        return true;
    if (isStoredAmount(box) || box == u"kmstand") {
        const std::optional<store::Decimal> amount = typedNumber(text);
        if (!amount || !store(box, *amount))
            return false;
        // These two are subtracted from the total. `recompute()` reads them from the record, so it
        // has to run after the store.
        if (box == u"aankaank" || box == u"voorschot")
            recompute();
        return true;
    }
    // A short chassis is stored all the same and only reported, so a half-known number can be
    // kept; `ctrlW()` is where an incomplete one is refused.
    const bool stored = RecordForm::leave(box, text);
    if (box == u"chassis" && usedcars::chassisLeftShort(text))
        m_ctx.ui().message(QStringLiteral("Het chassisnummer moet 17 karakters lang zijn"),
                           app::Icon::Stop);
    return stored;
}

// The order date belongs to the run and not to the car; the car gets it as `voordat` in
// `confirm()`.
QDate FederationForm::date(const QString &box) const
{
    return box == u"zdatum" ? m_ctx.vars.zdatum : RecordForm::date(box);
}

void FederationForm::leaveDate(const QString &box, const QDate &date)
{
    if (box == u"zdatum")
        m_ctx.vars.zdatum = date;
    else
        RecordForm::leaveDate(box, date);
}

// Turns the held answer into an option number: yes is 0, no is 1, and -1 selects nothing for an
// unknown box.
int FederationForm::choice(const QString &box) const
{
    if (box == fuelBox)
        return int(m_fuel) - 1;
    const int i = choiceIndex(box);
    return i < 0 ? -1 : m_yes[i] ? 0 : 1;
}

// Changes the form's members only; the car keeps its old fuel and answers until `confirm()`.
// Options other than 0 and 1 leave a yes/no answer as it was.
void FederationForm::choose(const QString &box, int option)
{
    if (box == fuelBox) {
        m_fuel = customers::fuelOfChoice(option);
        return;
    }
    const int i = choiceIndex(box);
    if (i >= 0 && option >= 0 && option <= 1)
        m_yes[i] = option == 0;
}

// Works down from the total. With 12000.00 typed over, a trade-in of 3000.00 and a deposit of
// 500.00, the net becomes 9000.00 and the balance 8500.00.
void FederationForm::recompute()
{
    const store::WorkArea &car = record();
    m_amounts.net = m_amounts.total - car.number(u"aankaank");
    m_amounts.saldo = m_amounts.net - car.number(u"voorschot");
    store(QStringLiteral("bestsaldo"), m_amounts.saldo);
}

void FederationForm::takeTradeIn()
{
    // What was typed on the trade-in screen before and not confirmed here is gone; the amount
    // was stored.
    m_tradeIn = usedcars::tradeInOf(record());
    usedcars::editTradeIn(m_ctx, m_tradeIn, {QStringLiteral("nwovername"), false, true});
    // The amount goes to the car at once, since `recompute()` and `confirm()` read it there; the
    // other trade-in details stay in `m_tradeIn` until confirming.
    if (store(QStringLiteral("aankaank"), m_tradeIn.amount))
        recompute();
}

void FederationForm::press(const QString &button)
{
    if (button == u"overname") {
        takeTradeIn();
    } else if (button == u"print") {
        confirm(FormExit::Ok);
    } else if (button == u"cancel") {
        m_ctx.vars.stopfactuur = true;
        close(FormExit::Cancel);
    }
}

// Unlike the print button, this way of confirming insists on a complete chassis; otherwise the
// form stays open.
void FederationForm::ctrlW()
{
    if (!usedcars::chassisComplete(record().text(u"chassis"))) {
        m_ctx.ui().message(QStringLiteral("Het chassisnummer moet ingevuld worden"),
                           app::Icon::Stop);
        return;
    }
    confirm(FormExit::CtrlW);
}

// Stores in a fixed order: fuel, trade-in, order date, answers. The first refusal skips the rest
// and leaves the form open, but what was written before it stays written; confirming again runs
// through all of it once more.
void FederationForm::confirm(FormExit exit)
{
    store::WorkArea &car = record();
    usedcars::TradeIn tradeIn = m_tradeIn;
    // The amount box can be changed after the trade-in screen closed, so the car's value replaces
    // the one in `m_tradeIn`. The split needs it first: at 21 %, an amount of 1210.00 contains
    // 210.00 VAT.
    tradeIn.amount = car.number(u"aankaank");
    // The VAT a VAT trade-in's amount contains, not 21 % on top of it.
    usedcars::splitTradeInVat(tradeIn);
    m_tradeIn = tradeIn;
    bool ok = store(fuelBox, customers::fuelOnSave(m_fuel, car.text(u"brandstof")));
    if (ok) {
        if (store::Error e = usedcars::storeTradeIn(car, tradeIn)) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            ok = false;
        }
    }
    // The order keeps the date it was made on; a deposit changed now dates it anew.
    if (ok && (!car.date(u"voordat").isValid() || car.number(u"voorschot") != m_openingDeposit))
        ok = store(QStringLiteral("voordat"), m_ctx.vars.zdatum);
    for (int i = Credit; ok && i <= MakerWarranty; ++i)
        ok = store(QString::fromUtf16(choices[i].name), m_yes[i]);
    if (ok)
        close(exit);
}

// `amounts` is overwritten at opening, whatever the caller put in it, and holds the form's last
// figures afterwards, also after a cancel.
FormExit nwbestel(app::RunContext &ctx, FederationAmounts &amounts)
{
    ctx.workAreas().select(app::slot::gvdwagen);
    FederationForm form(ctx, amounts);
    return ctx.ui().runForm(form);
}

} // namespace newcars
