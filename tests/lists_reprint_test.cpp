/*
 * Checks the two ways to print a stored invoice again: bekijkfactuur from the list and prevfactuur
 * after a renumbering. Each test configures the printing, adds an invoice, calls one of them and
 * compares the log and the selected devices with what is expected. Most run through a table of
 * cases on one and the same book, so every case takes a fresh number and clears the records it is
 * about to compare.
 */
#include "lists/invoicereprint.h"
#include "lists_reprint_fixture.h"

#include <QDir>
#include <QFile>

namespace {

using liststest::Tech;

class ReprintTest : public liststest::ReprintFixture
{};

// The stored type decides the route. Used-car types go to the sale driver, in capitals or small
// letters, and leave the document printer alone; the new-car type prints nothing and gives a
// message; the others are printed and then reset.
TEST_F(ReprintTest, TradeSalesGoToTheirOwnPrintModesTheRestToTheDocumentPrinters)
{
    struct Case
    {
        QString type;
        QStringList log;
    };
    const QString printed = QStringLiteral("txtprint head=00 letterhead=1 copies=1");
    const Case cases[] = {
            {"OKKAZBTW", {"fcokk print"}},
            {"okkaz  0", {"fcokk print"}},
            {"wagen  6", {}}, // the new-car trade's print mode is not there yet
            {"", {printed, "reset"}},
            {"Credit", {printed, "reset"}},
            {"Kosten", {printed, "reset"}},
            {"huurauto", {printed, "reset"}},
    };
    configurePrinting(Tech::Direct);
    qint64 number = 20260001;
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.type));
        // One recorder serves all cases, so what the previous one left has to go first.
        log.clear();
        output->selected.clear();
        addOne(number, c.type);
        lists::bekijkfactuur(*ctx, number);
        EXPECT_EQ(s(log.join(" | ")), s(c.log.join(" | ")));
        // Holds for the trade types too, including the one that prints nothing.
        EXPECT_EQ(ctx->vars.zoekfc, number);
        // Two entries, print and reset, mark the ordinary documents; those are the cases in which
        // a device is selected.
        if (c.log.size() == 2) {
            ASSERT_EQ(output->selected.size(), 1);
            EXPECT_EQ(output->selected[0].kind, printing::OutputDevice::Kind::Paper);
            EXPECT_EQ(output->selected[0].printer, QStringLiteral("Werkplaats"));
        }
        ++number;
    }
    // Messages pile up over the whole loop, so the one from the new-car case can be checked at the
    // end.
    EXPECT_TRUE(ui.messages().join('\n').contains(QStringLiteral("fcnw")));
}

// A stored 0 is replaced by the configured 21 unless betveld is "1"; "0", "00" and a blank don't
// count as exempt. A stored rate other than 0, such as 6, is kept.
TEST_F(ReprintTest, ALostRateBecomesTheStandardOneUnlessTheCustomerIsExempt)
{
    struct Case
    {
        QString type;
        int stored;
        QString betveld;
        int kept;
    };
    const Case cases[] = {
            {"", 0, "1", 0},
            {"", 0, "0", 21},
            {"", 6, "0", 6},
            {"okkaz  0", 0, "00", 21},
            {"Credit", 0, " ", 21},
    };
    configurePrinting(Tech::Direct);
    qint64 number = 20260001;
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.type + "/" + c.betveld));
        output->contexts.clear();
        addOne(number, c.type, false, store::Decimal::fromInt(c.stored), c.betveld);
        lists::bekijkfactuur(*ctx, number);
        // Makes sure the book still stands on this invoice, as the rate on the next line is read
        // from the current record.
        EXPECT_EQ(book().number(u"factnr").toInt(), number);
        EXPECT_EQ(book().number(u"btwvoet"), store::Decimal::fromInt(c.kept));
        // The used-car case goes to the sale driver, which records no context, so there just the
        // book is checked. For the others this shows that the rate was corrected before the print,
        // not after it.
        if (!output->contexts.isEmpty()) {
            EXPECT_EQ(output->contexts.last().header.btwvoet, store::Decimal::fromInt(c.kept));
        }
        ++number;
    }
}

TEST_F(ReprintTest, PrinterByConfigurationLanguageByTheStoredHeader)
{
    struct Case
    {
        Tech tech;
        bool preprinted;
        bool frenchHeader;
        bool frenchCustomerConfig;
        QStringList log;
    };
    // The stored French flag changes the routine in direct printing, from txtprint to fraprint;
    // report printing uses rptprint for a French header as well. Report printing is also the one
    // that pauses 250 ms first, and VAT per line turns rptprint into rptprintb.
    const Case cases[] = {
            {Tech::Direct, false, false, true, {"txtprint head=00 letterhead=1 copies=1", "reset"}},
            {Tech::Direct, false, true, false, {"fraprint head=00 letterhead=1 copies=1", "reset"}},
            // Pre-printed paper leaves out the letterhead of report printing only.
            {Tech::Direct, true, false, false, {"txtprint head=00 letterhead=1 copies=1", "reset"}},
            {Tech::Report,
             false,
             true,
             false,
             {"pause 250", "rptprint head=00 letterhead=1 copies=1", "reset"}},
            {Tech::Report,
             true,
             false,
             false,
             {"pause 250", "rptprint head=00 letterhead=0 copies=1", "reset"}},
            {Tech::ReportVatPerLine,
             false,
             false,
             false,
             {"pause 250", "rptprintb head=00 letterhead=1 copies=1", "reset"}},
    };
    qint64 number = 20260001;
    for (const Case &c : cases) {
        SCOPED_TRACE(number);
        // Done again for each case, because technique and paper differ from row to row.
        configurePrinting(c.tech, QStringLiteral("Garage Test"), c.preprinted);
        log.clear();
        addOne(number, {}, c.frenchHeader);
        ctx->vars.printnum = 3; // the configured copies play no part
        lists::bekijkfactuur(*ctx, number);
        EXPECT_EQ(s(log.join(" | ")), s(c.log.join(" | ")));
        ++number;
    }
}

TEST_F(ReprintTest, LetterheadFromTheStoredTypeAsTheDriverChoseIt)
{
    struct Case
    {
        QString fcnaam;
        QString type;
        QString head; // header2 and header3
    };
    // The same type can't be judged without the company name. With "Garage#LASERS" the type
    // LASERS, equal to the part after the "#", gives head 10, while a Credit under that name keeps
    // 00.
    const Case cases[] = {
            {"Garage vesk", "BVBAVESK", "10"},
            {"Garage vesk", "", "00"},
            {"Garage Zepa", "FactNERU", "01"},
            {"Garage Zepa", "credZEPA", "10"},
            {"Garage#LASERS", "LASERS", "10"},
            {"Garage#LASERS", "Credit", "00"},
            // A name ending in "#" names no type: every document keeps the first letterhead.
            {"Garage#", "", "00"},
            {"Garage#", "Credit", "00"},
            {"Garage zorvek", "LASWERK", "10"},
            {"Garage tosvelk", "grond  6", "00"},
    };
    qint64 number = 20260001;
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.fcnaam + "/" + c.type));
        configurePrinting(Tech::Direct, c.fcnaam);
        // The list's reprint and the one after a renumbering agree.
        for (auto reprint : {&lists::bekijkfactuur, &lists::prevfactuur}) {
            log.clear();
            addOne(number, c.type);
            reprint(*ctx, number);
            ASSERT_FALSE(log.isEmpty());
            // Just the first entry is compared, as the letterhead is in the print line and the
            // reset after it is covered elsewhere.
            EXPECT_EQ(log.first(),
                      QStringLiteral("txtprint head=%1 letterhead=1 copies=1").arg(c.head));
            // Raised inside the inner loop: both functions get an invoice of their own, so ten
            // cases use twenty numbers.
            ++number;
        }
    }
}

TEST_F(ReprintTest, AfterRenumberingPdfOnlyWritesTheFileUnderTheNewNumberOutsideTheYearFolders)
{
    configurePrinting(Tech::Report, QStringLiteral("Garage Test"), true, true);
    const QString file = dir.filePath(QStringLiteral("facturen/factuur20260042.pdf"));
    // Needed for the older file below and for the print, since neither creates the folder.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("facturen"))));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A text unlike what the recorder writes, so the check further down can tell a replaced file
    // from one left alone.
    old.write("older");
    old.close();

    addOne(20260042);
    lists::prevfactuur(*ctx, 20260042);
    ASSERT_EQ(output->selected.size(), 1);
    EXPECT_EQ(output->selected[0].kind, printing::OutputDevice::Kind::Pdf);
    // Both paths are cleaned so that a different spelling of the same path, such as a doubled
    // separator, doesn't count as a difference.
    EXPECT_EQ(QDir::cleanPath(output->selected[0].pdfFile), QDir::cleanPath(file));
    EXPECT_TRUE(output->selected[0].showPdf);
    // The print replaced the older file.
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("20260042 "));
    // Pre-printed paper is configured, so letterhead=0 holds for the PDF as well.
    EXPECT_EQ(log, QStringList({"pause 250", "rptprint head=00 letterhead=0 copies=1", "reset"}));

    // The list's reprint stays on paper; so do trade sales after a renumbering.
    output->selected.clear();
    // Same invoice and same configuration; the function called is what makes the difference
    // between PDF and paper.
    lists::bekijkfactuur(*ctx, 20260042);
    ASSERT_EQ(output->selected.size(), 1);
    EXPECT_EQ(output->selected[0].kind, printing::OutputDevice::Kind::Paper);
    log.clear();
    output->selected.clear();
    addOne(20260043, QStringLiteral("okkazbtw"));
    lists::prevfactuur(*ctx, 20260043);
    EXPECT_EQ(log, QStringList({"fcokk print"}));
    // No device is chosen even though PDF only is configured: the type is looked at before that
    // setting has any effect.
    EXPECT_TRUE(output->selected.isEmpty());
}

} // namespace
