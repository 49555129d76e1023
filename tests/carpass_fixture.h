/*
 * Gives Car-Pass tests a complete install directory that lives as long as one test. SetUp()
 * creates the tables under data/, fills one configuration row and one invoice row, and puts the
 * services into ctx. A test then adds activities if it needs them, calls writeIni() with its fake
 * service and calls send(). The remaining helpers read back what the run left behind: the mark on
 * the invoice, the send log, the call files and any file that holds credentials.
 */
#pragma once

// A run with an invoice, the configuration and the activity table on disk, the Car-Pass
// password in a fake secret store and the program's Car-Pass services pointed at a loopback
// stand-in of the service through carpass.ini.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "carpass/carpassservices.h"
#include "carpass/carpasstables.h"
#include "carpass/jsonchain.h"
#include "config/carpasspassword.h"
#include "config/fcvartable.h"
#include "documents/doctables.h"
#include "documents_testutil.h"
#include "fake_carpass.h"
#include "platform/secrets.h"

#include <QDirIterator>

class CarPassRun : public ::testing::Test
{
protected:
    static constexpr qint64 invoice = 20240017;
    // A quote and accents: the body must stay valid JSON and UTF-8.
    inline static const QString vin = QStringLiteral("WV\"ZZZé1JZ3W386");
    // The colon is allowed here because Basic authorisation splits the pair at the first colon,
    // which comes after the sender id. The accented letter makes the UTF-8 and Latin-1 forms
    // differ, and filesWithCredentials() looks for both.
    inline static const QString password = QStringLiteral("ge\"heim:wé");

    void SetUp() override
    {
        data = install.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        open(app::slot::fcvar, config::fcvarTable());
        store::WorkArea &fc = ctx.workAreas()[app::slot::fcvar];
        ASSERT_TRUE(fc.appendBlank().ok());
        // The blanks around the sender id are deliberate test data: filesWithCredentials() builds
        // the authorisation from the bare S0042.
        ASSERT_TRUE(fc.replace(u"cpsenderid", QStringLiteral("  S0042 ")).ok());
        ASSERT_TRUE(fc.replace(u"btwnummer", QStringLiteral("123456749")).ok());
        open(app::slot::header, documents::factuurTable());
        store::WorkArea &h = header();
        ASSERT_TRUE(h.appendBlank().ok());
        ASSERT_TRUE(h.replace(u"factnr", store::Decimal::fromInt(invoice)).ok());
        ASSERT_TRUE(h.replace(u"chassisnr", vin).ok());
        // This value comes back as odometerReading in the request file.
        ASSERT_TRUE(h.replace(u"fckm", store::Decimal::fromInt(123456)).ok());
        ASSERT_TRUE(h.replace(u"factdatum", QDate(2024, 3, 8)).ok());
        open(carpass::slot::cp3, carpass::cp3Table());
        // Tests start with the invoice header selected, and addActivity() selects it again after
        // its writes.
        ctx.workAreas().select(app::slot::header);
        ASSERT_TRUE(config::setCarPassPassword(ctx, secrets, password).ok());
        // The first function reads the password from the fake store at the time of the call. The
        // second stands in for waiting: it just counts, so a run that pauses between status
        // requests loses no time.
        ctx.services.carPass = carpass::programCarPassServices(
                {[this](app::RunContext &c) { return config::carPassPassword(c, secrets); },
                 [this](int, const platform::CancelFlag &) { ++pauses; }});
    }

    // Creates an empty table on disk and opens it in the slot. use() is given the name alone, so
    // the definition and the search path are set first. The return type has to be void for the
    // ASSERT macros.
    void open(int slot, const store::TableDef &def)
    {
        store::Error error;
        ASSERT_TRUE(store::Table::create(
                QDir(data).filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                << error.reason.toStdString();
        ctx.workAreas().define(def);
        ctx.workAreas().setSearchPath({data});
        ASSERT_TRUE(ctx.workAreas().use(slot, def.name).ok());
    }

    store::WorkArea &header() { return ctx.workAreas()[app::slot::header]; }
    store::WorkArea &activities() { return ctx.workAreas()[carpass::slot::cp3]; }

    // The limits of one second keep a test of an unanswered call short; the defaults are 10 and 30
    // seconds. extra is added after arg() has run, so a percent sign in it stays as it is. Each
    // setting in it needs a line of its own.
    void writeIni(const FakeCarPass &fake, const QString &extra = {})
    {
        writeFile(install.filePath(QStringLiteral("carpass.ini")),
                  (QStringLiteral("productionhost=%1\ncabundle=%2\nconnecttimeoutms=1000\n"
                                  "timeoutms=1000\n")
                           .arg(fake.host(), fake.authority())
                   + extra)
                          .toUtf8());
    }

    // The main activity is TYRES with the Dutch name banden whatever the arguments say, and the
    // French names are not filled. The row belongs to the fixture's invoice.
    void addActivity(const QString &en2,
                     const QString &nl2,
                     const QString &werk1,
                     bool send = true,
                     const QString &tmerk = {},
                     int tr = 0,
                     const QString &tt = {},
                     int tn = 0)
    {
        store::WorkArea &a = activities();
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(a.replace(u"factnr", store::Decimal::fromInt(invoice)).ok());
        ASSERT_TRUE(a.replace(u"en1", QStringLiteral("TYRES")).ok());
        ASSERT_TRUE(a.replace(u"en2", en2).ok());
        ASSERT_TRUE(a.replace(u"nl1", QStringLiteral("banden")).ok());
        ASSERT_TRUE(a.replace(u"nl2", nl2).ok());
        ASSERT_TRUE(a.replace(u"send", send).ok());
        ASSERT_TRUE(a.replace(u"tmerk", tmerk).ok());
        ASSERT_TRUE(a.replace(u"tr", tr).ok());
        ASSERT_TRUE(a.replace(u"tt", tt).ok());
        ASSERT_TRUE(a.replace(u"tn", tn).ok());
        ASSERT_TRUE(a.replace(u"werk1", werk1).ok());
        ctx.workAreas().select(app::slot::header);
    }

    void send() { carpass::carPassServices(ctx).carpasjson0(ctx); }

    bool marked() { return header().logical(u"fccarpass"); }

    // Each case of a table starts without a request kept from the one before.
    void forgetPendingRequests()
    {
        // remove() just returns false when the file does not exist, so this also works before the
        // first request.
        QFile::remove(QDir(data).filePath(QStringLiteral("cpreq.dbf")));
    }

    QStringList sendLog() const
    {
        // Latin-1 and Windows-1252 agree on the accented letters, so fromLatin1() decodes them
        // correctly. The empty piece after the last line feed is dropped.
        const QByteArray bytes = readFile(
                install.filePath(QStringLiteral("carpass/chassistocarpass.txt")));
        QStringList lines;
        for (const QByteArray &l : bytes.split('\n'))
            if (!l.isEmpty())
                lines << QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l);
        return lines;
    }

    // The names of the files in carpass/ other than the send log, sorted.
    QStringList callFiles() const
    {
        // entryList() gives an empty list for a directory that does not exist, so this can be
        // asked before the first send. The order is by text: a name ending in 10.txt comes before
        // the same name ending in 2.txt.
        QDir dir(install.filePath(QStringLiteral("carpass")));
        QStringList names = dir.entryList(QDir::Files, QDir::Name);
        names.removeAll(QStringLiteral("chassistocarpass.txt"));
        return names;
    }

    // Files under the install directory holding the password or the authorisation.
    QStringList filesWithCredentials() const
    {
        // This is the value a Basic authorisation header would carry. It is searched for
        // separately because the password cannot be recognised in its base64 form.
        const QByteArray basic = QStringLiteral("S0042:%1").arg(password).toUtf8().toBase64();
        QStringList found;
        QDirIterator it(install.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QByteArray bytes = readFile(path);
            if (bytes.contains(basic) || bytes.contains(password.toUtf8())
                || bytes.contains(password.toLatin1()) || bytes.contains("Authorization"))
                found << path;
        }
        return found;
    }

    // install and ui must stay declared above ctx, since members are initialised in order of
    // declaration and ctx is built from both.
    QTemporaryDir install;
    QString data;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, install.path()};
    platform::FakeSecretStore secrets;
    int pauses = 0;
};
