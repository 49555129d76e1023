/*
 * Carries the shared steps of one send of an invoice's reading: settings first, then the
 * exchanges, then what the user, the logs and the invoice get to know. The order matters:
 * readConfig() finds the sender id, and prepare() needs it to build the address and to collect the
 * password, folder and invoice values. The exchanges go through offThread() and use only members
 * filled before they start. A reply that fails is reported by noAnswer() or badAnswer(), while
 * log() and mark() record the outcome in the send log and on the invoice.
 */
#include "carpass/chainbase.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "carpass/callfiles.h"
#include "carpass/chainmessages.h"
#include "carpass/jsonbodies.h"
#include "carpass/sendlog.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "store/workareas.h"

#include <QDir>

namespace carpass {

ChainBase::ChainBase(app::RunContext &ctx, const ChainHelpers &helpers)
    : m_ctx(ctx)
    , m_helpers(helpers)
    , m_ini(readCarPassIni(ctx.tarvdir()))
{}

app::Ui &ChainBase::ui()
{
    return m_ctx.ui();
}

store::WorkArea &ChainBase::header()
{
    return m_ctx.workAreas()[app::slot::header];
}

bool ChainBase::readConfig()
{
    const config::FcVar fc = config::readFcVar(m_ctx.workAreas()[app::slot::fcvar]);
    // The language is set before any check, so that the messages of later steps can follow it.
    m_french = fc.frans;
    m_sender = fc.cpsenderid.trimmed();
    m_enterprise = enterpriseId(fc.btwnummer);
    // An id of blanks alone counts as empty too, because it was trimmed above. An empty id is how
    // Car-Pass is switched off.
    if (m_sender.isEmpty()) {
        ui().message(QStringLiteral("Carpass is gedesactiveerd, carpass account is leeg"));
        return false;
    }
    return true;
}

QStringList ChainBase::missingHostKey() const
{
    if (!host().isEmpty())
        return {};
    return {m_ini.hostKeyFor(m_sender)};
}

bool ChainBase::prepare(const QStringList &missingKeys)
{
    if (!missingKeys.isEmpty()) {
        ui().message(
                messages::notConfigured(m_french, carPassIniPath(m_ctx.tarvdir()), missingKeys),
                app::Icon::Stop);
        return false;
    }
    m_url = QStringLiteral("https://") + host();
    // No value means the password could not be read, and the send stops before anything goes out.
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
    // Padded with blanks to 17 characters; a longer VIN is not cut.
    m_vin = header().text(u"chassisnr").leftJustified(17);
    m_km = header().number(u"fckm").toInt();
    m_factnr = header().number(u"factnr").toInt();
    return true;
}

platform::https::Reply ChainBase::send(const platform::https::Request &request,
                                       const platform::CancelFlag &cancelled) const
{
    platform::https::Request r = request;
    r.url = m_url + request.url;
    r.user = m_sender;
    r.password = m_password;
    return platform::https::send(
            r, {m_ini.caBundle, m_ini.connectTimeoutMs, m_ini.timeoutMs, &cancelled});
}

void ChainBase::offThread(const QString &step,
                          const std::function<void(const platform::CancelFlag &)> &work)
{
    ui().runWithProgress(step, work);
}

platform::https::Reply ChainBase::exchange(const QString &step,
                                           const platform::https::Request &request)
{
    // The work fills this local by reference, so offThread() has to return only after the work is
    // done.
    platform::https::Reply reply;
    offThread(step,
              [&](const platform::CancelFlag &cancelled) { reply = send(request, cancelled); });
    return reply;
}

void ChainBase::askStatus(platform::https::Reply &reply,
                          const std::function<bool(const platform::CancelFlag &, int)> &ask)
{
    offThread(messages::askingStatus(m_french), [&](const platform::CancelFlag &cancelled) {
        // The first ask goes out at once and a pause comes before each later one: with statusTries
        // 3 there are three asks and two pauses. With 0 or 1 there is still one ask.
        for (int n = 1;; ++n) {
            if (n > 1)
                m_helpers.pause(m_ini.statusPauseMs, cancelled);
            if (cancelled) {
                // The reply of the previous ask is wiped first, so that the caller sees a cancel
                // and not an old answer.
                reply = {};
                reply.failure = platform::NetFailure::Cancelled;
                return;
            }
            if (!ask(cancelled, n) || n >= m_ini.statusTries)
                return;
        }
    });
}

void ChainBase::noAnswer(const QString &callText,
                         const platform::https::Reply &reply,
                         const QString &call)
{
    // Logged before any message, so a cancel leaves a line in the event log as well.
    eventLog(call, messages::logCause(reply.failure, reply.error));
    if (reply.failure == platform::NetFailure::Cancelled) {
        ui().message(messages::cancelled(m_french));
        return;
    }
    ui().message(callText + QLatin1Char('\n')
                 + messages::cause(m_french, reply.failure, host(), m_ini.timeoutMs));
}

void ChainBase::badAnswer(const QString &sentence, const QString &line, const QString &call)
{
    eventLog(call, sentence + QLatin1Char(' ') + line);
    ui().message(sentence + QLatin1Char('\n') + line);
}

void ChainBase::eventLog(const QString &call, const QString &what)
{
    // The number goes in first and the two texts together in one arg() call, so a "%1" inside a
    // server's line is not taken for a placeholder.
    app::tolog(m_ctx, QStringLiteral("Car-Pass factuur %1, %2: %3").arg(m_factnr).arg(call, what));
}

// A failed write is shown but not returned, so the caller carries on. m_readingDate must be filled
// before this call; neither readConfig() nor prepare() does so.
void ChainBase::log(const QString &outcome)
{
    if (!appendToSendLog(m_ctx.tarvdir(), readingLine(m_vin, m_km, m_readingDate, outcome)))
        ui().message(QDir::toNativeSeparators(sendLogPath(m_ctx.tarvdir()))
                             + QStringLiteral(" kon niet geschreven worden"),
                     app::Icon::Stop);
}

bool ChainBase::mark()
{
    m_ctx.workAreas().select(app::slot::header);
    const store::Error e = header().replace(u"fccarpass", store::Value(true));
    if (!e.ok())
        ui().message(app::storeReason(ui(), e), app::Icon::Stop);
    return e.ok();
}

} // namespace carpass
