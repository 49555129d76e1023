/*
 * Sets up a garage's tables in a temporary directory, lets lists::fcimp run on them and reads the
 * outcome back as text. A test calls setUp(), fills the books with append() and the transfer
 * tables with writeTransfer(), closes the work areas, calls run() and then looks at live(), `ui`
 * and `calls`. The screens of the import are lambdas in `steps` that log their name in `calls` and
 * take their answers from `pick`, `chosen` and `cancelDialog`. Those answers must therefore be set
 * before run().
 */
#pragma once

// The books of a garage and a transfer directory that the workshop module filled, written with
// python3-dbf as that module writes its tables, with stand-ins for the screens of the import.

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "codes/codestable.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/doctables.h"
#include "workshop/fcimp.h"
#include "workshop/transfertables.h"
#include "store/table.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace importtest {

// Holds the day at 12 May 2026, so that the invoice date and a first number such as 20260001 can
// be written into the expectations.
class FixedClock : public app::Clock
{
public:
    QDate today() const override { return QDate(2026, 5, 12); }
};

using Row = QVariantMap;

// One garage with its transfer directory; setUp() before use.
class Bench
{
public:
    void setUp()
    {
        ASSERT_TRUE(dir.isValid());
        transfer = dir.filePath(QStringLiteral("werkplaats"));
        ASSERT_TRUE(QDir().mkpath(transfer));
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        // The clock is a member of the bench, so the shared pointer gets a deleter that does
        // nothing; a normal one would delete a member.
        ctx->services.clock = std::shared_ptr<app::Clock>(&clock, [](app::Clock *) {});
        store::WorkAreas &areas = ctx->workAreas();
        // Tables named without a path are found here. The transfer directory is not in the search
        // path, so its tables are read back by their full path.
        areas.setSearchPath({dir.path()});
        for (const store::TableDef &def : {config::fcvarTable(),
                                           documents::factuurTable(),
                                           documents::verkoopTable(),
                                           codes::codesTable(),
                                           customers::klantenTable()}) {
            areas.define(def);
            store::Error error;
            ASSERT_TRUE(store::Table::create(
                    dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                    << s(error.reason);
        }
        // The settings table needs a record before configure() can write one, and the area stays
        // open for later calls of configure().
        ASSERT_TRUE(areas.use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        ASSERT_TRUE(areas.area(app::slot::fcvar).appendBlank().ok());
        configure([](config::FcVar &) {});

        // Returns whether a job with exactly the plate in `pick` was found, and leaves the area on
        // the first such job. A plate that no job has thus plays the user who leaves the list.
        steps.pickJob = [this](app::RunContext &c) {
            calls << QStringLiteral("pick");
            store::WorkArea &jobs = c.workAreas()[app::slot::transferJobs];
            return jobs.locate(
                    [this](const store::WorkArea &j) { return j.text(u"nummerpl") == pick; });
        };
        // The log takes the number the import proposed, before `chosen` replaces it. With `chosen`
        // at 20260005 the entry still reads "fcadd7 20260001".
        steps.askNumberAndDate = [this](app::RunContext &c) {
            calls << QStringLiteral("fcadd7 %1").arg(c.vars.zoekfc);
            if (chosen)
                c.vars.zoekfc = chosen;
            return !cancelDialog;
        };
        steps.customerForm = [this](app::RunContext &c) {
            calls << QStringLiteral("klantedit2 ")
                             + c.workAreas()[app::slot::klanten].text(u"nummerpl");
        };
        // Logs the number and total that stand in the header record at this moment and writes
        // nothing.
        steps.openEditor = [this](app::RunContext &c) {
            const store::WorkArea &h = c.workAreas()[app::slot::header];
            calls << QStringLiteral("editor %1 %2")
                             .arg(h.number(u"factnr").toString(), h.number(u"fcinc").toString());
        };
    }

    void configure(const std::function<void(config::FcVar &)> &change)
    {
        // Each call starts again from the defaults, so changes from an earlier call are lost. The
        // import switch and the directory are set before `change` runs, which lets a test override
        // both.
        config::FcVar fc = config::defaultFcVar();
        fc.fcimport = true;
        fc.eaccount = transfer;
        change(fc);
        ASSERT_TRUE(config::writeFcVar(ctx->workAreas().area(app::slot::fcvar), fc).ok());
    }

    // The transfer tables with the rows; `without` leaves that field out of both.
    void writeTransfer(const QList<Row> &jobs, const QList<Row> &lines, const QString &without = {})
    {
        // The rows travel to the Python script as JSON, together with the field names, types and
        // lengths of the program's own table definitions.
        QJsonArray tables;
        const std::pair<store::TableDef, const QList<Row> *> both[] = {
                {lists::tranklTable(), &jobs}, {lists::trandbTable(), &lines}};
        for (const auto &[def, rows] : both) {
            QJsonArray fields;
            for (const store::FieldDef &f : def.fields) {
                // Just the column is dropped; the rows still carry their value for it in the JSON.
                if (f.name != without)
                    fields.append(QJsonArray{f.name, QString(QChar(f.type)), f.length, f.decimals});
            }
            QJsonArray records;
            for (const Row &r : *rows)
                records.append(QJsonObject::fromVariantMap(r));
            tables.append(QJsonObject{{"name", def.name}, {"fields", fields}, {"rows", records}});
        }
        const QString spec = dir.filePath(QStringLiteral("transfer.json"));
        writeFile(spec, QJsonDocument(QJsonObject{{"tables", tables}}).toJson());
        runPython({QStringLiteral(TARV_TEST_SCRIPTS "/make_transfer.py"), transfer, spec});
    }

    // The checks are EXPECT_ and not ASSERT_, because a fatal gtest check needs a function that
    // returns void.
    static QString runPython(const QStringList &arguments)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), arguments);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Appends a record with the fields to the table of the slot, opened by name.
    void append(int slot, const QString &table, const Row &fields)
    {
        store::WorkAreas &areas = ctx->workAreas();
        store::WorkArea &a = areas[slot];
        // A table that is already open in the slot stays open, so calls in a row add records to
        // the same area. The area is still open on return, and a test closes it before run().
        if (!a.isOpen() || a.alias() != table) {
            ASSERT_TRUE(areas.use(slot, table).ok());
        }
        ASSERT_TRUE(a.appendBlank().ok());
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            // The type in the row picks the store value: true becomes a logical, 20260005 an
            // integer, "9.00" under `arteuros` a decimal, and what is left goes in as text.
            const QVariant &v = it.value();
            // Amounts are given as text ("9.00").
            const store::Value value = v.typeId() == QMetaType::Bool  ? store::Value(v.toBool())
                                       : v.typeId() == QMetaType::Int ? store::Value(v.toInt())
                                       : it.key() == QStringLiteral("arteuros")
                                               ? store::Value(dec(qPrintable(v.toString())))
                                               : store::Value(v.toString());
            ASSERT_TRUE(a.replace(it.key(), value).ok()) << s(it.key());
        }
    }

    void run()
    {
        lists::fcimp(*ctx, steps);
        // What the import left open is closed, as the next flow does.
        ctx->workAreas().closeAll();
    }

    // The live records of a table of the books (or a path) as field → text, in record order.
    QList<Row> live(const QString &table, const QStringList &fields)
    {
        // Area 20 serves for this reading alone and is closed again at the end. Values come as
        // text in the form of their field: "T" or "F" for a logical, "39.93" for an amount, an ISO
        // date for a date.
        store::WorkAreas &areas = ctx->workAreas();
        EXPECT_TRUE(areas.use(20, table).ok());
        QList<Row> result;
        store::WorkArea &a = areas[20];
        for (a.goTop(); !a.eof(); a.skip()) {
            if (a.isDeleted())
                continue;
            Row r;
            for (const QString &f : fields)
                r.insert(f, a.value(f).toText());
            result << r;
        }
        areas.close(20);
        return result;
    }

    // Members are destroyed in reverse order, so `ctx` goes before the `ui` and `clock` it uses,
    // and the directory is removed last. Keep `ctx` below these three.
    QTemporaryDir dir;
    QString transfer;
    FixedClock clock;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
    lists::ImportSteps steps;
    QStringList calls;
    QString pick;
    // Zero keeps the number that the import proposes.
    qint64 chosen = 0;
    bool cancelDialog = false;
};

} // namespace importtest
