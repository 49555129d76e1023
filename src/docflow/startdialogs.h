#pragma once

#include "docflow/startdialogfields.h"

namespace app {
class RunContext;
} // namespace app
namespace customers {
class IdCardReader;
} // namespace customers

// The start dialogs of the trades' and lists' document flows. Each edits shared variables its
// caller created (`znplt`, `zklant`, `zklanteid`, `zhand`, `fcdat`, `zdatum`, `zoekfc`,
// `stopfactuur`; the rental dialog also two fields of the current `huurcont` record) and writes
// no document. Boxes are named after the variable or field they edit ("znplt", "zklant",
// "zhand", "fcdat", "zdatum", "zoekfc", "autokmback", "autokm"); the buttons are "OK", "Cancel"
// and "EID Card".
namespace documents {

enum class StartDialog {
    Fcadd2,  // a sale of a used or new car
    Fcadd3,  // a used-car purchase from a private seller
    Fcadd3b, // another customer for an invoice
    Fcadd3c, // the commission invoice of a consignment sale
    Fcadd4,  // a work order
    Fcadd5,  // an order form, delivery note or offer
    Fcadd6,  // an invoice made from an estimate
    Fcadd7,  // renumbering, workshop import, estimate to invoice
    Fcadd8,  // a rental contract
    Fcadd9,  // a rental invoice
};

// The boxes a start dialog can have, in the order they are shown.
enum StartField : unsigned {
    RentalKmBack = 1u << 0, // `autokmback` of the current `huurcont`
    RentalKm = 1u << 1,     // `autokm` of the current `huurcont`
    Plate = 1u << 2,        // `znplt`
    Name = 1u << 3,         // `zklant`
    Dealer = 1u << 4,       // `zhand`
    OrderDate = 1u << 5,    // `zdatum`
    DocumentDate = 1u << 6, // `fcdat`
    Number = 1u << 7,       // `zoekfc`, through its working copy
};

// One dialog: its window title (the module name), its heading in both languages (null for
// none), its boxes and what it does beyond them.
struct StartDialogVariant
{
    StartDialog dialog;
    const char16_t *title;
    const char16_t *heading;
    const char16_t *headingFrench; // null: the Dutch heading stays
    unsigned fields;
    bool french;          // false: no French captions at all
    bool cardButton;      // the identity-card button (hidden when the configuration says so)
    bool numberWithColon; // the number label ends in ":" instead of "?"
    bool noteSameNumber;  // leaving the number box unchanged says so
};

const StartDialogVariant &startDialogVariant(StartDialog dialog);

inline const QString sameNumberMessage = QStringLiteral("factuurnummer blijft gelijk");

// The dialogs as one form. OK and Ctrl+W keep what was entered; "Cancel" and Escape set
// `stopfactuur` (Escape stops every flow, also those that test only the flag); a card read
// with a surname closes as OK.
class StartDialogForm : public StartFormModel
{
public:
    StartDialogForm(app::RunContext &ctx, StartDialog dialog, customers::IdCardReader &reader);

    QString title() const override;
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;

private:
    bool has(StartField field) const { return (m_variant.fields & field) != 0; }
    bool leaveKm(const QString &field, const QString &text);

    const StartDialogVariant &m_variant;
    bool m_french;
};

// Shows the dialog; gives how it was closed (Escape when its window went with it open).
app::FormExit startDialog(app::RunContext &ctx,
                          StartDialog dialog,
                          customers::IdCardReader &reader);
// The same with the run's identity-card tool.
app::FormExit startDialog(app::RunContext &ctx, StartDialog dialog);

} // namespace documents
