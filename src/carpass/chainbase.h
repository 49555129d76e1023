#pragma once

#include "carpass/carpassini.h"
#include "carpass/jsonchain.h"
#include "platform/https.h"

#include <QDate>
#include <QString>

namespace app {
class RunContext;
class Ui;
} // namespace app
namespace store {
class WorkArea;
}

// What the JSON and SOAP chains share: the settings and credentials of one send, the
// exchanges run off the screen's thread behind a progress window, and what a failed exchange
// shows and logs. The tables are read and written only between the exchanges.
namespace carpass {

class ChainBase
{
public:
    ChainBase(app::RunContext &ctx, const ChainHelpers &helpers);

protected:
    // Reads the configuration, the host, the password and the folder, and the invoice's VIN,
    // km and number; false after saying why nothing goes. noHost: the text when the settings
    // lack the host (or what else the service needs).
    // The carpass.ini key of the host this sender goes to, when it is empty.
    QStringList missingHostKey() const;
    // Says which keys of carpass.ini to fill when any is missing.
    bool prepare(const QStringList &missingKeys);
    // The host of the sender id, empty when carpass.ini names none; valid after readConfig().
    QString host() const { return m_ini.hostFor(m_sender); }
    // The configuration's part of prepare(): false after saying why nothing goes.
    bool readConfig();

    app::Ui &ui();
    store::WorkArea &header();

    // One exchange, to be made from the work of offThread().
    platform::https::Reply send(const platform::https::Request &request,
                                const platform::CancelFlag &cancelled) const;
    // Runs the work behind the progress window showing the step.
    void offThread(const QString &step,
                   const std::function<void(const platform::CancelFlag &)> &work);
    // One exchange behind its own progress window.
    platform::https::Reply exchange(const QString &step, const platform::https::Request &request);
    // The status asked behind one progress window, with the configured pause between the asks,
    // until `ask` says the answer is final (false) or the tries are spent; a Cancel during a
    // pause leaves `reply` cancelled.
    void askStatus(platform::https::Reply &reply,
                   const std::function<bool(const platform::CancelFlag &, int ask)> &ask);

    // An exchange that got no answer: the call's own text with the cause beneath it (the
    // cancel notice alone after Cancel), and the event log.
    void noAnswer(const QString &callText,
                  const platform::https::Reply &reply,
                  const QString &call);
    // An answer of the wrong kind: the sentence with the server's line beneath it, and the
    // event log.
    void badAnswer(const QString &sentence, const QString &line, const QString &call);
    // One line of the event log about this invoice.
    void eventLog(const QString &call, const QString &what);

    // Appends a reading line with the outcome to the send log.
    void log(const QString &outcome);
    // Sets `fccarpass`; false after saying why it could not.
    bool mark();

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
    qint64 m_factnr = 0;
    QDate m_readingDate; // of the send log's lines
};

} // namespace carpass
