#pragma once

#include "documents/docbook.h"

#include <QDate>
#include <QString>

// Where the driver writes a document's PDF, relative to the install directory. The year
// folder of an invoice's archive name is not created here.
namespace documents::pdfnames {

enum class Purpose {
    Mail,      // the PDF a mail takes along
    ViewFirst, // the PDF shown instead of a paper print
    Archive,   // the archive copy of an invoice
};

// The customer name as it stands in a file name: no blanks, and none of the characters that
// a file name cannot hold on any of the systems the data moves between.
QString fileNamePart(const QString &klantnaam);
// The customer name as the order and offer files spell it: plain text, blanks at either end
// removed and those inside kept, with the same characters dropped as above and no leading or
// trailing dot. An empty result leaves the file name without a name.
QString namedFilePart(const QString &klantnaam);

// facturen/<yyyy>/factuur<nr>.pdf: the invoice's archive name. Only ever for the invoice book.
QString invoiceFile(const QDate &factdatum, qint64 number);

// The file for the purpose, e.g. "facturen/2026/factuur20260001.pdf"; empty for an archive
// copy of a quote-book document, which never takes an invoice's name and is not archived.
// A document without a date takes today's year and date.
QString pdfFile(Purpose purpose,
                Book book,
                const QString &type,
                const QString &klantnaam,
                const QDate &factdatum,
                qint64 number);

} // namespace documents::pdfnames
