#pragma once

// A run in a temporary install directory: `okkazie` and `fcvar` under data/ (found by name on
// the search path), `okkazie` open and selected in slot 9 and the configuration of a fresh
// installation in vehicle mode in slot 10, the report templates of the source tree under
// reports/, and a form script, plugged into the Ui, that plays the user's part.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers_fixture.h"
#include "store/tableops.h"
#include "testutil.h"
#include "usedcars/okkazietable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace stocktest {

class StockFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        ui.setFormScript(&host);
        const QString data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
        store::WorkAreas &areas = ctx->workAreas();
        for (const store::TableDef &def : {usedcars::okkazieTable(), config::fcvarTable()}) {
            areas.define(def);
            const store::Error e = store::createTable(
                    data + u'/' + def.name + QStringLiteral(".dbf"), def.fields);
            ASSERT_TRUE(e.ok()) << s(e.reason);
        }
        areas.setSearchPath({data});
        ASSERT_TRUE(areas.use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        ASSERT_TRUE(areas.area(app::slot::fcvar).appendBlank().ok());
        configure([](config::FcVar &) {});
        ASSERT_TRUE(areas.use(app::slot::okkazie, QStringLiteral("okkazie")).ok());
        areas.select(app::slot::okkazie);

        const QString reports = dir.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        const QDir source(QStringLiteral(TARV_TEST_SCRIPTS "/../reports"));
        for (const QString &file : source.entryList({QStringLiteral("okkazie*.rpt")}))
            QFile::copy(source.filePath(file), reports + u'/' + file);
    }

    // The configuration of a fresh installation in vehicle mode, standard rate 21, changed by
    // `change`.
    void configure(const std::function<void(config::FcVar &)> &change)
    {
        config::FcVar fc = config::defaultFcVar();
        fc.autobeh = true;
        fc.btwvoet = 21;
        change(fc);
        ASSERT_TRUE(config::writeFcVar(ctx->workAreas().area(app::slot::fcvar), fc).ok());
    }
    void french()
    {
        configure([](config::FcVar &fc) { fc.frans = true; });
    }

    store::WorkArea &cars() const { return ctx->workAreas().area(app::slot::okkazie); }

    // Appends a car with the fields; it stays current. Returns its record number.
    quint32 add(const QList<std::pair<QString, store::Value>> &fields)
    {
        EXPECT_TRUE(cars().appendBlank().ok());
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(cars().replace(name, value).ok()) << s(name);
        return cars().recno();
    }
    quint32 addSold(const QString &merk, int factnr, const QString &klantnaam = {})
    {
        return add({{"merk", merk},
                    {"factnr", factnr},
                    {"factdat", QDate(2024, 3, 1)},
                    {"klantnaam", klantnaam}});
    }

    // A field of a record, read without moving the work area.
    store::Value field(quint32 recno, const QString &name) const
    {
        const store::Table *table = cars().table();
        return table->value(recno, table->fieldIndex(name));
    }
    QString text(quint32 recno, const QString &name) const { return field(recno, name).toText(); }
    bool deleted(quint32 recno) const { return cars().table()->isDeleted(recno); }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
    customerstest::ScriptedHost host;
};

} // namespace stocktest
