/*
 * Extends the general car record form with what a purchase needs. Two boxes are not fields of the
 * record: the chassis number waits in a member of the form, and the number of prints lives in the
 * variables of the run, where the printing that follows finds it. Reading and leaving a box first
 * check for these two names and hand the others to the base form.
 */
#include "usedcarflows/purchase/okkaankoopform.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "customers/formboxes.h"
#include "customers/vincheck.h"

namespace usedcars {

namespace {

using app::Box;
using app::FormExit;

// Box names that stand for no field of the record; they are matched by exact comparison when a box
// is read or left.
const QString chassisBuffer = QStringLiteral("chassisnrbc");
const QString printsBox = QStringLiteral("printnum");

// The purchase form's own French fuel captions.
Box purchaseFuelBox(bool french)
{
    Box box = customers::fuelBox(french, customers::FuelCaptions::CustomerList);
    // The fuel values count from 1 and the options from 0, hence the minus one.
    if (french)
        box.options[int(customers::Fuel::Elektr) - 1] = QStringLiteral("Electr.");
    return box;
}

} // namespace

// The base is constructed first, so its record can be read here. The car must already be current
// in its table, or the buffer starts with the chassis number of another one.
OkkaankoopForm::OkkaankoopForm(app::RunContext &ctx)
    : CarRecordForm(ctx, customers::Fuel::None)
    , m_chassis(record().text(u"chassis"))
{}

QList<Box> OkkaankoopForm::boxes() const
{
    const bool fr = m_french;
    // Passing the buffer's name ties the chassis box to the form's member, so typing in it leaves
    // the stored number alone.
    QList<Box> out = vehicleBoxes(chassisBuffer);
    out << numberBox({u"catprijs", 11, u"Verkoopprijs", u"Prix de vente "}, fr);
    out << dateBox(u"ingebruik", u"Eerste keer ingeschreven ", u"1ere mis en circul.");
    out << numberBox({u"kmstand", 6, u"KM-stand ", u"Kilomètrage"}, fr);
    out << app::textBox({u"bandenmaat", 12, u"Bandenmaat", u"Taille pneus"}, fr);
    out << numberBox({u"aankoopeur", 11, u"Aankoopprijs ", u"Prix d'achat"}, fr);
    out << numberBox({u"btw", 2, u"", u""}, fr);
    out << numberBox({u"co2", 4, u"CO2", u"CO2"}, fr);
    out << app::checkBox(QStringLiteral("btwwagen"),
                         fr ? QStringLiteral("Voiture TVA") : QStringLiteral("Btwwagen"));
    out << app::memoBox(QStringLiteral("factopm"),
                        fr ? QStringLiteral("Remarques") : QStringLiteral("Opmerkingen "));
    Box prints = app::textBox(printsBox, 3, QStringLiteral("Aantal prints"));
    prints.digitsOnly = true;
    out << prints;
    out << purchaseFuelBox(fr);
    return out;
}

QString OkkaankoopForm::text(const QString &box) const
{
    if (box == chassisBuffer)
        return m_chassis;
    if (box == printsBox)
        return QString::number(m_ctx.vars.printnum);
    return CarRecordForm::text(box);
}

bool OkkaankoopForm::leave(const QString &box, const QString &text)
{
    if (box == chassisBuffer) {
        // The buffer is changed even when the text is empty, and OK then hands on that empty
        // number.
        m_chassis = text.toUpper().left(customers::vinLength);
        return true;
    }
    if (box == printsBox) {
        // An empty box converts to 0, the same count that cancelling sets.
        m_ctx.vars.printnum = text.trimmed().toInt();
        return true;
    }
    return CarRecordForm::leave(box, text);
}

void OkkaankoopForm::save(FormExit exit)
{
    // The form stays open when the values could not be stored.
    if (storeDerived(m_chassis))
        close(exit);
}

void OkkaankoopForm::cancel()
{
    // Only the count is reset here; what the other boxes stored on leaving them is not put back.
    m_ctx.vars.printnum = 0;
    close(FormExit::Cancel);
}

// Closing the window any other way than by OK prints nothing either: the chassis number was
// never written, and a deed without it is of no use.
void OkkaankoopForm::escape()
{
    // Set before the base form takes over, so the count is already 0 when it handles the escape.
    m_ctx.vars.printnum = 0;
    CarRecordForm::escape();
}

FormExit okkaankoop(app::RunContext &ctx, quint32 recno)
{
    ctx.setExclusive(false);
    // Must come before the form is made, because its constructor copies the chassis number of the
    // current record.
    ctx.workAreas().area(app::slot::okkazie).go(recno);
    OkkaankoopForm form(ctx);
    return ctx.ui().runForm(form);
}

} // namespace usedcars
