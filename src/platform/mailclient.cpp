/*
 * Picks the mail client by a fixed order of fallbacks, in which a configured program that cannot
 * be found or run is passed over without an error.
 */
#include "platform/mailclient.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

MailClient::Kind kindOf(const QString &program)
{
    // Judged by file name alone: /opt/bin/xdg-email gives XdgEmail, and any other configured
    // program is started with Thunderbird's arguments.
    return QFileInfo(program).fileName().startsWith(QLatin1String("xdg-email"))
                   ? MailClient::Kind::XdgEmail
                   : MailClient::Kind::Thunderbird;
}

} // namespace

std::optional<MailClient> SystemMailClientProbe::find() const
{
    if (!m_configured.trimmed().isEmpty()) {
        const QString configured = m_configured.trimmed();
        const QFileInfo info(configured);
        // An absolute path is checked directly, and must be a file because folders can carry the
        // execute permission too. Anything else is looked up.
        const QString program = info.isAbsolute()
                                        ? (info.isExecutable() && info.isFile()
                                                   ? info.absoluteFilePath()
                                                   : QString())
                                        : QStandardPaths::findExecutable(configured, m_paths);
        if (!program.isEmpty())
            return MailClient{program, kindOf(program)};
    }
    if (QString p = QStandardPaths::findExecutable(QStringLiteral("thunderbird"), m_paths);
        !p.isEmpty())
        return MailClient{p, MailClient::Kind::Thunderbird};
    if (QString p = QStandardPaths::findExecutable(QStringLiteral("xdg-email"), m_paths);
        !p.isEmpty())
        return MailClient{p, MailClient::Kind::XdgEmail};
    return std::nullopt;
}

} // namespace platform
