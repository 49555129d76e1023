/*
 * Prints a payment reminder together with a copy of the invoice, on paper or into a PDF, and can
 * hand that PDF to a new mail. Both entry points begin with prepare(), which makes the invoice
 * current and fills the shared variables for the print. Letter and copy then go through one
 * DocumentOutput: reset, select, herinner, rptprint, finish; a used-car sale on the paper route
 * gets its copy from the sale driver instead. The shared `her` mark is on for the letter and
 * cleared before the end, and backOnInvoice() restores the current invoice between steps.
 */
#include "payments/reminders.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "docflow/drivermail.h"
#include "docflow/driverrules.h"
#include "docflow/pdfwait.h"
#include "documents/docstore.h"
#include "documents/typecode.h"
#include "platform/mailcompose.h"
#include "printing/documentoutput.h"
#include "usedcars/usedcarentries.h"

#include <QDir>
#include <QFileInfo>

namespace lists {

namespace {

using printing::OutputDevice;

bool frenchScreens(app::RunContext &ctx)
{
    return ctx.ui().language() == app::Language::French;
}

// True means there was an error and the user has already been told, so callers only have to
// return.
bool failed(app::RunContext &ctx, const store::Error &e)
{
    if (e.ok())
        return false;
    ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    return true;
}

// The invoice current in slot 1 with its lines in slot 4 and the print context of a reminder;
// false, after a message, when the invoice is no longer in the book.
bool prepare(app::RunContext &ctx, qint64 number, config::FcVar *fc)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &lines = areas[app::slot::lines];
    // The slot may be closed or hold another table; only then is `verkoop` opened in it.
    if (!lines.isOpen() || lines.alias().compare(u"verkoop", Qt::CaseInsensitive) != 0) {
        if (failed(ctx, areas.use(app::slot::lines, QStringLiteral("verkoop"))))
            return false;
    }
    areas.select(app::slot::header);
    store::WorkArea &header = areas[app::slot::header];
    // findDocument() also makes the invoice the current record, which the letterhead choice below
    // and the callers rely on. A closed header area is not searched.
    if (!header.isOpen() || !documents::findDocument(header, number)) {
        ctx.ui().message(frenchScreens(ctx)
                                 ? QStringLiteral("La facture %1 n'existe plus; rien n'est "
                                                  "imprimé.")
                                           .arg(number)
                                 : QStringLiteral("Factuur %1 bestaat niet meer; er wordt niets "
                                                  "afgedrukt.")
                                           .arg(number),
                         app::Icon::Exclamation);
        return false;
    }
    *fc = config::readFcVar(areas[app::slot::fcvar]);
    app::SharedVars &v = ctx.vars;
    v.factdb = QStringLiteral("factuur");
    v.verkdb = QStringLiteral("verkoop");
    v.her = true;
    v.off = false;
    v.email = false;
    v.zoekfc = number;
    v.btw = fc->btwvoet;
    v.printnum = 1;
    v.printheader = true;
    const documents::driver::Letterheads heads = documents::driver::letterheadsOf(
            header.text(u"type"), fc->fcnaam);
    v.header2 = heads.header2;
    v.header3 = heads.header3;
    return true;
}

// Creates the folder on the way, so a first reminder does not fail because `facturen` is not there
// yet.
QString pdfIn(app::RunContext &ctx, const QString &relative)
{
    const QString path = ctx.path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

// Printing may leave another slot selected or another record current; after this call the header
// fields are those of invoice `number` again.
void backOnInvoice(app::RunContext &ctx, qint64 number)
{
    ctx.workAreas().select(app::slot::header);
    documents::findDocument(ctx.workAreas()[app::slot::header], number);
}

// The address of the customer with the invoice's plate; empty when there is none.
QString customerAddress(app::RunContext &ctx, const QString &plate)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &customers = areas[app::slot::klanten];
    if (!customers.isOpen() || customers.alias().compare(u"klanten", Qt::CaseInsensitive) != 0) {
        if (failed(ctx, areas.use(app::slot::klanten, QStringLiteral("klanten"))))
            return {};
    }
    // The seek below uses the active order, so the plate order must be set first.
    if (failed(ctx, customers.setOrder(QStringLiteral("nummerpl"))))
        return {};
    // The key has exactly ten characters in capitals: "1-abc-234" is sought as "1-ABC-234 ". A
    // longer plate is cut.
    const bool found = customers.seek(plate.toUpper().leftJustified(10, u' ', true),
                                      store::WorkArea::SeekMode::Exact);
    areas.select(app::slot::header);
    return found ? customers.text(u"email").trimmed() : QString();
}

} // namespace

QString paperReminderPdf(qint64 number)
{
    return QStringLiteral("facturen/herinnering%1.pdf").arg(number);
}

QString mailReminderPdf(qint64 number)
{
    // The name differs from that of the paper reminder, so for one invoice neither PDF overwrites
    // the other.
    return QStringLiteral("facturen/herinn%1.pdf").arg(number);
}

ReminderMailTexts reminderMailTexts(bool french, qint64 number, const store::Decimal &fcinc)
{
    const QString padded = QString::number(number).rightJustified(8);
    const QString nr = QString::number(number);
    const QString amount = fcinc.rounded(2).toString(2);
    if (french)
        return {QStringLiteral("Rappel payement facture") + padded,
                QStringLiteral("En annexe rapel facture ") + nr + QStringLiteral(" de ") + amount
                        + QStringLiteral(" euro")};
    return {QStringLiteral("Herinnering betaling factuur ") + padded,
            QStringLiteral("Herinnering factuur ") + nr + QStringLiteral(" van ") + amount
                    + QStringLiteral(" euro")};
}

void factherinnering(app::RunContext &ctx, qint64 number)
{
    config::FcVar fc;
    if (!prepare(ctx, number, &fc))
        return;
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    out.reset(ctx);
    out.select(ctx,
               fc.fcdepannag ? OutputDevice::pdf(pdfIn(ctx, paperReminderPdf(number)), true)
                             : OutputDevice::configuredPrinter(fc.printnaam));
    // Pre-printed paper carries the letterhead already.
    ctx.vars.printheader = !fc.preprintedPaper();
    out.herinner(ctx);
    // The invoice type is read next, so the header must be on this invoice again after the letter.
    backOnInvoice(ctx, number);
    if (documents::isUsedCarSale(ctx.workAreas()[app::slot::header].text(u"type"))) {
        // The sale driver prints its own invoice on the paper printer.
        out.finish(ctx);
        // The letter's job has ended and the reminder mark is off before the sale driver starts,
        // so its invoice is printed as a job of its own.
        ctx.vars.her = false;
        usedcars::fcokk(ctx, usedcars::SaleMode::Print);
    } else {
        ctx.vars.printnum = 1;
        ctx.vars.email = false;
        out.rptprint(ctx);
        out.finish(ctx);
    }
    ctx.vars.her = false;
    backOnInvoice(ctx, number);
}

void mailherinnering(app::RunContext &ctx, qint64 number)
{
    config::FcVar fc;
    if (!prepare(ctx, number, &fc))
        return;
    const store::WorkArea &header = ctx.workAreas()[app::slot::header];
    const QString to = customerAddress(ctx, header.text(u"nummerpl"));
    const QString path = pdfIn(ctx, mailReminderPdf(number));
    // Set up before the print job starts and asked only after the job has ended; keep it ahead of
    // select().
    const documents::FreshPdf pdf(path);
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    out.reset(ctx);
    bool printed = false;
    if (out.select(ctx, OutputDevice::pdf(path, false))) {
        // The mailed PDF always carries the letterhead.
        printed = out.herinner(ctx);
        backOnInvoice(ctx, number);
        ctx.vars.email = true;
        ctx.vars.printnum = 1;
        // The call stands to the left of `&&` here and at finish(), so each step runs even when an
        // earlier one failed and the job is still ended. `printed` stays true only if all three
        // steps succeeded.
        printed = out.rptprint(ctx) && printed;
        // The file is written when the job ends: only a whole one is looked for.
        printed = out.finish(ctx) && printed;
    }
    // Cleared on the failure path too, so the next print does not start as a reminder or a mail.
    ctx.vars.her = false;
    ctx.vars.email = false;
    backOnInvoice(ctx, number);
    if (!pdf.waitFor(ctx, printed)) {
        ctx.ui().message(QStringLiteral("De PDF van de herinnering werd niet gemaakt; er wordt "
                                        "geen email opgemaakt.\n")
                                 + QDir::toNativeSeparators(path),
                         app::Icon::Exclamation);
        return;
    }
    // An empty address passes this test: the mail is then opened without a recipient. Only an
    // address that is present but malformed stops here, and the PDF is kept.
    if (!to.isEmpty() && !platform::mail::isPlainAddress(to)) {
        ctx.ui().message(QStringLiteral("Het emailadres van de klant is geen geldig adres; er "
                                        "wordt geen email opgemaakt. De PDF staat in ")
                                 + QDir::toNativeSeparators(path),
                         app::Icon::Exclamation);
        return;
    }
    // The language is that of the invoice, not of the screens. `header` refers to the slot's area,
    // which backOnInvoice() has put on this invoice.
    const ReminderMailTexts texts = reminderMailTexts(
            header.logical(u"frans"), number, header.number(u"fcinc"));
    documents::drivermail::openMail(ctx, {to, texts.subject, texts.body, path});
}

} // namespace lists
