/*
 * Sends an invoice's mileage to a scripted server and checks what the user, the log, the invoice
 * and the disk are left with. The observation is posted first; the GUID in its answer goes into
 * the paths of the status request and of the description that follows a processed status. A test
 * scripts the replies, writes carpass.ini to point at the fake, calls send() and compares the
 * results. The fixture lives through a whole test, so sends that follow one another in one test
 * have to reset or discount what earlier ones left.
 */
#include "carpass/sendlog.h"
#include "carpass_fixture.h"

#include <QJsonArray>

namespace {

// The strings here are initialised in the order they are written, so guid has to stay above the
// keys built from it. The same GUID is in the reply of accepted(), which is how a later request
// arrives at a scripted path.
const QString guid = QStringLiteral("3f2a0c1e-77b1-4c0d-9e2a-0123456789ab");
const QString obsKey = QStringLiteral("POST /api/observation");
const QString statusKey = QStringLiteral("GET /api/observation/") + guid
                          + QStringLiteral("/status");
const QString descKey = QStringLiteral("POST /api/observation/") + guid
                        + QStringLiteral("/description");

FakeReply accepted()
{
    return {201, QStringLiteral("{\"requestGuid\":\"%1\"}").arg(guid)};
}
// The description sits either in the first issue or at the top level, and both have to give the
// same text. Its quotes are escaped in the JSON and come out bare in the expected messages, as in
// Stand "ok" aanvaard; of the three languages those messages use nl.
FakeReply statusReply(const QString &status, bool inIssues = false)
{
    const QString description = QStringLiteral(
            "{\"nl\":\"Stand \\\"ok\\\" aanvaard\",\"fr\":\"Kilométrage accepté\",\"de\":\"x\"}");
    return {200,
            inIssues ? QStringLiteral("{\"status\":\"%1\",\"issues\":[{\"description\":%2}]}")
                               .arg(status, description)
                     : QStringLiteral("{\"status\":\"%1\",\"issues\":[],\"description\":%2}")
                               .arg(status, description)};
}
FakeReply noErrors()
{
    return {200, QStringLiteral("{\"errors\":null}")};
}

const QString checking = QStringLiteral("Carpass controleert de kilometerstand ");
const QString unreachable = QStringLiteral(
        "De carpass server is niet bereikbaar (Bent u online? / Firewall / Virusscanner)");
const QString credentials = QStringLiteral(
        "Carpass ID en het paswoord komen niet overeen of zijn niet juist");
const QString problem = QStringLiteral("probleem met kilometerstand, gelieve de kilometerstand "
                                       "via de car-pass website eventueel te corrigeren!    ->");
const QString described = QStringLiteral("de beschrijving van de werken zijn doorgegeven aan "
                                         "car-pass");
const QString notFinished = QStringLiteral(
        "Car-pass heeft de kilometerstand nog niet verwerkt; de factuur blijft niet verstuurd, "
        "stuur ze later opnieuw");

// A sentence with the server's line, or the cause, beneath it; %HOST% stands for the fake's.
QString beneath(const QString &sentence, const QString &line)
{
    return sentence + QLatin1Char('\n') + line;
}
const QString unreadable = QStringLiteral("Het antwoord van Car-Pass is onleesbaar:");
QString httpError(int status)
{
    return QStringLiteral("Car-Pass antwoordde met een fout (HTTP-status %1):").arg(status);
}
const QString slow = QStringLiteral("De server %HOST% antwoordde niet binnen 1 s.");

QString logLine(const QString &outcome)
{
    // The VIN as stored in Windows-1252 and read back as Latin-1: é is one byte either way.
    return carpass::readingLine(
            QStringLiteral("WV\"ZZZé1JZ3W386"), 123456, QDate(2024, 3, 8), outcome);
}

using CarPassChain = CarPassRun;

TEST_F(CarPassChain, EachAnswerGivesItsMessageLogLineMarkAndFiles)
{
    const QString day = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    // A file name is kind, day and 1, so OUT on 8 March 2024 is OUT2403081.txt. The lists are
    // compared in order, and sorting puts OUT before OUTR because a digit sorts before a letter.
    auto files = [&](std::initializer_list<const char *> kinds) {
        QStringList names;
        for (const char *k : kinds)
            names << QLatin1String(k) + day + QStringLiteral("1.txt");
        names.sort();
        return names;
    };
    const QString statusPath = QDir::toNativeSeparators(
            install.filePath(QStringLiteral("carpass/OUTR") + day + QStringLiteral("1.txt")));
    struct Case
    {
        const char *name;
        FakeCarPass::Script script;
        QStringList messages;
        // Compared with the whole log, so an empty list means that the send wrote no line at all,
        // as when the credentials are refused.
        QStringList log;
        // True once a final status has come, REJECTED included, and whatever becomes of the
        // description. A status that is missing or unreadable leaves the invoice unmarked.
        bool mark;
        // Shows how far the send came. WEB and WEBW are there once their request is made, OUT,
        // OUTR and OUTW only once an answer has arrived: a slow observation leaves WEB alone, a
        // slow description leaves WEBW without OUTW.
        QStringList files;
    };
    // The HTTP code outweighs the body: a 500 is an error even with a good GUID in it. After that
    // the body must be usable: no JSON, no status, or a GUID such as ../admin ends the chain. A
    // status beginning with PROCESSED leads to the description, REJECTED does not. The line quoted
    // beneath a message is the first line of the body, so the word meer is dropped, or the HTTP
    // code when the body is empty. Credentials aside, an unusable observation answer is logged and
    // an unusable status answer is not.
    const std::vector<Case> cases = {
            {"processed, then the description",
             {{obsKey, {accepted()}},
              {statusKey, {statusReply("PROCESSED")}},
              {descKey, {noErrors()}}},
             {checking,
              QStringLiteral("PROCESSED kilometerstand is succesvol doorgegeven "),
              described},
             {logLine(QStringLiteral("PROCESSED  Stand \"ok\" aanvaard"))},
             true,
             files({"WEB", "OUT", "OUTR", "WEBW", "OUTW"})},
            {"a status beginning with PROCESSED, description in the issues",
             {{obsKey, {accepted()}},
              {statusKey, {statusReply("PROCESSED_WITH_REMARKS", true)}},
              {descKey, {noErrors()}}},
             {checking,
              QStringLiteral("PROCESSED_WITH_REMARKS kilometerstand is succesvol doorgegeven "),
              described},
             {logLine(QStringLiteral("PROCESSED_WITH_REMARKS  Stand \"ok\" aanvaard"))},
             true,
             files({"WEB", "OUT", "OUTR", "WEBW", "OUTW"})},
            {"a problem status",
             {{obsKey, {accepted()}}, {statusKey, {statusReply("REJECTED", true)}}},
             {checking, problem + QStringLiteral("REJECTED  Stand \"ok\" aanvaard")},
             {},
             true,
             files({"WEB", "OUT", "OUTR"})},
            {"the description refused",
             {{obsKey, {accepted()}},
              {statusKey, {statusReply("PROCESSED")}},
              {descKey, {{400, QStringLiteral("{\"errors\":[{\"code\":\"E12\"}]}")}}}},
             {checking,
              QStringLiteral("PROCESSED kilometerstand is succesvol doorgegeven "),
              beneath(QStringLiteral("Car-Pass weigerde de beschrijving van de werken; de "
                                     "kilometerstand zelf is doorgegeven:"),
                      QStringLiteral("{\"errors\":[{\"code\":\"E12\"}]}"))},
             {logLine(QStringLiteral("PROCESSED  Stand \"ok\" aanvaard")),
              logLine(QStringLiteral("{\"errors\":[{\"code\":\"E12\"}]}"))},
             true,
             files({"WEB", "OUT", "OUTR", "WEBW", "OUTW"})},
            {"an observation answer that is no JSON",
             {{obsKey, {{200, QStringLiteral("<html>onderhoud</html>\nmeer")}}}},
             {beneath(unreadable, QStringLiteral("<html>onderhoud</html>"))},
             {logLine(QStringLiteral("<html>onderhoud</html>"))},
             false,
             files({"WEB", "OUT"})},
            {"an empty observation answer is no refusal of the credentials",
             {{obsKey, {{200, QString()}}}},
             {beneath(unreadable, QStringLiteral("HTTP 200"))},
             {logLine(QStringLiteral("HTTP 200"))},
             false,
             files({"WEB", "OUT"})},
            {"a GUID that would change the path",
             {{obsKey, {{201, QStringLiteral("{\"requestGuid\":\"../admin\"}")}}}},
             {beneath(unreadable, QStringLiteral("{\"requestGuid\":\"../admin\"}"))},
             {logLine(QStringLiteral("{\"requestGuid\":\"../admin\"}"))},
             false,
             files({"WEB", "OUT"})},
            {"a server error with a GUID",
             {{obsKey, {{500, QStringLiteral("{\"requestGuid\":\"%1\"}").arg(guid)}}}},
             {beneath(httpError(500), QStringLiteral("{\"requestGuid\":\"%1\"}").arg(guid))},
             {logLine(QStringLiteral("{\"requestGuid\":\"%1\"}").arg(guid))},
             false,
             files({"WEB", "OUT"})},
            {"credentials refused",
             {{obsKey, {{401, QString()}}}},
             {credentials},
             {},
             false,
             files({"WEB", "OUT"})},
            {"credentials refused at the status",
             {{obsKey, {accepted()}}, {statusKey, {{403, QString()}}}},
             {checking, credentials},
             {},
             false,
             files({"WEB", "OUT", "OUTR"})},
            {"a status answer that is no JSON",
             {{obsKey, {accepted()}}, {statusKey, {{200, QStringLiteral("status: ok")}}}},
             {checking, beneath(unreadable, QStringLiteral("status: ok"))},
             {},
             false,
             files({"WEB", "OUT", "OUTR"})},
            {"a status answer without a status",
             {{obsKey, {accepted()}}, {statusKey, {{200, QStringLiteral("{\"issues\":[]}")}}}},
             {checking, beneath(unreadable, QStringLiteral("{\"issues\":[]}"))},
             {},
             false,
             files({"WEB", "OUT", "OUTR"})},
            {"a server error at the status",
             {{obsKey, {accepted()}}, {statusKey, {{500, QString()}}}},
             {checking, beneath(httpError(500), QStringLiteral("HTTP 500"))},
             {},
             false,
             files({"WEB", "OUT", "OUTR"})},
            {"a slow observation",
             {{obsKey, {{201, accepted().body, 3}}}},
             {beneath(unreachable, slow)},
             {},
             false,
             files({"WEB"})},
            {"a slow status",
             {{obsKey, {accepted()}}, {statusKey, {{200, statusReply("PROCESSED").body, 3}}}},
             {checking,
              beneath(QStringLiteral("De out-file van carpass ") + statusPath
                              + QStringLiteral(" is niet gevonden"),
                      slow)},
             {},
             false,
             files({"WEB", "OUT"})},
            {"a slow description",
             {{obsKey, {accepted()}},
              {statusKey, {statusReply("PROCESSED")}},
              {descKey, {{200, noErrors().body, 3}}}},
             {checking,
              QStringLiteral("PROCESSED kilometerstand is succesvol doorgegeven "),
              beneath(QStringLiteral("car-pass server niet bereikbaar"), slow)},
             {logLine(QStringLiteral("PROCESSED  Stand \"ok\" aanvaard"))},
             true,
             files({"WEB", "OUT", "OUTR", "WEBW"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases send the same invoice, so the files, pending requests and mark of the case
        // before have to go first; otherwise the whole-list comparisons and marked() would answer
        // for an earlier send.
        QDir(install.filePath(QStringLiteral("carpass"))).removeRecursively();
        forgetPendingRequests();
        ASSERT_TRUE(header().replace(u"fccarpass", false).ok());
        // ui keeps the messages of all cases; counting them before the send lets mid() pick out
        // the new ones.
        const qsizetype shownBefore = ui.messages().size();
        FakeCarPass fake(c.script);
        writeIni(fake);
        send();
        QStringList expected = c.messages;
        // The host is known only once the fake exists, so the placeholder is filled in here, in a
        // copy, as the case is const.
        expected.replaceInStrings(QStringLiteral("%HOST%"), fake.host());
        EXPECT_EQ(ui.messages().mid(shownBefore), expected);
        EXPECT_EQ(sendLog(), c.log);
        EXPECT_EQ(marked(), c.mark);
        EXPECT_EQ(callFiles(), c.files);
        EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
        EXPECT_EQ(filesWithCredentials(), QStringList());
        // The credentials go with each request, not just the first: sender id, colon and password,
        // as UTF-8 in Base64.
        for (const RecordedRequest &r : fake.requests())
            EXPECT_EQ(
                    r.headers.value("authorization").toString(),
                    QStringLiteral("Basic ")
                            + QString::fromLatin1(
                                    QStringLiteral("S0042:%1").arg(password).toUtf8().toBase64()));
    }
}

// Parsing the bodies back proves the escaping, as the VIN and the oil text both contain a quote.
// Three of the four activities go out. All three reach the activity list and the log, but only the
// oil text reaches jobDescriptions and only the Michelin row reaches tyres.
TEST_F(CarPassChain, TheBodiesSentParseBackWithTheInvoicesValues)
{
    addActivity(QStringLiteral("OIL"),
                QStringLiteral("olie verversen"),
                QStringLiteral("olie \"5W30\" ververst"));
    // Quantity 0 tells the two outputs apart: the JSON carries this tyre with its 0, the log
    // leaves the tyre part out. The Pirelli row with quantity 4 is the reverse, present in the log
    // and absent from tyres.
    addActivity(QStringLiteral("NEW_TYRES"),
                QStringLiteral("monteren nieuwe banden"),
                QStringLiteral("banden"),
                true,
                QStringLiteral("Michelin"),
                9,
                QStringLiteral("WINTER"),
                0);
    addActivity(QStringLiteral("SEASON_CHANGE_TYRES_WITH_NEW_TYRES"),
                QStringLiteral("wissel"),
                QStringLiteral("wissel"),
                true,
                QStringLiteral("Pirelli"),
                17,
                QStringLiteral("SUMMER"),
                4);
    // The false keeps this row out of the body and out of the log, so the counts below stay at 3
    // activities and 4 log lines.
    addActivity(QStringLiteral("UNSENT"), QStringLiteral("niet"), QStringLiteral("niet"), false);
    FakeCarPass fake({{obsKey, {accepted()}},
                      {statusKey, {statusReply("PROCESSED")}},
                      {descKey, {noErrors()}}});
    writeIni(fake);
    send();
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 3u);

    QJsonParseError error;
    const QJsonObject obs = QJsonDocument::fromJson(requests[0].body.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << s(requests[0].body);
    // These are the six keys checked below, so an extra key in the observation fails the test too.
    EXPECT_EQ(obs.keys().size(), 6);
    EXPECT_EQ(obs.value("vin").toString(), vin);
    EXPECT_EQ(obs.value("odometerReadingDate").toString(), QStringLiteral("2024-03-08"));
    // toInt() gives 0 for anything but a number; isDouble() shows that the reading goes out as a
    // number and not as text.
    EXPECT_TRUE(obs.value("odometerReading").isDouble());
    EXPECT_EQ(obs.value("odometerReading").toInt(), 123456);
    EXPECT_EQ(obs.value("observationType").toString(),
              QStringLiteral("REPAIR_MAINTENANCE_SERVICE"));
    EXPECT_EQ(obs.value("enterpriseOrganisation").toString(), QStringLiteral("0123456749"));
    EXPECT_EQ(obs.value("enteredOrganisation").toString(), QStringLiteral("S0042"));
    // QJsonObject keeps its keys sorted, so the order sent can be seen only in the raw text.
    EXPECT_TRUE(requests[0].body.startsWith(QStringLiteral("{\"vin\":")));
    EXPECT_EQ(requests[0].headers.value("accept").toString(), QStringLiteral("application/json"));
    EXPECT_EQ(requests[1].method, QStringLiteral("GET"));
    EXPECT_EQ(requests[2].headers.value("accept").toString(), QStringLiteral("*/*"));
    EXPECT_EQ(requests[2].headers.value("content-type").toString(),
              QStringLiteral("application/json"));

    const QJsonObject desc = QJsonDocument::fromJson(requests[2].body.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << s(requests[2].body);
    const QJsonArray acts = desc.value("activities").toArray();
    ASSERT_EQ(acts.size(), 3);
    EXPECT_EQ(acts[0].toObject().value("mainActivity").toString(), QStringLiteral("TYRES"));
    EXPECT_EQ(acts[0].toObject().value("subActivity").toString(), QStringLiteral("OIL"));
    EXPECT_EQ(acts[2].toObject().value("subActivity").toString(),
              QStringLiteral("SEASON_CHANGE_TYRES_WITH_NEW_TYRES"));
    EXPECT_EQ(desc.value("jobDescriptions").toArray(),
              QJsonArray{QStringLiteral("olie \"5W30\" ververst")});
    const QJsonArray tyres = desc.value("tyres").toArray();
    ASSERT_EQ(tyres.size(), 1);
    const QJsonObject t = tyres[0].toObject();
    EXPECT_EQ(t.value("brand").toString(), QStringLiteral("Michelin"));
    EXPECT_EQ(t.value("size").toInt(), 9);
    EXPECT_EQ(t.value("type").toString(), QStringLiteral("WINTER"));
    // A missing quantity would also read as 0, so its type is checked before its value.
    EXPECT_TRUE(t.value("quantity").isDouble());
    EXPECT_EQ(t.value("quantity").toInt(), 0);

    // After the reading line, one line per activity sent; the tyre part only when complete.
    const QStringList log = sendLog();
    ASSERT_EQ(log.size(), 4);
    // The columns are fixed: 15 characters of VIN and three spaces, 60 for the name and 100 for
    // the text, so the line is 178 long with its trailing blanks.
    EXPECT_EQ(log[1],
              QStringLiteral("WV\"ZZZé1JZ3W386   ")
                      + QStringLiteral("olie verversen").leftJustified(60)
                      + QStringLiteral("olie \"5W30\" ververst").leftJustified(100));
    EXPECT_EQ(log[2].trimmed(),
              QStringLiteral("WV\"ZZZé1JZ3W386   ")
                      + QStringLiteral("monteren nieuwe banden").leftJustified(60)
                      + QStringLiteral("banden"));
    // The complete tyre part adds the quantity in 6 positions, the brand in 20, the type in 11 and
    // then the size, which brings the line to 178 + 39 = 217 characters.
    EXPECT_EQ(log[3],
              QStringLiteral("WV\"ZZZé1JZ3W386   ") + QStringLiteral("wissel").leftJustified(60)
                      + QStringLiteral("wissel").leftJustified(100) + QStringLiteral(" 4    ")
                      + QStringLiteral("Pirelli").leftJustified(20)
                      + QStringLiteral("SUMMER").leftJustified(11) + QStringLiteral("17"));
}

// An activity that is present but not to be sent counts as none. The body is compared as raw text,
// which also fixes the order of the keys and the absence of tyres; the log gets the reading line
// and no activity line.
TEST_F(CarPassChain, WithoutActivitiesThePeriodicMaintenanceIsDescribed)
{
    addActivity(QStringLiteral("UNSENT"), QStringLiteral("niet"), QStringLiteral("niet"), false);
    FakeCarPass fake({{obsKey, {accepted()}},
                      {statusKey, {statusReply("PROCESSED")}},
                      {descKey, {noErrors()}}});
    writeIni(fake);
    send();
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].body,
              QStringLiteral("{\"activities\":[{\"mainActivity\":\"MAINTENANCE\",\"subActivity\":"
                             "\"PERIODIC_MAINTENANCE\"}],\"jobDescriptions\":[\"jaarlijks "
                             "onderhoud\"]}"));
    EXPECT_EQ(sendLog().size(), 1);
}

TEST_F(CarPassChain, APendingStatusIsAskedAgainUntilItIsFinal)
{
    {
        SCOPED_TRACE("pending twice, then processed");
        // Replies listed under one key are handed out in turn. PENDING_REVIEW counts as pending
        // just like PENDING, so three status requests are made, with a pause before the second and
        // the third.
        FakeCarPass fake({{obsKey, {accepted()}},
                          {statusKey,
                           {statusReply("PENDING"),
                            statusReply("PENDING_REVIEW"),
                            statusReply("PROCESSED")}},
                          {descKey, {noErrors()}}});
        writeIni(fake);
        send();
        EXPECT_TRUE(marked());
        EXPECT_EQ(pauses, 2);
        int statuses = 0, descriptions = 0;
        for (const RecordedRequest &r : fake.requests()) {
            statuses += r.path.endsWith(QStringLiteral("/status"));
            descriptions += r.path.endsWith(QStringLiteral("/description"));
        }
        EXPECT_EQ(statuses, 3);
        EXPECT_EQ(descriptions, 1);
    }
    {
        SCOPED_TRACE("always pending, with the words of the settings");
        // The part above left the invoice marked and two pauses counted, so both are put back.
        ASSERT_TRUE(header().replace(u"fccarpass", false).ok());
        pauses = 0;
        FakeCarPass fake({{obsKey, {accepted()}}, {statusKey, {statusReply("IN_BEHANDELING")}}});
        writeIni(fake, QStringLiteral("pendingwords=WAITING,IN_BEHANDELING\nstatustries=4\n"));
        const qsizetype before = ui.messages().size();
        send();
        EXPECT_FALSE(marked());
        // Four tries have three pauses between them; none follows the last. With the observation
        // that makes 1 + 4 = 5 requests, as no description goes out without a final status.
        EXPECT_EQ(pauses, 3);
        EXPECT_EQ(ui.messages().mid(before), (QStringList{checking, notFinished}));
        EXPECT_EQ(fake.requests().size(), 5u);
        EXPECT_EQ(sendLog().size(), 1); // the first part's line only
    }
}

TEST_F(CarPassChain, NothingIsSentWithoutSenderOrHostAndTheTestSenderGoesToTheTestHost)
{
    // One fake serves the whole test, so its request count runs on: it is 1 after the test sender
    // and has to stay 1 when the certificate is refused. The 401 ends a send at the observation,
    // so one send makes one request.
    FakeCarPass fake({{obsKey, {{401, QString()}}}});
    {
        SCOPED_TRACE("no host");
        writeFile(install.filePath(QStringLiteral("carpass.ini")), "cabundle=x\n");
        send();
        // The message says which file and key to fill.
        EXPECT_EQ(
                ui.messages().last(),
                QStringLiteral("De car-pass dienst is niet ingesteld: vul productionhost in in ")
                        + QDir::toNativeSeparators(install.filePath(QStringLiteral("carpass.ini")))
                        + QStringLiteral("; er werd niets verstuurd"));
        EXPECT_FALSE(QFileInfo::exists(install.filePath(QStringLiteral("carpass"))));
    }
    {
        SCOPED_TRACE("the test sender id");
        // The sender id equals testsenderid, so testhost is used. productionhost points away from
        // the fake, which makes the recorded request proof of the choice.
        writeFile(install.filePath(QStringLiteral("carpass.ini")),
                  QStringLiteral("productionhost=127.0.0.1:1\ntesthost=%1\ntestsenderid=S0042\n"
                                 "cabundle=%2\ntimeoutms=1000\n")
                          .arg(fake.host(), fake.authority())
                          .toUtf8());
        send();
        EXPECT_EQ(fake.requests().size(), 1u);
        EXPECT_EQ(ui.messages().last(), credentials);
    }
    {
        SCOPED_TRACE("an untrusted certificate");
        // The bundle holds an authority other than the one behind the fake's certificate, so TLS
        // fails before an HTTP request is sent. Without testsenderid the same sender goes to
        // productionhost.
        writeFile(install.filePath(QStringLiteral("carpass.ini")),
                  QStringLiteral("productionhost=%1\ncabundle=%2\n")
                          .arg(fake.host(), fake.otherAuthority())
                          .toUtf8());
        send();
        EXPECT_EQ(ui.messages().last(),
                  beneath(unreachable,
                          QStringLiteral("Het certificaat van de server %1 wordt niet vertrouwd "
                                         "(cabundle in carpass.ini).")
                                  .arg(fake.host())));
        EXPECT_EQ(fake.requests().size(), 1u);
        EXPECT_FALSE(marked());
    }
    {
        SCOPED_TRACE("no sender id");
        // This part comes last because it empties the sender id for the rest of the test.
        // carpass.ini still names a host, so the message can come only from the empty account.
        ASSERT_TRUE(ctx.workAreas()[app::slot::fcvar].replace(u"cpsenderid", QString()).ok());
        // Sends above have made the folder; removing it gives the check for its absence a meaning.
        QDir(install.filePath(QStringLiteral("carpass"))).removeRecursively();
        send();
        EXPECT_EQ(ui.messages().last(),
                  QStringLiteral("Carpass is gedesactiveerd, carpass account is leeg"));
        EXPECT_FALSE(QFileInfo::exists(install.filePath(QStringLiteral("carpass"))));
    }
    EXPECT_EQ(filesWithCredentials(), QStringList());
}

} // namespace
