#pragma once

#include <QString>
#include <QStringList>

// The settings of the Car-Pass service that live outside the configuration table, in
// carpass.ini in the install directory: the hosts, the test sender id, the authorities trusted
// for the service's certificate, the time-outs and the words of a status still being judged.
namespace carpass {

struct CarPassIni
{
    QString productionHost; // host[:port]; empty: not configured
    QString testHost;
    QString testSenderId; // this sender id goes to the test host
    QString caBundle;     // PEM file; empty: the system's authorities
    int connectTimeoutMs = 10000;
    int timeoutMs = 30000;
    QStringList pendingWords{QStringLiteral("PENDING")}; // a status beginning so is asked again
    int statusTries = 10;     // asks of the status in all while it is pending
    int statusPauseMs = 1000; // between two asks
    // The URI of the older SOAP service's own namespace; empty: SOAP sends nothing.
    QString soapNamespace;

    // The old file transfer: the registry's FTP server (always over TLS), the login (the
    // sender id when empty; the password is the Car-Pass password of the secret store) and the
    // directory the batch file goes to.
    QString ftpHost; // empty: not configured
    int ftpPort = 21;
    QString ftpUser;
    QString ftpDir;
    int ftpTimeoutMs = 60000;
    // The outside program that prepares a batch file before it goes (it may rewrite it), with
    // its own arguments; the batch file's name, the sender id and the install directory follow
    // them, the password comes on its standard input. Empty: the file goes as written.
    QString preparationProgram;
    QStringList preparationArguments;
    int preparationTimeoutMs = 60000;

    // The host for this sender id (trimmed): the test host for the test sender id.
    QString hostFor(const QString &senderId) const;
    bool isTestSender(const QString &senderId) const;
    // The key that holds that host: testhost or productionhost.
    QString hostKeyFor(const QString &senderId) const;
};

// The file's keys, all optional: productionhost, testhost, testsenderid, cabundle,
// connecttimeoutms, timeoutms, pendingwords (separated by commas), statustries, statuspausems,
// soapnamespace, ftphost, ftpport, ftpuser, ftpdir, ftptimeoutms, preparationprogram,
// preparationarguments (split as a command line: quotes keep blanks), preparationtimeoutms.
CarPassIni readCarPassIni(const QString &tarvdir);
QString carPassIniPath(const QString &tarvdir);

} // namespace carpass
