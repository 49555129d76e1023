#pragma once

// A run in a temporary install directory: `gvdwagen`, `okkazie` and `fcvar` under data/,
// `gvdwagen` open and selected in slot 3, the configuration of a fresh installation in slot 10
// (standard rate 21), the new-car report templates of the source tree under reports/, a clock
// fixed on a day and a time, and a form script that plays the user's part.

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers_fixture.h"
#include "gtest_printers.h"
#include "newcars/gvdwagentable.h"
#include "services_fixture.h"
#include "store/tableops.h"
#include "testutil.h"
#include "usedcars/okkazietable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace newcarstest {

class FixedClock : public app::Clock
{
public:
    QDate today() const override { return day; }
    QTime timeOfDay() const override { return time; }
    QDate day{2025, 3, 14};
    QTime time{9, 5, 7};
};

class NewCarFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        ctx->services.clock = servicestest::borrowed<app::Clock>(clock);
        ui.setFormScript(&host);
        const QString data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
        store::WorkAreas &areas = ctx->workAreas();
        for (const store::TableDef &def :
             {newcars::gvdwagenTable(), usedcars::okkazieTable(), config::fcvarTable()}) {
            areas.define(def);
            const store::Error e = store::createTable(
                    data + u'/' + def.name + QStringLiteral(".dbf"), def.fields);
            ASSERT_TRUE(e.ok()) << s(e.reason);
        }
        areas.setSearchPath({data});
        ASSERT_TRUE(areas.use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        ASSERT_TRUE(areas.area(app::slot::fcvar).appendBlank().ok());
        configure([](config::FcVar &) {});
        ASSERT_TRUE(areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen")).ok());
        areas.select(app::slot::gvdwagen);

        const QString reports = dir.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        const QDir source(QStringLiteral(TARV_TEST_SCRIPTS "/../reports"));
        for (const QString &file : source.entryList({QStringLiteral("nw*.rpt")}))
            QFile::copy(source.filePath(file), reports + u'/' + file);
    }

    void configure(const std::function<void(config::FcVar &)> &change)
    {
        config::FcVar fc = config::defaultFcVar();
        fc.autobeh = true;
        fc.nw = true;
        fc.btwvoet = 21;
        change(fc);
        ASSERT_TRUE(config::writeFcVar(ctx->workAreas().area(app::slot::fcvar), fc).ok());
    }
    void french()
    {
        configure([](config::FcVar &fc) { fc.frans = true; });
    }

    store::WorkArea &cars() const { return ctx->workAreas().area(app::slot::gvdwagen); }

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
    store::Decimal number(quint32 recno, const QString &name) const
    {
        return field(recno, name).toDecimal();
    }
    bool deleted(quint32 recno) const { return cars().table()->isDeleted(recno); }
    quint32 count() const { return cars().table()->recordCount(); }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    FixedClock clock;
    std::unique_ptr<app::RunContext> ctx;
    customerstest::ScriptedHost host;
};

} // namespace newcarstest
