#pragma once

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
// against the invoice headers, and the identity-card button.
namespace documents {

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

} // namespace documents
