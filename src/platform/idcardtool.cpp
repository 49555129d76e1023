/*
 * Searches for eidenv anew on each call; empty m_paths means PATH.
 */
#include "platform/idcardtool.h"

#include <QStandardPaths>

namespace platform {

QString SystemIdCardTool::program() const
{
    return QStandardPaths::findExecutable(QStringLiteral("eidenv"), m_paths);
}

} // namespace platform
