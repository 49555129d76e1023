#include "carpass/soapchain.h"

#include "carpass/chainmessages.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "carpass/callfiles.h"
#include "carpass/carpassini.h"
#include "carpass/correctionform.h"
#include "carpass/jsonbodies.h"
#include "carpass/sendlog.h"
#include "carpass/soapbodies.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "platform/https.h"
#include "platform/textfile.h"
#include "store/workareas.h"

#include <QDir>

namespace carpass {

namespace {

const QString servicePath = QStringLiteral("/carpass-web-services-professional/WSCarPassPro");
class SoapChain
{
public:
    SoapChain(app::RunContext &ctx, const ChainHelpers &helpers)
        : m_ctx(ctx)
        , m_helpers(helpers)
        , m_ini(readCarPassIni(ctx.tarvdir()))
    {}

    void registration();

private:
    app::Ui &ui() { return m_ctx.ui(); }
    store::WorkArea &header() { return m_ctx.workAreas()[app::slot::header]; }
    bool prepare();
    // Sends the envelope after keeping it in the request file; the answer is kept as well.
    platform::https::Reply call(const CallFiles &files, const QStringList &lines);
    void log(const QString &outcome);
    void mark();
    bool refused(const platform::https::Reply &reply, const SoapReply &values);
    void status(const QString &requestId);
    void correction(const QString &issueId);
    SoapReading reading(bool correction, const QString &issueId = {});

    app::RunContext &m_ctx;
    const ChainHelpers &m_helpers;
    CarPassIni m_ini;
    bool m_french = false;
    QString m_sender;
    QString m_enterprise;
    QString m_password;
    QString m_url;
    QString m_dir;
    QString m_vin;
    qint64 m_km = 0;
    QDate m_today;
};

platform::https::Reply SoapChain::call(const CallFiles &files, const QStringList &lines)
{
    // Only a record of the call: the answer is taken from memory, never read back.
    platform::textfile::writeBytes(
            files.request, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    // "SOAPAction;" makes the HTTP library send the header with an empty value.
    const platform::https::Reply reply = platform::https::send(
            {"POST",
             m_url + servicePath,
             {"SOAPAction;", "Content-Type: application/x-www-form-urlencoded"},
             joinedBody(lines),
             m_sender,
             m_password},
            {m_ini.caBundle, m_ini.connectTimeoutMs, m_ini.timeoutMs});
    if (reply.answered)
        platform::textfile::writeBytes(files.response, reply.body);
    return reply;
}

void SoapChain::log(const QString &outcome)
{
    if (!appendToSendLog(m_ctx.tarvdir(), readingLine(m_vin, m_km, m_today, outcome)))
        ui().message(QDir::toNativeSeparators(sendLogPath(m_ctx.tarvdir()))
                             + QStringLiteral(" kon niet geschreven worden"),
                     app::Icon::Stop);
}

void SoapChain::mark()
{
    m_ctx.workAreas().select(app::slot::header);
    const store::Error e = header().replace(u"fccarpass", store::Value(true));
    if (!e.ok())
        ui().message(e.reason, app::Icon::Stop);
}

bool SoapChain::refused(const platform::https::Reply &reply, const SoapReply &values)
{
    if (reply.status != 401 && reply.status != 403
        && !values.status.startsWith(QStringLiteral("AUTHENTICATION_ERROR")))
        return false;
    ui().message(messages::refusedCredentials(m_french));
    return true;
}

SoapReading SoapChain::reading(bool correction, const QString &issueId)
{
    m_vin = header().text(u"chassisnr").leftJustified(17);
    m_km = header().number(u"fckm").toInt();
    return {correction, m_vin, m_km, m_today, m_enterprise, m_sender, issueId};
}

bool SoapChain::prepare()
{
    store::WorkAreas &areas = m_ctx.workAreas();
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    m_french = fc.frans;
    m_sender = fc.cpsenderid.trimmed();
    m_enterprise = enterpriseId(fc.btwnummer);
    if (m_sender.isEmpty()) {
        ui().message(QStringLiteral("Carpass is gedesactiveerd, carpass account is leeg"));
        return false;
    }
    const QString host = m_ini.hostFor(m_sender);
    if (host.isEmpty() || m_ini.soapNamespace.isEmpty()) {
        QStringList keys;
        if (host.isEmpty())
            keys << m_ini.hostKeyFor(m_sender);
        if (m_ini.soapNamespace.isEmpty())
            keys << QStringLiteral("soapnamespace");
        ui().message(messages::notConfigured(m_french, carPassIniPath(m_ctx.tarvdir()), keys),
                     app::Icon::Stop);
        return false;
    }
    m_url = QStringLiteral("https://") + host;
    const std::optional<QString> password = m_helpers.password(m_ctx);
    if (!password) {
        ui().message(messages::passwordUnreadable(m_french), app::Icon::Stop);
        return false;
    }
    m_password = password->trimmed();
    m_dir = carpassDir(m_ctx.tarvdir());
    if (m_dir.isEmpty()) {
        ui().message(
                QDir::toNativeSeparators(QDir(m_ctx.tarvdir()).filePath(QStringLiteral("carpass")))
                        + QStringLiteral(" kon niet gemaakt worden"),
                app::Icon::Stop);
        return false;
    }
    m_today = app::today(m_ctx);
    return true;
}

void SoapChain::registration()
{
    if (!prepare()) {
        m_ctx.workAreas().select(app::slot::header);
        return;
    }
    const CallFiles files = callFiles(
            m_dir, QString(), m_today, firstFreeNumber(m_dir, QString(), m_today));
    const platform::https::Reply reply = call(
            files, registrationLines(m_ini.soapNamespace, reading(false)));
    if (!reply.answered) {
        ui().message(messages::unreachable(m_french));
    } else {
        const SoapReply values = soapReply(reply.body);
        if (refused(reply, values)) {
            // Nothing logged: the reading was never judged.
        } else if (values.status.startsWith(QStringLiteral("OK"))) {
            ui().message(m_french ? QStringLiteral("Carpass vérifie le kilométrage ")
                                  : QStringLiteral("Carpass controleert de kilometerstand "),
                         app::Icon::Information,
                         QString(),
                         1000);
            status(values.requestId);
        } else {
            ui().message(firstLine(reply.body, 300));
            log(values.faultString);
        }
    }
    m_ctx.workAreas().select(app::slot::header);
}

void SoapChain::status(const QString &requestId)
{
    if (m_ini.isTestSender(m_sender))
        ui().message(QStringLiteral("test id ") + m_ini.testSenderId.trimmed());
    SoapReply values;
    for (int ask = 1;; ++ask) {
        const CallFiles files = callFiles(m_dir,
                                          QStringLiteral("R"),
                                          m_today,
                                          firstFreeNumber(m_dir, QStringLiteral("R"), m_today));
        const platform::https::Reply reply = call(files,
                                                  statusLines(m_ini.soapNamespace, requestId));
        if (!reply.answered) {
            ui().message(m_french ? messages::unreachable(true)
                                  : QStringLiteral("De out-file van carpass ")
                                            + QDir::toNativeSeparators(files.response)
                                            + QStringLiteral(" is niet gevonden"));
            return;
        }
        values = soapReply(reply.body);
        if (refused(reply, values))
            return;
        // "OK" and not yet ready: the registry is still judging the reading.
        if (!values.status.startsWith(QStringLiteral("OK"))
            || values.requestStatus.startsWith(QStringLiteral("ready"), Qt::CaseInsensitive))
            break;
        if (ask >= m_ini.statusTries) {
            ui().message(m_french ? QStringLiteral("Car-pass n'a pas encore traité le "
                                                   "kilométrage; la facture n'est pas marquée "
                                                   "comme envoyée, renvoyez-la plus tard")
                                  : QStringLiteral("Car-pass heeft de kilometerstand nog niet "
                                                   "verwerkt; de factuur blijft niet verstuurd, "
                                                   "stuur ze later opnieuw"),
                         app::Icon::Exclamation);
            return;
        }
        m_helpers.pause(m_ini.statusPauseMs);
    }
    const QString result = values.status + QStringLiteral("  ") + values.requestStatus
                           + QStringLiteral("  ") + values.issueType + QStringLiteral("   ")
                           + values.description;
    const bool ready = values.status.startsWith(QStringLiteral("OK"))
                       && values.requestStatus.startsWith(QStringLiteral("ready"),
                                                          Qt::CaseInsensitive);
    if (!ready) {
        ui().message(result);
        return;
    }
    if (values.issueType.trimmed().isEmpty()) {
        ui().message((m_french ? QStringLiteral("kilométrage bien passé à carpass ")
                               : QStringLiteral("kilometerstand is succesvol doorgegeven "))
                     + result);
        log(result);
        mark();
        return;
    }
    ui().message(QStringLiteral("kilometerstand/chassisnr controle NOK   ") + result);
    log(result);
    m_ctx.workAreas().select(app::slot::header);
    if (carpasscorr(m_ctx, values.description))
        correction(values.issueId);
    mark();
}

void SoapChain::correction(const QString &issueId)
{
    m_ctx.workAreas().select(app::slot::header);
    const CallFiles files = callFiles(m_dir,
                                      QStringLiteral("C"),
                                      m_today,
                                      firstFreeNumber(m_dir, QStringLiteral("C"), m_today));
    const platform::https::Reply reply = call(
            files, registrationLines(m_ini.soapNamespace, reading(true, issueId)));
    if (!reply.answered) {
        ui().message(messages::unreachable(false));
        return;
    }
    const SoapReply values = soapReply(reply.body);
    if (refused(reply, values))
        return;
    if (values.status.startsWith(QStringLiteral("OK"))) {
        ui().message(QStringLiteral("De kilometerstand is gecorrigeerd"));
        log(values.status);
        mark();
        return;
    }
    ui().message(values.faultString.isEmpty() ? firstLine(reply.body, 254) : values.faultString);
    log(values.faultString);
}

} // namespace

void carpasweb0(app::RunContext &ctx, const ChainHelpers &helpers)
{
    SoapChain(ctx, helpers).registration();
}

} // namespace carpass
