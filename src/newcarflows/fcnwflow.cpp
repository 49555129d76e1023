/*
 * Runs the invoice of a new car: selling it, editing a booked sale and printing it again.
 * `runFcnw` picks one of these by its mode and hands it to a single `Fcnw` object, which works on
 * the tables in their fixed slots and on the shared variables, above all `zoekfc`, the invoice
 * number, and `printnum`, the copies still to print. A new sale opens its own tables, books
 * everything in one unit of work and prints only after the commit. Edit and print expect the
 * configuration table open and the header slot already on the invoice.
 */
#include "newcarflows/fcnwflow.h"

#include "app/menubaroff.h"
#include "app/newmonth.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "config/fcvarrecord.h"
#include "customers/dealers.h"
#include "customers/eid.h"
#include "docflow/pdfnames.h"
#include "documents/docbook.h"
#include "documents/docstore.h"
#include "documents/vat.h"
#include "newcarflows/saleform.h"
#include "newcars/newcarsale.h"
#include "printing/documentoutput.h"
#include "store/table.h"
#include "store/unitofwork.h"
#include "store/workareas.h"
#include "usedcarflows/selling/saleflow.h"

#include <QDir>
#include <QFileInfo>

namespace newcars {

namespace {

using store::Decimal;

bool screenFrench(app::RunContext &ctx)
{
    // Decides the language of messages only; the printed invoice follows the header's `frans`.
    return ctx.ui().language() == app::Language::French;
}

// Every print stores its sale; without a device the same is stored unprinted.
void storeOnly(app::RunContext &ctx)
{
    if (store::Error e = storeInvoiceSale(ctx))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

// Prints through the program's document output. `print` expects a device to be selected already
// and leaves finishing the job to its caller, so several copies can share one job.
class ProgramPrinters : public InvoicePrinters
{
public:
    bool print(app::RunContext &ctx, InvoiceVariant variant) override
    {
        printing::DocumentOutput &output = printing::documentOutput(ctx);
        switch (variant) {
        case InvoiceVariant::Rptwagen:
            return output.printOnJob(ctx, rptwagen, storeOnly);
        case InvoiceVariant::Rptwagenf:
            return output.printOnJob(ctx, rptwagenf, storeOnly);
        case InvoiceVariant::Printnw:
            return output.printOnJob(ctx, printnw, storeOnly);
        case InvoiceVariant::Printnwf:
            return output.printOnJob(ctx, printnwf, storeOnly);
        }
        return false;
    }
    // Each copy begins on a page of its own in the job.
    void eject(app::RunContext &) override {}
    // The file is the job's own output, so no other print can slip into it (no shared printer
    // settings to race for); a file that cannot be written leaves the older one in place and
    // the output says why.
    bool nwarchive(app::RunContext &ctx) override
    {
        // This overwrites the number of copies, so a caller that still needs it must save it
        // first, as `printStep` does.
        ctx.vars.printnum = 1;
        store::WorkAreas &areas = ctx.workAreas();
        store::WorkArea &header = areas.area(app::slot::header);
        const config::FcVar fc = config::readFcVar(areas.area(app::slot::fcvar));
        const QString file = ctx.path(
                documents::pdfnames::invoiceFile(header.date(u"factdatum"), ctx.vars.zoekfc));
        printing::DocumentOutput &output = printing::documentOutput(ctx);
        QDir().mkpath(QFileInfo(file).absolutePath());
        // Without the file as device nothing can be printed, but the sale is still stored before
        // the failure is reported.
        if (!output.select(ctx, printing::OutputDevice::pdf(file, false))) {
            storeOnly(ctx);
            return false;
        }
        const bool printed = print(ctx, invoiceVariant(header.logical(u"frans"), fc.eserver));
        // Finishing is a statement of its own so that the job is closed even when printing failed;
        // the archive counts as made only if both succeeded.
        const bool whole = output.finish(ctx);
        return printed && whole;
    }
};

// One field to replace. The name is a bare pointer and not a copy, so it has to be a literal or
// something else that outlives the list.
struct Field
{
    const char16_t *name;
    store::Value value;
};

// Replaces the fields in order and stops at the first error. Fields before that one have already
// been replaced, which is why `sell` calls this inside a unit of work.
store::Error write(store::WorkArea &area, std::initializer_list<Field> fields)
{
    for (const Field &f : fields) {
        if (store::Error e = area.replace(f.name, f.value))
            return e;
    }
    return {};
}

// A recalled header keeps nothing of the deleted document but its number.
store::Error blankAllBut(store::WorkArea &header, const QString &kept)
{
    for (const store::Field &f : header.table()->fields()) {
        if (f.name.compare(kept, Qt::CaseInsensitive) == 0)
            continue;
        if (store::Error e = header.replace(f.name, store::Value()))
            return e;
    }
    return {};
}

// The customer's vehicle is now the car.
store::Error copyCarToCustomer(const store::WorkArea &car, store::WorkArea &klanten)
{
    // Each text is fitted to the customer's field it goes to, not to the car's field it comes
    // from.
    auto copy = [&](const char16_t *to, const QString &value) {
        return Field{to, klanten.fitted(to, value)};
    };
    return write(klanten,
                 {copy(u"merk", car.text(u"merk")),
                  copy(u"chassisnr", car.text(u"chassis").toUpper()),
                  copy(u"cilinder", car.text(u"cilinder")),
                  copy(u"kw", car.text(u"kw")),
                  copy(u"kleur", car.text(u"kleur")),
                  copy(u"motornr", car.text(u"motornr")),
                  copy(u"sleutelnr", car.text(u"sleutelnr")),
                  copy(u"bandenmaat", car.text(u"bandenmaat")),
                  copy(u"brandstof", car.text(u"brandstof"))});
}

// The three entry points of the invoice flow. Each reads the configuration into `m_fc` before
// using it, so a changed setting counts from the next run.
class Fcnw : public usedcars::SaleFlow
{
public:
    Fcnw(app::RunContext &ctx, InvoicePrinters &printers, customers::IdCardReader &reader)
        : SaleFlow(ctx, reader)
        , m_printers(printers)
    {}

    // `openTables` closes every table, so the list's tables are reopened whether or not the sale
    // went through.
    void newSale()
    {
        if (openTables())
            sell();
        reopenList();
    }

    void edit()
    {
        m_fc = config::readFcVar(area(app::slot::fcvar));
        if (!findCar() || !findCustomer())
            return;
        store::WorkArea &car = area(app::slot::gvdwagen);
        store::WorkArea &header = area(app::slot::header);
        store::WorkArea &klanten = area(app::slot::klanten);
        // The car takes the rate of the invoice before the form opens, so the form starts from the
        // booked rate and not from today's standard one. After the form the rate goes back from
        // the car to the header, with any change made there.
        if (failed(car.replace(u"btwnw", header.number(u"btwvoet"))))
            return;
        m_ctx.vars.printnum = 1;
        if (gvdwagen(m_ctx, car.recno(), QStringLiteral("factuur")) == app::FormExit::Escape)
            return;
        // End of file means that no customer has the header's plate. Then no vehicle data is
        // copied, and below the header keeps its own language flag.
        if (!klanten.eof() && failed(copyCarToCustomer(car, klanten)))
            return;
        const std::initializer_list<Field> fields = {
                {u"merk", header.fitted(u"merk", car.text(u"merk"))},
                {u"chassisnr", header.fitted(u"chassisnr", car.text(u"chassis").toUpper())},
                {u"btwvoet", car.number(u"btwnw")},
                {u"factopm", car.text(u"factopm")},
                {u"frans", klanten.eof() ? header.logical(u"frans") : klanten.logical(u"frans")},
        };
        // The header fields go in before the sale is stored, and the sale line is rewritten last
        // because it reads the net from the stored header.
        if (failed(write(header, fields)) || failed(storeInvoiceSale(m_ctx)))
            return;
        // The sale line follows the new price.
        rewriteSaleLine();
        m_ctx.vars.her = false;
        m_areas.select(app::slot::header);
        printStep();
    }

    void print()
    {
        m_fc = config::readFcVar(area(app::slot::fcvar));
        store::WorkArea &header = area(app::slot::header);
        // The rate is derived from the invoice's own fields together with the configured rate; the
        // car's `btwnw` plays no part in a reprint.
        const Decimal rate = documents::reopenedVatRate(
                header.number(u"btwvoet"), header.text(u"betveld"), m_fc.btwvoet);
        m_ctx.vars.her = false;
        if (!findCar() || !findCustomer())
            return;
        // A reprint shows the booked sale; a car changed since is changed through the
        // invoice's edit, never by a reprint rewriting the booked totals.
        if (newCarSale(area(app::slot::gvdwagen), rate).net != header.number(u"fcexc")) {
            // Booked at 20000 but now computed at 19500, the sale stops here, before the header is
            // touched.
            m_ctx.ui().message(screenFrench(m_ctx) ? changedAfterSaleFrench : changedAfterSale,
                               app::Icon::Exclamation);
            return;
        }
        if (failed(header.replace(u"btwvoet", rate)))
            return;
        m_ctx.vars.printnum = 1;
        printing::DocumentOutput &output = printing::documentOutput(m_ctx);
        m_areas.select(app::slot::header);
        // When the printer cannot be selected the sale is stored without printing. Either way the
        // job is finished below.
        if (!output.select(m_ctx, printing::OutputDevice::configuredPrinter(m_fc.printnaam))) {
            printerFailed();
            storeOnly(m_ctx);
        } else {
            m_printers.print(m_ctx, invoiceVariant(header.logical(u"frans"), m_fc.eserver));
        }
        output.finish(m_ctx);
    }

private:
    bool openTables()
    {
        // The record number has to be read before `closeAll`, because the position is lost with
        // the table. It is used again once the cars are reopened.
        const quint32 recno = area(app::slot::gvdwagen).recno(); // the list's choice
        m_areas.closeAll();
        if (!use(app::slot::fcvar, QStringLiteral("fcvar")))
            return false;
        m_fc = config::readFcVar(area(app::slot::fcvar));
        if (!use(app::slot::lines, QStringLiteral("verkoop"))
            || !use(app::slot::header, QStringLiteral("factuur"))
            || !use(app::slot::gvdwagen, QStringLiteral("gvdwagen")))
            return false;
        area(app::slot::gvdwagen).go(recno);
        if (area(app::slot::gvdwagen).eof())
            return false;
        documents::switchBook(m_ctx.vars, documents::Book::Invoices);
        m_areas.select(app::slot::header);
        if (failed(area(app::slot::header).setOrder(QStringLiteral("factnr"))))
            return false;
        // The header stands on the last invoice in number order when `newmonth` runs, so the order
        // has to be set first.
        area(app::slot::header).goBottom();
        app::newmonth(m_ctx);
        return true;
    }

    void sell()
    {
        app::SharedVars &v = m_ctx.vars;
        if (!askBuyer())
            return;
        store::WorkArea &car = area(app::slot::gvdwagen);
        store::WorkArea &klanten = area(app::slot::klanten);
        store::WorkArea &header = area(app::slot::header);
        const bool sixCustomer = klanten.logical(u"btw6");
        // A customer with the 6 % flag starts at 6, any other at the configured rate. The form
        // opens on this value, and the header later takes whatever the car holds after it.
        if (failed(car.replace(u"btwnw", sixCustomer ? Decimal(6) : m_fc.btwvoet)))
            return;
        v.printnum = 1;
        if (customers::flowStops(m_ctx, gvdwagen(m_ctx, car.recno(), QStringLiteral("factuur"))))
            return;
        m_areas.select(app::slot::gvdwagen);

        // The sale is booked whole or not at all.
        store::UnitOfWork unit(m_areas);
        // Set by `takeUpHeader` when it reuses a deleted header for this number, whose old
        // contents must then be cleared.
        bool recalled = false;
        const QString date = v.fcdat.toString(u"dd/MM/yyyy");
        // The values are read here, after the form, so they hold what the user entered. Postcode
        // and town share one field: "2000" and "Antwerpen" become "2000 Antwerpen".
        const std::initializer_list<Field> headerFields = {
                {u"factdatum", v.fcdat},
                {u"nummerpl", klanten.text(u"nummerpl")},
                {u"klantnaam", header.fitted(u"klantnaam", klanten.text(u"klantnaam"))},
                {u"klantext", header.fitted(u"klantext", klanten.text(u"klantext"))},
                {u"straat", header.fitted(u"straat", klanten.text(u"straat"))},
                {u"plaats",
                 header.fitted(u"plaats",
                               klanten.text(u"postcode").trimmed() + u' '
                                       + klanten.text(u"plaats"))},
                {u"land", header.fitted(u"land", klanten.text(u"land"))},
                {u"klantbtw", header.fitted(u"klantbtw", klanten.text(u"klantbtw"))},
                {u"frans", klanten.logical(u"frans")},
                {u"merk", header.fitted(u"merk", car.text(u"merk"))},
                {u"fccarpass", false},
                {u"chassisnr", header.fitted(u"chassisnr", car.text(u"chassis").toUpper())},
                {u"factopm", car.text(u"factopm")},
                {u"betaald", false},
                {u"self", header.fitted(u"self", car.text(u"brandstof"))},
                {u"btwvoet", car.number(u"btwnw")},
                {u"numcodes", Decimal(1)},
        };
        NewCarSale sale;
        // From here each step runs only if the ones before it succeeded, and the first error falls
        // through to the single check after the commit. The number written to the car is what
        // `findCar` later looks for.
        store::Error e = write(car,
                               {{u"factnr", Decimal::fromInt(v.zoekfc)}, {u"factdat", v.fcdat}});
        if (!e)
            e = documents::takeUpHeader(header, v.zoekfc, &recalled);
        // Clearing has to come before the new header fields are written, or it would wipe them.
        if (!e && recalled)
            e = blankAllBut(header, QStringLiteral("factnr"));
        if (!e)
            e = write(header, headerFields);
        // The sale is stored after car and header are filled in, and it hands back the computed
        // amounts; its net becomes the amount of the sale line below.
        if (!e)
            e = storeInvoiceSale(m_ctx, &sale);
        if (!e)
            e = copyCarToCustomer(car, klanten);
        if (!e)
            e = write(klanten,
                      {{u"bouwjaar", QString::number(v.fcdat.year())}, {u"ingebruik", v.fcdat}});
        store::WorkArea &lines = area(app::slot::lines);
        if (!e)
            e = lines.appendBlank();
        if (!e)
            e = write(lines,
                      {{u"factnr", Decimal::fromInt(v.zoekfc)},
                       {u"beschrijf", QStringLiteral("nieuwe wagen  op ") + date},
                       {u"arteuros", sale.net}});
        // Committing before `printStep` means that a printer problem can no longer undo the
        // booking.
        if (!e)
            e = unit.commit();
        if (failed(e))
            return;
        v.excbtw = {};
        v.nulbtw = {};
        v.zesbtw = {};
        v.her = false;
        m_areas.select(app::slot::header);
        printStep();
    }

    // The live sale line of the invoice takes the net of the sale as stored.
    void rewriteSaleLine()
    {
        // Edit does not open the lines table itself, so it is opened here when needed.
        if (!area(app::slot::lines).isOpen() && !use(app::slot::lines, QStringLiteral("verkoop")))
            return;
        store::WorkArea &lines = area(app::slot::lines);
        const Decimal net = area(app::slot::header).number(u"fcexc");
        const QList<quint32> mine = documents::lineRecords(lines, m_ctx.vars.zoekfc);
        // Only the first line of the invoice is changed, since booking writes a single line for
        // the car; without a line nothing happens.
        if (!mine.isEmpty()) {
            lines.go(mine.first());
            failed(lines.replace(u"arteuros", net));
        }
    }

    // The car of the invoice `zoekfc`, current in slot 3; says so when there is none.
    bool findCar()
    {
        if (!area(app::slot::gvdwagen).isOpen()
            && !use(app::slot::gvdwagen, QStringLiteral("gvdwagen")))
            return false;
        // `zoekfc` must hold a real invoice number, as unsold cars carry 0. The first car with the
        // number becomes the current record.
        const Decimal number = Decimal::fromInt(m_ctx.vars.zoekfc);
        if (area(app::slot::gvdwagen).locate([&](const store::WorkArea &a) {
                return a.number(u"factnr") == number;
            }))
            return true;
        m_ctx.ui().message(QStringLiteral("de wagen met factuurnummer ")
                           + QString::number(m_ctx.vars.zoekfc).rightJustified(8)
                           + QStringLiteral(" is niet gevonden in de database"));
        return false;
    }

    // The customer by the header's plate, current in slot 2 (none: end of file).
    bool findCustomer()
    {
        const QString plate = area(app::slot::header).text(u"nummerpl");
        if (!area(app::slot::klanten).isOpen()
            && !use(app::slot::klanten, QStringLiteral("klanten")))
            return false;
        store::WorkArea &klanten = area(app::slot::klanten);
        if (failed(klanten.setOrder(QStringLiteral("nummerpl"))))
            return false;
        // The key is upper-cased and brought to exactly 10 characters: "1abc234" is sought as
        // "1ABC234" and three spaces. The method returns true even without a match, so callers
        // test for end of file.
        klanten.seek(plate.toUpper().leftJustified(10, u' ', true),
                     store::WorkArea::SeekMode::Exact);
        return true;
    }

    void printerFailed()
    {
        m_ctx.ui().message(screenFrench(m_ctx)
                                   ? QStringLiteral("L'imprimante n'a pas pu être choisie. La "
                                                    "facture est enregistrée.")
                                   : QStringLiteral("De printer kon niet gekozen worden. De "
                                                    "factuur is bewaard."),
                           app::Icon::Stop);
    }

    // The archive copy and the copies the sale form asked for; the sale is stored already.
    void printStep()
    {
        app::SharedVars &v = m_ctx.vars;
        // A negative count skips everything, the archive included; 0 makes the archive copy only;
        // a positive count also prints the copies.
        if (v.printnum < 0)
            return;
        store::WorkArea &header = area(app::slot::header);
        printing::DocumentOutput &output = printing::documentOutput(m_ctx);
        // With this setting the requested copy is the archive file itself, so a separate archive
        // run would write the same file twice.
        const bool pdfAlone = v.printnum > 0 && m_fc.fcdepannag;
        if (!pdfAlone && output.pdfPrinterInstalled(m_ctx)) {
            const int copies = v.printnum;
            m_printers.nwarchive(m_ctx);
            v.printnum = copies;
        }
        if (v.printnum == 0)
            return;
        printing::OutputDevice device = printing::OutputDevice::configuredPrinter(m_fc.printnaam);
        if (pdfAlone) {
            // One copy: the archive file itself, shown once written.
            v.printnum = 1;
            const QString file = m_ctx.path(
                    documents::pdfnames::invoiceFile(header.date(u"factdatum"), v.zoekfc));
            QDir().mkpath(QFileInfo(file).absolutePath());
            device = printing::OutputDevice::pdf(file, true);
        }
        // The sale is already booked here, so unlike in `print` nothing is stored again; the
        // output is only reset.
        if (!output.select(m_ctx, device)) {
            printerFailed();
            output.reset(m_ctx);
            return;
        }
        const InvoiceVariant variant = invoiceVariant(header.logical(u"frans"), m_fc.eserver);
        // With 3 copies this prints, ejects, prints, ejects and prints: no eject follows the last
        // copy, and only line layouts get one. `printnum` counts down in the shared variables and
        // ends at 0.
        while (v.printnum > 0) {
            m_printers.print(m_ctx, variant);
            --v.printnum;
            if (v.printnum > 0 && isLineLayout(variant))
                m_printers.eject(m_ctx);
        }
        // Finished once after the loop, so all copies belong to one job.
        output.finish(m_ctx);
    }

    // Every table closed, the configuration and the cars open again for the list.
    void reopenList()
    {
        m_areas.closeAll();
        // The cars are opened only if the configuration opened first.
        if (use(app::slot::fcvar, QStringLiteral("fcvar")))
            use(app::slot::gvdwagen, QStringLiteral("gvdwagen"));
        m_areas.select(app::slot::gvdwagen);
    }

    // Not owned; the printers must outlive the flow.
    InvoicePrinters &m_printers;
};

} // namespace

std::unique_ptr<InvoicePrinters> programInvoicePrinters()
{
    return std::make_unique<ProgramPrinters>();
}

void runFcnw(app::RunContext &ctx,
             const QString &mode,
             InvoicePrinters &printers,
             customers::IdCardReader &reader)
{
    // Lives until the function returns, so the menu bar stays off during the whole flow.
    app::MenuBarOff menuBarOff(ctx.ui());
    Fcnw driver(ctx, printers, reader);
    // Case and outer spaces do not matter, so " Print " prints. An empty or unknown mode starts a
    // new sale.
    const QString soort = mode.trimmed().toLower();
    if (soort == u"print")
        driver.print();
    else if (soort == u"edit")
        driver.edit();
    else
        driver.newSale();
}

void FcnwDriver::fcnw(app::RunContext &ctx, const QString &mode)
{
    // Reader and printers are locals passed by reference, which works because `runFcnw` returns
    // only when the flow has ended.
    customers::EidenvReader reader(*ctx.probes.idCard);
    ProgramPrinters printers;
    runFcnw(ctx, mode, printers, reader);
}

} // namespace newcars
