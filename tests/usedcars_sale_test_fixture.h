/*
 * Gives each test its own set of tables holding one known sale, which the test then adjusts. SetUp
 * lets the base fixture prepare the context and directory, opens three more tables in their slots,
 * and only then adds and fills the records. The setters write to the current record of a slot, so
 * they need a table that is open and has a record. The warranty table stays empty, and tests that
 * need a warranty add the record themselves.
 */
#pragma once

// A used-car sale as the sale driver leaves it for its forms: the car current in `okkazie`
// (slot 9, selected), the invoice header in `factuur` (slot 1), the buyer in `klanten`
// (slot 2), the warranty table in slot 11 and the configuration in slot 10.

#include "customers_fixture.h"
#include "documents/doctables.h"
#include "testutil.h"
#include "usedcars/okkazietable.h"

namespace saletest {

class SaleFixture : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        // Must come first: open uses the ctx and dir of the base fixture.
        CustomersFixture::SetUp();
        open(app::slot::header, documents::factuurTable());
        open(app::slot::okkazie, usedcars::okkazieTable());
        open(app::slot::garantie, usedcars::garantieTable());
        // Several values carry blanks at the front or the end, and frans is true; expected texts
        // built from this buyer must allow for both.
        buyer = add("1abc123",
                    {{"klantnaam", "  Jan Peeters"},
                     {"klantext", " tav Els"},
                     {"straat", " Markt 1"},
                     {"postcode", " 3000 "},
                     {"plaats", "Leuven"},
                     {"land", " Belgie"},
                     {"klantbtw", "BE 0123.456.789"},
                     {"frans", true}});
        // The new record becomes the current one, which is where setHeader writes; the car below
        // follows the same order.
        ASSERT_TRUE(header().appendBlank().ok());
        setHeader({{"factnr", 2024001}, {"betveld", "5  1ABCDEFGH"}, {"betaald", true}});
        ASSERT_TRUE(car().appendBlank().ok());
        setCar({{"merk", "Opel Astra"},
                {"chassis", "WVWZZZ1KZAW000123"},
                {"kmstand", 85000},
                {"catprijs", 12000},
                {"aankoopeur", 9000},
                {"brandstof", "D"},
                {"sel", "0 "},
                {"okkdoc", true},
                {"okkcarp", true},
                {"okkgar", true}});
        // Done last so that the car is the selected area when the test body starts; a test for
        // another table has to select its own slot.
        ctx->workAreas().select(app::slot::okkazie);
    }

    store::WorkArea &area(int slot) const { return ctx->workAreas().area(slot); }
    store::WorkArea &car() const { return area(app::slot::okkazie); }
    store::WorkArea &header() const { return area(app::slot::header); }
    store::WorkArea &warranty() const { return area(app::slot::garantie); }

    // Replaces only the fields named: setCar({{"chassis", ""}}) leaves catprijs at 12000.
    void setCar(const QList<std::pair<QString, store::Value>> &fields) { set(car(), fields); }
    void setHeader(const QList<std::pair<QString, store::Value>> &fields) { set(header(), fields); }
    void firm(const QString &name, bool french = false)
    {
        // Both fields are written on every call, so firm("Morvel") also sets frans to false.
        configure([&](config::FcVar &fc) {
            fc.fcnaam = name;
            fc.frans = french;
        });
    }

    quint32 buyer = 0;

private:
    void open(int slot, const store::TableDef &def)
    {
        store::Error error;
        // ASSERT_TRUE returns from the function it stands in, which is why open must return void.
        // The file has to exist before use can open it in the slot.
        ASSERT_TRUE(store::Table::create(
                dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                << s(error.reason);
        ctx->workAreas().define(def);
        error = ctx->workAreas().use(slot, dir.filePath(def.name + QStringLiteral(".dbf")));
        ASSERT_TRUE(error.ok()) << s(error.reason);
    }
    static void set(store::WorkArea &area, const QList<std::pair<QString, store::Value>> &fields)
    {
        // EXPECT and not ASSERT: a refused field is reported by name and the remaining ones are
        // still written.
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(area.replace(name, value).ok()) << s(name);
    }
};

} // namespace saletest
