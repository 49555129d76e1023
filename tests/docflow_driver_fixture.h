/*
 * Builds the surroundings of a document driver run and keeps what the driver did there. SetUp
 * makes the tables, adds one customer and fills the run variables; a test then adjusts settings or
 * records, fills the editor's script and calls the driver. The fake editor plays that script into
 * the open tables, and the print calls, Car-Pass sends and waits that follow end up in the fakes'
 * public fields. Settings reach the driver through the `fcvar` record, so a change to `fc` counts
 * after writeConfig. Counters and call lists run on through a test, so a test with several runs
 * clears them or compares with an earlier value.
 */
#pragma once

// A document driver run on tables in a temporary install directory: `fcvar`, both books, the
// customers and the articles, with the editor, the printers, Car-Pass and the PDF printer's
// wait replaced by fakes that record what the driver asked of them.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "carpass/carpassservices.h"
#include "codes/codestable.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "docflow/factform.h"
#include "docflow/pdfwait.h"
#include "documents/docstore.h"
#include "documents/doctables.h"
#include "documents/totals.h"
#include "documents_testutil.h"
#include "editor/fconscr.h"
#include "newcars/gvdwagentable.h"
#include "printing/documentoutput.h"
#include "services_fixture.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace drivertest {

using printing::OutputDevice;
using store::Decimal;

// The run variables as they stood at one printer call. FakeOutput::print fills it by position, so
// a field added or moved here has to be added or moved there too.
struct PrintCall
{
    QString printer; // rptprint, rptprintb, txtprint, fraprint
    OutputDevice device;
    bool printheader = true;
    int printnum = 0;
    int header2 = 0;
    int header3 = 0;
    bool email = false;
    QString factdb;
    bool off = false;
};

// The four printers differ only in the name they record; all of them end in print(), which works
// with the device last accepted by select().
class FakeOutput : public printing::DocumentOutput
{
public:
    bool rptprint(app::RunContext &ctx) override { return print(ctx, QStringLiteral("rptprint")); }
    bool rptprintb(app::RunContext &ctx) override
    {
        return print(ctx, QStringLiteral("rptprintb"));
    }
    bool txtprint(app::RunContext &ctx) override { return print(ctx, QStringLiteral("txtprint")); }
    bool fraprint(app::RunContext &ctx) override { return print(ctx, QStringLiteral("fraprint")); }
    bool pdfPrinterInstalled(app::RunContext &) override { return installed; }
    bool select(app::RunContext &, const OutputDevice &device) override
    {
        // Recorded before the answer is known, so a refused PDF device is in `selected` as well,
        // while m_device keeps the device from before.
        selected.push_back(device);
        if (device.kind == OutputDevice::Kind::Pdf && !pdfSelectable)
            return false;
        m_device = device;
        return true;
    }
    void reset(app::RunContext &) override
    {
        // Counted even when the default device is already current, so a test sees that the driver
        // did reset and not merely that the device is the default one.
        ++resets;
        m_device = {};
    }
    OutputDevice current() const override { return m_device; }

    std::vector<PrintCall> calls;
    std::vector<OutputDevice> selected;
    int resets = 0;
    // Answers pdfPrinterInstalled and nothing else. select() does not look at it, so a PDF device
    // can be taken while this is false, as in the mailDelivery case.
    bool installed = true;
    bool pdfSelectable = true;
    bool writesPdf = true;      // a print on the PDF device writes its file at once
    bool reportsPrinted = true; // what the printers answer on the PDF device

private:
    bool print(app::RunContext &ctx, const QString &name)
    {
        // The printers store the totals as they print.
        documents::fcincbtw(ctx);
        // A copy of the values, since the driver changes printnum between copies: two copies leave
        // calls with 2 and 1, not the value after the last one.
        calls.push_back({name,
                         m_device,
                         ctx.vars.printheader,
                         ctx.vars.printnum,
                         ctx.vars.header2,
                         ctx.vars.header3,
                         ctx.vars.email,
                         ctx.vars.factdb,
                         ctx.vars.off});
        // Paper and the default device write no file and always report success; the two PDF flags
        // have no effect on them.
        if (m_device.kind != OutputDevice::Kind::Pdf)
            return true;
        // Writing and reporting are separate: a file can appear while the printer answers false,
        // or stay away while it answers true. Opening for writing empties an older file but makes
        // no folder, so without its folder the PDF is silently missing.
        if (writesPdf) {
            QFile f(m_device.pdfFile);
            if (f.open(QIODevice::WriteOnly))
                f.write("%PDF-1.4 fresh\n");
        }
        return reportsPrinted;
    }
    OutputDevice m_device;
};

// The user in the editor: what a save leaves behind.
struct EditorScript
{
    // The outcome the driver acts on: -1 for a cancel, 0 for a save without printing, above that
    // the number of copies. It does not decide whether the lines are stored; `save` does.
    int printnum = 0;
    bool email = false;
    QString betaling;                 // written into the header unless empty
    std::vector<doctest::Line> lines; // stored as the document's lines by a save
    bool save = true;                 // false: the header is left as it is (a cancel)
};

// Notes what the driver had prepared, then plays the script. The notes come first because the
// script overwrites printnum and possibly header fields. The save step handed in by the driver is
// not called; the lines are stored directly.
class FakeEditor : public editor::DocumentEditorService
{
public:
    void edit(app::RunContext &ctx, qint64 number, const editor::SaveStep &) override
    {
        ++opened;
        openedNumber = number;
        statusSeen = ctx.vars.status;
        typeaddSeen = ctx.vars.typeadd;
        printnumSeen = ctx.vars.printnum;
        store::WorkAreas &areas = ctx.workAreas();
        store::WorkArea &header = areas[app::slot::header];
        // Past the end there is no record to read, so an empty name here means that the editor was
        // opened without a current header.
        headerSeen = header.eof() ? QString() : header.text(u"klantnaam");
        codesOrderSeen = areas[app::slot::codes].isOpen() ? areas[app::slot::codes].order()
                                                          : QString();
        // Outside the `save` test, because the payment box writes into the record at once and a
        // cancel leaves it there. A single blank is not empty and is written too.
        if (!script.betaling.isEmpty()) {
            EXPECT_TRUE(header.replace(u"betaling", script.betaling).ok());
        }
        if (script.save) {
            // The lines get the header's own date, so the header must be current when the editor
            // opens.
            QList<documents::DocumentLine> lines;
            for (const doctest::Line &l : script.lines)
                lines.append(l.toDocumentLine());
            EXPECT_TRUE(documents::storeLines(
                                areas[app::slot::lines], number, header.date(u"factdatum"), lines)
                                .ok());
        }
        // Set after a save and a cancel alike; this is how the driver learns the outcome.
        ctx.vars.printnum = script.printnum;
        ctx.vars.email = script.email;
        // Work on the lines may leave another area selected, so the driver gets the header area
        // back as the selected one.
        areas.select(app::slot::header);
    }

    EditorScript script;
    int opened = 0;
    qint64 openedNumber = 0;
    QString statusSeen;
    bool typeaddSeen = false;
    int printnumSeen = 0;
    QString headerSeen;
    QString codesOrderSeen;
};

// carpasjson0 is the one entry the driver may reach in these tests; a call to one of the others
// fails the test by name.
class FakeCarPass : public carpass::CarPassServices
{
public:
    void carpasjson0(app::RunContext &ctx) override
    {
        ++sent;
        store::WorkArea &h = ctx.workAreas()[app::slot::header];
        sentFor = h.number(u"factnr").toInt();
        // Marks the document as reported in the current header record. A test that finds the mark
        // on its document thereby knows that the right record was current during the send.
        EXPECT_TRUE(h.replace(u"fccarpass", true).ok());
    }
    void carpasweb0(app::RunContext &) override { ADD_FAILURE() << "carpasweb0"; }
    void carpassw3(app::RunContext &) override { ADD_FAILURE() << "carpassw3"; }
    void carpasst(app::RunContext &) override { ADD_FAILURE() << "carpasst"; }
    void carpass(app::RunContext &) override { ADD_FAILURE() << "carpass"; }
    void carpass2(app::RunContext &) override { ADD_FAILURE() << "carpass2"; }

    int sent = 0;
    qint64 sentFor = 0;
};

// Returns at once, so no test really waits.
class FakePause : public documents::PdfPause
{
public:
    void pause(int milliseconds) override
    {
        ++pauses;
        lastMs = milliseconds;
        // Called with the count including this pause, so the first call gets 1. A test can use it
        // to let something happen during a chosen wait.
        if (onPause)
            onPause(pauses);
    }
    int pauses = 0;
    int lastMs = 0;
    std::function<void(int)> onPause;
};

// The defaults hold leading blanks and a lower-case plate, and the driver has to tidy them on
// their way to the header: " ab-123" becomes "AB-123", and " 2000 " with "  Antwerpen" becomes
// "2000 Antwerpen".
struct Customer
{
    QString nummerpl = QStringLiteral(" ab-123");
    QString klantnaam = QStringLiteral("  Jan Peeters");
    QString klantext = QStringLiteral(" tav Els");
    QString straat = QStringLiteral("  Kerkstraat 1");
    QString postcode = QStringLiteral(" 2000 ");
    QString plaats = QStringLiteral("  Antwerpen");
    QString land = QStringLiteral(" België");
    QString klantbtw = QStringLiteral("BE 0123.456.749");
    QString email = QStringLiteral("jan@example.be");
    bool frans = false;
    bool btw6 = false;
    QString model = QStringLiteral("0 particulier");
    QString chassisnr = QStringLiteral("WVWZZZ1JZXW000001");
    QString merk = QStringLiteral("Volkswagen Golf");
    QDate ingebruik = QDate(2019, 3, 4);
    QString brandstof = QStringLiteral(" d");
};

// The base of the driver tests: one customer, an empty invoice book that is open and an empty
// quote book that can be opened by name.
class DriverRun : public testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store::WorkAreas &areas = ctx.workAreas();
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        // The settings live in one record, which has to exist before writeFcVar can fill it here
        // or in writeConfig.
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        fc = config::defaultFcVar();
        fc.fcnaam = QStringLiteral("Garage Demo ");
        ASSERT_TRUE(config::writeFcVar(areas[app::slot::fcvar], fc).ok());
        // Both books exist; the invoice book is open.
        doctest::openNew(dir, areas, app::slot::header, documents::offerteTable());
        doctest::openNew(dir, areas, app::slot::lines, documents::offverkTable());
        // Opened so that the table exists on disk; the next line puts the codes table in the same
        // slot. The fcedit tests close that slot and expect the driver to open the right one of
        // the two.
        doctest::openNew(dir, areas, app::slot::codes, newcars::gvdwagenTable());
        doctest::openNew(dir, areas, app::slot::codes, codes::codesTable());
        doctest::openNew(dir, areas, app::slot::header, documents::factuurTable());
        doctest::openNew(dir, areas, app::slot::lines, documents::verkoopTable());
        doctest::openNew(dir, areas, app::slot::klanten, customers::klantenTable());
        addCustomer(Customer{});
        // A new document takes its values from here: zkkm goes to the header's fckm, fcdat to
        // factdatum and zveld1 to veld1.
        ctx.vars.zoekfc = 20260007;
        ctx.vars.fcdat = QDate(2026, 5, 12);
        ctx.vars.zkkm = 123456;
        ctx.vars.zveld1 = QStringLiteral("BON-77");
        ctx.vars.zdoc = QStringLiteral("F");
        // Two pieces at 100 with 21 percent VAT: 200 + 42 = 242, the total that tests look for
        // after a save with this script.
        editorOverride.script.lines = {{"OLIE", "2", "100", "0", "21"}};
        // Never the system's own mail program.
        ctx.probes.mail = std::make_unique<platform::FakeMailClientProbe>();
    }

    // Stores `fc` in the `fcvar` record. Call it after changing `fc` and before the driver runs.
    void writeConfig()
    {
        ASSERT_TRUE(config::writeFcVar(ctx.workAreas()[app::slot::fcvar], fc).ok());
    }

    // Switches both slots together, so that header and lines belong to the same book. It relies on
    // the files made in SetUp, and header() means the quote table from then on.
    void openQuoteBook()
    {
        store::WorkAreas &areas = ctx.workAreas();
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("offerte")).ok());
        ASSERT_TRUE(areas.use(app::slot::lines, QStringLiteral("offverk")).ok());
    }

    // Leaves the new customer current. A failed ASSERT ends this method but not the test that
    // called it; the same holds for the other helpers.
    void addCustomer(const Customer &c)
    {
        store::WorkArea &k = ctx.workAreas()[app::slot::klanten];
        ASSERT_TRUE(k.appendBlank().ok());
        ASSERT_TRUE(k.replace(u"nummerpl", c.nummerpl).ok());
        ASSERT_TRUE(k.replace(u"klantnaam", c.klantnaam).ok());
        ASSERT_TRUE(k.replace(u"klantext", c.klantext).ok());
        ASSERT_TRUE(k.replace(u"straat", c.straat).ok());
        ASSERT_TRUE(k.replace(u"postcode", c.postcode).ok());
        ASSERT_TRUE(k.replace(u"plaats", c.plaats).ok());
        ASSERT_TRUE(k.replace(u"land", c.land).ok());
        ASSERT_TRUE(k.replace(u"klantbtw", c.klantbtw).ok());
        ASSERT_TRUE(k.replace(u"email", c.email).ok());
        ASSERT_TRUE(k.replace(u"frans", c.frans).ok());
        ASSERT_TRUE(k.replace(u"btw6", c.btw6).ok());
        ASSERT_TRUE(k.replace(u"model", c.model).ok());
        ASSERT_TRUE(k.replace(u"chassisnr", c.chassisnr).ok());
        ASSERT_TRUE(k.replace(u"merk", c.merk).ok());
        ASSERT_TRUE(k.replace(u"ingebruik", c.ingebruik).ok());
        ASSERT_TRUE(k.replace(u"brandstof", c.brandstof).ok());
    }

    // An existing document in the open book, current in slot 1.
    void addDocument(qint64 number,
                     const QString &type,
                     const QString &klantnaam = QStringLiteral("Jan Peeters"))
    {
        store::WorkArea &h = header();
        doctest::addHeader(h, number, type);
        ASSERT_TRUE(h.replace(u"klantnaam", klantnaam).ok());
        ASSERT_TRUE(h.replace(u"factdatum", QDate(2026, 5, 12)).ok());
        ASSERT_TRUE(h.replace(u"btwvoet", dec("21")).ok());
        ASSERT_TRUE(h.replace(u"nummerpl", QStringLiteral("AB-123")).ok());
        // Points the run at the new document, so that tests can pass zoekfc to the driver without
        // repeating the number.
        ctx.vars.zoekfc = number;
    }

    store::WorkArea &header() { return ctx.workAreas()[app::slot::header]; }
    store::WorkArea &customer() { return ctx.workAreas()[app::slot::klanten]; }

    // The header of the number, current in slot 1 afterwards.
    store::WorkArea &document(qint64 number)
    {
        // Seeks at each call, because a driver run may leave another record current. A number that
        // is not found fails the test, but the area is still returned, on whatever record it then
        // has.
        EXPECT_TRUE(documents::findDocument(header(), number));
        return header();
    }

    // The year is passed separately and not taken from the number: 20250042 needs 2025 as second
    // argument.
    QString invoicePdf(qint64 number, int year = 2026) const
    {
        return dir.filePath(QStringLiteral("facturen/%1/factuur%2.pdf").arg(year).arg(number));
    }

    // The printers' calls as "printer@kind:target" words.
    std::vector<std::string> printed() const
    {
        std::vector<std::string> out;
        for (const PrintCall &c : output.calls) {
            QString target;
            switch (c.device.kind) {
            case OutputDevice::Kind::Default:
                target = QStringLiteral("default");
                break;
            case OutputDevice::Kind::Paper:
                target = QStringLiteral("paper:") + c.device.printer;
                break;
            case OutputDevice::Kind::Pdf:
                // Made relative to the install directory, so that expected texts do not depend on
                // the temporary folder's name. A PDF opened for the user ends in " shown", for
                // example "rptprint@pdf:facturen/offerte.pdf shown".
                target = QStringLiteral("pdf:")
                         + QDir(dir.path()).relativeFilePath(c.device.pdfFile)
                         + (c.device.showPdf ? QStringLiteral(" shown") : QString());
                break;
            }
            out.push_back((c.printer + u'@' + target).toStdString());
        }
        return out;
    }

    // The order of these members matters: ctx is built from dir and ui, and each Installed needs
    // ctx and its fake. Destruction runs backwards, so an Installed goes while both still exist.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
    config::FcVar fc;
    FakeOutput output;
    servicestest::Installed scopedOutput{ctx.services.documentOutput, output};
    FakeEditor editorOverride;
    servicestest::Installed scopedEditor{ctx.services.documentEditor, editorOverride};
    FakeCarPass carPass;
    servicestest::Installed scopedCarPass{ctx.services.carPass, carPass};
    FakePause pause;
    servicestest::Installed scopedPause{ctx.services.pdfPause, pause};
};

} // namespace drivertest
