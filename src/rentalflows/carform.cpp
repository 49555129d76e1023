/*
 * Edits one car of the rental fleet in a modal form. The opening function first makes a car
 * current, by appending a blank record or by finding the chassis, because the form works on
 * whatever record is current in the slot. Each box is checked and stored as it is left, so the
 * buttons decide only whether the form may close and whether the record stays. Afterwards the work
 * area is put back on the car shown, or at the end if that car was deleted.
 */
#include "rentalflows/carform.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/formboxes.h"
#include "rentalflows/rentalcars.h"

namespace rental {

namespace {

using app::Box;

// Boxes that leave() parses as a number before storing them.
bool isNumber(const QString &box)
{
    return customers::isOneOf(box, {u"kilometer", u"tankperc", u"huurdag"});
}

// Another kept car than the current one with the chassis.
bool chassisTaken(const store::WorkArea &cars, const QString &chassis)
{
    // `chassis` must already have been through chassisKey(), as press() does, since only the
    // stored side is converted here. The current record is passed over so that a car doesn't count
    // as its own duplicate, and deleted cars leave their number free for reuse.
    const store::Table *table = cars.table();
    const int field = table->fieldIndex(u"chassis");
    for (quint32 recno = 1; recno <= table->recordCount(); ++recno) {
        if (recno != cars.recno() && !table->isDeleted(recno)
            && chassisKey(table->value(recno, field).toText()) == chassis)
            return true;
    }
    return false;
}

} // namespace

QString duplicateChassisMessage(const QString &chassis)
{
    return QStringLiteral("Er is reeds een huurwagen met chassisnummer ") + chassis
           + QStringLiteral(", geef een ander chassisnummer in");
}

QString unknownChassisMessage(const QString &chassis)
{
    return QStringLiteral("Er is geen huurwagen met chassisnummer ") + chassis.trimmed();
}

CarForm::CarForm(app::RunContext &ctx, bool periodShown, bool newCar)
    : RecordForm(ctx, app::slot::huurauto)
    , m_periodShown(periodShown)
    , m_newCar(newCar)
{}

QList<Box> CarForm::boxes() const
{
    QList<Box> out;
    out << app::textBox(QStringLiteral("huurnplt"), 10, QStringLiteral("Nummerplaat "));
    out << app::textBox(QStringLiteral("merk"), 32, QStringLiteral("Merk Model"));
    Box chassis = app::textBox(
            QStringLiteral("chassis"), app::scannedCodeLength, QStringLiteral("Chassisnr"));
    // Set on the chassis box alone, the one box sized for a scanned code.
    chassis.scan = app::ScanRule::Restart;
    out << chassis;
    Box km = app::textBox(QStringLiteral("kilometer"), 7, QStringLiteral("Kilometerstand"));
    km.digitsOnly = true;
    out << km;
    out << app::textBox(QStringLiteral("brandstof"), 15, QStringLiteral("Brandstof"));
    Box tank = app::textBox(QStringLiteral("tankperc"), 3, QStringLiteral("Vulpercentage tank"));
    tank.digitsOnly = true;
    tank.after = QStringLiteral("%");
    out << tank;
    Box price = app::textBox(QStringLiteral("huurdag"), 8, QStringLiteral("Huurprijs/DAG"));
    price.after = QStringLiteral("Incl.BTW");
    price.above = QStringLiteral("De huurprijzen zijn INCLUSIEF BTW!");
    out << price;
    Box from = app::dateBox(QStringLiteral("dathuur1"),
                            QStringLiteral("De auto is verhuurd van :"));
    Box to = app::dateBox(QStringLiteral("dathuur2"), QStringLiteral("tot"));
    // Hidden period boxes are still part of the list. The flag is fixed when the form is built, so
    // emptying the start date while editing doesn't make them disappear.
    from.visible = to.visible = m_periodShown;
    out << from << to;
    struct Check
    {
        const char16_t *field;
        const char16_t *label;
    };
    static const Check checks[] = {
            {u"boorddoc", u"Boorddocumenten"},
            {u"tool", u"Toolkit"},
            {u"reservew", u"Reservewiel"},
            {u"water", u"Waterniveau "},
            {u"olie", u"Olie-niveau"},
            {u"gps", u"Gps aanwezig"},
    };
    for (const Check &c : checks)
        out << app::checkBox(QString::fromUtf16(c.field), QString::fromUtf16(c.label));
    // Puts the heading above the first check box, counted back from the end: 9 boxes come before
    // the 6 checks, so 15 - 6 gives index 9, `boorddoc`. This has to stay directly after the loop;
    // a box appended in between would shift the heading.
    out[out.size() - int(std::size(checks))].above = QStringLiteral(
            "Volgende items zijn aanwezig of in orde ");
    Box insurer = app::textBox(
            QStringLiteral("verznaam"), 40, QStringLiteral("Huurwagen verzekerd bij :"));
    insurer.above = QStringLiteral("Gegevens Verzekering");
    out << insurer;
    out << app::textBox(QStringLiteral("verzpech"), 40, QStringLiteral("Pechbijstand "));
    out << app::textBox(QStringLiteral("verzvrij"), 40, QStringLiteral("Vrijstelling bij ongeval"));
    out << app::memoBox(QStringLiteral("schadeint"),
                        QStringLiteral("Bestaande schade aan interieur"));
    out << app::memoBox(QStringLiteral("schadeext"),
                        QStringLiteral("Bestaande carrosserieschade (exterieur)"));
    out << app::memoBox(QStringLiteral("opmerking"),
                        QStringLiteral("Andere opmerkingen ivm de huurwagen "));
    return out;
}

QList<app::FormButton> CarForm::buttons() const
{
    return {{QStringLiteral("ok"), QStringLiteral("OK")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

bool CarForm::leave(const QString &box, const QString &text)
{
    // `store(...)` is the inherited member, while `store::` names the namespace; name lookup
    // before `::` ignores functions, so the two don't clash.
    if (box == u"huurnplt")
        return store(box, text.left(10).toUpper());
    if (box == u"chassis")
        return store(box, text.left(app::scannedCodeLength).toUpper());
    if (!isNumber(box))
        return RecordForm::leave(box, text);
    const QString typed = text.trimmed();
    // A blank box skips the parser and stores a default Decimal, so clearing a number brings no
    // message.
    if (typed.isEmpty())
        return store(box, store::Decimal());
    const std::optional<store::Decimal> number = store::Decimal::parse(typed);
    if (!number)
        m_ctx.ui().message(QStringLiteral("Geef een getal in"), app::Icon::Exclamation);
    // The test comes first so that an empty optional is never dereferenced. Text that isn't a
    // number stores nothing and returns false.
    return number && store(box, *number);
}

void CarForm::press(const QString &button)
{
    // Read from the record rather than from the box, so it sees what leave() has stored.
    const QString chassis = chassisKey(record().text(u"chassis"));
    if (button == u"ok") {
        // Tested before the duplicate search, where an empty key would be compared with other
        // cars' chassis. Both refusals return without closing, which keeps the form open for a
        // correction.
        if (chassis.isEmpty()) {
            m_ctx.ui().message(blankChassisMessage, app::Icon::Exclamation);
            return;
        }
        if (chassisTaken(record(), chassis)) {
            m_ctx.ui().message(duplicateChassisMessage(chassis), app::Icon::Exclamation);
            return;
        }
        close(app::FormExit::Ok);
    } else if (button == u"cancel") {
        // The blank chassis alone decides here, not m_newCar. With a chassis present the record
        // stays, including the boxes already stored. If the deletion fails, the reason is shown
        // and the form closes all the same.
        if (chassis.isEmpty()) {
            if (store::Error e = record().deleteRecord())
                m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        }
        close(app::FormExit::Cancel);
    }
}

void CarForm::escape()
{
    // Here m_newCar decides, whatever the chassis holds. The isDeleted() test avoids deleting the
    // same record twice.
    if (m_newCar && !record().isDeleted()) {
        if (store::Error e = record().deleteRecord())
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    }
    close(app::FormExit::Escape);
}

bool huurauto(app::RunContext &ctx, const QString &chassis)
{
    store::WorkArea &cars = fleet(ctx);
    // A chassis of nothing but blanks also asks for a new car.
    const bool newCar = chassis.trimmed().isEmpty();
    if (newCar) {
        if (store::Error e = cars.appendBlank()) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return false;
        }
    } else if (!findCar(cars, chassis)) {
        ctx.ui().message(unknownChassisMessage(chassis), app::Icon::Exclamation);
        return false;
    }
    // Remembered before the modal run, so that the work area can return to this car wherever it
    // stands afterwards.
    const quint32 shown = cars.recno();
    CarForm form(ctx, cars.date(u"dathuur1").isValid(), newCar);
    ctx.ui().runForm(form);
    cars.go(shown);
    // A car deleted in the form must not remain current. Callers recognise this case by eof(), as
    // the car list does after adding one.
    if (cars.isDeleted())
        toEnd(cars);
    return true;
}

} // namespace rental
