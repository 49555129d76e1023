#pragma once

#include "usedcarflows/delivery/deliveryterms.h"
#include "usedcarflows/order/carpaperform.h"

namespace usedcars {

// `okkleveringsbon`: the delivery note's data screen on the car (slot 9), Dutch only. The car's
// boxes store what is typed at once; the fuel options "Diesel", "Benzine", "Hybride", "LPG"
// store the letter D, B, H or L in `brandstof` when chosen. The note's boxes edit the terms,
// "printnum" the shared copies. "print" and Ctrl+W close it only with a chassis number of 17
// characters; "cancel" sets `stopfactuur`; Escape closes it as confirmed. Opening it gives a
// car without intake date today's.
class OkkleveringsbonForm : public CarPaperForm
{
public:
    OkkleveringsbonForm(app::RunContext &ctx, DeliveryTerms &terms);

    QString title() const override { return QStringLiteral("okkleveringsbon"); }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;

private:
    bool *flag(const QString &box) const;

    DeliveryTerms &m_terms;
};

app::FormExit okkleveringsbon(app::RunContext &ctx, DeliveryTerms &terms);

} // namespace usedcars
