// The import of the previous version's data, from a folder of old-layout tables written by
// python3-dbf.

#include "maintenance_install.h"

#include "maintenance/importdb.h"
#include "store/tableops.h"
#include "tables/alltables.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <map>
#include <string>

namespace {

// Old layouts: customers with four remark lines and a separate model, used cars with a model,
// a configuration with the values the listing shows; no `werk`.
const char *const oldTables = R"(
import dbf, sys, datetime
d = sys.argv[1]
def make(name, spec, rows):
    t = dbf.Table(d + '/' + name + '.dbf', spec, dbf_type='vfp', codepage='cp1252')
    t.open(dbf.READ_WRITE)
    for r in rows:
        t.append(r)
    t.close()
day = datetime.date(2019, 5, 14)
make('factuur', 'factnr N(8,0); factdatum D; type C(8); klantnaam C(32); chassisnr C(17); nummerpl C(10)',
     [(20190001, day, 'okkaz 21', 'PEETERS', 'WVW123', '1ABC123'),
      (20190002, day, 'factuur ', 'JANSSENS', 'XYZ', '2DEF456')])
make('verkoop', 'factnr N(8,0); artikel C(16); beschrijf M; artbtw N(5,2)',
     [(20190001, 'OKK', 'okkazie op 14/05/2019', 6), (20190002, 'OLIE', 'olie', 6)])
make('codes', 'artikel C(16); omschr C(40)', [('OLIE', 'olie 5W30')])
make('offverk', 'factnr N(8,0); artikel C(16); artbtw N(5,2)', [(20190009, 'BAND', 0)])
make('fcvar', 'fcnaam C(40); cpsenderid C(10); btwnummer C(15)', [('GARAGE OUD', '4711', '0123456789')])
make('klanten', 'nummerpl C(10); klantnaam C(32); klantbtw C(15); merk C(20); model C(20); '
     'brandstof C(1); opm1 C(40); opm2 C(40); opm3 C(40); opm4 C(40)',
     [('1ABC123', 'PEETERS', '0123456789', 'BMW ', '1 serie', 'D', 'eerste', 'tweede', '', 'vierde'),
      ('2DEF456', 'JANSSENS', 'BE0987654321', 'Opel', 'Corsa', 'B', 'x', '', '', ''),
      ('3GHI789', 'MAES', '', 'Fiat', 'Panda', 'G', '', '', '', '')])
make('okkazie', 'chassis C(17); merk C(20); model C(20); brandstof C(1)',
     [('WVW123', 'VW', 'Golf', 'D'), ('ABC999', 'Audi', 'A3', 'X')])
)";

// Puts a folder of old tables beside the new data and records the end action instead of ending
// anything. The hashes in before prove that an import only reads the old folder; a test that
// changes that folder itself has to take them again before it runs the import.
class Import : public maintenancetest::Install
{
protected:
    void SetUp() override
    {
        Install::SetUp();
        oldDir = path(QStringLiteral("oud"));
        ASSERT_TRUE(QDir().mkpath(oldDir));
        QProcess p;
        // With -c the script text is itself the argument, and oldDir reaches it as sys.argv[1].
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QString::fromLatin1(oldTables), oldDir});
        // This also fails when the interpreter cannot be started, not just when it takes longer
        // than 30 seconds.
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        before = fingerprint();
        // The action receives the path of the configuration listing, so ended holds one entry per
        // completed import and stays empty after a refusal.
        ctx->services.importEndAction = [this](app::RunContext &, const QString &listing) {
            ended << listing;
        };
    }

    // The answer is queued first because runImport() asks for the confirmation word. With the
    // folder given as an argument, it does not ask for a folder.
    maintenance::ImportOutcome run(const QString &answer = QStringLiteral("IMPORT"))
    {
        ui.answerField(answer);
        return maintenance::runImport(*ctx, oldDir);
    }

    // Every file of the old folder (or of dir) with its contents' hash.
    using Fingerprint = std::map<std::string, std::string>; // readable when a test fails
    Fingerprint fingerprint() const { return fingerprint(oldDir); }
    Fingerprint fingerprint(const QString &dir) const
    {
        Fingerprint files;
        // Without the subdirectory flag the files directly in the folder are taken and the folders
        // below it are left out.
        QDirIterator it(dir, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            files[s(file)] = QCryptographicHash::hash(readFile(file, "<missing>"),
                                                      QCryptographicHash::Sha256)
                                     .toHex()
                                     .toStdString();
        }
        return files;
    }

    // The record of the table whose field holds the value, in slot 1; false when none.
    bool find(const QString &name, const QString &field, const QString &value)
    {
        // The returned error counts as true when the table did not open, and that too is answered
        // with false.
        if (ctx->workAreas().use(1, table(name)))
            return false;
        // A found record stays current, so the tests read its other fields through area() straight
        // afterwards. The comparison is on text, so a number is looked up as "20190001".
        return area().locate([&](const store::WorkArea &a) { return a.text(field) == value; });
    }

    bool printed(const QString &line) const { return ui.printed().contains(line); }

    QString oldDir;
    Fingerprint before;
    QStringList ended;
};

// Follows one complete import: record counts, messages, converted fields, the link between car and
// invoice, the listing and the end action.
TEST_F(Import, TakesOverDocumentsCustomersAndUsedCarsAndEndsTheProgram)
{
    // A line that was there before the import, with rate 6, to tell it from the lines brought in.
    // Unlike records in factuur, it does not make the import refuse.
    add(QStringLiteral("offverk"),
        {{QStringLiteral("factnr"), 20180001}, {QStringLiteral("artbtw"), 6}});
    // The import needs the table free, and the appended line has to be in the file.
    ctx->workAreas().closeAll();

    ASSERT_EQ(run(), maintenance::ImportOutcome::Done);

    // The counts are those of the rows in the script, so no record was lost or taken twice.
    EXPECT_EQ(records(QStringLiteral("factuur")), 2);
    EXPECT_EQ(records(QStringLiteral("verkoop")), 2);
    EXPECT_EQ(records(QStringLiteral("codes")), 1);
    EXPECT_EQ(records(QStringLiteral("klanten")), 3);
    EXPECT_EQ(records(QStringLiteral("okkazie")), 2);
    EXPECT_TRUE(printed(QStringLiteral("database factuur is gecopieerd en ge-reindexed")));
    EXPECT_TRUE(printed(QStringLiteral("database verkoop is gecopieerd")));
    EXPECT_TRUE(printed(QStringLiteral("de btw van elk artikel van offverk wordt op 21% gezet")));
    EXPECT_TRUE(printed(QStringLiteral("database werk is niet gevonden in het oude programma, "
                                       "data niet geconverteerd")));
    EXPECT_TRUE(printed(QStringLiteral("gedaan, het programma wordt afgesloten")));

    // The rate 21 only on the lines brought in.
    for (const auto &[number, rate] : {std::pair{"20180001", 6}, {"20190009", 21}}) {
        ASSERT_TRUE(find(QStringLiteral("offverk"), QStringLiteral("factnr"), number)) << number;
        EXPECT_EQ(s(area().number(u"artbtw").toString()), s(store::Decimal(rate).toString(2)))
                << number;
    }
    ASSERT_TRUE(find(QStringLiteral("verkoop"), QStringLiteral("factnr"), "20190002"));
    // The old sales line had rate 6, so the new rate replaces a filled value as well as a zero.
    EXPECT_EQ(s(area().number(u"artbtw").toString()), s(store::Decimal(21).toString(2)));

    // The expected fields of one converted customer, found by plate.
    struct Customer
    {
        const char *plate, *vat, *merk, *remarks;
        bool diesel, benzine;
    };
    // The number 0123456789 gains the country letters and dots, BE0987654321 gets the same form
    // without a second BE, and an empty one stays empty. Make and model are joined with one space
    // although "BMW " ends in one. Four remark lines become one text with three carriage returns,
    // also where lines are empty. Fuel D sets diesel, B sets benzine, and G sets neither.
    for (const Customer &c :
         {Customer{"1ABC123",
                   "BE 0123.456.789",
                   "BMW 1 serie",
                   "eerste\rtweede\r\rvierde",
                   true,
                   false},
          Customer{"2DEF456", "BE 0987.654.321", "Opel Corsa", "x\r\r\r", false, true},
          Customer{"3GHI789", "", "Fiat Panda", "\r\r\r", false, false}}) {
        SCOPED_TRACE(c.plate);
        ASSERT_TRUE(find(QStringLiteral("klanten"), QStringLiteral("nummerpl"), c.plate));
        EXPECT_EQ(s(area().text(u"klantbtw")), c.vat);
        EXPECT_EQ(s(area().text(u"merk")), c.merk);
        // The model has moved into merk, so its own field must be empty or the name would be held
        // twice.
        EXPECT_EQ(s(area().text(u"model")), "");
        EXPECT_EQ(s(area().text(u"klantopm")), c.remarks);
        EXPECT_EQ(area().logical(u"diesel"), c.diesel);
        EXPECT_EQ(area().logical(u"benzine"), c.benzine);
    }

    // Invoice 20190001 has type "okkaz 21" and this chassis number; its number, customer and date
    // have to appear on the car.
    ASSERT_TRUE(find(QStringLiteral("okkazie"), QStringLiteral("chassis"), "WVW123"));
    EXPECT_EQ(s(area().text(u"merk")), "VW Golf");
    EXPECT_TRUE(area().logical(u"diesel"));
    // Linked to its sale invoice.
    EXPECT_EQ(area().value(u"factnr").toInt(), 20190001);
    EXPECT_EQ(s(area().text(u"klantnaam")), "PEETERS");
    EXPECT_EQ(area().date(u"factdat"), QDate(2019, 5, 14));
    // No invoice carries this chassis number and fuel X is no known letter, so the invoice number
    // stays 0 and neither flag is set.
    ASSERT_TRUE(find(QStringLiteral("okkazie"), QStringLiteral("chassis"), "ABC999"));
    EXPECT_FALSE(area().logical(u"diesel") || area().logical(u"benzine"));
    EXPECT_EQ(area().value(u"factnr").toInt(), 0);

    // The old configuration is written out as text in fcvar.txt, so its values can still be read
    // after the import.
    const QString listing = readFile(path(QStringLiteral("fcvar.txt")), "<missing>");
    EXPECT_TRUE(listing.contains(QStringLiteral("GARAGE OUD"))) << s(listing);
    EXPECT_TRUE(listing.contains(QStringLiteral("4711"))) << s(listing);
    // Exactly one call, with the path of the listing just written.
    EXPECT_EQ(ended, QStringList{path(QStringLiteral("fcvar.txt"))});
    EXPECT_EQ(fingerprint(), before);
}

// An import adds records to what is there, so a second one would double the data; the filled
// factuur table is what stops it.
TEST_F(Import, ASecondRunIsRefusedAndChangesNothing)
{
    ASSERT_EQ(run(), maintenance::ImportOutcome::Done);
    // The first run has filled this list, and the last checks must see the second run alone.
    ended.clear();
    ASSERT_EQ(run(), maintenance::ImportOutcome::Refused);
    // The refusal names the way on.
    EXPECT_TRUE(printed(QStringLiteral("database factuur bevat al gegevens, er werd niets "
                                       "geïmporteerd; \"Ledigen\" maakt de data eerst leeg")));
    // Still the counts of one import.
    EXPECT_EQ(records(QStringLiteral("factuur")), 2);
    EXPECT_EQ(records(QStringLiteral("klanten")), 3);
    EXPECT_EQ(records(QStringLiteral("okkazie")), 2);
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(fingerprint(), before);
}

// The word is compared exactly: lower case, an empty answer and one wrong letter are all turned
// down before anything is read or written.
TEST_F(Import, AnyAnswerButImportInCapitalsDoesNothing)
{
    for (const QString &answer :
         {QStringLiteral("import"), QStringLiteral(""), QStringLiteral("IMPORX")}) {
        SCOPED_TRACE(s(answer));
        EXPECT_EQ(run(answer), maintenance::ImportOutcome::NotConfirmed);
        EXPECT_TRUE(printed(QStringLiteral("geen actie ondernomen")));
    }
    EXPECT_EQ(records(QStringLiteral("factuur")), 0);
    // The listing is part of a confirmed import, so it may not appear here.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("fcvar.txt"))));
    EXPECT_TRUE(ended.isEmpty());
}

// A folder that does not exist is a refusal, not a missing confirmation: the user did answer with
// the right word.
TEST_F(Import, AMissingPreviousFolderImportsNothing)
{
    ui.answerField(QStringLiteral("IMPORT"));
    EXPECT_EQ(maintenance::runImport(*ctx, path(QStringLiteral("bestaatniet"))),
              maintenance::ImportOutcome::Refused);
    EXPECT_EQ(records(QStringLiteral("klanten")), 0);
    EXPECT_TRUE(ended.isEmpty());
}

} // namespace

namespace {

// Without a folder argument runImport() asks a second question after the confirmation, and a
// completed import stores the answer for the next time.
TEST_F(Import, AsksForThePreviousFolderAndRemembersIt)
{
    // Nothing has been stored yet, so the built-in folder is offered.
    EXPECT_EQ(maintenance::rememberedPreviousDir(*ctx), maintenance::previousVersionDataDir);
    // Escape at the folder, or an emptied folder, imports nothing.
    for (const auto &[text, key] :
         {std::pair{oldDir, app::Key::Escape}, std::pair{QString(), app::Key::Enter}}) {
        // The answers are used up in the order they are queued: the word first, then the folder.
        ui.answerField(QStringLiteral("IMPORT"));
        // In the first round the text is a good folder, so it is the Escape key alone that
        // cancels; in the second it is the empty text.
        ui.answerField(text, key);
        EXPECT_EQ(maintenance::runImport(*ctx), maintenance::ImportOutcome::NotConfirmed);
    }
    EXPECT_EQ(records(QStringLiteral("klanten")), 0);

    ui.answerField(QStringLiteral("IMPORT"));
    ui.answerField(oldDir);
    ASSERT_EQ(maintenance::runImport(*ctx), maintenance::ImportOutcome::Done);
    EXPECT_EQ(records(QStringLiteral("klanten")), 3);
    // The next question would now propose this folder in place of the built-in one.
    EXPECT_EQ(maintenance::rememberedPreviousDir(*ctx), oldDir);
    EXPECT_EQ(fingerprint(), before);
}

// Both the old folder and the confirmation are good here, so the data directory in the
// configuration is the one reason to refuse.
TEST_F(Import, IsRefusedWithACloudDataDirectory)
{
    const QString cloud = path(QStringLiteral("cloud"));
    // The directory really exists, so the refusal cannot come from a path that is not found.
    ASSERT_TRUE(QDir().mkpath(cloud));
    ASSERT_TRUE(ctx->workAreas().use(app::slot::fcvar, table(QStringLiteral("fcvar"))).ok());
    // The whole configuration is read and written back with one field changed, which keeps the
    // other settings as they were.
    config::FcVar fc = config::readFcVar(area(app::slot::fcvar));
    fc.datadir = cloud;
    ASSERT_TRUE(config::writeFcVar(area(app::slot::fcvar), fc).ok());

    ASSERT_EQ(run(), maintenance::ImportOutcome::Refused);
    EXPECT_TRUE(printed(QStringLiteral("de import kan niet met een cloud data directory, er werd "
                                       "niets geïmporteerd")));
    EXPECT_EQ(records(QStringLiteral("factuur")), 0);
    EXPECT_EQ(records(QStringLiteral("klanten")), 0);
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(fingerprint(), before);
}

// A table that cannot be converted stops the whole import: the tables converted before it are
// not taken over either, and the line says which table and why.
TEST_F(Import, ACutTableImportsNothing)
{
    QFile lines(QDir(oldDir).filePath(QStringLiteral("verkoop.dbf")));
    ASSERT_TRUE(lines.open(QIODevice::ReadWrite));
    // A record is 1 + 8 + 16 + 4 + 5 = 34 bytes: delete mark, number, article, memo pointer and
    // rate. Two records take 68, so cutting 45 leaves less than one whole record while the header
    // still counts 2.
    ASSERT_TRUE(lines.resize(lines.size() - 45));
    lines.close();
    // The test has changed the old folder itself, so the hashes are taken again.
    before = fingerprint();

    // The store's reason in the screen's language.
    for (const auto &[language, reason] :
         {std::pair{app::Language::Dutch, "de kop telt 2 records, het bestand bevat er 0"},
          std::pair{app::Language::French,
                    "l'en-tête compte 2 enregistrements, le fichier en contient 0"}}) {
        // The language changes the reason in the middle of the line; the sentence around it stays
        // Dutch.
        ui.setLanguage(language);
        // The second round also starts from empty tables, because the first one was refused
        // without taking anything over.
        EXPECT_EQ(run(), maintenance::ImportOutcome::Refused);
        EXPECT_TRUE(printed(QStringLiteral("de import werd gestopt bij database verkoop: ")
                            + QString::fromUtf8(reason)
                            + QStringLiteral(", er werd niets geïmporteerd")))
                << s(ui.printed().join(u'\n'));
    }
    for (const char *name : {"factuur", "verkoop", "codes", "klanten", "okkazie"})
        EXPECT_EQ(records(QString::fromLatin1(name)), 0) << name;
    // The configuration record of the new program is still there and still the only one.
    EXPECT_EQ(records(QStringLiteral("fcvar")), 1);
    EXPECT_FALSE(printed(QStringLiteral("gedaan, het programma wordt afgesloten")));
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(fingerprint(), before);
    // No work folder is left behind.
    EXPECT_TRUE(QDir(tarvdir).entryList({QStringLiteral("import*")}, QDir::Dirs).isEmpty());
}

// A checked table that cannot take its place in the data puts back the ones that already did:
// the data stays as it was, and the line names the table and why in the screen's language.
TEST_F(Import, AFailedSwitchIntoTheDataPutsEveryTableBack)
{
    const QString data = path(QStringLiteral("data"));
    // Hashes and not record counts, because a table that was put back has to be the same file byte
    // for byte.
    const Fingerprint dataBefore = fingerprint(data);
    struct Case
    {
        // Failing at the first table leaves nothing to put back; failing at the last means that
        // all the others have to be.
        const char *table; // the first and the last table switched
        app::Language language;
        const char *reason;
    };
    for (const Case &c :
         {Case{"factuur",
               app::Language::Dutch,
               "het bestand kan niet gelezen of geschreven worden"},
          Case{"klanten", app::Language::French, "le fichier ne peut pas être lu ou écrit"}}) {
        SCOPED_TRACE(c.table);
        ui.setLanguage(c.language);
        // A folder in the way of the copy that is written beside the table to replace it.
        const QString obstacle = QDir(data).filePath(QString::fromLatin1(c.table)
                                                     + QStringLiteral(".dbf.copy-tmp"));
        // The obstacle is a folder with another folder inside, so it can be neither overwritten as
        // a file nor removed as an empty folder.
        ASSERT_TRUE(QDir().mkpath(obstacle + QStringLiteral("/in-de-weg")));
        EXPECT_EQ(run(), maintenance::ImportOutcome::Refused);
        // Taken away before the next round, which otherwise would stop at factuur again and never
        // reach klanten.
        ASSERT_TRUE(QDir(obstacle).removeRecursively());

        const QString start = QStringLiteral("de import werd gestopt bij database ")
                              + QString::fromLatin1(c.table) + QStringLiteral(": ")
                              + QString::fromUtf8(c.reason);
        const QStringList shown = ui.printed();
        // Just the beginning and the end are compared, which leaves room for further detail after
        // the reason.
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString &line) {
            return line.startsWith(start)
                   && line.endsWith(QStringLiteral(", er werd niets geïmporteerd"));
        })) << s(shown.join(u'\n'));
        // For klanten the other tables had already been switched, so this shows that they came
        // back.
        EXPECT_EQ(fingerprint(data), dataBefore);
        EXPECT_FALSE(printed(QStringLiteral("gedaan, het programma wordt afgesloten")));
        EXPECT_TRUE(ended.isEmpty());
    }
    EXPECT_TRUE(QDir(tarvdir).entryList({QStringLiteral("import*")}, QDir::Dirs).isEmpty());

    // With nothing in the way the same import goes through.
    ui.setLanguage(app::Language::Dutch);
    // Also shows that the two failed attempts left nothing that makes a later import refuse.
    ASSERT_EQ(run(), maintenance::ImportOutcome::Done);
    EXPECT_EQ(records(QStringLiteral("factuur")), 2);
    EXPECT_EQ(records(QStringLiteral("klanten")), 3);
    // The earlier tables are kept under such names during the switch; once it has succeeded none
    // may remain.
    EXPECT_TRUE(QDir(data).entryList({QStringLiteral("*.voorimport.*")}).isEmpty());
    EXPECT_EQ(fingerprint(), before);
}

// An old value longer than its new field is cut with a line on the screen and in the log.
TEST_F(Import, AValueTooLongIsReportedAndLogged)
{
    // The old table is made from the current definition of codes with one field widened, so that
    // field is the one thing that cannot fit.
    QList<store::FieldDef> fields;
    int width = 0;
    for (const store::TableDef &def : tables::allTables()) {
        if (def.name == QLatin1String("codes"))
            fields = def.fields;
    }
    for (store::FieldDef &f : fields) {
        if (f.name == QLatin1String("artikel")) {
            // The present length is kept before 20 is added, because it decides where the value is
            // cut.
            width = f.length;
            f.length += 20;
        }
    }
    // Stays 0 when the table or the field is not found by name, and the rest of the test would
    // then prove nothing.
    ASSERT_GT(width, 0);
    const QString oldCodes = QDir(oldDir).filePath(QStringLiteral("codes.dbf"));
    // Replaces the codes table that the script wrote.
    ASSERT_TRUE(store::createTable(oldCodes, fields, true).ok());
    {
        store::WorkAreas areas;
        ASSERT_TRUE(areas.use(1, oldCodes).ok());
        ASSERT_TRUE(areas.area(1).appendBlank().ok());
        // Five characters more than the new field holds, yet well within the old one, which has
        // room for 20 more.
        ASSERT_TRUE(areas.area(1).replace(u"artikel", QString(width + 5, u'A')).ok());
        // The record has to be in the file before the hashes are taken and the import reads it.
        ASSERT_TRUE(areas.area(1).table()->flush().ok());
    }
    before = fingerprint();

    // A value that is cut does not stop the import, unlike a table that cannot be read.
    ASSERT_EQ(run(), maintenance::ImportOutcome::Done);
    // The line names table, record and field, so the full value can be looked up in the old data.
    const QString line = QStringLiteral("database codes record 1: de waarde van artikel past niet "
                                        "in het nieuwe veld en werd ingekort of leeg gelaten");
    EXPECT_TRUE(printed(line)) << s(ui.printed().join(u'\n'));
    EXPECT_TRUE(QString::fromLatin1(readFile(path(QStringLiteral("eventlog.txt")), "<missing>"))
                        .contains(line));
    // The first characters are kept, exactly as many as the new field holds.
    ASSERT_TRUE(find(QStringLiteral("codes"), QStringLiteral("artikel"), QString(width, u'A')));
}

} // namespace
