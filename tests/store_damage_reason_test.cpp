// The reason of a damaged table as a code: the text the user reads in Dutch and French, and
// the line the store logs with the table, the file and the English reason.

#include "store/damagetext.h"
#include "store/table.h"
#include "store/workareas.h"
#include "store_testutil.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace store;

namespace {

// The source tables are left untouched: a case copies them to a temporary directory and spoils the
// copy there.
const QString Data = QStringLiteral(TARV_TEST_DATA "/conformance");

using storetest::putBe32;
using storetest::putLe16;

// fp_memo64: header 392, records of 37, NOTE at 17 (10 digits); record 2 has a memo.
const int note2 = 392 + 37 + 17;

// One way to spoil a table, with the code and the texts that must come out of it. The spoilt file
// and the file the reason blames can differ.
struct ReasonCase
{
    // File name without suffix. It selects the files to copy, gives the .dbf to open and is the
    // table name expected in the log line.
    const char *base;
    const char *file;                        // the file spoilt
    std::function<void(QByteArray &)> spoil; // empty: the file goes
    Error::Damage damage;
    const char *dutch;
    const char *french;
    // The default lets a case leave this out, and the log line is then expected to name the spoilt
    // file.
    const char *named = nullptr; // the file the reason names, when not the one spoilt
};

// A fault may surface in the open or later in verify. Both routes must give the same kind of error
// and exactly one log line.
TEST(DamageReason, IsACodeWithTextsAndALogLine)
{
    using D = Error::Damage;
    // db3_plain has a header of 225 bytes, 7 records of 53 and an end mark, 597 bytes in all.
    // Chopping 1 + 53 + 10 leaves 533, so 308 bytes of records, which is 5 whole ones and a piece.
    // Truncating to 12 or to 215 both ends inside the header and gives the same code.
    const ReasonCase cases[] = {
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { b[0] = 0x07; },
             D::HeaderInvalid,
             "de kop van db3_plain.dbf is onleesbaar",
             "l'en-tête de db3_plain.dbf est illisible"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { putLe16(b, 10, 54); },
             D::HeaderInvalid,
             "de kop van db3_plain.dbf is onleesbaar",
             "l'en-tête de db3_plain.dbf est illisible"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { b.truncate(12); },
             D::FileTruncated,
             "db3_plain.dbf is afgekapt: het bestand is korter dan zijn kop",
             "db3_plain.dbf est tronqué : le fichier est plus court que son en-tête"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { b.truncate(215); },
             D::FileTruncated,
             "db3_plain.dbf is afgekapt: het bestand is korter dan zijn kop",
             "db3_plain.dbf est tronqué : le fichier est plus court que son en-tête"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { b.chop(1 + 53 + 10); },
             D::RecordCountMismatch,
             "de kop telt 7 records, het bestand bevat er 5",
             "l'en-tête compte 7 enregistrements, le fichier en contient 5"},
            {"fp_memo64",
             "fp_memo64.fpt",
             {},
             D::MemoMissing,
             "het memobestand fp_memo64.fpt ontbreekt",
             "le fichier mémo fp_memo64.fpt est manquant"},
            {"fp_memo512",
             "fp_memo512.fpt",
             [](QByteArray &b) { b[6] = b[7] = 0; },
             D::MemoHeaderInvalid,
             "de kop van het memobestand fp_memo512.fpt is onleesbaar",
             "l'en-tête du fichier mémo fp_memo512.fpt est illisible"},
            {"fp_memo64",
             "fp_memo64.fpt",
             [](QByteArray &b) { b.truncate(100); },
             D::MemoCut,
             "het memobestand fp_memo64.fpt is afgekapt",
             "le fichier mémo fp_memo64.fpt est tronqué"},
            // Found by the walk over the memo pointers after the open.
            {"fp_memo64",
             "fp_memo64.fpt",
             [](QByteArray &b) {
                 // The argument b is the memo file here, so the block number of record 2 has to
                 // come from the .dbf.
                 const QByteArray dbf = readFile(Data + "/fp_memo64.dbf");
                 // A block starts with a four-byte type, then its length as a big-endian number,
                 // hence the + 4. The length of 1000000 runs far past the end of the file.
                 putBe32(b, dbf.mid(note2, 10).trimmed().toInt() * 64 + 4, 1000000);
             },
             D::MemoCut,
             "het memobestand fp_memo64.fpt is afgekapt (record 2)",
             "le fichier mémo fp_memo64.fpt est tronqué (enregistrement 2)"},
            {"fp_memo64",
             "fp_memo64.dbf",
             [](QByteArray &b) { b.replace(note2, 10, "     99999"); },
             D::MemoPointerOutOfRange,
             "record 2 verwijst naar een plaats buiten het memobestand fp_memo64.fpt",
             "l'enregistrement 2 renvoie hors du fichier mémo fp_memo64.fpt",
             "fp_memo64.fpt"},
    };
    for (const ReasonCase &c : cases) {
        SCOPED_TRACE(c.dutch);
        QTemporaryDir work;
        storetest::copyTableFiles(Data, c.base, work.path());
        const QString spoilt = work.filePath(c.file);
        // An empty std::function tests as false, which is how the missing memo case asks for
        // removal instead of a rewrite.
        if (c.spoil) {
            QByteArray b = readFile(spoilt);
            c.spoil(b);
            writeFile(spoilt, b);
        } else {
            ASSERT_TRUE(QFile::remove(spoilt));
        }
        // Declared before the work areas so that it outlives them, since the sink holds a
        // reference to it.
        QStringList log;
        WorkAreas areas;
        areas.setLogSink([&log](const QString &line) { log.append(line); });
        Error e = areas.use(1, work.filePath(QString(c.base) + ".dbf"));
        // An Error tests as true when something failed. Verify runs after a clean open, so a
        // refusal by the open is kept in e and not overwritten.
        if (!e)
            e = areas.area(1).table()->verify();

        EXPECT_EQ(e.kind, Error::Kind::Damaged) << e.reason.toStdString();
        EXPECT_EQ(e.damage, c.damage) << e.reason.toStdString();
        EXPECT_EQ(damageText(e, TextLanguage::Dutch), QString::fromUtf8(c.dutch));
        EXPECT_EQ(damageText(e, TextLanguage::French), QString::fromUtf8(c.french));
        // Stops the case here when the count is wrong, because first() on an empty list is not
        // allowed.
        ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
        // The reason in the log is the English one from the error itself. In the last case the
        // .dbf is spoilt, yet the line must name the .fpt the pointer leads out of.
        EXPECT_EQ(log.first(),
                  QStringLiteral("table %1 is damaged, file %2: %3")
                          .arg(QLatin1String(c.base),
                               c.named ? work.filePath(c.named) : spoilt,
                               e.reason));
    }
}

// For these kinds the text follows from the kind alone, and no error at all gives an empty text.
TEST(DamageReason, OtherFailuresHaveAShortText)
{
    const struct
    {
        Error::Kind kind;
        const char *dutch;
        const char *french;
    } cases[] = {
            {Error::Kind::None, "", ""},
            {Error::Kind::Missing, "het bestand ontbreekt", "le fichier est manquant"},
            {Error::Kind::Locked,
             "een ander programma gebruikt het bestand",
             "un autre programme utilise le fichier"},
    };
    for (const auto &c : cases) {
        // The reason "why" must not show up in either language, which the exact comparisons below
        // prove.
        const Error e = Error::make(c.kind, QStringLiteral("why"));
        EXPECT_EQ(damageText(e, TextLanguage::Dutch), QString::fromUtf8(c.dutch));
        EXPECT_EQ(damageText(e, TextLanguage::French), QString::fromUtf8(c.french));
    }
}

} // namespace
