/*
 * Keeps its own copy of the period and lets the two date boxes edit it in place, so the caller
 * reads the result from the form after it has closed. The box and button names tie the lists given
 * out by boxes and buttons to the comparisons in date, leaveDate and press; an unknown name
 * changes nothing and reads as an empty date.
 */
#include "usedcarflows/balance/autorapform.h"

namespace usedcars {

namespace {

const QString startBox = QStringLiteral("datum1");
const QString endBox = QStringLiteral("datum2");
const QString onButton = QStringLiteral("verder");
const QString backButton = QStringLiteral("terug");

} // namespace

AutorapForm::AutorapForm(const BalancePeriod &period, bool french)
    : m_period(period)
    , m_french(french)
{}

QString AutorapForm::heading() const
{
    return m_french ? QStringLiteral("Codes/articles utilisée pendant la period")
                    : QStringLiteral("Balans van de okkazieverkoop gedurende periode");
}

QList<app::Box> AutorapForm::boxes() const
{
    return {app::dateBox(startBox,
                         m_french ? QStringLiteral("Start Date")
                                  : QStringLiteral("Geef de start-datum in : ")),
            app::dateBox(endBox,
                         m_french ? QStringLiteral("Jusque ")
                                  : QStringLiteral("Geef de eind-datum in : "))};
}

QList<app::FormButton> AutorapForm::buttons() const
{
    return {{onButton, QStringLiteral("Verder")}, {backButton, QStringLiteral("Terug")}};
}

QDate AutorapForm::date(const QString &box) const
{
    if (box == startBox)
        return m_period.start;
    if (box == endBox)
        return m_period.end;
    return {};
}

// The date is kept as it comes, so an empty one, or an end before the start, reaches the caller.
void AutorapForm::leaveDate(const QString &box, const QDate &date)
{
    if (box == startBox)
        m_period.start = date;
    else if (box == endBox)
        m_period.end = date;
}

void AutorapForm::press(const QString &button)
{
    // A press after the close must not change `m_skip`, which the caller reads once the form is
    // done.
    if (isClosed())
        return;
    if (button == onButton) {
        m_skip = false;
        close(app::FormExit::Ok);
    } else if (button == backButton) {
        m_skip = true;
        close(app::FormExit::Terug);
    }
}

} // namespace usedcars
