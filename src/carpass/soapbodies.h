#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// The SOAP 1.1 envelopes sent to the older Car-Pass service and what is read from its replies.
// Texts are escaped by the XML writer, so a typed VIN cannot change the envelope.
namespace carpass {

struct SoapReading
{
    bool correction = false;
    QString vin; // trimmed when sent
    qint64 km = 0;
    QDate readingDate;
    QString enterpriseId;
    QString senderId;
    QString issueId; // only in a correction
};

// One element per line, as the request file holds them; the body sent is these lines joined
// without breaks (joinedBody).
QStringList registrationLines(const QString &namespaceUri, const SoapReading &r);
QStringList statusLines(const QString &namespaceUri, const QString &requestId);

// The first text of each element the replies are judged by; empty when missing.
struct SoapReply
{
    QString status;
    QString requestId;
    QString faultString;
    QString requestStatus;
    QString issueType;
    QString issueId;
    QString description;
};
SoapReply soapReply(const QByteArray &reply);

} // namespace carpass
