#pragma once

#include "app/formmodel.h"

#include <QString>

namespace app {
class RunContext;
}
namespace customers {
class IdCardReader;
}
namespace store {
class WorkArea;
}

// What the new-invoice dialog and the start dialogs share: the number box with its test
// against the invoice headers, the identity-card button and the handling of their buttons.
namespace documents {

// The shared variables' text without the blanks that pad it to its field's width.
QString withoutTrailingBlanks(const QString &text);

inline const QString invoiceExistsMessage = QStringLiteral("De factuur bestaat reeds!");

// Whether a live record of the header table carries the number. The record pointer does not
// move; filters play no part (a number is taken whoever can see it).
bool invoiceNumberTaken(const store::WorkArea &headers, qint64 number);

enum class NumberVerdict {
    Unchanged, // the box holds `zoekfc` (or nothing usable): nothing to do
    Taken,     // the message was shown; `zoekfc` keeps the proposal
    Accepted,  // `zoekfc` holds the typed number
};

// Leaving a number box with what it holds, tested against the invoice headers of slot 1. An
// empty box or 0 is no number: the proposal stays, as for an unchanged box.
NumberVerdict leaveNumberBox(app::RunContext &ctx, const QString &typed);

// The identity-card button: the holder's name into `zklant`, marked as read from a card by
// `zklanteid`; true when the dialog closes. A failed read or a blank surname shows the
// message and changes nothing.
bool readCardName(app::RunContext &ctx, customers::IdCardReader &reader);

inline const QString startOkButton = QStringLiteral("OK");
inline const QString startCancelButton = QStringLiteral("Cancel");

// A start dialog's buttons and number box. OK and Ctrl+W keep what was entered; "Cancel" and
// Escape set `stopfactuur`; the card button, when shown, closes as OK once it has read a name.
class StartFormModel : public app::FormModel
{
public:
    void press(const QString &button) override;
    void ctrlW() override { close(app::FormExit::CtrlW); }
    void escape() override;

protected:
    // `cardButton` is the name of the dialog's identity-card button.
    StartFormModel(app::RunContext &ctx, customers::IdCardReader &reader, QString cardButton);

    // Leaving the number box through its working copy, which then shows `zoekfc` again.
    NumberVerdict leaveNumber(const QString &typed);
    QString numberText() const { return QString::number(m_number); }

    app::RunContext &m_ctx;
    customers::IdCardReader &m_reader;
    const QString m_cardButton;
    bool m_cardShown = false;

private:
    qint64 m_number; // the number box's working copy
};

} // namespace documents
