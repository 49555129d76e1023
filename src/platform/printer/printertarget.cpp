/*
 * Finds a printer through QPrinterInfo and paints a job on it. begin() creates m_printer and
 * starts painting; finish() ends the painting and releases the printer, while abandon() aborts
 * first. Both leave m_printer null, so a finish() after that fails and a second abandon(), such as
 * the destructor's, does nothing.
 */
#include "platform/printer/printertarget.h"

#include <QPrinterInfo>

namespace print {

PrinterTarget::PrinterTarget(QString printerName, QString documentName, int copies)
    : m_name(std::move(printerName))
    , m_documentName(std::move(documentName))
    , m_copies(copies)
{}

PrinterTarget::~PrinterTarget()
{
    abandon();
}

bool PrinterTarget::begin(QString *error)
{
    const QString wanted = m_name.trimmed();
    QPrinterInfo info;
    if (wanted.isEmpty()) {
        info = QPrinterInfo::defaultPrinter();
    } else {
        // The loop goes on after a match: when several names differ only in case or blanks, the
        // last one is used.
        for (const QPrinterInfo &p : QPrinterInfo::availablePrinters()) {
            if (p.printerName().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
                info = p;
        }
    }
    if (info.isNull()) {
        if (error)
            *error = wanted.isEmpty() ? QStringLiteral("Er is geen standaardprinter")
                                      : QStringLiteral("Printer %1 niet gevonden").arg(wanted);
        return false;
    }
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Positions then count from the corner of the paper, not of its printable area.
    m_printer->setFullPage(true);
    setUpPage(*m_printer);
    // Zero or a negative count still prints one copy.
    m_printer->setCopyCount(qMax(1, m_copies));
    if (!m_documentName.isEmpty())
        m_printer->setDocName(m_documentName);
    return beginPainting(m_printer.get(), error);
}

bool PrinterTarget::finish(QString *error)
{
    if (!m_printer)
        return false;
    const bool ok = endPainting();
    m_printer.reset();
    if (!ok && error)
        *error = QStringLiteral("Het afdrukken is mislukt");
    return ok;
}

void PrinterTarget::abandon()
{
    if (!m_printer)
        return;
    // Aborted while painting is still active, before endPainting() could complete the job.
    if (painting())
        m_printer->abort();
    endPainting();
    m_printer.reset();
}

std::shared_ptr<Target> DefaultPrinter::target(const QString &documentName)
{
    return printerTarget(QString(), documentName);
}

std::shared_ptr<Target> DefaultPrinter::printerTarget(const QString &printerName,
                                                      const QString &documentName)
{
    return std::make_shared<PrinterTarget>(printerName, documentName);
}

} // namespace print
