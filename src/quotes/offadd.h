#pragma once

#include "docflow/startdialogfields.h"

#include <QStringList>
#include <QtGlobal>

namespace app {
class RunContext;
}
namespace customers {
class IdCardReader;
}

namespace lists {

// The letterhead options of a quote: "Garage", "ZEPA", "NERU" for the "zepa" firm, "Garage"
// and the firm's own word for a "#" firm (the later wins), none otherwise.
QStringList quoteLetterheadOptions(const QString &fcnaam);

// The start dialog "offadd" of a new quote, estimate or delivery note. Boxes "znplt" (in
// general mode the telephone number), "zklant", "zdoc" (quote or estimate), "fcdat" and
// "header" (the letterheads); buttons "OK", "Cancel" (sets `stopfactuur`) and "EID Card".
class OffaddForm : public documents::StartFormModel
{
public:
    OffaddForm(app::RunContext &ctx, customers::IdCardReader &reader);

    QString title() const override { return QStringLiteral("offadd"); }
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;

    bool quote() const { return m_quote; }

private:
    bool m_french;
    bool m_vehicleMode;
    bool m_deliveryNotes;
    bool m_quote = false; // the second choice, the estimate, is preselected
    QStringList m_letterheads;
};

// Everything of `offadd` before the driver, with the card reader given: the number, the
// dialog and the customer. True when the driver is to run (`zdoc` set, the customer current
// in slot 2). Slot 1 is selected afterwards either way.
bool offaddPrepare(app::RunContext &ctx, customers::IdCardReader &reader);

// `offadd`: a new document of the quote book through the driver. Expects `offerte` in slot 1
// and `fcvar` in slot 10.
void offadd(app::RunContext &ctx);

// `offedit`: document `number` of the quote book, current in slot 1, through the driver.
void offedit(app::RunContext &ctx, qint64 number);

} // namespace lists
