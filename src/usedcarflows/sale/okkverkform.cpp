/*
 * Connects the boxes of the sale form with the car, the invoice header and the buyer, and keeps
 * the few choices that no single field holds. Opening reads those choices, fills in defaults and
 * sets the flags the layout depends on. After that, typed text, ticks, dates and choices pass an
 * editable test, and values that belong to a field are stored at once through bound and put.
 * Choices held only in members are changed there and do not reach a record in these handlers.
 */
#include "usedcarflows/sale/okkverkform.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/currentfcvar.h"
#include "customers/formboxes.h"
#include "documents/betveld.h"
#include "usedcarflows/sale/salestatistics.h"

namespace usedcars {

namespace {

const QString headerPrefix = QStringLiteral("factuur.");
const QString buyerPrefix = QStringLiteral("klanten.");

// These boxes are shown with two decimals and parsed as decimals when left, instead of being
// stored as text.
bool isAmount(const QString &box)
{
    return customers::isOneOf(box, {u"catprijs", u"aankoopeur", u"aankaank", u"aankexcl"});
}

// Null means the box is not a pick list, which choice and choose use as their test. The result
// points at shared lists and must not be freed.
const QStringList *pickOptions(const QString &box)
{
    if (box == buyerPrefix + countryOfMakeField)
        return &countriesOfMake;
    if (box == u"klanten.type")
        return &carTypes;
    if (box == u"klanten.segment")
        return &carSegments;
    return nullptr;
}

} // namespace

OkkverkForm::OkkverkForm(app::RunContext &ctx)
    : RecordForm(ctx, app::slot::okkazie)
{
    open();
}

void OkkverkForm::open()
{
    store::WorkArea &car = record();
    store::WorkArea &header = m_ctx.workAreas().area(app::slot::header);
    // Padding to one character makes at(0) valid for an empty field; the blank then falls to the
    // default, which ticks both documents.
    switch (car.value(u"sel").toText().leftJustified(1).at(0).unicode()) {
    case u'0':
        break;
    case u'1':
        m_conformity = true;
        break;
    case u'2':
        m_inspection = true;
        break;
    default: // "3", and whatever else stands there
        m_conformity = m_inspection = true;
        break;
    }
    m_fuel = customers::fuelOption(car.text(u"brandstof"));
    // Defaults are written only where the car has none, so opening the form again keeps what was
    // entered.
    if (car.number(u"okkgarkma").isZero())
        store(QStringLiteral("okkgarkma"), 5000);
    if (!car.date(u"indatum").isValid())
        store(QStringLiteral("indatum"), app::today(m_ctx));

    const QString betveld = header.text(u"betveld");
    const QChar warranty = documents::betveld::flag(betveld, documents::betveld::Warranty);
    // The header's flag comes before the car's fields: with flag "1" and "okkgar" true the
    // warranty is 24 months. The car's two fields can only tell 12 months and export apart.
    if (warranty == u'1')
        m_warranty = Warranty::Months24;
    else if (warranty == u'2')
        m_warranty = Warranty::Dealer;
    else if (car.logical(u"okkgar"))
        m_warranty = Warranty::Months12;
    else if (car.logical(u"okkexp"))
        m_warranty = Warranty::Export;
    else
        m_warranty = Warranty::NotMentioned;

    const config::FcVar fc = config::currentFcVar(m_ctx);
    using config::GarageVariant;
    m_stockNumber = fc.isVariant(GarageVariant::PfWagens);
    m_cashAndBank = fc.isVariant(GarageVariant::Brimo);
    m_timingBox = fc.isVariant(GarageVariant::Quendorp);
    // The flag counts only for the variant that shows the box.
    m_timingBelt = m_timingBox
                   && documents::betveld::flag(betveld, documents::betveld::TimingBelt) == u'1';
    m_statistics = fc.isVariant(GarageVariant::Morvel) || fc.isVariant(GarageVariant::KenD);
    if (m_statistics) {
        const store::WorkArea &buyer = m_ctx.workAreas().area(app::slot::klanten);
        // The table is tested first because the area may have none; the country box then stays
        // hidden.
        m_countryField = buyer.table() && buyer.table()->fieldIndex(countryOfMakeField) >= 0;
        const qsizetype kind = buyerKinds.indexOf(buyer.text(u"bc"));
        // A stored kind that is in the list wins. Otherwise the VAT number decides: none gives
        // index 1, a filled one index 0.
        m_buyerKind = kind >= 0 ? int(kind) : buyer.text(u"klantbtw").trimmed().isEmpty() ? 1 : 0;
    }
    m_french = fc.frans;
    // Replaces whatever number an earlier document left in the shared variable.
    m_ctx.vars.printnum = fc.proposedCopies();
}

// Resolves a box name to its area and field: "factuur.betaald" becomes "betaald" in the header,
// while "merk" has no prefix and stays a field of the car.
OkkverkForm::Bound OkkverkForm::bound(const QString &box) const
{
    store::WorkAreas &areas = m_ctx.workAreas();
    if (box.startsWith(headerPrefix))
        return {&areas.area(app::slot::header), box.mid(headerPrefix.size())};
    if (box.startsWith(buyerPrefix))
        return {&areas.area(app::slot::klanten), box.mid(buyerPrefix.size())};
    return {&record(), box};
}

// Reports a failed write to the user itself, so callers need only the result and should not show a
// second message.
bool OkkverkForm::put(const Bound &to, const store::Value &value)
{
    if (store::Error e = to.area->replace(to.field, value)) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    return true;
}

// An unknown name counts as not editable. The parameter hides the method of the same name, hence
// the explicit this.
bool OkkverkForm::editable(const QString &box) const
{
    const std::optional<app::Box> b = this->box(box);
    return b && b->visible && b->enabled;
}

QString OkkverkForm::text(const QString &box) const
{
    if (box == u"printnum")
        return QString::number(m_ctx.vars.printnum);
    const Bound b = bound(box);
    if (isAmount(box))
        return b.area->number(b.field).toString(2);
    return b.area->text(b.field);
}

bool OkkverkForm::leave(const QString &box, const QString &text)
{
    // True without storing: a box that cannot be edited must not hold the user back.
    if (!editable(box))
        return true;
    if (box == u"printnum") {
        // Text that is no number gives 0, so an emptied box means saving without printing.
        m_ctx.vars.printnum = text.trimmed().toInt();
        return true;
    }
    if (isAmount(box)) {
        const QString typed = text.trimmed();
        // An empty amount counts as 0. For the cash part that is stored, but a selling price of 0
        // is refused below.
        const std::optional<store::Decimal> amount = store::Decimal::parse(
                typed.isEmpty() ? QStringLiteral("0") : typed);
        // The order matters: parse, then check the price, then store. A refused amount never
        // reaches the record.
        if (!amount || (box == u"catprijs" && !sellingPriceGiven(*amount))
            || !put(bound(box), *amount))
            return false;
        // Runs after any amount, since both the price and the cash part change the result.
        bankPartFollows();
        return true;
    }
    // The box is known to exist because editable passed. A length of 0 means the text is not cut.
    const int limit = this->box(box)->maxLength;
    if (!put(bound(box), limit > 0 ? text.left(limit) : text))
        return false;
    if (box == u"chassis") {
        // Only a warning, given after the number is stored: 1 to 16 characters bring the message,
        // while an empty box or 17 characters pass silently.
        const qsizetype length = text.trimmed().size();
        if (length >= 1 && length <= 16)
            m_ctx.ui().message(chassisLengthWarning, app::Icon::Stop);
    }
    return true;
}

bool OkkverkForm::sellingPriceGiven(const store::Decimal &price)
{
    if (price > store::Decimal())
        return true;
    m_ctx.ui().message(m_french ? noSellingPriceFrench : noSellingPrice, app::Icon::Exclamation);
    return false;
}

void OkkverkForm::bankPartFollows()
{
    const store::WorkArea &car = record();
    // Written through put directly, because leave would ignore this disabled box. It reads the
    // stored amounts, so the changed one must be in the record first.
    put(bound(QStringLiteral("aankexcl")), car.number(u"catprijs") - car.number(u"aankaank"));
}

bool OkkverkForm::isChecked(const QString &box) const
{
    if (box == u"gelijkvorm")
        return m_conformity;
    if (box == u"keuring")
        return m_inspection;
    if (box == u"distributie")
        return m_timingBelt;
    const Bound b = bound(box);
    return b.area->logical(b.field);
}

// Three boxes change only a member; the others are stored. Ticking "aankbtww" while "verkocht" is
// on stores the first and then clears the second; unticking either leaves the other alone.
void OkkverkForm::setChecked(const QString &box, bool on)
{
    if (!editable(box))
        return;
    if (box == u"gelijkvorm") {
        m_conformity = on;
    } else if (box == u"keuring") {
        m_inspection = on;
    } else if (box == u"distributie") {
        m_timingBelt = on;
    } else if (put(bound(box), on) && on) {
        // A VAT car goes either within or outside the EU, never both.
        if (box == u"verkocht")
            put(bound(QStringLiteral("aankbtww")), false);
        else if (box == u"aankbtww")
            put(bound(QStringLiteral("verkocht")), false);
    }
}

QDate OkkverkForm::date(const QString &box) const
{
    const Bound b = bound(box);
    return b.area->date(b.field);
}

void OkkverkForm::leaveDate(const QString &box, const QDate &date)
{
    if (editable(box))
        put(bound(box), date);
}

int OkkverkForm::choice(const QString &box) const
{
    if (box == u"garantie")
        return int(m_warranty);
    // Fuel options count from 1 and list positions from 0, so option 1 is position 0 and a value
    // of 0 becomes -1, no choice.
    if (box == u"brandstof")
        return int(m_fuel) - 1;
    if (box == u"bc")
        return m_buyerKind;
    if (const QStringList *options = pickOptions(box)) {
        const Bound b = bound(box);
        // A stored text that is not among the options gives -1. It stays in the record until the
        // user picks another.
        return int(options->indexOf(b.area->text(b.field).trimmed()));
    }
    return -1;
}

void OkkverkForm::choose(const QString &box, int option)
{
    if (!editable(box))
        return;
    if (box == u"garantie") {
        // Checked before the cast, so that m_warranty never holds a value outside the enumeration.
        if (option < 0 || option > int(Warranty::Dealer))
            return;
        m_warranty = Warranty(option);
        // Both fields are written on every choice, so the previous one leaves no trace. Any
        // warranty other than 12 months or export sets both to false.
        put(bound(QStringLiteral("okkgar")), m_warranty == Warranty::Months12);
        put(bound(QStringLiteral("okkexp")), m_warranty == Warranty::Export);
    } else if (box == u"brandstof") {
        m_fuel = customers::fuelOfChoice(option);
    } else if (box == u"bc") {
        if (option >= 0 && option < buyerKinds.size())
            m_buyerKind = option;
    } else if (const QStringList *options = pickOptions(box)) {
        // A pick list stores the option's text, not its index, so renaming an option means that
        // records with the old text no longer match it.
        if (option >= 0 && option < options->size())
            put(bound(box), options->at(option));
    }
}

} // namespace usedcars
