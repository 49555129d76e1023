/*
 * Puts two kinds of data on one screen: fields of the car record, which the base classes read and
 * store, and the terms of the delivery note, which live in the caller's DeliveryTerms. Each
 * override first checks for a box of the note and passes other names to the base class. Edits
 * reach the terms as soon as a box is left, ticked or chosen, so there is no separate save step,
 * and cancelling does not restore the old values.
 */
#include "usedcarflows/delivery/okkleveringsbon.h"

#include "app/runcontext.h"
#include "app/ui.h"

namespace usedcars {

namespace {

using app::Box;
using app::FormExit;

const QString fuelBox = QStringLiteral("brandstof");
const QString paymentBox = QStringLiteral("betaling");
const QString keysBox = QStringLiteral("sleutels");
// A letter's place here is its option number: choosing option 1, "Benzine", stores B. Reordering
// the options in boxes means reordering this string as well.
const QString fuelLetters = QStringLiteral("DBHL"); // in the order of the options

} // namespace

// `terms` is held by reference and must outlive the form.
OkkleveringsbonForm::OkkleveringsbonForm(app::RunContext &ctx, DeliveryTerms &terms)
    : CarPaperForm(ctx, customers::Fuel::None)
    , m_terms(terms)
{
    // Set in the body because the member belongs to a base class, which the initialiser list
    // cannot reach.
    m_french = false; // the note and its screen are Dutch only
}

QList<Box> OkkleveringsbonForm::boxes() const
{
    QList<Box> out = vehicleBoxes(QStringLiteral("chassis"));
    // The vehicle boxes come from the base class with the intake date among them; this screen
    // leaves it out and adds the date of first registration instead.
    out.removeIf([](const Box &b) { return b.name == u"indatum"; });
    out << dateBox(u"ingebruik", u"1ste ingeschreven ", u"");
    out << numberBox({u"kmstand", 6, u"KM-stand ", u""}, false);
    out << app::textBox(QStringLiteral("bandenmaat"), 12, QStringLiteral("Bandenmaat"));
    out << numberBox({u"co2", 3, u"CO2", u""}, false);
    out << app::memoBox(QStringLiteral("factopm"), QStringLiteral("opmerkingen:"));
    out << app::checkBox(QStringLiteral("btwwagen"), QStringLiteral("BTWwagen"));
    out << app::choiceBox(fuelBox,
                          QString(),
                          {QStringLiteral("Diesel"),
                           QStringLiteral("Benzine"),
                           QStringLiteral("Hybride"),
                           QStringLiteral("LPG")});
    out << app::checkBox(QStringLiteral("levdocg"), QStringLiteral("Gelijkvormigheidsattest"));
    out << app::checkBox(QStringLiteral("levdoci"), QStringLiteral("Inschrijvingsbewijs"));
    out << app::checkBox(QStringLiteral("levdock"), QStringLiteral("Keuringsbewijs"));
    out << app::checkBox(QStringLiteral("levdocc"), QStringLiteral("Carpass attest"));
    out << app::checkBox(QStringLiteral("levdoco"), QStringLiteral("Onderhoudsboekje "));
    out << app::textBox(QStringLiteral("besteur"), 11, QStringLiteral("Totale verkoopprijs "));
    out << app::choiceBox(paymentBox,
                          QString(),
                          {QStringLiteral("Overschrijving"),
                           QStringLiteral("BankCheque"),
                           QStringLiteral("Contant")});
    Box keys = app::textBox(keysBox, 2, QStringLiteral("Aantal sleutels bijgeleverd :"));
    // Limited to digits because leave turns the text into a number without reporting a failure.
    keys.digitsOnly = true;
    out << keys;
    Box prints = app::textBox(QStringLiteral("printnum"), 3, QStringLiteral("Aantal prints"));
    prints.digitsOnly = true;
    out << prints;
    return out;
}

QList<app::FormButton> OkkleveringsbonForm::buttons() const
{
    return {{QStringLiteral("print"), QStringLiteral("Print Leveringsbon")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

QString OkkleveringsbonForm::text(const QString &box) const
{
    if (box == u"besteur")
        return m_terms.besteur.toString(2);
    if (box == keysBox)
        return QString::number(m_terms.sleutels);
    return CarPaperForm::text(box);
}

bool OkkleveringsbonForm::leave(const QString &box, const QString &text)
{
    if (box == u"besteur") {
        const QString typed = text.trimmed();
        // An emptied price box counts as zero, for which printlev leaves a gap in the price
        // sentence. Text that is no number is refused and the earlier price stays.
        const std::optional<store::Decimal> amount = typed.isEmpty()
                                                             ? std::optional(store::Decimal())
                                                             : store::Decimal::parse(typed);
        if (!amount)
            return false;
        m_terms.besteur = *amount;
        return true;
    }
    if (box == keysBox) {
        // An empty box gives 0 keys, since toInt returns 0 when there is nothing to convert.
        m_terms.sleutels = text.trimmed().toInt();
        return true;
    }
    return CarPaperForm::leave(box, text);
}

// Maps a box name to its tick in the terms; null means the box belongs to the car record. It can
// be const and still give out a writable pointer, because the terms lie outside the form.
// isChecked and setChecked both rely on it, so a new document box needs an entry here and in
// boxes.
bool *OkkleveringsbonForm::flag(const QString &box) const
{
    if (box == u"levdocg")
        return &m_terms.levdocg;
    if (box == u"levdoci")
        return &m_terms.levdoci;
    if (box == u"levdock")
        return &m_terms.levdock;
    if (box == u"levdocc")
        return &m_terms.levdocc;
    if (box == u"levdoco")
        return &m_terms.levdoco;
    return nullptr;
}

bool OkkleveringsbonForm::isChecked(const QString &box) const
{
    if (const bool *f = flag(box))
        return *f;
    return CarRecordForm::isChecked(box);
}

void OkkleveringsbonForm::setChecked(const QString &box, bool on)
{
    if (bool *f = flag(box))
        *f = on;
    else
        CarRecordForm::setChecked(box, on);
}

int OkkleveringsbonForm::choice(const QString &box) const
{
    // The payment options stand in the order of DeliveryPayment, so the enum value is the option
    // number, here and in choose.
    if (box == paymentBox)
        return int(m_terms.payment);
    if (box == fuelBox) {
        // Only the first letter counts: "diesel" becomes D and gives 0, "LPG" becomes L and gives
        // 3. A letter outside the list gives -1, no option.
        const QString letter = record().text(u"brandstof").trimmed().left(1).toUpper();
        // The empty case is tested apart because indexOf finds an empty string at 0, which would
        // show "Diesel" for a car without fuel.
        return letter.isEmpty() ? -1 : int(fuelLetters.indexOf(letter));
    }
    return -1;
}

void OkkleveringsbonForm::choose(const QString &box, int option)
{
    // The range test keeps the cast within the three payment values; an option outside it is
    // ignored.
    if (box == paymentBox && option >= 0 && option <= 2)
        m_terms.payment = DeliveryPayment(option);
    else if (box == fuelBox && option >= 0 && option < fuelLetters.size())
        store(fuelBox, QString(fuelLetters.at(option)));
}

FormExit okkleveringsbon(app::RunContext &ctx, DeliveryTerms &terms)
{
    // The car's table is selected before the form is built, as the form works on the car record.
    ctx.workAreas().select(app::slot::okkazie);
    OkkleveringsbonForm form(ctx, terms);
    return ctx.ui().runForm(form);
}

} // namespace usedcars
