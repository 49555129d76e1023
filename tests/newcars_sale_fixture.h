#pragma once

// A run for the new-car sale: the invoice book in slots 1 and 4, `klanten` in slot 2,
// `gvdwagen` in slot 3 and the configuration in slot 10, all under a temporary directory, with
// the new-car invoice templates of the source tree, a buyer and a car in stock, a fixed clock,
// fakes for the invoice printers and the printer choice, and a form script.

#include "docflow_fcadd_fixture.h"
#include "documents/docstore.h"
#include "newcarflows/fcnwflow.h"
#include "newcars/gvdwagentable.h"
#include "newcars_fixture.h"
#include "printing/documentoutput.h"
#include "services_fixture.h"

#include <QDir>
#include <QFile>

namespace nwsaletest {

using app::FormModel;
using app::ListModel;
using store::Decimal;

// Notes what was printed on which device and stores what a print stores.
class FakeInvoicePrinters : public newcars::InvoicePrinters
{
public:
    bool print(app::RunContext &ctx, newcars::InvoiceVariant variant) override
    {
        prints << newcars::invoiceVariantName(variant);
        devices << printing::documentOutput(ctx).current();
        newcars::storeInvoiceSale(ctx);
        return true;
    }
    void eject(app::RunContext &) override { prints << QStringLiteral("eject"); }
    bool nwarchive(app::RunContext &ctx) override
    {
        prints << QStringLiteral("nwarchive");
        ctx.vars.printnum = 1;
        newcars::storeInvoiceSale(ctx);
        return true;
    }
    QStringList prints;
    QList<printing::OutputDevice> devices;
};

class FakeOutput : public printing::DocumentOutput
{
public:
    bool rptprint(app::RunContext &) override { return false; }
    bool rptprintb(app::RunContext &) override { return false; }
    bool txtprint(app::RunContext &) override { return false; }
    bool fraprint(app::RunContext &) override { return false; }
    bool pdfPrinterInstalled(app::RunContext &) override { return pdf; }
    bool select(app::RunContext &, const printing::OutputDevice &device) override
    {
        selected << device;
        if (fails)
            return false;
        m_device = device;
        return true;
    }
    void reset(app::RunContext &) override { m_device = {}; }
    printing::OutputDevice current() const override { return m_device; }

    bool pdf = true;
    bool fails = false;
    QList<printing::OutputDevice> selected;

private:
    printing::OutputDevice m_device;
};

class SaleFixture : public docflowtest::DocflowFixture
{
protected:
    void SetUp() override
    {
        DocflowFixture::SetUp();
        ctx->services.clock = servicestest::borrowed<app::Clock>(clock);
        ctx->services.documentOutput = servicestest::borrowed<printing::DocumentOutput>(output);
        store::WorkAreas &areas = ctx->workAreas();
        const store::TableDef def = newcars::gvdwagenTable();
        store::Error error;
        ASSERT_TRUE(store::Table::create(
                dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                << s(error.reason);
        areas.define(def);
        ASSERT_TRUE(areas.use(app::slot::lines, QStringLiteral("verkoop")).ok());
        ASSERT_TRUE(areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen")).ok());
        configure([](config::FcVar &fc) {
            fc.btwvoet = dec("21");
            fc.nw = true;
        });
        const QString reports = dir.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        const QDir source(QStringLiteral(TARV_TEST_SCRIPTS "/../reports"));
        for (const QString &file :
             source.entryList({QStringLiteral("wagen2*.rpt"), QStringLiteral("vwd*.rpt")}))
            QFile::copy(source.filePath(file), reports + u'/' + file);
        addInvoice(20250041);
        buyer = add("1ABC123",
                    {{"klantnaam", "Jan Peeters"},
                     {"straat", "Kerkstraat 1"},
                     {"postcode", "9000   "},
                     {"plaats", "Gent"},
                     {"land", "Belgie"}});
        car = addCar({{"merk", "Skoda Octavia"},
                      {"chassis", "tmbzzz1z000000001"},
                      {"brandstof", "D"},
                      {"catprijs", dec("20000")}});
    }

    store::WorkArea &area(int slot) const { return ctx->workAreas().area(slot); }
    store::WorkArea &cars() const { return area(app::slot::gvdwagen); }

    quint32 addCar(const QList<std::pair<QString, store::Value>> &fields)
    {
        store::WorkArea &c = cars();
        EXPECT_TRUE(c.appendBlank().ok());
        setCar(fields);
        return c.recno();
    }
    void setCar(const QList<std::pair<QString, store::Value>> &fields)
    {
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(cars().replace(name, value).ok()) << s(name);
    }

    // The values of a table, read from its file as the next screen would.
    store::Value value(const QString &table, quint32 recno, const QString &name) const
    {
        store::Error error;
        auto t = store::Table::open(
                dir.filePath(table + QStringLiteral(".dbf")), store::OpenMode::Shared, &error);
        EXPECT_TRUE(t) << s(error.reason);
        return t ? t->value(recno, t->fieldIndex(name)) : store::Value();
    }
    QString text(const QString &table, quint32 recno, const QString &name) const
    {
        return value(table, recno, name).toText();
    }
    Decimal amount(const QString &table, quint32 recno, const QString &name) const
    {
        return value(table, recno, name).toDecimal();
    }
    quint32 records(const QString &table) const
    {
        store::Error error;
        auto t = store::Table::open(
                dir.filePath(table + QStringLiteral(".dbf")), store::OpenMode::Shared, &error);
        return t ? t->recordCount() : 0;
    }

    void press(const char *button)
    {
        host.form([button](FormModel &f) { f.press(button); });
    }
    // The buyer Jan Peeters from the lookup, through the start dialog and the customer form.
    void scriptBuyer()
    {
        host.form([](FormModel &f) {
            EXPECT_TRUE(f.leave("zklant", "Peeters"));
            f.press("OK");
        });
        host.list([](ListModel &l) { l.click(0); });
        press("verder");
    }
    // The sale form with the copies typed, left with the button ("escape" for Escape).
    void scriptSaleForm(const char *copies, const char *button)
    {
        host.form([copies, button](FormModel &f) {
            EXPECT_TRUE(f.leave("printnum", QString::fromLatin1(copies)));
            if (QByteArray(button) == "escape")
                f.escape();
            else
                f.press(button);
        });
    }
    void sell()
    {
        cars().go(car);
        newcars::runFcnw(*ctx, QStringLiteral(" "), printers, card);
    }
    // The tables as the invoice list leaves them for a change or a reprint of the sale.
    void reopenForInvoice(qint64 number)
    {
        store::WorkAreas &areas = ctx->workAreas();
        for (const auto &[slot, table] :
             std::initializer_list<std::pair<int, const char *>>{{app::slot::header, "factuur"},
                                                                 {app::slot::lines, "verkoop"},
                                                                 {app::slot::klanten, "klanten"},
                                                                 {app::slot::gvdwagen, "gvdwagen"}})
            ASSERT_TRUE(areas.use(slot, QString::fromLatin1(table)).ok());
        ASSERT_TRUE(documents::findDocument(area(app::slot::header), number));
        ctx->vars.zoekfc = number;
        areas.select(app::slot::header);
    }

    newcarstest::FixedClock clock;
    FakeInvoicePrinters printers;
    FakeOutput output;
    quint32 buyer = 0, car = 0;
    const qint64 sale = 20250042; // after the last invoice
};

} // namespace nwsaletest
