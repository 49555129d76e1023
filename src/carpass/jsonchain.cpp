#include "carpass/jsonchain.h"

#include "carpass/chainmessages.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "carpass/activities.h"
#include "carpass/callfiles.h"
#include "carpass/carpassini.h"
#include "carpass/jsonbodies.h"
#include "carpass/sendlog.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "platform/https.h"
#include "platform/textfile.h"
#include "store/workareas.h"

#include <QDir>

namespace carpass {

namespace {

constexpr int shownChars = 300;

bool success(long status)
{
    return status >= 200 && status < 300;
}

bool credentialsRefused(long status)
{
    return status == 401 || status == 403;
}

// What the user is shown of an answer that is no answer of the kind asked for.
QString shown(const platform::https::Reply &reply)
{
    const QString line = firstLine(reply.body, shownChars);
    return line.trimmed().isEmpty() ? QStringLiteral("HTTP %1").arg(reply.status) : line;
}

class Chain
{
public:
    Chain(app::RunContext &ctx, const ChainHelpers &helpers)
        : m_ctx(ctx)
        , m_helpers(helpers)
        , m_ini(readCarPassIni(ctx.tarvdir()))
    {}

    void observation();

private:
    app::Ui &ui() { return m_ctx.ui(); }
    store::WorkArea &header() { return m_ctx.workAreas()[app::slot::header]; }
    platform::https::Reply call(const QByteArray &method,
                                const QString &path,
                                const QList<QByteArray> &headers,
                                const QByteArray &body);
    void keep(const QString &path, const QByteArray &bytes);
    void log(const QString &outcome);
    bool mark();
    void status(const QString &guid);
    void description(const QString &guid, const QString &status);

    app::RunContext &m_ctx;
    const ChainHelpers &m_helpers;
    CarPassIni m_ini;
    bool m_french = false;
    QString m_sender;
    QString m_password;
    QString m_url;
    QString m_dir;
    QString m_vin;
    qint64 m_km = 0;
    QDate m_date;
    QDate m_today;
    int m_number = 0;
};

platform::https::Reply Chain::call(const QByteArray &method,
                                   const QString &path,
                                   const QList<QByteArray> &headers,
                                   const QByteArray &body)
{
    return platform::https::send({method, m_url + path, headers, body, m_sender, m_password},
                                 {m_ini.caBundle, m_ini.connectTimeoutMs, m_ini.timeoutMs});
}

void Chain::keep(const QString &path, const QByteArray &bytes)
{
    // Only a record of the call: the answer is taken from memory, never read back.
    platform::textfile::writeBytes(path, bytes);
}

void Chain::log(const QString &outcome)
{
    if (!appendToSendLog(m_ctx.tarvdir(), readingLine(m_vin, m_km, m_date, outcome)))
        ui().message(QDir::toNativeSeparators(sendLogPath(m_ctx.tarvdir()))
                             + QStringLiteral(" kon niet geschreven worden"),
                     app::Icon::Stop);
}

bool Chain::mark()
{
    m_ctx.workAreas().select(app::slot::header);
    const store::Error e = header().replace(u"fccarpass", store::Value(true));
    if (!e.ok())
        ui().message(e.reason, app::Icon::Stop);
    return e.ok();
}

void Chain::observation()
{
    store::WorkAreas &areas = m_ctx.workAreas();
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    m_french = fc.frans;
    m_sender = fc.cpsenderid.trimmed();
    if (m_sender.isEmpty()) {
        ui().message(QStringLiteral("Carpass is gedesactiveerd, carpass account is leeg"));
        return;
    }
    const QString host = m_ini.hostFor(m_sender);
    if (host.isEmpty()) {
        ui().message(messages::notConfigured(m_french,
                                             carPassIniPath(m_ctx.tarvdir()),
                                             {m_ini.hostKeyFor(m_sender)}),
                     app::Icon::Stop);
        areas.select(app::slot::header);
        return;
    }
    m_url = QStringLiteral("https://") + host;
    const std::optional<QString> password = m_helpers.password(m_ctx);
    if (!password) {
        ui().message(messages::passwordUnreadable(m_french), app::Icon::Stop);
        areas.select(app::slot::header);
        return;
    }
    m_password = password->trimmed();
    m_dir = carpassDir(m_ctx.tarvdir());
    if (m_dir.isEmpty()) {
        ui().message(
                QDir::toNativeSeparators(QDir(m_ctx.tarvdir()).filePath(QStringLiteral("carpass")))
                        + QStringLiteral(" kon niet gemaakt worden"),
                app::Icon::Stop);
        areas.select(app::slot::header);
        return;
    }
    m_vin = header().text(u"chassisnr").leftJustified(17);
    m_km = header().number(u"fckm").toInt();
    m_date = header().date(u"factdatum");
    m_today = QDate::currentDate();
    m_number = firstFreeNumber(m_dir, QString(), m_today);
    const CallFiles files = callFiles(m_dir, QString(), m_today, m_number);

    const QStringList lines = observationLines(
            {m_vin, m_km, m_date, enterpriseId(fc.btwnummer), m_sender});
    keep(files.request, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    const platform::https::Reply reply = call(
            "POST",
            QStringLiteral("/api/observation"),
            {"accept: application/json", "Content-Type: application/json"},
            joinedBody(lines));
    if (!reply.answered) {
        ui().message(messages::unreachable(m_french));
        areas.select(app::slot::header);
        return;
    }
    keep(files.response, reply.body);
    if (credentialsRefused(reply.status)) {
        ui().message(messages::refusedCredentials(m_french));
        areas.select(app::slot::header);
        return;
    }
    const std::optional<QString> guid = success(reply.status) ? requestGuid(reply.body)
                                                              : std::nullopt;
    if (guid && plainGuid(*guid)) {
        ui().message(m_french ? QStringLiteral("Carpass verifie le kilometrage ")
                              : QStringLiteral("Carpass controleert de kilometerstand "),
                     app::Icon::Information,
                     QString(),
                     1000);
        status(*guid);
    } else {
        const QString text = shown(reply);
        ui().message(text);
        log(text);
    }
    areas.select(app::slot::header);
}

void Chain::status(const QString &guid)
{
    const CallFiles files = callFiles(m_dir, QStringLiteral("R"), m_today, m_number);
    if (m_ini.isTestSender(m_sender))
        ui().message(QStringLiteral("test id ") + m_ini.testSenderId.trimmed(),
                     app::Icon::Information,
                     QString(),
                     1000);
    std::optional<StatusAnswer> answer;
    for (int ask = 1;; ++ask) {
        const platform::https::Reply reply = call("GET",
                                                  QStringLiteral("/api/observation/") + guid
                                                          + QStringLiteral("/status"),
                                                  {"accept: application/json"},
                                                  {});
        if (!reply.answered) {
            const QString path = QDir::toNativeSeparators(files.response);
            ui().message(m_french ? QStringLiteral("Le out-file de carpass ") + path
                                            + QStringLiteral(" n'a pas été trouvé")
                                  : QStringLiteral("De out-file van carpass ") + path
                                            + QStringLiteral(" is niet gevonden"));
            return;
        }
        keep(files.response, reply.body);
        if (credentialsRefused(reply.status)) {
            ui().message(messages::refusedCredentials(m_french));
            return;
        }
        answer = success(reply.status) ? statusAnswer(reply.body) : std::nullopt;
        // Only a status is a final answer: anything else leaves the invoice to be sent again.
        if (!answer || answer->status.trimmed().isEmpty()) {
            ui().message(shown(reply));
            return;
        }
        const bool pending = std::any_of(
                m_ini.pendingWords.begin(), m_ini.pendingWords.end(), [&](const QString &w) {
                    return answer->status.startsWith(w);
                });
        if (!pending)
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
    const QString described = m_french ? answer->fr : answer->nl;
    if (answer->status.startsWith(QStringLiteral("PROCESSED"))) {
        ui().message(answer->status
                             + (m_french ? QStringLiteral(" le kilométrage a été transféré avec "
                                                          "succès sur carpass ")
                                         : QStringLiteral(" kilometerstand is succesvol "
                                                          "doorgegeven ")),
                     app::Icon::Information,
                     QString(),
                     1500);
        log(answer->status + QStringLiteral("  ") + described);
        if (mark())
            description(guid, answer->status);
        return;
    }
    ui().message((m_french ? QStringLiteral("problème de kilométrage, merci de corriger le "
                                            "kilométrage via le site car-pass si nécessaire!    ->")
                           : QStringLiteral("probleem met kilometerstand, gelieve de "
                                            "kilometerstand via de car-pass website eventueel te "
                                            "corrigeren!    ->"))
                 + answer->status + QStringLiteral("  ") + described);
    mark();
}

void Chain::description(const QString &guid, const QString &status)
{
    store::WorkAreas &areas = m_ctx.workAreas();
    const CallFiles files = callFiles(m_dir, QStringLiteral("W"), m_today, m_number);
    QList<Activity> activities;
    store::WorkArea &cp3 = areas[slot::cp3];
    if ((cp3.isOpen() && cp3.alias().compare(u"cp3", Qt::CaseInsensitive) == 0)
        || areas.use(slot::cp3, QStringLiteral("cp3")).ok())
        activities = invoiceActivities(cp3, header().number(u"factnr").toInt());
    areas.select(app::slot::header);
    const QByteArray body = descriptionBody(activities);
    keep(files.request, body);
    const platform::https::Reply reply = call("POST",
                                              QStringLiteral("/api/observation/") + guid
                                                      + QStringLiteral("/description"),
                                              {"accept: */*", "Content-Type: application/json"},
                                              body);
    if (!reply.answered) {
        ui().message(QStringLiteral("car-pass server niet bereikbaar"));
        return;
    }
    keep(files.response, reply.body);
    if (!success(reply.status) || !descriptionAccepted(reply.body)) {
        // A refused description is worth knowing: the reading itself went through.
        const QString text = shown(reply);
        ui().message(text);
        log(text);
        return;
    }
    ui().message(m_french ? status
                                    + QStringLiteral("le descriptif des travaux a ete transmis a "
                                                     "car-pass")
                          : QStringLiteral("de beschrijving van de werken zijn doorgegeven aan "
                                           "car-pass"),
                 app::Icon::Information,
                 QString(),
                 1500);
    for (const Activity &a : activities) {
        const QString line = activityLine(
                {m_vin, m_french ? a.fr2 : a.nl2, a.werk1, a.tn, a.tmerk, a.tt, a.tr});
        if (!appendToSendLog(m_ctx.tarvdir(), line))
            break;
    }
}

} // namespace

void carpasjson0(app::RunContext &ctx, const ChainHelpers &helpers)
{
    Chain(ctx, helpers).observation();
}

} // namespace carpass
