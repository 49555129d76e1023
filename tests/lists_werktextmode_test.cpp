// The older character-screen screens: the work order pick list and entry screen, and the
// customer screen that carries a new plate over to the books.

#include "workorders/customertextscreen.h"
#include "workorders/werktextmode.h"
#include "lists_werk_fixture.h"

namespace {

using app::Key;
using Kind = app::ScriptedUi::Shown::Kind;
using werktest::WerkBench;

class TextMode : public WerkBench
{};

// Yesterday's 1OLD111 drops out; the entry for a new order and the three orders from today on make
// four rows.
TEST_F(TextMode, ThePickListRunsFromTodayOnAndFindsTheFirstMatch)
{
    addWork(today().addDays(-1), QStringLiteral("1OLD111"), {}, QStringLiteral("Gisteren"));
    const quint32 first = addWork(
            today(), QStringLiteral("1ABC123"), {}, QStringLiteral("Peeters"));
    // replace writes to the record the area stands on, so this must come before the next addWork.
    // The twin below gets the same date, plate and name but no make.
    ASSERT_TRUE(werk().replace(u"merkmodel", QStringLiteral("Opel")).ok());
    addWork(today().addDays(4), QStringLiteral("1XYZ987"));
    addWork(today(), QStringLiteral("1ABC123"), {}, QStringLiteral("Peeters"));
    const QStringList entries = lists::workOrderEntries(werk(), today());
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], lists::NewWorkOrderEntry);
    // The plate with its padding takes 11 positions, the name with its padding 32: the 7
    // characters of Peeters and 25 spaces. The date is written year first.
    EXPECT_EQ(entries[1],
              QStringLiteral("20260512 1ABC123    Peeters") + QString(25, u' ')
                      + QStringLiteral("Opel"));
    for (const QString &e : entries)
        EXPECT_FALSE(e.contains(u"1OLD111"));

    struct Case
    {
        const char *name;
        int pick;
        quint32 expected; // 0: at the end
    };
    // Row 2 is the later twin, yet the area must end on the first order: the lookup stops at the
    // first record that matches. Row 0 is the entry for a new order and leaves the area at the
    // end.
    const Case cases[] = {{"the later twin finds the earlier", 2, first}, {"a new one", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case on an existing record, so the end-of-file state checked for a new order
        // comes from fcwerkz.
        werk().go(2);
        ui.answerChoice(c.pick);
        EXPECT_TRUE(lists::fcwerkz(*ctx));
        if (c.expected)
            EXPECT_EQ(werk().recno(), c.expected);
        else
            EXPECT_TRUE(werk().eof());
    }
}

// The scripted answers fill the date and two work lines; the third line is closed with Escape and
// its text is dropped, so werk3 stays empty.
TEST_F(TextMode, TheEntryScreenShowsWhatFitsAndStoresTheLines)
{
    add(QStringLiteral("1ABC123"),
        {{"klantnaam", QStringLiteral("Peeters")}, {"merk", QStringLiteral("  Opel  ")}});
    addInvoice(20260003,
               QStringLiteral("1ABC123"),
               {{"fcopm1", QStringLiteral("banden vooraan")}, {"fcopm3", QStringLiteral("ruit")}},
               30);
    // The order starts with plate OUD; the screen must overwrite it with the customer's 1ABC123.
    const quint32 w = addWork(today(), QStringLiteral("OUD"));
    ui.answerField(QStringLiteral("20/05/2026"));
    ui.answerField(QStringLiteral("remmen"));
    ui.answerField(QStringLiteral("olie"));
    ui.answerField(QStringLiteral("niet bewaard"), Key::Escape); // ends the entries
    lists::haalwrk1(*ctx, w);
    ASSERT_EQ(ui.closedScreens().size(), 1);
    const QStringList rows = ui.closedScreens().front().rows;
    EXPECT_TRUE(rows[10].startsWith(u"Opmerkingen vorige factuur:"));
    // The label is 27 characters long, so after one space the remark starts at position 28.
    EXPECT_EQ(rows[10].mid(28).trimmed(), QStringLiteral("banden vooraan"));
    EXPECT_EQ(rows[12].mid(28).trimmed(), QStringLiteral("ruit")); // fcopm2 is blank
    EXPECT_TRUE(rows[13].startsWith(u"Eerder uitgevoerde werken"));
    // History from row 15 up to row 23: nine of the thirty lines.
    int history = 0;
    for (const QString &r : rows)
        history += r.contains(u"A20260003-") ? 1 : 0;
    EXPECT_EQ(history, 9);
    EXPECT_TRUE(rows[23].contains(u"A20260003-"));
    EXPECT_EQ(werk().date(u"wdatum"), QDate(2026, 5, 20));
    EXPECT_EQ(werkText(w, u"werk1"), QStringLiteral("remmen"));
    EXPECT_EQ(werkText(w, u"werk2"), QStringLiteral("olie"));
    EXPECT_EQ(werkText(w, u"werk3"), QString());
    EXPECT_EQ(werkText(w, u"nummerpl"), QStringLiteral("1ABC123"));
    EXPECT_EQ(werkText(w, u"merkmodel"), QStringLiteral("Opel"));
}

// ------------------------------------------------------------------ the customer screen

class CustomerScreen : public WerkBench
{
protected:
    // The bench's own SetUp has to run first, since it provides ctx. The header slot is closed
    // before it is opened again on factuur.
    void SetUp() override
    {
        WerkBench::SetUp();
        ctx->workAreas().close(app::slot::header);
        ctx->workAreas().close(lists::werkslot::invoices);
        ASSERT_TRUE(ctx->workAreas().use(app::slot::header, QStringLiteral("factuur")).ok());
    }
    // Returns the record number, by which plateOf reads the plate back later. The slot is opened
    // on the first call only; further calls add to the same table. The checks are EXPECTs because
    // a gtest ASSERT cannot be used in a function that returns a value.
    quint32 addHeader(const char *table, int slot, const QString &plate)
    {
        store::WorkAreas &areas = ctx->workAreas();
        if (!areas.area(slot).isOpen()) {
            EXPECT_TRUE(areas.use(slot, QString::fromLatin1(table)).ok());
        }
        EXPECT_TRUE(areas.area(slot).appendBlank().ok());
        EXPECT_TRUE(areas.area(slot).replace(u"nummerpl", plate).ok());
        return areas.area(slot).recno();
    }
    QString plateOf(int slot, quint32 recno) const
    {
        const store::Table *t = ctx->workAreas().area(slot).table();
        return t->value(recno, t->fieldIndex(u"nummerpl")).toText();
    }
    // The log keeps growing during a test, so callers note the size first and compare what comes
    // after it.
    QStringList messageLines() const
    {
        QStringList lines;
        for (const auto &shown : ui.log(Kind::MessageLine))
            if (!shown.text.isEmpty())
                lines << shown.text;
        return lines;
    }
};

// An accepted plate must reach the customer, the invoice and the quote in capitals, and leave the
// other customer's invoice alone. A refused plate is asked again; an empty answer then keeps the
// old one.
TEST_F(CustomerScreen, ThePlateCases)
{
    struct Case
    {
        const char *name;
        QStringList typed; // the plate entry, then each time it is asked again
        QString stored;    // the customer's plate afterwards
        QStringList messages;
    };
    const Case cases[] = {
            {"too short, then given up", {"1ab", ""}, "1ABC123", {lists::PlateTooShortMessage}},
            {"another customer's",
             {"1xyz987", ""},
             "1ABC123",
             {lists::PlateTakenMessage + "Marie Dubois"}},
            {"its own in other capitals", {"1abc123"}, "1ABC123", {}},
            {"a new one in lower case", {"2new456"}, "2NEW456", {}},
            {"too short, then a new one",
             {"2ne", "2new457"},
             "2NEW457",
             {lists::PlateTooShortMessage}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clear(klanten());
        add(QStringLiteral("1XYZ987"), {{"klantnaam", QStringLiteral("Marie Dubois")}});
        const quint32 me = add(QStringLiteral("1ABC123"),
                               {{"klantnaam", QStringLiteral("Peeters")}});
        // Records of earlier cases stay in factuur and offerte, so the checks below go by the
        // record numbers returned here.
        const quint32 invoice = addHeader("factuur", app::slot::header, QStringLiteral("1ABC123"));
        const quint32 other = addHeader("factuur", app::slot::header, QStringLiteral("1XYZ987"));
        const quint32 quote = addHeader("offerte", 9, QStringLiteral("1ABC123"));
        klanten().go(me);
        ctx->workAreas().select(app::slot::klanten);
        ui.answerField(c.typed.front());
        // The plate is judged once the screen has ended, so the answers for asking again are
        // queued after the name. In the first case the order is 1ab, Peeters with Escape, then the
        // empty plate.
        ui.answerField(QStringLiteral("Peeters"), Key::Escape); // the name: the screen ends
        for (const QString &again : c.typed.mid(1))
            ui.answerField(again);
        const int messagesBefore = int(messageLines().size());
        lists::haaltoon(*ctx);
        EXPECT_EQ(ui.pendingAnswers(), 0);
        EXPECT_EQ(messageLines().mid(messagesBefore), c.messages);
        EXPECT_EQ(text(me, "nummerpl"), c.stored);
        EXPECT_EQ(plateOf(app::slot::header, invoice), c.stored);
        EXPECT_EQ(plateOf(9, quote), c.stored);
        EXPECT_EQ(plateOf(app::slot::header, other), QStringLiteral("1XYZ987"));
    }
}

// The third character decides, in capitals or not: HPT and hpt laser have a T there, HP LaserJet
// has a space, and the empty name has none.
TEST_F(CustomerScreen, TheDealerEntryFollowsThePrintersThirdCharacter)
{
    struct Case
    {
        const char *printer;
        bool shown;
    };
    const Case cases[] = {{"HPT", true}, {"hpt laser", true}, {"HP LaserJet", false}, {"", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.printer);
        configure([&c](config::FcVar &fc) { fc.printnaam = QString::fromLatin1(c.printer); });
        klanten().go(add(QStringLiteral("1ABC123"), {{"klantnaam", QStringLiteral("Peeters")}}));
        ctx->workAreas().select(app::slot::klanten);
        // The log still holds the fields of earlier printers, so the search starts after this
        // count. The dealer entry is recognised by its place, row 5 column 17.
        const int before = int(ui.log(Kind::Field).size());
        // The plate as it is, the name and address as they are, then the next entry: Escape.
        ui.answerField(QStringLiteral("1ABC123"));
        for (const char *kept : {"Peeters", "", "", ""})
            ui.answerField(QString::fromLatin1(kept));
        ui.answerField(QString(), Key::Escape);
        lists::haaltoon(*ctx);
        bool dealerAsked = false;
        for (const auto &f : ui.log(Kind::Field).mid(before))
            dealerAsked = dealerAsked || (f.row == 5 && f.col == 17);
        EXPECT_EQ(dealerAsked, c.shown);
    }
}

TEST(CustomerScreenFields, TheVatEntryAndTheRemarkLines)
{
    // An empty number is shown as BE 0 to type on from; if nothing is added, vatToStore turns it
    // back into an empty value.
    EXPECT_EQ(lists::vatEntry(QString()), QStringLiteral("BE 0"));
    EXPECT_EQ(lists::vatEntry(QStringLiteral("BE0123456749")), QStringLiteral("BE0123456749"));
    EXPECT_EQ(lists::vatToStore(QStringLiteral("BE 0  ")), QString());
    EXPECT_EQ(lists::vatToStore(QStringLiteral("BE 0123.456.749")),
              QStringLiteral("BE 0123.456.749"));
    const QString memo = QStringLiteral("een\r\ntwee\r\ndrie\r\nvier\r\nvijf");
    EXPECT_EQ(lists::remarkLines(QStringLiteral("een")), QStringList({"een", "", "", ""}));
    // The first four lines are replaced and the fifth, vijf, is kept. The empty third line stays
    // as a line, while empty lines past the end of a one-line memo add nothing.
    EXPECT_EQ(lists::withRemarkLines(memo, {"1", "2", "", "4"}),
              QStringLiteral("1\r\n2\r\n\r\n4\r\nvijf"));
    EXPECT_EQ(lists::withRemarkLines(QStringLiteral("een"), {"een", "", "", ""}),
              QStringLiteral("een"));
}

} // namespace
