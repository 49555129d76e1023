#pragma once

#include "usedcarflows/order/carpaperform.h"
#include "usedcarflows/order/orderterms.h"

namespace usedcars {

// `okkvoorschot`: the order's data screen on the ordered car (slot 9). The car's boxes store
// what is typed at once, the fuel chosen too; the order's boxes edit the terms, "printnum" the
// shared copies. "print" and Ctrl+W close it only with a chassis number of 17 characters;
// "cancel" sets `stopfactuur`; Escape closes it as confirmed, without that test. Opening it
// gives a car without intake date today's.
class OkkvoorschotForm : public CarPaperForm
{
public:
    OkkvoorschotForm(app::RunContext &ctx, OrderTerms &terms);

    QString title() const override { return QStringLiteral("okkvoorschot"); }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    // Leaving the chassis box with 1 to 16 characters warns; the entry stays.
    bool leave(const QString &box, const QString &text) override;
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;
    void choose(const QString &box, int option) override;

private:
    OrderTerms &m_terms;
};

// Runs the screen on the car current in slot 9.
app::FormExit okkvoorschot(app::RunContext &ctx, OrderTerms &terms);

} // namespace usedcars
