#pragma once

#include "platform/mailcompose.h"
#include "store/decimal.h"

#include <QString>

namespace app {
class RunContext;
}

// The mail the driver opens with a document's PDF.
namespace documents::drivermail {

struct Texts
{
    QString subject;
    QString body;
};

// Subject and body in the document's language: the document word by the type's first four
// characters, the garage name, the number and the total including VAT.
Texts mailTexts(const QString &type,
                bool french,
                const QString &fcnaam,
                qint64 number,
                const store::Decimal &fcinc);

// Opens the mail of the current document of slot 1 (`fcvar` in slot 10) to the address of the
// customer current in slot 2, with the PDF at pdfPath attached, in the mail client the system
// offers, and tells the user what happens.
void composeMail(app::RunContext &ctx, const QString &pdfPath);

// Opens the message in the mail client the system offers and tells the user what happens, as
// the document's mail does; the recipient is taken as it stands.
void openMail(app::RunContext &ctx, const platform::mail::Message &message);

} // namespace documents::drivermail
