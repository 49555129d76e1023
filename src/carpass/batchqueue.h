#pragma once

#include "store/error.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

// The queue `carpass` of the old batch transfer and the fixed-width batch file made of it:
// a header record, one reading record per queued invoice and, while a batch is being sent, a
// trailer record. Each record is one line of 78 characters.
namespace carpass {

// Queues the reading of the invoice current in slot 1 (the `carpass` step of the text-mode
// editor): nothing without km, VIN or sender id, nor for an invoice already queued. The
// invoice is marked only once the batch went through.
void queueReading(app::RunContext &ctx);

// The header's fields for the sender and day, with the day's sequence number n.
store::Error writeHeader(store::WorkArea &queue, const QString &senderId, const QDate &day, int n);

// The number 1 to 9 of the first batch file name of the day not yet taken in `dir`; nullopt
// when all nine are: a tenth send of a day would overwrite one already sent.
std::optional<int> freeBatchNumber(const QString &dir, const QDate &day);
// "P", the day as yymmdd, n, ".txt".
QString batchFileName(const QDate &day, int n);

// Closes the batch for sending: packs the queue, rewrites the first record as today's header
// and appends the trailer with the number of records, in place of one an interrupted send
// left behind.
store::Error closeBatch(store::WorkArea &queue, const QString &senderId, const QDate &day, int n);

// A batch the registry received whose invoices could not be marked yet stays in the queue,
// its trailer marked as sent, until the marks are set: it is never sent again.
store::Error recordBatchSent(store::WorkArea &queue);
bool holdsSentBatch(store::WorkArea &queue);
// The invoice numbers of the sent batch's readings.
QList<qint64> sentBatchInvoices(store::WorkArea &queue);
// Deletes the sent batch's readings and trailer, and its header when no reading queued since
// needs it.
store::Error dropSentBatch(store::WorkArea &queue);
// Opens it again after a failed send: the trailer goes, header and readings stay.
store::Error reopenBatch(store::WorkArea &queue);

// The live records of the queue, each as its line with CR LF, no end-of-file byte.
QByteArray batchBytes(store::WorkArea &queue);

} // namespace carpass
