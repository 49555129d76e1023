/*
 * Lays out installations in temporary folders and reads them back through the store, the
 * configuration reader and the Car-Pass settings reader. createInstall makes the folders, the
 * tables and carpass.ini; addDemoData fills the empty tables of such an install; layOutInstall
 * does the layout with or without the demo and brings files from a source tree. The order is
 * fixed: demo data needs an install first, and a second run of either step on the same folder must
 * be refused.
 */
#include "app/newmonth.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "carpass/carpassini.h"
#include "carpass/carpasstables.h"
#include "config/fcvarrecord.h"
#include "maintenance/carpassinifile.h"
#include "shell/demoinstall.h"
#include "shell/startup.h"
#include "store/table.h"
#include "store/workareas.h"
#include "tables/alltables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Gives null after recording a failure when the table does not open, so a caller has to check the
// pointer but need not report the error again.
std::unique_ptr<store::Table> openTable(const QString &path)
{
    store::Error e;
    auto t = store::Table::open(path, store::OpenMode::Shared, &e);
    EXPECT_TRUE(t) << path.toStdString() << ": " << e.reason.toStdString();
    return t;
}

TEST(Install, LaysOutEveryTableEmptyAndOneConfigurationRecord)
{
    QTemporaryDir tmp;
    // The folder itself does not exist yet; createInstall has to make it inside the temporary one.
    const QString dir = tmp.filePath("tarv");
    QString error;
    ASSERT_TRUE(shell::install::createInstall(dir, &error)) << error.toStdString();

    for (const char *folder : {"bitmaps", "reports"})
        EXPECT_TRUE(QFileInfo(QDir(dir).filePath(folder)).isDir()) << folder;
    for (const store::TableDef &def : tables::allTables()) {
        for (const char *folder : {"data", "datanew"}) {
            auto t = openTable(
                    QDir(dir).filePath(QStringLiteral("%1/%2.dbf").arg(folder, def.name)));
            // The failure is already recorded by openTable, and going on lets the remaining tables
            // be checked too.
            if (!t)
                continue;
            // Must stop the test on a mismatch, because the loop below uses one index for both
            // lists.
            ASSERT_EQ(t->fields().size(), def.fields.size()) << def.name.toStdString();
            for (int i = 0; i < def.fields.size(); ++i) {
                // The definitions have lower-case names while the file may keep another case, so
                // only the file's side is lowered.
                EXPECT_EQ(t->fields()[i].name.toLower(), def.fields[i].name);
                EXPECT_EQ(t->fields()[i].type, def.fields[i].type);
                // The store gives memo pointers the width its file format has.
                if (def.fields[i].type != 'M') {
                    EXPECT_EQ(t->fields()[i].length, def.fields[i].length);
                }
            }
            // Only data/fcvar starts with a record; the same table in datanew stays empty like the
            // others.
            const bool configRecord = def.name == QLatin1String("fcvar")
                                      && qstrcmp(folder, "data") == 0;
            // The Car-Pass catalogue comes with its shipped rows, in both folders.
            quint32 records = configRecord ? 1u : 0u;
            if (def.name == QLatin1String("cp1"))
                records = quint32(carpass::shippedMainActivities().size());
            if (def.name == QLatin1String("cp2"))
                records = quint32(carpass::shippedSubActivities().size());
            EXPECT_EQ(t->recordCount(), records) << folder << '/' << def.name.toStdString();
        }
    }

    // Reads the single record back through the configuration code, so the values written and the
    // field names used for reading are checked together.
    store::WorkAreas areas;
    ASSERT_TRUE(areas.use(1, QDir(dir).filePath("data/fcvar.dbf")).ok());
    const config::FcVar fc = config::readFcVar(areas.area(1));
    const config::FcVar defaults = config::defaultFcVar();
    EXPECT_EQ(fc.fcnaam, defaults.fcnaam);
    EXPECT_EQ(fc.btwvoet, defaults.btwvoet);
    EXPECT_EQ(fc.autobeh, defaults.autobeh);
    // The default carries padding that does not survive being stored and read, hence the trim on
    // the expected side only.
    EXPECT_EQ(fc.eserver, defaults.eserver.trimmed());
    EXPECT_EQ(fc.eadres, defaults.eadres.trimmed());
    // Releases the configuration table before the second createInstall looks at the same folder.
    areas.closeAll();

    // An existing installation is never laid out again.
    EXPECT_FALSE(shell::install::createInstall(dir, &error));
    // The refusal has to name the table that gave the existing installation away.
    EXPECT_TRUE(error.contains(QStringLiteral("fcvar"))) << error.toStdString();
}

// Compares the stored texts with the shipped rows in full, so a field too narrow for a name or
// code shows up as a cut-off value.
TEST(Install, ShipsTheCarPassCatalogueWithEveryNameAndCodeWhole)
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("tarv");
    QString error;
    ASSERT_TRUE(shell::install::createInstall(dir, &error)) << error.toStdString();
    for (const char *folder : {"data", "datanew"}) {
        SCOPED_TRACE(folder);
        store::WorkAreas areas;
        ASSERT_TRUE(
                areas.use(1, QDir(dir).filePath(QStringLiteral("%1/cp2.dbf").arg(folder))).ok());
        ASSERT_TRUE(
                areas.use(2, QDir(dir).filePath(QStringLiteral("%1/cp1.dbf").arg(folder))).ok());
        const QList<carpass::CatalogueRow> shipped = carpass::shippedSubActivities();
        store::WorkArea &sub = areas.area(1);
        QStringList codes;
        // Walks the sub-activities in area 1 while area 2 serves as the lookup table for their
        // main activities.
        for (sub.goTop(); !sub.eof(); sub.skip()) {
            codes << sub.text(u"en2");
            // Rows are paired by their English code, not by position; a code that was cut off in
            // the table finds no partner and ends the test.
            const auto it = std::find_if(shipped.begin(), shipped.end(), [&](const auto &r) {
                return r.en2 == sub.text(u"en2");
            });
            ASSERT_NE(it, shipped.end());
            EXPECT_EQ(sub.text(u"nl2"), it->nl2);
            EXPECT_EQ(sub.text(u"fr2"), it->fr2);
            EXPECT_EQ(sub.text(u"nl1"), it->nl1);
            // Every sub-activity hangs under a main activity by its Dutch name.
            EXPECT_TRUE(areas.area(2).locate(
                    [&](const store::WorkArea &m) { return m.text(u"nl0") == it->nl1; }));
        }
        // The codes must also come in this order. The list stands in extra parentheses because the
        // macro would otherwise split it at its commas.
        EXPECT_EQ(codes,
                  (QStringList{"PERIODIC_MAINTENANCE",
                               "NEW_TYRES",
                               "SEASON_CHANGE_TYRES_WITH_NEW_TYRES"}));
    }
}

// Opens the demo install as the program would, by table name through the search path, and checks
// that its records fit together: invoice, lines, articles, customers and the next number.
TEST(Install, DemoDataIsAWorkingStart)
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("tarv");
    const QDate day(2024, 5, 17);
    QString error;
    ASSERT_TRUE(shell::install::createInstall(dir, &error)) << error.toStdString();
    ASSERT_TRUE(shell::install::addDemoData(dir, day, &error)) << error.toStdString();
    EXPECT_FALSE(shell::install::addDemoData(dir, day, &error)); // only into empty tables

    app::ScriptedUi ui;
    app::RunContext ctx(ui, dir);
    // The definitions and the search path have to be in place before use() is given bare names
    // such as factuur.
    shell::defineAllTables(ctx.workAreas());
    ctx.workAreas().setSearchPath(shell::startupSearchPath(dir, {}));
    store::WorkAreas &areas = ctx.workAreas();
    ASSERT_TRUE(areas.use(1, QStringLiteral("factuur")).ok());
    ASSERT_TRUE(areas.use(2, QStringLiteral("klanten")).ok());
    ASSERT_TRUE(areas.use(3, QStringLiteral("codes")).ok());
    ASSERT_TRUE(areas.use(4, QStringLiteral("verkoop")).ok());

    // seek() works on the active order, so customers are set to plate number and articles to code
    // before either is looked up.
    ASSERT_TRUE(areas.area(2).setOrder(QStringLiteral("nummerpl")).ok());
    ASSERT_TRUE(areas.area(3).setOrder(QStringLiteral("artikel")).ok());
    store::WorkArea &invoice = areas.area(1);
    EXPECT_EQ(invoice.count(), 1u);
    EXPECT_EQ(invoice.number(u"factnr").toInt(), 20240001);
    EXPECT_EQ(invoice.date(u"factdatum"), day);

    // Every line's code is an article, and the totals are those of the lines.
    store::Decimal excl;
    store::WorkArea &lines = areas.area(4);
    int lineCount = 0;
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        ++lineCount;
        EXPECT_EQ(lines.number(u"factnr").toInt(), 20240001);
        // The code is upper-cased for the lookup in the artikel order, whatever case the line
        // holds.
        EXPECT_TRUE(areas.area(3).seek(lines.text(u"artikel").toUpper()))
                << lines.text(u"artikel").toStdString();
        // Adds up unrounded products; rounding happens once, on the total, when it is compared
        // with fcexc below.
        excl += lines.number(u"aantal") * lines.number(u"arteuros");
    }
    // numcodes on the invoice must equal the number of lines, so a line added to the demo needs
    // the invoice changed as well.
    EXPECT_EQ(lineCount, invoice.number(u"numcodes").toInt());
    EXPECT_EQ(invoice.number(u"fcexc"), excl.rounded(2));
    EXPECT_EQ(invoice.number(u"fcinc"), invoice.number(u"fcexc") + invoice.number(u"fcbtw"));
    // The tax is 21% of the rounded total and is itself rounded to two decimals: 100.10 would give
    // 21.021 and so 21.02.
    EXPECT_EQ(invoice.number(u"fcbtw"),
              (invoice.number(u"fcexc") * store::Decimal(21)).divided(store::Decimal(100), 2));

    // The invoice's customer exists, and each customer has a vehicle.
    EXPECT_TRUE(areas.area(2).seek(invoice.text(u"nummerpl")));
    store::WorkArea &customers = areas.area(2);
    // Goes through the whole table from the top again, as the seek above left it on the invoice's
    // customer.
    for (customers.goTop(); !customers.eof(); customers.skip()) {
        EXPECT_FALSE(customers.text(u"chassisnr").isEmpty());
        EXPECT_FALSE(customers.text(u"merk").isEmpty());
    }

    // The next invoice number follows the demo invoice.
    ASSERT_TRUE(invoice.setOrder(QStringLiteral("factnr")).ok());
    // In factnr order the last record has the highest number, 20240001. Area 1 is then selected,
    // so newmonth runs with the invoices current and must give one more.
    invoice.goBottom();
    areas.select(1);
    EXPECT_EQ(app::newmonth(ctx), 20240002);
}

// tarvinit's install: empty for a garage, the demo only when asked for; both with the
// source tree's bitmaps and report templates.
TEST(Install, LaysOutEmptyUnlessTheDemoIsAskedFor)
{
    QTemporaryDir source;
    // One-byte files are enough, since the test only looks at whether they arrive under the same
    // relative path.
    for (const char *file : {"bitmaps/logo.bmp", "reports/factuur.rpt"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(source.filePath(file)).path()));
        QFile f(source.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "empty");
        // A new folder for each round, because an existing installation would be refused.
        QTemporaryDir tmp;
        const QString dir = tmp.filePath("tarv");
        QString error;
        ASSERT_TRUE(shell::install::layOutInstall(dir, demo, source.path(), &error))
                << error.toStdString();
        // Gives -1 for a table that does not open, which can match none of the expected counts;
        // openTable has recorded the failure by then.
        const auto records = [&](const char *table) {
            auto t = openTable(QDir(dir).filePath(QStringLiteral("data/%1.dbf").arg(table)));
            return t ? int(t->recordCount()) : -1;
        };
        EXPECT_EQ(records("factuur"), demo ? 1 : 0);
        EXPECT_EQ(records("klanten"), demo ? 4 : 0);
        // The exact number of articles and lines is left open: some with the demo, none without.
        EXPECT_EQ(records("codes") > 0, demo);
        EXPECT_EQ(records("verkoop") > 0, demo);
        for (const char *file : {"bitmaps/logo.bmp", "reports/factuur.rpt"})
            EXPECT_TRUE(QFileInfo::exists(QDir(dir).filePath(file))) << file;
    }
}

// Every key the Car-Pass settings know stands in a new install's carpass.ini, empty under its
// comment, and reads as the defaults; a file already there is left as it is.
TEST(Install, WritesEveryCarPassKeyEmptyAndKeepsAnExistingFile)
{
    // The order counts, because the list is compared as a whole with the keys in the file. A new
    // setting has to be added here at the place where the template writes it.
    const QStringList keys = {"productionhost",
                              "testhost",
                              "testsenderid",
                              "cabundle",
                              "connecttimeoutms",
                              "timeoutms",
                              "pendingwords",
                              "statustries",
                              "statuspausems",
                              "soapnamespace",
                              "ftphost",
                              "ftpport",
                              "ftpuser",
                              "ftpdir",
                              "ftptimeoutms",
                              "preparationprogram",
                              "preparationarguments",
                              "preparationtimeoutms"};
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("tarv");
    QString error;
    ASSERT_TRUE(shell::install::createInstall(dir, &error)) << error.toStdString();
    const QString ini = QDir(dir).filePath("carpass.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at CR LF also checks the line ends: with bare line feeds the file would come out
    // as one long line and the key list would not match.
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    file.close();
    QStringList written;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(u';'))
            continue;
        written << lines[i].section(u'=', 0, 0);
        EXPECT_TRUE(lines[i].endsWith(u'=')) << lines[i].toStdString();
        // Guards the look at the previous line: a key on the very first line has no comment above
        // it and would index before the list.
        ASSERT_GT(i, 0);
        EXPECT_TRUE(lines[i - 1].startsWith(QStringLiteral("; "))) << lines[i].toStdString();
    }
    EXPECT_EQ(written, keys);

    // An empty value must count as not set. Were it taken literally, the timeout and the port
    // would differ from those of a default CarPassIni.
    const carpass::CarPassIni read = carpass::readCarPassIni(dir);
    const carpass::CarPassIni defaults;
    EXPECT_TRUE(read.productionHost.isEmpty());
    EXPECT_TRUE(read.caBundle.isEmpty());
    EXPECT_EQ(read.pendingWords, defaults.pendingWords);
    EXPECT_EQ(read.timeoutMs, defaults.timeoutMs);
    EXPECT_EQ(read.ftpPort, defaults.ftpPort);
    EXPECT_TRUE(read.preparationArguments.isEmpty());

    // Opening for writing only empties the file, so this one line is all it holds when the
    // template is written again.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("productionhost=service.example:443\n");
    file.close();
    // Finding a file already there counts as success, not as an error; the host read afterwards
    // shows that the content was kept.
    ASSERT_TRUE(maintenance::writeCarPassIniTemplate(dir, &error));
    EXPECT_EQ(carpass::readCarPassIni(dir).productionHost, "service.example:443");
}

} // namespace
