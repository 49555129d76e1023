#pragma once

#include "app/formmodel.h"

#include <QDate>

// The form on which the user corrects the VIN and the reading of the invoice current in slot 1
// after the registry doubted them; its VIN and km boxes edit the invoice in place.
namespace carpass {

class CorrectionForm : public app::RecordForm
{
public:
    CorrectionForm(app::RunContext &ctx, const QString &reason, const QDate &today);
    QString title() const override { return QStringLiteral("carpasscorr"); }
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    void edited(const QString &box, const QString &text) override;
    void press(const QString &button) override;

    bool confirmed() const { return m_confirmed; }
    bool confirmEnabled() const { return m_enabled; }

private:
    QString m_reason;
    QDate m_today;
    QString m_newKm = QStringLiteral("0");
    bool m_enabled = false;
    bool m_confirmed = false;
};

// The form run modally; true when the correction was confirmed.
bool carpasscorr(app::RunContext &ctx, const QString &reason);

} // namespace carpass
