/*
 * Gives print tests a configured invoice book and a record of the printing that follows. A test
 * calls configurePrinting, adds an invoice with addOne and runs the code under test, which reaches
 * the recorders through ctx->services. For a document print that means selecting a device,
 * printing and resetting; the device chosen first decides whether the print also leaves a file.
 * The recorders keep references to the log, so the log has to outlive their use.
 */
#pragma once

// The invoice book with its lines, and stand-ins for the printers, the pause and the used-car
// sale driver that note in one log what they are asked, in order.

#include "config/flagslots.h"
#include "docflow/pdfwait.h"
#include "lists_invoicelist_fixture.h"
#include "printing/documentoutput.h"
#include "printing/printcontext.h"
#include "usedcars/saledriver.h"

#include <QFile>

namespace liststest {

// Keeps the selected device until reset or the next select, because the print calls themselves
// don't say where the output goes.
class RecordingOutput : public printing::DocumentOutput
{
public:
    explicit RecordingOutput(QStringList &log)
        : m_log(log)
    {}
    // The four print calls differ just in the name they log, which is how a test sees the chosen
    // print routine.
    bool rptprint(app::RunContext &ctx) override { return note(ctx, "rptprint"); }
    bool rptprintb(app::RunContext &ctx) override { return note(ctx, "rptprintb"); }
    bool txtprint(app::RunContext &ctx) override { return note(ctx, "txtprint"); }
    bool fraprint(app::RunContext &ctx) override { return note(ctx, "fraprint"); }
    // Answers yes, so code that asks first can go on to print a PDF.
    bool pdfPrinterInstalled(app::RunContext &) override { return true; }
    bool select(app::RunContext &, const printing::OutputDevice &device) override
    {
        // Not written to the log: tests look at the devices in selected, which reset leaves as it
        // is.
        m_device = device;
        selected << device;
        return true;
    }
    void reset(app::RunContext &) override
    {
        m_device = {};
        m_log << QStringLiteral("reset");
    }
    printing::OutputDevice current() const override { return m_device; }

    QList<printing::OutputDevice> selected;
    QList<printing::PrintContext> contexts; // as each print saw it
    // What each print call returns. Set to false, a print still writes its file and log entry but
    // reports failure.
    bool succeeds = true;

private:
    bool note(app::RunContext &ctx, const char *name)
    {
        // A copy taken at the moment of printing, since the caller may change the context
        // afterwards.
        const printing::PrintContext pc = printing::printContext(ctx);
        contexts << pc;
        if (m_device.kind == printing::OutputDevice::Kind::Pdf) { // the file a PDF print leaves
            QFile file(m_device.pdfFile);
            // WriteOnly empties an existing file, so an older page is replaced. The folder has to
            // exist already, as QFile doesn't create it; if opening fails, no file is left.
            // Invoice 20270001 of 4 January 2027 gives "20270001 2027-01-04".
            if (file.open(QIODevice::WriteOnly))
                file.write(QStringLiteral("%1 %2")
                                   .arg(pc.header.factnr)
                                   .arg(pc.header.factdatum.toString(Qt::ISODate))
                                   .toUtf8());
        }
        // header2 and header3 stand side by side: head=10 means header2 is 1 and header3 is 0.
        m_log << QStringLiteral("%1 head=%2%3 letterhead=%4 copies=%5")
                         .arg(QString::fromLatin1(name))
                         .arg(pc.header2)
                         .arg(pc.header3)
                         .arg(pc.printheader ? 1 : 0)
                         .arg(pc.printnum);
        return succeeds;
    }
    QStringList &m_log;
    printing::OutputDevice m_device;
};

class RecordingPause : public documents::PdfPause
{
public:
    explicit RecordingPause(QStringList &log)
        : m_log(log)
    {}
    // Notes the length without waiting, so tests stay fast and can still check that the pause
    // comes before the print.
    void pause(int ms) override { m_log << QStringLiteral("pause %1").arg(ms); }

private:
    QStringList &m_log;
};

class RecordingSaleDriver : public usedcars::SaleDriver
{
public:
    explicit RecordingSaleDriver(QStringList &log)
        : m_log(log)
    {}
    void fcokk(app::RunContext &, usedcars::SaleMode mode) override
    {
        // Another mode gets its own text, so a wrong one shows up as a difference in the log.
        m_log << (mode == usedcars::SaleMode::Print ? QStringLiteral("fcokk print")
                                                    : QStringLiteral("fcokk other"));
    }

private:
    QStringList &m_log;
};

// Direct print, or report printing with or without VAT per line.
enum class Tech { Direct, Report, ReportVatPerLine };

class ReprintFixture : public InvoiceBookFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: the lines below need the base's ctx and dir.
        InvoiceBookFixture::SetUp();
        store::WorkAreas &areas = ctx->workAreas();
        areas.define(documents::verkoopTable());
        store::Error error;
        // The file gets the same field list as the definition above, so table and definition can't
        // differ.
        ASSERT_TRUE(store::Table::create(dir.filePath(QStringLiteral("verkoop.dbf")),
                                         documents::verkoopTable().fields,
                                         &error))
                << s(error.reason);
        output = std::make_shared<RecordingOutput>(log);
        ctx->services.documentOutput = output;
        ctx->services.pdfPause = std::make_shared<RecordingPause>(log);
        ctx->services.saleDriver = std::make_shared<RecordingSaleDriver>(log);
        // Leaves the invoice header as the current area, where the tested code starts.
        areas.select(app::slot::header);
    }

    void configurePrinting(Tech tech,
                           const QString &fcnaam = QStringLiteral("Garage Test"),
                           bool preprinted = false,
                           bool pdfOnly = false)
    {
        // Each call sets all of these values, so a test can reconfigure per case without leftovers
        // from the one before. Direct gives 20 and no VAT per line; Report gives 0 and none;
        // ReportVatPerLine gives 0 with the switch on.
        configure([&](config::FcVar &fc) {
            fc.fcnaam = fcnaam;
            fc.btwvoet = store::Decimal::fromInt(21);
            // Comes back as the printer name of the selected paper device.
            fc.printnaam = QStringLiteral("Werkplaats");
            fc.setNumber(config::eserver::PrintFirstLine, tech == Tech::Direct ? 20 : 0);
            fc.setSwitch(config::eserver::VatPerLine, tech == Tech::ReportVatPerLine);
            fc.setSwitch(config::eadres::PreprintedPaper, preprinted);
            // Despite its name, this is the setting that sends the print after a renumbering to a
            // PDF file.
            fc.fcdepannag = pdfOnly;
        });
    }

    // One invoice, current in slot 1.
    void addOne(qint64 number,
                const QString &type = {},
                bool frans = false,
                const store::Decimal &btwvoet = store::Decimal::fromInt(21),
                const QString &betveld = QStringLiteral("0"))
    {
        // The replace calls below act on the current record, which is the one add has just made.
        // By default the stored rate equals the configured 21, so a reprint has no rate to
        // restore.
        add({number, QStringLiteral("Klant"), QStringLiteral("1-ABC-123"), {}, {}, type});
        ASSERT_TRUE(book().replace(u"frans", frans).ok());
        ASSERT_TRUE(book().replace(u"btwvoet", btwvoet).ok());
        ASSERT_TRUE(book().replace(u"betveld", betveld).ok());
    }

    QStringList log;
    std::shared_ptr<RecordingOutput> output;
};

} // namespace liststest
