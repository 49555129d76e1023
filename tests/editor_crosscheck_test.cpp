// One document typed into the editor and saved: the totals on screen, those of the stored lines,
// those `fcincbtw` stores in the header and those the page prints are one set of figures, in
// either price mode, for an invoice and a credit note; the typed prices are what is billed.

#include "editor_window_fixture.h"

#include "documents/totals.h"
#include "documents/typecode.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "printing/directprint.h"

#include <tuple>

using editor::Button;
using editortest::Document;
using editortest::EditorFixture;
using store::Decimal;
namespace cell = editor::cell;

namespace {

// A row as typed: a null cell is left as the code's article filled it.
struct TypedRow
{
    const char *code;
    const char *description;
    const char *quantity;
    const char *price;
    const char *discount;
    const char *vat;
};

struct LineKind
{
    const char *name;
    QList<TypedRow> rows;
    int repeat = 1; // the rows typed this many times, one after the other
};

// Prices are chosen so that the including-VAT price divides exactly: what the user typed is
// then what the document must bill, to the cent.
const LineKind lineKinds[] = {
        {"Article", {{"BAND", nullptr, "2", nullptr, nullptr, nullptr}}},
        {"FreeLine", {{"", "Werkuren", "1.5", "60.50", "0", "21"}}},
        {"VatFreeCode", {{"KEUR0BTW", nullptr, nullptr, "50", nullptr, nullptr}}},
        {"SixPercent", {{"VERF", "Verf", "1", "10.60", "0", "6"}}},
        {"ZeroPercent", {{"", "Vrijgesteld", "1", "40", "0", "0"}}},
        {"Discount", {{"", "Onderdeel", "3", "60.50", "7", "21"}}},
        {"AllRows", {{"", "Kleinmateriaal", "1", "1.21", "0", "21"}}, editor::rowCount},
        {"Mixed",
         {{"BAND", nullptr, "1", nullptr, nullptr, nullptr},
          {"KEUR0BTW", nullptr, nullptr, nullptr, nullptr, nullptr},
          {"", "Werkuren", "2", "12.10", "10", "21"},
          {"", "Boek", "1", "21.20", "0", "6"}}},
};

using Param = std::tuple<int, bool, bool>; // line kind, prices including VAT, credit note

class CrossCheck : public EditorFixture, public testing::WithParamInterface<Param>
{
protected:
    // The row typed as the boxes leave it, cell by cell.
    void type(editor::LineGrid &grid, int r, const TypedRow &row)
    {
        const auto cellLeft = [&](int c, const char *text) {
            if (!text)
                return;
            grid.setCellText(r, c, QString::fromLatin1(text));
            switch (c) {
            case cell::code:
                grid.enterCode(r);
                EXPECT_FALSE(grid.leaveCode(r).refused);
                break;
            case cell::description:
                grid.leaveDescription(r);
                break;
            case cell::quantity:
                grid.leaveQuantity(r);
                break;
            case cell::price:
                grid.leavePrice(r);
                break;
            case cell::discount:
                grid.leaveDiscount(r);
                break;
            default:
                EXPECT_FALSE(grid.leaveVat(r).refused);
                break;
            }
        };
        if (*row.code)
            cellLeft(cell::code, row.code);
        cellLeft(cell::description, row.description);
        cellLeft(cell::quantity, row.quantity);
        cellLeft(cell::price, row.price);
        cellLeft(cell::discount, row.discount);
        cellLeft(cell::vat, row.vat);
    }
};

TEST_P(CrossCheck, ScreenLinesHeaderAndPageAgree)
{
    const auto [kindIndex, includeVat, credit] = GetParam();
    const LineKind &kind = lineKinds[kindIndex];
    flag(config::eadres::PricesIncludeVat, includeVat ? "1" : "0");
    // The articles' prices are kept in the price mode's basis.
    addArticle("BAND", "0", false, includeVat ? "121" : "100");
    addArticle("KEUR0BTW", "0", false, "50");
    Document d;
    d.type = credit ? documents::typecode::Credit : QString();
    addDocument(d);

    // What the typed rows bill: the amounts as typed, in the price mode's basis.
    Decimal typed;
    editor::DisplayTotals screen;
    {
        const auto editor = open();
        editor::LineGrid &grid = editor->grid();
        int r = 0;
        for (int i = 0; i < kind.repeat; ++i) {
            for (const TypedRow &row : kind.rows) {
                type(grid, ++r, row);
                typed += grid.row(r).amount;
            }
        }
        // A VAT-free code shows no VAT on its line.
        for (int row = 1; row <= r; ++row) {
            if (grid.row(row).code.trimmed().endsWith(u"0BTW")) {
                EXPECT_EQ(grid.row(row).vat, Decimal(0));
            }
        }
        screen = grid.totals();
        EXPECT_EQ((includeVat ? screen.totaal : screen.totexcl).toString(2), typed.toString(2));
        editor->press(Button::Save);
        ASSERT_TRUE(editor->isClosed());
    }

    const Decimal sign = credit ? Decimal(-1) : Decimal(1);
    const auto agree = [&](const Decimal &excl, const Decimal &vat, const Decimal &incl) {
        EXPECT_EQ(excl.toString(2), (sign * screen.totexcl).toString(2));
        EXPECT_EQ(vat.toString(2), (sign * screen.totbtw).toString(2));
        EXPECT_EQ(incl.toString(2), (sign * screen.totaal).toString(2));
    };
    {
        SCOPED_TRACE("the stored lines");
        const documents::DocumentTotals t = documents::documentTotals(
                storedLines(), Decimal(21), d.type);
        agree(t.excluding, t.vat, t.including);
    }
    {
        SCOPED_TRACE("fcincbtw");
        ASSERT_TRUE(documents::findDocument(header(), editortest::number));
        ASSERT_TRUE(documents::fcincbtw(ctx).ok());
        agree(stored(u"fcexc").toDecimal(),
              stored(u"fcbtw").toDecimal(),
              stored(u"fcinc").toDecimal());
    }
    {
        SCOPED_TRACE("the page");
        ASSERT_TRUE(documents::findDocument(header(), editortest::number));
        ctx.vars.zoekfc = editortest::number;
        print::Recorder recorder;
        print::PrintJob job(recorder);
        ASSERT_TRUE(printing::txtprint(ctx, job));
        const print::TextItem *vat = nullptr;
        const print::TextItem *pay = nullptr;
        for (const print::TextItem &t : recorder.texts) {
            if (t.text == u"BTW" && t.col == 70)
                vat = recorder.textAt(t.page, t.row, 75);
            if (t.text == u"Te betalen EUR")
                pay = recorder.textAt(t.page, t.row, 72);
        }
        ASSERT_TRUE(vat && pay);
        EXPECT_EQ(Decimal::parse(vat->text)->toString(2), (sign * screen.totbtw).toString(2));
        EXPECT_EQ(Decimal::parse(pay->text)->toString(2), (sign * screen.totaal).toString(2));
    }
    {
        SCOPED_TRACE("reopened");
        const auto again = open();
        EXPECT_EQ(again->grid().totals().totaal.toString(2), screen.totaal.toString(2));
        EXPECT_EQ(again->grid().totals().totbtw.toString(2), screen.totbtw.toString(2));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds,
                         CrossCheck,
                         testing::Combine(testing::Range(0, int(std::size(lineKinds))),
                                          testing::Bool(),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<Param> &info) {
                             return std::string(lineKinds[std::get<0>(info.param)].name)
                                    + (std::get<1>(info.param) ? "IncludingVat" : "ExcludingVat")
                                    + (std::get<2>(info.param) ? "CreditNote" : "Invoice");
                         });

} // namespace
