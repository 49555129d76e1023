/*
 * Gives the work order tests a complete set of tables and services in a temporary directory. SetUp
 * creates the empty tables, registers them with the work areas, replaces the clock, printer and
 * viewer by members of the fixture, and opens the invoices and the work orders. Tests then add
 * rows with addWork and addInvoice, run the code under test through `ctx`, and read the result
 * from the tables, the recorded print jobs or the viewer. The helpers that switch slots select the
 * work order slot again before they return.
 */
#pragma once

// The work order book on disk: `werk` in slot 1, the customers in slot 2, the invoices in
// slot 5 with their lines beside them, a fixed day, the report templates of the source tree,
// paper printers that record and a PDF viewer that only notes what it was asked to show.

#include "app/clock.h"
#include "customers_fixture.h"
#include "documents/doctables.h"
#include "workorders/werkbook.h"
#include "workorders/werksheet.h"
#include "workorders/werktable.h"
#include "platform/print/pdfviewer.h"
#include "printing_fakes.h"
#include "services_fixture.h"

#include <QDir>

namespace werktest {

// Dates in the tests count from this day, so 12 May 2026 also shows up as "12/05/2026" in a
// printed work order.
class FixedClock : public app::Clock
{
public:
    QDate today() const override { return QDate(2026, 5, 12); }
};

class WerkBench : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        CustomersFixture::SetUp();
        printtest::ensureGuiApplication();
        store::WorkAreas &areas = ctx->workAreas();
        areas.setSearchPath({dir.path()});
        // Each table file must exist before its definition can be opened by name in the search
        // path, so it is created first and defined after. A failure stops SetUp with the reason.
        for (const store::TableDef &def : {documents::factuurTable(),
                                           documents::verkoopTable(),
                                           documents::offerteTable(),
                                           documents::offverkTable(),
                                           lists::werkTable()}) {
            store::Error error;
            ASSERT_TRUE(store::Table::create(
                    dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                    << s(error.reason);
            areas.define(def);
        }
        // The services only borrow these objects. The fixture keeps them as members, so a test can
        // read what they recorded after the code under test has used them.
        ctx->services.clock = servicestest::borrowed<app::Clock>(clock);
        ctx->services.directPrinter = servicestest::borrowed<print::DirectPrinter>(printers);
        ctx->services.pdfViewer = servicestest::borrowed<print::PdfViewer>(viewer);
        // The templates are copied beside the tables, so the prints find them under the test's own
        // directory and the source tree is left untouched.
        const QString reports = dir.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        const QDir source(QStringLiteral(TARV_TEST_SCRIPTS "/../reports"));
        for (const QString &file : source.entryList({QStringLiteral("werk*.rpt")}))
            QFile::copy(source.filePath(file), reports + u'/' + file);
        ASSERT_TRUE(areas.use(lists::werkslot::invoices, QStringLiteral("factuur")).ok());
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("werk")).ok());
        ASSERT_TRUE(areas.area(app::slot::header).setOrder(QStringLiteral("wdatum")).ok());
        // Selected last, because opening the other slots may change the selection and the code
        // under test starts from the work orders.
        areas.select(app::slot::header);
    }

    QDate today() const { return clock.today(); }
    store::WorkArea &werk() const { return ctx->workAreas().area(app::slot::header); }
    store::WorkArea &invoices() const { return ctx->workAreas().area(lists::werkslot::invoices); }

    // Appends a work order and returns its record number, by which tests find it again after the
    // list has moved. The memo goes into `werk`; the summary field `wwerk` is not filled here.
    quint32 addWork(const QDate &date,
                    const QString &plate,
                    const QString &memo = {},
                    const QString &name = {})
    {
        store::WorkArea &w = werk();
        EXPECT_TRUE(w.appendBlank().ok());
        EXPECT_TRUE(w.replace(u"wdatum", date).ok());
        EXPECT_TRUE(w.replace(u"nummerpl", plate).ok());
        EXPECT_TRUE(w.replace(u"klantnaam", name).ok());
        EXPECT_TRUE(w.replace(u"werk", memo).ok());
        return w.recno();
    }

    // An invoice header of the plate; `lines` invoice lines with article codes "A<number>-<i>".
    quint32 addInvoice(qint64 number,
                       const QString &plate,
                       const QList<std::pair<QString, store::Value>> &fields = {},
                       int lines = 0)
    {
        store::WorkArea &h = invoices();
        EXPECT_TRUE(h.appendBlank().ok());
        EXPECT_TRUE(h.replace(u"factnr", store::Decimal::fromInt(number)).ok());
        EXPECT_TRUE(h.replace(u"nummerpl", plate).ok());
        // The last three digits count days back from today: 20260001 is dated 11 May and 20260005
        // is dated 7 May. A higher number therefore has an earlier date, which matters in tests
        // where the newest invoice is expected by number.
        EXPECT_TRUE(h.replace(u"factdatum", today().addDays(-int(number % 1000))).ok());
        // Applied after the defaults, so a test can override the plate or the date through
        // `fields`.
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(h.replace(name, value).ok()) << s(name);
        const quint32 at = h.recno();
        if (lines > 0) {
            store::WorkAreas &areas = ctx->workAreas();
            constexpr int linesSlot = 4;
            // The lines slot is opened just for the writing and closed again below, so the code
            // under test finds it closed.
            if (!areas.area(linesSlot).isOpen()) {
                EXPECT_TRUE(areas.use(linesSlot, QStringLiteral("verkoop")).ok());
            }
            store::WorkArea &v = areas.area(linesSlot);
            for (int i = 1; i <= lines; ++i) {
                EXPECT_TRUE(v.appendBlank().ok());
                EXPECT_TRUE(v.replace(u"factnr", store::Decimal::fromInt(number)).ok());
                // The codes name both the invoice and the line, for example "A20260002-40", so a
                // test can tell exactly which lines were printed.
                EXPECT_TRUE(
                        v.replace(u"artikel", QStringLiteral("A%1-%2").arg(number).arg(i)).ok());
                EXPECT_TRUE(v.replace(u"aantal", 1).ok());
            }
            areas.close(linesSlot);
        }
        ctx->workAreas().select(app::slot::header);
        return at;
    }

    // Reads straight from the table by record number, so the record need not be the current one.
    QString werkText(quint32 recno, const char16_t *field) const
    {
        const store::Table *t = werk().table();
        return t->value(recno, t->fieldIndex(field)).toText();
    }

    // Every live record of the area soft-deleted: a fresh start for the next case.
    static void clear(store::WorkArea &area)
    {
        for (area.goTop(); !area.eof(); area.skip())
            EXPECT_TRUE(area.deleteRecord().ok());
    }

    // Every text the recorded jobs drew, trimmed, in drawing order.
    QStringList printed() const
    {
        // Tests look texts up with QStringList::contains, which compares whole entries. Trimming
        // keeps the padding of fixed-width fields from spoiling a match, but a text drawn in two
        // pieces stays two entries.
        QStringList all;
        for (const auto &job : printers.jobs)
            for (const print::TextItem &t : job->texts)
                all << t.text.trimmed();
        return all;
    }

    FixedClock clock;
    printtest::FakePaperPrinters printers;
    print::FakePdfViewer viewer;
};

} // namespace werktest
