// What the store refuses, and says why: a count that lies, a journal it will not replay, a
// value that does not fit; every refusal with its text in Dutch and French and its line in
// the log with the table, the file and the English reason.

#include "store/damagetext.h"
#include "store/fileio.h"
#include "store/journal.h"
#include "store/table.h"
#include "store/tableops.h"
#include "store/unitofwork.h"
#include "store/workareas.h"
#include "store_testutil.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace store;

namespace {

const QList<FieldDef> Fields{{"NAAM", 'C', 10, 0}, {"NR", 'N', 4, 0}, {"GEBOREN", 'D', 8, 0}};

// A table of records, its header then made to count `counted`.
QString tableOf(const QTemporaryDir &dir, int records, int counted)
{
    const QString path = dir.filePath("klanten.dbf");
    {
        Error e;
        auto t = Table::create(path, Fields, &e);
        EXPECT_TRUE(t) << e.reason.toStdString();
        for (int i = 1; t && i <= records; ++i)
            EXPECT_FALSE(t->append({QStringLiteral("klant"), i}));
    }
    QByteArray bytes = readFile(path);
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char((counted >> (8 * i)) & 0xFF);
    writeFile(path, bytes);
    return path;
}

TEST(Refusal, AHeaderCountingTooFewRecordsIsDamageUntilTheyAreCountedIn)
{
    struct Case
    {
        const char *what;
        int records, counted;
        bool opens;
    };
    const Case cases[] = {
            {"counted right", 50, 50, true},
            // The record an append of another process has written and not yet counted.
            {"one more, an append under way", 50, 49, true},
            {"ten more", 50, 40, false},
            {"two more", 50, 48, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = tableOf(dir, c.records, c.counted);
        QStringList log;
        WorkAreas areas;
        areas.setLogSink([&log](const QString &line) { log.append(line); });
        const Error e = areas.use(1, path, OpenMode::Exclusive);
        if (c.opens) {
            EXPECT_FALSE(e) << e.reason.toStdString();
            EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
            continue;
        }
        EXPECT_EQ(e.damage, Error::Damage::RecordCountMismatch) << e.reason.toStdString();
        EXPECT_EQ(e.counted, c.counted);
        EXPECT_EQ(e.held, c.records);
        EXPECT_EQ(damageText(e, TextLanguage::Dutch),
                  QStringLiteral("de kop telt %1 records, het bestand bevat er %2")
                          .arg(c.counted)
                          .arg(c.records));
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log.first().contains("klanten.dbf")) << log.first().toStdString();
        // Nothing can pack it down to the count: it does not open.
        const qint64 size = QFileInfo(path).size();
        EXPECT_TRUE(areas.use(1, path, OpenMode::Exclusive));
        EXPECT_EQ(QFileInfo(path).size(), size);

        qint64 counted = 0, held = 0;
        ASSERT_FALSE(countRecordsIn(path, &counted, &held));
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(held, c.records);
        ASSERT_FALSE(areas.use(1, path, OpenMode::Exclusive));
        EXPECT_EQ(areas.area(1).table()->recordCount(), quint32(c.records));
        EXPECT_EQ(areas.area(1).table()->value(quint32(c.records), 1).toInt(), c.records);
        // Held open, it cannot be counted in behind the holder's back.
        EXPECT_EQ(countRecordsIn(path).kind, Error::Kind::Locked);
    }
}

// Runs the other process's open at the worst moment: just after a journal file is made.
class OpenWhenMade : public io::Observer
{
public:
    explicit OpenWhenMade(QString other)
        : m_other(std::move(other))
    {}
    void writing(int, const void *, qint64, qint64) override {}
    void truncating(int, qint64) override {}
    void syncing(int) override {}
    void syncingDirectory(const QString &) override {}
    void created(const QString &path) override
    {
        if (!QFileInfo(path).fileName().contains(QLatin1String("journal")))
            return;
        ++made;
        Error e;
        // A lock of another open file description: as another process's, in this one.
        auto t = Table::open(m_other, OpenMode::Shared, &e);
        if (!t)
            failures.append(e.reason);
    }
    int made = 0;
    QStringList failures;

private:
    QString m_other;
};

TEST(Refusal, AJournalBeingMadeIsNeverTakenByAnotherOpenInItsFolder)
{
    QTemporaryDir dir;
    Error e;
    auto t = Table::create(dir.filePath("t.dbf"), Fields, &e);
    ASSERT_TRUE(t);
    ASSERT_FALSE(t->append({QStringLiteral("a"), 1}));
    ASSERT_TRUE(Table::create(dir.filePath("u.dbf"), Fields, &e));
    t.reset();
    t = Table::open(dir.filePath("t.dbf"), OpenMode::Shared, &e);
    ASSERT_TRUE(t);
    OpenWhenMade other(dir.filePath("u.dbf"));
    io::setObserver(&other);
    Error saved;
    {
        UnitOfWork unit;
        saved = unit.join(*t);
        if (!saved)
            saved = t->setValue(1, 1, 2);
        if (!saved)
            saved = unit.commit();
    }
    io::setObserver(nullptr);
    EXPECT_GT(other.made, 0);
    EXPECT_FALSE(saved) << saved.reason.toStdString();
    EXPECT_TRUE(other.failures.isEmpty()) << other.failures.join(u'\n').toStdString();
    EXPECT_EQ(t->value(1, 1).toInt(), 2);
    EXPECT_TRUE(QDir(dir.path()).entryList({"*journal*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(Refusal, AJournalTheStoreRefusesNamesItselfAndWhy)
{
    QTemporaryDir dir, elsewhere;
    Error e;
    ASSERT_TRUE(Table::create(dir.filePath("fcvar.dbf"), Fields, &e));
    writeFile(elsewhere.filePath("target"), "not a journal");
    const QString link = dir.filePath(journal::fileName(0xa1));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("target"), link));

    QStringList log;
    WorkAreas areas;
    areas.setLogSink([&log](const QString &line) { log.append(line); });
    e = areas.use(1, dir.filePath("fcvar.dbf"), OpenMode::Exclusive);
    EXPECT_EQ(e.kind, Error::Kind::Io) << e.reason.toStdString();
    EXPECT_EQ(e.cause, Error::Cause::SymbolicLink);
    EXPECT_EQ(e.file, link);
    EXPECT_EQ(damageText(e, TextLanguage::Dutch),
              "journal-00000000000000a1.jnl is een symbolische link, die het programma niet "
              "volgt");
    EXPECT_EQ(damageText(e, TextLanguage::French),
              "journal-00000000000000a1.jnl est un lien symbolique, que le programme ne suit pas");
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first(), QStringLiteral("table fcvar refused, file %1: %2").arg(link, e.reason));
    EXPECT_TRUE(e.reason.contains("symbolic link")) << e.reason.toStdString();
    EXPECT_EQ(readFile(elsewhere.filePath("target")), "not a journal");
}

TEST(Refusal, EveryKindOfRefusalHasItsTextInBothLanguages)
{
    QTemporaryDir dir;
    Error e;
    auto t = Table::create(dir.filePath("klanten.dbf"), Fields, &e);
    ASSERT_TRUE(t);
    ASSERT_FALSE(t->append({QStringLiteral("a"), 1}));
    t.reset();
    auto exclusive = [&] {
        Error opened;
        return Table::open(dir.filePath("klanten.dbf"), OpenMode::Exclusive, &opened);
    };
    auto shared = [&] {
        Error opened;
        return Table::open(dir.filePath("klanten.dbf"), OpenMode::Shared, &opened);
    };
    struct Case
    {
        const char *what;
        std::function<Error()> make;
        Error::Kind kind;
        const char *dutch;
        const char *french;
    };
    const Case cases[] = {
            {"held exclusively",
             [&] {
                 auto holder = exclusive();
                 Error refused;
                 Table::open(dir.filePath("klanten.dbf"), OpenMode::Shared, &refused);
                 return refused;
             },
             Error::Kind::Locked,
             "klanten.dbf wordt exclusief gebruikt door een ander programma",
             "klanten.dbf est utilisé en exclusivité par un autre programme"},
            {"in use",
             [&] {
                 auto holder = shared();
                 Error refused;
                 Table::open(dir.filePath("klanten.dbf"), OpenMode::Exclusive, &refused);
                 return refused;
             },
             Error::Kind::Locked,
             "klanten.dbf is in gebruik door een ander programma",
             "klanten.dbf est utilisé par un autre programme"},
            {"not a number",
             [&] { return exclusive()->setValue(1, 1, QStringLiteral("twaalf")); },
             Error::Kind::Invalid,
             "\"twaalf\" is geen getal (veld NR)",
             "« twaalf » n'est pas un nombre (champ NR)"},
            {"too wide",
             [&] { return exclusive()->setValue(1, 1, 123456); },
             Error::Kind::Invalid,
             "123456 past niet in het veld NR",
             "123456 ne tient pas dans le champ NR"},
            {"not a date",
             [&] { return exclusive()->setValue(1, 2, QStringLiteral("morgen")); },
             Error::Kind::Invalid,
             "\"morgen\" is geen datum (veld GEBOREN)",
             "« morgen » n'est pas une date (champ GEBOREN)"},
            {"a link",
             [&] {
                 QFile::link(dir.filePath("klanten.dbf"), dir.filePath("link.dbf"));
                 Error refused;
                 Table::open(dir.filePath("link.dbf"), OpenMode::Shared, &refused);
                 return refused;
             },
             Error::Kind::Io,
             "link.dbf is een symbolische link, die het programma niet volgt",
             "link.dbf est un lien symbolique, que le programme ne suit pas"},
            {"busy",
             [&] {
                 auto holder = shared();
                 UnitOfWork unit;
                 const Error joined = unit.join(*holder);
                 if (joined)
                     return joined;
                 auto other = shared();
                 UnitOfWork second;
                 return second.join(*other);
             },
             Error::Kind::Locked,
             "een ander programma houdt klanten.dbf bezig",
             "un autre programme occupe klanten.dbf"},
            {"missing",
             [&] {
                 Error missing;
                 Table::open(dir.filePath("weg.dbf"), OpenMode::Shared, &missing);
                 return missing;
             },
             Error::Kind::Missing,
             "weg.dbf ontbreekt",
             "weg.dbf est manquant"},
            {"not on the search path",
             [&] { return WorkAreas().use(1, QStringLiteral("weg")); },
             Error::Kind::Missing,
             "weg ontbreekt",
             "weg est manquant"},
            {"past the last record",
             [&] {
                 WorkAreas areas;
                 if (Error opened = areas.use(1, dir.filePath("klanten.dbf"), OpenMode::Shared))
                     return opened;
                 areas.area(1).skip();
                 return areas.area(1).replace(u"NR", 2);
             },
             Error::Kind::Invalid,
             "er is geen record gekozen in klanten.dbf",
             "aucun enregistrement n'est choisi dans klanten.dbf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Error refused = c.make();
        EXPECT_EQ(refused.kind, c.kind) << refused.reason.toStdString();
        EXPECT_EQ(damageText(refused, TextLanguage::Dutch), QString::fromUtf8(c.dutch));
        EXPECT_EQ(damageText(refused, TextLanguage::French), QString::fromUtf8(c.french));
    }
}

TEST(Refusal, GarbageInAMemoBlockIsNoCutAndAnUnreadableDateIsLogged)
{
    QTemporaryDir dir;
    storetest::copyTableFiles(
            QStringLiteral(TARV_TEST_DATA "/conformance"), "fp_memo64", dir.path());
    // Record 2's memo block: its type and length overwritten with text.
    const QByteArray dbf = readFile(dir.filePath("fp_memo64.dbf"));
    const int block = dbf.mid(392 + 37 + 17, 10).trimmed().toInt();
    QByteArray fpt = readFile(dir.filePath("fp_memo64.fpt"));
    fpt.replace(block * 64, 8, "NotAMemo");
    writeFile(dir.filePath("fp_memo64.fpt"), fpt);
    Error e;
    auto t = Table::open(dir.filePath("fp_memo64.dbf"), OpenMode::Shared, &e);
    ASSERT_TRUE(t) << e.reason.toStdString();
    e = t->verify();
    EXPECT_EQ(e.damage, Error::Damage::MemoBlockInvalid) << e.reason.toStdString();
    EXPECT_EQ(damageText(e, TextLanguage::Dutch),
              "record 2 verwijst naar een blok van het memobestand fp_memo64.fpt dat geen memo "
              "bevat");
    EXPECT_EQ(damageText(e, TextLanguage::French),
              QString::fromUtf8("l'enregistrement 2 renvoie à un bloc du fichier mémo "
                                "fp_memo64.fpt qui ne contient pas de mémo"));

    // A date field that holds no date reads as blank, and says so once.
    QTemporaryDir dates;
    const QString path = dates.filePath("klanten.dbf");
    {
        auto made = Table::create(path, Fields, &e);
        ASSERT_TRUE(made);
        ASSERT_FALSE(made->append({QStringLiteral("a"), 1, QDate(2020, 1, 2)}));
        ASSERT_FALSE(made->append({QStringLiteral("b"), 2, QDate(2020, 1, 3)}));
    }
    QByteArray bytes = readFile(path);
    const int date = int(bytes.indexOf("20200102"));
    ASSERT_GT(date, 0);
    bytes.replace(date, 8, "NotAYear");
    writeFile(path, bytes);
    QStringList log;
    auto read = Table::open(
            path, OpenMode::Shared, &e, [&log](const QString &l) { log.append(l); });
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->value(1, 2).isNull());
    read->value(1, 2);
    EXPECT_EQ(read->value(2, 2).toDate(), QDate(2020, 1, 3));
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.first().contains("GEBOREN") && log.first().contains("NotAYear"))
            << log.first().toStdString();
}

} // namespace
