#pragma once

#include <QString>
#include <QStringList>

// What the senders tell the user whichever way they speak to the service.
namespace carpass::messages {

QString unreachable(bool french);
QString refusedCredentials(bool french);
QString passwordUnreadable(bool french);
// Nothing was sent: the keys of the settings file at iniPath that must be filled first.
QString notConfigured(bool french, const QString &iniPath, const QStringList &keys);

} // namespace carpass::messages
