/*
 * Hands the file's path to xdg-open in a detached process.
 */
#include "platform/textviewer.h"

#include "platform/process.h"

namespace platform {

void SystemTextViewer::show(const QString &path)
{
    process::startDetached(QStringLiteral("xdg-open"), {path});
}

} // namespace platform
