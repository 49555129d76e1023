#include "maintenance_fixture.h"

#include "maintenance/diagnosis.h"

#include <gtest/gtest.h>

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
        install.append(QStringLiteral("data/fcvar"), {{{QStringLiteral("frans"), c.french}}});
        install.append(QStringLiteral("data/klanten"),
                       {{{QStringLiteral("nummerpl"), QStringLiteral("1ABC001")}}});
        {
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
        const qsizetype at = printed.indexOf(
                QStringLiteral("database klanten kon niet nagekeken worden: ")
                + install.dbf(QStringLiteral("data/klanten"))
                + QStringLiteral(": the header counts 40 records, the file holds 1"));
        ASSERT_GE(at, 0) << printed.join(u'\n').toStdString();
        EXPECT_EQ(printed.value(at + 1), QString::fromUtf8(c.reason));
    }
}

} // namespace
