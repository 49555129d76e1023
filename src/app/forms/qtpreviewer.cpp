/*
 * Shows a drawing in a modal print preview: makeDialog() ties a printer and a dialog together, and
 * the dialog asks for the pages through paintRequested while it runs.
 */
#include "app/forms/qtpreviewer.h"

#include "platform/print/paintertarget.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace forms {

QtPreviewer::Dialog QtPreviewer::makeDialog(const QString &title,
                                            const report::Drawing &drawing,
                                            QWidget *parent)
{
    Dialog d;
    d.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    d.printer->setFullPage(true);
    print::PainterTarget::setUpPage(*d.printer);
    d.printer->setDocName(title);
    d.dialog = std::make_unique<QPrintPreviewDialog>(d.printer.get(), parent);
    d.dialog->setWindowTitle(title);
    // The drawing is captured by value: the signal comes after makeDialog() has returned, and
    // again when the preview needs its pages anew, so each run starts a fresh job on the printer
    // it is given.
    QObject::connect(d.dialog.get(),
                     &QPrintPreviewDialog::paintRequested,
                     d.dialog.get(),
                     [drawing](QPrinter *printer) {
                         print::DeviceTarget target(*printer);
                         print::PrintJob job(target);
                         drawing(job);
                         job.finish();
                     });
    return d;
}

void QtPreviewer::show(const QString &title, const report::Drawing &drawing)
{
    Dialog d = makeDialog(title, drawing, m_parent);
    d.dialog->exec();
}

} // namespace forms
