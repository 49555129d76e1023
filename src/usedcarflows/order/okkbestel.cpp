/*
 * Runs the order screen over the car's record and writes the order back to it. Boxes without a
 * rule of their own go through RecordForm, while the fuel and the yes/no choices wait in m_fuel
 * and m_yes until confirm() stores them. The computed amounts live in the caller's OrderTerms;
 * leave(), choose() and takeTradeIn() refresh them after a change. okkbestel() selects the car's
 * slot before building the form, because the constructor already reads the record and fills in
 * defaults.
 */
#include "usedcarflows/order/okkbestel.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/formboxes.h"
#include "usedcarflows/order/orderchassis.h"
#include "usedcarflows/sale/okkverkform.h"
#include "usedcarflows/tradein/ordervat.h"
#include "usedcarflows/tradein/tradeinform.h"

namespace usedcars {

namespace {

using app::Box;
using app::FormExit;

const QStringList yesNo = {QStringLiteral("Ja"), QStringLiteral("Neen")};
const QString fuelBox = QStringLiteral("brandstof");

// One yes/no question of the screen. A null field marks the choice without a flag of its own:
// "marge" is read from `btwwagen` and stored back to it, negated both times.
struct ChoiceSpec
{
    const char16_t *name;
    const char16_t *label;
    const char16_t *field; // where confirming stores "Ja"
};

// In the order of OkkbestelForm::Choice.
const ChoiceSpec choices[] = {
        {u"marge",
         u"Verkoop onderwor-\npen aan bijzondere\nmargeregeliÎng\n(btw niet aftrekb.)",
         nullptr},
        {u"bestbedr", u"Verkoop afgesloten in het bedrijf van de verkoper:", u"bestbedr"},
        {u"bestkred", u"Krediet", u"bestkred"},
        {u"bestverz", u"Verzekering", u"bestverz"},
        {u"bestonde", u"Onderhoudscontr.", u"bestonde"},
        {u"okkgar", u"Commerciële garantie", u"okkgar"},
        {u"okkgarc", u"Commerciële garantie van de constructeur :", u"okkgarc"},
};

// The index found is also the Choice value and the place in m_yes, so the table, the enum and the
// array must keep the same order and length. A box that is not a yes/no choice gives -1.
int choiceIndex(const QString &box)
{
    for (int i = 0; i < int(std::size(choices)); ++i) {
        if (box == QString::fromUtf16(choices[i].name))
            return i;
    }
    return -1;
}

// `kmstand` is no sum of money but is parsed like one: empty text becomes 0 and text that does not
// parse is refused.
bool isAmountField(const QString &box)
{
    return customers::isOneOf(box, {u"catprijs", u"aankaank", u"voorschot", u"kmstand"});
}

// The variables the screen shows and the caller reads; the user does not type in them.
bool isComputed(const QString &box)
{
    return customers::isOneOf(box, {u"bestbtw", u"bestexcl", u"bestnet", u"bestsaldo"});
}

} // namespace

// The deposit is remembered as it stood before any editing, because leave() stores a new one at
// once and confirm() could not tell the change otherwise. With 500 at opening, confirming at 500
// keeps an existing order date; confirming at 750 sets it anew.
OkkbestelForm::OkkbestelForm(app::RunContext &ctx, OrderTerms &terms)
    : RecordForm(ctx, app::slot::okkazie)
    , m_terms(terms)
    , m_fuel(customers::fuelOption(record().text(u"brandstof")))
    , m_openingDeposit(record().number(u"voorschot"))
{
    store::WorkArea &car = record();
    // Neither a deposit nor an order date means the car has no order yet. Once either is stored
    // the defaults below are not applied again, so boxes the user has cleared stay cleared at the
    // next opening.
    const bool firstOpening = car.number(u"voorschot").isZero() && !car.date(u"voordat").isValid();
    if (firstOpening) {
        for (const char16_t *flag : {u"besthisc",
                                     u"bestgarc",
                                     u"okkkeur",
                                     u"okkdoc",
                                     u"okkcarp",
                                     u"okkgelatt",
                                     u"okkonderh",
                                     u"bestbedr"})
            store(QString::fromUtf16(flag), true);
        // Delivery is proposed 15 days after the order date: 20 March gives 4 April. Without a
        // valid order date the field is stored empty.
        const QDate zdatum = m_ctx.vars.zdatum;
        store(QStringLiteral("levdatum"), zdatum.isValid() ? zdatum.addDays(15) : QDate());
    }
    // The margin scheme is the opposite of the VAT-car flag: a car with `btwwagen` set opens on
    // "Neen".
    m_yes[Margin] = !car.logical(u"btwwagen");
    // Starts after Margin, whose field is null and must not be passed to logical().
    for (int i = OnPremises; i <= MakerWarranty; ++i)
        m_yes[i] = car.logical(choices[i].field);
}

QString OkkbestelForm::picture() const
{
    return m_ctx.path(QStringLiteral("bitmaps/traxio.bmp"));
}

QList<Box> OkkbestelForm::boxes() const
{
    QList<Box> out;
    const app::TextBoxSpec texts[] = {
            {u"merk", 32, u"Merk en model", u""},
            {u"chassis", 17, u"Chassisnummer", u""},
            {u"cilinder", 4, u"Cilinderinhoud", u""},
            {u"kleur", 20, u"Kleur ", u""},
    };
    app::appendTextBoxes(out, texts, false);
    out << app::dateBox(QStringLiteral("ingebruik"), QStringLiteral("1ste ingeschreven "));
    out << app::textBox(QStringLiteral("kmstand"), 6, QStringLiteral("KM-stand "));
    out << app::dateBox(QStringLiteral("zdatum"), QStringLiteral("Datum Bestelbon"));
    out << app::dateBox(QStringLiteral("levdatum"), QStringLiteral("Levering ten laatste op "));
    const app::TextBoxSpec amounts[] = {
            {u"catprijs", 11, u"totaal btw inbegrepen", u""},
            {u"bestbtw", 11, u"Bedrag btw (21%)", u""},
            {u"bestexcl", 11, u"Bedrag excl. belasting", u""},
            {u"aankaank", 11, u"Overname", u""},
            {u"bestnet", 11, u"Totaal nettobedrag", u""},
            {u"voorschot", 11, u"Voorschot", u""},
            {u"bestsaldo", 11, u"Saldo te betalen bij levering", u""},
    };
    app::appendTextBoxes(out, amounts, false);
    // Has to run after the amounts are appended, as it reaches only the boxes already in the list.
    // The computed ones are shown but cannot be typed in.
    for (Box &b : out)
        b.enabled = !isComputed(b.name);
    for (const ChoiceSpec &c : choices) {
        Box b = app::choiceBox(QString::fromUtf16(c.name), QString::fromUtf16(c.label), yesNo);
        // The maker's warranty is hidden but keeps its place in m_yes, so confirming writes back
        // the value read at opening.
        b.visible = QStringView(c.name) != u"okkgarc";
        out << b;
    }
    out << app::textBox(
            QStringLiteral("bestafge"), 40, QStringLiteral("Indien neen, afgesloten te :"));
    Box signing = app::checkBox(
            QStringLiteral("besthisc"),
            QStringLiteral("Historiek van de kilometerstand geprint op Car-Pass website"));
    signing.above = QStringLiteral(
            "Overgemaakte documenten bij het ondertekenen van de verkoopovereenkomst");
    out << signing;
    out << app::checkBox(QStringLiteral("bestgarc"),
                         QStringLiteral("Voorwaarden van de commerciële garantie"));
    Box delivery = app::checkBox(QStringLiteral("okkkeur"), QStringLiteral("Tweedehandskeuring"));
    delivery.above = QStringLiteral("Overgemaakte documenten bij de levering");
    out << delivery;
    out << app::checkBox(QStringLiteral("okkonderh"), QStringLiteral("Onderhoudsboekje"));
    out << app::checkBox(QStringLiteral("okkgelatt"), QStringLiteral("Gelijkvormigheidsattest"));
    out << app::checkBox(QStringLiteral("okkcarp"), QStringLiteral("Car-Pass"));
    out << app::checkBox(QStringLiteral("okkdoc"), QStringLiteral("Inschrijvingsbewijs"));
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

QList<app::FormButton> OkkbestelForm::buttons() const
{
    return {{QStringLiteral("overname"), QStringLiteral("Overname voertuig koper")},
            {QStringLiteral("print"), QStringLiteral("Print Bestelbon")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

QString OkkbestelForm::text(const QString &box) const
{
    if (box == u"bestbtw")
        return m_terms.bestbtw.toString(2);
    if (box == u"bestexcl")
        return m_terms.bestexcl.toString(2);
    if (box == u"bestnet")
        return m_terms.bestnet.toString(2);
    if (box == u"bestsaldo")
        return m_terms.bestsaldo.toString(2);
    if (box == u"printnum")
        return QString::number(m_ctx.vars.printnum);
    return RecordForm::text(box);
}

bool OkkbestelForm::leave(const QString &box, const QString &text)
{
    // Accepts the leave without storing: these amounts belong to the terms and have no field to be
    // typed into.
    if (isComputed(box))
        return true;
    if (box == u"printnum") {
        m_ctx.vars.printnum = text.trimmed().toInt();
        return true;
    }
    if (isAmountField(box)) {
        const QString typed = text.trimmed();
        // An empty box counts as 0. Text that does not parse gives no amount, and leave() then
        // returns false with the record and the terms unchanged.
        const std::optional<store::Decimal> amount = typed.isEmpty()
                                                             ? std::optional(store::Decimal())
                                                             : store::Decimal::parse(typed);
        // The amount must be on the record before recompute() is called, since that reads the
        // car's fields and not the typed text.
        if (!amount || !store(box, *amount))
            return false;
        if (box == u"catprijs") {
            recompute();
            const store::Decimal price = *amount;
            m_terms.bestbtw = record().logical(u"btwwagen") ? orderVatContained(price)
                                                            : store::Decimal();
            // The VAT is part of the price, not added to it, so bestexcl and bestbtw together
            // always make up the price again.
            m_terms.bestexcl = price - m_terms.bestbtw;
        } else if (box != u"kmstand") {
            recompute();
        }
        return true;
    }
    const bool stored = RecordForm::leave(box, text);
    // The warning comes after storing and does not alter the result, so a short number is kept.
    if (box == u"chassis" && chassisLeftShort(text))
        m_ctx.ui().message(chassisLengthWarning, app::Icon::Stop);
    return stored;
}

QDate OkkbestelForm::date(const QString &box) const
{
    // The order date is the run's shared variable, not a field of the car; confirm() copies it to
    // `voordat` when the order has to be dated.
    return box == u"zdatum" ? m_ctx.vars.zdatum : RecordForm::date(box);
}

void OkkbestelForm::leaveDate(const QString &box, const QDate &date)
{
    if (box == u"zdatum")
        m_ctx.vars.zdatum = date;
    else
        RecordForm::leaveDate(box, date);
}

int OkkbestelForm::choice(const QString &box) const
{
    // The option shown is one below the enum's value, so the fuel list in boxes() must follow the
    // order of customers::Fuel.
    if (box == fuelBox)
        return int(m_fuel) - 1;
    const int i = choiceIndex(box);
    // Option 0 is "Ja" and 1 is "Neen"; an unknown box gives -1.
    return i < 0 ? -1 : m_yes[i] ? 0 : 1;
}

void OkkbestelForm::choose(const QString &box, int option)
{
    if (box == fuelBox) {
        m_fuel = customers::fuelOfChoice(option);
        return;
    }
    const int i = choiceIndex(box);
    // Stops an unknown box or option here, before -1 could be used as an index into m_yes.
    if (i < 0 || option < 0 || option > 1)
        return;
    m_yes[i] = option == 0;
    // Switching the scheme moves the price between bestbtw and bestexcl: under the margin scheme
    // the VAT is 0 and bestexcl is the full price. The net total and the balance do not depend on
    // the VAT, so recompute() is not needed.
    if (i == Margin) {
        const store::Decimal price = record().number(u"catprijs");
        m_terms.bestbtw = m_yes[Margin] ? store::Decimal() : orderVatContained(price);
        m_terms.bestexcl = price - m_terms.bestbtw;
    }
}

// Works from the stored fields, in this order, as the balance builds on the net total. A price of
// 15000 with a trade-in of 4000 and a deposit of 1000 gives bestnet 11000 and bestsaldo 10000. A
// trade-in above the price makes both negative unless the deposit is negative too.
void OkkbestelForm::recompute()
{
    const store::WorkArea &car = record();
    m_terms.bestnet = car.number(u"catprijs") - car.number(u"aankaank");
    m_terms.bestsaldo = m_terms.bestnet - car.number(u"voorschot");
}

void OkkbestelForm::takeTradeIn()
{
    // What was typed on the trade-in screen before and not confirmed here is gone; the amount
    // was stored.
    m_terms.tradeIn = tradeInOf(record());
    editTradeIn(m_ctx, m_terms.tradeIn, {QStringLiteral("Form1"), true, false});
    // The amount goes to the car however the trade-in screen was closed, as its result is not
    // looked at. The totals follow only when storing succeeded, because they are read back from
    // the record.
    if (store(QStringLiteral("aankaank"), m_terms.tradeIn.amount))
        recompute();
}

void OkkbestelForm::press(const QString &button)
{
    if (button == u"overname") {
        takeTradeIn();
    } else if (button == u"print") {
        confirm(FormExit::Ok);
    } else if (button == u"cancel") {
        // Set in the shared variables, so the caller can still read it after the form is gone.
        m_ctx.vars.stopfactuur = true;
        close(FormExit::Cancel);
    }
}

void OkkbestelForm::ctrlW()
{
    // Checks the stored number before confirm() writes anything, so a refused Ctrl+W leaves the
    // record and the terms as they were.
    if (!chassisComplete(record().text(u"chassis"))) {
        m_ctx.ui().message(chassisMissingMessage, app::Icon::Stop);
        return;
    }
    confirm(FormExit::CtrlW);
}

void OkkbestelForm::confirm(FormExit exit)
{
    store::WorkArea &car = record();
    TradeIn tradeIn = m_terms.tradeIn;
    // The trade-in box can be changed on this screen after the trade-in screen was closed, so the
    // record's amount replaces the one in the copy. This must precede the VAT split, which works
    // on that amount.
    tradeIn.amount = car.number(u"aankaank");
    // The VAT a VAT trade-in's amount contains, not 21 % on top of it.
    splitTradeInVat(tradeIn);
    m_terms.tradeIn = tradeIn;
    // From here each step runs only if the ones before it succeeded, and the form closes only when
    // all did. A failure keeps the screen open for another try, but what was already stored stays
    // on the car.
    bool ok = store(QStringLiteral("btwwagen"), !m_yes[Margin])
              && store(fuelBox, customers::fuelOnSave(m_fuel, car.text(u"brandstof")));
    if (ok) {
        if (store::Error e = storeTradeIn(car, tradeIn)) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            ok = false;
        }
    }
    // The order keeps the date it was made on; a deposit changed now dates it anew.
    if (ok && (!car.date(u"voordat").isValid() || car.number(u"voorschot") != m_openingDeposit))
        ok = store(QStringLiteral("voordat"), m_ctx.vars.zdatum);
    // Margin is left out because it was stored above as `btwwagen`; the other choices go to the
    // fields named in the table.
    for (int i = OnPremises; ok && i <= MakerWarranty; ++i)
        ok = store(QString::fromUtf16(choices[i].field), m_yes[i]);
    if (ok)
        close(exit);
}

// The form holds the terms by reference, so amounts changed on the screen reach the caller after a
// cancel as well.
FormExit okkbestel(app::RunContext &ctx, OrderTerms &terms)
{
    ctx.workAreas().select(app::slot::okkazie);
    OkkbestelForm form(ctx, terms);
    return ctx.ui().runForm(form);
}

} // namespace usedcars
