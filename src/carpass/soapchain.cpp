/*
 * Sends one invoice's odometer reading to the SOAP service and follows it to an outcome.
 * registration() first looks for a pending request: if there is one it goes straight to status(),
 * otherwise it posts the reading and, on OK, stores the request as pending before asking its
 * status. status() polls away from the screen's thread and then judges the last reply; a doubted
 * reading may lead through the user's form to correction(). The pending request ties separate runs
 * together and is dropped on a final answer other than OK, or once mark() has succeeded.
 */
#include "carpass/soapchain.h"

#include "app/storereason.h"
#include "carpass/chainbase.h"
#include "carpass/chainmessages.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "carpass/callfiles.h"
#include "carpass/correctionform.h"
#include "carpass/jsonbodies.h"
#include "carpass/pendingrequests.h"
#include "carpass/soapbodies.h"
#include "platform/https.h"
#include "platform/textfile.h"
#include "store/workareas.h"

#include <QDir>

namespace carpass {

namespace {

const QString servicePath = QStringLiteral("/carpass-web-services-professional/WSCarPassPro");

// The whole 2xx range counts, so 204 passes and 302 does not. The result only chooses between the
// two messages in unanswered().
bool success(long status)
{
    return status >= 200 && status < 300;
}

class SoapChain : public ChainBase
{
public:
    using ChainBase::ChainBase;

    void registration();

private:
    // The envelope's request, kept in the request file first; the answer is kept as well.
    platform::https::Request request(const CallFiles &files, const QStringList &lines) const;
    platform::https::Reply call(const QString &step,
                                const CallFiles &files,
                                const QStringList &lines);
    // True means the user has been told already, so the caller has nothing more to report.
    bool refused(const platform::https::Reply &reply, const SoapReply &values, const QString &call);
    // A reply without the status the call waits for: why, with the server's line beneath.
    void unanswered(const platform::https::Reply &reply, int chars, const QString &call);
    // The id comes from the registration's reply or from a pending request kept by an earlier run.
    void status(const QString &requestId);
    void correction(const QString &issueId);
    SoapReading reading(bool correction, const QString &issueId = {});

    // Set once in registration(), so a chain that runs past midnight keeps one date for its file
    // names, the reading and the pending request.
    QDate m_today;
};

// Must stay free of screen work, because status() calls it from the polling thread; it uses only
// its arguments and the request file.
platform::https::Request SoapChain::request(const CallFiles &files, const QStringList &lines) const
{
    // Only a record of the call: the answer is taken from memory, never read back.
    platform::textfile::writeBytes(
            files.request, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    // "SOAPAction;" makes the HTTP library send the header with an empty value.
    return {"POST",
            servicePath,
            {"SOAPAction;", "Content-Type: application/x-www-form-urlencoded"},
            joinedBody(lines),
            {},
            {}};
}

platform::https::Reply SoapChain::call(const QString &step,
                                       const CallFiles &files,
                                       const QStringList &lines)
{
    const platform::https::Reply reply = exchange(step, request(files, lines));
    // Without an answer there is no body to keep, so no response file is written.
    if (reply.answered)
        platform::textfile::writeBytes(files.response, reply.body);
    return reply;
}

// Credentials can be rejected by HTTP 401 or 403, or by a status text in the body of a reply with
// another HTTP code. Both are tested here so that the steps report them alike.
bool SoapChain::refused(const platform::https::Reply &reply,
                        const SoapReply &values,
                        const QString &call)
{
    if (reply.status != 401 && reply.status != 403
        && !values.status.startsWith(QStringLiteral("AUTHENTICATION_ERROR")))
        return false;
    // A refusal found in the body is logged with the reply's own code, so the log may read "HTTP
    // 200".
    eventLog(call, QStringLiteral("aanmelding geweigerd (HTTP %1)").arg(reply.status));
    ui().message(messages::refusedCredentials(m_french));
    return true;
}

void SoapChain::unanswered(const platform::https::Reply &reply, int chars, const QString &call)
{
    const QString line = firstLine(reply.body, chars);
    // A 2xx reply without a status means the body was not understood; with another code, the code
    // itself is the reason. A 500 with an empty body gives the httpStatus message with "HTTP 500"
    // beneath it, so the second line is not left blank.
    badAnswer(success(reply.status) ? messages::unreadableAnswer(m_french)
                                    : messages::httpStatus(m_french, reply.status),
              line.trimmed().isEmpty() ? QStringLiteral("HTTP %1").arg(reply.status) : line,
              call);
}

// Also sets m_vin and m_km. The header is read on each call, so a correction sends what the
// invoice holds after the form has closed.
SoapReading SoapChain::reading(bool correction, const QString &issueId)
{
    // leftJustified() pads with spaces but does not cut: 15 characters become 17, and 18 stay 18.
    m_vin = header().text(u"chassisnr").leftJustified(17);
    m_km = header().number(u"fckm").toInt();
    return {correction, m_vin, m_km, m_today, m_enterprise, m_sender, issueId};
}

void SoapChain::registration()
{
    // The order matters: m_ini is consulted only after readConfig() has succeeded. prepare()
    // receives the names of the missing settings, and the namespace is among them because both
    // kinds of envelope are built with it.
    if (!readConfig()
        || !prepare(missingHostKey()
                    + (m_ini.soapNamespace.isEmpty() ? QStringList{QStringLiteral("soapnamespace")}
                                                     : QStringList{}))) {
        m_ctx.workAreas().select(app::slot::header);
        return;
    }
    // Both dates are set before the pending check, since status() names its files by m_today even
    // when no registration is sent in this run.
    m_today = app::today(m_ctx);
    m_readingDate = m_today;
    // A reading the registry took before is not registered again: its status is asked.
    if (const std::optional<PendingRequest> pending = pendingRequest(
                m_ctx, m_factnr, Service::Soap)) {
        status(pending->requestId);
        m_ctx.workAreas().select(app::slot::header);
        return;
    }
    // Registration files carry no letter; the status step uses R and the correction C, and the
    // free number is looked up per letter. The number found here is also stored with the pending
    // request.
    const int number = firstFreeNumber(m_dir, QString(), m_today);
    const CallFiles files = callFiles(m_dir, QString(), m_today, number);
    const QString what = QStringLiteral("registratie");
    const platform::https::Reply reply = call(
            messages::sendingReading(m_french),
            files,
            registrationLines(m_ini.soapNamespace, reading(false)));
    // Nothing is kept as pending without an answer, so the next send registers the reading again.
    if (!reply.answered) {
        noAnswer(messages::unreachable(m_french), reply, what);
    } else {
        const SoapReply values = soapReply(reply.body);
        // Tested before the other cases: an AUTHENTICATION_ERROR status is not empty and would
        // otherwise be reported as a refused reading.
        if (refused(reply, values, what)) {
            // Nothing logged: the reading was never judged.
        } else if (values.status.startsWith(QStringLiteral("OK"))) {
            // Stored before the status is asked, so that a status step that fails can be resumed
            // by its id instead of registering the reading twice. An error in storing is shown,
            // but the status is still asked.
            const store::Error e = keepPendingRequest(
                    m_ctx, m_factnr, Service::Soap, {values.requestId, m_today, number});
            if (!e.ok())
                ui().message(app::storeReason(ui(), e), app::Icon::Stop);
            ui().message(m_french ? QStringLiteral("Carpass vérifie le kilométrage ")
                                  : QStringLiteral("Carpass controleert de kilometerstand "),
                         app::Icon::Information,
                         QString(),
                         1000);
            status(values.requestId);
        } else if (values.status.isEmpty() && values.faultString.isEmpty()) {
            unanswered(reply, 300, what);
            log(values.faultString);
        } else {
            // A fault, or a status other than OK. Nothing is pending, so the next send starts with
            // a new registration.
            badAnswer(messages::readingRefused(m_french), firstLine(reply.body, 300), what);
            log(values.faultString);
        }
    }
    m_ctx.workAreas().select(app::slot::header);
}

void SoapChain::status(const QString &requestId)
{
    if (m_ini.isTestSender(m_sender))
        ui().message(QStringLiteral("test id ") + m_ini.testSenderId.trimmed());
    // The asks and the waits between them run off the screen's thread; what they found is
    // judged afterwards.
    platform::https::Reply reply;
    SoapReply values;
    CallFiles files;
    bool pending = false;
    // Returning true asks again, false ends the asking. The lambda only fills the locals captured
    // by reference and the files; messages, logging and store changes wait until askStatus() has
    // returned.
    askStatus(reply, [&](const platform::CancelFlag &cancelled, int) {
        // The free number is looked up again for each ask, so that one ask does not overwrite the
        // files of the one before.
        files = callFiles(m_dir,
                          QStringLiteral("R"),
                          m_today,
                          firstFreeNumber(m_dir, QStringLiteral("R"), m_today));
        reply = send(request(files, statusLines(m_ini.soapNamespace, requestId)), cancelled);
        // The early returns leave pending as the previous ask set it. That is why the code after
        // the asking tests answered and refused() before it looks at pending.
        if (!reply.answered)
            return false;
        platform::textfile::writeBytes(files.response, reply.body);
        values = soapReply(reply.body);
        // The same test as in refused(), repeated because refused() shows a message and this code
        // runs off the screen's thread.
        if (reply.status == 401 || reply.status == 403
            || values.status.startsWith(QStringLiteral("AUTHENTICATION_ERROR")))
            return false;
        // "OK" and not yet ready: the registry is still judging the reading.
        pending = values.status.startsWith(QStringLiteral("OK"))
                  && !values.requestStatus.startsWith(QStringLiteral("ready"), Qt::CaseInsensitive);
        // OK with "Ready" ends the asking, since case is ignored; OK with an empty requestStatus
        // asks again; a status other than OK ends it at once.
        return pending;
    });
    const QString what = QStringLiteral("status");
    if (!reply.answered) {
        // files holds the names of the last ask, so the Dutch text points at the response file
        // that this ask did not write.
        noAnswer(m_french ? messages::unreachable(true)
                          : QStringLiteral("De out-file van carpass ")
                                    + QDir::toNativeSeparators(files.response)
                                    + QStringLiteral(" is niet gevonden"),
                 reply,
                 what);
        return;
    }
    // The pending request is kept: refused credentials say nothing about the reading, so the next
    // send asks its status again.
    if (refused(reply, values, what))
        return;
    if (values.status.isEmpty()) {
        // No status at all: the request stays open to be asked again.
        unanswered(reply, 500, what);
        return;
    }
    // The asking ended while the registry was still judging. Neither mark() nor
    // endPendingRequest() is called, so the next send resumes with status().
    if (pending) {
        eventLog(what,
                 QStringLiteral("na %1 vragen nog niet verwerkt (%2)")
                         .arg(m_ini.statusTries)
                         .arg(values.requestStatus));
        ui().message(m_french ? QStringLiteral("Car-pass n'a pas encore traité le "
                                               "kilométrage; la facture n'est pas marquée "
                                               "comme envoyée, renvoyez-la plus tard")
                              : QStringLiteral("Car-pass heeft de kilometerstand nog niet "
                                               "verwerkt; de factuur blijft niet verstuurd, "
                                               "stuur ze later opnieuw"),
                     app::Icon::Exclamation);
        return;
    }
    const QString result = values.status + QStringLiteral("  ") + values.requestStatus
                           + QStringLiteral("  ") + values.issueType + QStringLiteral("   ")
                           + values.description;
    // With pending ruled out above, an OK status implies ready, so a reply that is not ready here
    // is one whose status is not OK.
    const bool ready = values.status.startsWith(QStringLiteral("OK"))
                       && values.requestStatus.startsWith(QStringLiteral("ready"),
                                                          Qt::CaseInsensitive);
    if (!ready) {
        // The registry's final word on this request: a later send registers anew.
        endPendingRequest(m_ctx, m_factnr, Service::Soap);
        eventLog(what, result);
        ui().message(result);
        return;
    }
    if (values.issueType.trimmed().isEmpty()) {
        ui().message((m_french ? QStringLiteral("kilométrage bien passé à carpass ")
                               : QStringLiteral("kilometerstand is succesvol doorgegeven "))
                     + result);
        log(result);
        // When mark() fails the pending request stays, and a later send asks the status again
        // rather than registering the same reading twice.
        if (mark())
            endPendingRequest(m_ctx, m_factnr, Service::Soap);
        return;
    }
    ui().message(QStringLiteral("kilometerstand/chassisnr controle NOK   ") + result);
    log(result);
    m_ctx.workAreas().select(app::slot::header);
    if (carpasscorr(m_ctx, values.description))
        correction(values.issueId);
    // Reached whether or not a correction was sent or accepted, because the registration itself
    // was taken. After an accepted correction mark() has already run once; the result of this
    // second call decides whether the pending request ends.
    if (mark())
        endPendingRequest(m_ctx, m_factnr, Service::Soap);
}

// Sends the reading once more with the id of the issue it answers. No pending request is stored
// and no status is asked: the direct reply decides, and on failure control returns to status(),
// which still marks the invoice.
void SoapChain::correction(const QString &issueId)
{
    m_ctx.workAreas().select(app::slot::header);
    const CallFiles files = callFiles(m_dir,
                                      QStringLiteral("C"),
                                      m_today,
                                      firstFreeNumber(m_dir, QStringLiteral("C"), m_today));
    const QString what = QStringLiteral("correctie");
    const platform::https::Reply reply = call(
            messages::sendingCorrection(false),
            files,
            registrationLines(m_ini.soapNamespace, reading(true, issueId)));
    if (!reply.answered) {
        noAnswer(messages::unreachable(false), reply, what);
        return;
    }
    const SoapReply values = soapReply(reply.body);
    if (refused(reply, values, what))
        return;
    if (values.status.startsWith(QStringLiteral("OK"))) {
        ui().message(QStringLiteral("De kilometerstand is gecorrigeerd"));
        log(values.status);
        mark();
        return;
    }
    // The server's fault text is preferred; without one the first line of the body takes its
    // place.
    eventLog(what, values.faultString.isEmpty() ? firstLine(reply.body, 254) : values.faultString);
    ui().message(values.faultString.isEmpty() ? firstLine(reply.body, 254) : values.faultString);
    log(values.faultString);
}

} // namespace

// The chain object is a temporary, so its members end with the call; what carries over to a later
// run is the pending request and the files.
void carpasweb0(app::RunContext &ctx, const ChainHelpers &helpers)
{
    SoapChain(ctx, helpers).registration();
}

} // namespace carpass
