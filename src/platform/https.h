#pragma once

#include "platform/netfailure.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One HTTPS exchange, in the program's own process so that no file or command line ever holds
// the credentials. The peer's certificate is always verified; only https:// is spoken and no
// redirect is followed.
namespace platform::https {

struct Settings
{
    QString caBundle;             // PEM file of trusted authorities; empty: the system's
    int connectTimeoutMs = 10000; // to reach the host
    int totalTimeoutMs = 30000;   // for the whole exchange
    // Set from another thread to stop the exchange at once; none: it runs to its end.
    const CancelFlag *cancelled = nullptr;
};

struct Request
{
    QByteArray method = "GET";
    QString url;
    QList<QByteArray> headers; // "Name: value"
    QByteArray body;           // sent when not empty
    // Basic authorisation, built in memory; none when the user is empty.
    QString user;
    QString password;
};

struct Reply
{
    // Unreachable: no answer at all (no connection, refused certificate, time-out).
    bool answered = false;
    long status = 0; // the HTTP status of an answer
    QByteArray body;
    NetFailure failure = NetFailure::None; // why not answered
    QString error;                         // what went wrong when not answered, for the event log
};

Reply send(const Request &request, const Settings &settings);

} // namespace platform::https
