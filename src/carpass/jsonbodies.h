#pragma once

#include "carpass/activities.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The JSON the Car-Pass service is sent and what is read from its answers. Bodies are UTF-8
// with every text escaped; members keep their fixed order.
namespace carpass {

// The enterprise id sent: trimmed, a "0" in front of exactly nine characters.
QString enterpriseId(const QString &btwnummer);

struct Observation
{
    QString vin; // trimmed when sent
    qint64 km = 0;
    QDate readingDate;
    QString enterpriseId;
    QString senderId;
};
// One member per line between "{" and "}", as the request file holds it; the body sent is
// these lines joined without breaks.
QStringList observationLines(const Observation &o);
QByteArray joinedBody(const QStringList &lines);

// The work description: the activities, or the periodic maintenance when there are none.
QByteArray descriptionBody(const QList<Activity> &activities);

// The request GUID of an accepted observation; nullopt when the answer is no JSON object with a
// text `requestGuid`.
std::optional<QString> requestGuid(const QByteArray &reply);
// A GUID that may go into a URL path: letters, digits and hyphens only.
bool plainGuid(const QString &guid);

struct StatusAnswer
{
    QString status;
    QString nl; // of the first description, at the top or in the issues
    QString fr;
};
// nullopt when the answer is no JSON object.
std::optional<StatusAnswer> statusAnswer(const QByteArray &reply);

// A work description is accepted by an object whose `errors` is null.
bool descriptionAccepted(const QByteArray &reply);

// What the user is shown of an answer: its first line, at most n characters.
QString firstLine(const QByteArray &reply, int n);

} // namespace carpass
