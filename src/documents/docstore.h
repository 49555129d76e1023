#pragma once

#include "documents/docbook.h"
#include "documents/docline.h"
#include "store/error.h"

#include <QDate>
#include <QList>

namespace store {
class WorkArea;
}

// A document is one header record and the line records that carry its number `factnr`.
// The header functions work on the book's header table with its tag `factnr` and leave it in
// that order (a table opened without the tag is searched record by record); the line
// functions find the lines by the line table's tag `factnr` (record by record without it) and
// keep them in record order.
namespace documents {

// Positions the header table on the live document with the number; false leaves eof().
bool findDocument(store::WorkArea &headers, qint64 number);

// The record numbers of a document's live lines, in record order. Moves no record pointer.
QList<quint32> lineRecords(const store::WorkArea &lines, qint64 number);

// The live lines of a document, in record order. Moves no record pointer.
QList<DocumentLine> documentLines(const store::WorkArea &lines, qint64 number);

// The header record for a new document with the number: a deleted record that carries it is
// taken up again (recalled) with all its old values, else a blank record is appended with the
// number. The record is current afterwards; its old lines stay deleted. A live header of the
// number is another document: Invalid, nothing changes. The number is checked and taken under
// the headers' append lock, so that another workstation cannot take it in between.
store::Error takeUpHeader(store::WorkArea &headers, qint64 number, bool *restored = nullptr);
// The same for a proposed number: when another workstation took it since it was proposed, the
// next free one of the book is taken instead and *number says which.
store::Error takeUpNextHeader(store::WorkArea &headers,
                              Book book,
                              qint64 *number,
                              bool *restored = nullptr);

// The same for a document that starts afresh: a record taken up again has every field blanked
// but its number, so that none of the old document's marks (paid, payment, totals) pass into
// the new one.
store::Error takeUpBlankHeader(store::WorkArea &headers, qint64 number);
// Blanks every field of the current header but its number.
store::Error blankTakenUpHeader(store::WorkArea &headers, qint64 number);

// Replaces a document's lines: every line record of the number is marked deleted, then the
// lines are appended in their order with the number and the document's date.
store::Error storeLines(store::WorkArea &lines,
                        qint64 number,
                        const QDate &factdatum,
                        const QList<DocumentLine> &newLines);

// Deletes the current document of the header table: its type is blanked (so that a record
// taken up again starts as a plain invoice), its lines and then the header are marked deleted.
store::Error deleteDocument(store::WorkArea &headers, store::WorkArea &lines);

// The number proposed for a new document: in the invoice book the highest number not
// deleted + 1, in the quote book the highest number of any record, deleted ones included,
// + 1; the year × 10000 + 1 when there is none. Moves no record pointer.
qint64 proposeNumber(const store::WorkArea &headers, Book book, const QDate &today);

} // namespace documents
