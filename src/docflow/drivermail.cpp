/*
 * Writes the subject and body of a document's mail, in French or Dutch, and opens it in the mail
 * client for the user to finish. composeMail gathers the data from the work areas, has mailTexts
 * build the texts, drops a doubtful address and hands over to openMail. openMail reads no work
 * area, so it can also take a message made elsewhere; it reports the outcome to the user and
 * returns nothing.
 */
#include "docflow/drivermail.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "config/garagename.h"
#include "platform/mailcompose.h"

namespace documents::drivermail {

namespace {

QString documentWord(const QString &type, bool french)
{
    // Each word below ends in a space because mailTexts puts the garage name or the number
    // straight after it.
    const QString head = type.left(4).toUpper();
    if (head == u"BEST")
        return french ? QStringLiteral("Devis ") : QStringLiteral("Bestek ");
    if (head == u"OFFE")
        return french ? QStringLiteral("Offre ") : QStringLiteral("Offerte ");
    if (head == u"LEVE")
        return french ? QStringLiteral("Livraison ") : QStringLiteral("Levering ");
    // Types with another beginning, an empty one included, count as invoices.
    return french ? QStringLiteral("Facture ") : QStringLiteral("Factuur ");
}

void notice(app::RunContext &ctx, const QString &text)
{
    ctx.ui().message(text, app::Icon::Information, QString(), 2000);
}

} // namespace

Texts mailTexts(const QString &type,
                bool french,
                const QString &fcnaam,
                qint64 number,
                const store::Decimal &fcinc)
{
    const QString word = documentWord(type, french);
    const QString amount = fcinc.rounded(2).toString(2);
    const QString nr = QString::number(number);
    Texts t;
    // The name as printed: the letterhead code after a "#" is the program's, not the garage's.
    t.subject = word + config::printedGarageName(fcnaam).trimmed();
    t.body = french ? QStringLiteral("En annexe ") + word + nr + QStringLiteral(" de €") + amount
                    : QStringLiteral("In bijlage ") + word + nr + QStringLiteral(" van €") + amount;
    return t;
}

void composeMail(app::RunContext &ctx, const QString &pdfPath)
{
    store::WorkAreas &areas = ctx.workAreas();
    const store::WorkArea &header = areas[app::slot::header];
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    // The number comes from zoekfc but the type, language and total from the current header, so
    // the caller must have that very document current in the header slot.
    const Texts texts = mailTexts(header.text(u"type"),
                                  header.logical(u"frans"),
                                  fc.fcnaam,
                                  ctx.vars.zoekfc,
                                  header.number(u"fcinc"));
    platform::mail::Message message{
            areas[app::slot::klanten].text(u"email").trimmed(), texts.subject, texts.body, pdfPath};
    // An address the client could misread (several addresses, a name, stray characters) is
    // left for the user to type in the mail itself.
    if (!message.to.isEmpty() && !platform::mail::isPlainAddress(message.to))
        message.to.clear();
    // openMail takes the recipient as given, so the address has to be cleared before this call.
    openMail(ctx, message);
}

void openMail(app::RunContext &ctx, const platform::mail::Message &message)
{
    using Status = platform::mail::Result::Status;
    const platform::MailClientProbe &probe = *ctx.probes.mail;
    // Looking for the client first keeps the opening notice from appearing when there is none.
    if (!probe.find()) {
        notice(ctx,
               QStringLiteral(
                       "De Thunderbird Email client is niet geïnstalleerd op deze computer    "));
        return;
    }
    notice(ctx, QStringLiteral("Email client wordt opgeroepen... een ogenblik geduld      "));
    const platform::mail::Result result = platform::mail::compose(probe, message);
    // compose() can still report a missing client after the probe found one, so both cases show
    // the same text.
    if (result.status == Status::NoClient)
        notice(ctx,
               QStringLiteral(
                       "De Thunderbird Email client is niet geïnstalleerd op deze computer    "));
    else if (result.status == Status::NotStarted)
        ctx.ui().message(QStringLiteral("Het email programma kon niet gestart worden: ")
                                 + result.program,
                         app::Icon::Exclamation);
}

} // namespace documents::drivermail
