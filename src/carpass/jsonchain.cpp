/*
 * Sends one invoice's odometer reading and follows it to a final answer. observation() either
 * takes up a request kept by an earlier run or posts a new reading; both ways lead to status(),
 * and a processed reading goes on to description(). The day and number in m_today and m_number
 * must be set before status() runs, since they name the files of the later calls. A kept request
 * is ended only once mark() has succeeded or when the registry answers 404, so an interrupted run
 * can be resumed.
 */
#include "carpass/jsonchain.h"

#include "app/storereason.h"
#include "carpass/chainbase.h"
#include "carpass/chainmessages.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "carpass/activities.h"
#include "carpass/callfiles.h"
#include "carpass/jsonbodies.h"
#include "carpass/pendingrequests.h"
#include "carpass/sendlog.h"
#include "platform/https.h"
#include "platform/textfile.h"
#include "store/workareas.h"

#include <QDir>

#include <algorithm>

namespace carpass {

namespace {

// Upper limit on how much of a reply's first line reaches a message or the log.
constexpr int shownChars = 300;
constexpr long notFound = 404;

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
    // A blank first line would tell the user nothing, so the code stands in for it, for example
    // "HTTP 500".
    return line.trimmed().isEmpty() ? QStringLiteral("HTTP %1").arg(reply.status) : line;
}

// Only a record of the call: the answer is taken from memory, never read back.
void keep(const QString &path, const QByteArray &bytes)
{
    platform::textfile::writeBytes(path, bytes);
}

class Chain : public ChainBase
{
public:
    using ChainBase::ChainBase;

    void observation();

private:
    QString answerSentence(const platform::https::Reply &reply) const
    {
        // A 2xx reply gets here only when its content could not be used, hence the sentence about
        // an unreadable answer; other replies are described by their HTTP status.
        return success(reply.status) ? messages::unreadableAnswer(m_french)
                                     : messages::httpStatus(m_french, reply.status);
    }
    void status(const QString &guid);
    void description(const QString &guid, const QString &status);
    void keepPending(const QString &guid);

    // Day and sequence number of the first call. They name the files of the status and description
    // calls too and are stored with the pending request, so a resumed run uses the same names.
    QDate m_today;
    int m_number = 0;
};

void Chain::keepPending(const QString &guid)
{
    const store::Error e = keepPendingRequest(
            m_ctx, m_factnr, Service::Json, {guid, m_today, m_number});
    // A failure is only shown and the chain goes on to ask the status. Without the record, though,
    // a later send would register the reading as new.
    if (!e.ok())
        ui().message(app::storeReason(ui(), e), app::Icon::Stop);
}

void Chain::observation()
{
    store::WorkAreas &areas = m_ctx.workAreas();
    if (!readConfig())
        return;
    if (!prepare(missingHostKey())) {
        areas.select(app::slot::header);
        return;
    }
    // The reading carries the invoice's date, not the day on which it is sent.
    m_readingDate = header().date(u"factdatum");
    // A reading the registry took before is not registered again: its status is asked.
    if (const std::optional<PendingRequest> pending = pendingRequest(
                m_ctx, m_factnr, Service::Json)) {
        // A stored record may lack a valid day or a positive number; today and 1 stand in, so that
        // the file names can still be formed.
        m_today = pending->day.isValid() ? pending->day : QDate::currentDate();
        m_number = pending->number > 0 ? pending->number : 1;
        status(pending->requestId);
        areas.select(app::slot::header);
        return;
    }
    // The day comes first because the free number is looked up for it. Both then stay fixed for
    // the rest of the run, even past midnight.
    m_today = QDate::currentDate();
    m_number = firstFreeNumber(m_dir, QString(), m_today);
    const CallFiles files = callFiles(m_dir, QString(), m_today, m_number);

    // Observation is filled by position. The last two values are both texts, so swapping those
    // fields in the struct would still compile and send them the wrong way round.
    const QStringList lines = observationLines(
            {m_vin, m_km, m_readingDate, m_enterprise, m_sender});
    // The file gets the lines with CR LF, whereas the body sent is the same lines without breaks,
    // so the two differ in line ends only.
    keep(files.request, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    const platform::https::Reply reply = exchange(
            messages::sendingReading(m_french),
            {"POST",
             QStringLiteral("/api/observation"),
             {"accept: application/json", "Content-Type: application/json"},
             joinedBody(lines),
             {},
             {}});
    if (!reply.answered) {
        noAnswer(messages::unreachable(m_french), reply, QStringLiteral("observatie"));
        areas.select(app::slot::header);
        return;
    }
    keep(files.response, reply.body);
    // Tested ahead of the general failure, so that 401 and 403 lead to the message about
    // credentials instead of the reply's text.
    if (credentialsRefused(reply.status)) {
        eventLog(QStringLiteral("observatie"),
                 QStringLiteral("aanmelding geweigerd (HTTP %1)").arg(reply.status));
        ui().message(messages::refusedCredentials(m_french));
        areas.select(app::slot::header);
        return;
    }
    // The body of a reply outside 2xx is not searched for a GUID, even if it holds one.
    const std::optional<QString> guid = success(reply.status) ? requestGuid(reply.body)
                                                              : std::nullopt;
    // The GUID becomes part of the paths of the next two calls, so one with other characters is
    // handled as a bad answer.
    if (guid && plainGuid(*guid)) {
        // Stored before the status is asked: if the run stops or the registry is still busy, the
        // next send finds this record and does not post the reading twice.
        keepPending(*guid);
        ui().message(m_french ? QStringLiteral("Carpass verifie le kilometrage ")
                              : QStringLiteral("Carpass controleert de kilometerstand "),
                     app::Icon::Information,
                     QString(),
                     1000);
        status(*guid);
    } else {
        const QString text = shown(reply);
        badAnswer(answerSentence(reply), text, QStringLiteral("observatie"));
        log(text);
    }
    areas.select(app::slot::header);
}

// Asks for the status and acts on the last reply: report a failure, leave the invoice open while
// pending, or mark it once the status is final. Needs m_today and m_number, and a GUID fit for a
// URL path.
void Chain::status(const QString &guid)
{
    const CallFiles files = callFiles(m_dir, QStringLiteral("R"), m_today, m_number);
    if (m_ini.isTestSender(m_sender))
        ui().message(QStringLiteral("test id ") + m_ini.testSenderId.trimmed(),
                     app::Icon::Information,
                     QString(),
                     1000);
    // The asks and the waits between them run off the screen's thread; what they found is
    // judged afterwards.
    platform::https::Reply reply;
    std::optional<StatusAnswer> answer;
    bool pending = false;
    // The callback returns true only for a status that starts with a pending word; no reply, an
    // unusable body or a blank status gives false. Each ask overwrites `reply`, so the checks
    // below judge the last one.
    askStatus(reply, [&](const platform::CancelFlag &cancelled, int) {
        reply = send({"GET",
                      QStringLiteral("/api/observation/") + guid + QStringLiteral("/status"),
                      {"accept: application/json"},
                      {},
                      {},
                      {}},
                     cancelled);
        if (!reply.answered)
            return false;
        keep(files.response, reply.body);
        answer = success(reply.status) ? statusAnswer(reply.body) : std::nullopt;
        if (!answer || answer->status.trimmed().isEmpty())
            return false;
        // Matches on the start of the status, case included: the word "AB" covers "ABC" but not
        // "XAB". With an empty list no status counts as pending.
        pending = std::any_of(m_ini.pendingWords.begin(),
                              m_ini.pendingWords.end(),
                              [&](const QString &w) { return answer->status.startsWith(w); });
        return pending;
    });
    const QString call = QStringLiteral("status");
    // The order of these checks matters. `pending` and `answer` keep their values from an earlier
    // ask when a later one gets no reply, so a missing reply, refused credentials and a missing
    // status must all be dealt with before `pending` is trusted.
    if (!reply.answered) {
        const QString path = QDir::toNativeSeparators(files.response);
        noAnswer(m_french ? QStringLiteral("Le out-file de carpass ") + path
                                    + QStringLiteral(" n'a pas été trouvé")
                          : QStringLiteral("De out-file van carpass ") + path
                                    + QStringLiteral(" is niet gevonden"),
                 reply,
                 call);
        return;
    }
    if (credentialsRefused(reply.status)) {
        eventLog(call, QStringLiteral("aanmelding geweigerd (HTTP %1)").arg(reply.status));
        ui().message(messages::refusedCredentials(m_french));
        return;
    }
    // Only a status is a final answer: anything else leaves the invoice to be sent again,
    // with the same request, unless the registry does not know the request at all.
    if (!answer || answer->status.trimmed().isEmpty()) {
        // After a 404 the next send posts the reading anew; after a 500 or an unreadable 200 the
        // record stays and the same request is asked again.
        if (reply.status == notFound)
            endPendingRequest(m_ctx, m_factnr, Service::Json);
        badAnswer(answerSentence(reply), shown(reply), call);
        return;
    }
    // Neither mark() nor endPendingRequest() is called here, so the next send of this invoice
    // enters observation() through its pending branch.
    if (pending) {
        eventLog(call,
                 QStringLiteral("na %1 vragen nog niet verwerkt (%2)")
                         .arg(m_ini.statusTries)
                         .arg(answer->status));
        ui().message(m_french ? QStringLiteral("Car-pass n'a pas encore traité le "
                                               "kilométrage; la facture n'est pas marquée "
                                               "comme envoyée, renvoyez-la plus tard")
                              : QStringLiteral("Car-pass heeft de kilometerstand nog niet "
                                               "verwerkt; de factuur blijft niet verstuurd, "
                                               "stuur ze later opnieuw"),
                     app::Icon::Exclamation);
        return;
    }
    const QString described = m_french ? answer->fr : answer->nl;
    // A prefix test, so a longer status that begins with this word counts as well. Pending words
    // were tested earlier and take precedence.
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
        // Marking comes first. If it fails, the request stays on record and the next send asks its
        // status again; the description waits for that run.
        if (mark()) {
            endPendingRequest(m_ctx, m_factnr, Service::Json);
            description(guid, answer->status);
        }
        return;
    }
    ui().message((m_french ? QStringLiteral("problème de kilométrage, merci de corriger le "
                                            "kilométrage via le site car-pass si nécessaire!    ->")
                           : QStringLiteral("probleem met kilometerstand, gelieve de "
                                            "kilometerstand via de car-pass website eventueel te "
                                            "corrigeren!    ->"))
                 + answer->status + QStringLiteral("  ") + described);
    // Any other status is final too: the invoice is marked and the request ended, but no work
    // description follows.
    if (mark())
        endPendingRequest(m_ctx, m_factnr, Service::Json);
}

// Sends the work description of a processed reading. The caller has by then marked the invoice and
// ended its request, so a failure here is reported without undoing either.
void Chain::description(const QString &guid, const QString &status)
{
    store::WorkAreas &areas = m_ctx.workAreas();
    const CallFiles files = callFiles(m_dir, QStringLiteral("W"), m_today, m_number);
    QList<Activity> activities;
    store::WorkArea &cp3 = areas[slot::cp3];
    // An area already open under this alias is used as it is; otherwise the table is opened in the
    // slot. If that fails the list stays empty, and descriptionBody() then describes periodic
    // maintenance.
    if ((cp3.isOpen() && cp3.alias().compare(u"cp3", Qt::CaseInsensitive) == 0)
        || areas.use(slot::cp3, QStringLiteral("cp3")).ok())
        activities = invoiceActivities(cp3, header().number(u"factnr").toInt());
    // Selected again here, ahead of the several ways out below, so that each leaves the invoice's
    // slot current.
    areas.select(app::slot::header);
    const QByteArray body = descriptionBody(activities);
    keep(files.request, body);
    const platform::https::Reply reply = exchange(
            messages::sendingDescription(m_french),
            {"POST",
             QStringLiteral("/api/observation/") + guid + QStringLiteral("/description"),
             {"accept: */*", "Content-Type: application/json"},
             body,
             {},
             {}});
    const QString call = QStringLiteral("beschrijving");
    if (!reply.answered) {
        noAnswer(QStringLiteral("car-pass server niet bereikbaar"), reply, call);
        return;
    }
    keep(files.response, reply.body);
    // Both tests are needed: a 200 whose `errors` holds anything but null is still a refusal.
    if (!success(reply.status) || !descriptionAccepted(reply.body)) {
        // A refused description is worth knowing: the reading itself went through.
        const QString text = shown(reply);
        badAnswer(messages::descriptionRefused(m_french), text, call);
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
    // One log line per activity, written only after acceptance. An empty list logs nothing,
    // although a default activity was sent. The first failed write ends the loop, as the other
    // lines go to the same file.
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
    // The object lives for this one call, so no day, number or reading carries over to the next
    // invoice.
    Chain(ctx, helpers).observation();
}

} // namespace carpass
