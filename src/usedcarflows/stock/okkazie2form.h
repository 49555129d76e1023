#pragma once

#include "usedcarflows/stock/carrecordform.h"

namespace usedcars {

// `okkazie2`: the record form on the current car of `okkazie` (slot 9). The boxes store what is
// typed at once; OK and Ctrl+W add the fuel letter of the chosen option, the chassis number in
// upper case and the VAT percentage of a VAT car, and close. Cancel deletes the car the form
// appended itself; Escape only closes.
class Okkazie2Form : public CarRecordForm
{
public:
    // `created`: the form appended the current car on opening.
    Okkazie2Form(app::RunContext &ctx, bool created);

    QString title() const override { return QStringLiteral("okkazie2"); }
    bool maximised() const override { return true; }
    QList<app::Box> boxes() const override;
    // The chassis number is stored in upper case, cut to 17, and warned about.
    bool leave(const QString &box, const QString &text) override;

    bool created() const { return m_created; }

private:
    void save(app::FormExit exit) override;
    void cancel() override;

    bool m_created;
};

// Opens the record form on a new car (recno 0: a blank record with today's intake date is
// appended) or on the car of that record number. Deleted records are hidden and exclusive
// opening is off from then on, for the rest of the run.
app::FormExit okkazie2(app::RunContext &ctx, quint32 recno);

} // namespace usedcars
