/*
 * Checks which invoices a series print sends out for a given pair of numbers. The fixture fills
 * the book with a known run of invoices and hands the user interface a script that answers the
 * dialog. A test sets the script's fields, then makes one invoice current and calls
 * lists::printreeks, which opens the dialog and so runs the script. The printed numbers are read
 * back from the contexts that the recording output collected.
 */
#include "app/scriptedui.h"
#include "lists/invoiceseries.h"
#include "lists_reprint_fixture.h"

namespace {

using liststest::Tech;

// Plays the series dialog: notes what it proposes, types the numbers given and ends as told.
class SeriesScript : public app::FormScript
{
public:
    enum class End { Print, Back, Escape };

    // The proposal is read before anything is typed, because leave puts new text in the same
    // fields. An empty `first` or `last` types nothing, so the dialog keeps the number it
    // proposed.
    void run(app::FormModel &form) override
    {
        proposed = {form.text(lists::seriesname::First), form.text(lists::seriesname::Last)};
        title = form.title();
        if (!first.isEmpty())
            form.leave(lists::seriesname::First, first);
        if (!last.isEmpty())
            form.leave(lists::seriesname::Last, last);
        switch (end) {
        case End::Print:
            form.press(lists::seriesname::Print);
            break;
        case End::Back:
            form.press(lists::seriesname::Back);
            break;
        case End::Escape:
            form.escape();
            break;
        }
    }
    void run(app::ListModel &) override {}

    QString first;
    QString last;
    End end = End::Print;
    QStringList proposed;
    QString title;
};

class SeriesTest : public liststest::ReprintFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the book, the output and the user interface used
        // below are its own.
        ReprintFixture::SetUp();
        configurePrinting(Tech::Direct);
        ui.setFormScript(&script);
        // 2026's invoices 88 to 101, without 93 (deleted) and 95 (never made); 99 for another
        // customer.
        for (qint64 n = 20260088; n <= 20260101; ++n) {
            if (n == 20260095)
                continue;
            // The replace and the delete below act on the current record, so they rely on addOne
            // leaving the new invoice current.
            addOne(n);
            if (n == 20260099) {
                ASSERT_TRUE(book().replace(u"klantnaam", QStringLiteral("Andere")).ok());
            }
            if (n == 20260093) {
                ASSERT_TRUE(book().deleteRecord().ok());
            }
        }
    }

    // The numbers printed, in order.
    QList<qint64> printedNumbers() const
    {
        QList<qint64> result;
        for (const printing::PrintContext &pc : output->contexts)
            result << pc.header.factnr;
        return result;
    }

    // Makes `current` the book's current invoice, from which the dialog derives its proposal, then
    // runs the series print. A failed ASSERT leaves this helper but not the calling test.
    void printFrom(qint64 current)
    {
        ASSERT_TRUE(book().locate([current](const store::WorkArea &a) {
            return a.number(u"factnr").toInt() == current;
        }));
        lists::printreeks(*ctx);
    }

    SeriesScript script;
};

TEST_F(SeriesTest, ProposesTheElevenNumbersEndingAtTheCurrentOneAndPrintsTheExistingOnesRising)
{
    // The proposal runs from 20260100 - 10 = 20260090 up to 20260100, eleven numbers. 93 is
    // deleted and 95 does not exist, so nine are printed.
    printFrom(20260100);
    EXPECT_EQ(script.title, QStringLiteral("geefreeks"));
    EXPECT_EQ(script.proposed, QStringList({"20260090", "20260100"}));
    EXPECT_EQ(printedNumbers(),
              QList<qint64>({20260090,
                             20260091,
                             20260092,
                             20260094,
                             20260096,
                             20260097,
                             20260098,
                             20260099,
                             20260100}));
    // Each print is followed by a pause of a second that a key ends.
    const QList<app::ScriptedUi::Shown> pauses = ui.log(app::ScriptedUi::Shown::Kind::Message);
    // Nine prints give nine pauses, so the last print is followed by one too.
    ASSERT_EQ(pauses.size(), 9);
    EXPECT_EQ(pauses[0].timeoutMs, 1000);
    EXPECT_TRUE(pauses[0].text.isEmpty());
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(SeriesTest, TypedRangesFilterAndEndings)
{
    struct Case
    {
        const char *name;
        QString first;
        QString last;
        SeriesScript::End end;
        bool filtered;
        QList<qint64> printed;
    };
    // A reversed range prints nothing. The text "9x" is not taken as a number: the expected list
    // is that of the untouched proposal, 20260090 to 20260100. The filtered case loses 20260099,
    // the invoice renamed to another customer.
    const Case cases[] = {
            {"typed range",
             "20260096",
             "20260101",
             SeriesScript::End::Print,
             false,
             {20260096, 20260097, 20260098, 20260099, 20260100, 20260101}},
            {"first above last", "20260101", "20260096", SeriesScript::End::Print, false, {}},
            {"back without action", {}, {}, SeriesScript::End::Back, false, {}},
            // Escape cancels like the back button, typed numbers or not.
            {"escape", "20260088", {}, SeriesScript::End::Escape, false, {}},
            {"only the filter's rows",
             "20260097",
             "20260101",
             SeriesScript::End::Print,
             true,
             {20260097, 20260098, 20260100, 20260101}},
            {"not digits",
             "9x",
             {},
             SeriesScript::End::Print,
             false,
             {20260090,
              20260091,
              20260092,
              20260094,
              20260096,
              20260097,
              20260098,
              20260099,
              20260100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the contexts and the filter of the case before must go
        // first. Otherwise printedNumbers would add up over the cases.
        output->contexts.clear();
        book().clearFilter();
        if (c.filtered)
            book().setFilter([](const store::WorkArea &a) {
                return a.text(u"klantnaam") == QStringLiteral("Klant");
            });
        script.first = c.first;
        script.last = c.last;
        script.end = c.end;
        // 20260100 belongs to "Klant", so it can be located with the filter on as well. Starting
        // there each time keeps the proposal the same for every case.
        printFrom(20260100);
        EXPECT_EQ(printedNumbers(), c.printed);
    }
}

} // namespace
