/*
 * Runs the correction dialog and writes the corrected VIN and reading to the invoice. The VIN and
 * fckm boxes store as they are left, but the new reading stays in m_newKm until the user confirms.
 * m_enabled says whether confirming is possible: edited() turns it on and leave() decides by the
 * number. press() then writes both fields and sets m_confirmed, which carpasscorr() hands back
 * after the form closes.
 */
#include "carpass/correctionform.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "store/value.h"
#include "store/workareas.h"

namespace carpass {

namespace {

// These three boxes are held by the form and not by the invoice, so text() and leave() must deal
// with them before passing a box on to RecordForm.
const QString reasonBox = QStringLiteral("reden");
const QString dateBox = QStringLiteral("datum");
const QString newKmBox = QStringLiteral("nieuwkm");
const QString confirmButton = QStringLiteral("correctie");
const QString cancelButton = QStringLiteral("cancel");
// The invoice's km field holds six digits.
constexpr qint64 largestKm = 999999;

} // namespace

CorrectionForm::CorrectionForm(app::RunContext &ctx, const QString &reason, const QDate &today)
    : app::RecordForm(ctx, app::slot::header)
    , m_reason(reason)
    , m_today(today)
{}

QString CorrectionForm::heading() const
{
    return QStringLiteral("De kilometerstand die zojuist is ingegeven is volgens car-pass foutief");
}

QList<app::Box> CorrectionForm::boxes() const
{
    // Reason and date are for reading only; leave() accepts both without storing anything.
    app::Box reason = app::textBox(reasonBox, 0, QStringLiteral("Reden : "));
    reason.enabled = false;
    app::Box date = app::textBox(dateBox, 10, QStringLiteral("Datum :"));
    date.enabled = false;
    app::Box km = app::textBox(QStringLiteral("fckm"), 6, QStringLiteral("Kilometerstand :"));
    km.digitsOnly = true;
    // 7 here against 6 for fckm: leave() has its own message for a number above 999999, such as
    // 1000000.
    app::Box newKm = app::textBox(newKmBox, 7, QStringLiteral("Nieuwe kilometerstand :"));
    newKm.digitsOnly = true;
    return {reason,
            date,
            app::textBox(QStringLiteral("chassisnr"), 17, QStringLiteral("Chassisnummer :")),
            km,
            newKm};
}

QList<app::FormButton> CorrectionForm::buttons() const
{
    return {{confirmButton, QStringLiteral("correctie uitvoeren"), m_enabled},
            {cancelButton, QStringLiteral("Cancel")}};
}

QString CorrectionForm::text(const QString &box) const
{
    if (box == reasonBox)
        return m_reason;
    if (box == dateBox)
        return m_today.toString(Qt::ISODate);
    if (box == newKmBox)
        return m_newKm;
    // Shown as a whole number, taken from the invoice at each call, so a value just stored by
    // leave() appears here.
    if (box == u"fckm")
        return QString::number(record().number(u"fckm").toInt());
    return app::RecordForm::text(box);
}

// Typing turns the button on without a look at the number; this also revives it after leave()
// rejected an earlier one.
void CorrectionForm::edited(const QString &box, const QString &)
{
    if (box == newKmBox)
        m_enabled = true;
}

bool CorrectionForm::leave(const QString &box, const QString &text)
{
    if (box == reasonBox || box == dateBox)
        return true;
    if (box == u"fckm") {
        bool ok = false;
        // An empty box counts as 0. The conversion is skipped then and ok stays false, which is
        // why the test below looks at emptiness first.
        const qint64 km = text.trimmed().isEmpty() ? 0 : text.trimmed().toLongLong(&ok);
        if (!text.trimmed().isEmpty() && (!ok || km < 0 || km > largestKm))
            return false;
        return store(QStringLiteral("fckm"), store::Value(store::Decimal::fromInt(km)));
    }
    if (box != newKmBox)
        return app::RecordForm::leave(box, text);
    m_newKm = text.trimmed();
    bool ok = false;
    const qint64 km = m_newKm.isEmpty() ? 0 : m_newKm.toLongLong(&ok);
    // Text that is no number gives false. The two checks below give true and only turn the button
    // off, after a message.
    if (!m_newKm.isEmpty() && !ok) {
        m_enabled = false;
        return false;
    }
    if (km > largestKm) {
        m_ctx.ui().message(QStringLiteral("De kilometerstand kan niet groter zijn dan 999999"),
                           app::Icon::Exclamation);
        m_enabled = false;
        return true;
    }
    // Compared with the fckm the invoice holds now: against 120000, a new reading of 119999 is
    // rejected and 120000 is accepted.
    if (km < record().number(u"fckm").toInt()) {
        m_ctx.ui().message(QStringLiteral("De kilometersstand is kleiner"));
        m_enabled = false;
        return true;
    }
    m_enabled = true;
    return true;
}

void CorrectionForm::press(const QString &button)
{
    if (button == cancelButton) {
        // Said here, before closing; carpasscorr() recognises the Cancel exit and does not say it
        // again.
        m_ctx.ui().message(QStringLiteral(
                "Correctie is afgebroken, doe manuele correctie via carpass website"));
        close(app::FormExit::Cancel);
        return;
    }
    if (button != confirmButton || !m_enabled)
        return;
    // The button may be pressed with the box never left: judge what it holds.
    if (!leave(newKmBox, m_newKm) || !m_enabled)
        return;
    // The registry's VIN is stored without outer blanks and in capitals, even if the user never
    // touched its box.
    const QString vin = record().text(u"chassisnr").trimmed().toUpper();
    if (!store(QStringLiteral("chassisnr"), store::Value(vin))
        || !store(QStringLiteral("fckm"),
                  store::Value(
                          store::Decimal::fromInt(m_newKm.isEmpty() ? 0 : m_newKm.toLongLong()))))
        return;
    // Set only after both writes succeeded, and before closing, because carpasscorr() reads it
    // once the form has returned.
    m_confirmed = true;
    close(app::FormExit::Ok);
}

bool carpasscorr(app::RunContext &ctx, const QString &reason)
{
    CorrectionForm form(ctx, reason, app::today(ctx));
    ctx.ui().runForm(form);
    // Covers a form that ended by neither button, so that the user still hears that the correction
    // was not made.
    if (!form.confirmed() && form.exit() != app::FormExit::Cancel)
        ctx.ui().message(QStringLiteral(
                "Correctie is afgebroken, doe manuele correctie via carpass website"));
    return form.confirmed();
}

} // namespace carpass
