#include "platform/mailcompose.h"

#include "platform/process.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace platform::mail {

namespace {

QString quoted(const QString &value)
{
    // Thunderbird ends a quoted value at a quote followed by a comma and takes an unquoted
    // value through URI decoding; a value with a quote in it therefore goes encoded.
    if (value.contains(u'\''))
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    return u'\'' + value + u'\'';
}

QString fileUrl(const QString &path)
{
    // Thunderbird splits the attachment field at commas; every comma and quote of the path is
    // encoded in the URL.
    return QStringLiteral("file://")
           + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/"));
}

} // namespace

bool isPlainAddress(const QString &address)
{
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(
            QStringLiteral("[A-Za-z0-9!#$%&*+/=?^_{|}~-]+(\\.[A-Za-z0-9!#$%&*+/=?^_{|}~-]+)*"
                           "@[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                           "(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+")));
    // A leading dash could be read as an option by a client's own argument parsing.
    return address.size() <= 254 && !address.startsWith(u'-') && plain.match(address).hasMatch();
}

QString composeString(const Message &message)
{
    QString s = QStringLiteral("to=") + quoted(message.to) + QStringLiteral(",subject=")
                + quoted(message.subject) + QStringLiteral(",body=") + quoted(message.body);
    if (!message.attachment.isEmpty())
        s += QStringLiteral(",attachment=") + quoted(fileUrl(message.attachment));
    return s;
}

QStringList arguments(MailClient::Kind kind, const Message &message)
{
    if (kind == MailClient::Kind::Thunderbird)
        return {QStringLiteral("-compose"), composeString(message)};
    QStringList args = {QStringLiteral("--utf8"),
                        QStringLiteral("--subject"),
                        message.subject,
                        QStringLiteral("--body"),
                        message.body};
    if (!message.attachment.isEmpty())
        args << QStringLiteral("--attach") << QFileInfo(message.attachment).absoluteFilePath();
    if (!message.to.isEmpty())
        args << message.to;
    return args;
}

Result compose(const MailClientProbe &probe, const Message &message)
{
    Result result;
    Message m = message;
    m.to = m.to.trimmed();
    if (!m.to.isEmpty() && !isPlainAddress(m.to)) {
        result.status = Result::Status::BadAddress;
        return result;
    }
    if (!m.attachment.isEmpty() && !QFileInfo(m.attachment).isFile()) {
        m.attachment.clear();
        result.attachmentLeftOut = true;
    }
    const std::optional<MailClient> client = probe.find();
    if (!client) {
        result.status = Result::Status::NoClient;
        return result;
    }
    result.program = client->program;
    result.arguments = arguments(client->kind, m);
    result.status = process::startDetached(result.program, result.arguments)
                            ? Result::Status::Started
                            : Result::Status::NotStarted;
    return result;
}

} // namespace platform::mail
