/*
 * Lays out the report of a transfer and brings it to a printer or into a PDF. sentReadings copies
 * the live readings out of the queue, so it has to run before the sent records are deleted; after
 * that the report no longer needs the queue. reportTableLines turns the readings into lines of
 * equal width, drawTransferReport places them and breaks the pages, and printTransferReport picks
 * the target and finishes the job.
 */
#include "carpass/batchreport.h"

#include "app/runcontext.h"
#include "app/services.h"
#include "app/ui.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "platform/print/directprinter.h"
#include "platform/print/fonts.h"
#include "platform/print/pdftarget.h"
#include "platform/print/printjob.h"
#include "store/workareas.h"

#include <QDir>

namespace carpass {

namespace {

using print::fonts::cp437;

// Characters per cell: 35 holds 17 spread characters and a blank, 14 holds six spread digits and
// two blanks, and 10 holds a date with slashes. With the seven vertical lines a table line comes
// to 76 characters.
constexpr int widths[] = {2, 35, 14, 10, 4, 4};
constexpr double firstColumn = 8;
constexpr double tableRow = 10;
constexpr double lastRow = 74; // a new page before the table runs off A4

const print::Font tableFont{QStringLiteral("aSwIt Mono 437"), 9};

// A border: left corner or tee, the horizontal line over each cell, the joints between.
QString border(quint8 left, quint8 joint, quint8 right)
{
    QString out(cp437(left));
    for (std::size_t i = 0; i < std::size(widths); ++i) {
        out += print::fonts::cp437Repeated(196, widths[i]);
        out += cp437(i + 1 < std::size(widths) ? joint : right);
    }
    return out;
}

QString cells(const QStringList &texts)
{
    QString out(cp437(179));
    // A text missing from the list gives an empty cell and one that is too long is cut, so that
    // the vertical lines stay under each other.
    for (std::size_t i = 0; i < std::size(widths); ++i)
        out += texts.value(static_cast<int>(i)).leftJustified(widths[i], QLatin1Char(' '), true)
               + cp437(179);
    return out;
}

// Each character preceded by a blank.
QString spread(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out += QLatin1Char(' ') + c;
    return out;
}

QString readingDate(const QString &yyyymmdd)
{
    const QDate d = QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd"));
    // A date that cannot be read is printed as it was stored.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : yyyymmdd;
}

QStringList headingLines()
{
    // drawTransferReport counts on exactly three lines here, with a separator as the fourth.
    return {border(218, 194, 191),
            cells({QString(),
                   QStringLiteral(" C H A S S I S N U M M E R         "),
                   QStringLiteral("  K M         "),
                   QStringLiteral(" Datum van"),
                   QStringLiteral("TELL"),
                   QStringLiteral("CAR ")}),
            cells({QString(),
                   QString(),
                   QString(),
                   QStringLiteral(" de werken"),
                   QString(),
                   QStringLiteral("PASS")})};
}

} // namespace

QList<SentReading> sentReadings(store::WorkArea &queue)
{
    QList<SentReading> out;
    for (queue.goTop(); !queue.eof(); queue.skip())
        if (!queue.isDeleted() && queue.text(u"recid") == u"2")
            out.push_back({queue.text(u"chassis"), queue.text(u"km"), queue.text(u"datum")});
    return out;
}

QStringList reportTableLines(const QList<SentReading> &readings)
{
    QStringList lines = headingLines();
    const QString separator = border(195, 197, 180);
    lines << separator;
    for (int i = 0; i < readings.size(); ++i) {
        const SentReading &r = readings[i];
        // The km is brought to seven digits and loses the first one, so 0012345 is printed from
        // its last six digits, 012345. Spread out they take 12 characters, and the two blanks fill
        // the cell.
        lines << cells(
                {QString::number(i + 1).rightJustified(2),
                 spread(r.chassis.leftJustified(17, QLatin1Char(' '), true)) + QLatin1Char(' '),
                 spread(r.km.rightJustified(7, QLatin1Char('0')).right(6)) + QStringLiteral("  "),
                 readingDate(r.datum),
                 QString(),
                 QString()});
        lines << separator;
    }
    // The last separator turns into the bottom edge. Without readings that is the one under the
    // heading, so the table is closed all the same.
    lines.last() = border(192, 193, 217);
    return lines;
}

void drawTransferReport(print::PrintJob &job, const TransferReport &report)
{
    const print::Font font;
    job.text(4,
             firstColumn,
             QStringLiteral("Op ") + report.day.toString(QStringLiteral("dd/MM/yyyy"))
                     + QStringLiteral(" werden de volgende chassisnummers succesvol naar "
                                      "car-pass gestuurd:"),
             font);
    job.text(6, firstColumn, QStringLiteral("Carpass Account : ") + report.senderId, font);
    job.text(8, firstColumn, QStringLiteral("BTW nr          : ") + report.btwnummer, font);
    const QStringList lines = reportTableLines(report.readings);
    double row = tableRow;
    // Indexes 0 to 3 are the heading and its separator; from 4 on, even indexes are readings and
    // odd ones the line below them. Breaking only before an even index keeps a reading and its
    // line on one page. The first page takes 31 readings, since the next one, at index 66, would
    // fall on row 76; a following page starts its readings at row 8 and takes 34.
    for (int i = 0; i < lines.size(); ++i) {
        // A long table goes on with its heading on the next page.
        if (row > lastRow && i >= 4 && i % 2 == 0) {
            job.eject();
            row = 4;
            for (const QString &h : headingLines())
                job.text(row++, firstColumn, h, tableFont);
            job.text(row++, firstColumn, border(195, 197, 180), tableFont);
        }
        job.text(row++, firstColumn, lines[i], tableFont);
    }
}

bool printTransferReport(app::RunContext &ctx, const TransferReport &report)
{
    const config::FcVar fc = config::readFcVar(ctx.workAreas()[app::slot::fcvar]);
    std::shared_ptr<print::Target> target;
    if (fc.fcdepannag) {
        // The viewer is made on first use and stays in the services, which keep it alive; the
        // target gets only a plain pointer to it.
        std::shared_ptr<print::PdfViewer> &viewer = ctx.services.pdfViewer;
        if (!viewer)
            viewer = std::make_shared<print::SystemPdfViewer>();
        const QString path = QDir(ctx.tarvdir())
                                     .filePath(QStringLiteral("carpass/carpass")
                                               + report.day.toString(QStringLiteral("yyyyMMdd"))
                                               + QStringLiteral(".pdf"));
        target = std::make_shared<print::PdfTarget>(path, true, viewer.get());
    } else if (ctx.services.directPrinter) {
        target = ctx.services.directPrinter->printerTarget(fc.printnaam.trimmed(),
                                                           QStringLiteral("carpass"));
    }
    // Covers both a missing printer service and one that returned no target.
    if (!target) {
        app::serviceMissing(ctx, QStringLiteral("carpassp"));
        return false;
    }
    print::PrintJob job(*target);
    drawTransferReport(job, report);
    QString error;
    if (job.finish(&error))
        return true;
    ctx.ui().message(error, app::Icon::Exclamation);
    return false;
}

} // namespace carpass
