#pragma once

#include "usedcarflows/order/orderprint.h"

#include <QDate>
#include <QString>

// How the offer and the order print: an archive PDF first (not shown), then the paper copies;
// with the PDF-only switch one shown PDF under the archive's name instead.
namespace newcars {

// "wagenofferte" or "wagenbestel", the customer's name as a file name holds it, the date as
// yyyymmdd and ".pdf": the file in `facturen`.
QString customerPdfName(const QString &prefix, const QString &klantnaam, const QDate &date);

// With `printnum` above 0: without the PDF-only switch and with the PDF printer installed,
// `archive` once into `facturen/<pdfName>`, then `printnum` copies of `paper` on the configured
// printer; with the switch one copy of `paper` into that file, shown. A device that fails is
// said in the screens' language.
void printArchiveAndCopies(app::RunContext &ctx,
                           const usedcars::CopyPrinter &archive,
                           const usedcars::CopyPrinter &paper,
                           const QString &pdfName);

} // namespace newcars
