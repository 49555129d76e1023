#pragma once

#include "platform/mailclient.h"

#include <QString>
#include <QStringList>

// A new mail opened in the mail client for the user to send: one recipient, a subject, a body
// and at most one attachment. The client is started with an argument list, never through a
// shell, and every value is written so that no text can add a field or another attachment.
namespace platform::mail {

struct Message
{
    QString to; // one plain address, or empty for the user to fill in
    QString subject;
    QString body;
    QString attachment; // full path, or empty
};

// local-part@domain and nothing else: no name, no second address, no quotes or blanks.
bool isPlainAddress(const QString &address);

// The value of Thunderbird's -compose option: to=...,subject=...,body=...,attachment=... .
// Each value stands in single quotes, or percent-encoded when it holds a quote itself; the
// attachment is a file URL with its commas and quotes encoded.
QString composeString(const Message &message);

// The arguments for the client's kind.
QStringList arguments(MailClient::Kind kind, const Message &message);

struct Result
{
    enum class Status {
        Started,
        NoClient,   // neither the configured program nor thunderbird nor xdg-email
        BadAddress, // the recipient is not one plain address; nothing was started
        NotStarted, // the program could not be started
    };
    Status status = Status::NotStarted;
    bool attachmentLeftOut = false; // the attachment did not exist and was not passed on
    QString program;
    QStringList arguments;
};

// Opens the mail in the client the probe finds, without waiting for it. The recipient is
// trimmed; an attachment that does not exist is left out and the mail opened all the same.
Result compose(const MailClientProbe &probe, const Message &message);

} // namespace platform::mail
