/*
 * Gives the forms on a new car their shared price block: the boxes, the texts they show and what
 * happens when one is left. The record holds what is typed, and `m_pricing` holds the amounts
 * worked out from it. Every change is therefore written to the record first and then passed to
 * `m_pricing`, which reads the record again. Option rows count from 1 and are recognised by the
 * number at the end of the box name.
 */
#include "newcarflows/pricedform.h"

#include "app/runcontext.h"
#include "customers/formboxes.h"
#include "newcarflows/storeerror.h"
#include "newcars/newcarsale.h"
#include "store/value.h"
#include "store/workareas.h"

#include <QRegularExpression>

namespace newcars {

namespace {

using app::Box;

constexpr int optionPriceLength = 8; // "99999.99"
constexpr int rateLength = 5;

// The discounts `kortcat` and `kortop` are left out on purpose: they may hold a percentage, so
// they stay text.
bool isPriceField(const QString &box)
{
    return box == u"catprijs" || box == u"btwnw" || box.startsWith(u"pop");
}

// Disabled, since its value is calculated and has no field to be typed into.
Box computedBox(const QString &name, const QString &label)
{
    Box box = app::textBox(name, 0, label);
    box.enabled = false;
    return box;
}

// The next box of a row of the price block.
Box beside(Box box)
{
    box.sameRow = true;
    return box;
}

QString amount(const store::Decimal &value)
{
    return value.toString(2);
}

} // namespace

PricedRecordForm::PricedRecordForm(app::RunContext &ctx)
    : RecordForm(ctx, app::slot::gvdwagen)
{}

// Gives 3 for "kortop3" or "subop3". A name without a number, or with one outside 1 to
// `optionRows`, gives 0, which callers must test before using row - 1 as an index.
int PricedRecordForm::optionRowOf(const QString &box)
{
    for (const QStringView prefix : {u"subop", u"kortop", u"pop", u"op"}) {
        if (!box.startsWith(prefix))
            continue;
        bool ok = false;
        const int row = QStringView(box).mid(prefix.size()).toInt(&ok);
        return ok && row >= 1 && row <= optionRows ? row : 0;
    }
    return 0;
}

bool PricedRecordForm::write(const QString &field, const store::Value &value)
{
    return writeSucceeded(m_ctx, record().replace(field, value));
}

void PricedRecordForm::setChecked(const QString &box, bool on)
{
    write(box, on);
}

void PricedRecordForm::openPricing()
{
    m_pricing.open(record());
}

QString PricedRecordForm::text(const QString &box) const
{
    const CarPrice &p = m_pricing.values();
    if (box == u"subcat")
        return amount(p.subcat);
    if (box == u"subtot")
        return amount(p.subtot);
    if (box == u"btweuro")
        return amount(p.btweuro);
    if (box == u"tebetalen")
        return amount(p.tebetalen);
    // The rows count from 1 and the array from 0, so "subop1" reads element 0; an unknown row
    // shows nothing.
    if (box.startsWith(u"subop")) {
        const int row = optionRowOf(box);
        return row > 0 ? amount(p.subop[row - 1]) : QString();
    }
    if (isPriceField(box))
        return amount(record().number(box));
    return RecordForm::text(box);
}

// Works out the totals through newCarSale from the price and the rate now in the record. Any other
// box gives no value, so that the calling form can go on to its own cases.
std::optional<QString> PricedRecordForm::saleTotal(const QString &box) const
{
    if (box != u"subtot" && box != u"btweuro" && box != u"tebetalen")
        return std::nullopt;
    const NewCarSale s = newCarSale(price(), record().number(u"btwnw"));
    return amount(box == u"subtot" ? s.net : box == u"btweuro" ? s.vat : s.total);
}

bool PricedRecordForm::leave(const QString &box, const QString &text)
{
    if (isPriceField(box) || isNumberBox(box)) {
        const QString typed = text.trimmed();
        // An empty box counts as 0, whereas text that cannot be parsed refuses the leave and
        // stores nothing.
        const std::optional<store::Decimal> number = typed.isEmpty() ? store::Decimal()
                                                                     : store::Decimal::parse(typed);
        if (!number || !write(box, *number))
            return false;
    } else {
        const std::optional<Box> spec = this->box(box);
        // A maximum length of 0 means no limit on the box; `fitted` is then the only step that
        // adapts the text to the field.
        const int limit = spec ? spec->maxLength : 0;
        if (!write(box, record().fitted(box, limit > 0 ? text.left(limit) : text)))
            return false;
    }
    // This comes after the write because the price calculation takes the new value from the
    // record, not from the text typed.
    if (box == u"catprijs" || box == u"kortcat") {
        m_pricing.catalogueLeft(record());
    } else if (box == u"btwnw") {
        m_pricing.rateLeft(record());
    } else if (box.startsWith(u"pop") || box.startsWith(u"kortop")) {
        m_pricing.optionLeft(record(), optionRowOf(box));
    }
    return true;
}

// A box starts a new row unless `beside` marks it, so each option's text, price, discount and net
// amount form one row. The order of the list is the order on the form.
QList<Box> PricedRecordForm::priceBoxes(bool french, int cataloguePriceLength) const
{
    const auto tr = [french](const char16_t *nl, const char16_t *fr) {
        return QString::fromUtf16(french ? fr : nl);
    };
    const QString base = tr(u"Basis", u"Base");
    const QString discount = tr(u"Korting (€ of %)", u"Reduct(€ ou %)");
    const QString net = tr(u"Subtotaal (Excl)", u"Subtot");
    QList<Box> out;
    const QString catalogue = tr(u"Catalogusprijs", u"Prix Catalogue");
    out << app::textBox(QStringLiteral("catprijs"), cataloguePriceLength, catalogue + u' ' + base);
    out << beside(app::textBox(QStringLiteral("kortcat"), catalogueDiscountLength, discount));
    out << beside(computedBox(QStringLiteral("subcat"), net));
    for (int row = 1; row <= optionRows; ++row) {
        Box text = app::textBox(optionTextField(row), 0, QStringLiteral("%1").arg(row));
        if (row == 1)
            text.above = tr(u"Opties", u"Opions");
        out << text;
        out << beside(app::textBox(optionPriceField(row), optionPriceLength, base));
        out << beside(app::textBox(optionDiscountField(row), optionDiscountLength(row), discount));
        out << beside(computedBox(QStringLiteral("subop%1").arg(row), net));
    }
    out << computedBox(QStringLiteral("subtot"), tr(u"Excl BTW", u"Hors TVA"));
    out << beside(app::textBox(QStringLiteral("btwnw"), rateLength, tr(u"%BTW", u"%TVA")));
    out << beside(computedBox(QStringLiteral("btweuro"), tr(u"BTW", u"TVA")));
    out << beside(computedBox(QStringLiteral("tebetalen"), tr(u"Te betalen", u"Montant a payer")));
    return out;
}

QStringList pastedLines(const QString &pasted)
{
    // The plain-text box hands over line feeds; a list pasted elsewhere may keep CR LF or CR.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    // CR LF comes first in the pattern so that it counts as one break: "a\r\nb" gives two lines,
    // not three. Empty lines are kept and take up an option row.
    QStringList lines = pasted.split(lineEnd);
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

// Replaces all option rows: three pasted lines fill rows 1 to 3 and empty the rest, and lines
// beyond `optionRows` are dropped. Prices and discounts are cleared as they belonged to the old
// texts. A failed write stops at that row, with the rows before it already replaced.
bool PricedRecordForm::pasteOptions(const QString &pasted)
{
    const QStringList lines = pastedLines(pasted);
    for (int row = 1; row <= optionRows; ++row) {
        const QString line = row <= lines.size() ? lines[row - 1] : QString();
        const QString field = optionTextField(row);
        if (!write(field, record().fitted(field, line))
            || !write(optionPriceField(row), store::Decimal())
            || !write(optionDiscountField(row), QString()))
            return false;
    }
    // The rows were written directly, without passing through leave, so the prices are read afresh
    // once at the end.
    openPricing();
    return true;
}

// The options count from 0 and the fuel values from 1; a fuel value of 0 gives -1, the same answer
// as for a box without a choice.
int PricedRecordForm::choice(const QString &box) const
{
    return box == u"brandstof" ? int(m_fuel) - 1 : -1;
}

void PricedRecordForm::choose(const QString &box, int option)
{
    if (box == u"brandstof")
        m_fuel = customers::fuelOfChoice(option);
}

// The choice is kept in `m_fuel` and not in the record until the form saves; the text now stored
// is passed along for the conversion.
QString PricedRecordForm::fuelToStore() const
{
    return customers::fuelOnSave(m_fuel, record().text(u"brandstof"));
}

} // namespace newcars
