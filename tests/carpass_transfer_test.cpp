/*
 * Sends queued odometer readings as one batch file to a local FTP server and checks the file, the
 * invoice marks, the queue and the printed report, also when a step fails halfway. The base
 * fixture queues two invoices and lets a script play the user in the queue list. A test writes the
 * ini, lines up the key presses, starts the send and then inspects the server's directory and the
 * tables. In the queue, recid 1 is the header, 2 a reading and 3 the trailer that closes a batch.
 * The fax fixture adds a sheet template and prints the same queue on paper. Separate tests cover
 * the reading of FTP output and the layout of the report table.
 */
#include "app/clock.h"
#include "app/formmodel.h"
#include "carpass/batchlist.h"
#include "carpass/batchmarks.h"
#include "carpass/batchqueue.h"
#include "carpass/batchreport.h"
#include "carpass/batchtransfer.h"
#include "carpass/faxsheet.h"
#include "carpass_fixture.h"
#include "platform/print/pdfviewer.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "printing_fakes.h"

#include <QProcess>

namespace {

// Batch names, the header line, the report text and the PDF name all contain this day, several of
// them as literals such as 20261229.
const QDate sendDay(2026, 12, 29);

class DayClock : public app::Clock
{
public:
    QDate today() const override { return sendDay; }
};

// The registry's FTP server on loopback (fake_ftps.py), for one test.
class FakeFtps
{
public:
    // The server writes its port to a file once it is up. The wait lasts at most 400 times 25 ms,
    // about 10 seconds, and stops early if the process has ended.
    explicit FakeFtps(const QString &password)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(TARV_TEST_SCRIPTS "/fake_ftps.py"),
                         QStringLiteral("--dir"),
                         m_dir.path(),
                         QStringLiteral("--user"),
                         QStringLiteral("S0042"),
                         QStringLiteral("--password"),
                         password});
        QFile port(m_dir.filePath(QStringLiteral("port")));
        for (int i = 0; i < 400 && !port.exists(); ++i) {
            if (m_process.state() == QProcess::NotRunning)
                break;
            QThread::msleep(25);
        }
        if (port.open(QIODevice::ReadOnly))
            m_port = port.readAll().trimmed().toInt();
        // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does
        // not allow that.
        EXPECT_GT(m_port, 0) << "the fake FTP server did not start";
    }
    ~FakeFtps()
    {
        // Waiting after the kill makes sure that the server is gone before its temporary directory
        // is removed.
        m_process.kill();
        m_process.waitForFinished();
    }
    int port() const { return m_port; }
    QString authority() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    // An authority that does not vouch for the server's certificate, for the case where the
    // connection must be refused.
    QString otherAuthority() const { return m_dir.filePath(QStringLiteral("other.pem")); }
    QStringList received() const
    {
        // The in directory matches ftpdir in the ini that writeTransferIni writes.
        return QDir(m_dir.filePath(QStringLiteral("home/in"))).entryList(QDir::Files);
    }
    QByteArray file(const QString &name) const
    {
        return readFile(m_dir.filePath(QStringLiteral("home/in/") + name));
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

// The user's part in the queued list: removals, the report box, then send or cancel.
class ListScript : public app::FormScript
{
public:
    // A batch send has no form to show, so opening one fails the test.
    void run(app::FormModel &) override { ADD_FAILURE() << "no form expected"; }
    void run(app::ListModel &list) override
    {
        ++opened;
        // Row numbers apply to the list as it is at that moment: after row 0 goes, the next
        // reading is row 0.
        for (int row : removals)
            list.trigger(row, QStringLiteral("verwijder"));
        // Taken after the removals and before the button, so it is the number of readings about to
        // be sent.
        rowsLeft = list.rowCount();
        list.tickBox(QStringLiteral("printrap"), report);
        list.press(send ? QStringLiteral("send") : QStringLiteral("cancel"));
    }
    std::vector<int> removals;
    bool report = true;
    bool send = true;
    // Counts over the whole test, which shows whether a later send got as far as the list.
    int opened = 0;
    // Stays -1 as long as no list was opened.
    int rowsLeft = -1;
};

class CarPassTransfer : public CarPassRun
{
protected:
    // Leaves each test with two queued readings, 1234 km on the fixture's invoice and 98765 km on
    // the next number, so the queue starts as recids 1, 2, 2.
    void SetUp() override
    {
        CarPassRun::SetUp();
        printtest::ensureGuiApplication();
        open(app::slot::transferJobs, carpass::carpassTable());
        ctx.services.clock = std::make_shared<DayClock>();
        ctx.services.directPrinter = servicestest_borrowed(printers);
        ui.setFormScript(&list);
        ctx.workAreas().select(app::slot::header);
        queueInvoice(invoice, 1234);
        queueInvoice(invoice + 1, 98765);
        // The preparation program inherits the environment and finds there where to log its
        // arguments and its input.
        qputenv("FAKE_PREPARE_LOG", prepareLog().toLocal8Bit());
    }
    template<class T>
    static std::shared_ptr<T> servicestest_borrowed(T &t)
    {
        // The object is a member of the fixture, so the deleter does nothing; a normal one would
        // free memory that was never allocated on its own.
        return std::shared_ptr<T>(&t, [](T *) {});
    }
    void queueInvoice(qint64 factnr, qint64 km)
    {
        store::WorkArea &h = header();
        // The fixture's own invoice already exists. Any other number gets a new record, which
        // appendBlank makes the current one for the replaces below.
        if (factnr != invoice) {
            ASSERT_TRUE(h.appendBlank().ok());
            ASSERT_TRUE(h.replace(u"factnr", store::Decimal::fromInt(factnr)).ok());
            ASSERT_TRUE(h.replace(u"chassisnr", QStringLiteral("ABCDEFGHJ12")).ok());
            ASSERT_TRUE(h.replace(u"factdatum", QDate(2024, 3, 9)).ok());
        }
        ASSERT_TRUE(h.replace(u"fckm", store::Decimal::fromInt(km)).ok());
        // Queues the invoice that is current in the header, so its fields have to be filled in
        // before this call.
        carpass::carPassServices(ctx).carpass(ctx);
    }
    store::WorkArea &queue() { return ctx.workAreas()[app::slot::transferJobs]; }
    QStringList recids()
    {
        QStringList out;
        // Leaves the queue at its end, so a test that goes on to work with a record must position
        // it again.
        for (queue().goTop(); !queue().eof(); queue().skip())
            out << queue().text(u"recid");
        return out;
    }
    bool markedInvoice(qint64 factnr)
    {
        store::WorkArea &h = header();
        // Also makes this invoice the current header record, and a replace on the header right
        // after it changes that invoice.
        EXPECT_TRUE(h.locate([factnr](const store::WorkArea &a) {
            return a.number(u"factnr").toInt() == factnr;
        }));
        return h.logical(u"fccarpass");
    }
    QString prepareLog() const { return logDir.filePath(QStringLiteral("prepare.log")); }
    void writeTransferIni(int port, const QString &ca, bool withPreparation = true)
    {
        QString ini = QStringLiteral("ftphost=127.0.0.1\nftpport=%1\nftpdir=in\ncabundle=%2\n"
                                     "connecttimeoutms=2000\nftptimeoutms=10000\n")
                              .arg(port)
                              .arg(ca);
        // Without these lines no preparation program is configured, and the file is sent without
        // that step.
        if (withPreparation)
            ini += QStringLiteral("preparationprogram=" TARV_TEST_SCRIPTS "/fake_prepare.sh\n"
                                  "preparationarguments=-q\n");
        writeFile(install.filePath(QStringLiteral("carpass.ini")), ini.toUtf8());
    }
    // Lines up the answers in advance; call it before the send that will ask for them.
    void answerKeys(int n)
    {
        for (int i = 0; i < n; ++i)
            ui.answerKey(app::KeyPress(app::Key::Enter));
    }
    QStringList said() const
    {
        QStringList out;
        for (const auto &s : ui.log(app::ScriptedUi::Shown::Kind::Say))
            out << s.text;
        return out;
    }
    QString batchName(int n) const { return carpass::batchFileName(sendDay, n); }
    QByteArray sentBatch(int n) const
    {
        // The copy that stays on this side, under the same name as on the server.
        return readFile(install.filePath(QStringLiteral("carpass/tmp/") + batchName(n)));
    }
    // Neither a file under the install directory nor an argument of the preparation holds the
    // password.
    void expectPasswordNowhere()
    {
        EXPECT_EQ(filesWithCredentials(), QStringList{});
        // The line with the standard input does hold the password, as it should, so only the
        // argument lines are checked.
        for (const QByteArray &line : readFile(prepareLog()).split('\n'))
            if (line.startsWith("arg:")) {
                EXPECT_FALSE(line.contains(password.toUtf8())) << line.constData();
            }
    }

    QTemporaryDir logDir; // outside the install directory: the fake logs its standard input
    printtest::FakePaperPrinters printers;
    ListScript list;
};

TEST_F(CarPassTransfer, SendsTheBatchThenReportsMarksAndEmptiesTheQueue)
{
    FakeFtps ftp(password);
    writeTransferIni(ftp.port(), ftp.authority());
    answerKeys(1);
    EXPECT_FALSE(markedInvoice(invoice)); // queued is not sent
    carpass::carPassServices(ctx).carpass2(ctx);

    EXPECT_EQ(ftp.received(), QStringList{batchName(1)});
    // Byte for byte the same, which would fail if the transfer changed line ends.
    EXPECT_EQ(ftp.file(batchName(1)), sentBatch(1));
    // Splitting at the newline leaves the carriage return on each line and one empty piece after
    // the last, so four lines give five pieces.
    const QList<QByteArray> lines = sentBatch(1).split('\n');
    ASSERT_EQ(lines.size(), 5); // header, two readings, trailer, and the end of the last line
    // 23 characters with the sender and the day, then 55 blanks, make 78 before the line end.
    EXPECT_EQ(lines[0], "1R00000S004220261229001" + QByteArray(55, ' ') + "\r");
    EXPECT_TRUE(lines[3].startsWith("300000004"));
    EXPECT_TRUE(markedInvoice(invoice));
    EXPECT_TRUE(markedInvoice(invoice + 1));
    EXPECT_EQ(recids(), QStringList{});
    EXPECT_TRUE(
            said().contains(QStringLiteral("carpass file transfert initiated, encryption off")));
    EXPECT_TRUE(said().contains(
            QStringLiteral("De gegevens werden succesvol getransfereerd naar de car-pass server")));
    ASSERT_EQ(printers.jobs.size(), 1u);
    const print::Recorder &report = *printers.jobs[0];
    // textAt gives null when nothing was printed at that place, and the next check dereferences
    // the result.
    ASSERT_NE(report.textAt(1, 4, 8), nullptr);
    EXPECT_EQ(report.textAt(1, 4, 8)->text,
              QStringLiteral("Op 29/12/2026 werden de volgende chassisnummers succesvol naar "
                             "car-pass gestuurd:"));
    EXPECT_EQ(printers.asked, QStringList{QString()});

    // The preparation program got the name, the sender and the directory, the password on its
    // standard input only.
    EXPECT_EQ(QString::fromUtf8(readFile(prepareLog())),
              QStringLiteral("arg:-q\narg:%1\narg:S0042\narg:%2\nstdin:%3\n")
                      .arg(batchName(1), install.path(), password));
    expectPasswordNowhere();
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join('\n').toStdString();
}

// Whatever goes wrong, the queue must be back at recids 1, 2, 2 without a trailer, nothing may be
// marked or printed, and the server must have received nothing.
TEST_F(CarPassTransfer, AFailedSendKeepsTheQueueAndSaysWhy)
{
    FakeFtps ftp(password);
    struct Case
    {
        const char *name;
        QString ca;
        int port;
        QString passwordOnFile; // the secret store's password
        int prepareExit;
        QString said;
    };
    // Each case breaks one thing and keeps the rest right: the password, the port, the authority
    // or the exit code. A refused certificate gives the user the same message as a server that
    // cannot be reached.
    const std::vector<Case> cases = {
            {"refused login",
             ftp.authority(),
             ftp.port(),
             QStringLiteral("wrong"),
             0,
             QStringLiteral("Uw Car-Pass sender-id en/of uw paswoord zijn")},
            {"nothing listening",
             ftp.authority(),
             1,
             password,
             0,
             QStringLiteral("U bent niet ONLINE en er kan geen verbinding gemaakt")},
            {"untrusted certificate",
             ftp.otherAuthority(),
             ftp.port(),
             password,
             0,
             QStringLiteral("U bent niet ONLINE en er kan geen verbinding gemaakt")},
            {"failing preparation",
             ftp.authority(),
             ftp.port(),
             password,
             3,
             QStringLiteral("Voorbereiding van het bestand mislukt (" TARV_TEST_SCRIPTS
                            "/fake_prepare.sh): exit code 3")},
    };
    // Numbers the batch files: a failed try keeps its number, so the fourth case writes batch 4.
    int sends = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeTransferIni(c.port, c.ca);
        ASSERT_TRUE(config::setCarPassPassword(ctx, secrets, c.passwordOnFile).ok());
        // The file stays in place once written and would make the preparation fail in any case
        // after this one, so this case has to come last.
        if (c.prepareExit)
            writeFile(install.filePath(QStringLiteral("prepare.exit")), "3");
        answerKeys(1);
        carpass::carPassServices(ctx).carpass2(ctx);
        ++sends;
        EXPECT_TRUE(said().contains(c.said)) << said().join('\n').toStdString();
        EXPECT_EQ(recids(), (QStringList{"1", "2", "2"}));
        EXPECT_FALSE(markedInvoice(invoice));
        EXPECT_TRUE(ftp.received().isEmpty());
        EXPECT_TRUE(printers.jobs.empty());
        // Each try left its file; the next takes the next number.
        EXPECT_FALSE(sentBatch(sends).isEmpty());
        EXPECT_EQ(filesWithCredentials(), QStringList{});
        for (const QByteArray &line : readFile(prepareLog()).split('\n'))
            if (line.startsWith("arg:")) {
                EXPECT_FALSE(line.contains(c.passwordOnFile.toUtf8())) << line.constData();
            }
        // The next case must find only its own arguments in the log, as they are checked against
        // its own password.
        QFile::remove(prepareLog());
        ASSERT_TRUE(config::setCarPassPassword(ctx, secrets, password).ok());
    }
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join('\n').toStdString();
}

TEST_F(CarPassTransfer, TheListRemovesReadingsAndTheReportBoxOffPrintsNothing)
{
    FakeFtps ftp(password);
    writeTransferIni(ftp.port(), ftp.authority(), false);
    // A mark set by hand on the list of invoices goes with the reading's removal.
    EXPECT_FALSE(markedInvoice(invoice));
    // Changes the right invoice because markedInvoice has just made it the current record.
    ASSERT_TRUE(header().replace(u"fccarpass", true).ok());
    list.removals = {0};
    list.report = false;
    answerKeys(1);
    carpass::carPassServices(ctx).carpass2(ctx);
    EXPECT_EQ(list.rowsLeft, 1);
    // The removed reading's invoice loses its mark, while the one that was sent gets it.
    EXPECT_FALSE(markedInvoice(invoice));
    EXPECT_TRUE(markedInvoice(invoice + 1));
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(recids(), QStringList{});
    EXPECT_EQ(ftp.file(batchName(1)).count("\r\n"), 3); // header, one reading, trailer
}

TEST_F(CarPassTransfer, ATenthSendOfTheDayIsRefusedAndCancelChangesNothing)
{
    const QString dir = install.filePath(QStringLiteral("carpass/tmp"));
    QDir().mkpath(dir);
    // Nine files use up the numbers of the day, so the next send finds none free and must not
    // overwrite an earlier file.
    for (int n = 1; n <= 9; ++n)
        writeFile(QDir(dir).filePath(batchName(n)), "sent");
    writeTransferIni(1, QString(), false);
    answerKeys(1);
    carpass::carPassServices(ctx).carpass2(ctx);
    EXPECT_TRUE(said().join('\n').contains(QStringLiteral("al 9 bestanden")));
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(sentBatch(n), "sent");
    // The refusal comes before any change to the queue, so the readings can still go on another
    // day.
    EXPECT_EQ(recids(), (QStringList{"1", "2", "2"}));

    list.send = false;
    carpass::carPassServices(ctx).carpass2(ctx);
    // One opening for each send: the refused one also showed the list first.
    EXPECT_EQ(list.opened, 2);
    EXPECT_EQ(recids(), (QStringList{"1", "2", "2"}));
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join('\n').toStdString();
}

TEST_F(CarPassTransfer, ABatchTheRegistryGotIsNeverSentAgainAndItsMarksFollowLater)
{
    FakeFtps ftp(password);
    writeTransferIni(ftp.port(), ftp.authority(), false);
    list.report = false;
    // Another workstation takes the invoice book for itself while the file goes.
    ctx.workAreas().close(app::slot::header);
    // A second set of work areas stands for the other workstation. The header was closed just
    // above because an exclusive open fails while the table is open elsewhere.
    auto other = std::make_unique<store::WorkAreas>();
    // Called during the transfer; the first call takes the table, later ones find it open already.
    // Returning false lets the transfer go on.
    ui.setProgressWatch([&](const QString &, int) {
        if (!other->area(1).isOpen()) {
            EXPECT_TRUE(other->use(1,
                                   QDir(data).filePath(QStringLiteral("factuur.dbf")),
                                   store::OpenMode::Exclusive)
                                .ok());
        }
        return false;
    });
    answerKeys(3);
    carpass::carPassServices(ctx).carpass2(ctx);
    // The watch refers to other, which is reset further down; left in place, it would use a null
    // pointer in the last send.
    ui.setProgressWatch({});
    EXPECT_EQ(ftp.received(), QStringList{batchName(1)});
    EXPECT_TRUE(ui.messages().last().startsWith(
            QStringLiteral("Car-Pass heeft de gegevens ontvangen, maar de facturen konden niet "
                           "als verstuurd gemarkeerd worden")))
            << s(ui.messages().last());
    // A failed send ends at 1, 2, 2. Here the trailer stays, since the registry has the batch and
    // only the marks are still to be set.
    EXPECT_EQ(recids(), (QStringList{"1", "2", "2", "3"}));

    // Still held: nothing goes, the batch above least of all.
    answerKeys(3);
    carpass::carPassServices(ctx).carpass2(ctx);
    EXPECT_TRUE(ui.messages().last().startsWith(
            QStringLiteral("De facturen van de vorige verzending naar Car-Pass kunnen nog steeds "
                           "niet gemarkeerd worden")))
            << s(ui.messages().last());
    // The second send stops before the list is shown, so the user cannot send the same readings
    // again.
    EXPECT_EQ(list.opened, 1);
    EXPECT_EQ(ftp.received(), QStringList{batchName(1)});

    // Released; a reading queued since goes with the next batch, the old ones get their marks.
    other.reset();
    // The header was closed for the other workstation and must be open again before an invoice can
    // be queued.
    ASSERT_TRUE(ctx.workAreas().use(app::slot::header, QStringLiteral("factuur")).ok());
    queueInvoice(invoice + 2, 555);
    answerKeys(3);
    carpass::carPassServices(ctx).carpass2(ctx);
    EXPECT_TRUE(
            ui.messages().contains(QStringLiteral("De facturen van de vorige verzending naar "
                                                  "Car-Pass zijn nu als verstuurd gemarkeerd.")));
    // The old readings left the queue once their invoices were marked, before the list opened.
    EXPECT_EQ(list.rowsLeft, 1);
    EXPECT_EQ(ftp.received(), (QStringList{batchName(1), batchName(2)}));
    const QByteArray second = ftp.file(batchName(2));
    EXPECT_EQ(second.count("\r\n"), 3) << second.constData(); // header, the new reading, trailer
    // The file holds the reading in seven digits with leading zeros, so 555 becomes 0000555.
    EXPECT_TRUE(second.contains("0000555"));
    EXPECT_FALSE(second.contains("0001234"));
    EXPECT_TRUE(markedInvoice(invoice));
    EXPECT_TRUE(markedInvoice(invoice + 1));
    EXPECT_TRUE(markedInvoice(invoice + 2));
    EXPECT_EQ(recids(), QStringList{});
}

TEST_F(CarPassTransfer, ATrailerLeftByAnInterruptedSendIsReplaced)
{
    FakeFtps ftp(password);
    writeTransferIni(ftp.port(), ftp.authority(), false);
    list.report = false;
    // Closed for a send that never got its answer: the trailer stayed.
    ASSERT_TRUE(ctx.workAreas()
                        .use(app::slot::transferJobs,
                             QStringLiteral("carpass"),
                             store::OpenMode::Exclusive)
                        .ok());
    // Puts the trailer in the queue as a send does, but without a transfer. Unlike a batch the
    // registry has received, this one has to be sent again.
    ASSERT_TRUE(carpass::closeBatch(queue(), QStringLiteral("S0042"), sendDay, 1).ok());
    ASSERT_TRUE(ctx.workAreas().use(app::slot::transferJobs, QStringLiteral("carpass")).ok());
    ASSERT_EQ(recids(), (QStringList{"1", "2", "2", "3"}));
    answerKeys(1);
    carpass::carPassServices(ctx).carpass2(ctx);
    const QList<QByteArray> lines = ftp.file(batchName(1)).split('\n');
    // A second trailer next to the old one would make six pieces.
    ASSERT_EQ(lines.size(), 5); // header, two readings, one trailer, and the end of the last line
    EXPECT_TRUE(lines[3].startsWith("300000004"));
    EXPECT_FALSE(lines[2].startsWith("3"));
    EXPECT_TRUE(markedInvoice(invoice));
}

// The rows hold 1234, 98765 and 555 km. Removing row 1 moves 555 up into it; removing row 2 leaves
// no next row, so row 1 with 98765 becomes current.
TEST_F(CarPassTransfer, AfterARemovalTheNextReadingIsCurrentOrTheLastOne)
{
    queueInvoice(invoice + 2, 555);
    struct Case
    {
        const char *name;
        int removed;
        int current;
        QString currentKm;
    };
    const std::vector<Case> cases = {
            {"the first: the next one", 0, 0, QStringLiteral("0098765")},
            {"one in the middle: the next one", 1, 1, QStringLiteral("0000555")},
            {"the last: the one before", 2, 1, QStringLiteral("0098765")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool hidden = ctx.workAreas().hideDeleted();
        // Deleted records must be visible here or the walk would skip the very ones it has to
        // recall. The old setting is put back before the list is built, so that the removed row no
        // longer counts.
        ctx.workAreas().setHideDeleted(false);
        for (queue().goTop(); !queue().eof(); queue().skip()) {
            if (queue().isDeleted()) {
                ASSERT_TRUE(queue().recall().ok());
            }
        }
        ctx.workAreas().setHideDeleted(hidden);
        carpass::QueueList grid(ctx, queue(), false);
        ASSERT_EQ(grid.rowCount(), 3);
        grid.setCurrentRow(c.removed);
        grid.trigger(c.removed, QStringLiteral("verwijder"));
        ASSERT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(grid.currentRow(), c.current);
        // Column 1 is the reading, in its seven-digit form.
        EXPECT_EQ(grid.cell(grid.currentRow(), 1), c.currentKm);
    }
}

TEST(CarPassFtpOutput, TheFirstLineWithAPhraseAfterItsFirstCharacterDecides)
{
    using carpass::FtpOutcome;
    struct Case
    {
        const char *name;
        QStringList lines;
        FtpOutcome outcome;
    };
    // A phrase counts only with at least one character before it, as in a line that starts with a
    // reply code. Lines are taken in order, so 530 wins over a later 226. Within one line, Unknown
    // host wins even when it stands after Transfer complete.
    const std::vector<Case> cases = {
            {"success", {"220 hello", "226 Transfer complete"}, FtpOutcome::Complete},
            {"at the first character it does not count", {"Transfer complete"}, FtpOutcome::None},
            {"the first matching line decides",
             {"530 Not logged in", "226 Transfer complete"},
             FtpOutcome::NotLoggedIn},
            {"unknown host before the others in a line",
             {"x Transfer complete Unknown host"},
             FtpOutcome::UnknownHost},
            {"nothing", {}, FtpOutcome::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(carpass::readFtpOutcome(c.lines), c.outcome);
    }
}

TEST(CarPassReport, TheTableSpreadsChassisAndKmBetweenBoxLines)
{
    const QStringList lines = carpass::reportTableLines({{QStringLiteral("ABCDEFGHJ12"),
                                                          QStringLiteral("0001234"),
                                                          QStringLiteral("20240308")}});
    ASSERT_EQ(lines.size(), 6); // top, two heading rows, separator, the reading, bottom
    // Columns of 2, 35, 14, 10, 4 and 4 characters between seven box lines, 76 in all.
    for (const QString &l : lines)
        EXPECT_EQ(l.size(), 1 + 2 + 1 + 35 + 1 + 14 + 1 + 10 + 1 + 4 + 1 + 4 + 1)
                << l.toStdString();
    // The top line, two headings and the separator come first, so the reading is at index 4. Each
    // character gets a blank before it, and only the last six digits of the reading are shown:
    // 0001234 prints as 0 0 1 2 3 4.
    const QString reading = lines[4];
    EXPECT_EQ(reading.front(), QChar(0x2502));
    EXPECT_TRUE(reading.contains(QStringLiteral(" 1\u2502 A B C D E F G H J 1 2             \u2502"
                                                " 0 0 1 2 3 4  \u250208/03/2024\u2502")))
            << reading.toStdString();
    EXPECT_TRUE(lines.first().startsWith(QChar(0x250C)));
    EXPECT_TRUE(lines.last().startsWith(QChar(0x2514)));
}

} // namespace

namespace {

TEST_F(CarPassTransfer, WithPdfOnlyTheReportIsAPdfFileReplacedAndShown)
{
    // With this field set, the report goes to a PDF file and the viewer; no print job may appear.
    ASSERT_TRUE(ctx.workAreas()[app::slot::fcvar].replace(u"fcdepannag", true).ok());
    auto viewer = std::make_shared<print::FakePdfViewer>();
    ctx.services.pdfViewer = viewer;
    const carpass::TransferReport report{sendDay,
                                         QStringLiteral("S0042"),
                                         QStringLiteral("0123456749"),
                                         carpass::sentReadings(queue())};
    const QString pdf = install.filePath(QStringLiteral("carpass/carpass20261229.pdf"));
    QDir().mkpath(QFileInfo(pdf).path());
    // A file of the same day already exists and must be replaced, which the text read back below
    // confirms.
    writeFile(pdf, "an earlier report");
    ASSERT_TRUE(carpass::printTransferReport(ctx, report));
    EXPECT_EQ(viewer->shown, QStringList{pdf});
    EXPECT_TRUE(printers.jobs.empty());
    QProcess text;
    // The layout option keeps the blanks between the spread digits, and the dash sends the text to
    // standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Op 29/12/2026 werden de volgende chassisnummers")))
            << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("0123456749")));
    EXPECT_TRUE(out.contains(QStringLiteral(" 0 0 1 2 3 4 "))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("08/03/2024")));
}

} // namespace

namespace {

class CarPassFax : public CarPassTransfer
{
protected:
    void SetUp() override
    {
        CarPassTransfer::SetUp();
        const QString reports = install.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        // The sheet is laid out from this template, so each test needs a copy in its own install
        // directory.
        QFile::copy(QStringLiteral(TARV_TEST_SCRIPTS "/../reports/carpassfax2.rpt"),
                    QDir(reports).filePath(QStringLiteral("carpassfax2.rpt")));
    }
    // Queues readings until the queue holds n of them.
    void queueUpTo(int n)
    {
        // The base fixture has already queued two, so the count starts at 2. A call with 20 adds
        // the readings 1002 to 1019.
        for (int i = 2; i < n; ++i) {
            // The question comes from the tenth reading on, and its answer must be ready before
            // queueInvoice runs. With n at 3 it is not asked.
            if (i + 1 >= 10) // the question to open the send window
                ui.answer(app::Answer::No);
            queueInvoice(invoice + i, 1000 + i);
        }
    }
    int liveReadings()
    {
        // Opens the table again in its slot, so the count does not depend on how the code under
        // test left it.
        ctx.workAreas().use(app::slot::transferJobs, QStringLiteral("carpass"));
        return static_cast<int>(carpass::queuedInvoices(queue()).size());
    }
    // The template's rows start two rows down the page (its top).
    QStringList sheetColumn(const print::Recorder &sheet, double col)
    {
        QStringList out;
        for (int row = 1; row <= carpass::faxRows; ++row) {
            // The rows are two lines apart: the first is at 14 and the fifteenth at 42.
            const print::TextItem *t = sheet.textAt(1, 12 + 2 * row, col);
            // Keeps a place where nothing was printed apart from a row that was printed blank,
            // which gives a single blank.
            out << (t ? t->text : QStringLiteral("<none>"));
        }
        return out;
    }
};

TEST_F(CarPassFax, FifteenReadingsGoOnTheSheetAndNoPutsOnlyThoseBack)
{
    queueUpTo(20);
    ASSERT_EQ(liveReadings(), 20);
    // One removed earlier stays removed whatever the answer.
    queue().goTop();
    // Finds the first reading, 1234 km on the fixture's invoice, which leaves 19 in the queue.
    ASSERT_TRUE(queue().locate([](const store::WorkArea &a) { return a.text(u"recid") == u"2"; }));
    ASSERT_TRUE(queue().deleteRecord().ok());

    print::Recorder sheet;
    // The sheet asks its question while it runs, so the answer is set beforehand. No puts back the
    // fifteen readings it took.
    ui.answer(app::Answer::No);
    carpass::carpassfax(ctx, sheet);
    EXPECT_TRUE(sheet.finished);
    const QStringList km = sheetColumn(sheet, 50);
    EXPECT_EQ(km.size(), 15);
    EXPECT_EQ(km.first(), QStringLiteral("     98765")); // the second queued, leading zeros gone
    // With 19 readings waiting, all fifteen rows are filled.
    EXPECT_FALSE(km.contains(QStringLiteral(" ")));
    EXPECT_EQ(sheet.textAt(1, 14, 11)->text,
              QStringLiteral(" A B C D E F G H J 1 2      ").leftJustified(34));
    EXPECT_EQ(sheet.textAt(1, 14, 64)->text, QStringLiteral("09 03 2024"));
    // Still 19 and not 20: the reading deleted above was not recalled along with the fifteen.
    EXPECT_EQ(liveReadings(), 19);

    ui.answer(app::Answer::Yes);
    print::Recorder second;
    carpass::carpassfax(ctx, second);
    // Yes lets the fifteen go, and 19 less 15 leaves 4 for a next sheet.
    EXPECT_EQ(liveReadings(), 4);
    EXPECT_FALSE(markedInvoice(invoice + 5)); // the sheet marks nothing
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join('\n').toStdString();
}

TEST_F(CarPassFax, ThreeReadingsLeaveTwelveBlankRows)
{
    queueUpTo(3);
    print::Recorder sheet;
    ui.answer(app::Answer::Yes);
    carpass::carpassfax(ctx, sheet);
    const QStringList km = sheetColumn(sheet, 50);
    // The sheet has fifteen rows whatever the queue holds, and the twelve left over are printed as
    // single blanks.
    EXPECT_EQ(km.count(QStringLiteral(" ")), 12) << km.join('|').toStdString();
    EXPECT_EQ(liveReadings(), 0);
    // The date stands in the head of the sheet, above the first row at 14.
    ASSERT_NE(sheet.textAt(1, 7, 60), nullptr);
    EXPECT_EQ(sheet.textAt(1, 7, 60)->text, QStringLiteral("Datum: 29 12 2026"));
}

} // namespace
