#pragma once

// An install directory in a temporary folder: the program's tables made from their
// definitions in data, a configuration record, and a run whose Ui plays from a script.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "store/table.h"
#include "store/tableops.h"
#include "tables/alltables.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace maintenancetest {

using Fields = QList<std::pair<QString, store::Value>>;

class Install : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        tarvdir = tmp.filePath(QStringLiteral("tarv"));
        ASSERT_TRUE(QDir().mkpath(tarvdir + QStringLiteral("/data")));
        ctx = std::make_unique<app::RunContext>(ui, tarvdir);
        for (const store::TableDef &def : tables::allTables()) {
            ctx->workAreas().define(def);
            makeTable(def);
        }
        ctx->workAreas().setSearchPath({path(QStringLiteral("data"))});
        add(QStringLiteral("fcvar"), {});
        ASSERT_TRUE(config::writeFcVar(area(), config::defaultFcVar()).ok());
        ctx->workAreas().closeAll();
    }

    void makeTable(const store::TableDef &def)
    {
        const store::Error e = store::createTable(table(def.name), def.fields);
        ASSERT_TRUE(e.ok()) << s(e.reason);
    }

    QString path(const QString &relative) const { return tarvdir + u'/' + relative; }
    QString table(const QString &name) const
    {
        return path(QStringLiteral("data/") + name + QStringLiteral(".dbf"));
    }
    store::WorkArea &area(int slot = 1) const { return ctx->workAreas().area(slot); }

    // Appends a record to the table, left open in slot 1 on that record.
    void add(const QString &name, const Fields &fields)
    {
        ASSERT_TRUE(ctx->workAreas().use(1, table(name)).ok()) << s(name);
        ASSERT_TRUE(area().appendBlank().ok());
        for (const auto &[field, value] : fields)
            ASSERT_TRUE(area().replace(field, value).ok()) << s(name + u'.' + field);
        ASSERT_TRUE(area().table()->flush().ok());
    }

    // Records of the table, deleted ones included; -1 when it cannot be opened.
    int records(const QString &name) const
    {
        store::Error e;
        const auto t = store::Table::open(table(name), store::OpenMode::Shared, &e);
        return t ? int(t->recordCount()) : -1;
    }

    // The configuration is open in its slot, as the menu bar needs it.
    bool configOpen() const
    {
        const store::WorkArea &config = ctx->workAreas().area(app::slot::fcvar);
        return config.isOpen() && config.alias() == QLatin1String("fcvar");
    }

    QTemporaryDir tmp;
    QString tarvdir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
};

} // namespace maintenancetest
