/*
 * Turns a contract into an invoice in steps that can be undone. fchuur opens its own set of
 * tables, lets the start dialog settle number and date, writes header and lines, and opens the
 * document editor on them. The invoice number travels in the shared variable zoekfc, which
 * writeHeader and takeBack both read. HeaderBefore carries the earlier header from writeHeader to
 * takeBack, and closeContract runs as a callback inside the editor's save. Once the tables have
 * been opened, the steps lead to the single closeTables at the end.
 */
#include "rentalflows/rentalinvoice.h"

#include "app/clock.h"
#include "app/newmonth.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/currentfcvar.h"
#include "customers/eid.h"
#include "docflow/factform.h"
#include "docflow/startdialogs.h"
#include "documents/docstore.h"
#include "documents/typecode.h"
#include "rentalflows/rentalcars.h"
#include "rentalflows/rentalprice.h"
#include "store/table.h"
#include "store/unitofwork.h"

namespace rental {

namespace {

using documents::DocumentLine;
using store::Decimal;
using store::Error;

// Qt gives an empty text for an invalid date, so a missing date leaves a gap in the line.
QString dayText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

DocumentLine textLine(const QString &text)
{
    DocumentLine line;
    line.beschrijf = text;
    return line;
}

// Makes the contract current as a side effect, which is why callers run it again after code that
// may have moved the pointer. Deleted contracts are passed over.
bool findContract(store::WorkArea &contracts, qint64 huurnr)
{
    return contracts.locate([huurnr](const store::WorkArea &a) {
        return !a.isDeleted() && a.number(u"huurnr").toInt() == huurnr;
    });
}

// Stops at the first table or order that fails and leaves the earlier ones open; the caller then
// runs closeTables.
Error openTables(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    const std::pair<int, const char *> tables[] = {
            {app::slot::fcvar, "fcvar"},
            {app::slot::huurauto, "huurauto"},
            {app::slot::huurcont, "huurcont"},
            {app::slot::header, "factuur"},
            {app::slot::lines, "verkoop"},
            {app::slot::codes, "codes"},
            {app::slot::klanten, "klanten"},
    };
    for (const auto &[slot, name] : tables) {
        if (Error e = areas.use(slot, QString::fromLatin1(name)))
            return e;
    }
    // The orders come after the loop because each needs its table open. The customer order on the
    // plate serves the seek in fchuur.
    if (Error e = areas.area(app::slot::header).setOrder(QStringLiteral("factnr")))
        return e;
    if (Error e = areas.area(app::slot::codes).setOrder(QStringLiteral("artikel")))
        return e;
    return areas.area(app::slot::klanten).setOrder(QStringLiteral("nummerpl"));
}

// Also used after a failed openTables, so it starts from closeAll whatever is open.
void closeTables(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    if (Error e = areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

// A header record taken up again, as it was, to be put back when the editor is cancelled.
struct HeaderBefore
{
    // Stays false for a new number, which tells takeBack to delete the header rather than refill
    // it.
    bool existed = false;
    bool deleted = false;
    // One value per field in the table's field order, so the index is the field index; takeBack
    // relies on that.
    QList<store::Value> values;
};

// The invoice header of the contract: number and date, the renter, the standard rate, the
// type and the deposit. A record that carried the number before is taken up with every field
// blanked first, so nothing of the earlier document stays.
Error writeHeader(app::RunContext &ctx,
                  const store::WorkArea &contract,
                  const Decimal &btwvoet,
                  HeaderBefore *before)
{
    store::WorkArea &h = ctx.workAreas().area(app::slot::header);
    const qint64 number = ctx.vars.zoekfc;
    bool restored = false;
    // Whether a record carries the number, deleted or not, before it is taken up.
    const store::Table *table = h.table();
    const int numberField = table->fieldIndex(u"factnr");
    // The snapshot has to be taken before takeUpHeader changes the record. Record numbers start at
    // 1, and the loop ends with the first record that carries the number.
    for (quint32 r = 1; r <= table->recordCount() && !before->existed; ++r) {
        if (table->holdsNumber(r, numberField, number)) {
            before->existed = true;
            before->deleted = table->isDeleted(r);
            for (int f = 0; f < table->fields().size(); ++f)
                before->values.append(table->value(r, f));
        }
    }
    if (Error e = documents::takeUpHeader(h, number, &restored))
        return e;
    if (restored) {
        for (int f = 0; f < table->fields().size(); ++f) {
            // The number stays, since takeUpHeader has just placed it and findDocument looks the
            // header up by it.
            if (f == numberField)
                continue;
            if (Error e = h.replace(table->fields()[f].name, table->blank(f)))
                return e;
        }
    }
    // The outer trim, done where the field is filled, removes the blank left over when postcode or
    // town is empty.
    const QString plaats = contract.text(u"huurpost").trimmed() + u' '
                           + contract.text(u"huurplaats").trimmed();
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"factdatum", ctx.vars.fcdat},
            {u"nummerpl", contract.text(u"huurnplt")},
            {u"klantnaam", contract.text(u"huurnaam")},
            {u"straat", contract.text(u"huuradres")},
            {u"plaats", h.fitted(u"plaats", plaats.trimmed())},
            {u"klantbtw", contract.text(u"huurbtw")},
            {u"btwvoet", btwvoet},
            {u"type", documents::typecode::Huurauto},
            {u"veld1", depositField(contract.number(u"voorschot"))},
            {u"fccarpass", false},
            {u"betaald", false},
    };
    // An error here leaves a partly filled header; fchuur answers it with takeBack.
    for (const auto &[name, value] : fields) {
        if (Error e = h.replace(name, value))
            return e;
    }
    return {};
}

// Takes the header and lines out again: the lines of the number deleted, the header back as
// it was before (deleted again), or deleted when it was new.
void takeBack(app::RunContext &ctx, const HeaderBefore &before)
{
    // Works after a partial write as well as after a cancel. The first error stops the remaining
    // steps and is shown once at the end.
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &h = areas.area(app::slot::header);
    const qint64 number = ctx.vars.zoekfc;
    // Storing an empty list of lines under the number removes those that were there.
    Error e = documents::storeLines(areas.area(app::slot::lines), number, {}, {});
    // The header is looked up afresh, as the editor may have left the area on another record.
    if (!e && before.existed && documents::findDocument(h, number)) {
        for (int f = 0; !e && f < before.values.size(); ++f)
            e = h.replace(h.table()->fields()[f].name, before.values[f]);
        // Deleted last, after its old values are back.
        if (!e && before.deleted)
            e = h.deleteRecord();
    } else if (!e && documents::findDocument(h, number)) {
        e = documents::deleteDocument(h, areas.area(app::slot::lines));
    }
    if (e)
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

// The save's consequences, in the editor's unit of work: the contract closed, its car freed
// with the km at return as its odometer (kept when none was typed).
Error closeContract(app::RunContext &ctx, qint64 huurnr, store::UnitOfWork &unit)
{
    store::WorkArea &contract = contracts(ctx);
    store::WorkArea &cars = fleet(ctx);
    // A contract that can no longer be found counts as success, so it does not stop the editor's
    // save.
    if (!findContract(contract, huurnr))
        return {};
    // A missing car is skipped and the contract is still closed.
    if (findCar(cars, contract.text(u"autochass"))) {
        if (Error e = unit.join(*cars.table()))
            return e;
        // Table joined and record announced before the first replace; the contract below follows
        // the same order.
        cars.table()->willChange({cars.recno()});
        Error e = cars.replace(u"dathuur1", QDate());
        if (!e)
            e = cars.replace(u"dathuur2", QDate());
        // With 12350 typed the car's odometer becomes 12350; with zero it keeps its old reading.
        const Decimal back = contract.number(u"autokmback");
        if (!e && !back.isZero())
            e = cars.replace(u"kilometer", back);
        if (e)
            return e;
    }
    if (Error e = unit.join(*contract.table()))
        return e;
    contract.table()->willChange({contract.recno()});
    return contract.replace(u"afgesloten", true);
}

} // namespace

// A deposit of 250.40 becomes "250" with three blanks before it, and zero becomes "0" after five
// blanks. A number longer than six digits is not cut.
QString depositField(const Decimal &voorschot)
{
    return QString::number(voorschot.rounded(0).toInt()).rightJustified(6);
}

// Reads the current contract and writes nothing. The period line is the one that carries quantity
// and price; the others are plain text.
QList<DocumentLine> rentalInvoiceLines(const store::WorkArea &contract, const Decimal &btwvoet)
{
    QList<DocumentLine> out;
    out << textLine(QStringLiteral("Factuur van huurcontract nummer ")
                    + QString::number(contract.number(u"huurnr").toInt()));
    out << textLine(QStringLiteral("Bestuurder:"));
    out << textLine(QStringLiteral("  ") + contract.text(u"bstrnaam"));
    out << textLine(QStringLiteral("  ") + contract.text(u"bstradres").trimmed() + u' '
                    + contract.text(u"bstrplaats"));
    out << textLine(QStringLiteral("Huurwagen: "));
    out << textLine(QStringLiteral("  ") + contract.text(u"automerk").trimmed());
    out << textLine(QStringLiteral("  met chassisnr ") + contract.text(u"autochass"));
    out << textLine(QStringLiteral("Huurperiode in dagen :"));
    DocumentLine period = textLine(QStringLiteral("  van: ") + dayText(contract.date(u"autodatu"))
                                   + QStringLiteral(" tot en met ")
                                   + dayText(contract.date(u"autodati")));
    period.aantal = contract.number(u"contduur");
    // The contract's day price includes VAT and the invoice line needs it without: 121.00 at 21 %
    // gives 100.00.
    period.arteuros = withoutVat(contract.number(u"contdag"), btwvoet);
    period.artkort = contract.number(u"contkort");
    period.artbtw = btwvoet;
    out << period;
    const qint64 km = contract.number(u"autokm").toInt();
    const qint64 back = contract.number(u"autokmback").toInt();
    // Equal or lower readings, such as a return reading left at zero, give no km lines. From 12000
    // to 12350 the text reads "12350-12000 =  350 km".
    if (back > km) {
        out << textLine(QStringLiteral("Aantal kilometers afgelegd in de huurperiode :"));
        out << textLine(QStringLiteral("  %1-%2 =  %3 km").arg(back).arg(km).arg(back - km));
    }
    const QString deposit = depositField(contract.number(u"voorschot")).trimmed();
    // Tests the rounded amount, so a deposit of 0.40 prints no line.
    if (deposit != u"0")
        out << textLine(QStringLiteral("Waarborg van ") + deposit
                        + QStringLiteral("euro betaald op ")
                        + dayText(contract.date(u"voorschotd")));
    return out;
}

bool fchuur(app::RunContext &ctx, qint64 huurnr, customers::IdCardReader &reader)
{
    bool saved = false;
    store::WorkAreas &areas = ctx.workAreas();
    if (Error e = openTables(ctx)) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        closeTables(ctx);
        return false;
    }
    store::WorkArea &contract = contracts(ctx);
    store::WorkArea &headers = areas.area(app::slot::header);
    // newmonth runs with the header area selected and on its last record.
    headers.goBottom();
    areas.select(app::slot::header);
    app::newmonth(ctx);
    app::SharedVars &v = ctx.vars;
    v.fcdat = app::today(ctx);
    // Cleared before the dialog, because a flag left from an earlier run would read as a cancel
    // below.
    v.stopfactuur = false;
    if (findContract(contract, huurnr)) {
        const app::FormExit exit = documents::startDialog(
                ctx, documents::StartDialog::Fcadd9, reader);
        // A cancel can arrive as the flag or as the Escape exit; either one ends before anything
        // is written to the invoice tables.
        const bool cancelled = v.stopfactuur || exit == app::FormExit::Escape;
        // Found again because the dialog may have moved the contract area, and the header and
        // lines are read from its current record.
        if (!cancelled && findContract(contract, huurnr)) {
            const Decimal btwvoet = config::currentFcVar(ctx).btwvoet;
            HeaderBefore before;
            Error e = writeHeader(ctx, contract, btwvoet, &before);
            if (!e)
                e = documents::storeLines(areas.area(app::slot::lines),
                                          v.zoekfc,
                                          v.fcdat,
                                          rentalInvoiceLines(contract, btwvoet));
            if (e) {
                ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
                // The header or some lines may already be stored, so a failed write is undone like
                // a cancel.
                takeBack(ctx, before);
            } else {
                store::WorkArea &customers = areas.area(app::slot::klanten);
                // The key is brought to the form the seek expects: upper case, exactly ten
                // characters, so "1abc123" gets three trailing blanks and a longer plate is cut.
                // The result is not tested; the editor opens without a matching customer too.
                customers.seek(contract.text(u"huurnplt").toUpper().leftJustified(10, u' ', true),
                               store::WorkArea::SeekMode::Exact);
                // Kept in a local because zoekfc is shared and may change while the editor runs.
                const qint64 number = v.zoekfc;
                areas.select(app::slot::header);
                documents::findDocument(headers, number);
                documents::factform(ctx,
                                    {documents::Book::Invoices,
                                     documents::DocumentMode::Edit,
                                     number,
                                     [&ctx, huurnr](store::UnitOfWork &unit) {
                                         // The number is captured by value and the contract looked
                                         // up again at save time, so the callback does not depend
                                         // on the record current now.
                                         return closeContract(ctx, huurnr, unit);
                                     }});
                // Put back before takeBack, which takes the number from zoekfc and would otherwise
                // work on another document.
                v.zoekfc = number;
                // A negative printnum marks an editor that ended without saving; the header must
                // also still be there.
                saved = v.printnum >= 0 && documents::findDocument(headers, number);
                if (!saved)
                    takeBack(ctx, before);
            }
        }
    }
    closeTables(ctx);
    return saved;
}

bool fchuur(app::RunContext &ctx, qint64 huurnr)
{
    customers::EidenvReader reader(*ctx.probes.idCard);
    return fchuur(ctx, huurnr, reader);
}

} // namespace rental
