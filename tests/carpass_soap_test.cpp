/*
 * Sends one invoice's odometer reading over SOAP to a scripted fake server and checks what the
 * user is told, what is logged, whether the invoice gets its mark and which requests went out. A
 * test builds the fake from replies keyed by operation, writes the ini for it, runs the send and
 * then reads the results through the fixture. A fixed clock supplies the date, and a form script
 * plays the user when the registry doubts the reading. Messages, log, mark and pause count outlive
 * a single send, so tests that loop over cases reset them or count from a remembered point. Two
 * tests go without the server: one drives the correction form directly, the other parses replies.
 */
#include "app/clock.h"
#include "app/scriptedui.h"
#include "carpass/correctionform.h"
#include "carpass/sendlog.h"
#include "carpass/soapbodies.h"
#include "carpass_fixture.h"

#include <QXmlStreamReader>

namespace {

// Both operations post to this one path, so a script key needs the operation name after it to tell
// a registration from a status request.
const QString path = QStringLiteral("POST /carpass-web-services-professional/WSCarPassPro");
const QString regKey = path + QStringLiteral(" registerOdometerReading");
const QString statusKey = path + QStringLiteral(" requestOdometerReadingStatus");
// Written to the ini by configure and expected by requestFields on the operation element; if the
// two differed, the operation name would stay empty.
const QString ns = QStringLiteral("urn:test:prof");
// Today for every send here. The envelope test also spells it out as 2026-12-29, so the two change
// together.
const QDate sendDay(2026, 12, 29);

class FixedClock : public app::Clock
{
public:
    QDate today() const override { return sendDay; }
};

// The argument goes in as raw markup, so callers must pass well-formed XML with its special
// characters already escaped.
FakeReply soap(const QString &inner)
{
    return {200,
            QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/"
                           "envelope/\"><soapenv:Body><r>%1</r></soapenv:Body></soapenv:Envelope>")
                    .arg(inner)};
}
// RQ7 has to come back in the status request that follows; the envelope test checks that it does.
FakeReply registered()
{
    return soap(QStringLiteral("<status>OK</status><requestId>RQ7</requestId>"));
}
// The outer status says that the call itself worked, while requestStatus carries the verdict on
// the reading. Without an issue the issueType element is still present but empty.
FakeReply judged(const QString &requestStatus, const QString &issue = {})
{
    return soap(QStringLiteral("<status>OK</status><requestStatus>%1</requestStatus>"
                               "<issueType>%2</issueType><issueId>ISS9</issueId>"
                               "<description>Stand te laag</description>")
                        .arg(requestStatus, issue));
}

// Messages are compared whole, so the trailing blank is part of the expected text.
const QString checking = QStringLiteral("Carpass controleert de kilometerstand ");
const QString credentials = QStringLiteral(
        "Carpass ID en het paswoord komen niet overeen of zijn niet juist");
const QString cancelled = QStringLiteral(
        "Correctie is afgebroken, doe manuele correctie via carpass website");

// Plays the correction form: types the new reading, then presses a button.
class CorrectionScript : public app::FormScript
{
public:
    // An empty vin or newKm means that the field is not touched at all.
    QString vin;
    QString newKm;
    QString button = QStringLiteral("correctie");
    bool ran = false;
    void run(app::FormModel &form) override
    {
        ran = true;
        if (!vin.isEmpty())
            form.leave(QStringLiteral("chassisnr"), vin);
        if (!newKm.isEmpty()) {
            // The reading is reported first as typed and then as left, the same two steps that the
            // direct form test takes before it looks at the confirm button.
            form.edited(QStringLiteral("nieuwkm"), newKm);
            form.leave(QStringLiteral("nieuwkm"), newKm);
        }
        form.press(button);
        // A refused reading leaves the form open. Cancelling then ends the dialogue, which is why
        // the cancel message comes last for a reading such as 123455.
        if (!form.isClosed())
            form.press(QStringLiteral("cancel"));
    }
    void run(app::ListModel &) override {}
};

class CarPassSoap : public CarPassRun
{
protected:
    void SetUp() override
    {
        CarPassRun::SetUp();
        ctx.services.clock = std::make_shared<FixedClock>();
        // The script is held by pointer, so a test can change the fields of form between sends and
        // the next run uses the new values.
        ui.setFormScript(&form);
    }
    // Call it again for each new fake, because the ini is written from the fake passed in.
    void configure(const FakeCarPass &fake)
    {
        writeIni(fake, QStringLiteral("soapnamespace=%1\n").arg(ns));
    }
    void sendSoap() { carpass::carPassServices(ctx).carpasweb0(ctx); }
    // Builds the expected line with the same function as the program, so these tests check the
    // values in a log line and not its layout.
    QString line(const QString &outcome, qint64 km = 123456, const QString &v = vin) const
    {
        return carpass::readingLine(v, km, sendDay, outcome);
    }
    CorrectionScript form;
};

TEST_F(CarPassSoap, EachReplyGivesItsMessagesLogLinesAndMark)
{
    // The outcome is status, two blanks, requestStatus, two blanks, issueType, three blanks,
    // description. With an empty issueType, five blanks stand between READY and the description; a
    // reply with nothing but NOK gives NOK and seven blanks.
    const QString accepted = QStringLiteral("OK  READY     Stand te laag");
    const QString doubted = QStringLiteral("OK  ready  KM_LOW   Stand te laag");
    struct Case
    {
        const char *name;
        FakeCarPass::Script script;
        QStringList messages;
        QStringList log;
        // Mark and log are independent: a fault is logged without a mark, and a reading that is
        // never ready gets neither.
        bool mark;
        // Waits between status requests: two pending replies before READY make 2.
        int pauses;
    };
    // A fault shows the raw body to the user but logs the decoded faultstring, so &amp; becomes &
    // in the log only. Refused credentials give the same message by status text or by HTTP 401,
    // and without the checking message, as no status request is reached. A cancelled correction
    // still leaves the mark, since the first registration went through.
    const std::vector<Case> cases = {
            {"ready without issue",
             {{regKey, {registered()}}, {statusKey, {judged("READY")}}},
             {checking, QStringLiteral("kilometerstand is succesvol doorgegeven ") + accepted},
             {line(accepted)},
             true,
             0},
            {"not ready twice, then ready",
             {{regKey, {registered()}},
              {statusKey, {judged("pending"), judged("pending"), judged("READY")}}},
             {checking, QStringLiteral("kilometerstand is succesvol doorgegeven ") + accepted},
             {line(accepted)},
             true,
             2},
            {"never ready",
             {{regKey, {registered()}}, {statusKey, {judged("pending")}}},
             {checking,
              QStringLiteral("Car-pass heeft de kilometerstand nog niet verwerkt; de factuur "
                             "blijft niet verstuurd, stuur ze later opnieuw")},
             {},
             false,
             9},
            {"fault",
             {{regKey,
               {{500,
                 QStringLiteral("<e><faultcode>x</faultcode><faultstring>VIN &amp; km "
                                "fout</faultstring></e>")}}}},
             {QStringLiteral("Car-Pass weigerde de kilometerstand:\n<e><faultcode>x</faultcode>"
                             "<faultstring>VIN &amp; km fout</faultstring></e>")},
             {line(QStringLiteral("VIN & km fout"))},
             false,
             0},
            {"credentials in the status",
             {{regKey, {soap(QStringLiteral("<status>AUTHENTICATION_ERROR</status>"))}}},
             {credentials},
             {},
             false,
             0},
            {"credentials by HTTP status",
             {{regKey, {{401, QString()}}}},
             {credentials},
             {},
             false,
             0},
            {"status other than OK",
             {{regKey, {registered()}},
              {statusKey, {soap(QStringLiteral("<status>NOK</status>"))}}},
             {checking, QStringLiteral("NOK       ")},
             {},
             false,
             0},
            {"issue, correction cancelled",
             {{regKey, {registered()}}, {statusKey, {judged("ready", "KM_LOW")}}},
             {checking,
              QStringLiteral("kilometerstand/chassisnr controle NOK   ") + doubted,
              cancelled},
             {line(doubted)},
             true,
             0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeCarPass fake(c.script);
        configure(fake);
        // Log and mark would otherwise carry over: a mark from the first case would fail the later
        // ones that expect none. Each case must also begin with a registration, as the fault case
        // scripts no status reply.
        QFile::remove(install.filePath(QStringLiteral("carpass/chassistocarpass.txt")));
        forgetPendingRequests();
        ASSERT_TRUE(header().replace(u"fccarpass", false).ok());
        pauses = 0;
        // Messages pile up over the cases; those from this index on belong to the current one.
        const int before = int(ui.messages().size());
        form.button = QStringLiteral("cancel");
        sendSoap();
        EXPECT_EQ(ui.messages().mid(before), c.messages);
        EXPECT_EQ(sendLog(), c.log);
        EXPECT_EQ(marked(), c.mark);
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_TRUE(filesWithCredentials().isEmpty())
                << filesWithCredentials().join(' ').toStdString();
        for (const RecordedRequest &r : fake.requests()) {
            EXPECT_EQ(r.headers.value("soapaction").toString(), QString());
            // A missing header would also read as an empty string, so this check is what requires
            // the header to be sent, though empty.
            EXPECT_TRUE(r.headers.contains("soapaction"));
            EXPECT_EQ(r.headers.value("content-type").toString(),
                      QStringLiteral("application/x-www-form-urlencoded"));
            EXPECT_FALSE(r.body.contains('\n'));
        }
    }
}

// The values of the children of `request` in the envelope sent, parsed back.
QMap<QString, QString> requestFields(const QString &body, QString *operation = nullptr)
{
    // The operation element comes before request and is recognised by its namespace. Once request
    // has started, each further element counts as a field, and readElementText reports an error if
    // a field has children.
    QMap<QString, QString> out;
    QXmlStreamReader r(body);
    bool inside = false;
    while (!r.atEnd()) {
        r.readNext();
        // This test comes first because request itself has children and must not be read as text.
        if (r.isStartElement() && r.name() == u"request") {
            inside = true;
        } else if (r.isStartElement() && inside) {
            out.insert(r.name().toString(), r.readElementText());
        } else if (r.isStartElement() && r.namespaceUri() == ns && operation) {
            *operation = r.name().toString();
        }
    }
    // The loop also ends on malformed XML, so without this check a body cut short would pass as
    // one with fewer fields.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

TEST_F(CarPassSoap, EnvelopesCarryTheEscapedVinTodayAndTheCorrectedReading)
{
    // Unescaped, this value would close the request element early; reading it back unchanged shows
    // that it was escaped.
    ASSERT_TRUE(header().replace(u"chassisnr", QStringLiteral("<vin>&x</request>")).ok());
    // The correction uses the register operation again and takes the second reply. That reply has
    // no requestId, and exactly three requests are expected, so no status request follows a
    // correction.
    FakeCarPass fake({{regKey, {registered(), soap(QStringLiteral("<status>OK</status>"))}},
                      {statusKey, {judged("ready", "KM")}}});
    configure(fake);
    // Typed in lower case; the envelope and the log must both hold it in upper case.
    form.vin = QStringLiteral("wvwzzz1jz3w386752");
    form.newKm = QStringLiteral("130000");
    sendSoap();
    const std::vector<RecordedRequest> sent = fake.requests();
    ASSERT_EQ(sent.size(), 3u);
    QString op;
    const QMap<QString, QString> reg = requestFields(sent[0].body, &op);
    EXPECT_EQ(op, QStringLiteral("registerOdometerReading"));
    EXPECT_EQ(reg.value("vin"), QStringLiteral("<vin>&x</request>"));
    EXPECT_EQ(reg.value("correction"), QStringLiteral("false"));
    EXPECT_EQ(reg.value("odometerReading"), QStringLiteral("123456"));
    EXPECT_EQ(reg.value("odometerReadingDate"), QStringLiteral("2026-12-29"));
    EXPECT_EQ(reg.value("enterpriseOrganisationId"), QStringLiteral("0123456749"));
    EXPECT_EQ(reg.value("enteredOrganisationId"), QStringLiteral("S0042"));
    EXPECT_EQ(requestFields(sent[1].body, &op).value("requestId"), QStringLiteral("RQ7"));
    EXPECT_EQ(op, QStringLiteral("requestOdometerReadingStatus"));
    const QMap<QString, QString> corr = requestFields(sent[2].body);
    // QMap sorts its keys, so this list is alphabetical and says nothing about the order in the
    // envelope. Comparing all keys also catches a field too many.
    EXPECT_EQ(corr.keys(),
              (QStringList{"correction",
                           "dataTypeId",
                           "enteredOrganisationId",
                           "enterpriseOrganisationId",
                           "issueId",
                           "odometerReading",
                           "odometerReadingDate",
                           "vin"}));
    EXPECT_EQ(corr.value("correction"), QStringLiteral("true"));
    EXPECT_EQ(corr.value("vin"), QStringLiteral("WVWZZZ1JZ3W386752"));
    EXPECT_EQ(corr.value("odometerReading"), QStringLiteral("130000"));
    EXPECT_EQ(corr.value("issueId"), QStringLiteral("ISS9"));
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("De kilometerstand is gecorrigeerd")));
    EXPECT_EQ(sendLog().last(),
              line(QStringLiteral("OK"), 130000, QStringLiteral("WVWZZZ1JZ3W386752")));
    EXPECT_TRUE(marked());
    const QString day = sendDay.toString(QStringLiteral("yyMMdd"));
    // Three calls leave one OUT and one WEB file each, named with the day as yyMMdd, for example
    // OUT2612291.txt.
    EXPECT_EQ(callFiles(),
              (QStringList{"OUT" + day + "1.txt",
                           "OUTC" + day + "1.txt",
                           "OUTR" + day + "1.txt",
                           "WEB" + day + "1.txt",
                           "WEBC" + day + "1.txt",
                           "WEBR" + day + "1.txt"}));
}

TEST_F(CarPassSoap, CorrectionRefusesALowerOrTooLargeReadingAndCancelSendsNothing)
{
    struct Case
    {
        const char *name;
        QString newKm;
        QString message; // besides the cancel message
    };
    // The first two values lie just outside the range: one below the invoice's 123456 and one
    // above 999999. The cancel case still presses correctie first, with no reading typed, so it
    // also shows that this sends nothing.
    const std::vector<Case> cases = {
            {"lower", QStringLiteral("123455"), QStringLiteral("De kilometersstand is kleiner")},
            {"above six digits",
             QStringLiteral("1000000"),
             QStringLiteral("De kilometerstand kan niet groter zijn dan 999999")},
            {"cancel", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeCarPass fake({{regKey, {registered()}}, {statusKey, {judged("ready", "KM")}}});
        configure(fake);
        // Cleared so that the mark checked below must come from this send.
        ASSERT_TRUE(header().replace(u"fccarpass", false).ok());
        form.newKm = c.newKm;
        const int before = int(ui.messages().size());
        sendSoap();
        const QStringList shown = ui.messages().mid(before);
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(shown.contains(c.message));
        }
        EXPECT_EQ(shown.last(), cancelled);
        // The registration and the status request; a correction would be the third.
        EXPECT_EQ(fake.requests().size(), 2u);
        EXPECT_TRUE(marked());
        EXPECT_EQ(header().number(u"fckm").toInt(), 123456);
        for (const QString &f : callFiles())
            EXPECT_FALSE(f.startsWith(QStringLiteral("WEBC")));
    }
}

TEST_F(CarPassSoap, ACorrectedReadingMayEqualTheInvoicesButNotGoBelowIt)
{
    struct Case
    {
        const char *newKm;
        bool confirmed;
    };
    // The invoice holds 123456 km.
    const std::vector<Case> cases = {{"123456", true}, {"123457", true}, {"123455", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.newKm);
        // A confirmed form writes its reading to the invoice. Without this reset, 123455 would be
        // compared with the 123457 of the case before.
        ASSERT_TRUE(header().replace(u"fckm", store::Decimal::fromInt(123456)).ok());
        const int before = int(ui.messages().size());
        carpass::CorrectionForm correction(ctx, QStringLiteral("te laag"), sendDay);
        correction.edited(QStringLiteral("nieuwkm"), QLatin1String(c.newKm));
        correction.leave(QStringLiteral("nieuwkm"), QLatin1String(c.newKm));
        EXPECT_EQ(correction.confirmEnabled(), c.confirmed);
        // Pressed even when the button is disabled: the form itself must then refuse to confirm.
        correction.press(QStringLiteral("correctie"));
        EXPECT_EQ(correction.confirmed(), c.confirmed);
        EXPECT_EQ(
                ui.messages().mid(before).contains(QStringLiteral("De kilometersstand is kleiner")),
                !c.confirmed);
        EXPECT_EQ(header().number(u"fckm").toInt(),
                  c.confirmed ? QString::fromLatin1(c.newKm).toLongLong() : 123456);
    }
}

TEST_F(CarPassSoap, WithoutTheNamespaceNothingIsSent)
{
    FakeCarPass fake({{regKey, {registered()}}});
    // Leaves out the namespace line that configure would add.
    writeIni(fake);
    sendSoap();
    EXPECT_TRUE(fake.requests().empty());
    EXPECT_TRUE(callFiles().isEmpty());
    EXPECT_FALSE(marked());
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST(CarPassSoapReply, ValuesAreTheFirstTextOfEachElement)
{
    // The second status is nested deeper and must not replace the first. The closing tag of a is
    // absent, so values read before the input breaks off have to be kept.
    const carpass::SoapReply r = carpass::soapReply(
            "<a><status>OK</status><x><status>NOK</status></x><issueType>T</issueType>"
            "<description>a &lt; b</description>");
    EXPECT_EQ(r.status, QStringLiteral("OK"));
    EXPECT_EQ(r.issueType, QStringLiteral("T"));
    EXPECT_EQ(r.description, QStringLiteral("a < b"));
    EXPECT_TRUE(r.requestId.isEmpty());
    // Input that is not XML gives empty values instead of a failure.
    EXPECT_TRUE(carpass::soapReply("not xml").status.isEmpty());
}

} // namespace
