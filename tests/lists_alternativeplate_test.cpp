/*
 * Runs lists::fcalter and checks what reaches the print output: the typed plate in capitals behind
 * a point, while the plate stored with the invoice stays as it was. The fixture holds the book,
 * the queued answers, the log of print steps and the recorded print contexts. Each test configures
 * printing, adds an invoice and queues an answer before the call, then reads log, output and book.
 */
#include "lists/alternativeplate.h"
#include "lists_reprint_fixture.h"

namespace {

using liststest::Tech;

class AlternativePlateTest : public liststest::ReprintFixture
{};

TEST_F(AlternativePlateTest, PrintsTheTypedPlateInCapitalsAfterAPointAndKeepsTheStoredOne)
{
    struct Case
    {
        const char *name;
        Tech tech;
        bool frenchHeader;
        bool preprinted;
        QString typed;
        QStringList log;
        QString printedPlate;
    };
    const Case cases[] = {
            {"lower case",
             Tech::Direct,
             false,
             false,
             "2-abc-99",
             {"txtprint head=00 letterhead=1 copies=1", "reset"},
             ".2-ABC-99"},
            {"ten characters",
             Tech::Direct,
             false,
             false,
             "1-xyz-9876",
             {"txtprint head=00 letterhead=1 copies=1", "reset"},
             ".1-XYZ-9876"},
            {"French header, report printing",
             Tech::Report,
             true,
             false,
             "f-1",
             {"fraprint head=00 letterhead=1 copies=1", "reset"},
             ".F-1"},
            // The letterhead is printed on pre-printed paper too, and VAT per line plays no part.
            {"report printing",
             Tech::ReportVatPerLine,
             false,
             true,
             "r1",
             {"pause 250", "rptprint head=00 letterhead=1 copies=1", "reset"},
             ".R1"},
    };
    // Every round adds an invoice to the same book, so each one takes the next number.
    qint64 number = 20260001;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configurePrinting(c.tech, QStringLiteral("Garage Bremvolt"), c.preprinted);
        // Log and contexts outlive a round; without clearing them the exact log and the single
        // context expected below would include the previous case.
        log.clear();
        output->contexts.clear();
        addOne(number, {}, c.frenchHeader);
        ctx->vars.header2 = 1; // left by an earlier print
        ui.answerText(c.typed);
        lists::fcalter(*ctx);
        EXPECT_EQ(s(log.join(" | ")), s(c.log.join(" | ")));
        ASSERT_EQ(output->contexts.size(), 1);
        EXPECT_EQ(output->contexts[0].printedPlate(), c.printedPlate);
        EXPECT_EQ(book().text(u"nummerpl"), QStringLiteral("1-ABC-123"));
        // The typed plate may last for one print only: a plate still set here would turn up on the
        // next ordinary print.
        EXPECT_TRUE(printing::printContext(*ctx).plate == std::nullopt);
        EXPECT_EQ(output->selected.last().printer, QStringLiteral("Werkplaats"));
        ++number;
    }
}

TEST_F(AlternativePlateTest, EscapePrintsNothingAndAFailingPrintLeavesTheStoredPlate)
{
    configurePrinting(Tech::Direct, QStringLiteral("Garage Bremvolt"));
    addOne(20260001);
    ui.answerCancel();
    lists::fcalter(*ctx);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(output->selected.isEmpty());

    output->succeeds = false;
    ui.answerText(QStringLiteral("x"));
    lists::fcalter(*ctx);
    // A direct print that succeeds logs two steps, the print and the reset; the same count is
    // expected when the print fails.
    EXPECT_EQ(log.size(), 2);
    EXPECT_EQ(book().text(u"nummerpl"), QStringLiteral("1-ABC-123"));
    EXPECT_TRUE(ctx->vars.printplate.isEmpty());
}

} // namespace
