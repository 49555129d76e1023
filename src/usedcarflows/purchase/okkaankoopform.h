#pragma once

#include "usedcarflows/stock/carrecordform.h"

namespace usedcars {

// `okkaankoop`: the purchase form on the car being bought, current in `okkazie` (slot 9). The
// boxes store what is typed at once, except the chassis number, which is kept in the buffer
// `chassisnrbc` until OK; "Aantal prints" edits `printnum`. OK and Ctrl+W write the fuel letter
// of the chosen option, the chassis number from the buffer and the VAT percentage of a VAT car,
// and close. Cancel, Escape and the window's close box set `printnum` to 0: nothing prints.
class OkkaankoopForm : public CarRecordForm
{
public:
    explicit OkkaankoopForm(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("okkaankoop"); }
    QList<app::Box> boxes() const override;
    QString text(const QString &box) const override;
    // The chassis buffer takes the text in upper case, cut to 17; no check is made.
    bool leave(const QString &box, const QString &text) override;
    void escape() override;

private:
    void save(app::FormExit exit) override;
    void cancel() override;

    QString m_chassis; // `chassisnrbc`
};

// Opens the purchase form on the car of that record number; exclusive opening is off from then
// on, for the rest of the run.
app::FormExit okkaankoop(app::RunContext &ctx, quint32 recno);

} // namespace usedcars
