/*
 * A dialog asks for a number and appendCopies adds that many records to gvdwagen, built from its
 * current record. The dialog leaves its answer in m_aantal, which is 0 after Cancel or Escape, so
 * nwcopy need not look at how the form was closed. The source values are read before the first
 * append, because appending makes the new record current.
 */
#include "newcarflows/carcopies.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "newcarflows/newcarflows.h"
#include "newcarflows/storeerror.h"
#include "newcars/optionpricing.h"

#include <vector>

namespace newcars {

namespace {

const QString numberBox = QStringLiteral("aantal");

// What a copy takes over from its car; every other field stays blank.
QStringList copiedFields()
{
    // merk and chassis are left out because appendCopies gives each copy its own. factnr is left
    // out too, so a copy takes no invoice number from its car.
    QStringList out{QStringLiteral("cilinder"),
                    QStringLiteral("kw"),
                    QStringLiteral("brandstof"),
                    QStringLiteral("motornr"),
                    QStringLiteral("sleutelnr"),
                    QStringLiteral("kleur"),
                    QStringLiteral("catprijs"),
                    QStringLiteral("kortcat")};
    for (int row = 1; row <= optionRows; ++row)
        out << optionTextField(row) << optionPriceField(row) << optionDiscountField(row);
    out << QStringLiteral("factopm") << QStringLiteral("btwnw") << QStringLiteral("jaargar")
        << QStringLiteral("stock") << QStringLiteral("garantie") << QStringLiteral("co2")
        << QStringLiteral("nox") << QStringLiteral("verbruik") << QStringLiteral("gearbox")
        << QStringLiteral("euronorm") << QStringLiteral("bestexcl") << QStringLiteral("bestbtw");
    return out;
}

} // namespace

QList<app::Box> CopyDialog::boxes() const
{
    app::Box box = app::textBox(
            numberBox, 3, QStringLiteral("Hoeveel keer wilt u deze wagen kopiëren? "));
    // Three digits fit in the box, so 100 to 999 can be typed; appendCopies enforces the limit.
    box.digitsOnly = true;
    return {box};
}

QList<app::FormButton> CopyDialog::buttons() const
{
    return {{QStringLiteral("kopieer"), QStringLiteral("Kopieer")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel ")}};
}

QString CopyDialog::text(const QString &box) const
{
    return box == numberBox ? QString::number(m_aantal) : QString();
}

bool CopyDialog::leave(const QString &box, const QString &text)
{
    if (box != numberBox)
        return true;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // Empty text fails toInt as well, and m_aantal then keeps its previous value.
    if (!ok)
        return false;
    m_aantal = n;
    return true;
}

void CopyDialog::press(const QString &button)
{
    if (button == u"kopieer") {
        close(app::FormExit::Ok);
    } else if (button == u"cancel") {
        m_aantal = 0;
        close(app::FormExit::Cancel);
    }
}

QString copyChassis(const QDate &day, const QTime &time, int k)
{
    // On 1 January 2000 at 01:00:00, copy 1 gets "CPY" + "2451545" + "03600" + "1", 16 characters.
    // A two-digit k fills the 17 exactly, so up to 99 nothing is cut. An invalid date or time
    // counts as 0.
    const qint64 julian = day.isValid() ? day.toJulianDay() : 0;
    const int seconds = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
    return (QStringLiteral("CPY") + QString::number(julian).rightJustified(7, u'0')
            + QString::number(seconds).rightJustified(5, u'0') + QString::number(k))
            .left(17);
}

QString copyMake(const QString &make, int k)
{
    // "golf" and 3 give "golf copy  3". The suffix takes 8 positions, so a make of up to 24
    // characters keeps its whole number.
    return (make.trimmed() + QStringLiteral(" copy ") + QString::number(k).rightJustified(2))
            .left(32);
}

bool appendCopies(app::RunContext &ctx, int count)
{
    if (count <= 0)
        return true;
    if (count > maxCopies) {
        ctx.ui().message(config::currentFcVar(ctx).frans
                                 ? QStringLiteral("Maximum 99 copies à la fois")
                                 : QStringLiteral("Hoogstens 99 kopieën tegelijk"),
                         app::Icon::Stop);
        return false;
    }
    store::WorkArea &cars = ctx.workAreas().area(app::slot::gvdwagen);
    const QString make = cars.text(u"merk");
    std::vector<std::pair<QString, store::Value>> values;
    for (const QString &field : copiedFields())
        values.emplace_back(field, cars.value(field));
    // Read once for the run, so the chassis numbers of one run differ in k alone.
    const QDate day = app::today(ctx);
    const QTime time = app::timeOfDay(ctx);
    for (int k = 1; k <= count; ++k) {
        // After the first error the remaining writes of this copy are skipped, and that error
        // reaches writeSucceeded. Copies completed before it stay in the table: a failure at copy
        // 3 leaves the first two.
        store::Error e = cars.appendBlank();
        if (!e)
            e = cars.replace(u"merk", copyMake(make, k));
        if (!e)
            e = cars.replace(u"chassis", copyChassis(day, time, k));
        for (const auto &[field, value] : values) {
            if (!e)
                e = cars.replace(field, value);
        }
        if (!writeSucceeded(ctx, e))
            return false;
    }
    return true;
}

void nwcopy(app::RunContext &ctx)
{
    CopyDialog dialog;
    ctx.ui().runForm(dialog);
    appendCopies(ctx, dialog.aantal());
    ctx.workAreas().select(app::slot::gvdwagen);
}

} // namespace newcars
