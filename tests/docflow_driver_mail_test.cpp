#include "docflow_driver_fixture.h"
#include "fake_mailclient.h"

#include "documents/typecode.h"
#include "platform/mailcompose.h"
#include "testutil.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

using namespace drivertest;
using documents::Book;
using documents::DocumentMode;
using documents::factform;
using platform::MailClient;

namespace {

// The trailing spaces are part of the text, because messages are compared as whole strings. If
// this constant drifted from what is shown, the checks that it is absent would pass for nothing;
// expectNotice(Calling) in the first test catches that.
const QString Calling = QStringLiteral(
        "Email client wordt opgeroepen... een ogenblik geduld      ");
const QString NoClient = QStringLiteral(
        "De Thunderbird Email client is niet geïnstalleerd op deze computer    ");

class DriverMail : public DriverRun
{
public:
    void SetUp() override
    {
        // The base goes first, since the lines below replace parts of the ctx and editor script
        // that it shares with the tests.
        DriverRun::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // stub program.
        ASSERT_TRUE(bin.isValid());
        program = fakemail::install(bin.path(), QStringLiteral("thunderbird"));
        ctx.probes.mail = std::make_unique<platform::FakeMailClientProbe>(
                MailClient{program, MailClient::Kind::Thunderbird});
        editorOverride.script.email = true;
        editorOverride.script.printnum = 1;
    }

    QStringList recordedArguments() const { return fakemail::recordedArguments(program); }

    // The compose call the mail client must get.
    QStringList expected(const QString &to,
                         const QString &subject,
                         const QString &body,
                         const QString &attachment) const
    {
        // Builds the argument list with the platform's own function, so these tests pin recipient,
        // subject, body and attachment, not the client's command line syntax.
        return platform::mail::arguments(MailClient::Kind::Thunderbird,
                                         {to, subject, body, attachment});
    }

    // The .args file beside the program is the trace of a launch. The client is a separate
    // process, so tests expecting no launch sleep 100 ms first; an immediate check could pass
    // before a wrongly started client had written it.
    bool started() const { return QFileInfo::exists(program + QStringLiteral(".args")); }

    void expectNotice(const QString &text)
    {
        bool seen = false;
        // Scans the full log, as other messages may surround the notice. Each match must have the
        // right icon, timeout and empty title, and at least one match is required.
        for (const auto &s : ui.log(app::ScriptedUi::Shown::Kind::Message)) {
            if (s.text != text)
                continue;
            seen = true;
            EXPECT_EQ(s.icon, app::Icon::Information);
            EXPECT_EQ(s.timeoutMs, 2000);
            EXPECT_TRUE(s.title.isEmpty());
        }
        EXPECT_TRUE(seen) << text.toStdString() << " in " << ui.messages().join(u'|').toStdString();
    }

    // GoogleTest builds a new fixture per test, so the folder and any .args file in it never carry
    // over to the next test.
    QTemporaryDir bin;
    QString program;
};

TEST_F(DriverMail, DutchInvoiceWithItsFreshPdf)
{
    addDocument(20260042, QString());
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});

    EXPECT_EQ(recordedArguments(),
              expected(QStringLiteral("jan@example.be"),
                       QStringLiteral("Factuur Garage Demo"),
                       QStringLiteral("In bijlage Factuur 20260042 van €242.00"),
                       invoicePdf(20260042)));
    EXPECT_EQ(readFile(invoicePdf(20260042), "<missing>"), QByteArray("%PDF-1.4 fresh\n"));
    expectNotice(Calling);
    // The output fake has already written the PDF when factform looks for it, so no wait is
    // needed.
    EXPECT_EQ(pause.pauses, 0);
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"rptprint@pdf:facturen/2026/factuur20260042.pdf"}));
    EXPECT_EQ(document(20260042).number(u"fcinc"), dec("242"));
}

TEST_F(DriverMail, FrenchQuoteTakesTheNewFileNotTheOldOne)
{
    openQuoteBook();
    addDocument(20260042, documents::typecode::Offerte);
    ASSERT_TRUE(header().replace(u"frans", true).ok());
    const QString pdf = dir.filePath(QStringLiteral("facturen/offerte.pdf"));
    // Quotes share one fixed file name, so a file from an earlier quote can be lying there. The
    // content check at the end proves it was replaced before mailing.
    writeFile(pdf, "%PDF old quote of another customer");
    // The subject takes the name only up to the #, without the space before it: "Garage Léon #bis"
    // becomes "Garage Léon".
    fc.fcnaam = QStringLiteral("Garage Léon #bis");
    writeConfig();

    factform(ctx, {Book::Quotes, DocumentMode::Edit, ctx.vars.zoekfc});
    EXPECT_EQ(recordedArguments(),
              expected(QStringLiteral("jan@example.be"),
                       QStringLiteral("Offre Garage Léon"),
                       QStringLiteral("En annexe Offre 20260042 de €242.00"),
                       pdf));
    EXPECT_EQ(readFile(pdf, "<missing>"), QByteArray("%PDF-1.4 fresh\n"));
}

TEST_F(DriverMail, DeliveryNoteMailedUnderItsOwnName)
{
    openQuoteBook();
    addDocument(20260042, documents::typecode::Levering, QStringLiteral("De Smet / Zn"));
    factform(ctx, {Book::Quotes, DocumentMode::Edit, ctx.vars.zoekfc});
    // Spaces and the slash drop out of the name: "De Smet / Zn" gives DeSmetZn. The digits after
    // it are not the document number, which appears only in the mail body.
    const QString pdf = dir.filePath(QStringLiteral("facturen/levDeSmetZn20260512.pdf"));
    EXPECT_EQ(recordedArguments(),
              expected(QStringLiteral("jan@example.be"),
                       QStringLiteral("Levering Garage Demo"),
                       QStringLiteral("In bijlage Levering 20260042 van €242.00"),
                       pdf));
}

TEST_F(DriverMail, AStaleFileIsNeverAttached)
{
    openQuoteBook();
    addDocument(20260042, documents::typecode::Offerte);
    const QString pdf = dir.filePath(QStringLiteral("facturen/offerte.pdf"));
    writeFile(pdf, "%PDF old quote");
    output.writesPdf = false;
    output.reportsPrinted = false;

    factform(ctx, {Book::Quotes, DocumentMode::Edit, ctx.vars.zoekfc});
    EXPECT_EQ(pause.pauses, 0); // the printer made nothing: nothing to wait for
    // The old quote must be gone even though nothing replaced it, otherwise it could pass for the
    // new PDF.
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_FALSE(ui.messages().contains(Calling));
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.messages().last().startsWith(
            QStringLiteral("De PDF van het document werd niet gemaakt")));
    QThread::msleep(100);
    EXPECT_FALSE(started());
}

TEST_F(DriverMail, WaitsForAPdfThatComesLate)
{
    addDocument(20260042, QString());
    output.writesPdf = false;
    // The output reports a print but writes no file, so factform polls. The file appears during
    // the third pause, hence exactly 3 pauses and a normal mail after them.
    pause.onPause = [&](int n) {
        if (n == 3)
            writeFile(invoicePdf(20260042), "%PDF late");
    };
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    EXPECT_EQ(pause.pauses, 3);
    EXPECT_EQ(pause.lastMs, 3000);
    EXPECT_EQ(recordedArguments(),
              expected(QStringLiteral("jan@example.be"),
                       QStringLiteral("Factuur Garage Demo"),
                       QStringLiteral("In bijlage Factuur 20260042 van €242.00"),
                       invoicePdf(20260042)));
}

TEST_F(DriverMail, GivesUpAfterEightWaits)
{
    addDocument(20260042, QString());
    // An existing file under the same name must not end the waiting: all eight pauses pass and
    // nothing is sent.
    writeFile(invoicePdf(20260042), "%PDF archive copy of yesterday");
    output.writesPdf = false;
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    EXPECT_EQ(pause.pauses, 8);
    EXPECT_FALSE(ui.messages().contains(Calling));
    QThread::msleep(100);
    EXPECT_FALSE(started());
}

TEST_F(DriverMail, NoMailClient)
{
    // Replaces the probe from SetUp with one that holds no client; this has to happen before
    // factform consults it.
    ctx.probes.mail = std::make_unique<platform::FakeMailClientProbe>();
    addDocument(20260042, QString());
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    expectNotice(NoClient);
    EXPECT_FALSE(ui.messages().contains(Calling));
    EXPECT_TRUE(QFileInfo::exists(invoicePdf(20260042))); // the PDF stays in its folder
}

TEST_F(DriverMail, EmptyDocumentIsNotMailed)
{
    addDocument(20260042, QString());
    editorOverride.script.lines.clear();
    // SetUp left email on, so this run asks to mail a document without lines. The document is
    // still saved and archived, with a total of 0.
    editorOverride.script.printnum = 0;
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    // Kept as a plain save: totals and the archive copy.
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"rptprint@pdf:facturen/2026/factuur20260042.pdf"}));
    // Fatal on purpose: the next line indexes calls[0].
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_FALSE(output.calls[0].email); // an archive copy, not a mail
    EXPECT_FALSE(ui.messages().contains(Calling));
    EXPECT_TRUE(ui.messages().contains(
            QStringLiteral("Het document heeft geen lijnen en wordt niet gemaild.")));
    EXPECT_EQ(document(20260042).number(u"fcinc"), dec("0"));
    QThread::msleep(100);
    EXPECT_FALSE(started());
}

TEST_F(DriverMail, AnAddressTheClientCouldMisreadIsLeftForTheUser)
{
    // The comma could make one field read as two recipients, so the address is left out. The
    // client still opens with subject, body and attachment.
    ASSERT_TRUE(customer().replace(u"email", QStringLiteral(" a@b.be, x@evil.example ")).ok());
    addDocument(20260042, QString());
    factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    EXPECT_EQ(recordedArguments(),
              expected(QString(),
                       QStringLiteral("Factuur Garage Demo"),
                       QStringLiteral("In bijlage Factuur 20260042 van €242.00"),
                       invoicePdf(20260042)));
}

TEST_F(DriverMail, AddModeMailsInTheCustomersLanguage)
{
    // No document exists yet, so the language comes from the customer record, where the French
    // quote test sets it on the document header.
    ASSERT_TRUE(customer().replace(u"frans", true).ok());
    // Surrounding spaces alone do not disqualify an address; they are trimmed and it is used.
    ASSERT_TRUE(customer().replace(u"email", QStringLiteral("  jean@exemple.be ")).ok());
    ctx.vars.zdoc = QStringLiteral("C");
    factform(ctx, {Book::Invoices, DocumentMode::New, ctx.vars.zoekfc});
    EXPECT_EQ(recordedArguments(),
              expected(QStringLiteral("jean@exemple.be"),
                       QStringLiteral("Facture Garage Demo"),
                       QStringLiteral("En annexe Facture 20260007 de €-242.00"),
                       invoicePdf(20260007)));
}

} // namespace
