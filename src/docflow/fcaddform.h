#pragma once

#include "docflow/startdialogfields.h"

#include <QStringList>

namespace app {
class RunContext;
}
namespace customers {
class IdCardReader;
}

namespace documents {

// The captions of the letterhead options under the garage's firm branch (tokens in `fcnaam`);
// empty when the garage has a single letterhead. Option 1 is the garage's own letterhead.
QStringList letterheadOptions(const QString &fcnaam);

inline const QString letterO = QStringLiteral(
        "Er komt een letter o voor in het chassisnr en dat is niet toegelaten");
inline const QString letterI = QStringLiteral(
        "Er komt een letter i voor in het chassisnr en dat is niet toegelaten");

// The start dialog "fcadd" of a new invoice or credit note. Its boxes edit the shared start
// variables: "znplt" (in general mode the telephone number), "zklant", "zchass", "zhand",
// "zfact" (options invoice and credit note), "fcdat", "zkkm", "zoekfc" (through a working
// copy, under the number test), "zveld1" and "header" (the letterheads). Buttons "OK",
// "Cancel" (sets `stopfactuur`) and "ID Card"; Escape cancels, Ctrl+W is OK.
class FcaddForm : public StartFormModel
{
public:
    FcaddForm(app::RunContext &ctx, customers::IdCardReader &reader);

    QString title() const override { return QStringLiteral("fcadd"); }
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;

private:
    bool m_french;
    bool m_vehicleMode;
    bool m_orderNumber;
    QStringList m_letterheads;
};

} // namespace documents
