#pragma once

#include "store/decimal.h"

#include <QString>

namespace app {
class RunContext;
}

// The payment reminders of one invoice of the book in slot 1 (`fcvar` in slot 10): the
// reminder letter and, in the same print, a copy of the invoice. Both print with the
// letterhead that the invoice's stored type names.
namespace lists {

// `facturen/herinnering<nr>.pdf` and `facturen/herinn<nr>.pdf` under the install directory.
QString paperReminderPdf(qint64 number);
QString mailReminderPdf(qint64 number);

struct ReminderMailTexts
{
    QString subject;
    QString body;
};
// In the invoice's language: the number right-aligned in 8 in the subject, as it is in the
// body, the total with two decimals and a point.
ReminderMailTexts reminderMailTexts(bool french, qint64 number, const store::Decimal &fcinc);

// On the paper printer (the configured one or the default), or with PDF-only output into
// its PDF, which is then shown. A used-car sale gets its copy from the sale driver.
void factherinnering(app::RunContext &ctx, qint64 number);

// Into its PDF, always with the letterhead, then a new mail in the mail client to the
// customer with the invoice's plate, the PDF attached. Without the PDF, or to an address the
// client could misread, no mail is opened and the user is told.
void mailherinnering(app::RunContext &ctx, qint64 number);

} // namespace lists
