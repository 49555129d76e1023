#pragma once

// A run in a temporary install directory with `codes` and `fcvar` made from their definitions
// under data/ (found by name on the search path), `codes` open in slot 3 in code order and
// `fcvar` in slot 10, and the report templates of the source tree under reports/.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "articles_fixture.h"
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

using articlestest::Article;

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

    // The minimum and the purchase price are always written, 0 unless given.
    quint32 add(Article a)
    {
        if (!a.minimum)
            a.minimum = "0";
        if (!a.purchase)
            a.purchase = "0";
        return articlestest::writeArticle(codes(), a);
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
