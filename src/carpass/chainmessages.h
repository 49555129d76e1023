#pragma once

#include "platform/netfailure.h"

#include <QString>
#include <QStringList>

// What the senders tell the user whichever way they speak to the service.
namespace carpass::messages {

QString unreachable(bool french);
QString refusedCredentials(bool french);
QString passwordUnreadable(bool french);
// Nothing was sent: the keys of the settings file at iniPath that must be filled first.
QString notConfigured(bool french, const QString &iniPath, const QStringList &keys);

// The steps shown while an exchange runs.
QString sendingReading(bool french);
QString askingStatus(bool french);
QString sendingDescription(bool french);
QString sendingCorrection(bool french);
QString sendingBatch(bool french);

// Why an exchange got no answer, one sentence; the host and the time allowed where they tell.
QString cause(bool french, platform::NetFailure failure, const QString &host, int timeoutMs);
// The same for the event log, in Dutch with the library's own detail.
QString logCause(platform::NetFailure failure, const QString &detail);
// The user stopped the exchange.
QString cancelled(bool french);

// What went wrong with an answer, shown above the server's line.
QString httpStatus(bool french, long status);
QString unreadableAnswer(bool french);
QString descriptionRefused(bool french);
QString readingRefused(bool french);

} // namespace carpass::messages
