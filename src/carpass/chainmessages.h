#pragma once

#include <QString>

// What the senders tell the user whichever way they speak to the service.
namespace carpass::messages {

QString unreachable(bool french);
QString refusedCredentials(bool french);
QString passwordUnreadable(bool french);

} // namespace carpass::messages
