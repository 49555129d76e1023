#pragma once

#include "app/formmodel.h"
#include "usedcarflows/balance/balancereport.h"

namespace usedcars {

// `autorap`: the period dialog of the yearly balance over its own `datum1` and `datum2`.
// `skip` is set from the start: only "Verder" clears it; "Terug" and closing the window
// leave it set.
class AutorapForm : public app::FormModel
{
public:
    AutorapForm(const BalancePeriod &period, bool french);

    QString title() const override { return QStringLiteral("autorap"); }
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &) const override { return {}; }
    bool leave(const QString &, const QString &) override { return true; }
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;
    void press(const QString &button) override;

    const BalancePeriod &period() const { return m_period; }
    bool skip() const { return m_skip; }

private:
    BalancePeriod m_period;
    bool m_french;
    bool m_skip = true;
};

} // namespace usedcars
