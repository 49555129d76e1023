/*
 * Gives a test a complete run context on a temporary directory, with the clock, the document
 * editor and the document output replaced by members of the fixture. A test queues the user's
 * steps on `host` and answers on `ui`, calls a rental flow, and then reads the work areas and what
 * the fakes recorded. The fakes are not mere stubs: the editor fake can drive the real document
 * editor, and the output fake runs the real printer callback on a recorder. The context borrows
 * them, so the fixture remains their owner.
 */
#pragma once

// A rental run in a temporary install directory: every table the rental screens and the
// rental invoice open, `huurcont` in slot 15 and `huurauto` in slot 16 as the main screen
// leaves them, the configuration of a fresh installation at 21 %, a fixed day, a form script
// that plays the user, a fake editor and a fake output that prints onto a recorder.

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "codes/codestable.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/eid.h"
#include "customers/klantentable.h"
#include "customers_fixture.h"
#include "documents/docstore.h"
#include "documents/doctables.h"
#include "documents/totals.h"
#include "documents_testutil.h"
#include "editor/documenteditor.h"
#include "editor/fconscr.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "printing/documentoutput.h"
#include "rental/rentaltables.h"
#include "services_fixture.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace rentaltest {

using store::Decimal;

class FixedDay : public app::Clock
{
public:
    QDate today() const override { return day; }
    // Tests that work with periods count from this day: a rental with 3 March 2026 as its last day
    // ended yesterday. It is public so that a test can move the day.
    QDate day{2026, 3, 4};
};

// The editor as the user leaves it: saved through the program's own editor (its Save button,
// which stores what the flow saves along in the same unit) or cancelled; what it saw. An editor
// whose save failed stays open and is then left with Cancel.
class Editor : public editor::DocumentEditorService
{
public:
    // Takes its snapshot of header, customer and lines before anything else runs, so the recorded
    // values are what the flow handed over, not what `during` or the save made of them.
    void edit(app::RunContext &ctx, qint64 number, const editor::SaveStep &alsoOnSave) override
    {
        ++opened;
        openedNumber = number;
        store::WorkAreas &areas = ctx.workAreas();
        const store::WorkArea &h = areas[app::slot::header];
        // At end of file there is no current header to read, so the type is recorded as empty; the
        // customer name below follows the same rule.
        headerType = h.eof() ? QString() : h.text(u"type");
        customerSeen = areas[app::slot::klanten].eof()
                               ? QString()
                               : areas[app::slot::klanten].text(u"klantnaam");
        lines = documents::documentLines(areas[app::slot::lines], number);
        // Runs before the real editor is constructed, so changes made here are already in the
        // tables when that editor starts, but are missing from the snapshot above.
        if (during)
            during(ctx);
        bool saved = false;
        // With `save` off the real editor is never constructed, so `alsoOnSave` goes nowhere and
        // the call ends as a cancel.
        if (save) {
            editor::DocumentEditor real(ctx, number, alsoOnSave);
            if (beforeSave)
                beforeSave(real);
            real.press(editor::Button::Save);
            // The editor closes only when its save succeeded, so being closed after the press is
            // the sign of success.
            saved = real.isClosed();
            if (afterSave)
                afterSave(saved);
        }
        // A cancel and a failed save both end as -1; a flow cannot tell them apart by `printnum`.
        ctx.vars.printnum = saved ? 0 : -1;
        // The hooks and the real editor may have selected another area, so the header is made
        // current again before the flow continues.
        areas.select(app::slot::header);
    }
    bool save = true;
    int opened = 0;
    qint64 openedNumber = 0;
    QString headerType;
    QString customerSeen;
    QList<documents::DocumentLine> lines;
    std::function<void(app::RunContext &)> during;
    std::function<void(editor::DocumentEditor &)> beforeSave; // the user's edits
    std::function<void(bool saved)> afterSave;                // the tables as the save left them
};

// Prints the trades' printers onto a recorder; the document printers only store.
class Output : public printing::DocumentOutput
{
public:
    // These four leave `prints` and `recorder` untouched; a test sees their effect only in what
    // `stored` does to the tables.
    bool rptprint(app::RunContext &ctx) override { return stored(ctx); }
    bool rptprintb(app::RunContext &ctx) override { return stored(ctx); }
    bool txtprint(app::RunContext &ctx) override { return stored(ctx); }
    bool fraprint(app::RunContext &ctx) override { return stored(ctx); }
    // Counts the call before the printer runs, so a print that fails is counted too. The storer
    // callback is ignored: nothing is stored on this path.
    bool printOnJob(app::RunContext &ctx, const JobPrinter &printer, const JobStorer &) override
    {
        ++prints;
        print::PrintJob job(recorder);
        job.beginDocument();
        const bool printed = printer(ctx, job);
        QString error;
        // `finish` stands first so that the job is ended even when the printer returned false; the
        // other way round, the short circuit would skip it.
        return job.finish(&error) && printed;
    }
    bool pdfPrinterInstalled(app::RunContext &) override { return true; }
    bool select(app::RunContext &, const printing::OutputDevice &device) override
    {
        // `selected` keeps the whole history, while `current` gives just the last device; `reset`
        // empties the latter and leaves the history alone.
        selected.append(device);
        m_device = device;
        return true;
    }
    void reset(app::RunContext &) override { m_device = {}; }
    printing::OutputDevice current() const override { return m_device; }

    print::Recorder recorder;
    QList<printing::OutputDevice> selected;
    int prints = 0;

private:
    static bool stored(app::RunContext &ctx)
    {
        documents::fcincbtw(ctx);
        return true;
    }
    printing::OutputDevice m_device;
};

// A card's dump as `eidenv -p` prints it.
inline QString cardDump()
{
    // The mix is useful to a parser: the validity dates are numeric, the birth date has a month
    // name, and the noble condition has nothing after its colon.
    const char *lines[] = {
            "BELPIC_CARDNUMBER: 592123456789",
            "BELPIC_CHIPNUMBER: 534C494EEEE",
            "BELPIC_VALIDFROM: 01.02.2020",
            "BELPIC_VALIDTILL: 01.02.2030",
            "BELPIC_DELIVERINGMUNICIPALITY: Gent",
            "BELPIC_NATIONALNUMBER: 85010112345",
            "BELPIC_NAME: Janssens",
            "BELPIC_FIRSTNAMES: Els Maria",
            "BELPIC_INITIAL: J",
            "BELPIC_NATIONALITY: Belg",
            "BELPIC_BIRTHLOCATION: Gent",
            "BELPIC_BIRTHDATE: 01 JAN 1985",
            "BELPIC_SEX: V",
            "BELPIC_NOBLECONDITION: ",
            "BELPIC_DOCUMENTTYPE: 1",
            "BELPIC_SPECIALSTATUS: 0",
            "BELPIC_STREETANDNUMBER: Veldstraat 12",
            "BELPIC_ZIPCODE: 9000",
            "BELPIC_MUNICIPALITY: Gent",
    };
    QString out;
    for (const char *line : lines)
        out += QString::fromUtf8(line) + u'\n';
    return out;
}

class RentalFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // directory.
        ASSERT_TRUE(dir.isValid());
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        ui.setFormScript(&host);
        ctx->services.clock = servicestest::borrowed<app::Clock>(clock);
        ctx->services.documentEditor = servicestest::borrowed<editor::DocumentEditorService>(
                editorFake);
        ctx->services.documentOutput = servicestest::borrowed<printing::DocumentOutput>(output);
        // The main screen's rental button opens every table exclusively from then on.
        ctx->setExclusive(true);
        store::WorkAreas &areas = ctx->workAreas();
        const std::pair<int, store::TableDef> tables[] = {
                {app::slot::fcvar, config::fcvarTable()},
                {app::slot::header, documents::factuurTable()},
                {app::slot::lines, documents::verkoopTable()},
                {app::slot::codes, codes::codesTable()},
                {app::slot::klanten, customers::klantenTable()},
                {app::slot::huurauto, rental::huurautoTable()},
                {app::slot::huurcont, rental::huurcontTable()},
        };
        for (const auto &[slot, def] : tables)
            doctest::openNew(dir, areas, slot, def);
        // `configure` fills an existing record and appends none itself, so the blank one has to be
        // there first.
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        configure([](config::FcVar &) {});
        // These four tables now exist on disk but their slots are closed, so a flow that needs
        // them starts by opening them. The configuration, the cars and the contracts stay open.
        for (int slot : {app::slot::header, app::slot::lines, app::slot::codes, app::slot::klanten})
            areas.close(slot);
        areas.select(app::slot::huurcont);
        // `QFile::copy` does not create directories, so the folder has to exist before the copy.
        QDir().mkpath(dir.filePath(QStringLiteral("reports")));
        QFile::copy(QStringLiteral(TARV_TEST_SCRIPTS "/../reports/huurcont1.rpt"),
                    dir.filePath(QStringLiteral("reports/huurcont1.rpt")));
    }

    // Starts from the defaults on each call, so calls do not add up: after one that sets `btwvoet`
    // to 6, a second that changes just `fcnaam` brings back 21.
    void configure(const std::function<void(config::FcVar &)> &change)
    {
        store::WorkArea &fcvar = ctx->workAreas()[app::slot::fcvar];
        config::FcVar fc = config::defaultFcVar();
        fc.btwvoet = 21;
        fc.fcnaam = QStringLiteral("Garage Demo");
        change(fc);
        ASSERT_TRUE(config::writeFcVar(fcvar, fc).ok());
    }

    store::WorkArea &cars() const { return ctx->workAreas()[app::slot::huurauto]; }
    store::WorkArea &contracts() const { return ctx->workAreas()[app::slot::huurcont]; }

    // Leaves the new record current, which tests rely on when they call `replace` right after. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    static quint32 add(store::WorkArea &area, const QList<std::pair<QString, store::Value>> &fields)
    {
        EXPECT_TRUE(area.appendBlank().ok());
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(area.replace(name, value).ok()) << s(name);
        return area.recno();
    }
    // Null dates mean a car that is not rented. The chassis is written as given, without the
    // form's rules, so a test should pass it in upper case.
    quint32 addCar(const QString &chassis,
                   const QDate &from = {},
                   const QDate &to = {},
                   const QString &merk = QStringLiteral("Opel Corsa"))
    {
        return add(cars(),
                   {{"chassis", chassis},
                    {"merk", merk},
                    {"huurnplt", QStringLiteral("1-ABC-123")},
                    {"huurdag", Decimal(60)},
                    {"kilometer", Decimal(10000)},
                    {"dathuur1", from},
                    {"dathuur2", to}});
    }
    quint32 addContract(qint64 huurnr, const QList<std::pair<QString, store::Value>> &more = {})
    {
        QList<std::pair<QString, store::Value>> fields = {
                {"huurnr", Decimal::fromInt(huurnr)}, {"huurnaam", QStringLiteral("Jan Peeters")}};
        // Added last, so a name repeated in `more` wins: passing `huurnaam` again overwrites Jan
        // Peeters.
        fields += more;
        return add(contracts(), fields);
    }

    // Reads by record number straight from the table, so the area's current record stays where the
    // flow left it.
    store::Value field(const store::WorkArea &area, quint32 recno, const QString &name) const
    {
        const store::Table *table = area.table();
        return table->value(recno, table->fieldIndex(name));
    }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    // Declared after `dir` and `ui`, so it is destroyed before the directory and the user
    // interface it was built on.
    std::unique_ptr<app::RunContext> ctx;
    customerstest::ScriptedHost host;
    FixedDay clock;
    Editor editorFake;
    Output output;
    // SetUp does not install this reader; a test that needs a card has to hand it over itself.
    customers::FakeIdCardReader reader;
};

} // namespace rentaltest
