/*
 * Overwrites the record count in the header of a customer table and checks what
 * maintenance::dbdiag2 prints and leaves on disk. Both tests build a fresh Install, append rows,
 * patch the count with a plain QFile, open the fcvar work area and queue Enter keys before the
 * diagnosis runs. A count above the real number has to give an error line followed by its reason.
 * A count below it has to lead to a copy and a repaired table.
 */
#include "maintenance_fixture.h"

#include "maintenance/diagnosis.h"

#include "store/table.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

using mainttest::Install;

namespace {

struct DiagnosisReasonCase
{
    bool french;
    const char *reason;
};

// A table that does not open is reported with the store's reason and, on the next line, why
// in the screen's language.
TEST(DiagnosisOfADamagedTable, SaysWhyInTheScreensLanguage)
{
    const DiagnosisReasonCase cases[] = {
            {false, "de kop telt 40 records, het bestand bevat er 1"},
            {true, "l'en-tête compte 40 enregistrements, le fichier en contient 1"},
    };
    for (const DiagnosisReasonCase &c : cases) {
        SCOPED_TRACE(c.french ? "French" : "Dutch");
        Install install;
        // The frans field of this one fcvar record is what makes the reason come out in French or
        // Dutch.
        install.append(QStringLiteral("data/fcvar"), {{{QStringLiteral("frans"), c.french}}});
        install.append(QStringLiteral("data/klanten"),
                       {{{QStringLiteral("nummerpl"), QStringLiteral("1ABC001")}}});
        {
            // The inner scope closes the file, so the patched count is on disk before the
            // diagnosis opens the table.
            QFile f(install.dbf(QStringLiteral("data/klanten")));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek(4));
            const char count[4] = {40, 0, 0, 0}; // the record count, bytes 4-7
            ASSERT_EQ(f.write(count, 4), 4);
        }
        ASSERT_TRUE(install.ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        install.enterKeys(8);

        maintenance::dbdiag2(*install.ctx);

        const QStringList printed = install.ui.printed();
        // The sentence looked for is the same for both languages; the translated reason is the
        // line after it.
        const qsizetype at = printed.indexOf(
                QStringLiteral("database klanten kon niet nagekeken worden: ")
                + install.dbf(QStringLiteral("data/klanten"))
                + QStringLiteral(": the header counts 40 records, the file holds 1"));
        ASSERT_GE(at, 0) << printed.join(u'\n').toStdString();
        // value() gives an empty string past the end of the list, so a missing reason fails here
        // without a crash.
        EXPECT_EQ(printed.value(at + 1), QString::fromUtf8(c.reason));
    }
}

// A header that counts fewer records than the file holds: the diagnosis copies the table
// aside, counts the records in and goes on with them.
TEST(DiagnosisOfADamagedTable, CountsInTheRecordsAHeaderLeftOutAfterACopy)
{
    Install install;
    // The inner braces make one record with its fields left blank, not an empty list.
    install.append(QStringLiteral("data/fcvar"), {{}});
    QList<mainttest::Record> customers;
    for (const char *plate : {"1ABC001", "1ABC002", "1ABC003", "1ABC004", "1ABC005"})
        customers.append({{QStringLiteral("nummerpl"), QString::fromLatin1(plate)},
                          {QStringLiteral("klantnaam"), QStringLiteral("Peeters")},
                          {QStringLiteral("straat"), QStringLiteral("Kerkstraat 1")}});
    install.append(QStringLiteral("data/klanten"), customers);
    const QString dbf = install.dbf(QStringLiteral("data/klanten"));
    const QByteArray whole = readFile(dbf);
    {
        QFile f(dbf);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(4));
        // The header now says 2 while five records follow it.
        const char count[4] = {2, 0, 0, 0};
        ASSERT_EQ(f.write(count, 4), 4);
    }
    const QByteArray damaged = readFile(dbf);
    ASSERT_TRUE(install.ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
    install.enterKeys(8);

    maintenance::dbdiag2(*install.ctx);

    const QStringList printed = install.ui.printed();
    // The line ends in the path of the copy, which differs per run, so only its beginning is
    // compared.
    const auto line = std::find_if(printed.cbegin(), printed.cend(), [](const QString &l) {
        return l.startsWith(QStringLiteral("klanten.dbf hersteld: de kop telde 2 records, het "
                                           "bestand bevat er 5; kopie van ervoor in "));
    });
    ASSERT_NE(line, printed.cend()) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(
            QStringLiteral("Er zijn geen onregelmatigheden gevonden in de klanten database")))
            << printed.join(u'\n').toStdString();
    // The copy is the table as the diagnosis found it.
    const QString copy = QDir::fromNativeSeparators(
            line->mid(line->lastIndexOf(QStringLiteral(" in ")) + 4));
    // The saved file still counts 2 records, which shows that the copy was made before the header
    // was corrected.
    EXPECT_EQ(readFile(copy + QStringLiteral("/klanten.dbf")), damaged);
    store::Error e;
    auto t = store::Table::open(dbf, store::OpenMode::Shared, &e);
    ASSERT_TRUE(t) << e.reason.toStdString();
    EXPECT_EQ(t->recordCount(), 5u);
    // The first 32 bytes of a dbf file hold the record count and the date of last update, so they
    // may differ; the field descriptions and records after them must be unchanged.
    EXPECT_EQ(readFile(dbf).mid(32), whole.mid(32));
}

} // namespace
