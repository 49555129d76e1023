#pragma once

#include "platform/print/directprinter.h"
#include "platform/print/paintertarget.h"

#include <QPrinter>

#include <memory>

namespace print {

// A printer of the print spooler (CUPS), by name or the default one, through Qt's print
// support; no dialog is shown. The name is matched without regard to case and surrounding
// blanks.
class PrinterTarget : public PainterTarget
{
public:
    explicit PrinterTarget(QString printerName = {}, QString documentName = {}, int copies = 1);
    ~PrinterTarget() override;

    bool begin(QString *error) override;
    bool finish(QString *error) override;
    void abandon() override;

private:
    QString m_name;
    QString m_documentName;
    int m_copies;
    std::unique_ptr<QPrinter> m_printer;
};

// The system's printers, the default one or by name, for prints without a dialog.
class DefaultPrinter : public DirectPrinter
{
public:
    std::shared_ptr<Target> target(const QString &documentName) override;
    std::shared_ptr<Target> printerTarget(const QString &printerName,
                                          const QString &documentName) override;
};

} // namespace print
