/*
 * Runs a one-box dialog for an odometer reading and hands back a number. Typed text goes through
 * type(), the one place that changes the box's text after construction. The ways out meet in
 * finish(), which sets the result and closes the form; kilometer() falls back on the reading it
 * was given if the form comes back still open.
 */
#include "customers/kilometer.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "customers/formconfig.h"

namespace customers {

namespace {

const QString boxName = QStringLiteral("km");

bool digitsOnly(const QString &text)
{
    // Empty text passes, so the box can be cleared while typing.
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

KilometerForm::KilometerForm(int reading, bool french)
    : m_given(reading)
    , m_french(french)
    , m_text(QString::number(reading))
    , m_result(reading)
{}

QList<app::Box> KilometerForm::boxes() const
{
    app::Box b;
    b.name = boxName;
    b.label = m_french ? QStringLiteral("Donnez le kilometrage svp")
                       : QStringLiteral("Geef de kilometerstand van de wagen ");
    b.maxLength = digits;
    b.digitsOnly = true;
    return {b};
}

QList<app::FormButton> KilometerForm::buttons() const
{
    return {{QStringLiteral("cancel"), QStringLiteral("Cancel")},
            {QStringLiteral("ok"), QStringLiteral("OK")}};
}

QString KilometerForm::text(const QString &) const
{
    return m_text;
}

bool KilometerForm::type(const QString &text)
{
    if (text.size() > digits || !digitsOnly(text))
        return false;
    m_text = text;
    return true;
}

void KilometerForm::finish(app::FormExit exit)
{
    if (isClosed())
        return;
    // Eight digits give at most 99999999, which fits an int.
    m_result = exit == app::FormExit::Ok ? m_text.toInt() : m_given;
    close(exit);
}

bool KilometerForm::leave(const QString &, const QString &text)
{
    // Text that type() refuses leaves the earlier text in place, and that is what gets converted:
    // with 1200 held, leaving with "12a" gives 1200.
    type(text);
    finish(app::FormExit::Ok);
    return true;
}

void KilometerForm::press(const QString &button)
{
    finish(button == u"ok" ? app::FormExit::Ok : app::FormExit::Cancel);
}

void KilometerForm::escape()
{
    finish(app::FormExit::Escape);
}

int kilometer(app::RunContext &ctx, int reading)
{
    KilometerForm form(reading, formConfig(ctx).french);
    ctx.ui().runForm(form);
    return form.isClosed() ? form.result() : reading;
}

} // namespace customers
