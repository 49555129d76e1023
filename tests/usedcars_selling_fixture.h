/*
 * Extends the document-flow fixture with everything a used-car sale touches, swapping three
 * services of the run context for fakes the fixture itself holds. A test first queues its form and
 * list steps on `host` through the script helpers, in the order the flow will open those screens,
 * and then starts the flow. Afterwards it reads the notes the fakes kept, and the stored fields
 * through `value()`, `text()` and `records()`, which open the table files anew.
 */
#pragma once

// A run for the used-car sales: the invoice book, `klanten`, `codes`, `okkazie` and `garantie`
// under a temporary directory, a buyer and two cars in stock, and fakes for the sale printers,
// the printer choice and the on-screen editor. The forms are played by a scripted host.

#include "docflow_fcadd_fixture.h"
#include "editor/fconscr.h"
#include "gtest_printers.h"
#include "printing/documentoutput.h"
#include "services_fixture.h"
#include "testutil.h"
#include "usedcarflows/print/saleprinters.h"
#include "usedcars/okkazietable.h"

namespace sellingtest {

using app::FormModel;
using app::ListModel;
using store::Decimal;
using usedcars::SaleVariant;

// Notes what was printed on which device; stores nothing.
class FakePrinters : public usedcars::SalePrinters
{
public:
    // Each call adds one entry to `prints` and one to `devices`. `eject()` and `okkarchive()` add
    // to `prints` alone, so the two lists share indexes only until the first of those calls.
    bool print(app::RunContext &ctx, SaleVariant variant) override
    {
        prints << usedcars::saleVariantName(variant);
        devices << printing::documentOutput(ctx).current().kind;
        ctx.vars.excbtw = excbtw;
        return true;
    }
    void eject(app::RunContext &) override { prints << QStringLiteral("eject"); }
    void finish(app::RunContext &) override { ++finished; }
    bool okkarchive(app::RunContext &ctx) override
    {
        prints << QStringLiteral("okkarchive");
        ctx.vars.printnum = 1; // as the archive run leaves it
        return true;
    }

    QStringList prints;
    int finished = 0; // print jobs ended
    QList<printing::OutputDevice::Kind> devices;
    // Written to `ctx.vars.excbtw` at every `print()`, so a test that wants another amount sets it
    // before the flow runs.
    Decimal excbtw = dec("8000");
};

// The four print calls report failure, so only printing that goes through `FakePrinters` succeeds
// in these runs.
class FakeOutput : public printing::DocumentOutput
{
public:
    bool rptprint(app::RunContext &) override { return false; }
    bool rptprintb(app::RunContext &) override { return false; }
    bool txtprint(app::RunContext &) override { return false; }
    bool fraprint(app::RunContext &) override { return false; }
    bool pdfPrinterInstalled(app::RunContext &) override { return pdf; }
    // `selected` keeps every choice in order while `m_device` holds the latest. `reset()` clears
    // just the latter, so the history survives it.
    bool select(app::RunContext &, const printing::OutputDevice &device) override
    {
        selected << device;
        m_device = device;
        return true;
    }
    void reset(app::RunContext &) override { m_device = {}; }
    printing::OutputDevice current() const override { return m_device; }

    bool pdf = true;
    QList<printing::OutputDevice> selected;

private:
    printing::OutputDevice m_device;
};

// The on-screen editor: notes the document it was opened on.
class FakeEditor : public editor::DocumentEditorService
{
public:
    // The save step is ignored and never called, so nothing is saved from here. Setting `printnum`
    // to 0 also replaces the 1 that `okkarchive()` leaves.
    void edit(app::RunContext &ctx, qint64 number, const editor::SaveStep &) override
    {
        edited << number;
        ctx.vars.printnum = 0;
    }
    QList<qint64> edited;
};

class SellingFixture : public docflowtest::DocflowFixture
{
protected:
    void SetUp() override
    {
        // Must come first: the lines below need the `ctx` and `dir` of the base fixture.
        DocflowFixture::SetUp();
        ctx->services.salePrinters = servicestest::borrowed<usedcars::SalePrinters>(printers);
        ctx->services.documentOutput = servicestest::borrowed<printing::DocumentOutput>(output);
        ctx->services.documentEditor = servicestest::borrowed<editor::DocumentEditorService>(
                editorFake);
        store::WorkAreas &areas = ctx->workAreas();
        // Each table file is created before its definition is registered. The path is `def.name`
        // plus ".dbf" in `dir`, the same one `value()` and `records()` build.
        for (const store::TableDef &def : {usedcars::okkazieTable(), usedcars::garantieTable()}) {
            store::Error error;
            ASSERT_TRUE(store::Table::create(
                    dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                    << s(error.reason);
            areas.define(def);
        }
        configure([](config::FcVar &fc) {
            fc.btwvoet = dec("21");
            fc.fconscrfrm = true;
        });
        // `sale` is this number plus one: 20260041 gives 20260042. Change the two together.
        addInvoice(20260041);
        buyer = add("1ABC123",
                    {{"klantnaam", "Jan Peeters"},
                     {"straat", "Kerkstraat 1"},
                     {"postcode", "9000   "},
                     {"plaats", "Gent"},
                     {"merk", "Fiat Punto"}});
        // `addCar()` writes through this slot, so the table has to be in use before the first car
        // is added.
        ASSERT_TRUE(areas.use(app::slot::okkazie, QStringLiteral("okkazie")).ok());
        // Added first, so `other` is record 1 and `car` record 2. This car has no price and no VAT
        // flag, unlike the next.
        other = addCar({{"merk", "Renault Clio"}, {"chassis", "VF1AAAAA000000001"}});
        car = addCar({{"merk", "Opel Astra"},
                      {"chassis", "w0l0ahl3555555555"},
                      {"catprijs", dec("12100")},
                      {"btwwagen", true},
                      {"kmstand", dec("85000")},
                      {"ingebruik", QDate(2019, 3, 14)},
                      {"kleur", "Grijs"}});
        areas.select(app::slot::okkazie);
    }

    quint32 addCar(const QList<std::pair<QString, store::Value>> &fields)
    {
        store::WorkArea &c = cars();
        // `replace()` fills the current record, so the blank one must be appended first. The
        // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(c.appendBlank().ok());
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(c.replace(name, value).ok()) << s(name);
        return c.recno();
    }

    store::WorkArea &cars() const { return ctx->workAreas().area(app::slot::okkazie); }

    // The values of a table, read from its file as the next screen would.
    store::Value value(const QString &table, quint32 recno, const QString &name) const
    {
        store::Error error;
        // Opened shared because the run may still have the same table in use. If opening fails the
        // test is marked failed and an empty value comes back.
        auto t = store::Table::open(
                dir.filePath(table + QStringLiteral(".dbf")), store::OpenMode::Shared, &error);
        EXPECT_TRUE(t) << s(error.reason);
        return t ? t->value(recno, t->fieldIndex(name)) : store::Value();
    }
    QString text(const QString &table, quint32 recno, const QString &name) const
    {
        return value(table, recno, name).toText();
    }
    quint32 records(const QString &table) const
    {
        store::Error error;
        auto t = store::Table::open(
                dir.filePath(table + QStringLiteral(".dbf")), store::OpenMode::Shared, &error);
        // Gives 0 for a file that cannot be opened as well as for an empty table, without failing
        // the test.
        return t ? t->recordCount() : 0;
    }

    void startDialog(const QList<std::pair<QString, QString>> &typed)
    {
        // `typed` is captured by value because the step is played after this function has
        // returned.
        host.form([typed](FormModel &f) {
            for (const auto &[box, text] : typed)
                EXPECT_TRUE(f.leave(box, text)) << s(box);
            f.press("OK");
        });
    }
    void press(const char *button)
    {
        // Captures only the pointer, so the text must outlive the flow; string literals do.
        host.form([button](FormModel &f) { f.press(button); });
    }
    // The buyer Jan Peeters, picked from the lookup; the invoice number typed when given.
    void scriptBuyer(const QString &number = {})
    {
        // Three screens are queued: the search dialog, the lookup and the form left with "verder".
        // With "20260041" as number the dialog fills `zklant`, then `zoekfc`, then presses OK. The
        // click takes the first row, so a second customer matching "Peeters" could change who is
        // picked.
        QList<std::pair<QString, QString>> typed{{"zklant", "Peeters"}};
        if (!number.isEmpty())
            typed.append({"zoekfc", number});
        startDialog(typed);
        host.list([](ListModel &l) { l.click(0); });
        press("verder");
    }
    // The sale form, left with the button given.
    void scriptSaleForm(const char *button) { press(button); }
    // A new owner typed in the commission dialog.
    void scriptOwner(const QString &name)
    {
        // Queues no lookup between the two forms, unlike `scriptBuyer()`.
        startDialog({{"zklant", name}});
        press("volgende");
    }
    void scriptStockListClosed()
    {
        host.list([](ListModel &l) { l.escape(); });
    }

    FakePrinters printers;
    FakeOutput output;
    FakeEditor editorFake;
    // Record numbers, 0 until `SetUp()` has added the records.
    quint32 buyer = 0, car = 0, other = 0;
    const qint64 sale = 20260042; // after the last invoice
};

} // namespace sellingtest
