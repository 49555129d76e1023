/*
 * Gives tests real tables on disk and a list opened over them, so checks run against stored
 * records. SetUp builds the context, creates and opens both tables and fills in the callbacks; a
 * test then adds invoices, adjusts the configuration and calls open. The callbacks log a text in
 * calls, and several also sample the book's record count or current number, which shows the state
 * the list left slot 1 in before it started a flow. Settings such as newInvoice, onEdit and
 * deletes are read when a callback runs, so a test can change them while a list is open.
 */
#pragma once

// An invoice book in slot 1 and the configuration in slot 10, in a temporary directory, with
// stand-ins for the flows that the invoice list starts; each stand-in notes its call.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "documents/doctables.h"
#include "lists/invoicelist.h"
#include "store/table.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace liststest {

// The fields are filled by position, so their order is part of each call that lists them. The
// number and the name have no default here; {20260005, "Nieuw"} leaves the other texts empty, the
// invoice unpaid and the Car-Pass mark off.
struct Invoice
{
    qint64 factnr;
    QString klantnaam;
    QString nummerpl = {};
    QString merk = {};
    QString chassisnr = {};
    QString type = {};
    QString betaling = {};
    bool betaald = false;
    bool fccarpass = false;
};

class InvoiceBookFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        store::WorkAreas &areas = ctx->workAreas();
        areas.define(documents::factuurTable());
        areas.define(config::fcvarTable());
        areas.setSearchPath({dir.path()});
        store::Error error;
        // The files are named after their table definitions, because use() below opens them by
        // that bare name along the search path.
        for (const store::TableDef &def : {documents::factuurTable(), config::fcvarTable()})
            ASSERT_TRUE(store::Table::create(
                    dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                    << s(error.reason);
        ASSERT_TRUE(areas.use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        // configure writes to a record that exists already, so the new, empty configuration table
        // needs one before the first call.
        ASSERT_TRUE(areas.area(app::slot::fcvar).appendBlank().ok());
        configure([](config::FcVar &) {});
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("factuur")).ok());
        areas.select(app::slot::header);

        actions.fcadd = [this](app::RunContext &) {
            calls << QStringLiteral("fcadd");
            // Counted before the new invoice goes in, so the figure shows how many records a
            // filter on slot 1 still let through when the flow began.
            visibleAtCall = book().count();
            if (newInvoice)
                add(*newInvoice);
        };
        actions.fcedit = [this](app::RunContext &, qint64 number) {
            calls << QStringLiteral("fcedit %1").arg(number);
            // Noted before the hook runs, since a hook that appends an invoice makes that new
            // record the current one.
            positionedAtCall = book().number(u"factnr").toInt();
            if (onEdit)
                onEdit();
        };
        actions.wijzigklant = [this](app::RunContext &) {
            calls << QStringLiteral("wijzigklant");
            visibleAtCall = book().count();
            positionedAtCall = book().number(u"factnr").toInt();
            book().replace(u"klantnaam", QStringLiteral("Nieuwe Klant"));
            book().setOrder({}); // the flow may leave another order behind
        };
        actions.fcboodschap = [this](app::RunContext &) { calls << QStringLiteral("fcboodschap"); };
        actions.betaald = [this](app::RunContext &) { calls << QStringLiteral("betaald"); };
        actions.bekijkfactuur = [this](app::RunContext &, qint64 number) {
            calls << QStringLiteral("bekijkfactuur %1").arg(number);
            positionedAtCall = book().number(u"factnr").toInt();
        };
        actions.printreeks = [this](app::RunContext &) {
            calls << QStringLiteral("printreeks");
            positionedAtCall = book().number(u"factnr").toInt();
        };
        actions.fcalter = [this](app::RunContext &) {
            calls << QStringLiteral("fcalter");
            positionedAtCall = book().number(u"factnr").toInt();
        };
        actions.verwijderfact = [this](app::RunContext &, lists::DeletionMode mode) {
            calls << (mode == lists::DeletionMode::Vehicle ? QStringLiteral("verwijderfact")
                                                           : QStringLiteral("verwijderfact2"));
            positionedAtCall = book().number(u"factnr").toInt();
            // With deletes false the record is left alone and the list is told that nothing was
            // deleted; the && keeps deleteRecord from being called at all.
            return deletes && book().deleteRecord().ok();
        };
        actions.fcrenum = [this](app::RunContext &) {
            calls << QStringLiteral("fcrenum");
            positionedAtCall = book().number(u"factnr").toInt();
            book().setOrder({}); // the flow may leave another order behind
            return renumberOutcome;
        };
        actions.herinnering = [this](app::RunContext &, qint64 number) {
            calls << QStringLiteral("herinnering %1").arg(number);
        };
    }

    // Starts from the defaults each time, so a second call drops what the first one changed
    // instead of adding to it. The change runs after autobeh is set and can therefore overrule it.
    void configure(const std::function<void(config::FcVar &)> &change)
    {
        config::FcVar fc = config::defaultFcVar();
        fc.autobeh = true;
        change(fc);
        ASSERT_TRUE(config::writeFcVar(ctx->workAreas().area(app::slot::fcvar), fc).ok());
    }

    store::WorkArea &book() const { return ctx->workAreas().area(app::slot::header); }

    void add(const Invoice &i)
    {
        store::WorkArea &b = book();
        ASSERT_TRUE(b.appendBlank().ok());
        // The date follows from the number: 20260003 % 28 is 15, which gives 16 March 2026. The
        // remainder is at most 27, so the dates stay within March. Amounts are given in
        // hundredths: 12100 with two decimals is 121.00, the sum of 100.00 and 21.00.
        const QList<std::pair<const char16_t *, store::Value>> fields{
                {u"factnr", store::Decimal::fromInt(i.factnr)},
                {u"factdatum", QDate(2026, 3, 1).addDays(i.factnr % 28)},
                {u"klantnaam", i.klantnaam},
                {u"nummerpl", i.nummerpl},
                {u"merk", i.merk},
                {u"chassisnr", i.chassisnr},
                {u"type", i.type},
                {u"betaling", i.betaling},
                {u"betaald", i.betaald},
                {u"fccarpass", i.fccarpass},
                {u"fcexc", store::Decimal::fromUnits(10000, 2)},
                {u"fcbtw", store::Decimal::fromUnits(2100, 2)},
                {u"fcinc", store::Decimal::fromUnits(12100, 2)},
        };
        for (const auto &[name, value] : fields)
            ASSERT_TRUE(b.replace(name, value).ok()) << s(QString::fromUtf16(name));
    }

    // A small book, added out of number order.
    void addBook()
    {
        add({20260003,
             "Jan O'Brien",
             "1-ABC-123",
             "Volvo 50% korting",
             "YV1AB\"CD12345678",
             {},
             "W"});
        add({20260001, "PEETERS NV", "2-XYZ-999", "Opel", "W0L000036", "Credit", "C", true});
        add({20260004, "De Smet", "1-QAB-777", "Volvo", "YV1ZZ", {}, "B", false, true});
        add({20260002, "peeters bart", "%AB-1", "BMW", "WBA12345", {}, "T", true});
    }

    // Lists opened in one test share slot 1 of the same context, and with it the filter, the order
    // and the current record.
    std::unique_ptr<lists::InvoiceList> open(
            lists::InvoiceListMode mode = lists::InvoiceListMode::Vehicle)
    {
        return std::make_unique<lists::InvoiceList>(*ctx, mode, actions);
    }

    // The invoice numbers of the rows, top to bottom.
    static QList<qint64> numbers(const lists::InvoiceList &list)
    {
        // Covers the rows the list has read so far; for a book longer than the first page that is
        // less than the whole book.
        QList<qint64> result;
        for (int row = 0; row < list.rowCount(); ++row)
            result << list.value(row, QStringLiteral("factnr")).toDecimal().toInt();
        return result;
    }

    // Members are destroyed in reverse order, so ctx goes before the ui and the directory it was
    // built on.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
    lists::InvoiceListActions actions;
    QStringList calls;
    std::optional<Invoice> newInvoice;
    std::function<void()> onEdit;
    quint32 visibleAtCall = 0;
    qint64 positionedAtCall = 0;
    bool deletes = false; // the stand-in deletion deletes the header
    lists::RenumberOutcome renumberOutcome;
};

} // namespace liststest
