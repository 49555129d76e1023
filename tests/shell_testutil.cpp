/*
 * Builds a throwaway install directory with a run context on it and fills its tables for the
 * shell's tests. The constructor lays out the directories and sets the search path; after that a
 * test adds tables as files. The configuration record is written through the context's own work
 * areas, so code run on that context meets the same open table.
 */
#include "shell_testutil.h"

#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "store/table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace shelltest {

Install::Install()
{
    tarvdir = tmp.filePath(QStringLiteral("tarv"));
    QDir().mkpath(dataDir());
    ctx = std::make_unique<app::RunContext>(ui, tarvdir);
    ctx->workAreas().setSearchPath({tarvdir, dataDir()});
}

QString Install::createTable(const store::TableDef &def, const QString &dir)
{
    const QString path = (dir.isEmpty() ? dataDir() : dir) + u'/' + def.name
                         + QStringLiteral(".dbf");
    store::Error error;
    auto table = store::Table::create(path, def.fields, &error);
    EXPECT_TRUE(table) << error.reason.toStdString();
    return path;
}

void Install::writeConfig(const config::FcVar &fc)
{
    const QString path = dataDir() + QStringLiteral("/fcvar.dbf");
    if (!QFileInfo::exists(path))
        createTable(config::fcvarTable());
    store::WorkAreas &areas = ctx->workAreas();
    store::WorkArea &area = areas.area(app::slot::fcvar);
    // A second call finds the area still open and uses it as it is.
    if (!area.isOpen()) {
        ASSERT_TRUE(areas.use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
    }
    area.goTop();
    // A new table has no record, so the first call adds one; later calls overwrite it, which keeps
    // the table at one record.
    if (area.eof()) {
        ASSERT_TRUE(area.appendBlank().ok());
    }
    const store::Error error = config::writeFcVar(area, fc);
    ASSERT_TRUE(error.ok()) << error.reason.toStdString();
}

config::FcVar configWith(bool autobeh, bool nw, bool rental, bool deliveryNote, bool frans)
{
    config::FcVar fc = config::defaultFcVar();
    fc.autobeh = autobeh;
    fc.nw = nw;
    fc.frans = frans;
    fc.setSwitch(config::eserver::Rental, rental);
    fc.setSwitch(config::eserver::DeliveryNoteInsteadOfEstimate, deliveryNote);
    return fc;
}

} // namespace shelltest
