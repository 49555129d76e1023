// Tables the store writes must read the same in other programs: dbfread reads them back here
// (tests/dbf_to_json.py), and python3-dbf must accept their structure.

#include "store/table.h"
#include "store_testutil.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

using namespace store;

namespace {

// An absolute path, so QProcess starts this interpreter without searching PATH. The skip message
// in SetUp() repeats the path and has to change along with it.
const QString Python = QStringLiteral("/usr/bin/python3");
const QString Data = QStringLiteral(TARV_TEST_DATA "/conformance");

// Tries the import in a separate interpreter and goes by its exit code, which is non-zero when the
// import fails. An interpreter that cannot start, or that needs more than 30 seconds, also counts
// as not having the module.
bool pythonHas(const char *module)
{
    QProcess p;
    p.start(Python, {QStringLiteral("-c"), QStringLiteral("import %1").arg(QLatin1String(module))});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// What dbfread makes of the table.
QJsonObject readWithDbfread(const QString &path)
{
    QProcess p;
    p.start(Python, {QStringLiteral(TARV_TEST_SCRIPTS "/dbf_to_json.py"), path});
    // Reports a non-fatal failure and returns an empty object, because the fatal ASSERT macros
    // only work in functions that return void.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "dbfread failed on " << path.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    QString error;
    const QJsonObject json = storetest::parseJson(p.readAllStandardOutput(), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return json;
}

// The record count python3-dbf finds, -1 when it refuses the table.
int countWithPythonDbf(const QString &path)
{
    QProcess p;
    // The script goes through the fields of the records after printing the count, so a value
    // python3-dbf cannot decode still ends it with a non-zero exit code, although the count is
    // already on the output.
    p.start(Python,
            {QStringLiteral("-c"),
             QStringLiteral("import dbf, sys\n"
                            "t = dbf.Table(sys.argv[1])\n"
                            "t.open()\n"
                            "print(len(t))\n"
                            "[list(r) for r in t]\n"),
             path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "python3-dbf refused " << path.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return -1;
    }
    return p.readAllStandardOutput().trimmed().toInt();
}

class RoundTrip : public testing::Test
{
protected:
    QTemporaryDir dir;

    // Skipping in SetUp() keeps the test body from running as well. python3-dbf is not required
    // here: check() leaves out its part when that module is missing.
    void SetUp() override
    {
        if (!pythonHas("dbfread"))
            GTEST_SKIP() << "/usr/bin/python3 has no dbfread";
    }

    // Writes the rows, deletes the listed records, then checks the store's own reading, and
    // dbfread's and python3-dbf's.
    void check(const QString &name,
               const QList<FieldDef> &defs,
               const QList<QList<Value>> &rows,
               const QList<quint32> &deleted,
               int version)
    {
        const QString path = dir.filePath(name);
        {
            // This block destroys the writing table before the file is opened again, so the values
            // compared below come from the file. append(), setDeleted() and flush() return an
            // Error that tests true on failure, hence ASSERT_FALSE.
            Error e;
            auto t = Table::create(path, defs, &e);
            ASSERT_TRUE(t) << e.reason.toStdString();
            for (const auto &row : rows)
                ASSERT_FALSE(t->append(row));
            for (quint32 r : deleted)
                ASSERT_FALSE(t->setDeleted(r, true));
            ASSERT_FALSE(t->flush());
        }
        Error e;
        auto t = Table::open(path, OpenMode::Shared, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        EXPECT_EQ(t->version(), version);
        // Rows count from 0 and records from 1. Deleted records are compared too, since the
        // deletion mark leaves their fields readable.
        for (qsizetype r = 0; r < rows.size(); ++r) {
            for (qsizetype f = 0; f < rows[r].size(); ++f)
                EXPECT_EQ(t->value(quint32(r + 1), int(f)), rows[r][f]) << "record " << r + 1;
        }
        const QJsonObject json = readWithDbfread(path);
        for (const QString &problem : storetest::compareTable(*t, json))
            ADD_FAILURE() << name.toStdString() << ": " << problem.toStdString();
        if (pythonHas("dbf")) {
            // Deleted records still count: with five rows and record 4 marked, python3-dbf has to
            // find 5. A refused table gives -1, which fails here as well.
            EXPECT_EQ(countWithPythonDbf(path), rows.size());
        }
    }
};

Value dec(const char *text)
{
    // Goes from text to Decimal without a double in between, as an amount like 0.01 has no exact
    // binary form.
    return Value(Decimal::parse(QString::fromLatin1(text)).value());
}

QString longMemo()
{
    // Sixty lines of more than 50 characters make over 3,000 bytes, so the memo spans several
    // blocks even when these are 512 bytes long. The dash and the euro sign sit in the range 0x80
    // to 0x9F, where Windows-1252 differs from Latin-1.
    QString text;
    for (int i = 1; i <= 60; ++i)
        text += QStringLiteral("Lijn %1: remblokken vóór vervangen, Citroën Bâle — €%2.\r\n")
                        .arg(i)
                        .arg(i * 12.5);
    return text;
}

} // namespace

TEST_F(RoundTrip, FoxProTableWithMemos)
{
    // A memo without any binary field gives version 0xF5. Several values fill their field to the
    // last place: -9999 and 99999 in N(5), and 1234567.1234 in F(12,4), being 7 + 1 + 4
    // characters. The memo of 57 characters plus its 8-byte block header takes 65 bytes, one more
    // than a 64-byte block holds. The third row is blank throughout.
    check("werkbon.dbf",
          {{"NAAM", 'C', 30},
           {"BEDRAG", 'N', 10, 2},
           {"AANTAL", 'N', 5},
           {"DATUM", 'D'},
           {"BETAALD", 'L'},
           {"RATIO", 'F', 12, 4},
           {"NOTA", 'M'}},
          {
                  {QStringLiteral("Citroën Bâle"),
                   dec("1234.50"),
                   dec("3"),
                   QDate(2024, 2, 29),
                   true,
                   dec("0.1250"),
                   longMemo()},
                  {QStringLiteral("Œuvre – “quoted” €"),
                   dec("-9999.99"),
                   dec("-9999"),
                   QDate(1900, 1, 1),
                   false,
                   dec("-1.5000"),
                   QStringLiteral("kort")},
                  {QString(), Value(), Value(), Value(), Value(), Value(), QString()},
                  {QStringLiteral("weg"),
                   dec("0.01"),
                   dec("0"),
                   QDate(2099, 12, 31),
                   false,
                   dec("0.0000"),
                   QStringLiteral("x").repeated(57)},
                  {QStringLiteral("Straße à Liège"),
                   dec("0.00"),
                   dec("99999"),
                   QDate(1, 1, 1),
                   true,
                   dec("1234567.1234"),
                   QStringLiteral("één\r\ntwee\r\n")},
          },
          {4},
          0xF5);
}

TEST_F(RoundTrip, VisualFoxProTypes)
{
    // UTC keeps the comparison free of the machine's time zone and of clock changes.
    const auto stamp = [](int y, int mo, int d, int h, int mi, int s) {
        return Value(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC));
    };
    // The binary fields make this version 0x30, memo or not. NR gets both ends of the signed
    // 32-bit range. PRIJS is stored as an integer scaled by 10000, so 92233720368.5477 becomes
    // 922337203685477, which needs more than 32 bits. GEWICHT declares 2 decimals but holds a
    // double, so 3.141592653589793 must come back whole. Record 4 gives NR as 0 and not as a null
    // Value, since a blank integer field reads as 0.
    check("types.dbf",
          {{"NR", 'I'},
           {"PRIJS", 'Y'},
           {"STAMP", 'T'},
           {"GEWICHT", 'B', 0, 2},
           {"NAAM", 'C', 12},
           {"BEDRAG", 'N', 9, 2},
           {"DATUM", 'D'},
           {"OK", 'L'},
           {"NOTA", 'M'}},
          {
                  {Value::integer(1),
                   dec("12.3456"),
                   stamp(2021, 3, 4, 5, 6, 7),
                   Value::real(1.25),
                   QStringLiteral("Renée"),
                   dec("5.50"),
                   QDate(2021, 3, 4),
                   true,
                   longMemo()},
                  {Value::integer(-2147483648LL),
                   dec("-92233720368.5477"),
                   stamp(1999, 12, 31, 23, 59, 59),
                   Value::real(-0.1),
                   QStringLiteral("min"),
                   dec("-9999.99"),
                   QDate(1, 1, 1),
                   false,
                   QStringLiteral("ä")},
                  {Value::integer(2147483647),
                   dec("92233720368.5477"),
                   stamp(2000, 1, 1, 0, 0, 0),
                   Value::real(1e300),
                   QStringLiteral("max"),
                   dec("999999.99"),
                   QDate(9999, 12, 31),
                   true,
                   QString()},
                  {Value::integer(0),
                   dec("0.0000"),
                   Value(),
                   Value::real(0),
                   QString(),
                   Value(),
                   Value(),
                   Value(),
                   QString()},
                  {Value::integer(42),
                   dec("-0.0001"),
                   stamp(2024, 2, 29, 12, 0, 0),
                   Value::real(3.141592653589793),
                   QStringLiteral("gewist"),
                   dec("1.01"),
                   QDate(2024, 2, 29),
                   false,
                   QStringLiteral("weg")},
          },
          {5},
          0x30);
}

TEST_F(RoundTrip, DBaseIIITable)
{
    // With neither a memo nor a binary field the version is 0x03. The deleted second record is
    // blank but for its first field, and python3-dbf still has to count three.
    check("klanten.dbf",
          {{"NUMMERPL", 'C', 10}, {"STRAAT", 'C', 40}, {"POSTNR", 'N', 4}, {"SINDS", 'D'}},
          {
                  {QStringLiteral("1-ABC-123"),
                   QStringLiteral("Rue de la Gare 5, Liège"),
                   dec("4000"),
                   QDate(2010, 5, 17)},
                  {QStringLiteral("@@1"), QString(), Value(), Value()},
                  {QStringLiteral("2-XYZ-987"),
                   QStringLiteral("Kerkstraat 1"),
                   dec("9000"),
                   QDate(2023, 11, 30)},
          },
          {2},
          0x03);
}

TEST_F(RoundTrip, ChangedTablesOfOtherProgramsStayReadable)
{
    // A dBase III table with its .dbt and a FoxPro one with 512-byte memo blocks, as others
    // wrote them: memos rewritten shorter and longer, records added and deleted.
    for (const char *base : {"db3_memo", "fp_memo512"}) {
        SCOPED_TRACE(base);
        // Works on copies, as the steps below change the files and the originals serve other
        // tests.
        storetest::copyTableFiles(Data, QLatin1String(base), dir.path());
        const QString path = dir.filePath(QLatin1String(base) + QStringLiteral(".dbf"));
        Error e;
        auto t = Table::open(path, OpenMode::Exclusive, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        const int label = 0;
        const int note = t->fieldIndex(u"note");
        // fieldIndex() gives -1 for an unknown name, which must not reach row[note] below.
        ASSERT_GE(note, 0);
        ASSERT_FALSE(t->setValue(1, note, QStringLiteral("korter")));
        ASSERT_FALSE(t->setValue(2, note, longMemo()));
        ASSERT_FALSE(t->setValue(3, label, QStringLiteral("gewijzigd")));
        // Starts as null Values, one per field, so fields other than the two set here are appended
        // blank.
        QList<Value> row(t->fields().size());
        row[label] = QStringLiteral("nieuw");
        row[note] = QStringLiteral("nieuwe memo met één accent");
        ASSERT_FALSE(t->append(row));
        // Record 1 gets the mark and record 4 loses it, so both directions are tried. The memo of
        // record 1 is still expected to read back afterwards.
        ASSERT_FALSE(t->setDeleted(1, true));
        ASSERT_FALSE(t->setDeleted(4, false));
        ASSERT_FALSE(t->flush());

        EXPECT_EQ(t->value(1, note).toText(), "korter");
        EXPECT_EQ(t->value(2, note).toText(), longMemo());
        // The table is still open while dbfread reads the file, unlike in check(), so the flush
        // has to come first.
        const QJsonObject json = readWithDbfread(path);
        for (const QString &problem : storetest::compareTable(*t, json))
            ADD_FAILURE() << problem.toStdString();
    }
}
