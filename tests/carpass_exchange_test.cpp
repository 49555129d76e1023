/*
 * Runs the sending of a reading against a local fake service, whose script gives the replies for
 * each request in turn, some of them delayed. The JSON exchange registers the reading, asks for
 * its status and sends the description of the works; the SOAP one registers and asks for the
 * status. A test writes carpass.ini to point at the fake, sends, and then looks at the messages,
 * the event log, the invoice's mark and the requests the fake recorded. Requests still pending are
 * remembered between sends, so tests that loop over cases must forget them first.
 */
#include "app/clock.h"
#include "app/eventlog.h"
#include "carpass_fixture.h"
#include "printing_fakes.h"

#include <QElapsedTimer>
#include <QTimer>

// The exchanges with the service as the screen lives them: off its thread, with a Cancel that
// stops them at once, a message that tells each cause apart, and a reading registered once
// however its answers come.
namespace {

const QString guid = QStringLiteral("3f2a0c1e-77b1-4c0d-9e2a-0123456789ab");
const QString obsKey = QStringLiteral("POST /api/observation");
const QString statusKey = QStringLiteral("GET /api/observation/") + guid
                          + QStringLiteral("/status");
const QString descKey = QStringLiteral("POST /api/observation/") + guid
                        + QStringLiteral("/description");
const QString soapPath = QStringLiteral("POST /carpass-web-services-professional/WSCarPassPro");
// Both SOAP operations go to the same path, so the script's key needs the operation's name as well
// to tell them apart.
const QString soapReg = soapPath + QStringLiteral(" registerOdometerReading");
const QString soapStatus = soapPath + QStringLiteral(" requestOdometerReadingStatus");

// The registration is accepted with the guid that the status and description paths contain, so the
// later requests match their keys. The delay is in seconds.
FakeReply accepted(double delay = 0)
{
    return {201, QStringLiteral("{\"requestGuid\":\"%1\"}").arg(guid), delay};
}
FakeReply statusReply(const QString &status, double delay = 0)
{
    return {200,
            QStringLiteral("{\"status\":\"%1\",\"issues\":[],\"description\":{\"nl\":\"ok\","
                           "\"fr\":\"ok\",\"de\":\"x\"}}")
                    .arg(status),
            delay};
}
FakeReply soap(const QString &inner)
{
    return {200,
            QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/"
                           "envelope/\"><soapenv:Body><r>%1</r></soapenv:Body></soapenv:Envelope>")
                    .arg(inner)};
}

const QString unreachable = QStringLiteral(
        "De carpass server is niet bereikbaar (Bent u online? / Firewall / Virusscanner)");
const QString cancelled = QStringLiteral(
        "Het versturen naar Car-Pass werd afgebroken; er werd niets gemarkeerd.");

class CarPassExchange : public CarPassRun
{
protected:
    // The exchanges run with an event loop and timers, and in Qt those need an application object.
    void SetUp() override
    {
        CarPassRun::SetUp();
        printtest::ensureGuiApplication();
    }
    // Compares the end of the path, so "/observation" counts registrations but not the requests
    // for a status or a description, whose paths go on after it.
    int calls(const FakeCarPass &fake, const QString &method, const QString &pathEnd) const
    {
        int n = 0;
        for (const RecordedRequest &r : fake.requests())
            n += r.method == method && r.path.endsWith(pathEnd);
        return n;
    }
    QString eventLog() const { return QString::fromUtf8(readFile(app::eventLogPath(ctx))); }
    // Limits the wait to one second, which keeps the time-out case short: the fake there answers
    // after three.
    void writeHostIni(const QString &host, const QString &ca)
    {
        writeFile(install.filePath(QStringLiteral("carpass.ini")),
                  QStringLiteral("productionhost=%1\ncabundle=%2\nconnecttimeoutms=1000\n"
                                 "timeoutms=1000\n")
                          .arg(host, ca)
                          .toUtf8());
    }
};

TEST_F(CarPassExchange, EachCauseOfAMissingAnswerHasItsOwnSentenceAndEventLogLine)
{
    FakeCarPass fake({{obsKey, {accepted(3)}}});
    struct Case
    {
        const char *name;
        QString host;
        QString ca;
        QString sentence;
        QString logged;
    };
    // Each case breaks the exchange at a different point. The first trusts another authority than
    // the one behind the fake's certificate, so it fails before any answer. The second waits 1 s
    // for a reply that takes 3. Nothing is expected to listen on port 1, and names under .invalid
    // are reserved and do not resolve.
    const std::vector<Case> cases = {
            {"untrusted certificate",
             fake.host(),
             fake.otherAuthority(),
             QStringLiteral("Het certificaat van de server %1 wordt niet vertrouwd (cabundle in "
                            "carpass.ini).")
                     .arg(fake.host()),
             QStringLiteral("certificaat niet vertrouwd")},
            {"time-out",
             fake.host(),
             fake.authority(),
             QStringLiteral("De server %1 antwoordde niet binnen 1 s.").arg(fake.host()),
             QStringLiteral("geen antwoord binnen de tijd")},
            {"refused",
             QStringLiteral("127.0.0.1:1"),
             fake.authority(),
             QStringLiteral("De server 127.0.0.1:1 weigerde de verbinding."),
             QStringLiteral("verbinding geweigerd")},
            {"unknown host",
             QStringLiteral("geen-server.invalid"),
             fake.authority(),
             QStringLiteral("De servernaam geen-server.invalid is onbekend."),
             QStringLiteral("server onbekend")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeHostIni(c.host, c.ca);
        send();
        // The general sentence comes first and the particular cause on the line below it, so both
        // have to be present.
        EXPECT_EQ(ui.messages().last(), unreachable + QLatin1Char('\n') + c.sentence);
        const QStringList lines = eventLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        // The log grows from case to case, so only its last line belongs to the send just made.
        EXPECT_TRUE(lines.last().contains(
                QStringLiteral("Car-Pass factuur %1, observatie: %2").arg(invoice).arg(c.logged)))
                << s(lines.last());
        EXPECT_FALSE(marked());
    }
    // Checked after all the failures, because an error text is a likely place for credentials to
    // end up in a log or a file.
    EXPECT_FALSE(eventLog().contains(password));
    EXPECT_EQ(filesWithCredentials(), QStringList());
}

TEST_F(CarPassExchange, TheEventLoopRunsAndTheStepIsShownWhileTheServiceIsSlow)
{
    FakeCarPass fake({{obsKey, {accepted(1.5)}},
                      {statusKey, {statusReply("PROCESSED", 1)}},
                      {descKey, {{200, QStringLiteral("{\"errors\":null}")}}}});
    // The limit of 5 s lies well above the delays of 1.5 s and 1 s, so the slow answers still
    // count as answers.
    writeFile(install.filePath(QStringLiteral("carpass.ini")),
              QStringLiteral("productionhost=%1\ncabundle=%2\ntimeoutms=5000\n")
                      .arg(fake.host(), fake.authority())
                      .toUtf8());
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // At 50 ms a free loop could tick some 50 times in 2.5 s. Asking for more than 30 leaves room
    // for a busy machine, while a send that blocked the thread would stay far below it.
    timer.start(50);
    send();
    timer.stop();
    EXPECT_TRUE(marked());
    // About 2.5 s of waiting for the service: the screen's loop ticked all along.
    EXPECT_GT(ticks, 30);
    QStringList steps;
    for (const auto &p : ui.log(app::ScriptedUi::Shown::Kind::Progress))
        steps << p.text;
    EXPECT_EQ(steps,
              (QStringList{QStringLiteral("Kilometerstand versturen…"),
                           QStringLiteral("Status opvragen…"),
                           QStringLiteral("Beschrijving van de werken versturen…")}));
}

TEST_F(CarPassExchange, CancelStopsASlowAnswerAtOnceAndMarksNothing)
{
    struct Case
    {
        const char *name;
        FakeCarPass::Script script;
        QString step; // the one cancelled
        int observations;
    };
    // The replies take 8 s and the time-out is 20 s, so neither can end the send within the 3 s
    // allowed below. Only the cancel can.
    const std::vector<Case> cases = {
            {"during the observation",
             {{obsKey, {accepted(8)}}},
             QStringLiteral("Kilometerstand versturen…"),
             1},
            {"during the status",
             {{obsKey, {accepted()}}, {statusKey, {statusReply("PROCESSED", 8)}}},
             QStringLiteral("Status opvragen…"),
             1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A cancelled send may leave a registered request behind. Without this the next case could
        // take that one up instead of starting with an observation.
        forgetPendingRequests();
        FakeCarPass fake(c.script);
        writeFile(install.filePath(QStringLiteral("carpass.ini")),
                  QStringLiteral("productionhost=%1\ncabundle=%2\ntimeoutms=20000\n")
                          .arg(fake.host(), fake.authority())
                          .toUtf8());
        // Returning true cancels. Waiting until the step has been shown for more than 300 ms makes
        // sure that its request is under way.
        ui.setProgressWatch(
                [&](const QString &text, int ms) { return text == c.step && ms > 300; });
        QElapsedTimer took;
        took.start();
        send();
        EXPECT_LT(took.elapsed(), 3000);
        EXPECT_EQ(ui.messages().last(), cancelled);
        EXPECT_FALSE(marked());
        // One registration in both cases: cancelling does not lead to a second attempt.
        EXPECT_EQ(calls(fake, QStringLiteral("POST"), QStringLiteral("/observation")),
                  c.observations);
        EXPECT_TRUE(eventLog().contains(QStringLiteral("afgebroken door de gebruiker")));
        // The watch refers to this round's variables, so it must be gone before they are.
        ui.setProgressWatch({});
    }
}

TEST_F(CarPassExchange, AReadingTheRegistryTookIsNeverRegisteredAgain)
{
    struct Case
    {
        const char *name;
        FakeCarPass::Script script;
        QString ini;
        QString observationPath;
    };
    // In each case the first send registers the reading but gets no final status, and the second
    // send gets it. With statustries=2, for example, the first send uses up both PENDING replies,
    // and PROCESSED is left for the next.
    const std::vector<Case> cases = {
            {"JSON: processed, but the status answer came too late",
             {{obsKey, {accepted()}},
              {statusKey, {statusReply("PROCESSED", 3), statusReply("PROCESSED")}},
              {descKey, {{200, QStringLiteral("{\"errors\":null}")}}}},
             {},
             QStringLiteral("/api/observation")},
            {"JSON: still pending past the tries",
             {{obsKey, {accepted()}},
              {statusKey,
               {statusReply("PENDING"), statusReply("PENDING"), statusReply("PROCESSED")}},
              {descKey, {{200, QStringLiteral("{\"errors\":null}")}}}},
             QStringLiteral("statustries=2\n"),
             QStringLiteral("/api/observation")},
            {"JSON: the status answered with a server error",
             {{obsKey, {accepted()}},
              {statusKey,
               {{500, QStringLiteral("Internal Server Error")}, statusReply("PROCESSED")}},
              {descKey, {{200, QStringLiteral("{\"errors\":null}")}}}},
             {},
             QStringLiteral("/api/observation")},
            {"SOAP: not ready past the tries",
             {{soapReg, {soap(QStringLiteral("<status>OK</status><requestId>RQ7</requestId>"))}},
              {soapStatus,
               {soap(QStringLiteral("<status>OK</status><requestStatus>pending</requestStatus>")),
                soap(QStringLiteral("<status>OK</status><requestStatus>READY</requestStatus>"
                                    "<issueType></issueType>"))}}},
             QStringLiteral("statustries=1\nsoapnamespace=urn:test:prof\n"),
             QStringLiteral("registerOdometerReading")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        forgetPendingRequests();
        // A case ends with the invoice marked or unmarked by its last send, so the mark is cleared
        // to start each one alike.
        ASSERT_TRUE(header().replace(u"fccarpass", false).ok());
        FakeCarPass fake(c.script);
        writeIni(fake, c.ini);
        const bool soapChain = c.observationPath == u"registerOdometerReading";
        auto sendIt = [&] {
            if (soapChain)
                carpass::carPassServices(ctx).carpasweb0(ctx);
            else
                send();
        };
        sendIt();
        EXPECT_FALSE(marked());
        // Continues with the request already accepted: it asks for the status again and marks the
        // invoice without a new registration.
        sendIt();
        EXPECT_TRUE(marked()) << s(ui.messages().last());
        int registrations = 0;
        // For SOAP the path is the same for both operations, so the body is searched for the
        // operation's name. For JSON the whole path must match, which leaves the status requests
        // out.
        for (const RecordedRequest &r : fake.requests())
            registrations += soapChain ? r.body.contains(c.observationPath)
                                       : r.path == c.observationPath;
        EXPECT_EQ(registrations, 1);
        // Once finally answered, the request is done with: a new send registers anew.
        ASSERT_TRUE(header().replace(u"fccarpass", false).ok());
        sendIt();
        registrations = 0;
        for (const RecordedRequest &r : fake.requests())
            registrations += soapChain ? r.body.contains(c.observationPath)
                                       : r.path == c.observationPath;
        // The fake keeps recording over the three sends: one registration for the first two
        // together and one for the third.
        EXPECT_EQ(registrations, 2);
    }
}

} // namespace
