/*
 * Gives each article test its own directory of freshly created tables, opened in a run context
 * whose user interface is scripted. The article area is selected and in code order, and the
 * configuration table holds one blank record that tests fill in before they build lists or forms.
 * Answers are queued on the same Ui object the context uses, so a test can read back what was
 * shown.
 */
#pragma once

// A run context with an article table in slot 3 (code order) and a configuration record in
// slot 10, for the article search and creation tests.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "articles_fixture.h"
#include "codes/codestable.h"
#include "config/fcvartable.h"
#include "store/table.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace codestest {

using articlestest::Article;

class SearchFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store::WorkAreas &areas = ctx.workAreas();
        areas.define(codes::codesTable());
        areas.define(config::fcvarTable());
        open(app::slot::codes, codes::codesTable());
        open(app::slot::fcvar, config::fcvarTable());
        // Replacing a field needs a current record, so configure relies on this blank one.
        ASSERT_TRUE(fcvar().appendBlank().ok());
        ASSERT_TRUE(codes().setOrder(QStringLiteral("artikel")).ok());
        areas.select(app::slot::codes);
    }

    void open(int slot, const store::TableDef &def)
    {
        const QString path = dir.filePath(def.name + QStringLiteral(".dbf"));
        store::Error error;
        ASSERT_TRUE(store::Table::create(path, def.fields, &error)) << s(error.reason);
        error = ctx.workAreas().use(slot, path);
        ASSERT_TRUE(error.ok()) << s(error.reason);
    }

    void configure(bool stockbeh, bool frans = false)
    {
        ASSERT_TRUE(fcvar().replace(u"stockbeh", stockbeh).ok());
        ASSERT_TRUE(fcvar().replace(u"frans", frans).ok());
    }

    quint32 add(const Article &a) { return articlestest::writeArticle(codes(), a); }

    // Physical records, deleted ones included.
    quint32 records() { return codes().table()->recordCount(); }

    store::WorkArea &codes() { return ctx.workAreas().area(app::slot::codes); }
    store::WorkArea &fcvar() { return ctx.workAreas().area(app::slot::fcvar); }

    // Construction follows this order: the context takes the Ui and the path, and is destroyed
    // before the directory is removed.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
};

} // namespace codestest
