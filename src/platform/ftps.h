#pragma once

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
};

struct Result
{
    Outcome outcome = Outcome::Failed;
    QString error; // what went wrong, never holding the password
};

Result upload(const Upload &upload, const Settings &settings);

} // namespace platform::ftps
