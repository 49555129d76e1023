/*
 * Computes the VAT declaration for a period taken from a form and delivers it either as a report
 * preview or as a workbook. The run opens the invoice headers, the lines and the used cars, has
 * vatDeclaration do all the counting, and passes the result to one of two writers. Both writers
 * build their document rows from the same field list and cell function, and both rely on the order
 * of the kinds and rates in the result's arrays. Once the form is accepted, failures are shown as
 * messages and the run still closes its tables.
 */
#include "app/clock.h"
#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "config/fcvarrecord.h"
#include "bookkeeping/bookkeepingforms.h"
#include "bookkeeping/bookkeepingreports.h"
#include "bookkeeping/bookkeepingrun.h"
#include "bookkeeping/vatdeclaration.h"

#include <QDir>

namespace printing {

namespace {

// The names stand in the order of the cells that documentCells returns, so a field added to one
// must be added at the same place in the other. The preview and the workbook's first sheet both
// depend on the pair.
const QStringList documentFields{
        QStringLiteral("factnr"),
        QStringLiteral("factdatum"),
        QStringLiteral("type"),
        QStringLiteral("klantnaam"),
        QStringLiteral("klantbtw"),
        QStringLiteral("fcexc"),
        QStringLiteral("fcbtw"),
        QStringLiteral("fcinc"),
};

QList<store::Value> documentCells(const BookDocument &d)
{
    return {store::Value(store::Decimal::fromInt(d.factnr)),
            store::Value(d.factdatum),
            store::Value(d.type),
            store::Value(d.klantnaam),
            store::Value(d.klantbtw),
            store::Value(d.fcexc),
            store::Value(d.fcbtw),
            store::Value(d.fcinc)};
}

// The captions of the summary rows, in the order of the kinds and of the rates.
QStringList kindCaptions(bool french)
{
    // The position is the value of DeclarationKind: index 3, the margin scheme, is UsedCarMargin.
    // The workbook reads the list with at() up to declarationKindCount, so a new kind needs a
    // caption in both languages.
    if (french)
        return {QStringLiteral("Factures"),
                QStringLiteral("Notes de crédit"),
                QStringLiteral("Notes de frais"),
                QStringLiteral("Occasions régime marge"),
                QStringLiteral("Occasions exonérées"),
                QStringLiteral("Occasions avec TVA"),
                QStringLiteral("Voitures neuves"),
                QStringLiteral("Location")};
    return {QStringLiteral("Facturen"),
            QStringLiteral("Creditnota's"),
            QStringLiteral("Kostennota's"),
            QStringLiteral("Okkazies margeregeling"),
            QStringLiteral("Okkazies vrijgesteld"),
            QStringLiteral("Okkazies met BTW"),
            QStringLiteral("Nieuwe wagens"),
            QStringLiteral("Verhuur")};
}

// The index is the value of RateRow, and the list must hold rateRowCount entries because the
// workbook reads it with at().
QStringList rateCaptions(bool french)
{
    if (french)
        return {QStringLiteral("0 %"),
                QStringLiteral("6 %"),
                QStringLiteral("Taux normal"),
                QStringLiteral("Régime de la marge"),
                QStringLiteral("Occasions exonérées")};
    return {QStringLiteral("0 %"),
            QStringLiteral("6 %"),
            QStringLiteral("Normaal tarief"),
            QStringLiteral("Margeregeling"),
            QStringLiteral("Okkazies vrijgesteld")};
}

// The summaries as arrays for the templates: per kind and per rate, credit notes apart.
void putSummaries(report::Variables &v, const VatDeclaration &d)
{
    // Four parallel arrays: one position means the same kind in all of them, credit notes being
    // the second. The templates address kinds by position, so reordering DeclarationKind shifts
    // the figures they print.
    QList<store::Value> count, exc, vat, inc;
    for (const BookSums &s : d.perKind) {
        count << store::Value(store::Decimal::fromInt(s.count));
        exc << store::Value(s.excluding);
        vat << store::Value(s.vat);
        inc << store::Value(s.including);
    }
    v.setArray(QStringLiteral("aantal"), count);
    v.setArray(QStringLiteral("exc"), exc);
    v.setArray(QStringLiteral("btw"), vat);
    v.setArray(QStringLiteral("inc"), inc);
    // The credit arrays follow the same rate order as the first two, so one position gives a
    // rate's base and VAT on both sides.
    QList<store::Value> base, rateVat, creditBase, creditVat;
    for (int i = 0; i < rateRowCount; ++i) {
        base << store::Value(d.perRate[i].base);
        rateVat << store::Value(d.perRate[i].vat);
        creditBase << store::Value(d.perRateCredit[i].base);
        creditVat << store::Value(d.perRateCredit[i].vat);
    }
    v.setArray(QStringLiteral("basis"), base);
    v.setArray(QStringLiteral("basisbtw"), rateVat);
    v.setArray(QStringLiteral("credbasis"), creditBase);
    v.setArray(QStringLiteral("credbtw"), creditVat);
    // These totals add up the stored document totals. The rate arrays can differ from them when a
    // document is a mismatch, because its parts are then counted as its lines give them.
    v.set(QStringLiteral("totaantal"), store::Value(store::Decimal::fromInt(d.total.count)));
    v.set(QStringLiteral("totexc"), store::Value(d.total.excluding));
    v.set(QStringLiteral("totbtw"), store::Value(d.total.vat));
    v.set(QStringLiteral("totinc"), store::Value(d.total.including));
    v.set(QStringLiteral("afwijkingen"), store::Value(store::Decimal::fromInt(d.mismatches)));
}

// Has no result to return: without a template it simply stops, bookkeepingTemplate having shown
// the message.
void previewDeclaration(app::RunContext &ctx,
                        const VatDeclaration &d,
                        const Period &period,
                        bool french)
{
    const std::optional<report::Template> tpl = bookkeepingTemplate(
            ctx, french ? QStringLiteral("boekh1f") : QStringLiteral("boekh1"));
    if (!tpl)
        return;
    // The extra column goes on a copy of the field list, since the workbook uses the list without
    // it.
    report::TableRows rows(QStringLiteral("factuur"),
                           QStringList(documentFields) << QStringLiteral("afwijking"));
    for (const DeclarationDocument &doc : d.documents) {
        QList<store::Value> cells = documentCells(doc.document);
        // A star marks a document whose lines no longer give its stored totals; the others get an
        // empty cell, so that the row keeps as many cells as there are names.
        cells << store::Value(doc.mismatch ? QStringLiteral("*") : QString());
        rows.append(cells);
    }
    report::Data data;
    // Only the address of the rows is stored, so they must stay in scope until previewReport
    // returns.
    data.rows = &rows;
    data.variables.set(QStringLiteral("datum1"), period.from);
    data.variables.set(QStringLiteral("datum2"), period.to);
    putSummaries(data.variables, d);
    previewReport(ctx, *tpl, data);
}

// The declaration as a workbook: the documents under their field names, then the summaries.
bool writeDeclarationWorkbook(const QString &path, const VatDeclaration &d, QString *error)
{
    // Headings and rows name no sheet, so the order of the calls decides where they land: the
    // documents have to be written before the second sheet is added.
    platform::spreadsheet::Workbook book(path);
    book.addSheet(QStringLiteral("BTWaangifte"));
    book.headings(documentFields);
    for (const DeclarationDocument &doc : d.documents)
        book.row(documentCells(doc.document));
    book.addSheet(QStringLiteral("Samenvatting"));
    book.headings({QStringLiteral("soort"),
                   QStringLiteral("aantal"),
                   QStringLiteral("fcexc"),
                   QStringLiteral("fcbtw"),
                   QStringLiteral("fcinc")});
    // The captions are Dutch in all cases, as runDeclaration sends a French run to the preview.
    const QStringList kinds = kindCaptions(false);
    for (int i = 0; i < declarationKindCount; ++i) {
        const BookSums &s = d.perKind[i];
        book.row({store::Value(kinds.at(i)),
                  store::Value(store::Decimal::fromInt(s.count)),
                  store::Value(s.excluding),
                  store::Value(s.vat),
                  store::Value(s.including)});
    }
    // Each document was added to one kind and to the total, so this row equals the sum of the kind
    // rows above it.
    book.row({store::Value(QStringLiteral("Totaal")),
              store::Value(store::Decimal::fromInt(d.total.count)),
              store::Value(d.total.excluding),
              store::Value(d.total.vat),
              store::Value(d.total.including)});
    book.row({});
    book.headings({QStringLiteral("tarief"),
                   QStringLiteral("basis"),
                   QStringLiteral("btw"),
                   QStringLiteral("basis creditnota's"),
                   QStringLiteral("btw creditnota's")});
    const QStringList rates = rateCaptions(false);
    for (int i = 0; i < rateRowCount; ++i) {
        book.row({store::Value(rates.at(i)),
                  store::Value(d.perRate[i].base),
                  store::Value(d.perRate[i].vat),
                  store::Value(d.perRateCredit[i].base),
                  store::Value(d.perRateCredit[i].vat)});
    }
    // Written only when there is something to report; with no mismatches the sheet ends at the
    // rate table.
    if (d.mismatches > 0) {
        book.row({});
        book.row({store::Value(QStringLiteral("Documenten waarvan de lijnen niet meer de "
                                              "bewaarde totalen geven")),
                  store::Value(store::Decimal::fromInt(d.mismatches))});
    }
    // The calls above are not checked one by one; the result of closing is what the caller sees,
    // with the reason in `error`.
    return book.close(error);
}

} // namespace

// Collects period and rate, opens the tables, computes, then delivers. `open` is called with the
// path of a workbook that was written, and may be empty.
void runDeclaration(app::RunContext &ctx, const platform::spreadsheet::OpenFile &open)
{
    const app::MenuBarOff menuBarOff(ctx.ui());
    const bool french = ctx.ui().language() == app::Language::French;
    const QDate today = app::today(ctx);
    const std::unique_ptr<PeriodForm> form = declarationForm(ctx.ui(), today);
    ctx.ui().runForm(*form);
    if (form->skip())
        return;
    const Period period = form->accepted();
    // Read before the other tables are opened. The rate serves to recompute documents with lines
    // of several VAT classes; the rest count with their stored totals.
    const store::Decimal rate = config::readFcVar(ctx.workAreas().area(app::slot::fcvar)).btwvoet;
    store::WorkAreas &areas = ctx.workAreas();
    // The used cars tell an exempt sale at 0 % from a margin-scheme one.
    bool opened = openInvoiceBook(ctx, true);
    if (opened) {
        // An error that is set tests as true. Clearing `opened` instead of returning lets the run
        // still reach closeBookkeepingRun.
        if (const store::Error e = areas.use(app::slot::okkazie, QStringLiteral("okkazie"))) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            opened = false;
        }
    }
    if (opened) {
        // The tables may be dereferenced here because `opened` says that they are in their slots.
        // The lines go in as a work area, not a table, since finding them by number needs its tag
        // lookup.
        const VatDeclaration d = vatDeclaration(*areas.area(app::slot::header).table(),
                                                areas.area(app::slot::lines),
                                                *areas.area(app::slot::okkazie).table(),
                                                period,
                                                rate);
        // A French run is previewed whatever the check box says; the workbook needs another
        // language and a checked box.
        if (french || !form->checked()) {
            previewDeclaration(ctx, d, period, french);
        } else {
            const QString dir = ctx.path(QStringLiteral("facturen"));
            // The folder may not exist yet; mkpath also creates missing parents and leaves an
            // existing folder alone.
            QDir().mkpath(dir);
            // The path returned here, not the one passed in, is used both for writing and for
            // opening.
            const QString path = platform::spreadsheet::workbookPath(
                    dir + QStringLiteral("/BTWaangifte.xls"));
            QString error;
            if (!writeDeclarationWorkbook(path, d, &error))
                ctx.ui().message(error, app::Icon::Stop);
            else if (open)
                open(path);
        }
    }
    // Reached after a failed open, a missing template or a failed write as well, so that the
    // tables do not stay open.
    closeBookkeepingRun(ctx);
}

} // namespace printing
