#pragma once

#include "documents/totals.h"
#include "platform/report/data.h"
#include "printing/printcontext.h"

#include <QString>
#include <QStringList>

// What the document templates are handed besides the records: the report variables of the
// two report printers, each worked out from the print context alone.
namespace printing {

// The two sets of document templates: `rptprint`'s and `rptprintb`'s (the VAT of each line).
enum class ReportSet { Standard, VatPerLine };

constexpr int ReportPageLines = 20; // the lines of one sheet of a document template

// The page (`pagina`) of the live line counted `count` (from 1): pages of 20 lines, at most
// 8 for the standard set, 2 for the VAT-per-line set.
int reportPage(int count, ReportSet set);
// The sheets a document of `lines` lines prints on, the last page running on; at least 1.
int reportSheets(int lines);

QString documentWord(const QString &type, bool her, ReportSet set);      // `f1`
QString reportFuelName(const QString &self, bool french, ReportSet set); // `a0`

// `testlijn1` and `testlijn2`: a single blank when there is no text.
struct PaymentLines
{
    QString first = QStringLiteral(" ");
    QString second = QStringLiteral(" ");
};
PaymentLines paymentLines(const PrintContext &pc, ReportSet set);

// `opm(1)`...: three lines of 105 characters filled as the editor fills `fcopm1`-`fcopm3`,
// or five pieces of up to 110 characters, blank ones passed over. Always all entries.
QStringList reportRemarkLines(const QString &factopm, ReportSet set);

// `a1`: the label of the standard rate column.
QString standardRateLabel(const store::Decimal &rate, ReportSet set);

// The letterhead and footer bitmaps, as file names under `bitmaps`.
struct ReportBitmaps
{
    QString header = QStringLiteral("header.bmp");
    QString footer = QStringLiteral("footer.bmp");
};
ReportBitmaps reportBitmaps(const PrintContext &pc, ReportSet set);

// `factlayout`: "factuu" and the layout letter, or "factuur".
QString invoiceFamily(const config::FcVar &fcvar);

// The document's amounts: the breakdown of its lines at the configured rate, the totals as
// printed (positive) and as stored (with their sign); both sets, every document kind alike.
struct ReportAmounts
{
    documents::VatBreakdown breakdown;
    documents::DocumentTotals printed;
    documents::DocumentTotals stored;
};
ReportAmounts reportAmounts(const PrintContext &pc);

// Every variable of the document's templates but `blad`, the page a run begins on.
report::Variables reportVariables(const PrintContext &pc,
                                  ReportSet set,
                                  const ReportAmounts &amounts,
                                  int lastPage);

} // namespace printing
