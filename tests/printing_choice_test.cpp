// Which of the four document printers each caller takes.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/doctables.h"
#include "documents_testutil.h"
#include "printing/printerchoice.h"

#include <gtest/gtest.h>

using printing::Caller;
using printing::Technology;

namespace {

// One row of the table: the settings, the customer, the document and the expected printer. The
// test turns the fields into records and variables, as choosePrinter is handed nothing but the
// context and the caller.
struct Case
{
    const char *what;
    Caller caller;
    // Both characters go into eserver with one setFlag call. The rows use "20" and "18" for direct
    // printing.
    const char *positions12; // "00": report templates
    bool vatPerLine;         // position 14 of eserver
    bool customerFrench;
    bool documentFrench;
    // Becomes ctx.vars.off. The editor rows for quotes and estimates set it, those for invoices do
    // not.
    bool quoteBook;
    const char *type;
    Technology expected;
};

// The driver and the archive copy take the same printer: through reports, position 14 chooses
// between the two report printers; printing directly, the customer's language decides.
constexpr Caller Driver = Caller::Driver;
constexpr Caller Archive = Caller::ArchiveCopy;
// Differs from the driver in direct printing alone, where the document's language counts and not
// the customer's.
constexpr Caller Reprint = Caller::Reprint;
// Keeps to the plain report printer even with VAT per line set, and a French document goes to the
// French direct printer although reports are configured.
constexpr Caller Plate = Caller::AlternativePlate;
// Goes through the plain report printer whatever the configuration or the languages say.
constexpr Caller Reminder = Caller::Reminder;
// A French document takes the French printer and a quote (Offerte) the Dutch one, even with
// reports configured. An estimate (Bestek) or an invoice follows the configuration, and a French
// customer makes no difference.
constexpr Caller Editor = Caller::TextEditor;
constexpr Technology Rpt = Technology::Report;
constexpr Technology RptB = Technology::ReportVatPerLine;
constexpr Technology Nl = Technology::Dutch;
constexpr Technology Fr = Technology::French;

TEST(PrinterChoice, FollowsTheTableOfCallers)
{
    // Several rows give the customer and the document different languages, so the expected printer
    // shows which of the two was used. The driver with a Dutch customer and a French document
    // expects Nl; the reprint of a French document for a Dutch customer expects Fr.
    const Case cases[] = {
            {"driver, reports", Driver, "00", false, false, false, false, "", Rpt},
            {"driver, reports with VAT per line", Driver, "00", true, true, true, false, "", RptB},
            {"archive, reports with VAT per line",
             Archive,
             "",
             true,
             false,
             false,
             false,
             "",
             RptB},
            {"driver, direct, Dutch customer of a French document",
             Driver,
             "20",
             false,
             false,
             true,
             false,
             "",
             Nl},
            {"driver, direct, French customer", Driver, "20", false, true, false, false, "", Fr},
            {"archive, direct, French customer", Archive, "20", false, true, false, false, "", Fr},
            {"reprint, reports with VAT per line",
             Reprint,
             "00",
             true,
             false,
             true,
             false,
             "",
             RptB},
            {"reprint, direct, by the document's language",
             Reprint,
             "20",
             false,
             true,
             false,
             false,
             "",
             Nl},
            {"reprint, direct, French document", Reprint, "20", false, false, true, false, "", Fr},
            {"plate, reports, never rptprintb", Plate, "00", true, false, false, false, "", Rpt},
            {"plate, reports, French document", Plate, "00", true, false, true, false, "", Fr},
            {"plate, direct", Plate, "20", false, true, false, false, "", Nl},
            {"reminder, direct print configured",
             Reminder,
             "20",
             false,
             true,
             true,
             false,
             "",
             Rpt},
            {"reminder, reports", Reminder, "00", true, false, false, false, "", Rpt},
            {"editor, French document", Editor, "00", true, false, true, true, "Bestek", Fr},
            {"editor, quote", Editor, "00", true, false, false, true, "Offerte", Nl},
            {"editor, estimate through reports",
             Editor,
             "00",
             true,
             false,
             false,
             true,
             "Bestek",
             Rpt},
            {"editor, estimate printed directly",
             Editor,
             "18",
             false,
             false,
             false,
             true,
             "Bestek",
             Nl},
            {"editor, invoice through reports", Editor, "00", true, true, false, false, "", Rpt},
            {"editor, invoice printed directly", Editor, "20", false, true, false, false, "", Nl},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder and context for each row, so no record or variable carries over from the
        // row before.
        QTemporaryDir dir;
        app::ScriptedUi ui;
        app::RunContext ctx(ui, dir.path());
        store::WorkAreas &areas = ctx.workAreas();
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        // A new table has no records; the blank one added here is what writeFcVar then fills.
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        config::FcVar fc = config::defaultFcVar();
        fc.setFlag(config::eserver::PrintFirstLine, QString::fromLatin1(c.positions12));
        fc.setFlag(config::eserver::VatPerLine,
                   c.vatPerLine ? QStringLiteral("1") : QStringLiteral("0"));
        ASSERT_TRUE(config::writeFcVar(areas[app::slot::fcvar], fc).ok());
        doctest::openNew(dir, areas, app::slot::klanten, customers::klantenTable());
        ASSERT_TRUE(areas[app::slot::klanten].appendBlank().ok());
        // The customer and the header both have a field frans, set separately so that they can
        // disagree.
        ASSERT_TRUE(areas[app::slot::klanten].replace(u"frans", c.customerFrench).ok());
        doctest::openNew(dir, areas, app::slot::header, documents::factuurTable());
        doctest::addHeader(areas[app::slot::header], 20260001, QString::fromLatin1(c.type));
        ASSERT_TRUE(areas[app::slot::header].replace(u"frans", c.documentFrench).ok());
        ctx.vars.off = c.quoteBook;
        EXPECT_EQ(printing::choosePrinter(ctx, c.caller), c.expected);
    }
}

} // namespace
