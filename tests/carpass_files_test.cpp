/*
 * Checks the files and settings kept beside the Car-Pass calls: numbered request and answer files,
 * the send log and carpass.ini. The first three tests call the library functions directly on a
 * temporary directory and compare names, bytes or values. The last one runs a whole send through
 * the CarPassRun fixture against a fake service, so it calls writeIni() before send() and then
 * reads the outcome from the files in carpass/.
 */
#include "carpass/callfiles.h"
#include "carpass/carpassini.h"
#include "carpass/sendlog.h"
#include "carpass_fixture.h"

namespace {

TEST(CarPassFiles, TheNumberIsTheFirstFreeOneOfItsLetterAndDay)
{
    QTemporaryDir dir;
    const QDate day(2024, 3, 15);
    auto touch = [&](const QString &name) { writeFile(dir.filePath(name), "x"); };
    // existing lists the files put in the directory before the number is asked for. letter is the
    // part between WEB and the date, empty in names such as WEB2403151.txt.
    struct Case
    {
        const char *name;
        QStringList existing;
        QString letter;
        int number;
    };
    QStringList firstNine;
    for (int n = 1; n <= 9; ++n)
        firstNine << QStringLiteral("WEBR240315%1.txt").arg(n);
    // Numbers 1 to 99 are taken here, so the first free one is 100: the number is not held to two
    // digits.
    QStringList hundred;
    for (int n = 1; n <= 99; ++n)
        hundred << QStringLiteral("WEB240315%1.txt").arg(n);
    // The search looks for a gap, not for the highest number plus one: with 1, 3 and 4 taken it
    // gives 2. For an empty letter on this day, OUT2403151, WEB2403141 and WEBR2403151 all leave
    // number 1 free.
    const std::vector<Case> cases = {
            {"first of the day", {}, {}, 1},
            {"answers and other days do not count",
             {"OUT2403151.txt", "WEB2403141.txt", "WEBR2403151.txt"},
             {},
             1},
            {"a gap is filled", {"WEB2403151.txt", "WEB2403153.txt", "WEB2403154.txt"}, {}, 2},
            {"the tenth is one character longer", firstNine, QStringLiteral("R"), 10},
            {"past 99 it goes on", hundred, {}, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the previous case would take up numbers in this one, so the directory is
        // emptied and made again.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        for (const QString &f : c.existing)
            touch(f);
        EXPECT_EQ(carpass::firstFreeNumber(dir.path(), c.letter, day), c.number);
    }
    // The number goes in without leading zeros, and request and answer share letter, day and
    // number.
    const carpass::CallFiles tenth = carpass::callFiles(dir.path(), QStringLiteral("R"), day, 10);
    EXPECT_EQ(QFileInfo(tenth.request).fileName(), QStringLiteral("WEBR24031510.txt"));
    EXPECT_EQ(QFileInfo(tenth.response).fileName(), QStringLiteral("OUTR24031510.txt"));
}

TEST(CarPassFiles, TheSendLogGrowsLineByLineInWindows1252)
{
    QTemporaryDir install;
    writeFile(install.filePath(QStringLiteral("carpass/chassistocarpass.txt")), "oud\r\n");
    // The line break inside the description must come out as a blank, otherwise one reading would
    // take two lines of the log.
    ASSERT_TRUE(carpass::appendToSendLog(
            install.path(),
            carpass::readingLine(QStringLiteral("VF1ÉCLAIR"),
                                 12345,
                                 QDate(2024, 3, 8),
                                 QStringLiteral("PROCESSED  Kilométrage\naccepté"))));
    // The chassis number of 9 characters is padded to 17 and followed by one blank before the
    // first description.
    ASSERT_TRUE(carpass::appendToSendLog(install.path(),
                                         carpass::activityLine({QStringLiteral("VF1ÉCLAIR"),
                                                                QStringLiteral("pneus  "),
                                                                QStringLiteral("été   "),
                                                                2,
                                                                QStringLiteral("Kléber "),
                                                                QStringLiteral("WINTER     "),
                                                                9})));
    // A chassis number of 20 characters is cut to 17. With 0 as the first of the two numbers the
    // line ends after the descriptions, without the brand, the type or the last number.
    ASSERT_TRUE(
            carpass::appendToSendLog(install.path(),
                                     carpass::activityLine({QStringLiteral("12345678901234567890"),
                                                            QStringLiteral("x "),
                                                            QStringLiteral("y "),
                                                            0,
                                                            QStringLiteral("K "),
                                                            QStringLiteral("WINTER "),
                                                            9})));
    // In Windows-1252 É and é are one byte each, 0xC9 and 0xE9. Some literals are split after the
    // escape because a hex escape takes in every hex digit that follows, such as the C of CLAIR or
    // the b of Kléber.
    EXPECT_EQ(readFile(install.filePath(QStringLiteral("carpass/chassistocarpass.txt"))),
              QByteArray("oud\r\n"
                         "VF1\xc9"
                         "CLAIR              12345    2024-03-08    PROCESSED  "
                         "Kilom\xe9trage accept\xe9\r\n"
                         "VF1\xc9"
                         "CLAIR         pneus  \xe9t\xe9    2    Kl\xe9"
                         "ber WINTER      9\r\n"
                         "12345678901234567 x y \r\n"));
}

TEST(CarPassFiles, TheSettingsFileGivesHostsAndDefaults)
{
    QTemporaryDir install;
    // Without a carpass.ini the defaults hold and the host is empty.
    carpass::CarPassIni none = carpass::readCarPassIni(install.path());
    EXPECT_TRUE(none.hostFor(QStringLiteral("S1")).isEmpty());
    EXPECT_EQ(none.connectTimeoutMs, 10000);
    EXPECT_EQ(none.timeoutMs, 30000);
    EXPECT_EQ(none.pendingWords, QStringList{QStringLiteral("PENDING")});
    writeFile(install.filePath(QStringLiteral("carpass.ini")),
              "productionhost=pro.example:443\ntesthost=test.example\ntestsenderid=T9\n"
              "cabundle=certs/ca.pem\ntimeoutms=0\npendingwords=A, B\n");
    const carpass::CarPassIni ini = carpass::readCarPassIni(install.path());
    // The sender id is trimmed and then compared whole: T9 between blanks gets the test host,
    // while T gets the production host.
    EXPECT_EQ(ini.hostFor(QStringLiteral(" T9 ")), QStringLiteral("test.example"));
    EXPECT_EQ(ini.hostFor(QStringLiteral("T")), QStringLiteral("pro.example:443"));
    // A relative cabundle path is resolved against the install directory.
    EXPECT_EQ(ini.caBundle, install.filePath(QStringLiteral("certs/ca.pem")));
    // A time limit of 0 in the file does not replace the default.
    EXPECT_EQ(ini.timeoutMs, 30000);
    EXPECT_EQ(ini.pendingWords, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

using CarPassNumbering = CarPassRun;

TEST_F(CarPassNumbering, StatusAndDescriptionTakeTheObservationsNumber)
{
    // The files are numbered under the day of sending, so the expected names use today and not the
    // invoice date set by the fixture.
    const QString day = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    const QString dir = install.filePath(QStringLiteral("carpass"));
    auto at = [&](const char *kind) {
        return dir + QStringLiteral("/") + QLatin1String(kind) + day + QStringLiteral("2.txt");
    };
    writeFile(dir + QStringLiteral("/WEB") + day + QStringLiteral("1.txt"), "earlier");
    // These leftovers already have number 2 under the letters R and W. They must not push the
    // observation on to 3, and the run replaces their contents.
    writeFile(at("OUTR"), "an old answer");
    writeFile(at("WEBW"), "an old body");
    const QString guid = QStringLiteral("abc-1");
    FakeCarPass fake({{QStringLiteral("POST /api/observation"),
                       {{201, QStringLiteral("{\"requestGuid\":\"abc-1\"}")}}},
                      {QStringLiteral("GET /api/observation/abc-1/status"),
                       {{200, QStringLiteral("{\"status\":\"PROCESSED\"}")}}},
                      {QStringLiteral("POST /api/observation/abc-1/description"),
                       {{200, QStringLiteral("{\"errors\":null}")}}}});
    writeIni(fake);
    send();
    EXPECT_TRUE(marked());
    EXPECT_EQ(readFile(at("OUT")), QByteArray("{\"requestGuid\":\"abc-1\"}"));
    EXPECT_EQ(readFile(at("OUTR")), QByteArray("{\"status\":\"PROCESSED\"}"));
    EXPECT_EQ(readFile(at("OUTW")), QByteArray("{\"errors\":null}"));
    EXPECT_TRUE(readFile(at("WEBW")).startsWith("{\"activities\""));
    // The request file holds one member per line.
    const QList<QByteArray> lines = readFile(at("WEB")).split('\n');
    // Splitting at the line feed leaves the carriage returns in place and gives nine pieces: the
    // opening brace, six member lines, the closing brace and what follows the last line feed.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], QByteArray("{\r"));
    EXPECT_EQ(lines[3], QByteArray("\"odometerReading\":123456,\r"));
    EXPECT_EQ(lines[7], QByteArray("}\r"));
    EXPECT_EQ(readFile(dir + QStringLiteral("/WEB") + day + QStringLiteral("1.txt")),
              QByteArray("earlier"));
}

} // namespace
