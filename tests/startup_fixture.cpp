/*
 * Sets up an install directory in a temporary folder and lets start-up tests change and inspect
 * its files apart from the run context. The helpers that read or write records open the table for
 * themselves and let go of it on return, so they see what is on disk and not what a context holds.
 * Those that write open it exclusively, so no context may have that table open meanwhile. Two free
 * functions read back what a run left in its event log and its message boxes.
 */
#include "startup_fixture.h"

#include "config/fcvarrecord.h"
#include "shell/demoinstall.h"
#include "shell/startup.h"
#include "store/table.h"
#include "store/workareas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace startuptest {

namespace {

QString dbf(const Install &install, const QString &table)
{
    return install.path(table + QStringLiteral(".dbf"));
}

} // namespace

Install::Install(bool withDemo)
{
    dir = tmp.filePath(QStringLiteral("tarv"));
    QString error;
    EXPECT_TRUE(shell::install::createInstall(dir, &error)) << error.toStdString();
    if (withDemo) {
        EXPECT_TRUE(shell::install::addDemoData(dir, QDate::currentDate(), &error))
                << error.toStdString();
    }
    ctx = newContext(ui);
    // Only this context gets the fake printer and PDF output; one made later by newContext keeps
    // the probes it was constructed with.
    ctx->probes.printers = std::make_unique<platform::FakePrinters>(
            QStringList{QStringLiteral("Kantoorprinter")}, QStringLiteral("Kantoorprinter"));
    ctx->probes.pdf = std::make_unique<platform::FakePdfOutput>(true);
}

std::unique_ptr<app::RunContext> Install::newContext(app::ScriptedUi &scripted) const
{
    auto context = std::make_unique<app::RunContext>(scripted, dir);
    shell::defineAllTables(context->workAreas());
    return context;
}

void Install::configure(const std::function<void(config::FcVar &)> &change) const
{
    store::WorkAreas areas;
    ASSERT_TRUE(areas.use(1, dbf(*this, QStringLiteral("data/fcvar")), store::OpenMode::Exclusive)
                        .ok());
    // The whole record is read, changed and written back, so settings the callback leaves alone
    // keep their values.
    config::FcVar fc = config::readFcVar(areas.area(1));
    change(fc);
    const store::Error e = config::writeFcVar(areas.area(1), fc);
    ASSERT_TRUE(e.ok()) << e.reason.toStdString();
}

config::FcVar Install::configuration() const
{
    store::WorkAreas areas;
    EXPECT_TRUE(
            areas.use(1, dbf(*this, QStringLiteral("data/fcvar")), store::OpenMode::Shared).ok());
    return config::readFcVar(areas.area(1));
}

void Install::append(const QString &table, const QList<Record> &records) const
{
    store::WorkAreas areas;
    store::Error e = areas.use(1, dbf(*this, table), store::OpenMode::Exclusive);
    ASSERT_TRUE(e.ok()) << e.reason.toStdString();
    for (const Record &record : records) {
        ASSERT_TRUE(areas.area(1).appendBlank().ok());
        // Fields the record doesn't name stay blank, as appendBlank left them.
        for (const auto &[field, value] : record) {
            e = areas.area(1).replace(field, value);
            ASSERT_TRUE(e.ok()) << field.toStdString() << ": " << e.reason.toStdString();
        }
    }
}

QStringList Install::column(const QString &table, const QString &field) const
{
    store::Error e;
    auto t = store::Table::open(dbf(*this, table), store::OpenMode::Shared, &e);
    EXPECT_TRUE(t) << e.reason.toStdString();
    if (!t)
        return {};
    QStringList values;
    const int index = t->fieldIndex(field);
    for (quint32 r = 1; r <= t->recordCount(); ++r)
        values.append(t->value(r, index).toText());
    return values;
}

void Install::truncate(const QString &table, qint64 size) const
{
    ASSERT_TRUE(QFile::resize(dbf(*this, table), size));
}

QStringList eventLogTexts(const QString &path)
{
    QFile file(path);
    // A log that can't be opened gives an empty list, the same as an empty log.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString all = QString::fromUtf8(file.readAll());
    static const QRegularExpression stamp(QStringLiteral(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d )"));
    QStringList texts;
    for (const QString &line : all.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
        // The stamp takes 10 characters for the date, a blank, 8 for the time and a blank: 20 in
        // all.
        texts.append(line.mid(20));
    }
    return texts;
}

const app::ScriptedUi::Shown *findMessage(const app::ScriptedUi &ui, const QString &text)
{
    for (const app::ScriptedUi::Shown &s : ui.log()) {
        // The whole text must match; a message that merely contains it doesn't count.
        if (s.kind == app::ScriptedUi::Shown::Kind::Message && s.text == text)
            return &s;
    }
    return nullptr;
}

} // namespace startuptest
