/*
 * Builds the two forms that edit the current `klanten` record during a dealer flow, one for the
 * dealer and one for the vehicle. A box is checked and stored when the user leaves it, while the
 * vehicle's fuel and build year wait for save. The buttons only report through the exit code and
 * `stopfactuur`, which tells the calling flow to stop. handedit and autoedit run a form on
 * whatever record is current, so the caller has to position `klanten` first.
 */
#include "customers/dealerforms.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "customers/btwstr.h"
#include "customers/formboxes.h"
#include "customers/formconfig.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/vincheck.h"

namespace customers {

// ---------------------------------------------------------------------------- handedit

HandEditForm::HandEditForm(app::RunContext &ctx)
    : app::RecordForm(ctx)
    , m_french(formConfig(ctx).french)
{}

QString HandEditForm::heading() const
{
    return m_french ? QStringLiteral("Nouvelle Commerçant")
                    : QStringLiteral("Gegevens Handelaar :");
}

QList<app::Box> HandEditForm::boxes() const
{
    // Each row gives field, width, Dutch caption and French caption; the field name is also the
    // box name that leave receives.
    static const app::TextBoxSpec specs[] = {
            {u"klantnaam", 32, u"Naam", u"Nom"},
            {u"klantext", 32, u"Naamext (bvb tav)", u"Naamext (bvb tav)"},
            {u"straat", 32, u"Adres", u"Addresse"},
            {u"postcode", 6, u"Postcode", u"Postcode"},
            {u"plaats", 25, u"Plaats", u"Plaats"},
            {u"land", 25, u"Land", u"Land"},
            {u"klantbtw", 15, u"BTW nummer", u"TVA n°"},
            {u"telefoon", 15, u"Telefoon", u"Telephone"},
            {u"fax", 15, u"Fax", u"Fax"},
            {u"gsm", 15, u"GSM", u"GSM"},
            {u"email", 30, u"Email", u"Email"},
    };
    QList<app::Box> boxes;
    app::appendTextBoxes(boxes, specs, m_french);
    boxes << app::checkBox(QStringLiteral("frans"), QStringLiteral("Franstalig"));
    return boxes;
}

QList<app::FormButton> HandEditForm::buttons() const
{
    return {{QStringLiteral("ok"), QStringLiteral("OK")},
            {QStringLiteral("terug"), QStringLiteral("Terug")}};
}

bool HandEditForm::leave(const QString &box, const QString &text)
{
    if (box == u"klantbtw")
        return store(box, btwstr(text));
    return app::RecordForm::leave(box, text);
}

void HandEditForm::press(const QString &button)
{
    // The way back writes nothing itself and undoes nothing: a VAT number stored when its box was
    // left stays in the record.
    if (button == u"terug") {
        m_ctx.vars.stopfactuur = true;
        close(app::FormExit::Terug);
    } else if (button == u"ok") {
        close(app::FormExit::Ok);
    }
}

// ---------------------------------------------------------------------------- autoedit

AutoEditForm::AutoEditForm(app::RunContext &ctx)
    : app::RecordForm(ctx)
    , m_french(formConfig(ctx).french)
    , m_plateEnabled(isPlaceholderPlate(klanten().text(u"nummerpl")))
    , m_chassis(klanten().text(u"chassisnr"))
    , m_fuel(fuelOption(klanten().text(u"brandstof")))
{}

QList<app::Box> AutoEditForm::boxes() const
{
    static const app::TextBoxSpec plate{u"nummerpl", plateLength, u"Nummerplaat", u"Nr de plaque"};
    static const app::TextBoxSpec make{u"merk", 32, u"Auto ", u"Voiture"};
    static const app::TextBoxSpec chassis{u"chassisnr", vinLength, u"Chassisnr", u"N° Chassis"};
    QList<app::Box> boxes;
    boxes << app::textBox(plate, m_french);
    // last() is the plate box appended just above, so this line has to come before the next
    // append.
    boxes.last().enabled = m_plateEnabled;
    boxes << app::textBox(make, m_french) << app::textBox(chassis, m_french);
    // This applies to the chassis box, now the last one. leaveChassis recognises a scanned code by
    // its leading "%", so the prefix has to survive until then.
    boxes.last().scan = app::ScanRule::KeepPrefix;
    boxes << app::dateBox(QStringLiteral("ingebruik"),
                          m_french ? QStringLiteral("1° Inscrit") : QStringLiteral("1ste gebruik"));
    appendTechnicalBoxes(boxes, m_french, u"sleutelnr");
    boxes << fuelBox(m_french, FuelCaptions::Documents);
    return boxes;
}

QList<app::FormButton> AutoEditForm::buttons() const
{
    return {{QStringLiteral("ok"), QStringLiteral("OK")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

QString AutoEditForm::text(const QString &box) const
{
    // The box shows the last VIN that was stored, or the one read at opening, not the field
    // itself.
    if (box == u"chassisnr")
        return m_chassis;
    return app::RecordForm::text(box);
}

bool AutoEditForm::leave(const QString &box, const QString &text)
{
    if (box == u"nummerpl") {
        if (!m_plateEnabled)
            return true;
        // Any verdict other than Refused lets the user go on.
        return checkPlate(m_ctx.ui(), klanten(), text) != PlateVerdict::Refused;
    }
    if (box == u"chassisnr")
        return leaveChassis(text);
    return app::RecordForm::leave(box, text);
}

// Accepts a VIN along one of three routes. A scanned "%" code loses the "%" and keeps its case. An
// empty text or one of the full length once trimmed is stored in upper case. Any other length
// needs a Yes: 15 characters are then stored as they are in upper case, and of 20 only the first
// 17 remain.
bool AutoEditForm::leaveChassis(const QString &text)
{
    QString stored;
    if (text.startsWith(u'%')) {
        // A scanned code, kept as the scanner sent it.
        stored = text.mid(1, vinLength);
    } else {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.size() == vinLength) {
            stored = trimmed.toUpper();
        } else {
            if (!m_ctx.ui().askYesNo(m_french ? chassisLengthQuestionFrench
                                              : chassisLengthQuestion))
                return false;
            stored = text.left(vinLength).toUpper();
        }
    }
    // The shown copy follows only after a successful store, so a refused VIN never replaces the
    // last one stored.
    if (!store(QStringLiteral("chassisnr"), stored))
        return false;
    m_chassis = stored;
    return true;
}

int AutoEditForm::choice(const QString &) const
{
    // Options count from 0, fuel values from 1.
    return int(m_fuel) - 1;
}

void AutoEditForm::choose(const QString &, int option)
{
    m_fuel = fuelOfChoice(option);
}

// Shared by OK and Ctrl+W, which differ only in the exit code they report.
void AutoEditForm::save(app::FormExit exit)
{
    store::WorkArea &k = klanten();
    const QDate firstUse = k.date(u"ingebruik");
    store(QStringLiteral("nummerpl"), k.text(u"nummerpl").toUpper());
    store(QStringLiteral("chassisnr"), k.text(u"chassisnr").toUpper());
    // The build year follows the date of first use: 7 March 2015 gives "2015", and without a valid
    // date the field is emptied.
    store(QStringLiteral("bouwjaar"),
          firstUse.isValid() ? QStringLiteral("%1").arg(firstUse.year(), 4, 10, QLatin1Char('0'))
                             : QString());
    // The chosen fuel reaches the record only here, so Cancel leaves the fuel letter as it was.
    store(QStringLiteral("brandstof"), fuelOnSave(m_fuel, k.text(u"brandstof")));
    close(exit);
}

void AutoEditForm::press(const QString &button)
{
    if (button == u"ok") {
        save(app::FormExit::Ok);
    } else if (button == u"cancel") {
        // Cancel skips save but does not take back a plate or VIN stored on leaving its box.
        m_ctx.vars.stopfactuur = true;
        close(app::FormExit::Cancel);
    }
}

void AutoEditForm::ctrlW()
{
    save(app::FormExit::CtrlW);
}

app::FormExit handedit(app::RunContext &ctx)
{
    HandEditForm form(ctx);
    return ctx.ui().runForm(form);
}

app::FormExit autoedit(app::RunContext &ctx)
{
    AutoEditForm form(ctx);
    return ctx.ui().runForm(form);
}

} // namespace customers
