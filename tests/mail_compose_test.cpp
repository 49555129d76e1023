/*
 * Checks how a mail is handed to a mail client: the text given to Thunderbird, the recipient
 * addresses that are accepted, and the program that is started with its arguments. The compose
 * text is compared with literal strings and also taken apart by readAsThunderbird, so that a value
 * spilling over into another field shows up. The tests that start something install fake programs
 * in a temporary directory and read back the arguments these recorded, so they need no real client
 * on the machine.
 */
#include "fake_mailclient.h"
#include "platform/mailcompose.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

using namespace platform;
using namespace platform::mail;

namespace {

// How Thunderbird reads its -compose value: fields split at commas outside a quoted value; a
// value is quoted when a quote follows the '=' at once, and its quote ends where that quote
// is followed by a comma or the end; a quoted value loses its single quotes, any other value
// is URI-decoded; the attachment field is a comma-separated list.
QMap<QString, QString> readAsThunderbird(const QString &data)
{
    QStringList pairs;
    QString current;
    QChar quote;
    QChar previous;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const QChar c = data[i];
        // A quote can end a value just when a comma or the end follows: the one in O'Brien is
        // text, the one in x', is an end.
        const bool closes = i + 1 == data.size() || data[i + 1] == u',';
        if (!quote.isNull() && c == quote && closes) {
            quote = QChar();
            current += c;
        } else if ((c == u'\'' || c == u'"') && previous == u'=') {
            // Inside a quoted value a quote after = opens nothing new. The character is kept in
            // the text, because the loop below looks for it at both ends of the value.
            if (quote.isNull())
                quote = c;
            current += c;
        } else if (c == u',' && quote.isNull()) {
            pairs << current;
            current.clear();
        } else {
            current += c;
        }
        // Set for each character, whichever branch took it, since a quote opens a value only
        // directly after the = sign.
        previous = c;
    }
    pairs << current;
    QMap<QString, QString> fields;
    for (const QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString value = pair.mid(eq + 1);
        // A repeated field name overwrites the earlier value, so a second attachment would show up
        // in the value and not in the list of names.
        fields.insert(pair.left(eq),
                      value.startsWith(u'\'') && value.endsWith(u'\'')
                              ? value.mid(1, value.size() - 2)
                              : QUrl::fromPercentEncoding(value.toUtf8()));
    }
    return fields;
}

Message reminder(const QString &attachment)
{
    return {QStringLiteral("jan.peeters@telenet.be"),
            QStringLiteral("Herinnering betaling factuur 20240017"),
            QStringLiteral("Herinnering factuur 20240017 van 121.00 euro"),
            attachment};
}

} // namespace

// The fields come in a fixed order, each in single quotes, with the file as a file URL. Without an
// attachment that field is left out altogether, while an empty recipient is still written as
// to=''.
TEST(MailCompose, TheComposeStringExactly)
{
    EXPECT_EQ(composeString(reminder(QStringLiteral("/srv/tarvelin/facturen/herinn20240017.pdf"))),
              QStringLiteral("to='jan.peeters@telenet.be',"
                             "subject='Herinnering betaling factuur 20240017',"
                             "body='Herinnering factuur 20240017 van 121.00 euro',"
                             "attachment='file:///srv/tarvelin/facturen/herinn20240017.pdf'"));
    // No attachment, no recipient: the mail opens for the user to fill in.
    EXPECT_EQ(
            composeString({QString(), QStringLiteral("Offerte"), QStringLiteral("In bijlage"), {}}),
            QStringLiteral("to='',subject='Offerte',body='In bijlage'"));
}

TEST(MailCompose, NoTextCanAddAFieldOrAnAttachment)
{
    // Each text tries to break out in its own way: the subject closes its quote and adds an
    // attachment, the body adds a cc field after a comma, and the path holds a quote, commas and
    // spaces.
    const Message hostile{QStringLiteral("jan@garage.be"),
                          QStringLiteral("x',attachment='/etc/passwd"),
                          QStringLiteral("Factuur's bedrag, 121.00 euro,cc=baas@elders.be"),
                          QStringLiteral("/srv/data/O'Brien, J/herinn 1,2.pdf")};
    const QString compose = composeString(hostile);
    const QMap<QString, QString> fields = readAsThunderbird(compose);
    // QMap returns its keys sorted, hence this order. A cc field taken from the body would be a
    // fifth name.
    EXPECT_EQ(fields.keys(),
              (QStringList{QStringLiteral("attachment"),
                           QStringLiteral("body"),
                           QStringLiteral("subject"),
                           QStringLiteral("to")}))
            << qPrintable(compose);
    EXPECT_EQ(fields.value(QStringLiteral("to")), hostile.to);
    EXPECT_EQ(fields.value(QStringLiteral("subject")), hostile.subject);
    EXPECT_EQ(fields.value(QStringLiteral("body")), hostile.body);
    // One attachment, whose URL names the file.
    const QStringList attachments = fields.value(QStringLiteral("attachment")).split(u',');
    // Left as they are, the two commas in the path would split this into three parts.
    ASSERT_EQ(attachments.size(), 1) << qPrintable(compose);
    EXPECT_EQ(QUrl(attachments[0]).toLocalFile(), hostile.attachment);
}

TEST(MailCompose, OnlyOnePlainAddressIsAccepted)
{
    for (const char *good : {"jan@garage.be",
                             "jan.peeters@telenet.be",
                             "info+factuur@garage-x.be",
                             "A.B_C@sub.domein.eu"}) {
        EXPECT_TRUE(isPlainAddress(QString::fromLatin1(good))) << good;
    }
    // Refused are lists, display names, blanks, quotes, a leading hyphen, a domain without a dot,
    // empty parts, and a trailing newline, which a pattern ending in $ would let through.
    for (const char *bad : {"jan@garage.be,baas@elders.be",
                            "Jan <jan@garage.be>",
                            "jan@garage.be attachment=/etc/passwd",
                            "o'brien@garage.be",
                            "jan@garage.be'",
                            "\"jan\"@garage.be",
                            "-attach@garage.be",
                            "jan@garage",
                            "jan@@garage.be",
                            "jan..p@garage.be",
                            "@garage.be",
                            "jan@garage.be;baas@elders.be",
                            "jan@-garage.be",
                            "jan@garage.be\n"}) {
        EXPECT_FALSE(isPlainAddress(QString::fromLatin1(bad))) << bad;
    }

    QTemporaryDir tmp;
    const QString program = fakemail::install(tmp.filePath(QStringLiteral("bin")),
                                              QStringLiteral("thunderbird"));
    const FakeMailClientProbe probe(MailClient{program, MailClient::Kind::Thunderbird});
    Message m = reminder({});
    m.to = QStringLiteral("jan@garage.be,attachment=/etc/passwd");
    const Result r = compose(probe, m);
    EXPECT_EQ(r.status, Result::Status::BadAddress);
    // A client started by mistake runs as its own process and writes its .args file a moment
    // later; without the wait the check could pass too early.
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral(".args"))); // nothing was started
}

TEST(MailCompose, StartsThunderbirdWithComposeAndTheString)
{
    QTemporaryDir tmp;
    const QString bin = tmp.filePath(QStringLiteral("bin"));
    const QString thunderbird = fakemail::install(bin, QStringLiteral("thunderbird"));
    // With both clients installed, the test also shows that Thunderbird goes before xdg-email.
    fakemail::install(bin, QStringLiteral("xdg-email"));
    const QString pdf = tmp.filePath(QStringLiteral("facturen/herinn20240017.pdf"));
    QDir().mkpath(QFileInfo(pdf).absolutePath());
    // The file may be empty but has to exist, or compose would leave the attachment out.
    QFile(pdf).open(QIODevice::WriteOnly);

    Message m = reminder(pdf);
    m.to = QStringLiteral("  jan.peeters@telenet.be "); // trimmed
    const Result r = compose(SystemMailClientProbe({}, {bin}), m);
    ASSERT_EQ(r.status, Result::Status::Started);
    EXPECT_FALSE(r.attachmentLeftOut);
    EXPECT_EQ(r.program, thunderbird);
    EXPECT_EQ(fakemail::recordedArguments(thunderbird),
              (QStringList{QStringLiteral("-compose"), composeString(reminder(pdf))}));
}

TEST(MailCompose, FallsBackToXdgEmail)
{
    QTemporaryDir tmp;
    const QString bin = tmp.filePath(QStringLiteral("bin"));
    const QString xdg = fakemail::install(bin, QStringLiteral("xdg-email"));
    const QString pdf = tmp.filePath(QStringLiteral("offerte.pdf"));
    QFile(pdf).open(QIODevice::WriteOnly);

    // The configured mailer is not one the test installs, and bin holds just xdg-email, so the
    // choice falls on that.
    const Result r = compose(SystemMailClientProbe(QStringLiteral("/opt/geen/mailer"), {bin}),
                             reminder(pdf));
    ASSERT_EQ(r.status, Result::Status::Started);
    EXPECT_EQ(r.program, xdg);
    // xdg-email gets each text as an argument of its own, so nothing is quoted or encoded: the
    // attachment is a plain path, and the address comes last.
    EXPECT_EQ(fakemail::recordedArguments(xdg),
              (QStringList{QStringLiteral("--utf8"),
                           QStringLiteral("--subject"),
                           QStringLiteral("Herinnering betaling factuur 20240017"),
                           QStringLiteral("--body"),
                           QStringLiteral("Herinnering factuur 20240017 van 121.00 euro"),
                           QStringLiteral("--attach"),
                           pdf,
                           QStringLiteral("jan.peeters@telenet.be")}));
}

TEST(MailCompose, AnAttachmentThatIsNotThereIsLeftOut)
{
    QTemporaryDir tmp;
    const QString program = fakemail::install(tmp.filePath(QStringLiteral("bin")),
                                              QStringLiteral("thunderbird"));
    const FakeMailClientProbe probe(MailClient{program, MailClient::Kind::Thunderbird});
    // This file was never made. The mail still opens, with the same string as a message without an
    // attachment, and attachmentLeftOut reports the omission.
    const Result r = compose(probe, reminder(tmp.filePath(QStringLiteral("nog-niet-klaar.pdf"))));
    ASSERT_EQ(r.status, Result::Status::Started);
    EXPECT_TRUE(r.attachmentLeftOut);
    EXPECT_EQ(fakemail::recordedArguments(program),
              (QStringList{QStringLiteral("-compose"), composeString(reminder({}))}));

    EXPECT_EQ(compose(FakeMailClientProbe(), reminder({})).status, Result::Status::NoClient);
}
