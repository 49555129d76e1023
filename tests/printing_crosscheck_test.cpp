// One document, every printer: the direct printers in both languages, the report printers
// through the shipped templates in both languages, and the totals routine store the same
// totals and print the ones they store, whatever rate and 6 % mark the header carries.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/docstore.h"
#include "documents/doctables.h"
#include "documents/totals.h"
#include "documents_testutil.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "printing/directprint.h"
#include "printing/reportprint.h"
#include "printing_fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

using store::Decimal;
using Printer = std::function<bool(app::RunContext &, print::PrintJob &)>;

// Ties the pieces together: the header, its lines and the search variable carry the same number.
constexpr qint64 number = 20260042;

// Holds one install folder with the report templates for the whole test, while document() replaces
// the tables for each combination. The context stays the same throughout, so document() has to set
// again whatever a printer run may have changed.
class CrossCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        printtest::ensureGuiApplication();
        ASSERT_TRUE(dir.isValid());
        const QString reports = dir.filePath(QStringLiteral("reports"));
        ASSERT_TRUE(QDir().mkpath(reports));
        const QDir shipped(QStringLiteral(TARV_TEST_SCRIPTS "/../reports"));
        // The templates are copied because the context is given a temporary folder as its install.
        for (const QString &file : shipped.entryList({QStringLiteral("*.rpt")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), reports + u'/' + file));
    }

    // A fresh set of tables holding the one document, current in slot 1.
    void document(const QString &type,
                  const char *btwvoet,
                  bool btw6,
                  bool french,
                  const std::vector<doctest::Line> &lines)
    {
        tables = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(tables->isValid());
        store::WorkAreas &areas = ctx.workAreas();
        areas.closeAll();
        doctest::openNew(*tables, areas, app::slot::fcvar, config::fcvarTable());
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        config::FcVar fc = config::defaultFcVar();
        // Stays at 21 while the header's rate varies, so in the runs at 6 and 0 the configured
        // rate and the header's differ.
        fc.btwvoet = Decimal(21);
        fc.autobeh = true;
        ASSERT_TRUE(config::writeFcVar(areas[app::slot::fcvar], fc).ok());
        // This table stays without records: the customer's name stands in the header alone.
        doctest::openNew(*tables, areas, app::slot::klanten, customers::klantenTable());
        doctest::openNew(*tables, areas, app::slot::lines, documents::verkoopTable());
        doctest::openNew(*tables, areas, app::slot::header, documents::factuurTable());
        store::WorkArea &h = areas[app::slot::header];
        doctest::addHeader(h, number, type);
        ASSERT_TRUE(h.replace(u"factdatum", QDate(2026, 5, 12)).ok());
        ASSERT_TRUE(h.replace(u"klantnaam", QStringLiteral("Dupont")).ok());
        // The header's rate and 6 % mark are the values under test. Each line brings its own rate,
        // and the totals must come from those.
        ASSERT_TRUE(h.replace(u"btwvoet", dec(btwvoet)).ok());
        ASSERT_TRUE(h.replace(u"btw6", btw6).ok());
        ASSERT_TRUE(h.replace(u"frans", french).ok());
        for (const doctest::Line &l : lines)
            doctest::addLine(areas[app::slot::lines], number, l);
        ctx.vars.zoekfc = number;
        ctx.vars.factdb = QStringLiteral("factuur");
        ctx.vars.verkdb = QStringLiteral("verkoop");
        // Puts the header table on the document's record, and the select below makes that table
        // the current one. stored() reads the fields of that same record.
        ASSERT_TRUE(documents::findDocument(h, number));
        areas.select(app::slot::header);
    }

    // Gives the totals as text with two decimals, so 135 reads "135.00". The same strings serve
    // for the comparison and for the search through the printed texts.
    QStringList stored()
    {
        const store::WorkArea &h = ctx.workAreas()[app::slot::header];
        return {h.number(u"fcexc").toString(2),
                h.number(u"fcbtw").toString(2),
                h.number(u"fcinc").toString(2)};
    }

    QTemporaryDir dir; // the install: the report templates
    // Declared before the context, so it is destroyed after it: the context goes first and the
    // folder with its tables last.
    std::unique_ptr<QTemporaryDir> tables;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
};

TEST_F(CrossCheck, EveryPrinterStoresAndPrintsTheTotalsOfTheTotalsRoutine)
{
    // txtprint and fraprint are separate printers for the two languages, so the flag just gives
    // them a matching header. The two report printers run twice, since the header's language
    // changes their template.
    const struct
    {
        const char *name;
        Printer print;
        bool french; // the header's language: it picks the report templates
    } printers[] = {
            {"txtprint", printing::txtprint, false},
            {"fraprint", printing::fraprint, true},
            {"rptprint", printing::rptprint, false},
            {"rptprint French", printing::rptprint, true},
            {"rptprintb", printing::rptprintb, false},
            {"rptprintb French", printing::rptprintb, true},
    };
    const struct
    {
        const char *name;
        QString type;
        std::vector<doctest::Line> lines;
        // Excluding VAT the first document adds up to 33.33 + 12.35 + 7.00 = 52.68; with 7.00 +
        // 0.74 = 7.74 VAT that makes 60.42. The rental has 135.00 at 21 %, which is 28.35 VAT and
        // 163.35 in total.
        QStringList totals; // excluding, VAT, including
    } documents[] = {
            // 33.33 at 21 % gives 7.00, 12.35 at 6 % 0.74, 7.00 at 0 % nothing.
            {"lines at 21, 6 and 0 %",
             {},
             {{"A", "1", "33.33", "0", "21"},
              {"B", "1", "12.35", "0", "6"},
              {"C", "1", "7", "0", "0"}},
             {"52.68", "7.74", "60.42"}},
            {"a rental contract",
             "huurauto",
             {{"HUUR", "1", "135", "0", "21"}},
             {"135.00", "28.35", "163.35"}},
    };
    // Two documents, three header rates, the mark off and on and six printer rows make 72 runs.
    // The expected totals depend on the document alone, so a header rate that leaked into the sums
    // would show in some of them.
    for (const auto &d : documents) {
        for (const char *btwvoet : {"21", "6", "0"}) {
            for (const bool btw6 : {false, true}) {
                for (const auto &p : printers) {
                    SCOPED_TRACE(QStringLiteral("%1, header rate %2%3, %4")
                                         .arg(QString::fromLatin1(d.name),
                                              QString::fromLatin1(btwvoet),
                                              btw6 ? QStringLiteral(", 6 % mark") : QString(),
                                              QString::fromLatin1(p.name))
                                         .toStdString());
                    // Built anew for each printer, so it never starts from totals that an earlier
                    // printer stored.
                    document(d.type, btwvoet, btw6, p.french, d.lines);
                    // The totals routine runs first and is checked by itself, which tells a wrong
                    // sum apart from a printer that changes a right one.
                    ASSERT_TRUE(documents::fcincbtw(ctx).ok());
                    EXPECT_EQ(stored(), d.totals) << "the totals routine";
                    print::Recorder recorder;
                    {
                        // The job gets a scope of its own, so it is finished and gone before the
                        // recorded texts are read.
                        print::PrintJob job(recorder);
                        EXPECT_TRUE(p.print(ctx, job));
                        job.finish();
                    }
                    EXPECT_EQ(stored(), d.totals) << "stored by the printer";
                    QStringList printed;
                    // Amounts may be padded with blanks to line up, so each text is trimmed. The
                    // search then wants a whole item equal to the amount: "7.74" inside a longer
                    // text does not count.
                    for (const print::TextItem &t : recorder.texts)
                        printed << t.text.trimmed();
                    // The VAT and the amount due as they were stored.
                    EXPECT_TRUE(printed.contains(d.totals.at(1)))
                            << printed.join(u'|').toStdString();
                    EXPECT_TRUE(printed.contains(d.totals.at(2)))
                            << printed.join(u'|').toStdString();
                }
            }
        }
    }
}

} // namespace
