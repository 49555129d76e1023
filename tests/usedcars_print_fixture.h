/*
 * Sets up fresh tables in a temporary directory and fills them with one described sale, ready for
 * a printer to read. A test describes the sale in a `Sale`, calls `prepare` with an invoice number
 * and then prints or stores through `ctx`. Each `prepare` appends new buyer, car and header
 * records and leaves them current, so one test can run several sales after each other, while the
 * single configuration record is overwritten.
 */
#pragma once

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/doctables.h"
#include "documents_testutil.h"
#include "testutil.h"
#include "usedcars/okkazietable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// One used-car sale in the tables of a run: the header in slot 1, the buyer in slot 2, the car
// in slot 9 and the configuration in slot 10.
namespace usedcarsprint {

using store::Decimal;

// The car, the buyer and the header of one sale. The header's 6 % flag and type default to
// what the sale copies and writes before it prints.
struct Sale
{
    bool btwwagen = true;
    const char *catprijs = "121";
    const char *aankoopeur = "0";
    bool verkocht = false;
    bool aankbtww = false;
    bool buyerBtw6 = false;
    const char *voorschot = "0";
    // Without a value the header copies the buyer's flag; a value makes the two disagree.
    std::optional<bool> headerBtw6 = std::nullopt;
    // Null lets the type follow `btwwagen`; a text stands for a type left by an earlier print.
    const char *headerType = nullptr;
    const char *standardRate = "21"; // fcvar.btwvoet
    // Kept apart from the configured rate so that a test can show which of the two a figure is
    // computed with.
    const char *invoiceRate = "21";  // factuur.btwvoet
};

class SalePrintFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        store::WorkAreas &areas = ctx->workAreas();
        doctest::openNew(dir, areas, app::slot::header, documents::factuurTable());
        doctest::openNew(dir, areas, app::slot::klanten, customers::klantenTable());
        doctest::openNew(dir, areas, app::slot::okkazie, usedcars::okkazieTable());
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        // `prepare` writes the configuration onto this record, so it has to exist beforehand.
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
    }

    store::WorkArea &area(int slot) const { return ctx->workAreas()[slot]; }

    // Writes the sale as invoice `number`, the records current, slot 1 selected.
    void prepare(const Sale &sale, qint64 number)
    {
        // Starts from the defaults again, so no setting of an earlier sale lingers.
        config::FcVar fc = config::defaultFcVar();
        fc.btwvoet = dec(sale.standardRate);
        ASSERT_TRUE(config::writeFcVar(area(app::slot::fcvar), fc).ok());

        store::WorkArea &buyer = area(app::slot::klanten);
        ASSERT_TRUE(buyer.appendBlank().ok());
        ASSERT_TRUE(buyer.replace(u"btw6", sale.buyerBtw6).ok());

        store::WorkArea &car = area(app::slot::okkazie);
        ASSERT_TRUE(car.appendBlank().ok());
        ASSERT_TRUE(car.replace(u"factnr", Decimal::fromInt(number)).ok());
        ASSERT_TRUE(car.replace(u"btwwagen", sale.btwwagen).ok());
        ASSERT_TRUE(car.replace(u"btw", sale.btwwagen ? dec(sale.standardRate) : Decimal()).ok());
        ASSERT_TRUE(car.replace(u"catprijs", dec(sale.catprijs)).ok());
        ASSERT_TRUE(car.replace(u"aankoopeur", dec(sale.aankoopeur)).ok());
        ASSERT_TRUE(car.replace(u"verkocht", sale.verkocht).ok());
        ASSERT_TRUE(car.replace(u"aankbtww", sale.aankbtww).ok());
        ASSERT_TRUE(car.replace(u"voorschot", dec(sale.voorschot)).ok());

        store::WorkArea &header = area(app::slot::header);
        const QString type = sale.headerType ? QString::fromLatin1(sale.headerType)
                             : sale.btwwagen ? QStringLiteral("okkazbtw")
                                             : QStringLiteral("okkaz  0");
        doctest::addHeader(header, number, type);
        ASSERT_TRUE(header.replace(u"btwvoet", dec(sale.invoiceRate)).ok());
        ASSERT_TRUE(header.replace(u"btw6", sale.headerBtw6.value_or(sale.buyerBtw6)).ok());
        // A marker no sale here adds up to: finding 999 afterwards means that nothing was stored.
        ASSERT_TRUE(header.replace(u"fcinc", dec("999")).ok());
        ctx->vars.zoekfc = number;
        ctx->workAreas().select(app::slot::header);
    }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    // Declared last and so destroyed first, while the user interface it was given and the
    // directory of its tables still exist.
    std::unique_ptr<app::RunContext> ctx;
};

} // namespace usedcarsprint
