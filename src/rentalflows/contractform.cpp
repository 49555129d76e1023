/*
 * Runs the rental contract form on the current record of slot 15, and first creates that record
 * when the contract is new. In New mode huurcont() appends and numbers it, copies the customer in
 * and offers the car list before the form opens; in Edit mode it goes straight to the form.
 * Numbers and dates are written to the record as their box is left, and those that affect the
 * price recompute the total from the stored values. The net and VAT amounts are only texts in the
 * form, derived from that total. The record number is saved before other screens run and restored
 * afterwards.
 */
#include "rentalflows/contractform.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/eid.h"
#include "customers/formboxes.h"
#include "customers/formconfig.h"
#include "rentalflows/carform.h"
#include "rentalflows/carlist.h"
#include "rentalflows/contractprint.h"
#include "rentalflows/drivercard.h"
#include "rentalflows/rentalcars.h"
#include "rentalflows/rentalprice.h"

namespace rental {

namespace {

using app::Box;

// These two boxes have no field behind them: text() answers them from m_excl and m_vat, and
// leave() stores nothing for them.
const QString exclBox = QStringLiteral("totaalexcl");
const QString vatBox = QStringLiteral("totaalbtw");

// Boxes listed here go through storeNumber() as decimals; leave() hands the other editable ones to
// RecordForm as typed.
bool isNumber(const QString &box)
{
    return customers::isOneOf(box,
                              {u"contduur", u"contdag", u"contkort", u"conttotaal", u"voorschot"});
}

Box textField(const char16_t *field,
              int width,
              const char16_t *label,
              const char16_t *above = nullptr)
{
    Box b = app::textBox(QString::fromUtf16(field), width, QString::fromUtf16(label));
    if (above)
        b.above = QString::fromUtf16(above);
    return b;
}

// For data the user may see but not type. The car and insurance boxes use it because their values
// come in through the car buttons of press().
Box fixed(const char16_t *field, int width, const char16_t *label, const char16_t *above = nullptr)
{
    Box b = textField(field, width, label, above);
    b.enabled = false;
    return b;
}

Box dateField(const char16_t *field, const char16_t *label)
{
    return app::dateBox(QString::fromUtf16(field), QString::fromUtf16(label));
}

Box number(const char16_t *field, int width, const char16_t *label, const char16_t *after)
{
    Box b = textField(field, width, label);
    b.after = QString::fromUtf16(after);
    return b;
}

// The customer is taken as renter and as driver: name, address and telephone each go to a `huur`
// and a `bstr` field, and the user can then type another driver. Both records must already be
// current in their areas.
store::Error fillFromCustomer(store::WorkArea &contract, const store::WorkArea &customer)
{
    const QString tel = customer.text(u"gsm").trimmed() + u' '
                        + customer.text(u"telefoon").trimmed();
    const QString name = customer.text(u"klantnaam").trimmed();
    const QString street = customer.text(u"straat").trimmed();
    const QString post = customer.text(u"postcode").trimmed();
    const QString town = customer.text(u"plaats").trimmed();
    const std::pair<const char16_t *, QString> fields[] = {
            {u"huurnplt", customer.text(u"nummerpl").trimmed()},
            {u"huurnaam", name},
            {u"huurnaamex", customer.text(u"klantext").trimmed()},
            {u"huuradres", street},
            {u"huurpost", post},
            {u"huurplaats", town},
            {u"huurbtw", customer.text(u"klantbtw")},
            {u"huurtel", tel},
            {u"bstrnaam", name},
            {u"bstradres", street},
            {u"bstrpost", post},
            {u"bstrplaats", town},
            {u"bstrtel", tel},
    };
    // The first failing field ends the copy; fields earlier in the array keep their new values.
    for (const auto &[field, value] : fields) {
        if (store::Error e = contract.replace(field, value))
            return e;
    }
    return {};
}

// The total from the stored duration, day price and discount.
store::Error storeTotal(store::WorkArea &contract)
{
    // All three inputs are read back from the record, so a changed duration, price or discount
    // must be stored before this call.
    return contract.replace(u"conttotaal",
                            rentalTotal(int(contract.number(u"contduur").toInt()),
                                        contract.number(u"contdag"),
                                        contract.number(u"contkort")));
}

} // namespace

// The contract must be current in slot 15 before the form is constructed, because showSplit()
// reads its total here to have both amounts ready for the first display.
ContractForm::ContractForm(app::RunContext &ctx, customers::IdCardReader &reader)
    : RecordForm(ctx, app::slot::huurcont)
    , m_reader(reader)
    , m_cardShown(customers::formConfig(ctx).idCardShown)
{
    showSplit();
}

QList<Box> ContractForm::boxes() const
{
    QList<Box> out;
    out << fixed(u"huurnr", 8, u"Huurcontract nr");
    out << textField(u"huurnaam", 32, u"Naam", u"Gegevens van de huurder")
        << textField(u"huurnaamex", 32, u"");
    out << textField(u"huuradres", 32, u"Adres");
    out << textField(u"huurpost", 12, u"Postnr Plaats") << textField(u"huurplaats", 25, u"");
    out << textField(u"huurbtw", 15, u"Ondernemingsnr") << textField(u"huurtel", 31, u"Telefoon");
    out << textField(u"bstrnaam", 65, u"Naam", u"Gegevens bestuurder")
        << textField(u"bstradres", 32, u"Adres");
    out << textField(u"bstrpost", 12, u"Postnr Plaats") << textField(u"bstrplaats", 25, u"");
    out << textField(u"bstrtel", 31, u"Telefoon")
        << textField(u"bstrrijbew", 10, u"Rijbewijs cat.");
    out << textField(u"bstrgebdat", 12, u"Geboortedat")
        << textField(u"bstrrijks", 11, u"Rijksregister");
    out << fixed(u"automerk", 32, u"Automerk", u"Gegevens van de wagen")
        << fixed(u"autonplt", 10, u"Nummerplaat") << fixed(u"autochass", 17, u"Chassisnr");
    out << fixed(u"verznaam", 40, u"Naam", u"Gegevens van de verzekering")
        << fixed(u"verzvrij", 40, u"Vrijstelling") << fixed(u"verzpech", 40, u"Depannage");
    Box contractDate = dateField(u"huurdatum", u"Datum huurcontract");
    contractDate.above = QStringLiteral("Gegevens van de huur");
    out << contractDate << dateField(u"autodatu", u"Begin uitleentermijn");
    out << number(u"contduur", 4, u"Duur huurtermijn", u"dagen aan")
        << number(u"contdag", 8, u"", u"/dag");
    out << dateField(u"autodati", u"Einde uitleentermijn");
    out << number(u"contkort", 6, u"Korting %", u"%");
    // Both amounts are disabled because they follow from `conttotaal`, which itself stays open for
    // typing.
    Box excl = number(u"totaalexcl", 10, u"Totaal Excl. ", u"€");
    Box vat = number(u"totaalbtw", 10, u"Btw", u"+ €");
    excl.enabled = vat.enabled = false;
    out << excl << vat << number(u"conttotaal", 9, u"Te betalen", u"€");
    out << number(u"voorschot", 8, u"Voorschot/Waarborg", u"")
        << dateField(u"voorschotd", u"ontvangen op");
    Box memo = app::memoBox(QStringLiteral("contmemo"), QString());
    memo.above = QStringLiteral("Bijkomende contractuele afspraken");
    out << memo;
    return out;
}

QList<app::FormButton> ContractForm::buttons() const
{
    return {{QStringLiteral("ok"), QStringLiteral("OK")},
            {QStringLiteral("printen"), QStringLiteral("Printen")},
            {QStringLiteral("kiesauto"), QStringLiteral("Kies andere huurauto")},
            {QStringLiteral("idcard"), QStringLiteral("ID card"), m_cardShown},
            {QStringLiteral("wijzigauto"), QStringLiteral("Wijzigen gegevens huurauto")}};
}

QString ContractForm::text(const QString &box) const
{
    if (box == exclBox)
        return m_excl;
    if (box == vatBox)
        return m_vat;
    // The number is shown as a whole number, without decimals.
    if (box == u"huurnr")
        return QString::number(record().number(u"huurnr").toInt());
    return RecordForm::text(box);
}

// False means nothing was stored because the text is no number; leave() passes that on to refuse
// leaving the box. An emptied box is accepted and stores a default Decimal.
bool ContractForm::storeNumber(const QString &box, const QString &typed)
{
    const QString t = typed.trimmed();
    const std::optional<store::Decimal> value = t.isEmpty() ? store::Decimal()
                                                            : store::Decimal::parse(t);
    if (!value) {
        m_ctx.ui().message(QStringLiteral("Geef een getal in"), app::Icon::Exclamation);
        return false;
    }
    return store(box, *value);
}

// The typed value is stored before reprice() runs, since the total is computed from the record and
// not from the box. A typed `conttotaal` or `voorschot` is stored without repricing.
bool ContractForm::leave(const QString &box, const QString &typed)
{
    if (box == exclBox || box == vatBox || box == u"huurnr")
        return true;
    if (!isNumber(box))
        return RecordForm::leave(box, typed);
    if (!storeNumber(box, typed))
        return false;
    // The duration is derived from the two dates again here, so a typed `contduur` gives way to
    // the number of days between them. Only a new day price keeps the stored duration.
    if (box == u"contduur" || box == u"contkort")
        reprice(true);
    else if (box == u"contdag")
        reprice(false);
    return true;
}

void ContractForm::leaveDate(const QString &box, const QDate &value)
{
    // Comes first because reprice() reads both dates from the record, not from `value`.
    RecordForm::leaveDate(box, value);
    if (box == u"autodatu") {
        // A new start date only reprices; the deposit date is filled in when the end date is left.
        reprice(true);
    } else if (box == u"autodati") {
        reprice(true);
        // A deposit date typed before stays.
        if (!record().date(u"voorschotd").isValid())
            store(QStringLiteral("voorschotd"), app::today(m_ctx));
    }
}

void ContractForm::reprice(bool withDuration)
{
    store::WorkArea &contract = record();
    if (withDuration) {
        const RentalDays days = rentalDays(contract.date(u"autodatu"), contract.date(u"autodati"));
        if (days.endBeforeStart)
            m_ctx.ui().message(endBeforeStartMessage, app::Icon::Exclamation);
        // Without a stored duration the total would be computed from the old one, so the method
        // stops here and leaves total and split as they were.
        if (!store(QStringLiteral("contduur"), days.days))
            return;
    }
    if (store::Error e = storeTotal(contract))
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    // Runs even after a failed total, so the two amounts match what the record really holds.
    showSplit();
}

void ContractForm::showSplit()
{
    // Must be called after each recalculation of `conttotaal`, otherwise text() keeps showing the
    // amounts of the former total.
    const FixedSplit split = fixedSplit(record().number(u"conttotaal"));
    m_excl = split.excl.toString(2);
    m_vat = split.vat.toString(2);
}

// The record number is taken before any action, because the car list, the car form and printing
// work with the same areas; the last line returns to it in all cases.
void ContractForm::press(const QString &button)
{
    store::WorkArea &contract = record();
    const quint32 current = contract.recno();
    if (button == u"ok" || button == u"printen") {
        // A failure is reported but does not hold the user: the contract is still printed on
        // request and the form still closes.
        if (store::Error e = markRented(fleet(m_ctx), contract))
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        if (button == u"printen")
            printcontr(m_ctx);
        // Position and selected slot are restored before close(), so the caller finds slot 15 on
        // this contract.
        contract.go(current);
        m_ctx.workAreas().select(app::slot::huurcont);
        close(app::FormExit::Ok);
    } else if (button == u"kiesauto") {
        huurautoadd(m_ctx);
        // huurautoadd() changes only the record, so the form has to refresh its own amounts.
        showSplit();
    } else if (button == u"idcard") {
        eidhuur(m_ctx, m_reader);
    } else if (button == u"wijzigauto") {
        const QString chassis = contract.text(u"autochass");
        // The car is copied only when the car form reports success and the fleet still stands on a
        // record; at its end there would be no car to copy.
        if (huurauto(m_ctx, chassis) && !fleet(m_ctx).eof()) {
            store::Error e = copyCar(fleet(m_ctx), contract, false);
            if (!e)
                e = storeTotal(contract);
            if (e)
                m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        }
        showSplit();
    }
    contract.go(current);
}

// Also used by huurcont() before a form exists, which is why it leaves the amounts on screen to
// its caller.
bool huurautoadd(app::RunContext &ctx)
{
    store::WorkArea &contract = contracts(ctx);
    const quint32 current = contract.recno();
    fleet(ctx).goTop();
    const quint32 picked = huuralijst1(ctx);
    // Needed before changeCar() and storeTotal(), which write to the current contract; the list
    // may have left slot 15 elsewhere.
    contract.go(current);
    if (picked == 0)
        return false;
    store::Error e = changeCar(fleet(ctx), contract, picked, false);
    if (!e)
        e = storeTotal(contract);
    if (e)
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    // True tells that a car was picked, also when storing it failed and the user got the message.
    return true;
}

// New mode relies on the caller for two things: `zoekfc` holds the contract number and the
// customer is current in slot 2. Edit mode needs the wanted contract current in slot 15.
void huurcont(app::RunContext &ctx, ContractMode mode, customers::IdCardReader &reader)
{
    store::WorkArea &contract = contracts(ctx);
    if (mode == ContractMode::New) {
        // Each step runs only if the one before succeeded; after an error neither the car list nor
        // the form opens.
        store::Error e = contract.appendBlank();
        if (!e)
            e = contract.replace(u"huurnr", store::Decimal::fromInt(ctx.vars.zoekfc));
        if (!e)
            e = contract.replace(u"huurdatum", app::today(ctx));
        if (!e)
            e = fillFromCustomer(contract, ctx.workAreas().area(app::slot::klanten));
        if (e) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return;
        }
        // The result is not used: leaving the list without a pick still opens the form, where
        // "kiesauto" offers the list again.
        huurautoadd(ctx);
    }
    // Taken after the append and the car pick, so in New mode this is the new record.
    const quint32 current = contract.recno();
    ContractForm form(ctx, reader);
    ctx.ui().runForm(form);
    contract.go(current);
    ctx.workAreas().select(app::slot::huurcont);
}

void huurcont(app::RunContext &ctx, ContractMode mode)
{
    // The form keeps a reference to the reader, which therefore has to live until runForm() has
    // returned inside the call below.
    customers::EidenvReader reader(*ctx.probes.idCard);
    huurcont(ctx, mode, reader);
}

} // namespace rental
