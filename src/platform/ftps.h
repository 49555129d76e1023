#pragma once

#include "platform/netfailure.h"

#include <QString>

// One file upload over FTP with TLS, in the program's own process: the password never goes
// into a script or onto a command line. The login and the data always go over TLS (explicit
// FTPS) and the server's certificate is verified; a server that cannot speak TLS is refused.
namespace platform::ftps {

struct Settings
{
    QString caBundle;             // PEM file of trusted authorities; empty: the system's
    int connectTimeoutMs = 10000; // to reach the host
    int totalTimeoutMs = 60000;   // for the whole exchange
    // Set from another thread to stop the upload at once; none: it runs to its end.
    const CancelFlag *cancelled = nullptr;
};

struct Upload
{
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString remoteDir; // empty: the login's own directory
    QString localFile;
    QString remoteName; // the file's name on the server
};

enum class Outcome {
    Sent,
    Unreachable,  // no name, no connection, a time-out or a refused certificate
    LoginRefused, // the server turned the user or the password down
    Failed,       // anything else: the local file, the directory, the transfer itself
    Cancelled,    // the user stopped it
};

struct Result
{
    Outcome outcome = Outcome::Failed;
    NetFailure failure = NetFailure::None; // why the server could not be reached
    QString error;                         // what went wrong, never holding the password
};

Result upload(const Upload &upload, const Settings &settings);

} // namespace platform::ftps
