// Prints the live invoices of an install into PDF one by one, as the invoice list's reprint
// does, and times each: print_bench DATA_DIR OUT_DIR [FIRST [LAST]]. DATA_DIR is an install's
// data/ (its bitmaps/ and reports/ beside it); the install is copied first and never written.
// Each document FIRST..LAST (default all) goes to OUT_DIR/<number>.pdf through the printer the
// configuration chooses for a reprint (a used-car sale through the sale printers, with its
// conditions and warranty pages, a new-car sale through its invoice printers); what has no
// printer yet is listed as skipped. Needs no
// display: the platform is offscreen unless QT_QPA_PLATFORM says otherwise.
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/currentfcvar.h"
#include "documents/typecode.h"
#include "newcarflows/fcnwflow.h"
#include "platform/fileutil.h"
#include "printing/documentoutput.h"
#include "printing/printerchoice.h"
#include "shell/startup.h"
#include "store/workareas.h"
#include "usedcarflows/print/saleprinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// Meant for set-up errors that make the whole run pointless. A single document that cannot print
// is counted in main instead, and the run goes on with the next one.
[[noreturn]] void die(const QString &why)
{
    std::fprintf(stderr, "print_bench: %s\n", qPrintable(why));
    std::exit(1);
}

// The whole text must be one decimal number: "2026x" or an empty argument ends the program through
// die, so a caller gets a usable value or does not return.
qint64 numberArg(const QString &text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok)
        die(QStringLiteral("not a document number: ") + text);
    return n;
}

// The install's data/, bitmaps/ and reports/ into a scratch directory.
void copyInstall(const QString &dataDir, const QString &to)
{
    // QFileInfo takes the last part of the path as a file name, so /srv/inst/data gives /srv/inst.
    // This relies on dataDir having no trailing slash, which main ensures by passing it through
    // QDir::absolutePath.
    const QString install = QFileInfo(dataDir).absolutePath();
    for (const QString &folder :
         {QStringLiteral("data"), QStringLiteral("bitmaps"), QStringLiteral("reports")}) {
        const QString from = QDir(install).filePath(folder);
        QString error;
        // A folder that does not exist is passed over in silence; one that exists but cannot be
        // copied ends the program.
        if (QFileInfo(from).isDir()
            && !platform::files::copyAllFiles(from, QDir(to).filePath(folder), &error))
            die(error);
    }
}

// A used-car sale prints with its buyer, car and warranty record current, as its driver
// leaves them; the tables stay open in their slots over the run.
bool findSaleRecords(store::WorkAreas &areas, qint64 number, const QString &plate)
{
    // Converted once, so that the lookups compare decimal with decimal.
    const store::Decimal factnr = store::Decimal::fromInt(number);
    // The buyer is found by number plate, the warranty and the car by invoice number. What counts
    // is the record each locate leaves current in its slot; the results of the first two are
    // dropped, so a sale without a buyer or warranty record still prints.
    areas.area(app::slot::klanten).locate([&](const store::WorkArea &a) {
        return a.text(u"nummerpl") == plate;
    });
    areas.area(app::slot::garantie).locate([&](const store::WorkArea &a) {
        return a.number(u"factnr") == factnr;
    });
    // The car is the one record the sale cannot do without: its result is the function's own, and
    // main skips the document on false.
    const bool car = areas.area(app::slot::okkazie).locate([&](const store::WorkArea &a) {
        return a.number(u"factnr") == factnr;
    });
    // Selected on both outcomes, so that main goes on with the header as the current area.
    areas.select(app::slot::header);
    return car;
}

// A new-car sale prints with its car current, as its driver leaves it.
bool findNewCar(store::WorkAreas &areas, qint64 number)
{
    // Same pattern as findSaleRecords, with gvdwagen as the only table to position.
    const store::Decimal factnr = store::Decimal::fromInt(number);
    const bool car = areas.area(app::slot::gvdwagen).locate([&](const store::WorkArea &a) {
        return a.number(u"factnr") == factnr;
    });
    areas.select(app::slot::header);
    return car;
}

const char *technologyName(printing::Technology technology)
{
    switch (technology) {
    case printing::Technology::Report:
        return "rptprint";
    case printing::Technology::ReportVatPerLine:
        return "rptprintb";
    case printing::Technology::Dutch:
        return "txtprint";
    case printing::Technology::French:
        return "fraprint";
    }
    return "?";
}

// Takes its own copy, because sorting must not disturb the caller's list. An odd count gives the
// middle value, an even one the mean of the middle two: 1, 2, 4, 10 gives (2 + 4) / 2 = 3. The
// list must not be empty, which main ensures by returning before the summary when nothing was
// printed.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The clock keeps running, so two calls on the same clock give cumulative times and their
// difference is the time between them. Nanoseconds are divided down to keep the fraction of a
// millisecond.
double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the QGuiApplication below, which picks its platform plugin while it is
    // constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program name counts as an argument, so 3 to 5 means two to four given by the user.
    if (args.size() < 3 || args.size() > 5) {
        std::fprintf(stderr, "usage: print_bench DATA_DIR OUT_DIR [FIRST [LAST]]\n");
        return 2;
    }
    // Both bounds are inclusive. FIRST alone prints from there to the end, and a FIRST above LAST
    // selects nothing, which ends in the "printed 0" line.
    const qint64 first = args.size() > 3 ? numberArg(args.at(3)) : 0;
    const qint64 last = args.size() > 4 ? numberArg(args.at(4))
                                        : std::numeric_limits<qint64>::max();
    const QString dataDir = QDir(args.at(1)).absolutePath();
    // Tested before the output folder is made or anything is copied, so a mistyped path leaves
    // nothing behind.
    if (!QFileInfo::exists(QDir(dataDir).filePath(QStringLiteral("fcvar.dbf"))))
        die(dataDir + QStringLiteral(" is not an install's data folder"));
    const QDir out(QDir(args.at(2)).absolutePath());
    if (!out.mkpath(QStringLiteral(".")))
        die(QStringLiteral("cannot make ") + out.path());
    // Declared before the run context, so it is destroyed after it: the directory is removed only
    // once the context that works in it is gone.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        die(QStringLiteral("no scratch directory"));
    copyInstall(dataDir, scratch.path());

    app::ScriptedUi ui;
    app::RunContext ctx(ui, scratch.path());
    store::WorkAreas &areas = ctx.workAreas();
    shell::defineAllTables(areas);
    shell::applyRunSettings(ctx);
    areas.setSearchPath(shell::startupSearchPath(ctx.tarvdir(), QString()));
    // The chain stops at the first table that fails to open. The four car and customer tables are
    // opened here because findSaleRecords and findNewCar expect them in their slots for every
    // document.
    if (!shell::openConfiguration(ctx)
        || !areas.use(app::slot::header, QStringLiteral("factuur")).ok()
        || !areas.use(app::slot::lines, QStringLiteral("verkoop")).ok()
        || !areas.use(app::slot::klanten, QStringLiteral("klanten")).ok()
        || !areas.use(app::slot::okkazie, QStringLiteral("okkazie")).ok()
        || !areas.use(app::slot::garantie, QStringLiteral("garantie")).ok()
        || !areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen")).ok())
        die(QStringLiteral("cannot open the invoice book and the car tables"));
    store::WorkArea &header = areas.area(app::slot::header);
    // With this order the walk below, and so the printing and its output lines, follow the invoice
    // number rather than the place in the file.
    if (!header.setOrder(QStringLiteral("factnr")).ok())
        die(QStringLiteral("the invoice book has no factnr order"));

    // The live documents first, so that printing (which stores totals) moves no iteration.
    std::vector<quint32> records;
    // Keeps record numbers rather than invoice numbers, so that the print loop can go straight to
    // each record.
    for (header.goTop(); !header.eof(); header.skip()) {
        const qint64 number = header.number(u"factnr").toInt();
        if (number >= first && number <= last)
            records.push_back(header.recno());
    }

    printing::DocumentOutput &output = printing::documentOutput(ctx);
    ctx.vars.factdb = QStringLiteral("factuur");
    ctx.vars.verkdb = QStringLiteral("verkoop");
    std::vector<double> times, drawTimes, writeTimes;
    qint64 slowestNumber = 0;
    int skipped = 0, failed = 0;
    for (const quint32 recno : records) {
        // Each pass selects and positions the header itself, so nothing depends on where the
        // previous document's lookups or printing left it.
        areas.select(app::slot::header);
        header.go(recno);
        const qint64 number = header.number(u"factnr").toInt();
        const QString type = header.text(u"type");
        ctx.vars.zoekfc = number;
        ctx.vars.printnum = 1;
        // Worked out for every document, but used only for those that are neither a used-car nor a
        // new-car sale; these go to their own printers below.
        const printing::Technology technology = printing::choosePrinter(ctx,
                                                                        printing::Caller::Reprint);
        const QString pdf = out.filePath(QStringLiteral("%1.pdf").arg(number));
        printing::OutputDevice device;
        device.kind = printing::OutputDevice::Kind::Pdf;
        device.pdfFile = pdf;
        const bool usedCar = documents::isUsedCarSale(type);
        const usedcars::SaleVariant variant = usedcars::saleVariant(
                header.logical(u"frans"), config::currentFcVar(ctx).eserver);
        // The lookup runs only for used-car sales and does double duty: it tells whether the car
        // exists and makes the records current that the printer needs. Skipping here, before the
        // output is selected, leaves no PDF and no time in the medians.
        if (usedCar && !findSaleRecords(areas, number, header.text(u"nummerpl"))) {
            std::printf("%lld skipped: used-car sale without its car\n", number);
            ++skipped;
            continue;
        }
        const bool newCar = documents::isNewCarSale(type);
        const newcars::InvoiceVariant newCarVariant = newcars::invoiceVariant(
                header.logical(u"frans"), config::currentFcVar(ctx).eserver);
        if (newCar && !findNewCar(areas, number)) {
            std::printf("%lld skipped: new-car sale without its car\n", number);
            ++skipped;
            continue;
        }
        // Tests in the same order as the printing below, so that the name shown is that of the
        // printer used.
        const QString printerName = usedCar  ? usedcars::saleVariantName(variant)
                                    : newCar ? newcars::invoiceVariantName(newCarVariant)
                                             : QString::fromLatin1(technologyName(technology));
        // Started after the lookups and the choice of printer, so that only selecting the output,
        // drawing and finishing are timed.
        QElapsedTimer clock;
        clock.start();
        bool ok = output.select(ctx, device);
        // If the output could not be selected, ok is false and none of the branches prints.
        if (ok && usedCar)
            ok = usedcars::salePrinters(ctx).print(ctx, variant);
        else if (ok && newCar)
            ok = newcars::programInvoicePrinters()->print(ctx, newCarVariant);
        else if (ok)
            ok = printing::printWith(ctx, output, technology);
        const double drawn = msSince(clock);
        // finish stands on the left so that it runs even when drawing failed; with the operands
        // swapped, && would skip it and leave the output unfinished before the next document.
        ok = output.finish(ctx) && ok;
        const double ms = msSince(clock);
        // Success reported by the printer is not enough: the file must also be there. A failed
        // document adds no time to the medians but turns the exit status to 1.
        if (!ok || !QFileInfo::exists(pdf)) {
            std::printf("%lld FAILED (%s) %s\n",
                        number,
                        qPrintable(printerName),
                        qPrintable(ui.messages().join(u'|')));
            ++failed;
            continue;
        }
        std::printf("%lld %-8s %s %.2f ms (drawing %.2f, PDF %.2f)\n",
                    number,
                    qPrintable(type.isEmpty() ? QStringLiteral("-") : type),
                    qPrintable(printerName),
                    ms,
                    drawn,
                    ms - drawn);
        // Compared before this time is added, so the maximum is that of the earlier documents; the
        // empty test guards the dereference on the first one. With times 12, 15, 15 the second
        // document stays the slowest, as a tie does not replace it.
        if (times.empty() || ms > *std::max_element(times.begin(), times.end()))
            slowestNumber = number;
        times.push_back(ms);
        drawTimes.push_back(drawn);
        writeTimes.push_back(ms - drawn);
    }
    areas.closeAll();
    // The median and the maximum below need at least one time. A run in which documents were only
    // skipped still ends with 0.
    if (times.empty()) {
        std::printf("printed 0, skipped %d, failed %d\n", skipped, failed);
        return failed ? 1 : 0;
    }
    std::printf("printed %zu, skipped %d, failed %d; median %.2f ms (drawing %.2f, PDF %.2f), "
                "slowest %.2f ms (%lld)\n",
                times.size(),
                skipped,
                failed,
                median(times),
                median(drawTimes),
                median(writeTimes),
                *std::max_element(times.begin(), times.end()),
                slowestNumber);
    return failed ? 1 : 0;
}
