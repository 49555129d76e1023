/*
 * Opens a PDF by starting xdg-open detached with the path as its argument.
 */
#include "platform/print/pdfviewer.h"

#include "platform/process.h"

namespace print {

void SystemPdfViewer::show(const QString &path)
{
    platform::process::startDetached(QStringLiteral("xdg-open"), {path});
}

} // namespace print
