/*
 * Builds the text that identifies a machine and its user, and compares two such texts.
 */
#include "platform/workstation.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

QString userName()
{
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    // An account without a passwd entry still gets a distinct name: its number, such as "1000".
    return QString::number(geteuid());
}

} // namespace

QString workstationId(const QString &machine, const QString &user)
{
    return machine + QStringLiteral(" # ") + user;
}

QString workstationId()
{
    return workstationId(QSysInfo::machineHostName(), userName());
}

bool isSameWorkstation(const QString &a, const QString &b)
{
    return a == b;
}

} // namespace platform
