/*
 * Sets up a complete run for the bookkeeping report tests in a temporary directory. `SetUp` puts a
 * fixed clock and a noting viewer into the context's services, creates the header, line, used-car
 * and configuration tables in its work areas and copies the report layouts. Tests then fill the
 * tables with `add` and `addLine`, and queue form steps when the code under test opens forms.
 * Afterwards they can look at the titles and the shown paths that were noted.
 */
#pragma once

// The invoice book on disk for the bookkeeping reports: headers and lines written as a test
// states them, a fixed today and a viewer that notes what it was asked to show.

#include "app/clock.h"
#include "app/formmodel.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "documents/doctables.h"
#include "documents_testutil.h"
#include "platform/textviewer.h"
#include "usedcars/okkazietable.h"

#include <deque>
#include <functional>

namespace booktest {

// `day` is public, so a test can move today while the run holds the clock.
class FixedClock : public app::Clock
{
public:
    explicit FixedClock(QDate day)
        : day(day)
    {}
    QDate today() const override { return day; }
    QDate day;
};

class NotingViewer : public platform::TextViewer
{
public:
    void show(const QString &path) override { shown << path; }
    QStringList shown;
};

// A header as a test writes it.
struct Header
{
    // Tests fill this by position, so the order of the members is part of every call. Amounts are
    // decimal texts such as "12.10".
    qint64 factnr;
    QDate factdatum;
    const char *type;
    const char *klantnaam;
    const char *klantbtw;
    const char *fcexc;
    const char *fcbtw;
    const char *fcinc;
    const char *betaling = "";
};

// Plays each form that opens with the next step; a form a step leaves open gets Escape.
class FormSteps : public app::FormScript
{
public:
    using Step = std::function<void(app::FormModel &)>;
    void add(Step step) { m_steps.push_back(std::move(step)); }
    // The step leaves the queue before it is played, so a form opened from within a step gets the
    // one after it. With no steps left, the form is closed at once.
    void run(app::FormModel &form) override
    {
        titles << form.title();
        if (!m_steps.empty()) {
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            step(form);
        }
        if (!form.isClosed())
            form.escape();
    }
    // Lists are not scripted: each is left with Escape and its title is not noted.
    void run(app::ListModel &list) override { list.escape(); }
    QStringList titles;

private:
    std::deque<Step> m_steps;
};

class BookFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Kept by the fixture, not owned by the run.
        ctx.services.clock = std::shared_ptr<app::Clock>(&clock, [](app::Clock *) {});
        ctx.services.textViewer = std::shared_ptr<platform::TextViewer>(
                &viewer, [](platform::TextViewer *) {});
        ui.setFormScript(&steps);
        store::WorkAreas &areas = ctx.workAreas();
        doctest::openNew(dir, areas, app::slot::header, documents::factuurTable());
        doctest::openNew(dir, areas, app::slot::lines, documents::verkoopTable());
        doctest::openNew(dir, areas, app::slot::okkazie, usedcars::okkazieTable());
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        // The configuration table gets its one record with the default settings before any test
        // runs.
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        ASSERT_TRUE(config::writeFcVar(areas[app::slot::fcvar], config::defaultFcVar()).ok());
        const QString reports = dir.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        // The macro is a string literal joined to the path at compile time. The layouts go into
        // the temporary directory because that is the one the context was built on.
        const QDir source(QStringLiteral(TARV_TEST_SCRIPTS "/../reports"));
        for (const QString &file : source.entryList({QStringLiteral("*.rpt")}, QDir::Files))
            QFile::copy(source.filePath(file), reports + u'/' + file);
    }

    store::WorkArea &area(int slot) { return ctx.workAreas()[slot]; }
    // The three table accessors dereference the table of the area, so they need `SetUp` to have
    // opened it.
    const store::Table &headers() { return *area(app::slot::header).table(); }
    const store::Table &lines() { return *area(app::slot::lines).table(); }
    const store::Table &cars() { return *area(app::slot::okkazie).table(); }

    // Headers are stored in the order of the calls. A deleted one is written in full and then
    // marked, so its amounts would show up in a sum that fails to skip it.
    void add(const Header &h, bool deleted = false)
    {
        store::WorkArea &a = area(app::slot::header);
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(a.replace(u"factnr", store::Decimal::fromInt(h.factnr)).ok());
        ASSERT_TRUE(a.replace(u"factdatum", h.factdatum).ok());
        ASSERT_TRUE(a.replace(u"type", QString::fromLatin1(h.type)).ok());
        ASSERT_TRUE(a.replace(u"klantnaam", QString::fromLatin1(h.klantnaam)).ok());
        ASSERT_TRUE(a.replace(u"klantbtw", QString::fromLatin1(h.klantbtw)).ok());
        ASSERT_TRUE(a.replace(u"fcexc", dec(h.fcexc)).ok());
        ASSERT_TRUE(a.replace(u"fcbtw", dec(h.fcbtw)).ok());
        ASSERT_TRUE(a.replace(u"fcinc", dec(h.fcinc)).ok());
        ASSERT_TRUE(a.replace(u"betaling", QString::fromLatin1(h.betaling)).ok());
        if (deleted) {
            ASSERT_TRUE(a.deleteRecord().ok());
        }
    }
    void addLine(qint64 number,
                 const QDate &day,
                 const doctest::Line &line,
                 const QString &beschrijf = {},
                 bool deleted = false)
    {
        store::WorkArea &a = area(app::slot::lines);
        // Appends the record and leaves the area on it; the replacements below depend on that.
        doctest::addLine(a, number, line);
        ASSERT_TRUE(a.replace(u"factdatum", day).ok());
        // An empty description leaves the field as the call above wrote it.
        if (!beschrijf.isEmpty()) {
            ASSERT_TRUE(a.replace(u"beschrijf", beschrijf).ok());
        }
        if (deleted) {
            ASSERT_TRUE(a.deleteRecord().ok());
        }
    }

    // The directory and the UI must be declared before `ctx`, which is built from both. Being
    // first, the directory is also removed last, after the context has gone.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
    FixedClock clock{QDate(2026, 4, 22)};
    FormSteps steps;
    NotingViewer viewer;
};

} // namespace booktest
