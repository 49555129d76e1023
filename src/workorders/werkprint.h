#pragma once

#include "printing/documentoutput.h"

#include <QDate>
#include <QList>
#include <QString>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

// The work orders on paper or in the one work order PDF: each work order on pages of its
// own, the planned work one memo line a row, the vehicle's history page after it when asked.
namespace lists {

// facturen/werkfiche.pdf under the install directory: every work order print replaces it.
QString workOrderPdf(app::RunContext &ctx);

// The work order template of the screens' language.
QString workOrderTemplate(bool french);

// The work orders of `werk` (slot 1) with these record numbers, in this order, in one job on
// the device; each with its customer (the `klanten` record of its plate), whose position is
// kept. `history` adds the history page of each, from `klantq5`. True when it reached the
// device whole.
bool printWorkOrders(app::RunContext &ctx,
                     const QList<quint32> &records,
                     const printing::OutputDevice &device,
                     bool history = false);

// The first date after today that a live work order has; invalid when there is none.
QDate nextWorkDate(store::WorkArea &werk, const QDate &today);
// The live work orders of that date, in the order of their date, then record number.
QList<quint32> workOrdersOn(store::WorkArea &werk, const QDate &date);

// "Opslaan + Printen" of the sheet: the current work order, shown as the PDF first when the
// configuration says so; on Dutch screens with the history page when asked.
void printFromSheet(app::RunContext &ctx);

// The estimate or delivery note `number` of the quote book printed as a work order in the
// screens' language; the estimate stays as it is. Every table is closed after it and `fcvar`
// and `offerte` (in number order) are opened again: false when they could not be.
bool printQuoteAsWorkOrder(app::RunContext &ctx, qint64 number);

} // namespace lists
