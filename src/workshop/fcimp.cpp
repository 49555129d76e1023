/*
 * Makes an invoice of one plate's finished job in the workshop's transfer tables. The settings and
 * the transfer tables are read first, the user picks a job and confirms number and date, and then
 * header, customer, lines and delete marks are written in a single unit of work. Only after that
 * commit come the customer form, the completion and pricing of the header, and the editor. The
 * steps hand data on through `ctx.vars`, mainly `zoekfc` and `fcdat`, and through the current
 * records of the slots, so their order matters.
 */
#include "workshop/fcimp.h"

#include "app/clock.h"
#include "app/newmonth.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "customers/btwstr.h"
#include "customers/headercustomer.h"
#include "customers/klantedit.h"
#include "customers/klantenzoek2.h"
#include "docflow/factform.h"
#include "docflow/startdialogs.h"
#include "documents/docstore.h"
#include "documents/totals.h"
#include "documents/vat.h"
#include "books/fieldwrites.h"
#include "books/plateseek.h"
#include "workshop/transfertables.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

namespace lists {

namespace {

using store::Error;
using store::WorkArea;

const QString noDirectory = QStringLiteral("De onedrive directory is niet gevonden");
const QString noJob = QStringLiteral("Er is zijn geen afgewerkte nummerplaten gevonden");

// The job's fields that the customer record takes as they are.
const char16_t *const customerFields[] = {
        u"klantnaam",  u"straat",   u"postcode",  u"plaats",    u"telefoon", u"chassisnr", u"frans",
        u"merk",       u"cilinder", u"kw",        u"brandstof", u"motornr",  u"sleutelnr", u"kleur",
        u"bandenmaat", u"diesel",   u"benzine",   u"hibride",   u"electr",   u"fax",       u"gsm",
        u"email",      u"btw6",     u"ingebruik", u"handelaar", u"klantopm",
};

using Writes = FieldWrites;

// True means stop: the reason has already been shown and the caller only has to return.
bool failed(app::RunContext &ctx, const Error &e)
{
    if (e.ok())
        return false;
    ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    return true;
}

Error openBooks(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    const std::pair<int, const char *> tables[] = {
            {app::slot::header, "factuur"},
            {app::slot::lines, "verkoop"},
            {app::slot::codes, "codes"},
            {app::slot::klanten, "klanten"},
    };
    for (const auto &[slot, name] : tables) {
        if (Error e = areas.use(slot, QString::fromLatin1(name)))
            return e;
    }
    // With this order the last record is the one with the highest number, which `fcimp` needs to
    // propose the next.
    if (Error e = areas[app::slot::header].setOrder(QStringLiteral("factnr")))
        return e;
    // The seek on article codes in `writeLines` needs this order.
    return areas[app::slot::codes].setOrder(QStringLiteral("artikel"));
}

// The header of invoice `zoekfc`.
void writeHeader(app::RunContext &ctx, const WorkArea &job, Writes &w)
{
    WorkArea &h = ctx.workAreas()[app::slot::header];
    // Comes before the field writes, which go to whatever header record is current.
    w.take(documents::takeUpBlankHeader(h, ctx.vars.zoekfc));
    w(h, u"factnr", store::Decimal::fromInt(ctx.vars.zoekfc));
    w(h, u"factdatum", ctx.vars.fcdat);
    w(h, u"veld1", QString(12, u' '));
    w(h, u"nummerpl", h.fitted(u"nummerpl", job.text(u"nummerpl").toUpper()));
    w(h, u"fckm", job.number(u"fckm"));
    w(h, u"fccarpass", job.logical(u"fccarpass"));
    w(h, u"betaald", false);
}

// The customer of the plate, made when there is none, with the job's data over it.
void writeCustomer(app::RunContext &ctx, const WorkArea &job, const QString &plate, Writes &w)
{
    WorkArea &k = ctx.workAreas()[app::slot::klanten];
    // The plate is written only for a new customer; an existing one keeps its plate as it is
    // spelled there.
    if (!goToCustomerOfPlate(k, plate)) {
        w.take(k.appendBlank());
        w(k, u"nummerpl", job.value(u"nummerpl"));
    }
    // Values are copied even when blank, so an empty job field clears the customer's. Every name
    // in the list must also be among the fields `tranklTable` requires. The VAT number is not in
    // it because it is converted first.
    for (const char16_t *field : customerFields)
        w(k, field, job.value(field));
    w(k, u"klantbtw", k.fitted(u"klantbtw", customers::enterpriseVatNumber(job.text(u"klantbtw"))));
}

// Every waiting line of the plate goes into the invoice, its code made or updated; returns
// how many.
int writeLines(app::RunContext &ctx,
               const QString &plate,
               const store::Decimal &standardRate,
               Writes &w)
{
    store::WorkAreas &areas = ctx.workAreas();
    WorkArea &lines = areas[app::slot::transferLines];
    WorkArea &verkoop = areas[app::slot::lines];
    WorkArea &codes = areas[app::slot::codes];
    const WorkArea &k = areas[app::slot::klanten];
    // Reads the customer that `writeCustomer` left current, including the `btw6` flag just copied
    // from the job, so the customer must be written before the lines.
    const store::Decimal rate = documents::customerVatRate(
            k.text(u"model"), k.logical(u"btw6"), standardRate);
    int count = 0;
    // The first failed write ends the walk; the error stays in `w` for `importJob` to find.
    for (lines.goTop(); !lines.eof() && w.error().ok(); lines.skip()) {
        if (plateKey(lines.text(u"nummerpl")) != plate)
            continue;
        w.take(verkoop.appendBlank());
        w(verkoop, u"factnr", store::Decimal::fromInt(ctx.vars.zoekfc));
        w(verkoop, u"factdatum", ctx.vars.fcdat);
        for (const char16_t *field : {u"artikel", u"aantal", u"arteuros", u"beschrijf", u"artkort"})
            w(verkoop, field, lines.value(field));
        w(verkoop, u"artbtw", rate);
        // Text lines count too; the total ends up in the header's `numcodes`.
        ++count;
        // A text line without a code makes no article.
        const QString code = lines.text(u"artikel");
        if (!code.trimmed().isEmpty()) {
            if (!codes.seek(code, WorkArea::SeekMode::Exact)) {
                w.take(codes.appendBlank());
                w(codes, u"artikel", lines.value(u"artikel"));
            }
            // Known codes are updated as well. If an existing code comes twice on the job, at 10
            // and then at 12, the code keeps 12 while the two invoice lines keep their own prices.
            w(codes, u"arteuros", lines.value(u"arteuros"));
            w(codes, u"beschrijf", lines.value(u"beschrijf"));
        }
        // Marked only when the whole line went in. The mark belongs to the same unit of work, so a
        // rollback makes the line wait again.
        if (w.error().ok())
            w.take(lines.deleteRecord());
    }
    return count;
}

// Steps 6 to 8 as one whole: false, with the reason shown, when nothing was imported.
bool importJob(app::RunContext &ctx, const QString &plate, const config::FcVar &fc, int *count)
{
    store::WorkAreas &areas = ctx.workAreas();
    WorkArea &jobs = areas[app::slot::transferJobs];
    // The first job of the plate gives the header and the customer; all of them go.
    if (!jobs.locate([&](const WorkArea &j) { return plateKey(j.text(u"nummerpl")) == plate; }))
        return false;
    // Kept for the delete walk below. Starting there misses nothing, since no earlier record has
    // this plate.
    const quint32 first = jobs.recno();

    // Opened before the first write, so that all of the writes below can be undone together.
    store::UnitOfWork unit(areas);
    Writes w;
    writeHeader(ctx, jobs, w);
    writeCustomer(ctx, jobs, plate, w);
    *count = writeLines(ctx, plate, fc.btwvoet, w);
    for (jobs.go(first); !jobs.eof() && w.error().ok(); jobs.skip()) {
        if (plateKey(jobs.text(u"nummerpl")) == plate)
            w.take(jobs.deleteRecord());
    }
    // An error the unit itself met must also prevent the commit, even when each write reported
    // success.
    w.take(unit.status());
    if (w.error().ok())
        w.take(unit.commit());
    if (w.error().ok())
        return true;
    // Undone before the message, so the unit does not stay open while the user reads it.
    unit.rollBack();
    ctx.ui().message(QStringLiteral("De nummerplaat %1 is niet ingelezen: %2")
                             .arg(plate, app::storeReason(ctx.ui(), w.error())),
                     app::Icon::Stop);
    return false;
}

// Step 11: the header takes the customer as the form left it, with the fuel of its flags.
Error completeHeader(app::RunContext &ctx, const config::FcVar &fc, int count)
{
    store::WorkAreas &areas = ctx.workAreas();
    WorkArea &h = areas[app::slot::header];
    const WorkArea &k = areas[app::slot::klanten];
    // The header is looked up again because the customer form has run since it was written and the
    // current record cannot be relied on.
    if (!documents::findDocument(h, ctx.vars.zoekfc))
        return Error::make(Error::Kind::Missing,
                           QStringLiteral("Document %1 is niet gevonden.").arg(ctx.vars.zoekfc));
    // Read before the customer is written into the header, so the old value is still at hand when
    // no fuel flag is set.
    const QString self = h.text(u"self");
    if (Error e = customers::writeCustomerIntoHeader(h, k, fc.btwvoet, {true, std::nullopt}))
        return e;
    // The first flag that is set decides: diesel with hybrid gives "D ", hybrid with petrol gives
    // "H ".
    const QString fuel = k.logical(u"diesel")    ? QStringLiteral("D ")
                         : k.logical(u"hibride") ? QStringLiteral("H ")
                         : k.logical(u"benzine") ? QStringLiteral("B ")
                         : k.logical(u"electr")  ? QStringLiteral("E ")
                                                 : self;
    Writes w;
    w(h, u"nummerpl", h.fitted(u"nummerpl", h.text(u"nummerpl").toUpper()));
    w(h, u"klantbtw", h.fitted(u"klantbtw", customers::enterpriseVatNumber(k.text(u"klantbtw"))));
    w(h, u"bouwjaar", k.value(u"bouwjaar"));
    w(h, u"numcodes", count);
    w(h, u"self", fuel);
    // The 6 % flag rates the lines; the document keeps the standard rate unless exempt.
    w(h, u"btwvoet", documents::customerVatRate(k.text(u"model"), false, fc.btwvoet));
    if (!w.error().ok())
        return w.error();
    // Priced before the editor: an editor left without saving leaves no unpriced invoice.
    return documents::fcincbtw(ctx);
}

} // namespace

ImportSteps defaultImportSteps()
{
    ImportSteps s;
    // A dialog can stop the import by its exit or by `stopfactuur`, so the flag is cleared first;
    // one left over from earlier would end the import at once.
    s.pickJob = [](app::RunContext &ctx) {
        ctx.vars.stopfactuur = false;
        return customers::klantenzoek2(ctx) == app::FormExit::Picked && !ctx.vars.stopfactuur;
    };
    s.askNumberAndDate = [](app::RunContext &ctx) {
        ctx.vars.stopfactuur = false;
        const app::FormExit exit = documents::startDialog(ctx, documents::StartDialog::Fcadd7);
        // Unlike the job list, where only a picked job goes on, every exit but Escape is accepted
        // here.
        return exit != app::FormExit::Escape && !ctx.vars.stopfactuur;
    };
    s.customerForm = [](app::RunContext &ctx) { customers::klantedit2(ctx); };
    s.openEditor = [](app::RunContext &ctx) {
        documents::factform(
                ctx, {documents::Book::Invoices, documents::DocumentMode::Edit, ctx.vars.zoekfc});
    };
    return s;
}

void fcimp(app::RunContext &ctx, const ImportSteps &steps)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (failed(ctx, areas.use(app::slot::fcvar, QStringLiteral("fcvar"))))
        return;
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    ctx.vars.btw = fc.btwvoet;
    const QString directory = transferDirectory(fc.eaccount);
    // An import that is switched off gives the same message as a directory that is missing.
    if (!fc.fcimport || directory.isEmpty()) {
        ctx.ui().message(noDirectory);
        return;
    }
    if (failed(ctx, openTransferTables(ctx, directory)))
        return;
    WorkArea &jobs = areas[app::slot::transferJobs];
    // Jobs imported earlier stay in the table with a delete mark, so a table with records can
    // still have nothing waiting.
    if (!jobs.locate([](const WorkArea &j) { return !j.isDeleted(); })) {
        ctx.ui().message(noJob);
        return;
    }
    // The books are opened only once a job is known to be waiting.
    if (failed(ctx, openBooks(ctx)))
        return;
    WorkArea &headers = areas[app::slot::header];
    headers.goBottom();
    ctx.vars.zoekfc = app::nextDocumentNumber(headers, app::today(ctx));

    // The search above moved the pointer; the job list starts from the first record again.
    jobs.goTop();
    areas.select(app::slot::transferJobs);
    if (!steps.pickJob(ctx))
        return;
    // Read while the picked job is still current. From here on the plate stands for the job: all
    // of its waiting jobs and lines go into this one invoice.
    const QString plate = plateKey(jobs.text(u"nummerpl"));
    // Today is only the proposal; the dialog below works on the same variable. Set after it, this
    // line would overwrite the user's date.
    ctx.vars.fcdat = app::today(ctx);
    ctx.vars.zveld1 = QString(12, u' ');
    areas.select(app::slot::header);
    if (!steps.askNumberAndDate(ctx))
        return;

    int count = 0;
    // Until this call the import itself has written nothing to the books, so the earlier returns
    // leave nothing to undo.
    if (!importJob(ctx, plate, fc, &count))
        return;
    // The workshop's files are released before the forms open, as those can stay open for long.
    areas.close(app::slot::transferLines);
    areas.close(app::slot::transferJobs);

    areas.select(app::slot::klanten);
    steps.customerForm(ctx);
    // The invoice exists by now, so a stop asked for in the customer form no longer ends the
    // import.
    ctx.vars.stopfactuur = false;
    areas.select(app::slot::header);
    if (failed(ctx, completeHeader(ctx, fc, count)))
        return;
    ctx.vars.zdoc = QStringLiteral("F");
    areas.select(app::slot::header);
    steps.openEditor(ctx);
}

} // namespace lists
