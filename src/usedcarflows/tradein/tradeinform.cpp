/*
 * Ties the trade-in screen to the caller's TradeIn by box name: `text`, `isChecked` and `date`
 * read the copy for display, and `leave`, `setChecked` and `leaveDate` write to it straight away.
 * The fuel takes another path: it waits in m_fuel, and `press` turns it into a letter in
 * `brandstof`. A name that a method does not know falls through to an empty or neutral result, so
 * a box added in `boxes` also needs its branch in the methods that read and write it.
 */
#include "usedcarflows/tradein/tradeinform.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "customers/formboxes.h"

namespace usedcars {

namespace {

using app::Box;

const QString fuelBox = QStringLiteral("aankbranx");

// An empty number box holds 0; anything but a number is refused.
bool readNumber(const QString &text, store::Decimal &into)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        into = store::Decimal();
        return true;
    }
    const std::optional<store::Decimal> number = store::Decimal::parse(typed);
    // On a refusal `into` is not touched, so the copy keeps its last good number.
    if (!number)
        return false;
    into = *number;
    return true;
}

// The mirror of readNumber: 0 shows as an empty box, and leaving that box empty gives 0 again.
QString numberText(const store::Decimal &d)
{
    return d.isZero() ? QString() : d.toString();
}

} // namespace

// Keeps a reference, so `tradeIn` must outlive the form. The fuel is taken from its letter once,
// here; a later change of `brandstof` does not reach m_fuel.
TradeInForm::TradeInForm(TradeIn &tradeIn, TradeInScreen screen)
    : m_tradeIn(tradeIn)
    , m_screen(std::move(screen))
    , m_fuel(customers::fuelOption(tradeIn.brandstof))
{}

QList<Box> TradeInForm::boxes() const
{
    QList<Box> out;
    out << app::textBox(QStringLiteral("aankmerx"), 32, QStringLiteral("Merk:"));
    Box chassis = app::textBox(
            QStringLiteral("aankchasx"), app::scannedCodeLength, QStringLiteral("Chassis:"));
    chassis.scan = app::ScanRule::Restart;
    out << chassis;
    out << app::dateBox(QStringLiteral("aankingex"), QStringLiteral("Ingebruik:"));
    out << app::textBox(QStringLiteral("aankaanx"), 11, QStringLiteral("Aankoopeur:"));
    out << app::checkBox(QStringLiteral("aankbtwx"), QStringLiteral("Btwwagen:"));
    out << app::textBox(QStringLiteral("aankkleux"), 20, QStringLiteral("Kleur:"));
    Box km = app::textBox(QStringLiteral("aankkmx"), 6, QStringLiteral("kmstand "));
    km.digitsOnly = true;
    out << km;
    Box cc = app::textBox(QStringLiteral("aankcilx"), 4, QStringLiteral("Cilinderinhoud"));
    cc.digitsOnly = true;
    out << cc;
    // The order of the captions matters: `choice` shows the Fuel value minus one, so the first
    // caption, option 0, stands for the Fuel with value 1.
    out << app::choiceBox(fuelBox,
                          QStringLiteral("Brandstof:"),
                          {QStringLiteral("Diesel"),
                           QStringLiteral("Benzine"),
                           QStringLiteral("Hybride"),
                           QStringLiteral("LPG"),
                           QStringLiteral("Elektr."),
                           QStringLiteral("CNG")});
    return out;
}

QList<app::FormButton> TradeInForm::buttons() const
{
    return {{QStringLiteral("ok"), QStringLiteral("OK")}};
}

QString TradeInForm::text(const QString &box) const
{
    if (box == u"aankmerx")
        return m_tradeIn.merk;
    if (box == u"aankchasx")
        return m_tradeIn.chassis;
    if (box == u"aankaanx")
        return numberText(m_tradeIn.amount);
    if (box == u"aankkleux")
        return m_tradeIn.kleur;
    if (box == u"aankkmx")
        return numberText(m_tradeIn.km);
    if (box == u"aankcilx")
        return numberText(m_tradeIn.cilinder);
    return {};
}

bool TradeInForm::leave(const QString &box, const QString &text)
{
    if (box == u"aankmerx") {
        m_tradeIn.merk = text.left(32);
    } else if (box == u"aankchasx") {
        // A scanned number may run to 22 characters.
        const QString chassis = text.left(app::scanInputLength);
        m_tradeIn.chassis = m_screen.upperCaseOnLeave ? chassis.toUpper() : chassis;
    } else if (box == u"aankaanx") {
        return readNumber(text, m_tradeIn.amount);
    } else if (box == u"aankkleux") {
        m_tradeIn.kleur = text.left(20);
    } else if (box == u"aankkmx") {
        return readNumber(text, m_tradeIn.km);
    } else if (box == u"aankcilx") {
        return readNumber(text, m_tradeIn.cilinder);
    }
    // Reached by the plain text boxes and by unknown names; only a number box can refuse its text.
    return true;
}

bool TradeInForm::isChecked(const QString &box) const
{
    return box == u"aankbtwx" && m_tradeIn.vatCar;
}

void TradeInForm::setChecked(const QString &box, bool on)
{
    if (box == u"aankbtwx")
        m_tradeIn.vatCar = on;
}

QDate TradeInForm::date(const QString &box) const
{
    return box == u"aankingex" ? m_tradeIn.ingebruik : QDate();
}

void TradeInForm::leaveDate(const QString &box, const QDate &date)
{
    if (box == u"aankingex")
        m_tradeIn.ingebruik = date;
}

int TradeInForm::choice(const QString &box) const
{
    // A Fuel of value 0 gives -1, the same answer as for a box without options.
    return box == fuelBox ? int(m_fuel) - 1 : -1;
}

void TradeInForm::choose(const QString &box, int option)
{
    if (box == fuelBox)
        m_fuel = customers::fuelOfChoice(option);
}

void TradeInForm::press(const QString &button)
{
    if (button != u"ok")
        return;
    // The old letter goes along so that it can be kept when no fuel is chosen. Both this and the
    // upper-casing come before the close, so the caller finds the copy complete.
    m_tradeIn.brandstof = customers::fuelOnSave(m_fuel, m_tradeIn.brandstof);
    if (m_screen.upperCaseOnOk)
        m_tradeIn.chassis = m_tradeIn.chassis.toUpper();
    close(app::FormExit::Ok);
}

app::FormExit editTradeIn(app::RunContext &ctx, TradeIn &tradeIn, const TradeInScreen &screen)
{
    // The form lives only for this call, but its edits stay in the caller's object whatever the
    // exit, so a caller that wants to drop them has to discard its copy.
    TradeInForm form(tradeIn, screen);
    return ctx.ui().runForm(form);
}

} // namespace usedcars
