#pragma once

// A run in a temporary install directory with `codes` and `fcvar` made from their definitions
// under data/ (found by name on the search path), `codes` open in slot 3 in code order and
// `fcvar` in slot 10, and the report templates of the source tree under reports/.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "codes/codestable.h"
#include "config/fcvartable.h"
#include "store/tableops.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace codestest {

struct Article
{
    const char *code;
    const char *description = "";
    const char *stock = "0";
    bool managed = false;
    const char *minimum = "0";
    const char *purchase = "0";
};

class CodesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
        store::WorkAreas &areas = ctx.workAreas();
        for (const store::TableDef &def : {codes::codesTable(), config::fcvarTable()}) {
            areas.define(def);
            const store::Error e = store::createTable(
                    data + u'/' + def.name + QStringLiteral(".dbf"), def.fields);
            ASSERT_TRUE(e.ok()) << s(e.reason);
        }
        areas.setSearchPath({data});
        ASSERT_TRUE(areas.use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        ASSERT_TRUE(fcvar().appendBlank().ok());
        ASSERT_TRUE(areas.use(app::slot::codes, QStringLiteral("codes")).ok());
        ASSERT_TRUE(codes().setOrder(QStringLiteral("artikel")).ok());
        areas.select(app::slot::codes);

        const QString reports = dir.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        const QDir source(QStringLiteral(TARV_TEST_SCRIPTS "/../reports"));
        for (const QString &file : source.entryList({QStringLiteral("*.rpt")}, QDir::Files))
            QFile::copy(source.filePath(file), reports + u'/' + file);
    }

    void stockManagement(bool on, bool french = false)
    {
        ASSERT_TRUE(fcvar().replace(u"stockbeh", on).ok());
        ASSERT_TRUE(fcvar().replace(u"frans", french).ok());
    }

    quint32 add(const Article &a)
    {
        EXPECT_TRUE(codes().appendBlank().ok());
        const quint32 recno = codes().recno();
        EXPECT_TRUE(codes().replace(u"artikel", QString::fromLatin1(a.code)).ok());
        EXPECT_TRUE(codes().replace(u"beschrijf", QString::fromUtf8(a.description)).ok());
        EXPECT_TRUE(codes().replace(u"artstock", dec(a.stock)).ok());
        EXPECT_TRUE(codes().replace(u"voorraad", a.managed).ok());
        EXPECT_TRUE(codes().replace(u"artmin", dec(a.minimum)).ok());
        EXPECT_TRUE(codes().replace(u"artinkoop", dec(a.purchase)).ok());
        return recno;
    }

    // The live articles' codes, in record order.
    QStringList liveCodes()
    {
        const store::Table &t = *codes().table();
        QStringList out;
        for (quint32 r = 1; r <= t.recordCount(); ++r) {
            if (!t.isDeleted(r))
                out << t.value(r, t.fieldIndex(u"artikel")).toText();
        }
        return out;
    }

    store::WorkArea &codes() { return ctx.workAreas().area(app::slot::codes); }
    store::WorkArea &fcvar() { return ctx.workAreas().area(app::slot::fcvar); }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
};

} // namespace codestest
