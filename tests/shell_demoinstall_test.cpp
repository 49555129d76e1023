#include "app/newmonth.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "carpass/carpasstables.h"
#include "config/fcvarrecord.h"
#include "shell/demoinstall.h"
#include "shell/startup.h"
#include "store/table.h"
#include "store/workareas.h"
#include "tables/alltables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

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
    const QString dir = tmp.filePath("tarv");
    QString error;
    ASSERT_TRUE(shell::install::createInstall(dir, &error)) << error.toStdString();

    for (const char *folder : {"bitmaps", "reports"})
        EXPECT_TRUE(QFileInfo(QDir(dir).filePath(folder)).isDir()) << folder;
    for (const store::TableDef &def : tables::allTables()) {
        for (const char *folder : {"data", "datanew"}) {
            auto t = openTable(
                    QDir(dir).filePath(QStringLiteral("%1/%2.dbf").arg(folder, def.name)));
            if (!t)
                continue;
            ASSERT_EQ(t->fields().size(), def.fields.size()) << def.name.toStdString();
            for (int i = 0; i < def.fields.size(); ++i) {
                EXPECT_EQ(t->fields()[i].name.toLower(), def.fields[i].name);
                EXPECT_EQ(t->fields()[i].type, def.fields[i].type);
                // The store gives memo pointers the width its file format has.
                if (def.fields[i].type != 'M') {
                    EXPECT_EQ(t->fields()[i].length, def.fields[i].length);
                }
            }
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

    store::WorkAreas areas;
    ASSERT_TRUE(areas.use(1, QDir(dir).filePath("data/fcvar.dbf")).ok());
    const config::FcVar fc = config::readFcVar(areas.area(1));
    const config::FcVar defaults = config::defaultFcVar();
    EXPECT_EQ(fc.fcnaam, defaults.fcnaam);
    EXPECT_EQ(fc.btwvoet, defaults.btwvoet);
    EXPECT_EQ(fc.autobeh, defaults.autobeh);
    EXPECT_EQ(fc.eserver, defaults.eserver.trimmed());
    EXPECT_EQ(fc.eadres, defaults.eadres.trimmed());
    areas.closeAll();

    // An existing installation is never laid out again.
    EXPECT_FALSE(shell::install::createInstall(dir, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("fcvar"))) << error.toStdString();
}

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
        for (sub.goTop(); !sub.eof(); sub.skip()) {
            codes << sub.text(u"en2");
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
        EXPECT_EQ(codes,
                  (QStringList{"PERIODIC_MAINTENANCE",
                               "NEW_TYRES",
                               "SEASON_CHANGE_TYRES_WITH_NEW_TYRES"}));
    }
}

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
    shell::defineAllTables(ctx.workAreas());
    ctx.workAreas().setSearchPath(shell::startupSearchPath(dir, {}));
    store::WorkAreas &areas = ctx.workAreas();
    ASSERT_TRUE(areas.use(1, QStringLiteral("factuur")).ok());
    ASSERT_TRUE(areas.use(2, QStringLiteral("klanten")).ok());
    ASSERT_TRUE(areas.use(3, QStringLiteral("codes")).ok());
    ASSERT_TRUE(areas.use(4, QStringLiteral("verkoop")).ok());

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
        EXPECT_TRUE(areas.area(3).seek(lines.text(u"artikel").toUpper()))
                << lines.text(u"artikel").toStdString();
        excl += lines.number(u"aantal") * lines.number(u"arteuros");
    }
    EXPECT_EQ(lineCount, invoice.number(u"numcodes").toInt());
    EXPECT_EQ(invoice.number(u"fcexc"), excl.rounded(2));
    EXPECT_EQ(invoice.number(u"fcinc"), invoice.number(u"fcexc") + invoice.number(u"fcbtw"));
    EXPECT_EQ(invoice.number(u"fcbtw"),
              (invoice.number(u"fcexc") * store::Decimal(21)).divided(store::Decimal(100), 2));

    // The invoice's customer exists, and each customer has a vehicle.
    EXPECT_TRUE(areas.area(2).seek(invoice.text(u"nummerpl")));
    store::WorkArea &customers = areas.area(2);
    for (customers.goTop(); !customers.eof(); customers.skip()) {
        EXPECT_FALSE(customers.text(u"chassisnr").isEmpty());
        EXPECT_FALSE(customers.text(u"merk").isEmpty());
    }

    // The next invoice number follows the demo invoice.
    ASSERT_TRUE(invoice.setOrder(QStringLiteral("factnr")).ok());
    invoice.goBottom();
    areas.select(1);
    EXPECT_EQ(app::newmonth(ctx), 20240002);
}

} // namespace
