/*
 * Checks how document amounts are rounded, totalled and stored, and how an entered total including
 * VAT is worked back into a missing unit price. The plain tests hand lines straight to the
 * calculating functions; those on the fixture write them to tables in a temporary directory and
 * let fcincbtw and fcdiag work through a run context. fcincbtw acts on the header record that
 * findDocument has made current, while fcdiag takes its document number from ctx.vars.zoekfc.
 * Dialog answers are queued in the scripted interface before the call that asks for them.
 */
#include "documents/amounts.h"
#include "documents/docstore.h"
#include "documents/doctables.h"
#include "documents/entrytotal.h"
#include "documents/totals.h"
#include "documents/typecode.h"

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "documents_testutil.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace documents;
using doctest::Line;
using store::Decimal;

namespace {

QList<DocumentLine> toLines(const std::vector<Line> &lines)
{
    QList<DocumentLine> out;
    for (const Line &l : lines)
        out.append(l.toDocumentLine());
    return out;
}

TEST(DocumentAmounts, RoundingAndLineAmounts)
{
    struct Case
    {
        const char *value;
        const char *rounded;
    };
    // Halves go away from zero on both sides, so -1.005 becomes -1.01. As binary doubles 1.005 and
    // 2.675 would lie just under the half and round down, so these cases need decimal arithmetic.
    for (const Case &c : {Case{"1.005", "1.01"},
                          Case{"-1.005", "-1.01"},
                          Case{"8.4915", "8.49"},
                          Case{"10.2715", "10.27"},
                          Case{"2.675", "2.68"},
                          Case{"7", "7.00"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(round2(dec(c.value)), dec(c.rounded));
        // The text is compared as well to pin the two decimals: 7 must come out as 7.00.
        EXPECT_EQ(round2(dec(c.value)).toString(), QString::fromLatin1(c.rounded));
    }
    struct LineCase
    {
        const char *aantal, *arteuros, *artkort, *amount;
    };
    // The amount is quantity times price less the discount percentage, left unrounded: 3 x 3.33 =
    // 9.99, and 15 % off gives 8.4915. A negative quantity gives a negative amount.
    for (const LineCase &c : {LineCase{"2", "100", "0", "200"},
                              LineCase{"3", "3.33", "15", "8.4915"},
                              LineCase{"1.5", "0.99", "33", "0.99495"},
                              LineCase{"-2", "10", "10", "-18"},
                              LineCase{"1", "50", "100", "0"}}) {
        SCOPED_TRACE(std::string(c.aantal) + " x " + c.arteuros + " - " + c.artkort + "%");
        EXPECT_EQ(lineAmount(dec(c.aantal), dec(c.arteuros), dec(c.artkort)), dec(c.amount));
    }
}

TEST(DocumentTotals, UnroundedUntilStored)
{
    // VAT is rounded here but the net amount is not: 21 % of 8.4915 is 1.783215, taken as 1.78,
    // and 8.4915 + 1.78 makes 10.2715.
    const DocumentTotals t = documentTotals(
            toLines({{"RUITWISSER", "3", "3.33", "15", "21"}}), dec("21"), QString());
    EXPECT_EQ(t.excluding, dec("8.4915"));
    EXPECT_EQ(t.vat, dec("1.78"));
    EXPECT_EQ(t.including, dec("10.2715"));
}

// A run with the configuration (standard rate 21 %) in slot 10 and the invoice book open in
// slots 1 and 4.
class DocumentRun : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store::WorkAreas &areas = ctx.workAreas();
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        // The rate is set explicitly because the expected totals rest on 21 %, whatever the
        // default record holds.
        config::FcVar fc = config::defaultFcVar();
        fc.btwvoet = dec("21");
        ASSERT_TRUE(config::writeFcVar(areas[app::slot::fcvar], fc).ok());
        doctest::openNew(dir, areas, app::slot::header, factuurTable());
        doctest::openNew(dir, areas, app::slot::lines, verkoopTable());
    }

    store::WorkArea &header() { return ctx.workAreas()[app::slot::header]; }
    store::WorkArea &lines() { return ctx.workAreas()[app::slot::lines]; }

    void setFrench(bool french)
    {
        store::WorkArea &config = ctx.workAreas()[app::slot::fcvar];
        config::FcVar fc = config::readFcVar(config);
        fc.frans = french;
        ASSERT_TRUE(config::writeFcVar(config, fc).ok());
    }

    // Appends to both tables without clearing them, so a test that adds several documents must
    // give each its own number to keep their lines apart.
    void addDocument(qint64 number, const QString &type, const std::vector<Line> &docLines)
    {
        doctest::addHeader(header(), number, type);
        for (const Line &l : docLines)
            doctest::addLine(lines(), number, l);
    }

    // The context comes last because it is built from the two members above it. Destruction runs
    // in reverse, so it is gone before the temporary directory is removed.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
};

TEST_F(DocumentRun, StoredTotals)
{
    struct Case
    {
        const char *name;
        QString type;
        std::vector<Line> lines;
        const char *exc, *btw, *inc;
    };
    // Credit and cost notes are entered with positive quantities and stored negative, while a
    // quote keeps its sign. A line rate of 12 is billed at the standard 21, and TAKS0BTW bears no
    // VAT although its line says 21.
    const Case cases[] = {
            {"invoice", "", {{"ARBEID", "2", "100", "0", "21"}}, "200.00", "42.00", "242.00"},
            {"credit note",
             typecode::Credit,
             {{"ARBEID", "2", "100", "0", "21"}},
             "-200.00",
             "-42.00",
             "-242.00"},
            {"credit on letterhead 2",
             typecode::CredZepa,
             {{"ARBEID", "2", "100", "0", "21"}},
             "-200.00",
             "-42.00",
             "-242.00"},
            {"cost note",
             typecode::Kosten,
             {{"ARBEID", "1", "10", "0", "21"}},
             "-10.00",
             "-2.10",
             "-12.10"},
            {"discount", "", {{"RUITWISSER", "3", "3.33", "15", "21"}}, "8.49", "1.78", "10.27"},
            {"without lines", "", {}, "0.00", "0.00", "0.00"},
            {"three classes",
             "",
             {{"KEURING", "1", "10.01", "0", "0"},
              {"BOUW", "1", "10.25", "0", "6"},
              {"BAND", "1", "10.03", "0", "21"}},
             // 0.615 and 2.1063 are rounded apiece: 0.62 + 2.11, not 2.7213 rounded
             "30.29",
             "2.73",
             "33.02"},
            {"odd rate at the standard rate",
             "",
             {{"X", "1", "100", "0", "12"}},
             "100.00",
             "21.00",
             "121.00"},
            {"0BTW code", "", {{"TAKS0BTW", "1", "100", "0", "21"}}, "100.00", "0.00", "100.00"},
            {"quote", typecode::Offerte, {{"X", "1", "100", "0", "6"}}, "100.00", "6.00", "106.00"},
    };
    qint64 number = 20240001;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        addDocument(number, c.type, c.lines);
        // A deleted line and another document's line count for nothing.
        doctest::addLine(lines(), number, {"WEG", "1", "999", "0", "21"});
        // Deletion acts on the current record, which is the line just appended, so this has to
        // come before the next line is added.
        ASSERT_TRUE(lines().deleteRecord().ok());
        doctest::addLine(lines(), number + 1000, {"ANDER", "1", "999", "0", "21"});
        // fcincbtw is given no document number, so the right header must be current before it
        // runs. The rate replaced below goes into this same record.
        ASSERT_TRUE(findDocument(header(), number));
        // The document's own rate is not used.
        ASSERT_TRUE(header().replace(u"btwvoet", dec("6")).ok());

        // Selecting the lines first makes the later check meaningful: the header area can only be
        // selected afterwards if fcincbtw did it.
        ctx.workAreas().select(app::slot::lines);
        ASSERT_TRUE(fcincbtw(ctx).ok());
        EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
        EXPECT_EQ(header().number(u"fcexc"), dec(c.exc));
        EXPECT_EQ(header().number(u"fcbtw"), dec(c.btw));
        EXPECT_EQ(header().number(u"fcinc"), dec(c.inc));
        ++number;
    }
}

TEST(DocumentEntryTotal, PriceForTotal)
{
    struct Case
    {
        const char *name;
        std::vector<Line> lines;
        const char *total;
        int index;
        const char *price;
    };
    // The price is what the other lines leave of the total, taken back through VAT, quantity and
    // discount. For the 6 % line, 212 - 106 = 106, which is 100 without VAT and 50.00 for each of
    // 2 pieces. With 50 % discount, 121 becomes 100, then 50 a piece, then 100.00 before discount.
    // Other lines worth more than the total give a negative price: 80 - 100 = -20.00.
    const Case cases[] = {
            {"standard line",
             {{"A", "1", "50", "0", "21"}, {"B", "1", "0", "0", "21"}},
             "121.00",
             1,
             "50.00"},
            {"VAT-free line",
             {{"TAKS0BTW", "1", "0", "0", "21"}, {"A", "1", "100", "0", "21"}},
             "150.00",
             0,
             "29.00"},
            {"6 % line",
             {{"A", "1", "100", "0", "6"}, {"B", "2", "0", "0", "6"}},
             "212",
             1,
             "50.00"},
            {"discounted line", {{"B", "2", "0", "50", "21"}}, "121", 0, "100.00"},
            {"rounded to cents", {{"B", "3", "0", "0", "21"}}, "100", 0, "27.55"},
            {"total below the other lines",
             {{"A", "1", "100", "0", "0"}, {"B", "1", "0", "0", "0"}},
             "80",
             1,
             "-20.00"},
            {"only the first zero-priced line",
             {{"A", "0", "0", "0", "21"}, {"B", "1", "0", "0", "0"}, {"C", "1", "0", "0", "21"}},
             "10",
             1,
             "10.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<DocumentLine> lines = toLines(c.lines);
        // A line qualifies with a zero price and a quantity other than zero. In the last case A
        // has quantity 0 and is passed over, B at index 1 is chosen, and C stays at zero and adds
        // nothing to the total.
        ASSERT_EQ(lineToPrice(lines), c.index);
        EXPECT_EQ(priceForTotal(lines, c.index, dec(c.total), dec("21")), dec(c.price));
    }
    // One line already has a price and the other has quantity 0, so there is no index to give and
    // the result is -1.
    EXPECT_EQ(lineToPrice(toLines({{"A", "1", "10", "0", "21"}, {"TEKST", "0", "0", "0", "21"}})),
              -1);
    // At 100 % discount the amount is 0 whatever the price, so no price can reach the total.
    EXPECT_EQ(priceForTotal(toLines({{"B", "1", "0", "100", "21"}}), 0, dec("121"), dec("21")),
              std::nullopt);
}

TEST_F(DocumentRun, EnteredTotalPricesTheFirstZeroPricedLine)
{
    // A comes to 60.50 with VAT, which leaves 60.50 of the 121.00 for B, or 50.00 without VAT. C
    // also lacks a price but must keep its zero.
    addDocument(
            20240001,
            {},
            {{"A", "1", "50", "0", "21"}, {"B", "1", "0", "0", "21"}, {"C", "2", "0", "0", "21"}});
    ctx.vars.zoekfc = 20240001;
    ui.answerNumber(dec("121.00"));

    EXPECT_EQ(fcdiag(ctx), Pricing::Priced);
    // The lines are read back from the table, so this checks what fcdiag stored and not just what
    // it returned.
    const QList<DocumentLine> stored = documentLines(lines(), 20240001);
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[1].arteuros, dec("50.00"));
    EXPECT_EQ(stored[2].arteuros, dec("0"));
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join(u'\n').toStdString();

    // Stored totals then meet the entered total.
    ASSERT_TRUE(findDocument(header(), 20240001));
    ASSERT_TRUE(fcincbtw(ctx).ok());
    EXPECT_EQ(header().number(u"fcinc"), dec("121.00"));
}

TEST_F(DocumentRun, EnteredTotalDialog)
{
    struct Case
    {
        bool french;
        const char *firstLine;
        const char *prompt;
    };
    const Case cases[] = {
            {false,
             "U hebt een factuur ingebracht waarbij bij één code geen prijs is opgegeven \n",
             "\nGeef het totaal bedrag (Inc BTW) van de factuur in : "},
            {true,
             "Vous avez saisi une facture pour laquelle aucun prix n'a été\n",
             "\nIndiquez le montant total (TVA incluse) de la facture :"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.french ? "French" : "Dutch");
        // A fresh interface for each language keeps the log down to the single dialog of this
        // case.
        app::ScriptedUi dialogUi;
        dialogUi.answerNumber(dec("12.10"));
        EXPECT_EQ(berekentotaal(dialogUi, c.french), dec("12.10"));
        const QList<app::ScriptedUi::Shown> shown = dialogUi.log(
                app::ScriptedUi::Shown::Kind::Number);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].title, QStringLiteral("berekentot"));
        // The expected texts hold accented letters in UTF-8; reading them as Latin-1 would turn
        // each into two characters.
        EXPECT_TRUE(shown[0].text.startsWith(QString::fromUtf8(c.firstLine)));
        EXPECT_TRUE(shown[0].text.endsWith(QString::fromUtf8(c.prompt)));
        EXPECT_EQ(shown[0].text.count(u'\n'), 3);
    }
}

TEST_F(DocumentRun, EnteredTotalPricesNothingWhenItCannot)
{
    struct Case
    {
        const char *name;
        std::vector<Line> lines;
        bool cancel;
        Pricing expected;
        int dialogs;
        int messages;
    };
    // Only the escape case reaches the dialog. A full discount is noticed before the total is
    // asked for and is reported in a message instead.
    const Case cases[] = {
            {"every line priced",
             {{"A", "1", "50", "0", "21"}},
             false,
             Pricing::NothingToPrice,
             0,
             0},
            {"escape",
             {{"A", "1", "50", "0", "21"}, {"B", "1", "0", "0", "21"}},
             true,
             Pricing::Cancelled,
             1,
             0},
            {"full discount",
             {{"A", "1", "50", "0", "21"}, {"B", "1", "0", "100", "21"}},
             false,
             Pricing::FullDiscount,
             0,
             1},
    };
    qint64 number = 20240001;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        addDocument(number, {}, c.lines);
        ctx.vars.zoekfc = number;
        if (c.cancel) {
            ui.answerCancel();
        }
        // The log keeps growing over the cases, so only the entries added after this point are
        // counted.
        const qsizetype shownBefore = ui.log().size();
        EXPECT_EQ(fcdiag(ctx), c.expected);
        const QList<app::ScriptedUi::Shown> shown = ui.log().mid(shownBefore);
        EXPECT_EQ(std::count_if(shown.begin(),
                                shown.end(),
                                [](const auto &s) {
                                    return s.kind == app::ScriptedUi::Shown::Kind::Number;
                                }),
                  c.dialogs);
        EXPECT_EQ(std::count_if(shown.begin(),
                                shown.end(),
                                [](const auto &s) {
                                    return s.kind == app::ScriptedUi::Shown::Kind::Message;
                                }),
                  c.messages);
        const QList<DocumentLine> stored = documentLines(lines(), number);
        ASSERT_EQ(stored.size(), qsizetype(c.lines.size()));
        // Whatever the reason for stopping, the prices in the table must still be those the test
        // wrote.
        for (qsizetype i = 0; i < stored.size(); ++i)
            EXPECT_EQ(stored[i].arteuros, dec(c.lines[size_t(i)].arteuros));
        ++number;
    }
}

} // namespace
