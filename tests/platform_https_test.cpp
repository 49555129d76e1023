/*
 * Sends real HTTPS requests to a local fake service and checks both sides: the reply that send
 * gives back and the request the service recorded. The main distinction is between an answer with
 * any status, even 500, and no answer at all, where only an error text is given. The fake supplies
 * its own address and certificate authority, which quick puts into the settings of a call.
 */
#include "platform/https.h"

#include "fake_carpass.h"

#include <gtest/gtest.h>

namespace {

using platform::https::Reply;
using platform::https::Request;
using platform::https::Settings;

// Gives the cases identical settings apart from the authority, so that a different outcome comes
// from the authority or the address.
Settings quick(const QString &authority)
{
    return {authority, 1000, 1000};
}

TEST(Https, PostsWithHeadersAndBasicAuthorisationAndGivesStatusAndBody)
{
    // The replies are keyed by method and path, so a request with the wrong verb or path would not
    // get the expected status.
    FakeCarPass fake({{QStringLiteral("POST /api/observation"),
                       {{201, QStringLiteral("{\"requestGuid\":\"a-1\"}")}}},
                      {QStringLiteral("GET /x"), {{500, QStringLiteral("kapot")}}}});
    // The body is given as raw bytes: \xc3\xa9 is é in UTF-8. The service must read back that same
    // letter, which shows that the bytes are sent unchanged.
    Request post{"POST",
                 fake.url(QStringLiteral("/api/observation")),
                 {"accept: application/json", "Content-Type: application/json"},
                 QByteArray("{\"vin\":\"\xc3\xa9\"}"),
                 QStringLiteral("S1"),
                 QStringLiteral("geheim:é")};
    const Reply r = platform::https::send(post, quick(fake.authority()));
    EXPECT_TRUE(r.answered) << r.error.toStdString();
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, QByteArray("{\"requestGuid\":\"a-1\"}"));

    // An error status is still an answer: answered stays true and the body is kept. This request
    // has no user or password, so it must carry no authorization header either.
    const Reply e = platform::https::send({"GET", fake.url(QStringLiteral("/x")), {}, {}, {}, {}},
                                          quick(fake.authority()));
    EXPECT_TRUE(e.answered);
    EXPECT_EQ(e.status, 500);
    EXPECT_EQ(e.body, QByteArray("kapot"));

    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, QStringLiteral("POST"));
    EXPECT_EQ(requests[0].body, QStringLiteral("{\"vin\":\"é\"}"));
    EXPECT_EQ(requests[0].headers.value("accept").toString(), QStringLiteral("application/json"));
    EXPECT_EQ(requests[0].headers.value("content-type").toString(),
              QStringLiteral("application/json"));
    // Basic authorisation is the base64 form of user, colon and password, encoded here as UTF-8.
    // The password has a colon of its own, which is allowed because the first colon ends the user
    // name.
    EXPECT_EQ(requests[0].headers.value("authorization").toString(),
              QStringLiteral("Basic ")
                      + QString::fromLatin1(QStringLiteral("S1:geheim:é").toUtf8().toBase64()));
    EXPECT_FALSE(requests[1].headers.contains("authorization"));
}

TEST(Https, NoAnswerWhenTheCertificateIsNotTrustedOrTheServiceIsSlowOrAbsent)
{
    FakeCarPass fake({{QStringLiteral("GET /slow"), {{200, QStringLiteral("late"), 3}}},
                      {QStringLiteral("GET /ok"), {{200, QStringLiteral("fine")}}}});
    struct Case
    {
        const char *name;
        QString url;
        Settings settings;
    };
    // Two cases change the authority and keep an address that works; the others keep the authority
    // and change the address. The call after the loop combines the working address with the
    // working authority, so the refusals cannot come from a fake that never answers.
    const std::vector<Case> cases = {
            {"other authority", fake.url(QStringLiteral("/ok")), quick(fake.otherAuthority())},
            {"system authorities", fake.url(QStringLiteral("/ok")), quick(QString())},
            {"time-out", fake.url(QStringLiteral("/slow")), quick(fake.authority())},
            {"plain http refused",
             QStringLiteral("http://%1/ok").arg(fake.host()),
             quick(fake.authority())},
            {"nobody listening", QStringLiteral("https://127.0.0.1:1/ok"), quick(fake.authority())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reply r = platform::https::send({"GET", c.url, {}, {}, {}, {}}, c.settings);
        // Without an answer the caller gets no partial body and always a reason.
        EXPECT_FALSE(r.answered);
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_FALSE(r.error.isEmpty());
    }
    // The trusted authority is what makes the difference.
    EXPECT_TRUE(platform::https::send({"GET", fake.url(QStringLiteral("/ok")), {}, {}, {}, {}},
                                      quick(fake.authority()))
                        .answered);
}

} // namespace
