/*
 * Builds a throwaway install on disk and gives tests the means to fill its tables, queue keys and
 * read the results back. Table names are given relative to the install directory and without
 * extension. The helpers open the files themselves, apart from the work areas of ctx, so what they
 * read is what reached the disk. Those that write open the table exclusively and belong before the
 * code under test has it open.
 */
#pragma once

// An install directory whose data folder holds every table of the program's definitions,
// empty, and a run context on it, for the tests of the diagnosis and the structure upgrade.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "store/table.h"
#include "store/tableops.h"
#include "store/workareas.h"
#include "tables/alltables.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace mainttest {

using Record = QList<std::pair<QString, store::Value>>;

// An unknown name fails the test and gives a definition without fields; the caller runs on with
// it.
inline store::TableDef definition(const QString &name)
{
    for (const store::TableDef &def : tables::allTables()) {
        if (def.name == name)
            return def;
    }
    ADD_FAILURE() << "no definition of " << name.toStdString();
    return {};
}

class Install
{
public:
    // The steps depend on each other: path() needs dir, and the tables must exist before a context
    // works on them.
    Install()
    {
        dir = tmp.filePath(QStringLiteral("tarv"));
        // The ASSERT macros return from the function, which a constructor does not allow, so
        // EXPECT is used here.
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("data"))));
        for (const store::TableDef &def : tables::allTables())
            create(QStringLiteral("data/") + def.name, def.fields);
        ctx = std::make_unique<app::RunContext>(ui, dir);
        for (const store::TableDef &def : tables::allTables())
            ctx->workAreas().define(def);
        // With this search path a bare name such as fcvar is found in data.
        ctx->workAreas().setSearchPath({path(QStringLiteral("data"))});
    }

    QString path(const QString &relative) const { return dir + u'/' + relative; }
    QString dbf(const QString &table) const { return path(table + QStringLiteral(".dbf")); }

    // A new, empty table at the path below the install directory ("data/klanten"), in place
    // of one there.
    void create(const QString &table, const QList<store::FieldDef> &fields) const
    {
        // Makes folders such as oud on the way, so a test need not create them first.
        QDir().mkpath(QFileInfo(dbf(table)).absolutePath());
        const store::Error e = store::createTable(dbf(table), fields, true);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(e.ok()) << table.toStdString() << ": " << e.reason.toStdString();
    }

    void append(const QString &table, const QList<Record> &records) const
    {
        // The local work areas close the table when the function ends, before the code under test
        // opens it.
        store::WorkAreas areas;
        store::Error e = areas.use(1, dbf(table), store::OpenMode::Exclusive);
        ASSERT_TRUE(e.ok()) << e.reason.toStdString();
        for (const Record &record : records) {
            ASSERT_TRUE(areas.area(1).appendBlank().ok());
            // Fields that a record does not name stay as appendBlank() left them.
            for (const auto &[field, value] : record) {
                e = areas.area(1).replace(field, value);
                ASSERT_TRUE(e.ok()) << field.toStdString() << ": " << e.reason.toStdString();
            }
        }
    }

    void markDeleted(const QString &table, quint32 recno) const
    {
        store::Error e;
        auto t = store::Table::open(dbf(table), store::OpenMode::Exclusive, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        ASSERT_TRUE(t->setDeleted(recno, true).ok());
    }

    // One field of every record in the file, in record order; deleted ones are marked "*".
    QStringList column(const QString &table, const QString &field) const
    {
        store::Error e;
        auto t = store::Table::open(dbf(table), store::OpenMode::Shared, &e);
        EXPECT_TRUE(t) << table.toStdString() << ": " << e.reason.toStdString();
        // A function that returns a value cannot use ASSERT, so the failure is recorded above and
        // the way out is taken by hand.
        if (!t)
            return {};
        const int index = t->fieldIndex(field);
        EXPECT_GE(index, 0) << field.toStdString();
        QStringList values;
        // Record numbers start at 1, and deleted records are included. A deleted Anna gives
        // "*Anna", and a deleted record with an empty field gives a bare asterisk.
        for (quint32 r = 1; r <= t->recordCount(); ++r)
            values.append((t->isDeleted(r) ? QStringLiteral("*") : QString())
                          + t->value(r, index).toText());
        return values;
    }

    QStringList fieldNames(const QString &table) const
    {
        store::Error e;
        auto t = store::Table::open(dbf(table), store::OpenMode::Shared, &e);
        EXPECT_TRUE(t) << e.reason.toStdString();
        QStringList names;
        if (t) {
            // Names are put in lower case so that tests can compare them without minding how the
            // file spells them.
            for (const store::Field &f : t->fields())
                names.append(f.name.toLower());
        }
        return names;
    }

    // Every file below the install directory with the hash of its contents.
    QMap<QString, QByteArray> hashes() const
    {
        QMap<QString, QByteArray> out;
        // Hidden files and subfolders count too, so a stray file anywhere below the directory is
        // noticed.
        QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            out.insert(QDir(dir).relativeFilePath(file),
                       QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
        }
        return out;
    }

    // The files added, removed or changed since the hashes were taken.
    QStringList changedSince(const QMap<QString, QByteArray> &before) const
    {
        const QMap<QString, QByteArray> now = hashes();
        QStringList changed;
        // A removed file has no entry in the new map and yields an empty hash, which differs from
        // the old one; the second loop finds the files that were added.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (now.value(it.key()) != it.value())
                changed.append(it.key());
        }
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (!before.contains(it.key()))
                changed.append(it.key());
        }
        return changed;
    }

    // The answers are queued, so this has to come before the code that waits for them.
    void enterKeys(int n)
    {
        for (int i = 0; i < n; ++i)
            ui.answerKey(app::KeyPress(app::Key::Enter));
    }

    // How many times a key was waited for so far.
    int waits() const { return int(ui.log(app::ScriptedUi::Shown::Kind::Key).size()); }

    // Members are destroyed in reverse order: the context goes before the screen it was given, and
    // the folder is removed last.
    QTemporaryDir tmp;
    QString dir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
};

} // namespace mainttest
